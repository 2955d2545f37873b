// The attributes of a device name (see device_attributes.h).
#include "devices/device_attributes.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/combo_history.h"
#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "devices/device_lists.h"
#include "devices/list_history_combo.h"
#include "editors/editor_pattern.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/device_attribute_use.h"
#include "records/ond.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

DeviceTreeState& T() { return DeviceTree(); }
AttributeEditState& A() { return AttributeEdit(); }

// The history file has one section for each of the three label combos and one for the name combo.
// HistoryButton changes the sections, and the dialog and the editor window load them.
constexpr char kHistoryFile[] = "DeviceAttributes.Ini";
constexpr char kNameHistory[] = "ExtendedAttributes";
const char* const kLabelHistories[3] = {"DeviceAttributes-1", "DeviceAttributes-2", "DeviceAttributes-3"};
// The same three ids serve the label fields in this dialog and in the editor window, so
// ExtendedAttributesCommand can use the table on either window.
constexpr int kLabelFields[3] = {1628, 1629, 1630};
constexpr int kUseMarks[3] = {32101, 32102, 32103};
constexpr int kIecNamingFlag = 0x400;
constexpr int kDescriptionLimit = 753;

// Without a host record the answer is false. The mode decides whether the type combo is filled,
// whether its choice counts for the OK button and is written, and which topic the help button
// opens.
bool IecMode() {
  const ApplDllVezMu* host = common::Module().host;
  return host && (host->system_flags & kIecNamingFlag) != 0;
}

// The compare is bounded by the row width because the names sit in fixed-size rows. It is
// case-sensitive, so "Color" and "color" count as two names.
bool NamesEqual(const char* a, const char* b) { return strncmp(a, b, DEVICE_DATA_NAME_BYTES) == 0; }

// The whole row is cleared before the copy because NamesChanged compares rows byte by byte; old
// characters left behind the terminator would count as a change. A longer text is cut so that the
// last byte stays zero, and a null text gives an empty row.
void CopyRowName(char* row, const char* text) {
  memset(row, 0, DEVICE_DATA_NAME_BYTES);
  if (text) memcpy(row, text, strnlen(text, DEVICE_DATA_NAME_BYTES - 1));
}

// A function static, because column setup, refill, notification handling and closing all pass the
// address of this one descriptor.
ListControlDesc& AttributeDesc() {
  static ListControlDesc desc = {"KeszulekJellemzo", 0, 1, 0, 0, 20694, kAttributeList, {0}, {220}, {220}};
  return desc;
}
// Set when the dialog is initialised and closed through its address on WM_DESTROY. The row
// functions test it for null, so they also work while no list exists.
HWND g_attributeList = nullptr;

// Answers the list's requests for display text straight from the edited names, so a changed name
// needs no copy into the list. A row outside the table gives an empty text.
std::string AttributeRowText(int row, int) {
  return row >= 0 && row < DEVICE_DATA_ROWS ? NameOf(A().names[row], DEVICE_DATA_NAME_BYTES) : std::string();
}

bool LabelsChanged() { return memcmp(A().labels, T().storedLabels, sizeof A().labels) != 0; }
// The backup holds the names as they were when the dialog opened. A placeholder row that was only
// inserted already counts as a change here.
bool NamesChanged() { return memcmp(A().names, A().backup, sizeof A().names) != 0; }

// The labels open one after the other: a field and its two history buttons are enabled when the
// labels before it are set. With one label set, the first and second fields are open and the third
// stays closed. Without edit permission all three are closed.
void UpdateAttributeFieldStates(HWND dialog) {
  const AttributeEditState& s = A();
  const int set = DefinedLabelCount(s.labels);
  const bool e = s.editable;
  const bool on[3] = {e, e && set >= 1, e && set >= 2};
  for (int i = 0; i < 3; ++i) {
    Enable(dialog, kLabelFields[i], on[i]);
    Enable(dialog, 32201 + i, on[i]);
    Enable(dialog, 32301 + i, on[i]);
  }
}

void UpdateAttributesOkButton(HWND dialog) {
  const AttributeEditState& s = A();
  // The type choice counts only in IEC mode, since InitAttributesDialog loads the stored value
  // only there.
  Enable(dialog, IDOK, NamesChanged() || LabelsChanged() || (IecMode() && s.iecChoice != s.iecStored));
}

// The rows selected in the list, the current row when none is.
std::vector<int> SelectedAttributeRows() {
  std::vector<int> rows;
  if (g_attributeList)
    for (int r = ListView_GetNextItem(g_attributeList, -1, LVNI_SELECTED); r >= 0;
         r = ListView_GetNextItem(g_attributeList, r, LVNI_SELECTED))
      rows.push_back(r);
  // Falling back to the current row lets a delete command work when the list reports no selection
  // or does not exist.
  if (rows.empty()) rows.push_back(A().current);
  return rows;
}

void RefillRows(HWND dialog) {
  AttributeEditState& s = A();
  // The field first: selecting the row commits the field's text to it.
  SetDlgItemTextA(dialog, kAttributeNameField, s.current < s.rowCount ? NameOf(s.names[s.current], 36).c_str() : "");
  if (g_attributeList) ListControlResetItems(g_attributeList, &AttributeDesc(), s.rowCount, s.current);
  UpdateAttributesOkButton(dialog);
}

// Leaving a row first commits the name field to the row being left, then shows the new row's name
// in the field. Rows outside the present row count are ignored.
void SelectAttributeRow(HWND dialog, LPARAM row) {
  AttributeEditState& s = A();
  if (row < 0 || row >= s.rowCount) return;
  if (s.editable) {
    char text[DEVICE_DATA_NAME_BYTES] = {0};
    GetDlgItemTextA(dialog, kAttributeNameField, text, sizeof text);
    if (CommitExtendedAttributeName(dialog, s, text, false) == 2) return;
  }
  // The current row may change only after the commit, because CommitExtendedAttributeName writes
  // into the row that is current; set earlier, the old row's text would land in the new one.
  s.current = static_cast<int>(row);
  SetDlgItemTextA(dialog, kAttributeNameField, NameOf(s.names[s.current], 36).c_str());
  UpdateAttributesOkButton(dialog);
}

// A double click in the name column: the in-place history combo over the row, its choice tested
// as a commit (a duplicate gives message 203 and ends the in-place editing).
void EditAttributeRowInPlace(HWND dialog) {
  AttributeEditState& s = A();
  if (!s.editable || !g_attributeList || s.current < 0 || s.current >= s.rowCount) return;
  char text[DEVICE_DATA_NAME_BYTES] = {0};
  memcpy(text, s.names[s.current], sizeof text);
  int direction = 0;
  const int width = static_cast<int>(SendMessageA(g_attributeList, LVM_GETCOLUMNWIDTH, 0, 0));
  if (ListControlHistoryComboEdit(dialog, g_attributeList, &AttributeDesc(), &direction, 0, width, kNameHistory,
                                  kHistoryFile, text, DEVICE_DATA_NAME_BYTES, 0) != 1)
    return;
  const int rows = s.rowCount;
  // This has to be asked before the commit: once the row has a name, IsNewEntryRow answers false
  // and the list would not get its next empty row.
  const bool newRow = IsNewEntryRow(s, s.current);
  if (CommitExtendedAttributeName(dialog, s, text, false) == 1 && newRow && s.rowCount < DEVICE_DATA_ROWS) ++s.rowCount;
  // The list is reset only when the number of rows grew; a mere rename is picked up through
  // AttributeRowText.
  if (rows != s.rowCount) ListControlResetItems(g_attributeList, &AttributeDesc(), s.rowCount, s.current);
  SetDlgItemTextA(dialog, kAttributeNameField, NameOf(s.names[s.current], 36).c_str());
  UpdateAttributesOkButton(dialog);
}

// The right click on the list: insert (string 176) and delete (string 175) with their keys.
void AttributeListContextMenu(HWND dialog) {
  // Both items need the current row to lie behind the last row in use. Insert is also greyed while
  // a placeholder row waits for its name, and delete on the new-entry row. A full table is not
  // tested here; InsertAttributeRow refuses that case with a beep.
  const AttributeEditState& s = A();
  const bool afterLimit = s.current > AttributeProtectionLimit(s) && s.current < s.rowCount;
  bool placeholder = false;
  for (const auto& name : s.names) placeholder = placeholder || NamesEqual(name, kInsertRowName);
  const bool insertOn = s.editable && afterLimit && !placeholder;
  const bool deleteOn = s.editable && afterLimit && !IsNewEntryRow(s, s.current);
  char insert[80] = {0}, remove[80] = {0};
  if (!LoadStringA(Resources(), 176, insert, sizeof insert)) strcpy(insert, "Jellemz\xf5 besz\xfar\xe1sa.....");
  if (!LoadStringA(Resources(), 175, remove, sizeof remove)) strcpy(remove, "Jellemz\xf5 t\xf6rl\xe9se.....");
  const std::string insertItem = std::string(insert) + "\t/Insert";
  const std::string removeItem = std::string(remove) + "\t/Delete";
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | (insertOn ? 0 : MF_GRAYED), 20001, insertItem.c_str());
  AppendMenuA(menu, MF_STRING | (deleteOn ? 0 : MF_GRAYED), 20002, removeItem.c_str());
  POINT at = {0, 0};
  GetCursorPos(&at);
  // With TPM_RETURNCMD the choice comes back as the return value, 0 when the menu is dismissed.
  const int command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  // The choice is sent as a command, so the menu takes the same path through the dialog procedure
  // as the list's insert and delete callbacks.
  if (command == 20001 || command == 20002) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

// ApplyLabelEdit changes the labels and reports in the three flags which fields have to show "?".
// The field states follow afterwards, because an edit can change how many labels are set and so
// which fields are open.
void OnLabelField(HWND dialog, int field, const char* text) {
  AttributeEditState& s = A();
  bool question[3];
  const LabelEditResult result = ApplyLabelEdit(s.labels, field, text, question);
  if (result == kLabelRefused) MessageBeep(0);
  for (int i = 0; i < 3; ++i)
    if (question[i]) SetDlgItemTextA(dialog, kLabelFields[i], "?");
  UpdateAttributeFieldStates(dialog);
  UpdateAttributesOkButton(dialog);
}

void InitAttributesDialog(HWND dialog) {
  AttributeEditState& s = A();
  SetDlgSysMenu(dialog);
  for (int i = 0; i < 3; ++i) {
    LoadComboHistory(dialog, kLabelFields[i], kLabelHistories[i], kHistoryFile);
    SendDlgItemMessageA(dialog, kLabelFields[i], CB_LIMITTEXT, 20, 0);
    SetDlgItemTextA(dialog, kLabelFields[i], NameOf(s.labels[i], kDeviceLabelBytes).c_str());
    SetDlgItemTextA(dialog, kUseMarks[i], s.labelUse[i] ? "*" : "");
  }
  LoadComboHistory(dialog, kAttributeNameField, kNameHistory, kHistoryFile);
  // 35 characters and the terminator fill the 36 bytes with which the names are read back.
  SendDlgItemMessageA(dialog, kAttributeNameField, CB_LIMITTEXT, 35, 0);
  Enable(dialog, kAttributeNameField, s.editable);
  // The list has to exist before RefillRows below, which skips the list when the handle is null.
  g_attributeList = InitListControlColumns(dialog, Resources(), &AttributeDesc(), kUserListIni);
  s.current = 0;
  // Stored value and choice start out equal, so the OK button stays disabled until another type is
  // picked.
  if (IecMode()) s.iecStored = s.iecChoice = FillNameIecTypeCombo(dialog, kIecTypeCombo, T().unit, T().selection.deviceName, s.editable);
  RefillRows(dialog);
  UpdateAttributeFieldStates(dialog);
  UpdateAttributesOkButton(dialog);
}

void HistoryButton(HWND dialog, int id) {
  AttributeEditState& s = A();
  // Ids from 32301 add the combo's text to its history, those from 32201 delete it, and the offset
  // picks the combo. 32302 gives offset 1, so it adds to the second label's section; 32204 gives
  // offset 3, so it deletes from the name history.
  const bool add = id >= 32301;
  const int which = (add ? id - 32301 : id - 32201);
  const int combo = which == 3 ? kAttributeNameField : kLabelFields[which];
  const char* section = which == 3 ? kNameHistory : kLabelHistories[which];
  const int size = which == 3 ? DEVICE_DATA_NAME_BYTES : kDeviceLabelBytes;
  int changed = 0;
  if (add)
    AddComboTextToHistory(dialog, combo, section, kHistoryFile, size, &changed);
  else
    DeleteComboTextFromHistory(dialog, combo, section, kHistoryFile, size, &changed);
  // The editor window shows the label combos too, so a changed label history is noted for
  // ExtendedAttributesCommand to reload there. The name history needs no such note.
  if (changed && which < 3) s.historyChanged[which] = true;
}

}  // namespace

// One state for the module, shared by the command, the dialog procedure and the list callbacks.
// ExtendedAttributesCommand resets it before each run, so two of these dialogs cannot be open at
// the same time.
AttributeEditState& AttributeEdit() {
  static AttributeEditState state;
  return state;
}

// Counts up to the last named row, so empty rows in between are included: names in rows 0 and 2
// give 3, and 4 with the new-entry row. A full table gets no new-entry row.
int CountAttributeRows(const char (*names)[DEVICE_DATA_NAME_BYTES], bool newRow) {
  int rows = 0;
  for (int i = 0; i < DEVICE_DATA_ROWS; ++i)
    if (names[i][0]) rows = i + 1;
  return newRow && rows < DEVICE_DATA_ROWS ? rows + 1 : rows;
}

// The highest row in use, or -1 when none is. Rows up to it keep their index, even unused ones:
// with rows 1 and 4 in use the limit is 4, and insert, delete and move start at row 5.
int AttributeProtectionLimit(const AttributeEditState& s) {
  int limit = -1;
  for (int i = 0; i < DEVICE_DATA_ROWS; ++i)
    if (s.rowUse[i] != 0) limit = i;
  return limit;
}

// The new-entry row is the empty last row directly behind the last name: with three names and a
// row count of 4 it is row 3. The answer turns false as soon as the row gets a name, so callers
// that need it must ask before they write.
bool IsNewEntryRow(const AttributeEditState& s, int row) {
  return s.editable && row == s.rowCount - 1 && row >= 0 && !s.names[row][0] && CountAttributeRows(s.names, false) == row;
}

bool CanEditAttributes() { return DeviceEditPermission() && T().selection.deviceName >= 1; }

// The name must be present, which excludes the new-entry row and empty rows in between.
bool CanMoveAttributeRow(const AttributeEditState& s) {
  return s.current >= 0 && s.current < s.rowCount && s.names[s.current][0] && s.rowUse[s.current] == 0 &&
         s.current > AttributeProtectionLimit(s);
}

// Opens a row above the current one and puts the placeholder name into it; the current index then
// points at the placeholder. One placeholder at a time is allowed, and rows up to the protection
// limit cannot be pushed down.
bool InsertAttributeRow(AttributeEditState& s) {
  bool placeholder = false;
  for (const auto& name : s.names) placeholder = placeholder || NamesEqual(name, kInsertRowName);
  if (!s.editable || placeholder || s.current <= AttributeProtectionLimit(s) || s.current >= s.rowCount ||
      CountAttributeRows(s.names, false) >= DEVICE_DATA_ROWS) {
    MessageBeep(0);
    return false;
  }
  // The last slot falls off the table here. It is empty, because the test above refuses when the
  // last slot has a name.
  memmove(s.names[s.current + 1], s.names[s.current],
          static_cast<size_t>(DEVICE_DATA_ROWS - 1 - s.current) * DEVICE_DATA_NAME_BYTES);
  CopyRowName(s.names[s.current], kInsertRowName);
  if (s.rowCount < DEVICE_DATA_ROWS) ++s.rowCount;
  return true;
}

bool DeleteSelectedAttributeRows(AttributeEditState& s, const std::vector<int>& selected) {
  if (!s.editable) {
    MessageBeep(0);
    return false;
  }
  const int limit = AttributeProtectionLimit(s);
  const int lastNamed = CountAttributeRows(s.names, false) - 1;
  // The current row's name is kept because its index can shift when rows above it go.
  const std::string keep = s.current >= 0 && s.current < DEVICE_DATA_ROWS ? NameOf(s.names[s.current], 36) : "";
  bool removed = false;
  // Going from the bottom up keeps the remaining selected indexes valid: with rows 2 and 4
  // selected, 4 goes first and row 2 is still the same row. The loop stops above the protection
  // limit, so selected rows in use are left alone without a message.
  for (int row = lastNamed; row > limit; --row) {
    bool chosen = false;
    for (int r : selected) chosen = chosen || r == row;
    if (!chosen) continue;
    memmove(s.names[row], s.names[row + 1], static_cast<size_t>(DEVICE_DATA_ROWS - 1 - row) * DEVICE_DATA_NAME_BYTES);
    // The shift leaves the last slot with its old content, so it is cleared to avoid a doubled
    // name.
    memset(s.names[DEVICE_DATA_ROWS - 1], 0, DEVICE_DATA_NAME_BYTES);
    removed = true;
  }
  if (!removed) {
    MessageBeep(0);
    return false;
  }
  s.rowCount = CountAttributeRows(s.names, s.editable);
  // The last row is the fallback when the former current row was deleted or had no name; otherwise
  // the loop below finds it again by its name.
  s.current = s.rowCount - 1;
  for (int i = 0; i < s.rowCount; ++i)
    if (!keep.empty() && NameOf(s.names[i], 36) == keep) s.current = i;
  if (s.current < 0) s.current = 0;
  return true;
}

// Both the moved row and its target must lie behind the protection limit, since a move shifts the
// rows between them. Returns true only when the order changed.
bool MoveAttributeRow(AttributeEditState& s, int to) {
  const int limit = AttributeProtectionLimit(s);
  if (!s.editable || to < 0 || to >= s.rowCount || to == s.current || to <= limit || s.current <= limit ||
      IsNewEntryRow(s, s.current)) {
    MessageBeep(0);
    return false;
  }
  if (IsNewEntryRow(s, to)) --to;  // before the new-entry row
  // Dropping the last name on the new-entry row ends here: with three names, moving row 2 to row 3
  // becomes 2 to 2, which is no move and gives no beep.
  if (to == s.current) return false;
  MoveListItem(s.names, DEVICE_DATA_NAME_BYTES, s.rowCount, s.current, to);
  s.current = to;
  return true;
}

// Takes the field's text into the current row while it is being typed. It makes no duplicate test,
// since a half-typed name may match another one for a moment; that test belongs to
// CommitExtendedAttributeName.
bool TypeAttributeName(AttributeEditState& s, const char* text) {
  if (!s.editable || s.current < 0 || s.current >= s.rowCount) return false;
  while (text && *text == ' ') ++text;
  if (!IsTaggableAttributeName(text)) {
    MessageBeep(0);
    return false;
  }
  const bool newRow = IsNewEntryRow(s, s.current);
  if (!NamesEqual(s.names[s.current], text ? text : "")) CopyRowName(s.names[s.current], text);
  if (newRow && s.rowCount < DEVICE_DATA_ROWS + 1) {
    if (!text || !text[0]) {
      MessageBeep(0);
      return false;
    }
    // The first character typed into the new-entry row makes it a named row, so the count grows
    // and a fresh empty row follows it, unless the table is full.
    if (s.rowCount < DEVICE_DATA_ROWS) ++s.rowCount;
  }
  return true;
}

// Returns 1 when the row got a new name, 0 when nothing changed or the text was refused, and 2
// when the user cancelled the message, which is possible only with asking set. The row count is
// left alone; a caller that fills the new-entry row has to raise it. A null dialog skips the field
// updates.
int CommitExtendedAttributeName(HWND dialog, AttributeEditState& s, const char* text, bool asking) {
  if (s.current < 0 || s.current >= s.rowCount) return 0;
  while (text && *text == ' ') ++text;
  // The buffer is zeroed and copied as a whole row later, so no stray bytes disturb the compare in
  // NamesChanged.
  char typed[DEVICE_DATA_NAME_BYTES] = {0};
  if (text) memcpy(typed, text, strnlen(text, DEVICE_DATA_NAME_BYTES - 1));
  if (!IsTaggableAttributeName(typed)) {
    MessageBeep(0);
    if (dialog) SetDlgItemTextA(dialog, kAttributeNameField, NameOf(s.names[s.current], 36).c_str());
    return 0;
  }
  const bool newRow = IsNewEntryRow(s, s.current);
  const int buttons = asking ? MB_OKCANCEL : 0;
  if (newRow || typed[0]) {
    // An empty text skips the search, so leaving the new-entry row blank falls through to the
    // compare below and returns 0 without a message.
    for (int i = 0; i < s.rowCount && typed[0]; ++i) {
      if (i == s.current || !NamesEqual(s.names[i], typed)) continue;
      if (StrovanBoxQuestion(dialog, Resources(), 203, typed, 16, buttons) == IDCANCEL && asking) return 2;
      // A duplicate is dropped and the field shows the row's own name again.
      memcpy(typed, s.names[s.current], sizeof typed);
      if (dialog) SetDlgItemTextA(dialog, kAttributeNameField, typed);
      return 0;
    }
    if (NamesEqual(typed, s.names[s.current])) return 0;
    memcpy(s.names[s.current], typed, sizeof typed);
    if (dialog && asking) SetDlgItemTextA(dialog, kAttributeNameField, typed);
    return 1;
  }
  // Reached with an empty text on a row other than the new-entry row: such a row cannot be
  // committed blank, and the field gets the row's name back.
  if (StrovanBoxQuestion(dialog, Resources(), 210, "", 16, buttons) == IDCANCEL && asking) return 2;
  if (dialog) SetDlgItemTextA(dialog, kAttributeNameField, NameOf(s.names[s.current], 36).c_str());
  return 0;
}

void DrawAttributeListRow(const DRAWITEMSTRUCT* item, const char* name, bool newRow, bool marked, bool valueColumn,
                          const char* value) {
  if (!item) return;
  COLORREF background = GetSysColor(COLOR_WINDOW), text = 0;
  // The first matching state decides the colours: selected, disabled, placeholder, marked, new
  // entry, value column. A selected marked row is therefore blue, not green, and a selected
  // new-entry row differs from other selected rows by its text colour.
  if (item->itemState & ODS_SELECTED) {
    background = RGB(0, 0, 127);
    text = newRow ? RGB(255, 127, 127) : RGB(255, 255, 255);
  } else if (item->itemState & ODS_DISABLED) {
    background = RGB(127, 127, 127);
  } else if (item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)) {
    background = RGB(192, 192, 192);
    text = RGB(255, 0, 0);
  } else if (marked) {
    background = RGB(186, 255, 186);
  } else if (newRow) {
    background = valueColumn ? RGB(224, 224, 224) : RGB(196, 196, 196);
  } else if (valueColumn) {
    background = RGB(224, 224, 224);
  }
  HBRUSH brush = CreateSolidBrush(background);
  RECT rect = item->rcItem;
  FillRect(item->hDC, &rect, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, text);
  char shown[128] = {0};
  if (newRow) {
    common::CopyFieldText(shown, sizeof shown, "<\xdaj jellemz\xf5>.....", sizeof shown - 1);
  } else if (name && name[0]) {
    common::CopyFieldText(shown, sizeof shown, name, 35);
  } else {
    snprintf(shown, sizeof shown, "(%i.) ???", static_cast<int>(item->itemID) + 1);
  }
  if (valueColumn && value) {
    std::string line = std::string(shown) + " = " + value;
    common::CopyFieldText(shown, sizeof shown, line.c_str(), sizeof shown - 1);
  }
  DrawTextA(item->hDC, shown, -1, &rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

// Builds the text from "name:type", the label lines and the extended attributes that have a value.
// Null label, value or name tables leave out their part.
std::string BuildNominalCostDescription(const char* deviceName, const char* typeName,
                                        const char (*labels)[kDeviceLabelBytes], const char (*values)[kDeviceValueBytes],
                                        const char (*names)[DEVICE_DATA_NAME_BYTES],
                                        const char (*extended)[DEVICE_DATA_VALUE_BYTES], bool qualified) {
  std::string text = std::string(deviceName ? deviceName : "") + ":" + (typeName ? typeName : "");
  if (labels && values && labels[0][0] != '?') {
    size_t width = 0;
    // The widest set label decides the column in which the "=" signs stand: with the labels "U"
    // and "Power" the width is 5, so "U" is filled up with four blanks.
    for (int i = 0; i < 3; ++i)
      if (IsLabelSet(labels[i])) width = std::max(width, strnlen(labels[i], kDeviceLabelBytes - 1));
    auto line = [&](int i) {
      std::string label = NameOf(labels[i], kDeviceLabelBytes);
      label.resize(std::max(width, label.size()), ' ');
      text += "\r\n      " + label + "=" + NameOf(values[i], kDeviceValueBytes);
    };
    line(0);
    // The first "?" label ends the label lines, even if a later one is set. A qualified device
    // also leaves out the third line when its value is empty.
    if (labels[1][0] != '?') {
      line(1);
      if (labels[2][0] != '?' && (!qualified || values[2][0])) line(2);
    }
  }
  if (names && extended) {
    for (int r = 0; r < DEVICE_DATA_ROWS; ++r) {
      if (!extended[r][0]) continue;
      const std::string row = "\r\n      " + NameOf(names[r], DEVICE_DATA_NAME_BYTES) + "=" +
                              NameOf(extended[r], DEVICE_DATA_VALUE_BYTES);
      // Rows are added whole while the text stays below 753 characters: at 740 characters a row of
      // 12 still fits, one of 13 does not. The first row that does not fit ends the list, so later
      // shorter ones are not added either.
      if (text.size() + row.size() >= static_cast<size_t>(kDescriptionLimit)) break;
      text += row;
    }
  }
  return text;
}

void ExtendedAttributesCommand(HWND editor) {
  DeviceTreeState& t = T();
  AttributeEditState& s = A();
  StoreDeviceNameLabels(editor);
  s = AttributeEditState();
  // A negative count ends the command before the dialog opens. The use counts must be in place by
  // then, because the protection limit and the use marks are taken from them.
  if (CountAttributeUse(t.unit, t.selection.deviceName, s.labelUse, s.rowUse) < 0) return;
  memcpy(s.labels, t.storedLabels, sizeof s.labels);
  // The dialog edits these copies, so the tree state keeps its names and labels until OK.
  memcpy(s.names, t.dataNames, sizeof s.names);
  memcpy(s.backup, t.dataNames, sizeof s.backup);
  s.editable = CanEditAttributes();
  s.rowCount = CountAttributeRows(s.names, s.editable);
  char templ[64] = {0};
  CopyNameWithIecPrefix("BovitettJellemzoBox", templ, sizeof templ);
  const INT_PTR result = DialogBoxParamA(Resources(), templ, editor, ExtendedAttributesDlgProc, 0);
  if (result == 1) {
    // The dialog's placeholder row is not a name.
    for (auto& name : s.names)
      if (NamesEqual(name, kInsertRowName)) memset(name, 0, sizeof name);
    if (NamesChanged()) {
      // The write call gets only the unit and the name's element, so the new names go into the
      // tree state first; the labels below follow the same order.
      memcpy(t.dataNames, s.names, sizeof t.dataNames);
      WriteNameExtendedAttributes(t.unit, t.selection.deviceName);
    }
    if (LabelsChanged()) {
      memcpy(t.storedLabels, s.labels, sizeof t.storedLabels);
      memcpy(t.labels, s.labels, sizeof t.labels);
      WriteNameAttributes(t.unit, t.selection.deviceName);
      for (int i = 0; i < 3; ++i) SetDlgItemTextA(editor, kLabelFields[i], NameOf(t.labels[i], kDeviceLabelBytes).c_str());
      UpdateNominalControls(editor, true, true);
    }
  } else {
    memcpy(t.dataNames, s.backup, sizeof t.dataNames);
  }
  // This also runs after a cancel, because the history buttons change the history file at once.
  // Reloading a combo is followed by setting its label text again.
  for (int i = 0; i < 3; ++i)
    if (s.historyChanged[i]) {
      LoadComboHistory(editor, kLabelFields[i], kLabelHistories[i], kHistoryFile);
      SetDlgItemTextA(editor, kLabelFields[i], NameOf(t.labels[i], kDeviceLabelBytes).c_str());
    }
}

INT_PTR CALLBACK ExtendedAttributesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AttributeEditState& s = A();
  switch (message) {
    case WM_INITDIALOG:
      InitAttributesDialog(dialog);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      for (int i = 0; i < 3; ++i)
        if (id == kLabelFields[i] && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) {
          char text[64] = {0};
          if (code == CBN_SELCHANGE) {
            // At CBN_SELCHANGE the edit field still shows the old text, so the choice is read from
            // the list; at CBN_EDITCHANGE the field is already up to date.
            const LRESULT row = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
            if (row < 0) return 1;
            SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
          } else {
            GetDlgItemTextA(dialog, id, text, kDeviceLabelBytes);
          }
          OnLabelField(dialog, i, text);
          return 1;
        }
      if (id == kAttributeNameField && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) {
        char text[64] = {0};
        if (code == CBN_SELCHANGE) {
          const LRESULT row = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
          if (row >= 0) SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
        } else {
          GetDlgItemTextA(dialog, id, text, DEVICE_DATA_NAME_BYTES);
        }
        const int rows = s.rowCount;
        TypeAttributeName(s, text);
        // The list is reset only when typing turned the new-entry row into a named one and another
        // row was added.
        if (rows != s.rowCount && g_attributeList) ListControlResetItems(g_attributeList, &AttributeDesc(), s.rowCount, s.current);
        UpdateAttributesOkButton(dialog);
        return 1;
      }
      if (id == kIecTypeCombo && code == CBN_SELCHANGE) {
        s.iecChoice = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
        UpdateAttributesOkButton(dialog);
        return 1;
      }
      if ((id >= 32201 && id <= 32204) || (id >= 32301 && id <= 32304)) {
        HistoryButton(dialog, id);
        return 1;
      }
      if (id == 20001 || id == 20002) {
        if (id == 20001 ? InsertAttributeRow(s) : DeleteSelectedAttributeRows(s, SelectedAttributeRows())) RefillRows(dialog);
        return 1;
      }
      if (id == 2082) {
        dialogmodule::OpenModuleHelpTopic(IecMode() ? 118 : 115);
        return 1;
      }
      if (id == IDOK) {
        char text[64] = {0};
        GetDlgItemTextA(dialog, kAttributeNameField, text, DEVICE_DATA_NAME_BYTES);
        const int committed = s.editable ? CommitExtendedAttributeName(dialog, s, text, true) : 0;
        // A name committed by this very click keeps the dialog open with the rows refilled; the
        // next OK finds nothing left to commit and closes it.
        if (committed == 1) {
          RefillRows(dialog);
          return 1;
        }
        if (committed == 2) {
          EndDialog(dialog, 0);
          return 1;
        }
        // The type is written here, while names and labels are left to ExtendedAttributesCommand,
        // which acts on the result 1.
        if (IecMode() && s.iecChoice != s.iecStored) WriteNameIecType(T().unit, T().selection.deviceName, s.iecChoice);
        EndDialog(dialog, 1);
        return 1;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return 1;
      }
      return 0;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kAttributeList) return 0;
      // Text requests are answered first and go no further. For the rest, the delete and insert
      // callbacks send the same commands as the context menu, so the checks are made in one place.
      if (AnswerListDisplayInfo(nm, AttributeRowText)) return 1;
      ListControlNotify(dialog, kAttributeList, nm, &AttributeDesc(), SelectAttributeRow,
                        [](HWND d) { SendMessageA(d, WM_COMMAND, 20002, 0); },
                        [](HWND d) { SendMessageA(d, WM_COMMAND, 20001, 0); }, EditAttributeRowInPlace, AttributeListContextMenu,
                        CanMoveAttributeRow(s) ? 1 : 0);
      return 1;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 1);
      return 1;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      if (!IsListControlDragActive()) return 0;
      // A row dropped on another row moves there; dropped outside the list, the selected rows go.
      const int target = ListControlDragEnd();
      if (target < 0 ? DeleteSelectedAttributeRows(s, SelectedAttributeRows()) : MoveAttributeRow(s, target))
        RefillRows(dialog);
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kAttributeList) return 0;
      const int row = static_cast<int>(item->itemID);
      // An item id outside the table, such as the -1 that Windows sends for an empty list, must
      // not index the names or use counts.
      const bool inRange = row >= 0 && row < DEVICE_DATA_ROWS;
      DrawAttributeListRow(item, inRange ? s.names[row] : "", inRange && IsNewEntryRow(s, row),
                           inRange && s.rowUse[row] != 0, false, nullptr);
      return 1;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(115);
      return 1;
    case WM_DESTROY:
      CloseListControl(&g_attributeList, &AttributeDesc(), kUserListIni);
      return 0;
    default:
      return 0;
  }
}

}  // namespace datora
