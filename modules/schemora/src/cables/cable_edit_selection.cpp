// The operations of the cable edit dialog on the selected cable rows of its list, Ctrl+A, the
// Insert key and the right-click menu (see cable_edit_list.h).
#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/optical_terminals.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_list.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "cables/core_order.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"

namespace schemora {

namespace {

constexpr int kCableList = 1828;

// The menu texts: string id, buffer length, starting text.
struct MenuText {
  int id, length;
  const char* start;
  char text[64] = {};
};
MenuText kMenuTexts[] = {
    {259, 61, "A k\xe1" "bel 'Honnan' v\xe9g\xe9nek k\xe9sz\xfcl\xe9khez rendel\xe9s..............."},
    {270, 62, "A k\xe1" "bel 'Hov\xe1' v\xe9g\xe9nek k\xe9sz\xfcl\xe9khez rendel\xe9s.................."},
    {271, 62, "A k\xe1" "bel azonos\xedt\xf3 automatikus sorsz\xe1m kieg\xe9sz\xedt\xe9s............"},
    {257, 42, "T\xedpus \xe9s szerkezet m\xf3" "dos\xedt\xe1s............."},
    {258, 35, "k\xf6lts\xe9gk\xf3" "d be\xe1ll\xedt\xe1s:............."},
    {272, 52, "A m\xf3" "dos\xedt\xe1sok t\xf6rl\xe9se a kijel\xf6lt k\xe1" "belen..........."},
    {273, 52, "A m\xf3" "dos\xedt\xe1sok t\xf6rl\xe9se az \xf6sszes k\xe1" "belen!!!........."},
    {274, 21, "BE kapcsol\xe1s........"},
    {275, 21, "KI kapcsol\xe1s........"},
    {281, 55, "K\xe1" "bel erek rendez\xe9se 'Poz\xed" "ci\xf3 szerint'................"},
    {395, 36, "Optikai k\xe1" "bel adatai..............."},
};
bool menuTextsLoaded = false;

const char* MenuString(int id) {
  if (!menuTextsLoaded) {
    menuTextsLoaded = true;
    for (MenuText& t : kMenuTexts) {
      snprintf(t.text, sizeof t.text, "%s", t.start);
      char loaded[64] = {0};
      if (LoadStringA(Resources(), static_cast<UINT>(t.id), loaded, t.length) > 0) snprintf(t.text, sizeof t.text, "%s", loaded);
    }
  }
  for (const MenuText& t : kMenuTexts)
    if (t.id == id) return t.text;
  return "";
}

// The construction-state items of the menu.
const struct {
  int id;
  const char* text;
} kStateItems[5] = {
    {32211, "\xdaj berendez\xe9s..."},
    {32212, "Megl\xe9v\xf5 berendez\xe9s..."},
    {32213, "Felhaszn\xe1lt berendez\xe9s..."},
    {32214, "Bontand\xf3 berendez\xe9s..."},
    {32218, "Cser\xe9lend\xf5 berendez\xe9s..."},
};

int RowOfItem(HWND list, int item) {
  LVITEMA it{};
  it.mask = LVIF_PARAM;
  it.iItem = item;
  if (!ListView_GetItem(list, &it)) return -1;
  return static_cast<int>(it.lParam);
}

CableEditEntry* CurrentCableRow() {
  CableEditTable& t = EditTable();
  if (t.current < 0 || t.current >= t.count || t.Row(t.current).RowKind != kRowCable) return nullptr;
  return &t.Row(t.current);
}

// An operation on the selection runs only while several cable rows are selected.
bool Multi() { return EditTable().multiSelect != 0; }

void Finish(HWND dialog, const std::vector<int>& changedItems) {
  if (changedItems.empty()) return;
  CompareCableEdits(dialog);
  for (int item : changedItems) RedrawCableListItem(item);
}

void ShowMark(HWND dialog) {
  const CableEditEntry* e = CurrentCableRow();
  if (!e) return;
  const char mark = e->WorkImage.record.mark;
  const char text[2] = {mark == '*' ? '*' : ' ', 0};
  SetDlgItemTextA(dialog, 22033, text);
  CheckDlgButton(dialog, 22033, mark == '*' ? BST_CHECKED : BST_UNCHECKED);
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// The menu text of an on/off item: the text, a tab and what choosing it does.
void SwitchText(char* out, size_t size, int textId, bool on) {
  snprintf(out, size, "%s\t ---> %s", MenuString(textId), MenuString(on ? 275 : 274));
}

}  // namespace

std::vector<SelectedCableRow> SelectedCableRows() {
  std::vector<SelectedCableRow> out;
  HWND list = CableListWindow();
  CableEditTable& t = EditTable();
  if (!list || t.count == 0) return out;
  const int items = ListView_GetItemCount(list);
  for (int item = 0; item < items; ++item) {
    if (!(ListView_GetItemState(list, item, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    const int row = RowOfItem(list, item);
    if (row < 0 || row >= t.count || !IsCableRowListed(row) || t.Row(row).RowKind != kRowCable) continue;
    out.push_back({item, row});
  }
  return out;
}

int SetMarkCharOfSelectedCables(HWND dialog) {
  if (!Multi()) return 0;
  const char mark = Checked(dialog, 22033) ? ' ' : '*';
  std::vector<int> changed;
  for (const SelectedCableRow& s : SelectedCableRows()) {
    CableRecord& r = EditTable().Row(s.row).WorkImage.record;
    if (r.mark == mark) continue;
    r.mark = mark;
    changed.push_back(s.item);
  }
  Finish(dialog, changed);
  ShowMark(dialog);
  return 1;
}

int SortCoresOfSelectedCables(HWND dialog) {
  if (!Multi()) return 0;
  std::vector<int> changed;
  for (const SelectedCableRow& s : SelectedCableRows()) {
    CableEditEntry& e = EditTable().Row(s.row);
    if (SortCoresBySheetPosition(e.WorkImage, e.CoreMap, 1)) changed.push_back(s.item);
  }
  Finish(dialog, changed);
  if (CurrentCableRow()) {
    EnableWindow(GetDlgItem(dialog, 1656), FALSE);
    FillCableCoreList(dialog);
  }
  return 1;
}

int SetDeviceStateOfSelectedCables(HWND dialog, int state) {
  if (!Multi()) return 0;
  if (state < 0 || state > 4) return 1;
  std::vector<int> changed;
  for (const SelectedCableRow& s : SelectedCableRows()) {
    CableRecord& r = EditTable().Row(s.row).WorkImage.record;
    if (r.zero_78 == state) continue;
    r.zero_78 = static_cast<uint8_t>(state);
    changed.push_back(s.item);
  }
  Finish(dialog, changed);
  return 1;
}

int ToggleEndTargetOfSelectedCables(HWND dialog, int start) {
  if (!Multi()) return 0;
  const int id = start ? 1653 : 1654;
  const uint8_t value = Checked(dialog, id) ? 0 : 1;
  std::vector<int> changed;
  for (const SelectedCableRow& s : SelectedCableRows()) {
    uint8_t& flag = DisplayedEndFlag(EditTable().Row(s.row), start != 0);
    if (flag == value) continue;
    flag = value;
    CollectRowStartTarget(s.row);
    CollectRowEndTarget(s.row);
    changed.push_back(s.item);
  }
  Finish(dialog, changed);
  CheckDlgButton(dialog, id, value ? BST_CHECKED : BST_UNCHECKED);
  return 1;
}

int SetLengthOfSelectedCables(HWND dialog, const char* text, double metres) {
  if (!Multi()) return 0;
  if (text && text[0] == '*') return 1;
  std::vector<int> changed;
  for (const SelectedCableRow& s : SelectedCableRows()) {
    CableRecord& r = EditTable().Row(s.row).WorkImage.record;
    if (CableLength(r) == metres) continue;
    memcpy(&r.length, &metres, sizeof metres);
    r.length_flags = 0;
    changed.push_back(s.item);
  }
  Finish(dialog, changed);
  return 1;
}

int SetSpareCoresOfSelectedCables(HWND dialog, const char* text, int number, int mode) {
  if (!Multi()) return 0;
  if (text && text[0] == '*') return 1;
  std::vector<int> changed;
  bool currentChanged = false;
  const int current = EditTable().current;
  for (const SelectedCableRow& s : SelectedCableRows()) {
    CableRecord& r = EditTable().Row(s.row).WorkImage.record;
    int value = mode == 0 ? number : r.core_setting + (mode > 0 ? 1 : -1);
    const int top = r.core_count > 0 ? r.core_count - 1 : 0;
    if (value < 0) value = 0;
    if (value > top) value = top;
    if (value == r.core_setting) continue;
    r.core_setting = static_cast<uint8_t>(value);
    changed.push_back(s.item);
    currentChanged = currentChanged || s.row == current;
  }
  Finish(dialog, changed);
  const CableEditEntry* e = CurrentCableRow();
  if (currentChanged && e) {
    ShowCableSpareCores(dialog, e->WorkImage.record.core_setting, false);
    FillCableCoreList(dialog);
  }
  return 1;
}

int SetTypeOfSelectedCables(HWND dialog) {
  if (!Multi()) return 0;
  const CableRecord chosen = WorkCable().record;
  int32_t fibre = 0;
  int16_t wave = 0;
  memcpy(&fibre, &chosen.type_data, sizeof fibre);
  memcpy(&wave, reinterpret_cast<const uint8_t*>(&chosen.type_data) + 4, sizeof wave);
  const bool optical = IsThisCableOptical(fibre, wave) != 0;
  std::vector<int> changed;
  int spares = -1;
  bool sparesDiffer = false;
  for (const SelectedCableRow& s : SelectedCableRows()) {
    CableRecord& r = EditTable().Row(s.row).WorkImage.record;
    if (memcmp(r.type_name, chosen.type_name, sizeof r.type_name) == 0 &&
        memcmp(r.construction_name, chosen.construction_name, sizeof r.construction_name) == 0 &&
        r.type_index == chosen.type_index && r.construction_index == chosen.construction_index &&
        r.core_count == chosen.core_count)
      continue;
    memcpy(r.type_name, chosen.type_name, sizeof r.type_name);
    memcpy(r.construction_name, chosen.construction_name, sizeof r.construction_name);
    r.type_index = chosen.type_index;
    r.construction_index = chosen.construction_index;
    r.core_count = chosen.core_count;
    if (optical) {
      r.flags |= 1;
      memcpy(&r.type_data, &chosen.type_data, sizeof r.type_data);
    } else {
      r.flags &= ~1;
    }
    r.core_setting = static_cast<uint8_t>(SpareCoresAfterTypeChoice(r.core_setting, r.core_count));
    if (spares >= 0 && spares != r.core_setting) sparesDiffer = true;
    spares = r.core_setting;
    changed.push_back(s.item);
  }
  Finish(dialog, changed);
  // The core list and the details of the current row, then the selection's common values.
  FillCableCoreList(dialog);
  const CableEditEntry* e = CurrentCableRow();
  if (changed.empty() || sparesDiffer || !e)
    ShowCableSpareCores(dialog, 0, true);
  else
    ShowCableSpareCores(dialog, e->WorkImage.record.core_setting, false);
  if (e) {
    char text[32];
    CopyText(text, sizeof text, e->WorkImage.record.type_name, sizeof e->WorkImage.record.type_name);
    SetDlgItemTextA(dialog, 1107, text);
    CopyText(text, sizeof text, e->WorkImage.record.construction_name, sizeof e->WorkImage.record.construction_name);
    SetDlgItemTextA(dialog, 1830, text);
  }
  return 1;
}

void SelectAllCableRows(HWND) {
  HWND list = CableListWindow();
  CableEditTable& t = EditTable();
  if (!list) return;
  const int items = ListView_GetItemCount(list);
  for (int item = 0; item < items; ++item) {
    if (ListView_GetItemState(list, item, LVIS_SELECTED) & LVIS_SELECTED) continue;
    const int row = RowOfItem(list, item);
    if (row < 0 || row >= t.count || t.Row(row).RowKind != kRowCable) continue;
    ListView_SetItemState(list, item, LVIS_SELECTED, LVIS_SELECTED);
    RedrawCableListItem(item);
  }
}

void OpenCurrentCableOptics(HWND dialog) {
  if (Multi() || !CurrentCableRow()) return;
  PostMessageA(dialog, WM_COMMAND, 2101, 0);
}

HMENU BuildCableListMenu(HWND dialog) {
  const bool anyChange = CompareCableEdits(dialog) != 0;
  const std::vector<SelectedCableRow> selected = SelectedCableRows();
  bool selectedChanged = false, sortable = false;
  bool allOfState[5] = {!selected.empty(), !selected.empty(), !selected.empty(), !selected.empty(), !selected.empty()};
  for (const SelectedCableRow& s : selected) {
    CableEditEntry& e = EditTable().Row(s.row);
    selectedChanged = selectedChanged || e.ModFlags != 0;
    for (int state = 0; state < 5; ++state) allOfState[state] = allOfState[state] && e.WorkImage.record.zero_78 == state;
    if (!sortable) {
      int map[kCableCores];
      memcpy(map, e.CoreMap, sizeof map);
      sortable = SortCoresBySheetPosition(e.WorkImage, map, 0) != 0;
    }
  }
  const CableEditEntry* current = CurrentCableRow();
  const int currentState = current ? current->WorkImage.record.zero_78 : -1;
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  char text[160];
  SwitchText(text, sizeof text, 259, Checked(dialog, 1653));
  AppendMenuA(menu, MF_STRING, 1653, text);
  SwitchText(text, sizeof text, 270, Checked(dialog, 1654));
  AppendMenuA(menu, MF_STRING, 1654, text);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  SwitchText(text, sizeof text, 271, Checked(dialog, 22033));
  AppendMenuA(menu, MF_STRING, 22033, text);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  snprintf(text, sizeof text, "%s\t (>>>)", MenuString(257));
  AppendMenuA(menu, MF_STRING, 1801, text);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  snprintf(text, sizeof text, "%s\t  /Insert", MenuString(395));
  AppendMenuA(menu, MF_STRING, 2101, text);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  for (int state = 0; state < 5; ++state) {
    snprintf(text, sizeof text, "%s\t ---> %s", state == 0 ? MenuString(258) : " ", kStateItems[state].text);
    UINT flags = MF_STRING;
    if (state == currentState) flags |= MF_CHECKED;
    if (allOfState[state]) flags |= MF_GRAYED;
    AppendMenuA(menu, flags, static_cast<UINT_PTR>(kStateItems[state].id), text);
  }
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (sortable ? 0u : MF_GRAYED), 1656, MenuString(281));
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  snprintf(text, sizeof text, "%s\t  /Delete", MenuString(272));
  AppendMenuA(menu, MF_STRING | (selectedChanged ? 0u : MF_GRAYED), 1615, text);
  AppendMenuA(menu, MF_STRING | (anyChange ? 0u : MF_GRAYED), 1513, MenuString(273));
  return menu;
}

void ShowCableListMenu(HWND dialog) {
  HMENU menu = BuildCableListMenu(dialog);
  if (!menu) return;
  POINT at{};
  GetCursorPos(&at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

}  // namespace schemora
