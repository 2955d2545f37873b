// The symbol groups of a symbol store: the 64 group names (segment 3 of the list element) edited in
// "SzimbolGroupBox", and the current symbol's membership (its 10-byte group link, segment 3 of its
// element) set in "SzimbolToGroupBox" (command 1643). A group that has symbols keeps its index: only
// groups after the last one in use are inserted, deleted or moved.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

namespace datora {

constexpr int kGroupSlots = 64;
constexpr int kGroupNameBytes = 36;
constexpr char kInsertPlaceholder[] = "<Insert>";

struct GroupNames {
  char names[kGroupSlots][kGroupNameBytes] = {};
  bool operator==(const GroupNames& o) const;
};

// The group name table's editing state (one dialog at a time).
struct GroupTableState {
  GroupNames stored;
  GroupNames working;
  int16_t counts[kGroupSlots] = {};  // symbols per group
  int rows = 0;
  int current = 0;
  int openedWith = 0;                // the group current when the dialog opened
  std::string remembered;            // the current row's name when it was selected
  bool editable = false;
};
GroupTableState& GroupTable();

// The highest group with symbols, -1 when none.
int LastUsedGroup(const int16_t* counts);
// The rows of the list: up to the last named or used slot, and the empty new-group row when the
// store may be written and there is room.
int GroupRowCount(const GroupNames& names, const int16_t* counts, bool editable);
// "<Insert>" at the current row, the rows from there down by one: only after the last used group,
// with no placeholder yet and fewer than 64 rows. False: nothing changed (a beep).
bool InsertGroupRow(GroupTableState& t);
// The selected rows after the last used group removed from the bottom up. False when none was.
bool DeleteGroupRows(GroupTableState& t, std::vector<int> selected);
// The current row's name moved to the target row (both after the last used group, the dragged row
// not the last); the target becomes current. False: nothing changed.
bool MoveGroupRow(GroupTableState& t, int target);

// Bit `group` of a 64-bit mask: mode 0 toggles, 1 clears, 2 sets; 64 and above change nothing.
void SetGroupMembership(uint32_t* mask2, int group, int mode);

// The open store's edit permission: every change of the names or of a membership needs it.
bool CanEditStore();

// How the rows of "SzimbolGroupBox" and "SzimbolToGroupBox" are drawn: the names and member
// counts of the groups, the rows shown, the current group and the permission; the assignment list
// also gives the current symbol's working mask and the "Select" strip of its marks (square icons).
struct GroupRowLook {
  const GroupNames* names = nullptr;
  const int16_t* counts = nullptr;
  int rows = 0;
  int current = 0;
  bool editable = false;
  const uint32_t* mask = nullptr;  // the assignment list only
  HBITMAP marks = nullptr;
  int markSize = 0;
};
// One row (or the placeholder of an empty list): a named row its name, the new-group row
// "<Új csoport>...", an unnamed one "(n.) ???"; light green with members, grey the new-group row,
// selected white on dark blue (grey for the current group, blue without the focus). The
// assignment list shows the mark, the name and "(n)" members in three columns.
void DrawGroupRow(const DRAWITEMSTRUCT* item, const GroupRowLook& look);

// Buttons 20001 and 20002 of "SzimbolToGroupBox": the current symbol put into (taken out of)
// every selected group; false (a beep for the caller) when nothing changed or the store is
// read-only.
bool AddSymbolToSelectedGroups(HWND dialog);
bool RemoveSymbolFromSelectedGroups(HWND dialog);

// Makes sure the symbol's element has three segments and writes the 10-byte link into segment 3
// (level 2 for frames); the record-database result.
int WriteSymbolGroupLink(int unit, int kind, int symbol, const uint8_t* record10);

// The group name dialog "SzimbolGroupBox" on the store's table: 1 after OK.
int EditSymbolGroupNames(HWND owner);
// Command 1643: the group assignment of the current symbol.
void AssignSymbolGroupsDlg(HWND window);

}  // namespace datora
