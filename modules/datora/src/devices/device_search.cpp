// The device type search window (see device_search.h).
#include "devices/device_search.h"

#include <string.h>

#include <vector>

#include "common/base/memory_blocks.h"
#include "common/base/small_routines.h"
#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "devices/device_lists.h"
#include "editors/editor_pattern.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

// Short handle for the shared device tree state; the search writes its selection there, so the
// choice made in this window is the editor's choice as well.
DeviceTreeState& T() { return DeviceTree(); }
DeviceSearchState& S() { return DeviceSearch(); }

enum SearchControl {
  kNameFilterCheck = 32105, kTypeFilterCheck = 32106, kMainGroupStatic = 32121, kGroupStatic = 32122,
  kNameEdit = 32123, kTypeEdit = 32124
};
// Set by OpenDeviceSearchWindow before the dialog exists and used by the dialog's WM_DESTROY and
// by SelectDeviceSearchRow. It may be null, so row selection tests it before filling the editor's
// controls.
HWND g_editor = nullptr;
// Table index of each list row, in row order. FillDeviceSearchList replaces it as a whole together
// with s.rows, and a row number means nothing without it.
std::vector<int> g_rowLinks;

// One static descriptor serves creation, notifications, drawing and closing of the list. Its four
// widths stand in the column order of DeviceSearchCellText: main group, group, device name, type.
ListControlDesc& SearchDesc() {
  static ListControlDesc desc = {"DataTypeList", 0, 4, 0, -1, 20695, kSearchList,
                                 {0, 0, 0, 0}, {120, 120, 150, 120}, {120, 120, 150, 120}};
  return desc;
}

// The field must be exactly kDeviceNameBytes long. At most kDeviceNameBytes - 1 characters are
// copied into the cleared field, so a longer text is cut and the last byte stays zero; a null text
// gives an empty field.
void CopyName(char* field, const char* text) {
  memset(field, 0, kDeviceNameBytes);
  if (text) memcpy(field, text, strnlen(text, kDeviceNameBytes - 1));
}

std::string Field(const char* field) { return NameOf(field, kDeviceNameBytes); }

bool Contains(const char* text, const char* part) { return strstr(text, part) != nullptr; }

// Shows the levels of one entry, or the placeholder texts when e is null or a level is absent
// (element below 1).
void ShowRowTexts(HWND dialog, const DeviceTypeTableEntry* e) {
  if (!dialog) return;
  const std::string main = e && e->mainGroupPosition < DeviceListCount(kMainGroups)
                               ? EntryName(kMainGroups, e->mainGroupPosition)
                               : std::string(kNothingText);
  SetDlgItemTextA(dialog, kMainGroupStatic, e ? main.c_str() : kNothingText);
  SetDlgItemTextA(dialog, kGroupStatic, e && e->group >= 1 ? Field(e->groupName).c_str() : kNothingText);
  // An edit field whose filter is on holds what the user is typing, so the row's text goes only
  // into a field whose filter is off.
  if (!S().nameFilter) SetDlgItemTextA(dialog, kNameEdit, e && e->deviceName >= 1 ? Field(e->deviceNameText).c_str() : kNothingText);
  if (!S().typeFilter) SetDlgItemTextA(dialog, kTypeEdit, e && e->deviceType >= 1 ? Field(e->typeName).c_str() : kNoTypeText);
}

void ShowFilterFields(HWND dialog) {
  CheckDlgButton(dialog, kNameFilterCheck, S().nameFilter ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kTypeFilterCheck, S().typeFilter ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kNameEdit), S().nameFilter);
  EnableWindow(GetDlgItem(dialog, kTypeEdit), S().typeFilter);
  if (S().nameFilter) SetDlgItemTextA(dialog, kNameEdit, Field(S().nameText).c_str());
  if (S().typeFilter) SetDlgItemTextA(dialog, kTypeEdit, Field(S().typeText).c_str());
}

// Procedure of a modeless dialog: it is closed with DestroyWindow, not EndDialog, and WM_DESTROY
// does the clean-up whichever way it was closed.
INT_PTR CALLBACK DeviceSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DeviceSearchState& s = S();
  switch (message) {
    case WM_INITDIALOG:
      s.window = dialog;
      ShowFilterFields(dialog);
      s.list = InitListControlColumns(dialog, Resources(), &SearchDesc(), kUserListIni);
      s.built = false;
      if (EnsureDeviceTypeTable()) s.built = true;
      FillDeviceSearchList(s.list, dialog);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id == kNameFilterCheck || id == kTypeFilterCheck) {
        bool& filter = id == kNameFilterCheck ? s.nameFilter : s.typeFilter;
        filter = !filter;
        // Runs after the flag has flipped: a filter just switched on gets its stored text back in
        // its field, and one just switched off has its field overwritten by the row text in the
        // refill that follows.
        ShowFilterFields(dialog);
        FillDeviceSearchList(s.list, dialog);
        return 1;
      }
      if ((id == kNameEdit || id == kTypeEdit) && code == EN_CHANGE) {
        const bool on = id == kNameEdit ? s.nameFilter : s.typeFilter;
        // ShowRowTexts sets the field of an inactive filter, which raises EN_CHANGE too; such a
        // change is not user input and must not become filter text.
        if (!on) return 1;
        char text[kDeviceNameBytes] = {0};
        GetDlgItemTextA(dialog, id, text, kDeviceNameBytes);
        char* stored = id == kNameEdit ? s.nameText : s.typeText;
        // ShowFilterFields writes the stored text into the field and so raises EN_CHANGE as well.
        // Equal text ends here, which spares a needless refill of the list.
        if (strncmp(text, stored, kDeviceNameBytes) == 0) return 1;
        CopyName(stored, text);
        FillDeviceSearchList(s.list, dialog);
        return 1;
      }
      if (id == IDOK || id == IDCANCEL) {
        DestroyWindow(dialog);
        return 1;
      }
      return 0;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kSearchList) return 0;
      // The list holds no texts of its own; requests for them are answered from
      // DeviceSearchCellText before the notification is looked at for a selection.
      if (AnswerListDisplayInfo(nm, DeviceSearchCellText)) return 1;
      ListControlNotifySimple(dialog, kSearchList, nm, &SearchDesc(),
                              [](HWND d, LPARAM row) { SelectDeviceSearchRow(d, static_cast<int>(row)); }, 0);
      return 1;
    }
    case WM_DRAWITEM:
      DrawDeviceSearchRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return 1;
    case WM_DESTROY:
      CloseListControl(&s.list, &SearchDesc(), kUserListIni);
      // Brings back the editor's tree controls that OpenDeviceSearchWindow hid.
      ShowEditorTreeLists(g_editor, false);
      s.window = nullptr;
      return 0;
    default:
      return 0;
  }
}

}  // namespace

DeviceSearchState& DeviceSearch() {
  static DeviceSearchState state;
  return state;
}

// Allocates the table once and builds it while count is 0, so setting count to 0 is enough to
// force a rebuild. Returns 0 only when the allocation fails; an empty tree still returns 1 and is
// walked again at the next call.
int EnsureDeviceTypeTable() {
  DeviceSearchState& s = S();
  if (!s.table && !ZarvoMemLock(reinterpret_cast<void**>(&s.table), sizeof(DeviceTypeTableEntry) * kDeviceTypeTableEntries))
    return 0;
  if (s.count == 0) BuildDeviceTypeTable();
  return 1;
}

void FreeDeviceTypeTable() {
  DeviceSearchState& s = S();
  if (s.table) ZarvoMemFree(reinterpret_cast<void**>(&s.table));
  s.table = nullptr;
  s.count = 0;
}

// The walk over the stored lists in their order: one entry per type, and one for every device
// name without types, group without names and main group without groups. The lists are read into
// buffers of the walk's own, so the editor's working lists stay as they are.
void BuildDeviceTypeTable() {
  DeviceSearchState& s = S();
  if (!s.table) return;
  memset(s.table, 0, sizeof(DeviceTypeTableEntry) * kDeviceTypeTableEntries);
  s.count = 0;
  BeginWaitCursor();
  // One-element vectors put the list buffers on the heap instead of the stack. Each level has its
  // own buffer, because the outer loops still read their entry while the inner lists are being
  // loaded.
  std::vector<DeviceNameList> groups(1), names(1);
  std::vector<DeviceTypeList> types(1);
  bool full = false;
  // Appends one entry; -1 marks a level that is absent. The entry that takes the last slot sets
  // full, which ends all four loops and turns any further add into a no-op, so count never passes
  // kDeviceTypeTableEntries.
  auto add = [&](int position, int group, const char* groupName, int name, const char* nameText, int type,
                 const char* typeName, int32_t flags) {
    if (full) return;
    DeviceTypeTableEntry& e = s.table[s.count++];
    e.rowLink = -1;
    e.mainGroup = EntryElement(kMainGroups, position);
    e.mainGroupPosition = static_cast<uint8_t>(position);
    e.group = static_cast<int16_t>(group);
    CopyName(e.groupName, groupName);
    e.deviceName = static_cast<int16_t>(name);
    CopyName(e.deviceNameText, nameText);
    e.deviceType = static_cast<int16_t>(type);
    CopyName(e.typeName, typeName);
    e.lifeFlags = flags;
    if (s.count >= kDeviceTypeTableEntries) {
      full = true;
      MessageBeep(0);
    }
  };
  // Main groups come from the tree's working list, so that list must be loaded beforehand.
  // Example: a main group with two groups, one without names and one with a single name of three
  // types, gives 1 + 3 = 4 entries.
  for (int m = 0; m < DeviceListCount(kMainGroups) && !full; ++m) {
    const int groupCount = ReadDeviceListOf(kDeviceGroups, EntryElement(kMainGroups, m), groups.data());
    if (groupCount <= 0) add(m, -1, "", -1, "", -1, "", 0);
    for (int g = 0; g < groupCount && !full; ++g) {
      const DeviceNameEntry& group = groups[0].entries[g];
      const int nameCount = ReadDeviceListOf(kDeviceNames, group.element, names.data());
      if (nameCount <= 0) add(m, group.element, group.name, -1, "", -1, "", 0);
      for (int n = 0; n < nameCount && !full; ++n) {
        const DeviceNameEntry& name = names[0].entries[n];
        const int typeCount = ReadDeviceListOf(kDeviceTypes, name.element, types.data());
        if (typeCount <= 0) add(m, group.element, group.name, name.element, name.name, -1, "", 0);
        for (int t = 0; t < typeCount && !full; ++t) {
          const DeviceTypeEntry& type = types[0].entries[t];
          add(m, group.element, group.name, name.element, name.name, type.element, type.name, type.lifeFlags);
        }
      }
    }
  }
  EndWaitCursor();
}

// Returns the matching table indices in table order. Both filters must match when both are on, and
// a filter with an empty text lets everything through. The match is a case-sensitive substring:
// type text "10" keeps "A100" and drops "A200". An entry without a device name fails any non-empty
// name filter.
std::vector<int> FilterDeviceTypeTable(const DeviceTypeTableEntry* table, int count, bool nameFilter,
                                       const char* nameText, bool typeFilter, const char* typeText) {
  std::vector<int> rows;
  if (!table) return rows;
  rows.reserve(static_cast<size_t>(count));
  const bool byName = nameFilter && nameText && nameText[0];
  const bool byType = typeFilter && typeText && typeText[0];
  for (int i = 0; i < count; ++i) {
    if (byName && !Contains(table[i].deviceNameText, nameText)) continue;
    if (byType && !Contains(table[i].typeName, typeText)) continue;
    rows.push_back(i);
  }
  return rows;
}

void FillDeviceSearchList(HWND list, HWND dialog) {
  DeviceSearchState& s = S();
  for (int i = 0; i < s.count; ++i) s.table[i].rowLink = -1;
  g_rowLinks = FilterDeviceTypeTable(s.table, s.count, s.nameFilter, s.nameText, s.typeFilter, s.typeText);
  // Slot r holds the link of row r, not of entry r. With matches at entries 2, 5 and 9, row 1
  // shows entry 5 and s.table[1].rowLink is 5, whether or not entry 1 itself matches.
  for (size_t r = 0; r < g_rowLinks.size(); ++r) s.table[r].rowLink = static_cast<int16_t>(g_rowLinks[r]);
  s.rows = static_cast<int>(g_rowLinks.size());
  const DeviceSelectionRecord& sel = T().selection;
  int current = -1;
  // Marks the row equal to the tree's selection on all four levels, else the first row, else none
  // (-1). This only places the mark and shows its texts; the tree's selection is not changed here.
  for (int r = 0; r < s.rows && current < 0; ++r) {
    const DeviceTypeTableEntry& e = s.table[g_rowLinks[static_cast<size_t>(r)]];
    if (e.mainGroup == sel.mainGroup && e.group == sel.group && e.deviceName == sel.deviceName &&
        e.deviceType == sel.deviceType)
      current = r;
  }
  if (current < 0 && s.rows > 0) current = 0;
  if (list) {
    // g_rowLinks and s.rows must already be in place, since the list may ask for cell texts as
    // soon as it is reset.
    ListControlResetItems(list, &SearchDesc(), s.rows, current);
    ListControlShowSelected(list, &SearchDesc());
  }
  ShowRowTexts(dialog, current >= 0 ? &s.table[g_rowLinks[static_cast<size_t>(current)]] : nullptr);
}

std::string DeviceSearchCellText(int row, int column) {
  DeviceSearchState& s = S();
  if (row < 0 || row >= s.rows || !s.table) return std::string();
  const DeviceTypeTableEntry& e = s.table[g_rowLinks[static_cast<size_t>(row)]];
  switch (column) {
    case 0: return e.mainGroupPosition < DeviceListCount(kMainGroups) ? EntryName(kMainGroups, e.mainGroupPosition) : "";
    case 1: return e.group >= 1 ? Field(e.groupName) : "";
    case 2: return e.deviceName >= 1 ? Field(e.deviceNameText) : "";
    default: return e.deviceType >= 1 ? Field(e.typeName) : "";
  }
}

// Carries a row's choice into the device tree from the top level down, reloading only from the
// first level that differs.
void SelectDeviceSearchRow(HWND dialog, int row) {
  DeviceSearchState& s = S();
  if (!s.table || row < 0 || row >= s.rows) {
    MessageBeep(0);
    return;
  }
  // A copy, so the values hold even if the table is rebuilt during the calls below.
  const DeviceTypeTableEntry e = s.table[g_rowLinks[static_cast<size_t>(row)]];
  DeviceTreeState& t = T();
  HWND editor = g_editor;
  // Once a level has changed, every lower one is reloaded even if its element number is equal.
  // Going from one main group without groups to another compares -1 with -1, yet the lists below
  // belong to the old choice.
  bool below = false;
  if (e.mainGroup != t.selection.mainGroup) {
    SetCurrentDeviceElement(kMainGroups, e.mainGroup, EntryName(kMainGroups, e.mainGroupPosition).c_str());
    ReadDeviceList(kDeviceGroups);
    below = true;
  }
  if (below || e.group != t.selection.group) {
    SetCurrentDeviceElement(kDeviceGroups, e.group, e.group >= 1 ? Field(e.groupName).c_str() : nullptr);
    ReadDeviceList(kDeviceNames);
    below = true;
  }
  if (below || e.deviceName != t.selection.deviceName) {
    // Must come before the new name is set, because it writes the typed labels and short code of
    // the name that is current at that moment.
    StoreDeviceNameLabels(editor);
    SetCurrentDeviceElement(kDeviceNames, e.deviceName, e.deviceName >= 1 ? Field(e.deviceNameText).c_str() : nullptr);
    ReadDeviceList(kDeviceTypes);
    LoadElementAttributeTexts_Datora(t.unit, e.deviceName);
    ReadNameShortCodeText(t.unit, e.deviceName, t.storedShortCode);
    if (editor) ShowDeviceNameLabels(editor);
    below = true;
  }
  if (below || e.deviceType != t.selection.deviceType) {
    // The row is looked up in the working type list, which the step above has reread if the device
    // name changed.
    const int index = RowOfElement(kDeviceTypes, e.deviceType);
    SelectDeviceTypeEntry(editor, index, true, true);
  }
  t.selection.state = 1;
  ShowRowTexts(dialog, &e);
  // These lists are hidden while the search window is open; filling them now makes them show the
  // new choice when they reappear.
  if (editor) {
    FillMainGroupList(editor);
    FillGroupList(editor);
    FillDeviceNameList(editor);
    ApplyDeviceEnabling(editor);
  }
}

// For use after the stored lists have changed: the zero count makes EnsureDeviceTypeTable walk
// them again, with the filters kept. Does nothing while the window is closed.
int RefreshDeviceSearchWindow() {
  DeviceSearchState& s = S();
  if (!s.window) return 0;
  s.count = 0;
  if (EnsureDeviceTypeTable()) FillDeviceSearchList(s.list, s.window);
  return 0;
}

void ShowEditorTreeLists(HWND editor, bool hide) {
  if (!editor) return;
  for (int id : {1602, 1612, 1622, 1633, 1601, 1611, 1621, 1632, 32111, 32112, 32113, 32114}) {
    HWND control = GetDlgItem(editor, id);
    if (!control) continue;
    ShowWindow(control, hide ? SW_HIDE : SW_SHOW);
    EnableWindow(control, hide ? FALSE : TRUE);
  }
}

// A second call while the window is open has no effect, as WM_INITDIALOG has stored its handle in
// s.window. The call returns at once and the dialog lives on in the caller's message loop.
void OpenDeviceSearchWindow(HWND editor) {
  DeviceSearchState& s = S();
  if (s.window) return;
  g_editor = editor;
  ShowEditorTreeLists(editor, true);
  CreateDialogParamA(Resources(), "AparatSearchDlg", editor, DeviceSearchDlgProc, 0);
}

void CloseDeviceSearchWindow() {
  // DestroyWindow runs the WM_DESTROY branch before it returns, so the column settings and the
  // editor's lists are dealt with by then.
  if (S().window) DestroyWindow(S().window);
  S().window = nullptr;
}

void DrawDeviceSearchRow(const DRAWITEMSTRUCT* item) {
  DeviceSearchState& s = S();
  if (!item || static_cast<int>(item->CtlID) != kSearchList) return;
  // Selected rows on the system's highlight blue; a type with life flags on light orange.
  const int row = static_cast<int>(item->itemID);
  // An item number of -1 or one beyond the current rows is drawn without the life-flag colour
  // instead of indexing g_rowLinks.
  const bool linked = row >= 0 && static_cast<size_t>(row) < g_rowLinks.size();
  const ListRowColours colours = {RGB(0, 120, 215), RGB(255, 212, 168),
                                  linked && s.table[g_rowLinks[static_cast<size_t>(row)]].lifeFlags != 0 ? 1 : 0};
  DrawListControlItemColoured(item, s.list, &SearchDesc(), 1, &colours);
}

}  // namespace datora
