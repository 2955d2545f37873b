// The potential search dialog and its panes (see potential_search_dialog.h).
#include "potential_search_dialog.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <htmlhelp.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/lists/field_groups.h"
#include "common/lists/tab_tree_tools.h"
#include "common/project/project_store.h"
#include "dialog_controls.h"
#include "frame/circuit_state.h"
#include "frame/locate_menu_item.h"
#include "frame/module_frame.h"
#include "grid/highlight_markers.h"
#include "potential_commands.h"
#include "potential_context.h"
#include "potential_lists.h"
#include "records/appl_dll_vez_mu.h"
#include "sign_dialog_state.h"

namespace schemora {

namespace {

// The section name that the reads and writes of this dialog's own settings share; the prefix
// history uses kHistoryFile with its own "Prefix" key instead.
constexpr char kSection[] = "PotencialSearch";
constexpr char kHistoryFile[] = "Potential.Ini";
// Marks a position or size that was never stored. LayoutPotencialSearchDialog tests for it and
// then keeps the window's current place, or leaves the layout untouched when a size is missing.
constexpr int32_t kUnset = -16384;
constexpr int kTab = 1651, kList = 1652, kListBox = 1670, kGoTo = 10414, kClearMarkers = 26018, kHelp = 2082;
// Id 105 is the prefix combo only on the dialog itself. Each pane has its own control 105 (the
// number combo or the name edit), so the window handle passed with the id decides which one is
// meant.
constexpr int kAllPrefixesBox = 32101, kPrefixCombo = 105, kHistoryRemove = 32201, kHistoryAdd = 32301;
constexpr int kFieldName = 10202, kFieldButton = 1616;
constexpr int kSearchHelpTopic = 234;
constexpr int kRestoreLayout = 397;

using namespace dialogcontrols;

// One tooltip set serves the dialog: WM_INITDIALOG registers two buttons in it, the mouse and
// timer messages drive it, and WM_DESTROY closes it.
ToolTipSet& Tips() {
  static ToolTipSet set;
  return set;
}

void LoadError(HWND pane) {
  StrovanBoxQuestion(pane, Resources(), 0, "STROVAN System Error!\nCan not load Potencial structure! [LOG:002]", 16, 0);
}

int ComboIndex(HWND d, int id) { return static_cast<int>(SendDlgItemMessageA(d, id, CB_GETCURSEL, 0, 0)); }

// Replaces the whole content of a combo. A selected value of -1 leaves it with no selection,
// because CB_SETCURSEL takes -1 as "clear".
void FillCombo(HWND d, int id, const std::vector<std::string>& texts, int selected) {
  SendDlgItemMessageA(d, id, CB_RESETCONTENT, 0, 0);
  for (const std::string& t : texts) SendDlgItemMessageA(d, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
  SendDlgItemMessageA(d, id, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// Shows one text per entity in list order, so a combo index is also an index into the vector it
// was filled from. The pane handlers rely on this when they turn a selection into an id. When no
// entity has the current id, nothing is selected.
template <typename Entity>
void FillEntityCombo(HWND d, int id, const std::vector<Entity>& list, int32_t current, bool description) {
  std::vector<std::string> texts;
  int selected = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    texts.push_back(description ? list[i].description : list[i].name);
    if (list[i].id == current) selected = static_cast<int>(i);
  }
  FillCombo(d, id, texts, selected);
}

// Reloads the potentials of the chosen sub-group (and series) that the name builder reads.
void LoadSearchSeriesPotencials(HWND pane, int32_t subGroup, int32_t series) {
  // Must run before Reload and after any change of sub-group or series, since BuildPotencialName
  // works from this vector. A series of 0 takes the whole sub-group, as the DC pane does.
  PotencialSearch().seriesPotencials = LoadSeriesPotencials(pane, subGroup, series);
}

// After every handled event of a pane: the name, the load, the choice cleared, the list.
void Reload(HWND pane) {
  // The order matters: the name is built into the filter first because the load queries by that
  // filter. The load replaces the vector that the rows index, so the chosen place is dropped and
  // the list refilled before the user can select a row again.
  PotencialSearchState& s = PotencialSearch();
  BuildPotencialName(&s.filter, s.currentSubGroup, s.currentSeries, s.seriesPotencials);
  LoadPotencialsByFilter(pane, s.filter, s.flags);
  // The state's dialog handle is null once the dialog has been destroyed; then there are no
  // buttons left to disable.
  if (s.dialog) ResetChosenPotencial(s.dialog);
  FillPotencialList(s.list, &PotencialSearchListDesc(), s.filter, (s.flags & kAllPrefixes) != 0);
}

// A prefix change needs no new query: the prefix only decides which of the already loaded
// potentials are shown, so the controls are set and the list is refilled from memory. The prefix
// controls are enabled only while the all-prefixes flag is off.
void RefillAfterChange(HWND dialog) {
  PotencialSearchState& s = PotencialSearch();
  SetPotencialPrefixControls(dialog, s.filter, !(s.flags & kAllPrefixes));
  FillPotencialList(s.list, &PotencialSearchListDesc(), s.filter, (s.flags & kAllPrefixes) != 0);
}

// Keeps a number index valid after a change of sub-group by capping it at delta + 1. With delta 3,
// index 7 becomes 4 and index 2 stays 2; with delta 0 the cap is 1.
int32_t LimitIndex(int32_t index, const Potencial_SubGroup& sub) {
  return index < sub.delta + 1 ? index : sub.delta + 1;
}

// Clears the entity and also the group id, first number and delta, so that no range of the
// previous sub-group is left behind before another one is loaded into the same object.
void ResetSubGroup(Potencial_SubGroup& sub) {
  sub.Reset();
  sub.groupsId = sub.first = sub.delta = 0;
}
void ResetSeries(Potencial_Alphabetic& series) {
  series.Reset();
  series.groupsId = 0;
}

bool ReadFlagOf(int32_t flags, int32_t bit) { return (flags & bit) != 0; }

}  // namespace

// The search panes' current sub-group and series, as the filter reads them.
int32_t& SearchPaneSubGroupFirst() { return PotencialSearch().currentSubGroup.first; }
// Both accessors return references into the live search state, so a reader sees the sub-group and
// series of the pane that was last set up, not a copy taken earlier.
std::string& SearchPaneSeriesName() { return PotencialSearch().currentSeries.name; }

// The single state shared by the dialog, its panes and the accessors above. It is created on first
// use and outlives the dialog, so a second search in the same session starts with the previous
// filter, flags and size.
PotencialSearchState& PotencialSearch() {
  static PotencialSearchState state;
  return state;
}

// Static because the list control functions, the selection callback and the row drawing all work
// on the same descriptor, and because its column widths carry over from one opening to the next.
ListControlDesc& PotencialSearchListDesc() {
  static ListControlDesc desc = {"PotencialS2", 0, 5, 0, -1, 1115, kList, {0}, {58, 59, 70, 70, 86}, {58, 59, 70, 70, 86}};
  return desc;
}

// ---- Settings ----

void ReadPotencialSearchSettings() {
  PotencialSearchState& s = PotencialSearch();
  PotencialSignRecord& f = s.filter;
  const int32_t maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  auto readInt = [](const char* key, int32_t current, int32_t min, int32_t max) {
    int32_t value = current, fallback = current;
    ReadUserIniInt(kSection, key, &value, &fallback, min, max);
    return value;
  };
  // Folds every negative value into kUnset, so the layout code has one marker to test. A stored
  // 120 is returned as 120, a stored -5 as -16384.
  auto position = [&](const char* key, int32_t max) {
    const int32_t v = readInt(key, kUnset, kUnset, max);
    return v < 0 ? kUnset : v;
  };
  s.pointX = position("Point.X", maxX);
  s.pointY = position("Point.Y", maxY);
  s.sizeX = position("Size.X", maxX);
  s.sizeY = position("Size.Y", maxY);
  f.mainGroup = readInt("MainGroup", f.mainGroup, 1, 4);
  f.acGroup = readInt("GroupA", f.acGroup, 0, 100);
  f.dcGroup = readInt("GroupB", f.dcGroup, 0, 100);
  f.acSubGroup = readInt("SubGroupA", f.acSubGroup, 0, 1000);
  f.dcSubGroup = readInt("SubGroupB", f.dcSubGroup, 0, 1000);
  f.acNumber = readInt("NumberA", f.acNumber, 0, 1000);
  f.dcNumber = readInt("NumberB", f.dcNumber, 0, 1000);
  f.acSeries = readInt("AlfaA", f.acSeries, 0, 100);
  // The names pass through local buffers of 32 bytes. Bounded limits the read of each fixed-size
  // field to its own size before Text copies it, both for the fallback and for the value that
  // comes back.
  char value[32], fallback[32];
  Text(fallback, sizeof fallback, Bounded(f.busWireName, sizeof f.busWireName));
  ReadUserIniString(kSection, "BusWire", value, fallback, sizeof value);
  Text(f.busWireName, sizeof f.busWireName, Bounded(value, sizeof value));
  Text(fallback, sizeof fallback, Bounded(f.uniqueName, sizeof f.uniqueName));
  ReadUserIniString(kSection, "Unique", value, fallback, sizeof value);
  Text(f.uniqueName, sizeof f.uniqueName, Bounded(value, sizeof value));
  // Pairs each ini key with its bit in the flag word. The two '+' entries are the number bits,
  // which are also set in kSearchFlagsAtStart. kAllPrefixes has no key here, so reading the
  // settings leaves that bit as it is.
  static const struct {
    const char* key;
    int32_t bit;
    char sign;
  } kFlags[] = {{"AC-Group-All", kAcGroupAll, '-'},   {"AC-SubGroup-All", kAcSubGroupAll, '-'},
                {"AC-Alfa-All", kAcAlfaAll, '-'},     {"AC-Number-All", kAcNumberAll, '+'},
                {"DC-Group-All", kDcGroupAll, '-'},   {"DC-SubGroup-All", kDcSubGroupAll, '-'},
                {"DC-Number-All", kDcNumberAll, '+'}, {"BusWire-All", kBusWireAll, '-'},
                {"Unique-All", kUniqueAll, '-'}};
  for (const auto& k : kFlags) ExchangeUserIniFlag(kSection, k.key, k.sign, &s.flags, 0, k.bit);
  PotencialSearchState::Stored& st = s.stored;
  // The values are listed in the order of the fields of Stored, with two empty braces for the
  // names that are copied just below. Reordering that struct without this line would mix up the
  // stored values.
  st = {s.pointX, s.pointY, s.sizeX, s.sizeY, f.mainGroup, f.acGroup, f.dcGroup, f.acSubGroup, f.dcSubGroup,
        f.acNumber, f.dcNumber, f.acSeries, {}, {}, s.flags};
  memcpy(st.busWire, f.busWireName, sizeof st.busWire);
  memcpy(st.unique, f.uniqueName, sizeof st.unique);
  // WM_INITDIALOG reads the settings only while this is false, so later openings use the state in
  // memory and do not overwrite it from the ini file.
  s.settingsRead = true;
}

// Hands each value over together with the one last read or written. The integers are then copied
// into s.stored, so that the next closing of the dialog compares with what this one left.
void WritePotencialSearchSettings() {
  PotencialSearchState& s = PotencialSearch();
  PotencialSearchState::Stored& st = s.stored;
  const PotencialSignRecord& f = s.filter;
  WriteUserIniInt(kSection, "Point.X", st.pointX, s.pointX);
  WriteUserIniInt(kSection, "Point.Y", st.pointY, s.pointY);
  WriteUserIniInt(kSection, "Size.X", st.sizeX, s.sizeX);
  WriteUserIniInt(kSection, "Size.Y", st.sizeY, s.sizeY);
  WriteUserIniInt(kSection, "MainGroup", st.mainGroup, f.mainGroup);
  WriteUserIniInt(kSection, "GroupA", st.groupA, f.acGroup);
  WriteUserIniInt(kSection, "GroupB", st.groupB, f.dcGroup);
  WriteUserIniInt(kSection, "SubGroupA", st.subGroupA, f.acSubGroup);
  WriteUserIniInt(kSection, "SubGroupB", st.subGroupB, f.dcSubGroup);
  WriteUserIniInt(kSection, "NumberA", st.numberA, f.acNumber);
  WriteUserIniInt(kSection, "NumberB", st.numberB, f.dcNumber);
  WriteUserIniInt(kSection, "AlfaA", st.alfaA, f.acSeries);
  st.pointX = s.pointX;
  st.pointY = s.pointY;
  st.sizeX = s.sizeX;
  st.sizeY = s.sizeY;
  st.mainGroup = f.mainGroup;
  st.groupA = f.acGroup;
  st.groupB = f.dcGroup;
  st.subGroupA = f.acSubGroup;
  st.subGroupB = f.dcSubGroup;
  st.numberA = f.acNumber;
  st.numberB = f.dcNumber;
  st.alfaA = f.acSeries;
  WriteUserIniString(kSection, "BusWire", st.busWire, Bounded(f.busWireName, sizeof f.busWireName).c_str());
  WriteUserIniString(kSection, "Unique", st.unique, Bounded(f.uniqueName, sizeof f.uniqueName).c_str());
  // This table must carry the same keys, bits and signs as the one in ReadPotencialSearchSettings.
  // The calls differ only in the argument after the flags: 0 there for reading, 1 here for
  // writing.
  static const struct {
    const char* key;
    int32_t bit;
    char sign;
  } kFlags[] = {{"AC-Group-All", kAcGroupAll, '-'},   {"AC-SubGroup-All", kAcSubGroupAll, '-'},
                {"AC-Alfa-All", kAcAlfaAll, '-'},     {"AC-Number-All", kAcNumberAll, '+'},
                {"DC-Group-All", kDcGroupAll, '-'},   {"DC-SubGroup-All", kDcSubGroupAll, '-'},
                {"DC-Number-All", kDcNumberAll, '+'}, {"BusWire-All", kBusWireAll, '-'},
                {"Unique-All", kUniqueAll, '-'}};
  for (const auto& k : kFlags) ExchangeUserIniFlag(kSection, k.key, k.sign, &s.flags, 1, k.bit);
  st.flags = s.flags;
}

// ---- Layout ----

void LayoutPotencialSearchDialog(HWND d, int x, int y, int width, int height) {
  if (width == kUnset || height == kUnset) return;
  if (x == kUnset || y == kUnset) GetWindowTopLeft(d, &x, &y);
  if (x == kUnset || y == kUnset) return;
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  // Moves the window back inside the limits without changing its size. With x 1800, width 400 and
  // maxX 1940 the overshoot is 260, so x becomes 1540. The left edge is tested first, and only one
  // of the two corrections is applied.
  if (x < left) x = left;
  else if (x + width > maxX) x -= x + width - maxX;
  if (y < top) y = top;
  else if (y + height > maxY) y -= y + height - maxY;
  // The window must get its new size before GetClientRect, as all control positions below are
  // measured from the new right and bottom edges.
  MoveWindow(d, x, y, width, height, TRUE);
  RECT client;
  GetClientRect(d, &client);
  const int frame = GetSystemMetrics(SM_CXDLGFRAME);
  // Returns the control with its outer size, or null with a size of 0 by 0 when the dialog has no
  // such control, so callers can skip it.
  auto sizeOf = [&](int id, int* w, int* h) {
    RECT r{};
    HWND c = GetDlgItem(d, id);
    if (c) GetWindowRect(c, &r);
    *w = r.right - r.left;
    *h = r.bottom - r.top;
    return c;
  };
  int w = 0, h = 0;
  int right = client.right - frame;
  const int bottom = client.bottom - frame;
  int lineTop = bottom;
  // The first id ends up rightmost. Each placed button moves the right edge by its width plus one
  // frame, so a missing button leaves no gap. lineTop keeps the top of the last placed button and
  // bounds the list box below.
  for (int id : {IDOK, kGoTo, IDCANCEL, kClearMarkers}) {
    HWND c = sizeOf(id, &w, &h);
    if (!c) continue;
    lineTop = bottom - h;
    MoveWindow(c, right - w, bottom - h, w, h, TRUE);
    right -= w + frame;
  }
  if (HWND c = sizeOf(kHelp, &w, &h)) MoveWindow(c, 2 * frame, bottom - h, w, h, TRUE);
  HWND box = GetDlgItem(d, kListBox);
  HWND list = GetDlgItem(d, kList);
  if (box) {
    RECT br;
    GetWindowRect(box, &br);
    // GetWindowRect gives screen coordinates while MoveWindow expects the dialog's client
    // coordinates for a child, hence the conversion for both the box and the list.
    POINT topLeft = {br.left, br.top};
    ScreenToClient(d, &topLeft);
    RECT lr{};
    POINT listTopLeft = {0, 0};
    if (list) {
      GetWindowRect(list, &lr);
      listTopLeft = {lr.left, lr.top};
      ScreenToClient(d, &listTopLeft);
    }
    const int boxWidth = client.right - frame - topLeft.x, boxHeight = lineTop - frame - topLeft.y;
    MoveWindow(box, topLeft.x, topLeft.y, boxWidth, boxHeight, TRUE);
    if (list) {
      // The list keeps its offset inside the box. The side offset dx serves as the right and the
      // bottom margin too: with dx 8, dy 16 and a box of 400 by 300, the list becomes 384 by 276.
      const int dx = listTopLeft.x - topLeft.x, dy = listTopLeft.y - topLeft.y;
      MoveWindow(list, listTopLeft.x, listTopLeft.y, boxWidth - 2 * dx, boxHeight - dy - dx, TRUE);
    }
  }
  InvalidateRect(d, nullptr, TRUE);
}

// ---- Prefix controls and the chosen potential ----

void SetPotencialPrefixControls(HWND d, PotencialSignRecord r, bool enable) {
  const bool position = (r.prefixCode & 3) != 0, own = (r.prefixCode & 8) != 0;
  for (int id : {32521, 32522, 32523}) Enable(d, id, enable);
  Check(d, 32521, !position);
  Check(d, 32522, (r.prefixCode & 1) != 0);
  // Bit 1 wins if both position bits are set, so no two of the three position buttons are checked
  // together.
  Check(d, 32523, !(r.prefixCode & 1) && (r.prefixCode & 2));
  Enable(d, 32527, enable && position);
  Enable(d, 32528, enable && position);
  Check(d, 32528, own);
  Check(d, 32527, !own);
  // The prefix combo with its history buttons and the field name with its button replace each
  // other: one set is visible, depending on bit 8. Visibility follows the code alone, while
  // enabling also needs a position and the caller's permission.
  for (int id : {kPrefixCombo, kHistoryRemove, kHistoryAdd}) {
    Show(d, id, own);
    Enable(d, id, enable && position && own);
  }
  Show(d, kFieldName, !own);
  Show(d, kFieldButton, !own);
  Enable(d, kFieldButton, enable && position && !own);
  SetDlgItemTextA(d, kPrefixCombo, Bounded(r.prefix, sizeof r.prefix).c_str());
  std::string field = "-";
  if (position) {
    // A prefix field outside 1..255 falls back to the current field. The table is indexed from 0,
    // so field 1 reads entry 0; if the current field is out of range as well, the name stays
    // empty.
    const int n = r.prefixField >= 1 && r.prefixField <= 255 ? r.prefixField : CurrentFieldNumber();
    field = n >= 1 && n <= 255 ? Bounded(common::Stores().fieldTable.field_ids[n - 1], 17) : std::string();
  }
  SetDlgItemTextA(d, kFieldName, field.c_str());
}

// Keeps the hit and the two buttons that use it in step: once the hit is cleared, neither OK nor
// the go-to button can be pressed.
void ResetChosenPotencial(HWND d) {
  ClearSearchHit();
  Enable(d, IDOK, false);
  Enable(d, kGoTo, false);
}

// Called by the list control with the row's index into LoadedPotencials. An empty list, no current
// row, an index outside the vector or a potential without a valid id clears the choice instead of
// setting it.
void OnPotencialListSelect(HWND d, LPARAM index) {
  const std::vector<Potencial>& loaded = LoadedPotencials();
  const ListControlDesc& desc = PotencialSearchListDesc();
  if (desc.item_count <= 0 || desc.current_item < 0 || index < 0 || static_cast<size_t>(index) >= loaded.size() ||
      loaded[index].id < 1) {
    ResetChosenPotencial(d);
    return;
  }
  const Potencial& p = loaded[index];
  // The place is copied by value, so it stays usable by the caller after the dialog has closed or
  // the loaded list has been replaced.
  PotencialSearchHit& hit = SearchHit();
  hit.field = p.field;
  hit.page = p.page;
  hit.x = p.x;
  hit.y = p.y;
  Enable(d, IDOK, true);
  Enable(d, kGoTo, true);
}

void OnPotencialListDoubleClick(HWND d) {
  // The command is posted rather than sent, so the dialog ends only after the list has finished
  // handling its own double-click notification.
  if (SearchHit().chosen()) PostMessageA(d, WM_COMMAND, IDOK, 0);
  else MessageBeep(0);
}

void ShowPotencialListMenu(HWND d) {
  // The text is loaded from the resources once and kept. The flag is set before the load, so it is
  // not tried again, and the text stays empty if the string cannot be loaded.
  static char itemText[64] = "";
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    LoadStringA(Resources(), 1125, itemText, sizeof itemText);
  }
  HMENU menu = CreatePopupMenu();
  // While the host draws its menus itself the item is drawn from the search command's own record
  // (its picture), with the item text and the hint measured in the host's menu font.
  AppendLocateMenuItem(menu, d, IDOK, 14658, itemText, SearchHit().chosen());
  POINT at;
  GetCursorPos(&at);
  // The item carries IDOK and its command goes to the dialog, so choosing it has the same effect
  // as the OK button. The command arrives as a posted message, which is why the menu can be
  // destroyed straight afterwards.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, d, nullptr);
  DestroyMenu(menu);
}

// ---- Panes ----

HWND CreatePotencialSearchPane(HWND tab, int index) {
  static const char* const names[] = {"PotencialSignSearch_A", "PotencialSignSearch_B", "PotencialSignSearch_C",
                                      "PotencialSignSearch_D"};
  static const DLGPROC procs[] = {PotencialSearchPaneAC, PotencialSearchPaneDC, PotencialSearchPaneBusWire,
                                  PotencialSearchPaneUnique};
  if (index < 0 || index > 3) return nullptr;
  HWND pane = CreateTabPageDialog(tab, Resources(), names[index], procs[index]);
  PotencialSearch().pane = pane;
  return pane;
}

// Fills the number combo so that its index is the number kept in the filter; the selection
// handlers store the index unchanged. Only the AC pane (main group 1) also shows the name in
// control 106.
void FillPotencialNumberCombo(HWND pane, PotencialSignRecord r) {
  PotencialSearchState& s = PotencialSearch();
  int selected = 0;
  std::string name;
  const std::vector<std::string> texts = SearchNumberEntries(r, s.currentSubGroup, s.currentSeries, &selected, &name);
  FillCombo(pane, 105, texts, selected);
  if (r.mainGroup == 1) SetDlgItemTextA(pane, 106, name.c_str());
}

// The group flag overrules the rest: with it set, all controls but its own check box are disabled.
// Otherwise each combo depends on its own flag. Flags of 8 (kAcNumberAll) disable only the number
// combo 105.
void EnableAcPaneControls(HWND p, int32_t f) {
  const bool group = !(f & kAcGroupAll);
  for (int id : {32102, 32103, 32104, 100}) Enable(p, id, group);
  Enable(p, 101, group && !(f & kAcAlfaAll));
  Enable(p, 103, group && !(f & kAcSubGroupAll));
  Enable(p, 105, group && !(f & kAcNumberAll));
}

void EnableDcPaneControls(HWND p, int32_t f) {
  const bool group = !(f & kDcGroupAll);
  for (int id : {32103, 32104, 100}) Enable(p, id, group);
  Enable(p, 103, group && !(f & kDcSubGroupAll));
  Enable(p, 105, group && !(f & kDcNumberAll));
}

// Handles the AC pane in three parts: setup from the filter, check boxes that flip a flag bit, and
// combos that change the filter. Each successful change ends in Reload, which queries again;
// choosing the entry that is already current returns early and saves that query.
INT_PTR CALLBACK PotencialSearchPaneAC(HWND p, UINT message, WPARAM wParam, LPARAM) {
  PotencialSearchState& s = PotencialSearch();
  PotencialSignRecord& f = s.filter;
  if (message == WM_INITDIALOG) {
    // Set before anything else, because the number entries, the built name and the query depend on
    // the main group of the filter.
    f.mainGroup = 1;
    try {
      s.groupEntity.Reset();
      s.groupEntity.SetEntityOrder(EntityOrder::Seq);
      s.groups = s.groupEntity.GetGroupsOfMainGroup(1);
      Potencial_SubGroup lister;
      lister.SetEntityOrder(EntityOrder::Seq);
      s.subGroups = lister.GetSubGroupsOfGroup(f.acGroup);
      Potencial_Alphabetic seriesLister;
      seriesLister.SetEntityOrder(EntityOrder::Seq);
      s.series = seriesLister.GetAlphabeticsOfGroup(f.acGroup);
      s.currentSeries.LoadEntityById(f.acSeries);
      s.currentSubGroup.LoadEntityById(f.acSubGroup);
    } catch (const EntityError&) {
      LoadError(p);
      return TRUE;
    }
    FillEntityCombo(p, 100, s.groups, f.acGroup, true);
    FillEntityCombo(p, 101, s.series, f.acSeries, false);
    FillEntityCombo(p, 103, s.subGroups, f.acSubGroup, false);
    // The series potentials have to be there before the number combo is filled and before Reload
    // builds the name from them.
    LoadSearchSeriesPotencials(p, f.acSubGroup, f.acSeries);
    FillPotencialNumberCombo(p, f);
    Check(p, 32101, ReadFlagOf(s.flags, kAcGroupAll));
    Check(p, 32102, ReadFlagOf(s.flags, kAcAlfaAll));
    Check(p, 32103, ReadFlagOf(s.flags, kAcSubGroupAll));
    Check(p, 32104, ReadFlagOf(s.flags, kAcNumberAll));
    EnableAcPaneControls(p, s.flags);
    Reload(p);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  // The flag word is the master and the check box only mirrors it: the bit is flipped first, then
  // the box, the enabled controls and the list are brought into line.
  auto toggle = [&](int32_t bit) {
    s.flags ^= bit;
    Check(p, id, (s.flags & bit) != 0);
    EnableAcPaneControls(p, s.flags);
    Reload(p);
  };
  switch (id) {
    case 32101: toggle(kAcGroupAll); return TRUE;
    case 32102: toggle(kAcAlfaAll); return TRUE;
    case 32103: toggle(kAcSubGroupAll); return TRUE;
    case 32104: toggle(kAcNumberAll); return TRUE;
    default: break;
  }
  if (code != CBN_SELCHANGE || (id != 100 && id != 101 && id != 103 && id != 105)) return FALSE;
  const int index = ComboIndex(p, id);
  try {
    if (id == 100) {
      if (index < 0 || index >= static_cast<int>(s.groups.size())) return MessageBeep(0), TRUE;
      // Nothing to do when the same group was picked again. Otherwise the sub-group and series of
      // the old group no longer apply, so both lists are read anew and the first entry of each
      // becomes current, or 0 when the new group has none.
      if (s.groups[index].id == f.acGroup) return TRUE;
      f.acGroup = s.groups[index].id;
      ResetSubGroup(s.currentSubGroup);
      Potencial_SubGroup lister;
      lister.SetEntityOrder(EntityOrder::Seq);
      s.subGroups = lister.GetSubGroupsOfGroup(f.acGroup);
      f.acSubGroup = s.subGroups.empty() ? 0 : s.subGroups.front().id;
      ResetSeries(s.currentSeries);
      Potencial_Alphabetic seriesLister;
      seriesLister.SetEntityOrder(EntityOrder::Seq);
      s.series = seriesLister.GetAlphabeticsOfGroup(f.acGroup);
      f.acSeries = s.series.empty() ? 0 : s.series.front().id;
      s.currentSeries.LoadEntityById(f.acSeries);
      s.currentSubGroup.LoadEntityById(f.acSubGroup);
      // Comes after the sub-group is loaded, because the limit is taken from the delta of the new
      // sub-group.
      f.acNumber = LimitIndex(f.acNumber, s.currentSubGroup);
      FillEntityCombo(p, 101, s.series, f.acSeries, false);
      FillEntityCombo(p, 103, s.subGroups, f.acSubGroup, false);
      LoadSearchSeriesPotencials(p, f.acSubGroup, f.acSeries);
    } else if (id == 101) {
      if (index < 0 || index >= static_cast<int>(s.series.size())) return MessageBeep(0), TRUE;
      if (s.series[index].id == f.acSeries) return TRUE;
      f.acSeries = s.series[index].id;
      ResetSeries(s.currentSeries);
      s.currentSeries.LoadEntityById(f.acSeries);
      // A change of series leaves the sub-group and the number index alone; only the potentials
      // that the name is built from are read again.
      LoadSearchSeriesPotencials(p, f.acSubGroup, f.acSeries);
    } else if (id == 103) {
      if (index < 0 || index >= static_cast<int>(s.subGroups.size())) return MessageBeep(0), TRUE;
      if (s.subGroups[index].id == f.acSubGroup) return TRUE;
      f.acSubGroup = s.subGroups[index].id;
      ResetSubGroup(s.currentSubGroup);
      s.currentSubGroup.LoadEntityById(f.acSubGroup);
      f.acNumber = LimitIndex(f.acNumber, s.currentSubGroup);
      LoadSearchSeriesPotencials(p, f.acSubGroup, f.acSeries);
    } else {
      if (index < 0) return MessageBeep(0), TRUE;
      // The number is the combo index itself, so no vector has to be looked up and no entity
      // loaded.
      if (index == f.acNumber) return TRUE;
      f.acNumber = index;
    }
  } catch (const EntityError&) {
    LoadError(p);
    return TRUE;
  }
  FillPotencialNumberCombo(p, f);
  Reload(p);
  return TRUE;
}

// Works like the AC pane but without series, so the number choices come from the whole sub-group.
INT_PTR CALLBACK PotencialSearchPaneDC(HWND p, UINT message, WPARAM wParam, LPARAM) {
  PotencialSearchState& s = PotencialSearch();
  PotencialSignRecord& f = s.filter;
  if (message == WM_INITDIALOG) {
    f.mainGroup = 2;
    try {
      s.groupEntity.Reset();
      s.groupEntity.SetEntityOrder(EntityOrder::Seq);
      s.groups = s.groupEntity.GetGroupsOfMainGroup(2);
      Potencial_SubGroup lister;
      lister.SetEntityOrder(EntityOrder::Seq);
      // RunPotencialSearchDialog presets only the AC values, so a DC group may still be 0 the
      // first time this pane opens. The first group and its first sub-group are then taken, and
      // the number starts at 1 when that sub-group has a delta below 1, else at 0.
      if (f.dcGroup < 1) {
        f.dcGroup = s.groups.empty() ? 0 : s.groups.front().id;
        std::vector<Potencial_SubGroup> subs = lister.GetSubGroupsOfGroup(f.dcGroup);
        f.dcSubGroup = subs.empty() ? 0 : subs.front().id;
        Potencial_SubGroup first;
        first.LoadEntityById(f.dcSubGroup);
        f.dcNumber = first.delta < 1 ? 1 : 0;
      }
      s.subGroups = lister.GetSubGroupsOfGroup(f.dcGroup);
      s.currentSubGroup.LoadEntityById(f.dcSubGroup);
    } catch (const EntityError&) {
      LoadError(p);
      return TRUE;
    }
    FillEntityCombo(p, 100, s.groups, f.dcGroup, true);
    FillEntityCombo(p, 103, s.subGroups, f.dcSubGroup, false);
    LoadSearchSeriesPotencials(p, f.dcSubGroup, 0);
    FillPotencialNumberCombo(p, f);
    Check(p, 32101, ReadFlagOf(s.flags, kDcGroupAll));
    Check(p, 32103, ReadFlagOf(s.flags, kDcSubGroupAll));
    Check(p, 32104, ReadFlagOf(s.flags, kDcNumberAll));
    EnableDcPaneControls(p, s.flags);
    Reload(p);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  auto toggle = [&](int32_t bit) {
    s.flags ^= bit;
    Check(p, id, (s.flags & bit) != 0);
    EnableDcPaneControls(p, s.flags);
    Reload(p);
  };
  switch (id) {
    case 32101: toggle(kDcGroupAll); return TRUE;
    case 32103: toggle(kDcSubGroupAll); return TRUE;
    case 32104: toggle(kDcNumberAll); return TRUE;
    default: break;
  }
  if (code != CBN_SELCHANGE || (id != 100 && id != 103 && id != 105)) return FALSE;
  const int index = ComboIndex(p, id);
  try {
    if (id == 100) {
      if (index < 0 || index >= static_cast<int>(s.groups.size())) return MessageBeep(0), TRUE;
      if (s.groups[index].id == f.dcGroup) return TRUE;
      f.dcGroup = s.groups[index].id;
      ResetSubGroup(s.currentSubGroup);
      Potencial_SubGroup lister;
      lister.SetEntityOrder(EntityOrder::Seq);
      s.subGroups = lister.GetSubGroupsOfGroup(f.dcGroup);
      f.dcSubGroup = s.subGroups.empty() ? 0 : s.subGroups.front().id;
      s.currentSubGroup.LoadEntityById(f.dcSubGroup);
      // As in the AC pane, the old number is capped by the new sub-group: with delta 5, number 9
      // becomes 6.
      f.dcNumber = LimitIndex(f.dcNumber, s.currentSubGroup);
      FillEntityCombo(p, 103, s.subGroups, f.dcSubGroup, false);
      LoadSearchSeriesPotencials(p, f.dcSubGroup, 0);
    } else if (id == 103) {
      if (index < 0 || index >= static_cast<int>(s.subGroups.size())) return MessageBeep(0), TRUE;
      if (s.subGroups[index].id == f.dcSubGroup) return TRUE;
      f.dcSubGroup = s.subGroups[index].id;
      ResetSubGroup(s.currentSubGroup);
      s.currentSubGroup.LoadEntityById(f.dcSubGroup);
      f.dcNumber = LimitIndex(f.dcNumber, s.currentSubGroup);
      LoadSearchSeriesPotencials(p, f.dcSubGroup, 0);
    } else {
      if (index < 0) return MessageBeep(0), TRUE;
      if (index == f.dcNumber) return TRUE;
      f.dcNumber = index;
    }
  } catch (const EntityError&) {
    LoadError(p);
    return TRUE;
  }
  FillPotencialNumberCombo(p, f);
  Reload(p);
  return TRUE;
}

namespace {

// The shared procedure of the two panes that search by a typed name. The name pointer leads
// straight into the filter's 32-byte field, so typed text becomes part of the filter at once, and
// the bit is the pane's own All flag, which disables the edit while set.
INT_PTR NamePane(HWND p, UINT message, WPARAM wParam, int mainGroup, char* name, int32_t bit) {
  PotencialSearchState& s = PotencialSearch();
  if (message == WM_INITDIALOG) {
    s.filter.mainGroup = mainGroup;
    // A limit of 31 characters leaves room for the terminating zero in the 32-byte field.
    SendDlgItemMessageA(p, 105, EM_LIMITTEXT, 31, 0);
    SetDlgItemTextA(p, 105, Bounded(name, 32).c_str());
    Check(p, 32101, (s.flags & bit) != 0);
    Enable(p, 105, !(s.flags & bit));
    Reload(p);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == 105 && code == EN_CHANGE) {
    char text[32] = {0};
    GetDlgItemTextA(p, 105, text, sizeof text);
    // Setting the edit's text by code can raise EN_CHANGE as well. Comparing with the stored name
    // keeps that, and an edit that changes nothing, from starting another query.
    if (Bounded(name, 32) != text) {
      Text(name, 32, text);
      Reload(p);
    }
    return TRUE;
  }
  if (id == 32101) {
    s.flags ^= bit;
    Check(p, 32101, (s.flags & bit) != 0);
    Enable(p, 105, !(s.flags & bit));
    Reload(p);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

INT_PTR CALLBACK PotencialSearchPaneBusWire(HWND p, UINT message, WPARAM wParam, LPARAM) {
  return NamePane(p, message, wParam, 3, PotencialSearch().filter.busWireName, kBusWireAll);
}
INT_PTR CALLBACK PotencialSearchPaneUnique(HWND p, UINT message, WPARAM wParam, LPARAM) {
  return NamePane(p, message, wParam, 4, PotencialSearch().filter.uniqueName, kUniqueAll);
}

// ---- The dialog ----

namespace {

HWND CreatePane(HWND tab, int index) { return CreatePotencialSearchPane(tab, index); }

void AfterPrefixChange(HWND d) { RefillAfterChange(d); }

bool OwnPrefix() { return (PotencialSearch().filter.prefixCode & 8) != 0; }

}  // namespace

// Runs the dialog around the panes. It owns the list, the tab, the prefix controls and the
// settings, while the panes fill the list through the shared state. Prefix changes only refill the
// list; the queries come from the panes.
INT_PTR CALLBACK PotencialSearchDlgProc(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
  PotencialSearchState& s = PotencialSearch();
  PotencialSignRecord& f = s.filter;
  ListControlDesc& desc = PotencialSearchListDesc();
  switch (message) {
    case WM_INITDIALOG: {
      // The descriptor's widths are copied once, before InitListControlColumns first gets the
      // descriptor together with the user's list ini. The copy serves the restore command; taken
      // at a later opening, it could hold widths the user has changed.
      if (!s.defaultWidthsKept) {
        memcpy(s.defaultWidths, desc.saved_widths, sizeof s.defaultWidths);
        s.defaultWidthsKept = true;
      }
      s.dialog = d;
      ClearSearchHit();
      if (!s.settingsRead) ReadPotencialSearchSettings();
      // Must be taken before the layout call: this is the size from the dialog template, used as
      // the base for the minimum size in WM_SIZE and as the target of the restore command.
      GetWindowRect(d, &s.templateRect);
      LayoutPotencialSearchDialog(d, s.pointX, s.pointY, s.sizeX, s.sizeY);
      if (HMENU system = GetSystemMenu(d, FALSE)) {
        // "Default" is the starting text of the buffer that VrSysString is given for the menu
        // item.
        char text[64] = "Default";
        VrSysString(1536, text, sizeof text);
        InsertMenuA(system, 0, MF_BYPOSITION | MF_STRING, kRestoreLayout, text);
        InsertMenuA(system, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
      }
      Check(d, kAllPrefixesBox, (s.flags & kAllPrefixes) != 0);
      SendDlgItemMessageA(d, kPrefixCombo, CB_LIMITTEXT, 15, 0);
      LoadComboHistory(d, kPrefixCombo, "Prefix", kHistoryFile);
      SetPotencialPrefixControls(d, f, !(s.flags & kAllPrefixes));
      // The list has to exist before the tab creates a pane, because the pane's setup already
      // reloads and fills it. The same holds for s.dialog, through which Reload disables the
      // buttons.
      s.list = InitListControlColumns(d, Resources(), &desc, kUserListIni);
      ListControlResetItems(s.list, &desc, 0, -1);
      HWND tab = FillTabControl(d, Resources(), kTab, 4, 1100);
      // Main group 1..4 becomes tab 0..3; RunPotencialSearchDialog makes sure the group is in that
      // range before the dialog opens.
      s.tab = f.mainGroup - 1;
      if (tab) {
        // The panes are part of the dialog's keyboard and control order.
        SetWindowLongA(tab, GWL_EXSTYLE, GetWindowLongA(tab, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
        TabCtrl_SetCurSel(tab, s.tab);
        CreatePotencialSearchPane(tab, s.tab);
      }
      SetModulRc(Resources());
      SetToolTipWindow(&Tips(), d, kClearMarkers, 4801, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&Tips(), d, kGoTo, 4825, TOOLTIP_SOURCE_MODULE);
      ResetChosenPotencial(d);
      return TRUE;
    }
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE: CallToolTipWindow(&Tips(), d, wParam, lParam); return FALSE;
    case WM_TIMER: CallTimerToolTipWindow(&Tips(), d); return FALSE;
    case WM_MOVE: GetWindowTopLeft(d, &s.pointX, &s.pointY); return FALSE;
    case WM_SIZE: {
      POINT size{};
      GetMinTrackSizeFromRect(d, s.templateRect.left, s.templateRect.top, s.templateRect.right, s.templateRect.bottom,
                              &size);
      RECT now;
      GetWindowRect(d, &now);
      const int w = now.right - now.left, h = now.bottom - now.top;
      // Takes the larger of the actual and the minimum size. With a minimum of 500 and a width of
      // 450, 500 is stored and the layout widens the window; the WM_SIZE this causes then finds
      // nothing to correct, so the calls end there.
      const int width = w > size.x ? w : size.x, height = h > size.y ? h : size.y;
      if (width != w || height != h) {
        s.sizeX = width;
        s.sizeY = height;
        LayoutPotencialSearchDialog(d, now.left, now.top, width, height);
      } else {
        s.sizeX = w;
        s.sizeY = h;
      }
      return FALSE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The dialog gets draw requests from two sources: rows of its list, drawn here without the
      // sign picture, and items of the popup menu, which go to the menu drawing.
      if (item && static_cast<int>(item->CtlID) == kList) DrawPotencialListRow(item, s.list, &desc, false);
      else MenuBarOwnerDraw(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      return TRUE;
    }
    case WM_MEASUREITEM: MeasureMenuBar(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); return TRUE;
    case WM_HELP: Help(d, kSearchHelpTopic); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kTab) {
        // The notification code may change the tab and then builds the new pane through
        // CreatePane. The result goes through a local because the old index is needed as input by
        // the same call.
        int selected = s.tab;
        TabControlNotify(&s.pane, Resources(), s.tab, n, &selected, CreatePane, 1110);
        s.tab = selected;
        return TRUE;
      }
      ListControlNotify(d, kList, n, &desc, OnPotencialListSelect, nullptr, nullptr, OnPotencialListDoubleClick,
                        ShowPotencialListMenu, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // The restore command sits in the system menu and so arrives here rather than as WM_COMMAND.
      // It brings back the template's place and size and the column widths kept at the first
      // opening.
      if ((wParam & 0xFFF0) == (kRestoreLayout & 0xFFF0) && wParam == kRestoreLayout) {
        s.pointX = s.templateRect.left;
        s.pointY = s.templateRect.top;
        s.sizeX = s.templateRect.right - s.templateRect.left;
        s.sizeY = s.templateRect.bottom - s.templateRect.top;
        LayoutPotencialSearchDialog(d, s.pointX, s.pointY, s.sizeX, s.sizeY);
        SetListControlColumnWidths(s.list, desc, s.defaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      if (ApplDllVezMu* host = Host()) host->host_flags |= 0x200;
      // The handle is cleared together with the window, so nothing later in the shared state
      // refers to a destroyed pane.
      if (s.pane) DestroyWindow(s.pane);
      s.pane = nullptr;
      CloseListControl(&s.list, &desc, kUserListIni);
      CloseToolTipWindow(&Tips(), d);
      // Place and size were kept up to date by WM_MOVE and WM_SIZE, so the state can be written
      // without asking the window again.
      WritePotencialSearchSettings();
      s.dialog = nullptr;
      return FALSE;
    case WM_COMMAND: break;
    default: return FALSE;
  }
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  switch (id) {
    case IDOK: EndDialog(d, IDOK); return TRUE;
    case IDCANCEL:
      // Cancel drops the chosen place, whereas OK leaves it in SearchHit for the caller to use.
      ClearSearchHit();
      EndDialog(d, IDCANCEL);
      return TRUE;
    case kPrefixCombo: {
      if (code != CBN_EDITCHANGE && code != CBN_SELCHANGE) return FALSE;
      if (!OwnPrefix()) return MessageBeep(0), TRUE;
      char text[16] = {0};
      if (code == CBN_EDITCHANGE) {
        GetDlgItemTextA(d, kPrefixCombo, text, sizeof text);
      } else {
        // At CBN_SELCHANGE the combo's edit part does not yet show the new choice, so the text is
        // taken from the list entry. It is then cut to 15 characters to fit the prefix buffer.
        const int index = ComboIndex(d, kPrefixCombo);
        if (index < 0) return TRUE;
        char item[64] = {0};
        SendDlgItemMessageA(d, kPrefixCombo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item));
        snprintf(text, sizeof text, "%s", item);
      }
      if (Bounded(f.prefix, sizeof f.prefix) != text) {
        Text(f.prefix, sizeof f.prefix, text);
        if (code == CBN_SELCHANGE) BuildPotencialName(&f, s.currentSubGroup, s.currentSeries, s.seriesPotencials);
        FillPotencialList(s.list, &desc, f, (s.flags & kAllPrefixes) != 0);
      }
      return TRUE;
    }
    case kFieldButton: {
      if (OwnPrefix()) return MessageBeep(0), TRUE;
      const int field = SelectFieldDialog(d, 0, 0, f.prefixField);
      // Only a positive result is a chosen field; with any other the prefix stays as it was.
      if (field > 0) {
        f.prefixField = static_cast<int16_t>(field);
        AfterPrefixChange(d);
      }
      return TRUE;
    }
    case kHelp: Help(d, kSearchHelpTopic); return TRUE;
    // Unlike OK, this leaves the dialog open, so the user can go on to other hits from the same
    // list.
    case kGoTo: GoToChosenPotencial(); return TRUE;
    case kClearMarkers: ClearHighlightMarkers(1); return TRUE;
    case kAllPrefixesBox:
      s.flags ^= kAllPrefixes;
      Check(d, kAllPrefixesBox, (s.flags & kAllPrefixes) != 0);
      AfterPrefixChange(d);
      return TRUE;
    case kHistoryRemove:
    case kHistoryAdd: {
      if (!OwnPrefix()) return MessageBeep(0), TRUE;
      int changed = 0;
      if (id == kHistoryRemove) DeleteComboTextFromHistory(d, kPrefixCombo, "Prefix", kHistoryFile, 16, &changed);
      else AddComboTextToHistory(d, kPrefixCombo, "Prefix", kHistoryFile, 16, &changed);
      return TRUE;
    }
    // Clears only the position bits. The choice between field and own text (bits 4 and 8) is kept
    // and applies again once a position is picked.
    case 32521: f.prefixCode &= ~3; AfterPrefixChange(d); return TRUE;
    // Sets one bit of a pair and clears the other, so the two never stay set together. Code 10 (2
    // + 8) becomes 9 (1 + 8) here, and 32527 would turn that 9 into 5 (1 + 4).
    case 32522: f.prefixCode = static_cast<int16_t>((f.prefixCode | 1) & ~2); AfterPrefixChange(d); return TRUE;
    case 32523: f.prefixCode = static_cast<int16_t>((f.prefixCode | 2) & ~1); AfterPrefixChange(d); return TRUE;
    case 32527: f.prefixCode = static_cast<int16_t>((f.prefixCode | 4) & ~8); AfterPrefixChange(d); return TRUE;
    case 32528: f.prefixCode = static_cast<int16_t>((f.prefixCode | 8) & ~4); AfterPrefixChange(d); return TRUE;
    default: return FALSE;
  }
}

int RunPotencialSearchDialog(HWND owner) {
  PotencialSearchState& s = PotencialSearch();
  PotencialSignRecord& f = s.filter;
  // A filter without a valid main group gets a starting point in the AC group. This happens before
  // the dialog reads its settings, which use these values as fallbacks.
  if (f.mainGroup < 1 || f.mainGroup > 4) {
    f.mainGroup = 1;
    f.acGroup = f.acSubGroup = f.acSeries = 1;
    f.acNumber = 0;
  }
  const INT_PTR result = DialogBoxParamA(Resources(), "PotencialSignSearchDlg", owner, PotencialSearchDlgProc, 0);
  // The entity lists are dropped since each pane reads them again when it opens. The filter, the
  // flags and the chosen place are kept. The result is the code passed to EndDialog, or -1 when
  // the dialog could not be created.
  s.groups.clear();
  s.subGroups.clear();
  s.series.clear();
  return static_cast<int>(result);
}

}  // namespace schemora
