// The placement of the main apparatus tables after the table dialog's OK: the tables already
// placed rebuilt where they stand (on their own pages, the shown page staying shown), and new or
// moved tables placed one by one with the pointer, each as one group "MainAparatTable". The mode
// ([AparatTableMod] "PlaceMod") says which:
//   0 rebuild every placed table, place every group with devices and no table (A to Z);
//   1 move every placed table; 2 rebuild every placed table; 3 place the groups without a table;
//   4 move the current group's table; 5 rebuild it; 6 place it once more (the old one stays).
#pragma once

namespace linova {

constexpr int kAparatTableCommand = 13611;

// The groups' device counts from the rows' table groups.
void RecountTableGroups();
// Whether OK may start the mode with the current group (the table of the modes above).
bool TablePlacementPossible(int mode, int current);

// Modes 0, 2 and 5: each placed table of the mode deleted and drawn again with its group's
// settings at its position and on its layer, or left deleted when its group has no devices now.
void RefreshPlacedTables(int mode);

// The interactive placement of the mode: the next group's table follows the pointer; a click
// places it and goes on with the next one; anything else ends the placement. A table deleted for
// a move is given back when the user cancels before it was placed again, and only then.
void RunTablePlacement(int mode);
void PlaceTableStep();
void EndTablePlacement(bool cancelled);

}  // namespace linova
