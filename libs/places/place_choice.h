// The choice of the mounting place and panel a command works in, over the carrying module's
// current place and panel (the circuit module's loaded page, the single-line module's plan data).
#pragma once

#include <windows.h>

namespace schemora {

// A place as a 1-based position in the field's place table and a page panel (1..62 for the panel
// kinds 2 and 4, else 0).
struct PlaceAndPanel {
  int place = 1;
  int panel = 0;
};

// The place dialogs' current place and slot set from a carrier's place and panel (the place
// clamped to the table), the place index built again.
void TakePlaceIntoDialogs(const PlaceAndPanel& place);

// "SzerhelyKivBox" opened on `current` (clamped to the table); the chosen place and panel go back
// into `current` and into the plan state. 1 when a place was chosen; 0 when cancelled, or when
// there is no place to choose (message 58), `current` then as it was.
int ChooseMountingPlace(HWND owner, PlaceAndPanel& current);

}  // namespace schemora
