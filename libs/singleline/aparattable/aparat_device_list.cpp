// The device list of the main apparatus tables (see aparat_device_list.h).
#include "libs/singleline/aparattable/aparat_device_list.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>

#include <commctrl.h>
#include <htmlhelp.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "libs/singleline/aparattable/aparat_dialog.h"
#include "libs/singleline/aparattable/aparat_module.h"
#include "common/base/combo_history.h"
#include "common/base/dialog_tooltips.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/elementtool/sign_groups_and_swatches.h"

namespace linova {
namespace {

// The filter combo has one item more than the assignment combo, because "*" stands first. Its
// index is therefore the 1-based group number with 0 for no filter, while the assignment combo's
// index is the 0-based group.
constexpr int kFilterGroupCombo = 1612, kAssignGroupCombo = 1611;
constexpr int kRenameFilterGroup = 1602, kRenameAssignGroup = 1603;
constexpr int kPlaceListControl = 10201, kSignListControl = 10402, kListTextCombo = 10409;
constexpr int kNameAdd = 2071, kNameDelete = 2072;
constexpr int kNoTextCheck = 32101, kColourCheck = 32102, kColourButton = 32103;
// These three ids must stay consecutive and in this order: the filter mode is computed as id -
// kModeAll, so 32106 gives mode 2, and the radio button to check is found as kModeAll plus the
// mode.
constexpr int kModeAll = 32104, kModeSign = 32105, kModePlace = 32106;
constexpr int kListHelp = 2082, kListHelpTopic = 220;
// The 31 bytes include the closing zero, which is why the limits given to the combo and the
// in-place editor are kListTextBytes - 1. The column number serves both the filling of the cells
// and the hit test of a click, so the two must agree.
constexpr int kListTextColumn = 5, kListTextBytes = 31;
constexpr char kListNameSection[] = "AparatNames";
constexpr char kListNameFile[] = "TerminalsName.Ini";

// Set while FillSetMainApList empties and refills the list. The notifications the list sends
// meanwhile are dropped in WM_NOTIFY and in OnAparatRowSelected, so a half-built list never
// changes the current text or starts an edit.
bool g_aparatListFilling = false;
// An in-place text edit left with Enter, Up or Down opens again on the row the list moves to.
bool g_aparatTextEditPending = false;

// The set is static and outlives the dialog, so WM_DESTROY puts it back to an empty set before the
// next opening registers its tips again.
ToolTipSet& AparatListTips() {
  static ToolTipSet tips;
  return tips;
}
const common::ModuleToolTip kAparatListTips[] = {
    {kColourButton, 365}, {kRenameFilterGroup, 364}, {kRenameAssignGroup, 364}, {kNameDelete, 15002}, {kNameAdd, 15001}};

// One description made on first use and kept between openings. Filling, drawing, notifications and
// closing share it, and its current_item is the row that TakeListText writes to.
ListControlDesc& AparatDeviceListDesc() {
  static const int32_t kWidths[12] = {40, 70, 50, 80, 70, 90, 40, 50, 40, 50, 40, 50};
  static ListControlDesc desc = common::MakeListControlDesc("SetMainApList", 12, 20241, kAparatListControl, kWidths);
  return desc;
}
ListControlDesc& AparatSignListDesc() {
  static const int32_t kWidths[1] = {60};
  static ListControlDesc desc = common::MakeListControlDesc("SetSignList", 1, 20253, kSignListControl, kWidths);
  return desc;
}
ListControlDesc& AparatPlaceListDesc() {
  static const int32_t kWidths[1] = {120};
  static ListControlDesc desc = common::MakeListControlDesc("SetPlaceMainList", 1, 20254, kPlaceListControl, kWidths);
  return desc;
}

// The record fields are fixed arrays that may be filled to the last byte without a closing zero,
// so the length is bounded by the field's size.
std::string AparatListText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
// A lone "?" counts as no value, the same as an empty field.
bool AparatListPresent(const char* text, size_t size) {
  const std::string t = AparatListText(text, size);
  return !t.empty() && t != "?";
}
// Looks at the first byte alone, so a text made of one blank still counts as a text for the
// filter, the colour and the assignment buttons.
bool AparatRowHasText(const MainAparatRow& r) { return r.text[0] != 0; }

// LVM_SETITEMTEXT takes the row from wParam and needs no mask. The list copies the text, so a
// temporary string may be passed.
void SetAparatListCell(HWND list, int row, int column, const std::string& text) {
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// A row's twelve texts: its group letter, field and place, designation, name, type, text and the
// attribute/value pairs.
void FillAparatListRow(HWND list, int item, const MainAparatRow& r) {
  char letter[4] = {0};
  // Groups are stored 1-based, so tableGroup 3 gives "C". Zero or a number beyond the last group
  // leaves the cell empty.
  if (r.tableGroup >= 1 && r.tableGroup <= kAparatTableGroups) letter[0] = static_cast<char>('A' + r.tableGroup - 1);
  SetAparatListCell(list, item, 0, letter);
  SetAparatListCell(list, item, 1, AparatListText(r.fieldText, sizeof r.fieldText) + AparatListText(r.placeText, sizeof r.placeText));
  SetAparatListCell(list, item, 2, AparatListText(r.designation, sizeof r.designation));
  SetAparatListCell(list, item, 3, AparatListText(r.name, sizeof r.name));
  SetAparatListCell(list, item, 4, AparatListText(r.type, sizeof r.type));
  SetAparatListCell(list, item, kListTextColumn, AparatListText(r.text, sizeof r.text));
  // Pair i fills columns 6 + 2i and 7 + 2i, so the last pair lands in 10 and 11. A value is shown
  // with a leading "=" and needs its attribute: without one both cells are emptied, which also
  // wipes what an earlier fill left there.
  for (int i = 0; i < 3; ++i) {
    const bool attribute = AparatListPresent(r.attributes[i], sizeof r.attributes[i]);
    SetAparatListCell(list, item, 6 + 2 * i, attribute ? AparatListText(r.attributes[i], sizeof r.attributes[i]) : "");
    const bool value = attribute && AparatListPresent(r.nominal[i], sizeof r.nominal[i]);
    SetAparatListCell(list, item, 7 + 2 * i, value ? "=" + AparatListText(r.nominal[i], sizeof r.nominal[i]) : "");
  }
}

// Items and rows are numbered differently once a filter hides rows, so the row index travels in
// the item's lParam. The result is -1 for the placeholder item and for an item the list does not
// have, such as the -1 of a click beside the rows.
int AparatListRowOfItem(HWND list, int item) {
  LVITEMA it{};
  it.mask = LVIF_PARAM;
  it.iItem = item;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it))) return -1;
  return it.lParam == kListPlaceholderItem ? -1 : static_cast<int>(it.lParam);
}

// Rebuilds the list from the rows that pass the filters. Needed whenever the filters change; for a
// change of group alone RefreshAparatListRows is enough and keeps the selection.
void FillSetMainApList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kAparatListControl);
  if (!list) return;
  g_aparatListFilling = true;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  const std::vector<int> listed = ListedAparatRows();
  int item = 0;
  for (int row : listed) {
    LVITEMA it{};
    it.mask = LVIF_TEXT | LVIF_PARAM;
    it.iItem = item;
    it.lParam = row;
    it.pszText = const_cast<char*>("");
    // Stops at the first failed insert, so the count handed to the description matches the items
    // really in the list.
    if (SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&it)) < 0) break;
    FillAparatListRow(list, item, AparatRows().rows[row]);
    ++item;
  }
  ListControlDesc& d = AparatDeviceListDesc();
  d.item_count = item;
  // With no items the current item becomes -1, which makes TakeListText do nothing instead of
  // writing to a row that is no longer shown.
  d.current_item = item > 0 ? 0 : -1;
  if (item > 0) ListControlSetSingleSelection(list, &d, 0, 1);
  ListControlShowSelected(list, &d);
  g_aparatListFilling = false;
}

// Rewrites the cells without changing the items. That suffices after an assignment because it
// cannot change which rows are listed: with filter group 3 the assignment group is 2, so rows
// receive group 3 or 0, and both pass the filter.
void RefreshAparatListRows(HWND dialog) {
  HWND list = GetDlgItem(dialog, kAparatListControl);
  const int items = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < items; ++i) {
    const int row = AparatListRowOfItem(list, i);
    if (row >= 0) FillAparatListRow(list, i, AparatRows().rows[row]);
  }
  InvalidateRect(list, nullptr, FALSE);
}

// Brings both combos and their rename buttons in line with the list state. It has to follow each
// refill of the combos, since CB_RESETCONTENT drops their selection.
void ShowAparatListCombos(HWND dialog) {
  const AparatListState& s = AparatList();
  SendDlgItemMessageA(dialog, kFilterGroupCombo, CB_SETCURSEL, static_cast<WPARAM>(s.filterGroup), 0);
  SendDlgItemMessageA(dialog, kAssignGroupCombo, CB_SETCURSEL, static_cast<WPARAM>(s.assignGroup), 0);
  // A group filter fixes the assignment group to the filtered one, so its combo is locked and
  // renaming goes through the filter's button. Without a filter it is the other way round.
  const bool filtered = s.filterGroup > 0;
  EnableWindow(GetDlgItem(dialog, kAssignGroupCombo), filtered ? FALSE : TRUE);
  EnableWindow(GetDlgItem(dialog, kRenameAssignGroup), filtered ? FALSE : TRUE);
  EnableWindow(GetDlgItem(dialog, kRenameFilterGroup), filtered ? TRUE : FALSE);
}

// The filter combo ("*" and A..Z) and the assignment combo (A..Z), each group with its name or "-".
void FillAparatGroupCombos(HWND dialog) {
  SendDlgItemMessageA(dialog, kFilterGroupCombo, CB_RESETCONTENT, 0, 0);
  SendDlgItemMessageA(dialog, kAssignGroupCombo, CB_RESETCONTENT, 0, 0);
  SendDlgItemMessageA(dialog, kFilterGroupCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("*"));
  for (int g = 0; g < kAparatTableGroups; ++g) {
    char item[96];
    // The group's name is part of the item text, so a renamed group shows up only after the combos
    // are filled again. Longer names are cut to fit the 96 bytes.
    snprintf(item, sizeof item, "%c  %s", 'A' + g, AparatGroupShownName(g).c_str());
    SendDlgItemMessageA(dialog, kFilterGroupCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendDlgItemMessageA(dialog, kAssignGroupCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
}

// Must run after any change to the rows' groups, texts or filters, because it derives the buttons'
// state from the rows listed at that moment.
void EnablePlaceMainListButtons(HWND dialog) {
  const bool any = !ListedAparatRows().empty();
  for (int id : {kListTextCombo, kNameAdd, kNameDelete}) EnableWindow(GetDlgItem(dialog, id), any ? TRUE : FALSE);
  if (!any) SetDlgItemTextA(dialog, kListTextCombo, "-");
  const AparatAssignButtons b = AparatAssignButtonsState();
  EnableWindow(GetDlgItem(dialog, kAssignWithTextButton), b.withText ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kAssignAllButton), b.all ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kClearGroupsButton), b.clear ? TRUE : FALSE);
}

// Sets the check boxes and radio buttons from the settings, not the reverse: the command handlers
// change the setting first and then call this.
void UpdateListFilterControls(HWND dialog) {
  const AparatTableModSettings& m = AparatTables().mod;
  const AparatListState& s = AparatList();
  // The colour marks rows without a text. While those rows are hidden by listNoText it has nothing
  // to mark, so both colour controls are disabled.
  EnableWindow(GetDlgItem(dialog, kColourCheck), m.listNoText ? FALSE : TRUE);
  EnableWindow(GetDlgItem(dialog, kColourButton), !m.listNoText && m.listColour ? TRUE : FALSE);
  CheckDlgButton(dialog, kNoTextCheck, m.listNoText ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kColourCheck, m.listColour ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, kModeAll, kModePlace, kModeAll + s.filterMode);
  EnableWindow(GetDlgItem(dialog, kSignListControl), s.filterMode == 1 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kPlaceListControl), s.filterMode == 2 ? TRUE : FALSE);
}

// The current row's text from 10409 (at most 30 characters).
void TakeListText(HWND dialog, const char* text) {
  HWND list = GetDlgItem(dialog, kAparatListControl);
  // The target is the description's current item, so a caller that means another row has to set
  // current_item first.
  const int item = AparatDeviceListDesc().current_item;
  const int row = item >= 0 ? AparatListRowOfItem(list, item) : -1;
  if (row < 0) return;
  MainAparatRow& r = AparatRows().rows[row];
  // The whole field is cleared first, so nothing of a longer old text remains and the last byte
  // stays zero as the terminator.
  memset(r.text, 0, sizeof r.text);
  memcpy(r.text, text, strnlen(text, sizeof r.text - 1));
  FillAparatListRow(list, item, r);
  InvalidateRect(list, nullptr, FALSE);
  // The text decides whether the row counts for the "with text" assignment, so the buttons are
  // worked out again. The list itself is not refilled, and the row keeps its place.
  EnablePlaceMainListButtons(dialog);
}

// The text of the list's item edited in place in its text column (at most 30 characters), every
// keystroke shown in 10409 too; the edited text becomes the row's.
void EditAparatRowTextInPlace(HWND dialog, int item) {
  HWND list = GetDlgItem(dialog, kAparatListControl);
  const int row = item >= 0 ? AparatListRowOfItem(list, item) : -1;
  if (row < 0) return;
  ListControlDesc& d = AparatDeviceListDesc();
  d.current_item = item;
  // The editor works on a copy, and the row takes the result through TakeListText after the editor
  // has closed.
  char buffer[kListTextBytes] = {0};
  const MainAparatRow& r = AparatRows().rows[row];
  memcpy(buffer, r.text, strnlen(r.text, sizeof buffer - 1));
  int key = 0;
  ListControlTextEdit(dialog, list, &d, kListTextColumn, buffer, kListTextBytes - 1, kListTextCombo, &key, 1, nullptr);
  // A non-zero key means the edit ended by moving on. OnAparatRowSelected finds the flag when the
  // next row is selected and opens the editor there, which lets the user type down the column.
  g_aparatTextEditPending = key != 0;
  // Set again because current_item may have moved on during the edit, and TakeListText must write
  // to the row that was edited.
  d.current_item = item;
  TakeListText(dialog, buffer);
}

// Column 0 of a row while the state icons are loaded: cell 4 when the row is in the assignment
// group, 3 without a group, 1 in another group, and the group's letter 16 pixels to the right.
void DrawAparatListStateCell(const DRAWITEMSTRUCT* item, const MainAparatRow& r, bool marked, COLORREF markColour) {
  // Without icons the cell is left as the list drew it, with the group letter that
  // FillAparatListRow put there.
  if (AparatIcons().size <= 0 || !item->hDC) return;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  // Selection wins over focus, focus over the mark for a missing text, and that over the window
  // colour. The cell is painted over the finished row, so it needs the row's own background.
  const COLORREF back = selected ? RGB(0, 0, 127)
                        : focused ? RGB(127, 127, 127)
                        : marked  ? markColour
                                  : GetSysColor(COLOR_WINDOW);
  RECT cell = item->rcItem;
  cell.right = cell.left + AparatDeviceListDesc().current_widths[0];
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &cell, brush);
  DeleteObject(brush);
  const bool grouped = r.tableGroup >= 1 && r.tableGroup <= kAparatTableGroups;
  // assignGroup is 0-based and tableGroup 1-based. With assignGroup 2 a row of group 3 gets cell
  // 4, a row of group 5 gets cell 1 and a row of group 0 gets cell 3. The icons thus depend on the
  // assignment combo and must be redrawn when it changes.
  const int icon = grouped && r.tableGroup == AparatList().assignGroup + 1 ? 4 : grouped ? 1 : 3;
  DrawTableStateIcon(item->hDC, icon, cell.left, cell.top);
  if (!grouped) return;
  char letter[2] = {static_cast<char>('A' + r.tableGroup - 1), 0};
  RECT text = cell;
  text.left += 16;
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  DrawTextA(item->hDC, letter, 1, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void FillAparatPlaceList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kPlaceListControl);
  if (!list) return;
  const common::PlanDataState& p = common::PlanData();
  std::vector<int> numbers;
  // Places are numbered from 1. Those without a positive place number are left out.
  for (int i = 1; i <= p.placeCount; ++i)
    if (const MountingPlaceRecord* place = common::PlaceAt(i))
      if (place->place_number >= 1) numbers.push_back(place->place_number);
  int selected = -1;
  for (size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] == AparatList().place) selected = static_cast<int>(i);
  ListControlResetItems(list, &AparatPlaceListDesc(), static_cast<int>(numbers.size()), selected);
  for (size_t i = 0; i < numbers.size(); ++i) {
    LVITEMA it{};
    it.mask = LVIF_PARAM;
    it.iItem = static_cast<int>(i);
    // The item carries the place number, which WM_NOTIFY reads back as the new filter place when
    // the item is selected.
    it.lParam = numbers[i];
    SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&it));
    const MountingPlaceRecord* place = common::PlaceAt(static_cast<int>(i + 1));
    SetAparatListCell(list, static_cast<int>(i), 0, place ? AparatListText(place->designation, sizeof place->designation) : "");
  }
}

// Prepares the dialog in a fixed order: impossible filter modes are dropped first, then the combos
// and columns are made, and the device list is filled last, because it depends on the final filter
// and needs its columns.
void InitMainAparatList(HWND dialog) {
  AparatListState& s = AparatList();
  const common::DeviceModelState& m = common::Devices();
  ReadGroupIndexTable(common::Stores().fieldUnit);
  // The list state outlives the dialog, so a mode chosen earlier may have nothing to filter by
  // now. It falls back to 0, all rows, and its radio button is disabled.
  if (m.codeCount <= 0) {
    if (s.filterMode == 1) s.filterMode = 0;
    EnableWindow(GetDlgItem(dialog, kModeSign), FALSE);
  }
  if (common::PlanData().numberedPlaces <= 0 && common::PlanData().placeCount <= 0) {
    if (s.filterMode == 2) s.filterMode = 0;
    EnableWindow(GetDlgItem(dialog, kModePlace), FALSE);
  }
  FillAparatGroupCombos(dialog);
  // Restores the tie between the two groups on opening: a kept filter group 3 makes the assignment
  // group 2.
  if (s.filterGroup > 0) s.assignGroup = s.filterGroup - 1;
  ShowAparatListCombos(dialog);
  SendDlgItemMessageA(dialog, kListTextCombo, CB_LIMITTEXT, kListTextBytes - 1, 0);
  LoadComboHistory(dialog, kListTextCombo, kListNameSection, kListNameFile);
  InitListControlColumns(dialog, AparatResources(), &AparatDeviceListDesc(), kUserListIni);
  InitListControlColumns(dialog, AparatResources(), &AparatSignListDesc(), kUserListIni);
  InitListControlColumns(dialog, AparatResources(), &AparatPlaceListDesc(), kUserListIni);
  FillAparatPlaceList(dialog);
  char code[8] = {0};
  // Looks up the code that belongs to the kept sign group, so the sign list can open on it. The
  // code stays empty when no entry matches.
  for (int i = 0; i < m.codeCount; ++i)
    if (m.codes[i].groupElement == s.signGroup) memcpy(code, m.codes[i].code, sizeof m.codes[i].code);
  elementtool::FillSignGroupList(GetDlgItem(dialog, kSignListControl), &AparatSignListDesc(),
                                 common::Stores().fieldUnit, code);
  FillSetMainApList(dialog);
  UpdateListFilterControls(dialog);
  EnablePlaceMainListButtons(dialog);
  g_aparatTextEditPending = false;
  common::RegisterModuleToolTips(&AparatListTips(), dialog, kAparatListTips);
}

// Called through ListControlNotify when a row is selected. It shows the row's text in the combo
// and, after an edit left by a key, continues the editing on this row.
void OnAparatRowSelected(HWND dialog, LPARAM itemData) {
  if (g_aparatListFilling || itemData == kListPlaceholderItem) return;
  const int row = static_cast<int>(itemData);
  if (row < 0 || row >= static_cast<int>(AparatRows().rows.size())) return;
  SetDlgItemTextA(dialog, kListTextCombo, AparatListText(AparatRows().rows[row].text, kListTextBytes).c_str());
  if (g_aparatTextEditPending) {
    // Cleared before the editor opens, because that edit sets the flag again when it too is left
    // with a key. Clearing it afterwards would end the chain after one row.
    g_aparatTextEditPending = false;
    EditAparatRowTextInPlace(dialog, AparatDeviceListDesc().current_item);
  }
}

// A click in the device list: inside the text column the row takes the text of 10409, elsewhere
// its assignment toggles.
void OnAparatListClick(HWND dialog, const NMITEMACTIVATE* click) {
  HWND list = GetDlgItem(dialog, kAparatListControl);
  const int row = AparatListRowOfItem(list, click->iItem);
  if (row < 0) return;
  int left = 0;
  // The widths are read from the control because the user can drag the columns. With the default
  // widths the text column starts at 40 + 70 + 50 + 80 + 70 = 310 and ends before 400.
  for (int c = 0; c < kListTextColumn; ++c) left += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
  const int textWidth = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, kListTextColumn, 0));
  RECT item{};
  // LVM_GETITEMRECT expects the wanted part of the item in the rectangle's left member and
  // overwrites it with the result.
  item.left = LVIR_BOUNDS;
  SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(click->iItem), reinterpret_cast<LPARAM>(&item));
  // Subtracting the item's left edge allows for horizontal scrolling: scrolled by 100, the edge is
  // -100, so a click at 250 gives 350, inside the default text column.
  const int x = click->ptAction.x - item.left;
  if (x >= left && x < left + textWidth) {
    char text[kListTextBytes] = {0};
    GetDlgItemTextA(dialog, kListTextCombo, text, sizeof text);
    // TakeListText writes to current_item, so the clicked item is made current first. The editor
    // then opens on the text just taken over from the combo.
    AparatDeviceListDesc().current_item = click->iItem;
    TakeListText(dialog, text);
    EditAparatRowTextInPlace(dialog, click->iItem);
    return;
  }
  ToggleAparatRowAssignment(row);
  FillAparatListRow(list, click->iItem, AparatRows().rows[row]);
  InvalidateRect(list, nullptr, FALSE);
  EnablePlaceMainListButtons(dialog);
  ShowAparatListCombos(dialog);
}

// Returns true for each id it knows, even when the notification code needs no action, and false
// for the rest. The WM_HELP handler also comes here with the help button's id.
bool AparatListCommand(HWND dialog, int id, int code) {
  AparatListState& s = AparatList();
  AparatTableModSettings& m = AparatTables().mod;
  switch (id) {
    case IDOK:
      // The rows are saved before the dialog ends with 1. With another result OpenMainAparatList
      // puts the old rows back.
      SaveMainAparatRows();
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    case kFilterGroupCombo:
    case kAssignGroupCombo: {
      if (code != CBN_SELCHANGE) return true;
      const int chosen = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
      // The filter combo's extra "*" item makes its highest index one larger. The range test also
      // catches the -1 of a combo without a selection.
      const int most = id == kFilterGroupCombo ? kAparatTableGroups : kAparatTableGroups - 1;
      if (chosen < 0 || chosen > most) {
        MessageBeep(0);
        return true;
      }
      // A new filter changes which rows are listed and moves the assignment group along, so the
      // list is filled anew. A new assignment group only changes the state icons, so the rows are
      // refreshed in place.
      if (id == kFilterGroupCombo) {
        s.filterGroup = chosen;
        if (chosen > 0) s.assignGroup = chosen - 1;
        FillSetMainApList(dialog);
      } else {
        s.assignGroup = chosen;
        RefreshAparatListRows(dialog);
      }
      ShowAparatListCombos(dialog);
      EnablePlaceMainListButtons(dialog);
      return true;
    }
    case kAssignAllButton:
    case kAssignWithTextButton:
    case kClearGroupsButton:
      AssignRowsToGroup(id);
      RefreshAparatListRows(dialog);
      EnablePlaceMainListButtons(dialog);
      ShowAparatListCombos(dialog);
      return true;
    case kListTextCombo: {
      char text[kListTextBytes] = {0};
      if (code == CBN_EDITCHANGE) {
        GetDlgItemTextA(dialog, kListTextCombo, text, sizeof text);
      } else if (code == CBN_SELCHANGE) {
        // At CBN_SELCHANGE the combo's edit field still holds the previous text, so the new one is
        // taken from the chosen list item. While typing, the edit field itself is read.
        const LRESULT at = SendDlgItemMessageA(dialog, kListTextCombo, CB_GETCURSEL, 0, 0);
        if (at < 0) return true;
        char chosen[256] = {0};
        SendDlgItemMessageA(dialog, kListTextCombo, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(chosen));
        memcpy(text, chosen, strnlen(chosen, sizeof text - 1));
      } else {
        return true;
      }
      TakeListText(dialog, text);
      return true;
    }
    case kNameAdd:
    case kNameDelete: {
      int changed = 0;
      if (id == kNameAdd)
        AddComboTextToHistory(dialog, kListTextCombo, kListNameSection, kListNameFile, kListTextBytes, &changed);
      else
        DeleteComboTextFromHistory(dialog, kListTextCombo, kListNameSection, kListNameFile, kListTextBytes, &changed);
      return true;
    }
    case kNoTextCheck:
      m.listNoText = m.listNoText ? 0 : 1;
      UpdateListFilterControls(dialog);
      FillSetMainApList(dialog);
      EnablePlaceMainListButtons(dialog);
      return true;
    case kColourCheck:
      m.listColour = m.listColour ? 0 : 1;
      UpdateListFilterControls(dialog);
      InvalidateRect(GetDlgItem(dialog, kAparatListControl), nullptr, FALSE);
      return true;
    case kColourButton: {
      COLORREF colour = m.noTextColour;
      // The setting changes only after the colour dialog was confirmed. Then the button's swatch
      // and the marked rows are repainted.
      if (SetColor(dialog, &colour, m.noTextColour)) {
        m.noTextColour = colour;
        InvalidateRect(GetDlgItem(dialog, kColourButton), nullptr, FALSE);
        InvalidateRect(GetDlgItem(dialog, kAparatListControl), nullptr, FALSE);
      }
      return true;
    }
    case kModeAll:
    case kModeSign:
    case kModePlace:
      s.filterMode = id - kModeAll;
      UpdateListFilterControls(dialog);
      FillSetMainApList(dialog);
      EnablePlaceMainListButtons(dialog);
      return true;
    case kRenameFilterGroup:
    case kRenameAssignGroup: {
      // The filter group is 1-based with 0 for none, so it becomes -1 without a filter and the
      // command is dropped. The assignment group is already 0-based.
      const int group = id == kRenameFilterGroup ? s.filterGroup - 1 : s.assignGroup;
      if (group < 0 || !EditGroupName(dialog, id, group)) return true;
      FillAparatGroupCombos(dialog);
      ShowAparatListCombos(dialog);
      return true;
    }
    case kListHelp: {
      char path[MAX_PATH] = {0};
      SetSystemHelpName("CoverPage", path, sizeof path);
      HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kListHelpTopic));
      return true;
    }
    default:
      return false;
  }
}

// The backup Cancel gives back.
std::vector<MainAparatRow>& AparatListBackup() {
  static std::vector<MainAparatRow> backup;
  return backup;
}

}  // namespace

AparatListState& AparatList() {
  static AparatListState state;
  return state;
}

// The conditions add up: a row must pass the text filter, then the group filter, then the filter
// mode by sign group or place.
bool IsRowListed(const MainAparatRow& row, const AparatListState& list, const AparatTableModSettings& mod) {
  if (mod.listNoText && !AparatRowHasText(row)) return false;
  // Rows without a group pass any group filter, so they can be assigned to it. With filter group 3
  // the rows of groups 3 and 0 are listed and those of group 5 are not.
  if (list.filterGroup > 0 && row.tableGroup >= 1 && row.tableGroup <= kAparatTableGroups &&
      row.tableGroup != list.filterGroup)
    return false;
  if (list.filterMode == 1) return row.signGroup == list.signGroup;
  if (list.filterMode == 2) return row.place == list.place;
  return true;
}

// Gives indexes into AparatRows().rows in ascending order, worked out anew on each call. Rows
// marked kUnreadAparatRow are left out, which also keeps them from the group buttons.
std::vector<int> ListedAparatRows() {
  std::vector<int> out;
  const std::vector<MainAparatRow>& rows = AparatRows().rows;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].storedTableGroup != kUnreadAparatRow && IsRowListed(rows[i], AparatList(), AparatTables().mod))
      out.push_back(static_cast<int>(i));
  return out;
}

void AssignRowsToGroup(int button) {
  const AparatListState& s = AparatList();
  std::vector<MainAparatRow>& rows = AparatRows().rows;
  // The indexes are collected once before the loop, so changing a row's group does not disturb the
  // walk. Only listed rows are touched; those hidden by a filter keep their group.
  for (int i : ListedAparatRows()) {
    MainAparatRow& r = rows[i];
    // Also moves listed rows that already belong to another group, while the button is offered
    // only if some listed row has no group.
    if (button == kAssignAllButton) r.tableGroup = static_cast<uint8_t>(s.assignGroup + 1);
    if (button == kAssignWithTextButton && AparatRowHasText(r)) r.tableGroup = static_cast<uint8_t>(s.assignGroup + 1);
    // Under a group filter just that group is cleared. Without one, each listed row loses its
    // group, whichever it was.
    if (button == kClearGroupsButton && (s.filterGroup == 0 || r.tableGroup == s.filterGroup)) r.tableGroup = 0;
  }
}

// One matching row is enough to enable a button: a row without a group for assigning all, one that
// also has a text for assigning with text, and a grouped row for clearing.
AparatAssignButtons AparatAssignButtonsState() {
  AparatAssignButtons b;
  const std::vector<MainAparatRow>& rows = AparatRows().rows;
  for (int i : ListedAparatRows()) {
    const MainAparatRow& r = rows[i];
    const bool grouped = r.tableGroup >= 1 && r.tableGroup <= kAparatTableGroups;
    b.withText |= !grouped && AparatRowHasText(r);
    b.all |= !grouped;
    b.clear |= grouped;
  }
  return b;
}

void ToggleAparatRowAssignment(int row) {
  std::vector<MainAparatRow>& rows = AparatRows().rows;
  if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row].storedTableGroup == kUnreadAparatRow) return;
  const uint8_t group = static_cast<uint8_t>(AparatList().assignGroup + 1);
  // With assignGroup 2 the target is group 3: a row of group 0 or 5 becomes 3, and a row of group
  // 3 becomes 0.
  rows[row].tableGroup = rows[row].tableGroup == group ? 0 : group;
}

int OpenMainAparatList(HWND owner) {
  // The dialog edits the rows directly, so a full copy is taken first. It covers the rows alone;
  // the filters and colour settings are not put back by Cancel.
  AparatListBackup() = AparatRows().rows;
  const INT_PTR result = DialogBoxParamA(AparatResources(), "MainAparatListBox", owner ? owner : AparatMainWindow(),
                                         MainAparatListDlgProc, 0);
  // A dialog that could not be opened returns -1, so it too counts as cancelled and the rows stay
  // as they were.
  if (result != 1) AparatRows().rows = AparatListBackup();
  AparatListBackup().clear();
  return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK MainAparatListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitMainAparatList(dialog);
      return TRUE;
    case WM_COMMAND:
      return AparatListCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_HELP:
      AparatListCommand(dialog, kListHelp, 0);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || g_aparatListFilling) return FALSE;
      AparatListState& s = AparatList();
      if (static_cast<int>(nm->idFrom) == kAparatListControl) {
        // A click is handled here and not passed on to ListControlNotify, which receives the
        // device list's other notifications.
        if (nm->code == NM_CLICK) {
          OnAparatListClick(dialog, reinterpret_cast<const NMITEMACTIVATE*>(lParam));
          return TRUE;
        }
        ListControlNotify(dialog, kAparatListControl, nm, &AparatDeviceListDesc(), OnAparatRowSelected, nullptr,
                          nullptr, nullptr, nullptr, 0);
        return TRUE;
      }
      if (nm->code != LVN_ITEMCHANGED) return FALSE;
      const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
      // The list reports deselected items too. Only the item that becomes selected may change the
      // filter; otherwise one click would refill the device list twice.
      if (!(change->uNewState & LVIS_SELECTED) || change->iItem < 0) return TRUE;
      if (static_cast<int>(nm->idFrom) == kPlaceListControl && s.filterMode == 2) {
        LVITEMA it{};
        it.mask = LVIF_PARAM;
        it.iItem = change->iItem;
        SendMessageA(GetDlgItem(dialog, kPlaceListControl), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
        s.place = static_cast<int>(it.lParam);
        FillSetMainApList(dialog);
        EnablePlaceMainListButtons(dialog);
      } else if (static_cast<int>(nm->idFrom) == kSignListControl && s.filterMode == 1) {
        const common::DeviceModelState& m = common::Devices();
        // The item's position serves as the index into the codes, so the sign list must keep their
        // order.
        if (change->iItem < m.codeCount) s.signGroup = m.codes[change->iItem].groupElement;
        FillSetMainApList(dialog);
        EnablePlaceMainListButtons(dialog);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const AparatTableModSettings& m = AparatTables().mod;
      if (DrawGroupComboItem(item)) return TRUE;
      if (static_cast<int>(item->CtlID) == kColourButton) {
        elementtool::DrawColorSwatchItem(item, item->hwndItem, m.noTextColour, (item->itemState & ODS_SELECTED) != 0);
        return TRUE;
      }
      if (static_cast<int>(item->CtlID) != kAparatListControl) return FALSE;
      // A row without a text in the colour of "NoTextColor" while "IsListColor" is on.
      const int row = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem) ? -1 : static_cast<int>(item->itemData);
      const bool marked = m.listColour && row >= 0 && row < static_cast<int>(AparatRows().rows.size()) &&
                          !AparatRowHasText(AparatRows().rows[row]);
      // Must come before the drawing: the state cell takes its width from current_widths[0], and
      // the user may have dragged the column since the last paint.
      ReadListColumnWidths(item, &AparatDeviceListDesc());
      const ListRowColours colours{RGB(0, 0, 127), m.noTextColour, marked ? 1 : 0};
      DrawListControlItemColoured(item, item->hwndItem, &AparatDeviceListDesc(), 1, &colours);
      // Drawn after the row, because it paints over column 0 of the finished item.
      if (row >= 0 && row < static_cast<int>(AparatRows().rows.size()))
        DrawAparatListStateCell(item, AparatRows().rows[row], marked, m.noTextColour);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!measure || static_cast<int>(measure->CtlID) != kAparatListControl || AparatIcons().size <= 0) break;
      // Makes the rows as high as the state icons, so an icon fits its cell. Without icons the
      // list keeps its own height.
      measure->itemHeight = static_cast<UINT>(AparatIcons().size);
      return TRUE;
    }
    case WM_DESTROY: {
      for (int id : {kAparatListControl, kSignListControl, kPlaceListControl}) {
        // A dialog receives WM_DESTROY before its child windows are destroyed, so the lists can
        // still be reached here and closed with their descriptions.
        HWND list = GetDlgItem(dialog, id);
        ListControlDesc* desc = id == kAparatListControl ? &AparatDeviceListDesc()
                                : id == kSignListControl  ? &AparatSignListDesc()
                                                          : &AparatPlaceListDesc();
        CloseListControl(&list, desc, kUserListIni);
      }
      DestroyToolTipWindow(&AparatListTips(), dialog);
      AparatListTips() = ToolTipSet{};
      return FALSE;
    }
    default:
      break;
  }
  // Messages not answered above go to the tooltips, which need to see the dialog's messages to
  // work.
  return common::FeedToolTips(&AparatListTips(), dialog, message, wParam, lParam) ? TRUE : FALSE;
}

}  // namespace linova
