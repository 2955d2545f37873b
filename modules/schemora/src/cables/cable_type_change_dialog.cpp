// The cable type change dialogs "AllCableTypeModificBox" and "CableCoreBox" (see
// cable_type_change.h): the source and target types, the candidate cables with their marks, the
// core-count rule and the state of the check.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "cables/cable_type_change.h"
#include "cables/cable_type_change_rows.h"
#include "common/base/dialog_placement.h"
#include "common/base/dialog_values.h"
#include "common/base/user_ini.h"
#include "common/fieldfiles/cable_file.h"
#include "common/lists/list_control.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "devices/device_modify_dialog.h"
#include "frame/circuit_state.h"

namespace schemora {
namespace {

// Runs the two modal dialogs of the cable type change and paints their owner-drawn parts.
// ShowAllCableTypeModificBox fills the shared run from the current cable, gets a target and the
// candidates, and opens the main dialog; the change is applied and its mapping stored after that
// dialog closes with 1. While it is open, a changed mark or core-count rule leads to a new
// CheckCableTypeChange, whose state colours the picture and decides whether OK closes the box. The
// run from CableTypeChange() holds the data, while D() and C() hold the window handles and default
// column widths of each dialog.
constexpr int kList = 1651, kStatePicture = 1723, kMaxCores = 32203, kHelpTopic = 256;
constexpr int kMarkAll = 1690, kMarkSelected = 1614, kUnmarkSelected = 1615, kPick = 1722, kCores = 32104;
constexpr int kProjectSelect = 32112, kRuleFirst = 32114;
constexpr int kCoreList = 22026;
const char kSection[] = "AllCableType";
const char kCoreTitle[] = "\xc9r";
const char kMarkAllText[] = "Valamennyi megjel\xf6l\xe9se v\xe9grehajt\xe1sra!";
const char kMarkText[] = "A kijel\xf6ltek megjel\xf6l\xe9se v\xe9grehajt\xe1sra\t  /Dupla, Insert";
const char kUnmarkText[] = "A kijel\xf6ltek megjel\xf6l\xe9s\xe9nek visszavon\xe1sa\t  /Dupla, Delete";

// Lives as a static behind D(), so the default widths outlast one opening of the dialog, while the
// list handle and the bitmaps are made in InitDialog and released in Destroy.
struct DialogRun {
  HWND list = nullptr;
  int32_t defaults[kListMaxColumns] = {};
  bool defaultsNoted = false;
  HBITMAP checked = nullptr, unchecked = nullptr, states = nullptr;
  ToolTipSet tips{};
};
DialogRun& D() {
  static DialogRun run;
  return run;
}

void SetText(HWND dialog, int id, const std::string& text) { SetDlgItemTextA(dialog, id, text.c_str()); }

// Record texts are fixed-size fields that may fill their array without a terminating zero, so the
// length is searched for within the field's size.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// A count below 1 shows as a dash: 0 gives " -", 12 gives "12".
std::string CoreCountText(int cores) { return cores < 1 ? " -" : std::to_string(cores); }

// The zeroed struct and the copy limit of one byte less than the field keep the name terminated; a
// longer name is cut.
ManufacturerRef MakerRef(const char* name) {
  ManufacturerRef maker{};
  memcpy(maker.name, name, std::min(sizeof maker.name - 1, strlen(name)));
  maker.version = -1;
  return maker;
}

// The maker's name and logo; the property and logo buttons beside them follow the logo's result.
void ShowMaker(HWND dialog, const char* name, int nameId, int logoId, int propertyId, int secondId) {
  const ManufacturerRef maker = MakerRef(name);
  char text[64] = "";
  GetManufacturerNameText(maker, text, sizeof text);
  SetText(dialog, nameId, text);
  const int logo = DrawManufacturerLogoButton(dialog, logoId, maker, 6, -1);
  EnableWindow(GetDlgItem(dialog, propertyId), logo != 0);
  EnableWindow(GetDlgItem(dialog, secondId), logo != 0);
}

// The check runs before the repaint because the row colours depend on the changeable flags it
// sets. The rows themselves stay the same, so the list is repainted and not refilled.
void Refresh(HWND dialog) {
  ShowMaxUsedCores(dialog);
  CheckCableTypeChange(dialog, 0);
  if (D().list) InvalidateRect(D().list, nullptr, TRUE);
}

// Null for any row outside the entries, such as -1 for no current item or the placeholder row of
// an empty list; the callers rely on this and test the pointer.
CableChangeEntry* EntryOfRow(int row) {
  CableTypeChangeRun& run = CableTypeChange();
  return row >= 0 && row < static_cast<int>(run.entries.size()) ? &run.entries[row] : nullptr;
}

// Walks the selected rows from -1 onwards, each search starting after the row found last, and then
// refreshes once for the whole selection.
void MarkSelected(HWND dialog, bool unmark) {
  HWND list = D().list;
  if (!list) return;
  for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0; row = ListView_GetNextItem(list, row, LVNI_SELECTED))
    if (CableChangeEntry* e = EntryOfRow(row)) e->marked = unmark ? 0 : 1;
  Refresh(dialog);
}

// Refreshes only if at least one mark really changed, so a repeated call costs no new check.
void MarkAll(HWND dialog) {
  bool changed = false;
  for (CableChangeEntry& e : CableTypeChange().entries)
    if (!e.marked) e.marked = 1, changed = true;
  if (changed) Refresh(dialog);
}

// Works on the list's current item and not on the selection, so a double click flips one row even
// when several are selected.
void ToggleCurrent(HWND dialog) {
  if (CableChangeEntry* e = EntryOfRow(CableChangeListDesc().current_item)) {
    e->marked = e->marked ? 0 : 1;
    Refresh(dialog);
  }
}

void OnInsert(HWND dialog) { MarkSelected(dialog, false); }
void OnDelete(HWND dialog) { MarkSelected(dialog, true); }
void OnDoubleClick(HWND dialog) { ToggleCurrent(dialog); }
void OnSelect(HWND, LPARAM) {}

// TPM_RETURNCMD makes TrackPopupMenu return the chosen id instead of posting a WM_COMMAND, so the
// choice is carried out here. A dismissed menu returns 0 and matches none of the branches.
void ShowMenu(HWND dialog) {
  HWND list = D().list;
  const CableMenuStates states = CableChangeMenuStates(list);
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | (states.markAll ? 0 : MF_GRAYED), kMarkAll, kMarkAllText);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (states.markSelected ? 0 : MF_GRAYED), kMarkSelected, kMarkText);
  AppendMenuA(menu, MF_STRING | (states.unmarkSelected ? 0 : MF_GRAYED), kUnmarkSelected, kUnmarkText);
  POINT at{};
  GetCursorPos(&at);
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  if (chosen == kMarkAll) MarkAll(dialog);
  else if (chosen == kMarkSelected) MarkSelected(dialog, false);
  else if (chosen == kUnmarkSelected) MarkSelected(dialog, true);
}

void OnRightClick(HWND dialog) { ShowMenu(dialog); }

// The anchor has to be set before the box opens, because CableCoreDlgProc places itself below it
// while handling WM_INITDIALOG.
void ShowCoreBox(HWND dialog) {
  SetDialogAnchor(GetDlgItem(dialog, kCores));
  DialogBoxParamA(Resources(), "CableCoreBox", dialog, CableCoreDlgProc, 0);
}

// The three radio buttons have consecutive ids and the rule is the offset from the first: rule 2
// is button 32116. Choosing the rule already in force leaves the list alone; a new one refills it,
// which also runs the check again.
void ChooseRule(HWND dialog, int rule) {
  CableTypeChangeRun& run = CableTypeChange();
  CheckRadioButton(dialog, kRuleFirst, kRuleFirst + 2, kRuleFirst + rule);
  if (run.partNumber == rule) return;
  run.partNumber = rule;
  FillCableChangeList(dialog);
}

// Paints the picture for the state of the last check from a strip of square images, or as a plain
// coloured area when the strip could not be loaded.
void DrawState(const DRAWITEMSTRUCT* item) {
  const int state = CableTypeChange().state;
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  if (HBITMAP strip = D().states) {
    BITMAP info{};
    GetObjectA(strip, sizeof info, &info);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ kept = SelectObject(memory, strip);
    // Each image is as wide as the strip is high and state 1 comes first. With a strip 16 pixels
    // high, state 3 is copied from x = 32.
    const int side = info.bmHeight;
    BitBlt(dc, r.left, r.top, side, side, memory, side * (state - 1), 0, SRCCOPY);
    SelectObject(memory, kept);
    DeleteDC(memory);
    return;
  }
  // Green when all marked cables can change, red when none can, yellow when some can. The state is
  // clamped to 1..3 before it indexes the array.
  const COLORREF colours[3] = {RGB(0, 192, 0), RGB(192, 0, 0), RGB(255, 192, 0)};
  HBRUSH brush = CreateSolidBrush(colours[std::max(1, std::min(state, 3)) - 1]);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Paints one list row: the background first, then either a single text over the full width
// (placeholder or field header) or the cells one by one. Items of other controls are ignored,
// since the dialog procedure sends every draw request it does not handle itself to this function.
void DrawRow(const DRAWITEMSTRUCT* item) {
  if (!item || static_cast<int>(item->CtlID) != kList) return;
  ListControlDesc& desc = CableChangeListDesc();
  // The widths are read for each drawn row, so the cells below are laid out with the list's widths
  // at that moment.
  ReadListColumnWidths(item, &desc);
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  // An empty list still has a row to draw: its text is taken from the list control, and -1 is
  // passed as the row so that the placeholder colours are used.
  const bool placeholder = desc.item_count == 0;
  const int index = static_cast<int>(item->itemID);
  const CableRowColours colours =
      CableChangeRowColours(placeholder ? -1 : index, (item->itemState & ODS_SELECTED) != 0, (item->itemState & ODS_FOCUS) != 0);
  HBRUSH brush = CreateSolidBrush(colours.back);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colours.text);
  char text[300] = "";
  if (placeholder || CableChangeHeaderRow(index)) {
    if (placeholder) ListView_GetItemText(item->hwndItem, index, 0, text, sizeof text);
    else snprintf(text, sizeof text, "%s", CableChangeHeaderText(index).c_str());
    RECT all = row;
    all.left += 2;
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &all, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return;
  }
  int left = row.left;
  for (int c = 0; c < desc.column_count; ++c) {
    RECT cell{left, row.top, left + desc.current_widths[c], row.bottom};
    // Moved on before the cell is drawn, so the mark columns can leave the loop body early. With
    // widths 44 and 35, column 2 starts 79 pixels from the row's left edge.
    left = cell.right;
    const CableChangeEntry* e = EntryOfRow(index);
    // Columns 0 and 16 show marks, not text: the cable's mark for the change and the complete
    // optical data. Column 0 has a picture for both states, column 16 stays blank when off. If the
    // checked bitmap is missing, an "x" stands in for it.
    if (c == 0 || c == 16) {
      const bool on = c == 0 ? e && e->marked : CableChangeOpticalComplete(index);
      HBITMAP mark = on ? D().checked : (c == 0 ? D().unchecked : nullptr);
      if (mark) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ kept = SelectObject(memory, mark);
        BITMAP info{};
        GetObjectA(mark, sizeof info, &info);
        BitBlt(dc, (cell.left + cell.right - info.bmWidth) / 2, (cell.top + cell.bottom - info.bmHeight) / 2, info.bmWidth,
               info.bmHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, kept);
        DeleteDC(memory);
      } else if (on) {
        snprintf(text, sizeof text, "%s", "x");
        DrawTextEllipsis(dc, text, 1, sizeof text, &cell, DT_SINGLELINE | DT_CENTER | DT_NOPREFIX);
      }
      continue;
    }
    snprintf(text, sizeof text, "%s", CableChangeColumnText(index, c).c_str());
    cell.left += 2;
    // In the descriptor 1 means centred and 0 left; any other value aligns right.
    const UINT align = desc.alignments[c] == 1 ? DT_CENTER : desc.alignments[c] == 0 ? DT_LEFT : DT_RIGHT;
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell, DT_SINGLELINE | align | DT_NOPREFIX);
  }
}

// Prepares the window in an order the later steps need: the list must exist before its column
// title is set and before FillCableChangeList, which reads the handle from D(). That last call
// also runs the first check, so the state is known before the user can press OK.
void InitDialog(HWND dialog) {
  DialogRun& d = D();
  CableTypeChangeRun& run = CableTypeChange();
  run.dialog = dialog;
  ListControlDesc& desc = CableChangeListDesc();
  // Noted once per process and before the list is set up with the user's ini file, so later
  // openings do not replace the defaults that command 1006 restores.
  if (!d.defaultsNoted) {
    std::copy(desc.saved_widths, desc.saved_widths + kListMaxColumns, d.defaults);
    d.defaultsNoted = true;
  }
  SetDlgSysMenu(dialog);
  ShowSourceCableType(dialog);
  ShowTargetCableType(dialog);
  ShowMaxUsedCores(dialog);
  d.list = InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
  if (d.list) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<char*>(kCoreTitle);
    // Replaces the title of the last of the 18 columns, the one showing the used cores.
    ListView_SetColumn(d.list, 17, &column);
  }
  d.checked = LoadBitmapA(Resources(), "Checked");
  d.unchecked = LoadBitmapA(Resources(), "CheckedNo");
  d.states = LoadBitmapA(Resources(), "DeviceChange");
  // The property buttons of the source and target makers.
  memset(&d.tips, 0, sizeof d.tips);
  for (int control : {4103, 4108}) SetToolTipWindow(&d.tips, dialog, control, 1673, TOOLTIP_SOURCE_HUBRIX);
  FillCableChangeList(dialog);
}

// Called on WM_DESTROY. The tooltips go first because they need the dialog handle, which is
// cleared last. The list handle and bitmap handles are reset to null, so nothing stale is left in
// the static for the next opening.
void Destroy() {
  DialogRun& d = D();
  DestroyToolTipWindow(&d.tips, CableTypeChange().dialog);
  if (d.list) CloseListControl(&d.list, &CableChangeListDesc(), kUserListIni);
  d.list = nullptr;
  for (HBITMAP* b : {&d.checked, &d.unchecked, &d.states})
    if (*b) DeleteObject(*b), *b = nullptr;
  CableTypeChange().dialog = nullptr;
}

}  // namespace

void ShowSourceCableType(HWND dialog) {
  const CableTypeChangeRun& run = CableTypeChange();
  const CableTypeChangeRecord& s = run.source;
  SetText(dialog, 1690, Bounded(s.typeName, sizeof s.typeName));
  SetText(dialog, 10501, Bounded(s.constructionName, sizeof s.constructionName));
  SetText(dialog, 10502, CoreCountText(s.cores));
  SetText(dialog, 10503, CableOpticalText(s.data));
  ShowMaker(dialog, s.maker, 4102, 4104, 4103, 4105);
  CheckDlgButton(dialog, kProjectSelect, run.projectSelect ? BST_CHECKED : BST_UNCHECKED);
  // The setting is clamped to 0..2 so that the checked button is always one of the three.
  CheckRadioButton(dialog, kRuleFirst, kRuleFirst + 2, kRuleFirst + std::max(0, std::min(run.partNumber, 2)));
}

// Also serves a cleared target: with type id 0 the optical text is a dash and the core names
// button is disabled. That button needs both a type and at least one core, since its box would
// otherwise have nothing to list.
void ShowTargetCableType(HWND dialog) {
  const CableTypeChangeRecord& t = CableTypeChange().target;
  SetText(dialog, 32111, Bounded(t.typeName, sizeof t.typeName));
  SetText(dialog, 32101, Bounded(t.constructionName, sizeof t.constructionName));
  SetText(dialog, 32102, CoreCountText(t.cores));
  SetText(dialog, 32103, t.typeId >= 1 ? CableOpticalText(t.data) : " -");
  ShowMaker(dialog, t.maker, 4107, 4109, 4108, 4110);
  EnableWindow(GetDlgItem(dialog, kCores), t.typeId >= 1 && t.cores >= 1);
}

void ShowMaxUsedCores(HWND dialog) {
  const int most = MaxUsedCoresOfMarkedCables();
  SetText(dialog, kMaxCores, most > 0 ? std::to_string(most) : "-");
}

// Refills the list from the entries, selects the current cable and repeats the check. The count
// and the check are updated even when the list control does not exist.
void FillCableChangeList(HWND dialog) {
  HWND list = D().list;
  ListControlDesc& desc = CableChangeListDesc();
  const CableTypeChangeRun& run = CableTypeChange();
  int current = 0;
  for (size_t i = 0; i < run.entries.size(); ++i)
    if (run.entries[i].index == run.current) current = static_cast<int>(i);
  if (list) {
    ListControlResetItems(list, &desc, static_cast<int>(run.entries.size()), current);
    ListControlSelectCurrent(list, &desc);
    ListControlShowSelected(list, &desc);
  }
  ShowMaxUsedCores(dialog);
  CheckCableTypeChange(dialog, 0);
}

// Drives the whole change around the modal dialog. The order matters: the source and the settings
// must be in the run before a target is suggested and the candidates are collected, and these must
// be ready before the dialog shows them.
int ShowAllCableTypeModificBox(HWND owner, int current) {
  CableEditTable& t = EditTable();
  // The index is checked against the count before the row is read, and a field header row is
  // refused because it holds no cable to take a type from.
  if (t.count <= 0 || current < 0 || current >= t.count || t.Row(current).RowKind != kRowCable) return 2;
  CableTypeChangeRun& run = CableTypeChange();
  // The run is a shared static, so it is reset to its defaults to keep the target, marks and state
  // of an earlier call out of this one.
  run = CableTypeChangeRun();
  run.current = current;
  const CableRecord& r = t.Row(current).WorkImage.record;
  CableTypeChangeRecord& s = run.source;
  s.typeId = r.type_index;
  s.constructionId = r.construction_index;
  memcpy(s.typeName, r.type_name, std::min(sizeof s.typeName - 1, strnlen(r.type_name, sizeof r.type_name)));
  memcpy(s.constructionName, r.construction_name, strnlen(r.construction_name, sizeof r.construction_name));
  memcpy(s.maker, r.manufacturer.name, strnlen(r.manufacturer.name, sizeof r.manufacturer.name));
  s.cores = r.core_count;
  s.flags = r.flags;
  s.data = r.type_data;
  int32_t projectDefault = 0, ruleDefault = 1;
  ReadUserIniInt(kSection, "ProjectSelect", &run.projectSelect, &projectDefault, 0, 1);
  ReadUserIniInt(kSection, "PartNumber", &run.partNumber, &ruleDefault, 0, 2);
  // The values as read are kept because WriteUserIniInt is given both the old and the new value
  // below. Both settings are written whether the dialog was confirmed or cancelled.
  const int32_t projectBefore = run.projectSelect, ruleBefore = run.partNumber;
  SuggestCableTypeChangeTarget(owner);
  CollectCableTypeChangeCandidates();
  const INT_PTR result = DialogBoxParamA(Resources(), "AllCableTypeModificBox", owner, AllCableTypeModificDlgProc, 0);
  WriteUserIniInt(kSection, "ProjectSelect", projectBefore, run.projectSelect);
  WriteUserIniInt(kSection, "PartNumber", ruleBefore, run.partNumber);
  // The dialog only collects choices; the table is changed here, after it has closed, and the
  // mapping is stored after the change.
  if (result == 1) {
    ApplyCableTypeChange();
    StoreCableTypeChangeMapping();
  }
  run.entries.clear();
  // Any result other than 1 becomes 2, including the -1 of a dialog that could not be created.
  return result == 1 ? 1 : 2;
}

// Handles the main dialog's messages on the shared run. Button commands change the run or its
// marks and leave the new check to the helpers they call; the final change is left to the caller
// of the dialog.
INT_PTR CALLBACK AllCableTypeModificDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CableTypeChangeRun& run = CableTypeChange();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
    case WM_SYSCOMMAND: {
      const int id = LOWORD(wParam);
      // Tested ahead of the WM_SYSCOMMAND exit below, so this id works from the system menu as
      // well as from a control. It sets the columns back to the default widths.
      if (id == 1006) {
        if (D().list) SetListControlColumnWidths(D().list, CableChangeListDesc(), D().defaults);
        return TRUE;
      }
      // Other system commands must return FALSE so that Windows still carries out moving, closing
      // and the like.
      if (message == WM_SYSCOMMAND) return FALSE;
      switch (id) {
        case kMarkAll: MarkAll(dialog); return TRUE;
        case kMarkSelected: MarkSelected(dialog, false); return TRUE;
        case kUnmarkSelected: MarkSelected(dialog, true); return TRUE;
        case kPick: PickTargetCableType(dialog); return TRUE;
        case kCores: ShowCoreBox(dialog); return TRUE;
        case kProjectSelect:
          // The flag is switched by hand and the check box is then set from it, so the run stays
          // the source of what is shown.
          run.projectSelect = run.projectSelect ? 0 : 1;
          CheckDlgButton(dialog, kProjectSelect, run.projectSelect ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kRuleFirst:
        case kRuleFirst + 1:
        case kRuleFirst + 2: ChooseRule(dialog, id - kRuleFirst); return TRUE;
        case 4103:
        case 4108:
          GetQualifiedDataBase_Property(dialog, MakerRef(id == 4103 ? run.source.maker : run.target.maker), 6, 0);
          return TRUE;
        case IDOK:
          // State 2 means that no marked cable can change, so OK leaves the dialog open. State 3
          // is accepted, and then only the marked cables that are changeable take the target.
          if (run.state == 1 || run.state == 3) EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, 2); return TRUE;
        case 2082: OpenDeviceHelp(dialog, kHelpTopic); return TRUE;
        default: return FALSE;
      }
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // The state picture and the two logo buttons are told apart by control id; everything else
      // goes to DrawRow, which draws only for the list.
      if (static_cast<int>(item->CtlID) == kStatePicture) DrawState(item);
      else if (item->CtlID == 4104) DrawManufacturerLogoButton(dialog, 4104, MakerRef(run.source.maker), 6, -1);
      else if (item->CtlID == 4109) DrawManufacturerLogoButton(dialog, 4109, MakerRef(run.target.maker), 6, -1);
      else DrawRow(item);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kList) return FALSE;
      // ListControlCtrlA sees the notification first; only if it returns zero does
      // ListControlNotify get it, with the handlers for Insert, Delete, double click and right
      // click.
      if (ListControlCtrlA(kList, n, D().list, &CableChangeListDesc(), 1)) return TRUE;
      ListControlNotify(dialog, kList, n, &CableChangeListDesc(), OnSelect, OnDelete, OnInsert, OnDoubleClick, OnRightClick, 0);
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&D().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&D().tips, dialog, wParam, lParam);
      // FALSE lets Windows go on to set the cursor as usual after the tooltip code has seen the
      // message.
      return FALSE;
    case WM_DESTROY:
      Destroy();
      return FALSE;
    default:
      return FALSE;
  }
}

namespace {
// Kept apart from DialogRun because the core box opens on top of the main dialog, so both lists
// exist at the same time.
struct CoreRun {
  HWND list = nullptr;
  int32_t defaults[kListMaxColumns] = {};
  bool noted = false;
};
CoreRun& C() {
  static CoreRun run;
  return run;
}
// Built once, on first use, and then shared by all openings of the box, so item count, current
// item and widths are kept in one place.
ListControlDesc& CoreListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d{};
    snprintf(d.section, sizeof d.section, "%s", "CableCores");
    d.column_count = 2;
    d.first_title_id = 22531;
    d.control_id = kCoreList;
    d.saved_widths[0] = 52;
    d.saved_widths[1] = 124;
    return d;
  }();
  return desc;
}
}  // namespace

// Lists the target's core names with their numbers. It needs the list handle in C(), which
// CableCoreDlgProc sets just before the call; without a list nothing happens.
void FillTargetCoreList(HWND dialog) {
  HWND list = C().list;
  (void)dialog;
  if (!list) return;
  const CableTypeChangeRecord& t = CableTypeChange().target;
  ListView_DeleteAllItems(list);
  // The count is limited to the 126 names the record can hold, so a core count of 200 would still
  // read 126 names, and a negative one gives an empty list.
  const int cores = std::max(0, std::min<int32_t>(t.cores, kChangeCores));
  for (int k = 0; k < cores; ++k) {
    char number[16];
    snprintf(number, sizeof number, "%i.", k + 1);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = k;
    item.pszText = number;
    item.lParam = k;
    // The name goes into the row number the control returned, not into k, so number and name stay
    // together wherever the item was placed.
    const int at = ListView_InsertItem(list, &item);
    char name[32];
    snprintf(name, sizeof name, "%s", Bounded(t.coreNames[k], sizeof t.coreNames[k]).c_str());
    ListView_SetItemText(list, at, 1, name);
  }
  CoreListDesc().item_count = cores;
  CoreListDesc().current_item = 0;
  // Matches the current item of 0 set above; an empty list has no row to select.
  if (cores > 0) ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListControlShowSelected(list, &CoreListDesc());
}

// Shows the target's cores for reading only: OK and Cancel both just close the box, and nothing is
// written back to the run.
INT_PTR CALLBACK CableCoreDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CoreRun& r = C();
  switch (message) {
    case WM_INITDIALOG:
      // The default widths are copied once, before the list is first set up with the user's ini
      // file, so that command 1006 has them in every later opening.
      if (!r.noted) {
        std::copy(CoreListDesc().saved_widths, CoreListDesc().saved_widths + kListMaxColumns, r.defaults);
        r.noted = true;
      }
      SetDlgSysMenu(dialog);
      r.list = InitListControlColumns(dialog, Resources(), &CoreListDesc(), kUserListIni);
      FillTargetCoreList(dialog);
      PlaceDialogBelowAnchor(dialog);
      return TRUE;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006) {
        if (r.list) SetListControlColumnWidths(r.list, CoreListDesc(), r.defaults);
        return TRUE;
      }
      if (message == WM_SYSCOMMAND) return FALSE;
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      else if (LOWORD(wParam) == 2082) OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kCoreList)
        ListControlNotifySimple(dialog, kCoreList, n, &CoreListDesc(), nullptr, 0);
      return TRUE;
    }
    case WM_DESTROY:
      // The list is closed through its descriptor and the user's ini file while the window still
      // exists; the cleared handle then makes FillTargetCoreList do nothing until the box is
      // opened again.
      if (r.list) CloseListControl(&r.list, &CoreListDesc(), kUserListIni);
      r.list = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
