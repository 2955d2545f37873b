// The three manufacturer sections of the terminal list when the terminal database is a terminal
// maker's: its terminal data, its accessory catalogue and its function lists, each under its
// title with the maker's name, in the text list; the accessories also as the cost list's items;
// the catalogue and the function lists collected in the counting pass.
#pragma once

#include "walkers/list_walkers.h"

namespace listora {

// The sections of the maker's database on its unit for the walker's operation: the terminal text
// list's lines, the terminal cost list's items, none (the counting pass) or another list's
// operation (its terminals only).
void WalkTerminalMakerSections(int unit, RecordOperation entry);

}  // namespace listora
