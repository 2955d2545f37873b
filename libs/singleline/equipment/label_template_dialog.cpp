// The label template dialog (see label_template_dialog.h).
#include "libs/singleline/equipment/label_template_dialog.h"

#include <stdio.h>
#include <string.h>

#include <htmlhelp.h>

#include <commctrl.h>

#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/singleline/equipment/equipment_entry.h"
#include "libs/singleline/equipment/equipment_model.h"
#include "libs/singleline/frame/linova_state.h"
#include "libs/devicedialogs/device_work_state.h"

namespace linova {

namespace {

// The stored count is clamped to 0..kLabelTemplateCount, so a table holding a negative or too
// large count still gives valid loop bounds and row tests.
int TemplateCountOf(const LabelTemplateTable& t) {
  return t.count < 0 ? 0 : t.count > kLabelTemplateCount ? kLabelTemplateCount : t.count;
}
// The row number of the placeholder (equal to the count) and a current of -1 both fail this test,
// so callers can pass either without checking first.
bool IsTemplateRow(const LabelTemplateTable& t, int row) { return row >= 0 && row < TemplateCountOf(t); }

// The item at `at` taken out: the later ones move down, the freed last item zeroed.
void RemoveTemplateItem(LabelTemplateTable* t, int at) {
  // The caller must have checked that `at` is a row. The zeroing matters because the dialog
  // compares whole tables byte by byte, so a leftover item would count as a difference. Removing
  // row 1 of A B C gives A C, a zeroed slot 2 and count 2; `current` is left to the caller.
  const int count = TemplateCountOf(*t);
  for (int i = at; i + 1 < count; ++i) t->items[i] = t->items[i + 1];
  memset(&t->items[count - 1], 0, sizeof t->items[count - 1]);
  t->count = count - 1;
}
// Needs a free slot and `at` within 0..count; callers check both. The shift runs from the end so
// that no item is overwritten before it is copied. `item` must not refer into the table itself,
// since the shift would change it.
void InsertTemplateItem(LabelTemplateTable* t, int at, const LabelTemplateItem& item) {
  const int count = TemplateCountOf(*t);
  for (int i = count; i > at; --i) t->items[i] = t->items[i - 1];
  t->items[at] = item;
  t->count = count + 1;
}

}  // namespace

bool TemplatePlaceholderShown(const LabelTemplateTable& table, const LabelTemplateItem& current, int mode) {
  // The row offering a new template makes sense when there is a free slot and no template already
  // has the current settings; a second copy would be refused anyway.
  return mode == kTemplateSaving && TemplateCountOf(table) < kLabelTemplateCount && FindLabelTemplate(table, current) < 0;
}

// Moves `current` to the clicked row or, for the placeholder row in saving mode, appends the
// settings. No existing item is overwritten here: in saving mode the chosen row takes the settings
// after OK, in OpenLabelTemplateDialog.
int SelectTemplateRow(LabelTemplateTable* table, const LabelTemplateItem& current, int mode, int row) {
  const int count = TemplateCountOf(*table);
  if (mode == kTemplateChoosing) {
    if (!IsTemplateRow(*table, row)) return kTemplateEditRefused;
    if (table->current == row) return kTemplateEditNone;
    table->current = row;
    return kTemplateEditChanged;
  }
  // When a template already has these settings, no other row may be picked to receive them, as
  // that would store them twice.
  const int matched = FindLabelTemplate(*table, current);
  if (matched >= 0) {
    if (row == table->current) return kTemplateEditNone;
    return kTemplateEditRefused;
  }
  if (IsTemplateRow(*table, row)) {
    if (table->current == row) return kTemplateEditNone;
    table->current = row;
    return kTemplateEditChanged;
  }
  // The placeholder has the row number equal to the count. With 3 templates, row 3 appends the
  // settings as item 3, the count becomes 4 and `current` 3; the settings then match a template,
  // so the placeholder disappears on the refill.
  if (row != count || count >= kLabelTemplateCount) return kTemplateEditRefused;
  InsertTemplateItem(table, count, current);
  table->current = count;
  return kTemplateEditChanged;
}

int DeleteCurrentTemplate(LabelTemplateTable* table) {
  if (!IsTemplateRow(*table, table->current)) return kTemplateEditRefused;
  RemoveTemplateItem(table, table->current);
  // `current` keeps its number and so lands on the template that followed. Deleting row 2 of 3
  // leaves count 2 and moves it to 1; deleting the only template leaves -1, meaning no selection.
  if (table->current > table->count - 1) table->current = table->count - 1;
  return kTemplateEditChanged;
}

int InsertCurrentSettings(LabelTemplateTable* table, const LabelTemplateItem& current, int mode) {
  if (mode != kTemplateSaving) return kTemplateEditNone;
  const int matched = FindLabelTemplate(*table, current);
  if (matched >= 0) {
    // A duplicate is not inserted, but the selection still goes to the template that has these
    // settings, so the user sees where they are.
    table->current = matched;
    return kTemplateEditRefused;
  }
  if (TemplateCountOf(*table) >= kLabelTemplateCount) return kTemplateEditRefused;
  // The new item goes in front of the current one, which moves down by one; without a current row
  // it becomes the first.
  const int at = IsTemplateRow(*table, table->current) ? table->current : 0;
  InsertTemplateItem(table, at, current);
  table->current = at;
  return kTemplateEditChanged;
}

// `row` is the number the template has after the move. In A B C D, moving row 0 to 2 gives B C A D
// and moving row 3 to 1 gives A D B C. Removing first frees a slot, so this also works on a full
// table.
int MoveCurrentTemplate(LabelTemplateTable* table, int row) {
  if (!IsTemplateRow(*table, table->current) || row < 0) return kTemplateEditRefused;
  const int from = table->current;
  // A copy is needed because the removal overwrites this slot.
  const LabelTemplateItem moved = table->items[from];
  RemoveTemplateItem(table, from);
  // The count is already one less here, so a drop on the placeholder or past the end makes the
  // template the last one.
  const int to = row < table->count ? row : table->count;
  InsertTemplateItem(table, to, moved);
  table->current = to;
  return to == from ? kTemplateEditNone : kTemplateEditChanged;
}

namespace {

constexpr int kTemplateHelpButton = 2082, kTemplateHelpTopic = 108;
constexpr int kTemplateTextWord = 260, kTemplateTextNone = 258, kTemplateTextNew = 259;
constexpr int kTemplateOffsetXEdit = 12041, kTemplateOffsetYEdit = 12016;

// The state outlives the window: mode and current are set before each opening, while the texts and
// cursors stay loaded for the next one. As there is a single instance, one such dialog can be open
// at a time.
struct TemplateDialogState {
  int mode = kTemplateSaving;
  LabelTemplateItem current{};
  HWND list = nullptr;
  // Set while the list is rebuilt, so that notifications from the list during that time are not
  // taken for the user's clicks.
  bool filling = false;
  bool textsLoaded = false;
  char word[64] = "Sablon: .";
  char none[96] = "Nincs sablon megadva!....";
  // A hex escape takes every hex digit that follows it. These two end where they should because
  // the next letters, j and s, are not hex digits; keep this in mind when changing the text.
  char fresh[96] = "\xDAj sablon megad\xE1sa. /Double, Insert/....";
  HCURSOR cursorDelete = nullptr, cursorNot = nullptr, cursorSort = nullptr;
};
TemplateDialogState& TemplateDialog() {
  static TemplateDialogState state;
  return state;
}

ListControlDesc& TemplateListDesc() {
  static const int32_t kWidths[2] = {120, 160};
  static ListControlDesc desc = common::MakeListControlDesc("EgyvonalStandard", 2, 2651, kTemplateListControl, kWidths);
  return desc;
}

void LoadTemplateTexts() {
  TemplateDialogState& s = TemplateDialog();
  if (s.textsLoaded) return;
  // Set before loading, so a missing string is not looked up at every opening; the built-in text
  // then stays in use.
  s.textsLoaded = true;
  char text[96] = {0};
  if (LoadStringA(Resources(), kTemplateTextWord, text, sizeof text) > 0) snprintf(s.word, sizeof s.word, "%s", text);
  if (LoadStringA(Resources(), kTemplateTextNone, text, sizeof text) > 0) snprintf(s.none, sizeof s.none, "%s", text);
  if (LoadStringA(Resources(), kTemplateTextNew, text, sizeof text) > 0) snprintf(s.fresh, sizeof s.fresh, "%s", text);
}

bool TemplateCopyDiffers() {
  const LabelTemplateState& t = LabelTemplates();
  // The comparison covers the whole table, including `current` and the unused slots, so merely
  // selecting another template already counts as a difference.
  return memcmp(&t.dialog, &t.working, sizeof t.dialog) != 0;
}

// The rows anew from the dialog copy: the templates, the current one selected, then the
// placeholder (saving mode) or, for an empty list in choosing mode, the empty-list row.
void FillTemplateList(HWND dialog) {
  TemplateDialogState& s = TemplateDialog();
  LabelTemplateTable& t = LabelTemplates().dialog;
  if (!s.list) return;
  s.filling = true;
  ListControlResetItems(s.list, &TemplateListDesc(), TemplateCountOf(t), t.current);
  if (TemplatePlaceholderShown(t, s.current, s.mode) || (s.mode == kTemplateChoosing && TemplateCountOf(t) == 0))
    ListControlAppendItem(s.list, &TemplateListDesc(), kListPlaceholderItem);
  s.filling = false;
  // When saving, OK needs a difference from the working copy; when choosing, it needs at least one
  // template to choose.
  if (s.mode == kTemplateSaving)
    EnableWindow(GetDlgItem(dialog, IDOK), TemplateCopyDiffers() ? TRUE : FALSE);
  else
    EnableWindow(GetDlgItem(dialog, IDOK), TemplateCountOf(t) > 0 ? TRUE : FALSE);
}

void TemplateEdited(HWND dialog, int result) {
  // The refill follows a refusal too: the list control may already have moved its selection, and
  // rebuilding it from the table puts it back on `current`.
  if (result == kTemplateEditRefused) MessageBeep(0);
  FillTemplateList(dialog);
}

void OnTemplateRowSelected(HWND dialog, LPARAM itemData) {
  TemplateDialogState& s = TemplateDialog();
  if (s.filling) return;
  // The placeholder carries a special item value instead of a row number, and SelectTemplateRow
  // expects it as the row after the last template.
  const int row = itemData == kListPlaceholderItem ? TemplateCountOf(LabelTemplates().dialog) : static_cast<int>(itemData);
  const int result = SelectTemplateRow(&LabelTemplates().dialog, s.current, s.mode, row);
  // Clicking the row that is already current changes nothing, so the list is not rebuilt.
  if (result != kTemplateEditNone) TemplateEdited(dialog, result);
}

void OnTemplateDelete(HWND dialog) { TemplateEdited(dialog, DeleteCurrentTemplate(&LabelTemplates().dialog)); }
void OnTemplateInsert(HWND dialog) {
  const TemplateDialogState& s = TemplateDialog();
  TemplateEdited(dialog, InsertCurrentSettings(&LabelTemplates().dialog, s.current, s.mode));
}

// One row: its colours by state, "Sablon: .: A" and the offsets in the first column, the preview
// in the second.
void DrawTemplateListItem(const DRAWITEMSTRUCT* item) {
  const TemplateDialogState& s = TemplateDialog();
  const LabelTemplateTable& t = LabelTemplates().dialog;
  HDC dc = item->hDC;
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  const int row = placeholder ? -1 : static_cast<int>(item->itemData);
  COLORREF fill = RGB(225, 225, 255), ink = RGB(0, 0, 0), back = RGB(255, 255, 255);
  // The order decides the colours: selection wins over the disabled state, and that wins over the
  // placeholder's red on grey.
  if (item->itemState & ODS_SELECTED) {
    fill = RGB(0, 0, 127);
    ink = RGB(255, 255, 255);
    back = RGB(216, 216, 255);
  } else if (item->itemState & (ODS_GRAYED | ODS_DISABLED)) {
    fill = back = RGB(167, 167, 167);
  } else if (placeholder) {
    fill = RGB(192, 192, 192);
    ink = RGB(255, 0, 0);
  }
  RECT r = item->rcItem;
  HBRUSH brush = CreateSolidBrush(fill);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ink);
  // The widths are read at each drawing, so the preview follows columns the user has resized.
  const int first = static_cast<int>(SendMessageA(item->hwndItem, LVM_GETCOLUMNWIDTH, 0, 0));
  const int second = static_cast<int>(SendMessageA(item->hwndItem, LVM_GETCOLUMNWIDTH, 1, 0));
  // A row number no longer in the table is drawn with the placeholder text instead of being used
  // as an index.
  if (placeholder || !IsTemplateRow(t, row)) {
    const char* text = s.mode == kTemplateChoosing ? s.none : s.fresh;
    TextOutA(dc, r.left + 4, r.top + 4, text, static_cast<int>(strlen(text)));
  } else {
    // In saving mode the current template's row shows the settings it is about to take.
    const LabelTemplateItem& shown = s.mode == kTemplateSaving && row == t.current ? s.current : t.items[row];
    char text[96];
    // The precision limits the word to 63 characters; with the colon, space, letter and terminator
    // that is 67 bytes at most, within the 96 of the buffer.
    snprintf(text, sizeof text, "%.*s: %c", static_cast<int>(sizeof s.word - 1), s.word, LabelTemplateLetter(row));
    TextOutA(dc, r.left + 4, r.top + 4, text, static_cast<int>(strlen(text)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int line = metrics.tmHeight > 0 ? metrics.tmHeight : 13;
    snprintf(text, sizeof text, "Y=%.2f mm", shown.offsetY);
    // The offsets are placed from the bottom up. In a row from 0 to 106 with 13-pixel lines, Y
    // starts at 76 and X at 89.
    TextOutA(dc, r.left + 4, r.bottom - 4 - 2 * line, text, static_cast<int>(strlen(text)));
    snprintf(text, sizeof text, "X=%.2f mm", shown.offsetX);
    TextOutA(dc, r.left + 4, r.bottom - 4 - line, text, static_cast<int>(strlen(text)));
    // The preview: the label sample of the equipment dialogs with the template's settings.
    DRAWITEMSTRUCT preview = *item;
    // With columns of 120 and 160 and the row starting at 0, the preview spans 122 to 278. The
    // minimum of 4 keeps the right edge from falling left of the left edge when the column is very
    // narrow, and the bottom margin leaves room for the closing line.
    preview.rcItem = {r.left + first + 2, r.top + 2, r.left + first + (second > 4 ? second : 4) - 2, r.bottom - 4};
    HBRUSH previewBack = CreateSolidBrush(back);
    FillRect(dc, &preview.rcItem, previewBack);
    DeleteObject(previewBack);
    DrawLabelSample(&preview, shown.offsetX, shown.offsetY, schemora::DeviceDialog().designation,
                    LabelDirection(shown.textBlock));
  }
  // Each row is closed by a grey line of two pixels.
  RECT foot = {r.left, r.bottom - 2, r.right, r.bottom};
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  FillRect(dc, &foot, grey);
  DeleteObject(grey);
}

void InitTemplateDialog(HWND dialog) {
  TemplateDialogState& s = TemplateDialog();
  LoadTemplateTexts();
  // cursorSort stands for all three: once it is loaded, later openings reuse them.
  if (!s.cursorSort) {
    s.cursorDelete = LoadCursorA(Resources(), "CursorDel");
    s.cursorNot = LoadCursorA(Resources(), "CursorNot");
    s.cursorSort = LoadCursorA(Resources(), "CursorSort");
  }
  // The list handle must be stored before the fill, which returns at once without it, and the
  // selected row can be scrolled to only after the rows exist.
  s.list = InitListControlColumns(dialog, Resources(), &TemplateListDesc(), kUserListIni);
  FillTemplateList(dialog);
  if (s.list) ListControlShowSelected(s.list, &TemplateListDesc());
}

// The template's settings become the equipment dialog's: offsets with their edits and trackbars,
// the label block, the sample; the match runs again and the label counts as changed.
void ApplyChosenTemplate(HWND dialog, const LabelTemplateItem& chosen) {
  EquipmentEntryState& e = EquipmentEntry();
  e.offsetX = chosen.offsetX;
  e.offsetY = chosen.offsetY;
  memcpy(e.labelBlock, chosen.textBlock, sizeof e.labelBlock);
  // Without a dialog the settings are still taken into the entry state; just the controls and the
  // match are skipped.
  if (!dialog) return;
  // Not every calling dialog has the offset edits, so they are refreshed when at least one is
  // present.
  if (GetDlgItem(dialog, kTemplateOffsetXEdit) || GetDlgItem(dialog, kTemplateOffsetYEdit)) ShowEquipmentOffsets(dialog);
  e.templateNumber = MatchCurrentLabelTemplate(dialog);
  e.labelChanged = true;
  InvalidateRect(GetDlgItem(dialog, kLabelSampleControl), nullptr, FALSE);
}

}  // namespace

INT_PTR CALLBACK LabelTemplateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  TemplateDialogState& s = TemplateDialog();
  switch (message) {
    case WM_INITDIALOG:
      InitTemplateDialog(dialog);
      return TRUE;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!measure || static_cast<int>(measure->CtlID) != kTemplateListControl) return FALSE;
      // Eight text lines of the default height and the closing line; taken from the system's
      // character height, not from the height passed in (which may be a measure already made).
      const int base = HIWORD(GetDialogBaseUnits());
      // A base height of 16 gives 130 pixels, 13 gives 106. No use is made of s.list, as this
      // message can arrive before WM_INITDIALOG has set it.
      measure->itemHeight = static_cast<UINT>(8 * (base > 0 ? base : 13) + 2);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kTemplateListControl) return FALSE;
      DrawTemplateListItem(item);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kTemplateListControl || s.filling) return FALSE;
      // A drag moves or deletes the current template, so it is allowed only when there is one.
      const bool dragAllowed = IsTemplateRow(LabelTemplates().dialog, LabelTemplates().dialog.current);
      if (ListControlNotify(dialog, kTemplateListControl, nm, &TemplateListDesc(), OnTemplateRowSelected,
                            OnTemplateDelete, OnTemplateInsert, PostDialogOk, nullptr, dragAllowed ? 1 : 0))
        SetListDragCursors(s.cursorSort, s.cursorNot, s.cursorDelete);
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      // Without a drag the button release is left to the default handling.
      if (!IsListControlDragActive()) return FALSE;
      // Dropped on a row the template moves there; dropped outside every row it goes.
      const int target = ListControlDragEnd();
      LabelTemplateTable* t = &LabelTemplates().dialog;
      TemplateEdited(dialog, target < 0 ? DeleteCurrentTemplate(t) : MoveCurrentTemplate(t, target));
      return TRUE;
    }
    case WM_HELP: {
      char path[MAX_PATH] = {0};
      SetSystemHelpName("CoverPage", path, sizeof path);
      HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kTemplateHelpTopic));
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // Ending with 1 saves nothing by itself; OpenLabelTemplateDialog writes and applies the
          // copy once the dialog has closed.
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kTemplateHelpButton:
          return LabelTemplateDlgProc(dialog, WM_HELP, 0, 0);
        default:
          return FALSE;
      }
    case WM_DESTROY:
      // Done on destruction so that OK and Cancel both pass through it.
      CloseListControl(&s.list, &TemplateListDesc(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

// Returns 0 when the dialog was cancelled or could not be opened, 1 when the write failed or
// saving found nothing to change, and otherwise the current row of the dialog copy.
int OpenLabelTemplateDialog(HWND dialog, int mode) {
  LabelTemplateState& t = LabelTemplates();
  TemplateDialogState& s = TemplateDialog();
  const EquipmentEntryState& e = EquipmentEntry();
  s.mode = mode == kTemplateChoosing ? kTemplateChoosing : kTemplateSaving;
  s.current = MakeLabelTemplateItem(e.offsetX, e.offsetY, e.labelBlock);
  // With no last used row known, it is looked up by the settings before the templates are read
  // again.
  if (t.lastUsed < 0) t.lastUsed = FindLabelTemplate(t.working, s.current);
  ReadLabelTemplates();
  MatchCurrentLabelTemplate(nullptr);
  // If no row is current after the match, the last used one is preselected, provided it still lies
  // within the count.
  if (t.working.current < 0 && t.lastUsed < t.working.count) t.working.current = t.lastUsed;
  // Editing happens on this copy, so Cancel leaves the working templates as they were.
  t.dialog = t.working;
  if (DialogBoxParamA(Resources(), "EgyvonalStandardBox", dialog ? dialog : MainWindow(), LabelTemplateDlgProc, 0) != 1)
    return 0;
  if (s.mode == kTemplateChoosing) {
    if (TemplateCopyDiffers()) {
      // The working copy follows only after a successful write, so it does not run ahead of what
      // was stored; on failure the chosen template is not applied either.
      if (WriteLabelTemplates() != 0) return 1;
      t.working = t.dialog;
    }
    const int index = t.dialog.current;
    if (IsTemplateRow(t.dialog, index)) ApplyChosenTemplate(dialog, t.dialog.items[index]);
  } else {
    // Here the selected row really takes the settings the list has been showing for it. For a
    // template just inserted they are the same values, so nothing more changes.
    if (IsTemplateRow(t.dialog, t.dialog.current)) t.dialog.items[t.dialog.current] = s.current;
    if (!TemplateCopyDiffers()) return 1;
    if (WriteLabelTemplates() != 0) return 1;
    t.working = t.dialog;
    if (dialog) EquipmentEntry().templateNumber = MatchCurrentLabelTemplate(dialog);
  }
  // An emptied list gives -1, which is not remembered; the former last used row stays.
  if (t.dialog.current >= 0) t.lastUsed = t.dialog.current;
  return t.dialog.current;
}

}  // namespace linova
