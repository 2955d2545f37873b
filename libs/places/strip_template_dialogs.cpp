// The strip function template dialogs (see strip_template_dialogs.h). The codes, the file and the
// template list's edits are strip_function_templates'; here the two dialogs route their controls to
// them and show the result.
#include "libs/places/strip_template_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <new>

#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/lists/place_list.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/sheet_host.h"
#include "libs/places/place_dialogs.h"
#include "libs/places/place_order.h"

namespace schemora {

namespace {

// Controls of "TerminalPatternBox".
constexpr int kPlaceList = 10201, kCodeText = 13107, kSlotList = 10207;
constexpr int kPanelNameEdit = 32111, kSignEdit = 32112, kFirstEdit = 32113, kFunctionEdit = 32114;
constexpr int kStoreButton = 32101, kChooseButton = 32102, kHelpButton = 2082;
constexpr int kClearItem = 1513, kCopyItem = 1515;
// Controls of "TerminalStandardBox".
constexpr int kTemplateList = 1651, kSaveGlobal = 32101, kLoadGlobal = 32102;
// The extra row of the template list: its item data and its text (module string).
constexpr LPARAM kNewTemplateRow = 32000;
// String resource for the extra row's label; the drawing code has a built-in text in case it
// cannot be loaded.
constexpr int kNewTemplateText = 22675;
// First column title of the slot list; which one is used depends on the current place's panel kind
// when the dialog opens.
constexpr int kRailTitle = 22661, kPanelTitle = 22665;
constexpr int kSlots = kMountingPlaceRails;
// Shared by the row height and the drawing: a row is measured for six lines and its texts are laid
// out in blocks of six.
constexpr int kRowLines = 6;
constexpr WPARAM kDefaultWidthsItem = 1006;  // the system menu's "default column widths"

// The literal is split because a hex escape takes in every hex digit that follows, and 'c' is one.
const char kRailText[] = "l\xe9""c.......";

// Kinds 2 to 5 show their panel names per slot; the others show a numbered rail text.
bool Paneled(int kind) { return kind >= 2 && kind <= 5; }

common::PlanDataState& Plan() { return common::PlanData(); }
// Null when the table has no places, so callers must test it. The position counts from 1, while
// the vectors here are indexed from 0.
MountingPlaceRecord* Current() {
  common::PlanDataState& p = Plan();
  return p.placeCount > 0 ? common::PlaceAt(p.currentPlacePosition) : nullptr;
}

// Owns the table being edited. Go through StripTemplateWorkTable(), which allocates it together
// with the saved one.
std::unique_ptr<StripFunctionTemplates>& WorkTable() {
  static std::unique_ptr<StripFunctionTemplates> table;
  return table;
}
// Owns the baseline: the project's templates as last loaded or stored, against which changes are
// detected and to which Cancel returns.
std::unique_ptr<StripFunctionTemplates>& SavedTable() {
  static std::unique_ptr<StripFunctionTemplates> table;
  return table;
}
// The table the dialogs read while there is no memory for the real one: no templates.
const StripFunctionTemplates& NoTemplates() {
  static StripFunctionTemplates none{};
  return none;
}
// Never null, so drawing and code assignment need no memory check of their own.
const StripFunctionTemplates& Templates() {
  StripFunctionTemplates* t = StripTemplateWorkTable();
  return t ? *t : NoTemplates();
}
// Clamped again here because the count is used directly as a loop and index limit by the dialogs.
int TemplateCount() {
  const int n = Templates().count;
  return n < 0 ? 0 : n > kStripTemplates ? kStripTemplates : n;
}

// The tooltip messages of both dialogs; true when the message was one.
bool TooltipMessage(ToolTipSet& tips, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) CallToolTipWindow(&tips, dialog, wParam, lParam);
  else if (message == WM_TIMER && wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&tips, dialog);
  else return false;
  return true;
}

bool RowSelected(HWND list, int row) {
  return (SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

// ---- "TerminalPatternBox" ----

struct PatternState {
  HWND dialog = nullptr, placeList = nullptr, slotList = nullptr;
  ListControlDesc places{}, slots{};
  std::vector<int> rows;                    // the place list's rows: table positions in place order
  std::vector<int> codes;                   // per table position
  std::vector<MountingPlaceRecord> opening;  // the table as the dialog found it
  int slot = 0;
  ToolTipSet tips{};
};
PatternState& P() {
  static PatternState s;
  return s;
}

// Compares the places byte for byte with the opening copy. It reports no change when the sizes
// differ or the table is empty, since the comparison would then not be valid; undoing an edit by
// hand makes it false again.
bool TableChanged() {
  const PatternState& s = P();
  const common::PlanDataState& p = Plan();
  return static_cast<int>(s.opening.size()) == p.placeCount && p.placeCount > 0 &&
         memcmp(s.opening.data(), p.places, sizeof(MountingPlaceRecord) * s.opening.size()) != 0;
}

// The selected places of the list, by table position.
std::vector<bool> SelectedPlaces() {
  const PatternState& s = P();
  std::vector<bool> selected(static_cast<size_t>(Plan().placeCount > 0 ? Plan().placeCount : 0), false);
  for (size_t r = 0; r < s.rows.size(); ++r)
    if (RowSelected(s.placeList, static_cast<int>(r)) && s.rows[r] < static_cast<int>(selected.size()))
      selected[static_cast<size_t>(s.rows[r])] = true;
  return selected;
}
// std::vector<bool> has no data(): the edits take plain flags.
std::unique_ptr<bool[]> Flags(const std::vector<bool>& selected) {
  // One element more than needed, zeroed, so the array is valid even with no places.
  std::unique_ptr<bool[]> flags(new bool[selected.size() + 1]());
  for (size_t i = 0; i < selected.size(); ++i) flags[i] = selected[i];
  return flags;
}

// Needs `rows` and the dialog handle to be set. It also refreshes the store button, which is live
// only while the current place's set is neither empty nor already a template; that is why a mere
// change of the current place calls it too.
void AssignCodes() {
  PatternState& s = P();
  const common::PlanDataState& p = Plan();
  // The additional entry keeps data() usable when there are no places.
  s.codes.assign(static_cast<size_t>(p.placeCount > 0 ? p.placeCount : 0) + 1, 0);
  AssignStripTemplateCodes(p.places, p.placeCount, s.rows.data(), static_cast<int>(s.rows.size()), Templates(),
                           s.codes.data());
  const MountingPlaceRecord* current = Current();
  EnableWindow(GetDlgItem(s.dialog, kStoreButton),
               current && IsNewStripFunctionSet(*current, Templates()) ? TRUE : FALSE);
}

// Reads the codes AssignCodes left behind, so it must run after it; a position outside them shows
// as code 0.
void ShowCode() {
  const PatternState& s = P();
  const int at = Plan().currentPlacePosition - 1;
  const int code = at >= 0 && at < static_cast<int>(s.codes.size()) ? s.codes[static_cast<size_t>(at)] : 0;
  SetDlgItemTextA(s.dialog, kCodeText, StripTemplateCodeText(code).c_str());
}

// Fills the edits for the current place and the chosen slot, or empties them when there is no
// place.
void ShowSlot() {
  const PatternState& s = P();
  const MountingPlaceRecord* p = Current();
  if (!p) {
    for (int id : {kPanelNameEdit, kSignEdit, kFirstEdit, kFunctionEdit}) SetDlgItemTextA(s.dialog, id, "");
    return;
  }
  // Slot 0 gives "1 .", slot 11 gives "12.", each followed by the rail text; the number is padded
  // to two places.
  char rail[32];
  snprintf(rail, sizeof rail, "%-2i.%s", s.slot + 1, kRailText);
  SetDlgItemTextA(s.dialog, kPanelNameEdit, Paneled(p->panel_kind) ? p->panel_names[s.slot] : rail);
  SetDlgItemTextA(s.dialog, kSignEdit, p->rail_signs[s.slot]);
  // The stored offset counts from 0 and is shown from 1: offset 4 appears as 5.
  SetDlgItemTextA(s.dialog, kFirstEdit, std::to_string(p->strip_number_offsets[s.slot] + 1).c_str());
  // Zeroed and one byte larger than what is copied, so the text ends even if all 33 copied bytes
  // are in use.
  char function[34] = {};
  memcpy(function, p->rail_descriptions[s.slot], 33);
  SetDlgItemTextA(s.dialog, kFunctionEdit, function);
}

// After an edit of the texts: OK only while the table differs from the opening copy, the codes
// again, the lists and the code text redrawn.
void AfterTextEdit() {
  const PatternState& s = P();
  EnableWindow(GetDlgItem(s.dialog, IDOK), TableChanged() ? TRUE : FALSE);
  AssignCodes();
  InvalidateRect(s.placeList, nullptr, FALSE);
  InvalidateRect(s.slotList, nullptr, FALSE);
  ShowCode();
  ShowSlot();
}

// Makes the clicked row's place the current one and brings everything that depends on it up to
// date. Rows outside the list only beep, and choosing the current place again does nothing.
void OnPatternPlaceRow(HWND, LPARAM row) {
  PatternState& s = P();
  if (row < 0 || row >= static_cast<LPARAM>(s.rows.size())) {
    MessageBeep(0);
    return;
  }
  // `rows` holds positions from 0, the plan data counts from 1.
  const int position = s.rows[static_cast<size_t>(row)] + 1;
  if (position == Plan().currentPlacePosition) return;
  Plan().currentPlacePosition = position;
  BuildSzerhelyIndex();
  ShowPlaceDataFields(s.dialog);
  AssignCodes();
  ShowCode();
  ShowSlot();
  InvalidateRect(s.slotList, nullptr, FALSE);
}

void OnPatternSlotRow(HWND, LPARAM row) {
  if (row < 0 || row >= kSlots) {
    MessageBeep(0);
    return;
  }
  P().slot = static_cast<int>(row);
  ShowSlot();
}

// Serves both the list's delete action and the menu item. Without a selection nothing is changed
// and the view is merely refreshed.
void ClearSelectedTexts(HWND) {
  const std::vector<bool> selected = SelectedPlaces();
  ClearStripTexts(Plan().places, Plan().placeCount, Flags(selected).get());
  AfterTextEdit();
}

// The current position is turned from counting from 1 to an index; with no current place it falls
// outside the range and CopyStripTexts returns.
void CopyCurrentTexts(HWND) {
  const std::vector<bool> selected = SelectedPlaces();
  CopyStripTexts(Plan().places, Plan().placeCount, Flags(selected).get(), Plan().currentPlacePosition - 1);
  AfterTextEdit();
}

// The chosen item comes back to the dialog as WM_COMMAND with the item's identifier, so no result
// is read here.
void ShowPatternMenu(HWND dialog) {
  HMENU menu = BuildStripPatternMenu(dialog);
  if (!menu) return;
  POINT at{};
  GetCursorPos(&at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

// The template code column behind the six place columns.
void DrawCodeColumn(HDC dc, const RECT* row, int placeIndex) {
  const PatternState& s = P();
  if (placeIndex < 0 || placeIndex >= static_cast<int>(s.codes.size())) return;
  RECT cell = *row;
  // Sums the present widths, so the column follows when the user drags the others; with the
  // default widths it starts 450 to the right.
  for (int c = 0; c < 6; ++c) cell.left += s.places.current_widths[c];
  const std::string text = StripTemplateCodeText(s.codes[static_cast<size_t>(placeIndex)]);
  DrawTextA(dc, text.c_str(), -1, &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The two lists' descriptors as the dialog first makes them: their widths are the defaults that
// the system menu's 1006 puts back.
ListControlDesc PatternPlaceDesc() {
  static const int widths[] = {60, 70, 120, 80, 70, 50, 80};
  return common::MakeListControlDesc("SetPlaceListT", 7, 13101, kPlaceList, widths);
}
// The title is a parameter so that restoring the widths can build the same descriptor again from
// the list's own first title.
ListControlDesc PatternSlotDesc(int firstTitle) {
  static const int widths[] = {90, 70, 40, 150};
  return common::MakeListControlDesc("RowTermSetT", 4, firstTitle, kSlotList, widths);
}
ListControlDesc StandardDesc() {
  static const int widths[] = {80, 420};
  return common::MakeListControlDesc("SetRowTemplate", 2, 22676, kTemplateList, widths);
}

// The order matters: the handle comes first because later calls use it, the rows before the list
// is filled and before the codes, and the codes before the code text. The edits are read-only, so
// texts change only through the two list actions and the templates.
void InitPattern(HWND dialog) {
  PatternState& s = P();
  s.dialog = dialog;
  PlaceDialogBelowAnchor(dialog);
  SetDlgSysMenu(dialog);
  s.places = PatternPlaceDesc();
  const MountingPlaceRecord* current = Current();
  s.slots = PatternSlotDesc(current && Paneled(current->panel_kind) ? kPanelTitle : kRailTitle);
  s.placeList = InitListControlColumns(dialog, Resources(), &s.places, kUserListIni);
  s.slotList = InitListControlColumns(dialog, Resources(), &s.slots, kUserListIni);
  for (int id : {kPanelNameEdit, kSignEdit, kFirstEdit, kFunctionEdit})
    SendDlgItemMessageA(dialog, id, EM_SETREADONLY, TRUE, 0);
  BuildSzerhelyIndex();
  s.rows = PlaceOrderRows(Plan().places, Plan().placeCount);
  // Stays -1 when the current place is not among the listed rows.
  int currentRow = -1;
  for (size_t r = 0; r < s.rows.size(); ++r)
    if (s.rows[r] == Plan().currentPlacePosition - 1) currentRow = static_cast<int>(r);
  ListControlResetItems(s.placeList, &s.places, static_cast<int>(s.rows.size()), currentRow);
  ListControlShowSelected(s.placeList, &s.places);
  ListControlResetItems(s.slotList, &s.slots, kSlots, s.slot);
  memset(&s.tips, 0, sizeof s.tips);
  SetToolTipWindow(&s.tips, dialog, kStoreButton, 22671, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&s.tips, dialog, kChooseButton, 22672, TOOLTIP_SOURCE_MODULE);
  ShowPlaceDataFields(dialog);
  AssignCodes();
  ShowCode();
  ShowSlot();
  // Nothing has changed yet; AfterTextEdit enables it once the table differs.
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
}

// Runs for OK and Cancel alike, before EndDialog, while the list windows still exist. Clearing the
// handle tells ChooseStripFunctionTemplate that this dialog is no longer open.
void ClosePattern(HWND dialog) {
  PatternState& s = P();
  DestroyToolTipWindow(&s.tips, dialog);
  CloseListControl(&s.placeList, &s.places, kUserListIni);
  CloseListControl(&s.slotList, &s.slots, kUserListIni);
  s.dialog = nullptr;
}

INT_PTR CALLBACK PatternDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PatternState& s = P();
  // WM_SETCURSOR goes on to the default handling.
  if (TooltipMessage(s.tips, dialog, message, wParam, lParam)) return message == WM_TIMER;
  switch (message) {
    case WM_INITDIALOG:
      InitPattern(dialog);
      return TRUE;
    case WM_SYSCOMMAND:
      if (wParam != kDefaultWidthsItem) return FALSE;
      // A fresh descriptor supplies the defaults, as the live one holds the widths the user has
      // set.
      SetListControlColumnWidths(s.placeList, s.places, PatternPlaceDesc().saved_widths);
      SetListControlColumnWidths(s.slotList, s.slots, PatternSlotDesc(s.slots.first_title_id).saved_widths);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kClearItem:
          ClearSelectedTexts(dialog);
          return TRUE;
        case kCopyItem:
          CopyCurrentTexts(dialog);
          return TRUE;
        case kStoreButton:
        case kChooseButton:
          // Both buttons open the same template dialog, once to store the current set and once to
          // pick one.
          ChooseStripFunctionTemplate(dialog, LOWORD(wParam) == kStoreButton ? 1 : 0);
          return TRUE;
        case kHelpButton:
          OpenPlaceDialogHelp(dialog, 263);
          return TRUE;
        case IDOK:
        case IDCANCEL:
          ClosePattern(dialog);
          // 1 keeps the edits, 0 makes EditStripFunctions put the opening copy back.
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (static_cast<int>(wParam) == kPlaceList)
        DrawPlaceFieldListItem(item, &s.places, Plan().places, s.rows.data(), s.rows.empty() ? 0 : Plan().placeCount,
                               DrawCodeColumn, kPlaceListColoured);
      else if (static_cast<int>(wParam) == kSlotList)
        DrawPlaceListItem(item, &s.slots, Current(), Current() != nullptr);
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (static_cast<int>(nm->idFrom) == kPlaceList) {
        if (ListControlCtrlA(kPlaceList, nm, s.placeList, &s.places, 1)) return TRUE;
        ListControlNotify(dialog, kPlaceList, nm, &s.places, OnPatternPlaceRow, ClearSelectedTexts, CopyCurrentTexts,
                          nullptr, ShowPatternMenu, 0);
      } else if (static_cast<int>(nm->idFrom) == kSlotList) {
        ListControlNotify(dialog, kSlotList, nm, &s.slots, OnPatternSlotRow, nullptr, nullptr, nullptr, nullptr, 0);
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// ---- "TerminalStandardBox" ----

struct StandardState {
  bool store = false;
  bool extraListed = false;  // the row "new template" is listed
  int selected = -1;         // the selected template, -1 none
  HWND list = nullptr, pattern = nullptr;
  ListControlDesc desc{};
  ToolTipSet tips{};
};
StandardState& T() {
  static StandardState s;
  return s;
}
// The template chosen last in choose mode.
int& LastChosen() {
  static int last = 0;
  return last;
}

// A byte comparison of the whole tables, unused bytes included. It depends on every writer zeroing
// a slot before filling it; leftovers behind a terminator would count as a change.
bool WorkDiffersFromSaved() {
  const StripFunctionTemplates* work = StripTemplateWorkTable();
  const StripFunctionTemplates* saved = StripTemplateSavedTable();
  return work && saved && memcmp(work, saved, sizeof *work) != 0;
}

// In store mode OK needs something to store: an edited table, or a selected template that the
// current set can replace. Choosing needs at least one template.
void EnableStandardOk(HWND dialog) {
  const StandardState& s = T();
  const bool on = s.store ? WorkDiffersFromSaved() || (s.extraListed && s.selected > 0) : TemplateCount() > 0;
  EnableWindow(GetDlgItem(dialog, IDOK), on ? TRUE : FALSE);
}

// The rows again: the templates, then in store mode the extra row while it is offered.
void FillTemplates(HWND dialog) {
  StandardState& s = T();
  const int count = TemplateCount();
  const MountingPlaceRecord* current = Current();
  // Not offered for a full table, an empty one, or a set that is empty or already a template.
  s.extraListed = s.store && count < kStripTemplates && count > 0 && current &&
                  IsNewStripFunctionSet(*current, Templates());
  if (s.selected >= count) s.selected = count - 1;
  ListControlResetItems(s.list, &s.desc, count, s.selected);
  if (s.extraListed) ListControlAppendItem(s.list, &s.desc, kNewTemplateRow);
  // An empty list in choose mode shows its placeholder row and is disabled.
  if (count > 0 || !s.store) ListControlShowSelected(s.list, &s.desc);
  EnableStandardOk(dialog);
}

void SelectTemplate(HWND dialog, int t) {
  T().selected = t;
  FillTemplates(dialog);
}

// The row's item data is the template index. An ordinary row is only selected, without refilling
// the list.
void OnTemplateRow(HWND dialog, LPARAM data) {
  StandardState& s = T();
  StripFunctionTemplates* work = StripTemplateWorkTable();
  if (data >= 0 && data < TemplateCount()) {
    s.selected = static_cast<int>(data);
    EnableStandardOk(dialog);
    return;
  }
  // The extra row: in store mode the current place's set becomes the last template.
  const MountingPlaceRecord* current = Current();
  if (!s.store || data != kNewTemplateRow || !work || !current) {
    MessageBeep(0);
    return;
  }
  if (!InsertStripTemplate(*work, TemplateCount(), *current, nullptr)) {
    MessageBeep(0);
    return;
  }
  SelectTemplate(dialog, TemplateCount() - 1);
}

// Puts the current place's set before the selected template, or first when none is selected. If an
// equal template exists, that one is selected after the beep; a full table only beeps.
void InsertTemplate(HWND dialog) {
  const StandardState& s = T();
  StripFunctionTemplates* work = StripTemplateWorkTable();
  const MountingPlaceRecord* current = Current();
  if (!s.store || !work || !current) {
    MessageBeep(0);
    return;
  }
  const int at = s.selected < 0 ? 0 : s.selected;
  int existing = -1;
  if (!InsertStripTemplate(*work, at, *current, &existing)) {
    MessageBeep(0);
    if (existing >= 0) SelectTemplate(dialog, existing);
    return;
  }
  SelectTemplate(dialog, at);
}

void DeleteTemplate(HWND dialog) {
  StandardState& s = T();
  StripFunctionTemplates* work = StripTemplateWorkTable();
  if (!work || !DeleteStripTemplate(*work, s.selected)) {
    MessageBeep(0);
    return;
  }
  const MountingPlaceRecord* current = Current();
  if (s.store && TemplateCount() == 0 && current) {
    // The store mode keeps one template: the current place's set comes back as it.
    MessageBeep(0);
    // The table has just become empty, so neither the limit nor an equal template can refuse this
    // insert.
    InsertStripTemplate(*work, 0, *current, nullptr);
  }
  FillTemplates(dialog);
}

// A dragged template let go: on a row it moves there, outside the list it is deleted.
void DropTemplate(HWND dialog) {
  StandardState& s = T();
  // Ends the drag before any test, so no early return leaves it active.
  const int target = ListControlDragEnd();
  StripFunctionTemplates* work = StripTemplateWorkTable();
  const int count = TemplateCount();
  // The dragged template is identified by the selection, which must still be a real one.
  if (!work || s.selected < 0 || s.selected >= count) return;
  if (target < 0) {
    DeleteTemplate(dialog);
    return;
  }
  // With 4 templates, a drop on the extra row (index 4) moves to 3.
  const int to = target < count ? target : count - 1;  // the extra row stands for the end
  if (MoveStripTemplate(*work, s.selected, to)) SelectTemplate(dialog, to);
}

void InitStandard(HWND dialog) {
  StandardState& s = T();
  PlaceDialogRightOfAnchor(dialog);
  SetDlgSysMenu(dialog);
  s.desc = StandardDesc();
  s.list = InitListControlColumns(dialog, Resources(), &s.desc, kUserListIni);
  // Store mode starts with no selection. Choose mode returns to the last choice if it still
  // exists: last 5 with 4 templates falls back to 0.
  s.selected = s.store || TemplateCount() == 0 ? -1 : LastChosen() < TemplateCount() ? LastChosen() : 0;
  memset(&s.tips, 0, sizeof s.tips);
  SetToolTipWindow(&s.tips, dialog, kSaveGlobal, 22673, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&s.tips, dialog, kLoadGlobal, 22674, TOOLTIP_SOURCE_MODULE);
  FillTemplates(dialog);
}

// Falls back to 13 when the metrics cannot be had, so rows never get zero height.
int LineHeight(HDC dc) {
  TEXTMETRICA tm{};
  return GetTextMetricsA(dc, &tm) && tm.tmHeight > 0 ? tm.tmHeight : 13;
}

// A template row: the letter, then the texts in blocks of up to six lines while they fit.
void DrawTemplateRow(const DRAWITEMSTRUCT* item) {
  StandardState& s = T();
  if (!item || static_cast<int>(item->CtlID) != kTemplateList) return;
  HDC dc = item->hDC;
  const bool extra = static_cast<LPARAM>(item->itemData) == kNewTemplateRow;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  COLORREF back = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
  if (selected) back = RGB(0, 0, 127), text = RGB(255, 255, 255);
  else if (disabled) back = RGB(127, 127, 127);
  else if (extra) back = RGB(212, 212, 212), text = RGB(255, 0, 0);
  RECT row = item->rcItem;
  // The lower two units belong to the separator line; the measured height includes them.
  row.bottom -= 2;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  RECT line = {item->rcItem.left, item->rcItem.bottom - 2, item->rcItem.right, item->rcItem.bottom};
  HBRUSH grey = CreateSolidBrush(RGB(160, 160, 160));
  FillRect(dc, &line, grey);
  DeleteObject(grey);
  SetBkColor(dc, back);
  SetTextColor(dc, text);
  ReadListColumnWidths(item, &s.desc);
  constexpr UINT kLine = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  if (extra) {
    char label[160] = {};
    if (!Resources() || LoadStringA(Resources(), kNewTemplateText, label, sizeof label) <= 0)
      snprintf(label, sizeof label, "%s", "\xdaj sablon megad\xe1sa. /Double, Insert/....");
    // The label takes the entire row, as this row has no template behind it.
    DrawTextA(dc, label, -1, &row, kLine);
    return;
  }
  const int t = static_cast<int>(item->itemData);
  // Item data that names no template, as in an empty list, leaves just the background.
  if (t < 0 || t >= TemplateCount()) return;
  char name[16];
  snprintf(name, sizeof name, "Sablon: %c", 'A' + t);
  RECT cell = row;
  cell.right = cell.left + s.desc.current_widths[0];
  DrawTextA(dc, name, -1, &cell, kLine);
  const std::vector<std::string> lines = StripTemplateRowLines(Templates(), t);
  const int height = LineHeight(dc);
  int left = cell.right + 4;
  // Blocks stand side by side, each as wide as its widest line plus a gap of 12. Nine texts give a
  // block of six and one of three.
  for (size_t first = 0; first < lines.size(); first += kRowLines) {
    const size_t n = lines.size() - first < kRowLines ? lines.size() - first : kRowLines;
    int width = 0;
    for (size_t i = 0; i < n; ++i) {
      SIZE extent{};
      GetTextExtentPoint32A(dc, lines[first + i].c_str(), static_cast<int>(lines[first + i].size()), &extent);
      if (extent.cx > width) width = extent.cx;
    }
    if (left + width > row.right) break;  // no further block fits
    // A short block (one to five lines) stands in the middle of the row.
    int top = row.top + (n < kRowLines ? (row.bottom - row.top - static_cast<int>(n) * height) / 2 : 0);
    for (size_t i = 0; i < n; ++i, top += height) {
      RECT at = {left, top, left + width, top + height};
      DrawTextA(dc, lines[first + i].c_str(), -1, &at, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    left += width + 12;
  }
}

INT_PTR CALLBACK StandardDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  StandardState& s = T();
  // Tooltip messages are taken first. WM_SETCURSOR reports FALSE so that the default handling
  // still sets the cursor.
  if (TooltipMessage(s.tips, dialog, message, wParam, lParam)) return message == WM_TIMER;
  switch (message) {
    case WM_INITDIALOG:
      InitStandard(dialog);
      return TRUE;
    case WM_SYSCOMMAND:
      if (wParam != kDefaultWidthsItem) return FALSE;
      SetListControlColumnWidths(s.list, s.desc, StandardDesc().saved_widths);
      return TRUE;
    case WM_MEASUREITEM: {
      auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!mi) return TRUE;
      HDC dc = GetDC(dialog);
      // Two more than the six lines, for the separator.
      mi->itemHeight = static_cast<UINT>(kRowLines * LineHeight(dc) + 2);
      ReleaseDC(dialog, dc);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSaveGlobal:
          // Writes the work table to the global library at once; a later Cancel does not undo
          // this, since it restores only the table in memory.
          if (!StripTemplateWorkTable() || !SaveStripFunctionTemplates(false, *StripTemplateWorkTable()))
            MessageBeep(0);
          return TRUE;
        case kLoadGlobal:
          if (!StripTemplateWorkTable()) {
            MessageBeep(0);
            return TRUE;
          }
          // Replaces the work table but not the saved one, so the loaded library counts as a
          // change and reaches the project's file only with OK.
          LoadStripFunctionTemplates(false, *StripTemplateWorkTable(), nullptr);
          s.selected = s.store || TemplateCount() == 0 ? -1 : 0;
          FillTemplates(dialog);
          return TRUE;
        case kHelpButton:
          OpenPlaceDialogHelp(dialog, s.store ? 265 : 266);
          return TRUE;
        case IDOK:
        case IDCANCEL:
          DestroyToolTipWindow(&s.tips, dialog);
          CloseListControl(&s.list, &s.desc, kUserListIni);
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DRAWITEM:
      DrawTemplateRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_NOTIFY: {
      const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      // Only a real template is dragged.
      if (static_cast<int>(nm->idFrom) == kTemplateList)
        ListControlNotify(dialog, kTemplateList, nm, &s.desc, OnTemplateRow, DeleteTemplate, InsertTemplate,
                          PostDialogOk, nullptr, s.selected >= 0 && s.selected < TemplateCount() ? 1 : 0);
      return TRUE;
    }
    case WM_MOUSEMOVE:
      // The move is tracked but reported as unhandled; only the release of a button during a drag
      // is consumed.
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (!IsListControlDragActive()) return FALSE;
      DropTemplate(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

// Allocates both tables on first use and returns null unless both exist, so a caller with a work
// table can count on the saved one. New tables are zeroed and thus hold no templates.
StripFunctionTemplates* StripTemplateWorkTable() {
  std::unique_ptr<StripFunctionTemplates>& t = WorkTable();
  if (!t) t.reset(new (std::nothrow) StripFunctionTemplates());
  if (t && !SavedTable()) SavedTable().reset(new (std::nothrow) StripFunctionTemplates());
  if (!SavedTable()) t.reset();  // both or neither
  return t.get();
}

StripFunctionTemplates* StripTemplateSavedTable() { return StripTemplateWorkTable() ? SavedTable().get() : nullptr; }

// Pointers handed out earlier become invalid; the next StripTemplateWorkTable() call starts again
// with empty tables.
void FreeStripFunctionTemplateTables() {
  WorkTable().reset();
  SavedTable().reset();
}

// Gives one line for each text that is not empty, keeping its slot number: texts in slots 0 and 11
// give lines beginning " 1." and "12.". It checks t against the table's size, not its count, so an
// unused row simply yields no lines.
std::vector<std::string> StripTemplateRowLines(const StripFunctionTemplates& table, int t) {
  std::vector<std::string> lines;
  if (t < 0 || t >= kStripTemplates) return lines;
  for (int k = 0; k < kSlots; ++k) {
    const char* text = table.texts[t][k];
    if (!text[0]) continue;
    char line[64];
    snprintf(line, sizeof line, "%2i.%s:%.32s", k + 1, "l\xe9""c", text);
    lines.push_back(line);
  }
  return lines;
}

// The caller owns the menu and must destroy it. Items that would change nothing are greyed, judged
// by the selection at the time of the call.
HMENU BuildStripPatternMenu(HWND) {
  const std::vector<bool> selected = SelectedPlaces();
  const std::unique_ptr<bool[]> flags = Flags(selected);
  const common::PlanDataState& p = Plan();
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  const bool copy = CanCopyStripTexts(p.places, p.placeCount, flags.get(), p.currentPlacePosition - 1);
  const bool clear = CanClearStripTexts(p.places, p.placeCount, flags.get());
  AppendMenuA(menu, MF_STRING | (copy ? 0u : MF_GRAYED), kCopyItem,
              "Az akt\xedv szerel\xe9shely sorkapocsl\xe9""c funkci\xf3le\xedr\xe1s\xe1nak m\xe1sol\xe1sa valamennyi "
              "kijel\xf6lt szerel\xe9shelyhez");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (clear ? 0u : MF_GRAYED), kClearItem,
              "Valamennyi kijel\xf6lt szerel\xe9shely sorkapocsl\xe9""c funkci\xf3le\xedr\xe1s\xe1nak t\xf6rl\xe9se");
  return menu;
}

// Works directly on the plan data and keeps a copy for Cancel. Returns 1 only if OK was pressed
// and the places really differ. Browsing inside the dialog does not move the caller's place or
// slot, as both are restored either way.
int EditStripFunctions(HWND definitionDialog) {
  PatternState& s = P();
  common::PlanDataState& p = Plan();
  if (p.placeCount < 1 || !p.places) {
    MessageBeep(0);
    return 0;
  }
  const int keptPosition = p.currentPlacePosition;
  const int keptSlot = CurrentPlaceSlot();
  s.opening.assign(p.places, p.places + p.placeCount);
  s.slot = keptSlot;
  // Without memory the dialog still opens and shows no templates.
  if (StripFunctionTemplates* work = StripTemplateWorkTable())
    LoadStripFunctionTemplates(true, *work, StripTemplateSavedTable());
  SetDialogAnchor(GetDlgItem(definitionDialog, 32220));
  const INT_PTR result = DialogBoxParamA(Resources(), "TerminalPatternBox", definitionDialog, PatternDlg, 0);
  // Must be read before the opening copy is cleared, as it compares against it.
  const bool changed = result == 1 && TableChanged();
  // Cancel restores the places only; templates already stored through the template dialog stay.
  if (result != 1 && static_cast<int>(s.opening.size()) == p.placeCount)
    memcpy(p.places, s.opening.data(), sizeof(MountingPlaceRecord) * s.opening.size());
  s.opening.clear();
  p.currentPlacePosition = keptPosition;
  SetCurrentPlaceSlot(keptSlot);
  BuildSzerhelyIndex();
  return changed ? 1 : 0;
}

// Runs the template dialog on the shared work table and settles the result afterwards: OK writes a
// changed table to the project's file, Cancel copies the saved table back. In choose mode the
// template then goes to every selected place. Returns 1 for OK even if the file could not be
// written.
int ChooseStripFunctionTemplate(HWND patternDialog, int store) {
  StandardState& s = T();
  StripFunctionTemplates* work = StripTemplateWorkTable();
  StripFunctionTemplates* saved = StripTemplateSavedTable();
  if (!work || !saved) {
    MessageBeep(0);
    return 0;
  }
  // A clean state for each opening; the mode must be set after it and before the dialog is
  // created.
  s = StandardState();
  s.store = store != 0;
  s.pattern = patternDialog;
  SetDialogAnchor(GetDlgItem(patternDialog, store ? kStoreButton : kChooseButton));
  const INT_PTR result = DialogBoxParamA(Resources(), "TerminalStandardBox", patternDialog, StandardDlg, 0);
  // The state outlives the window, so the selection can still be read here.
  const int chosen = s.selected;
  const bool ok = result == 1;
  if (ok && s.store && s.extraListed && chosen > 0 && chosen < TemplateCount() && Current()) {
    // The chosen template takes the current place's set. It is stored with the templates below,
    // so that a later Cancel of the list cannot take it back unsaved.
    for (int k = 0; k < kSlots; ++k) {
      // Zeroed first, which supplies the terminator and keeps the byte comparison with the saved
      // table meaningful.
      memset(work->texts[chosen][k], 0, kStripTemplateText);
      strncpy(work->texts[chosen][k], Current()->rail_descriptions[k], 32);
    }
  }
  if (ok && WorkDiffersFromSaved()) {
    // The baseline moves on only after a successful write; after a failure the tables still
    // differ, so the next OK tries again.
    if (SaveStripFunctionTemplates(true, *work)) memcpy(saved, work, sizeof *work);
    else MessageBeep(0);
  } else if (!ok) {
    memcpy(work, saved, sizeof *work);
  }
  if (!ok) return 0;
  if (!s.store && chosen >= 0 && chosen < TemplateCount()) {
    LastChosen() = chosen;
    // Possible because the place list still exists behind the closed template dialog.
    const std::vector<bool> selected = SelectedPlaces();
    common::PlanDataState& p = Plan();
    for (int i = 0; i < p.placeCount && i < static_cast<int>(selected.size()); ++i)
      if (selected[static_cast<size_t>(i)]) ApplyStripTemplate(*work, chosen, p.places[i]);
  }
  // Recomputes the codes and redraws, since either the templates or the places may have changed.
  // Skipped when the caller is not the open pattern dialog.
  if (P().dialog == patternDialog) AfterTextEdit();
  return 1;
}

}  // namespace schemora
