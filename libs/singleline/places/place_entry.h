// The location entry of this module (command 10014): the shared mounting-place dialog of
// libs/places on the current field's places, at the facility level (no field open) with the
// template "SzerhelyMegadRootBox" and its button 1615 to the place delete list.
#pragma once

#include <windows.h>

#include "libs/places/place_choice.h"

namespace linova {

constexpr int kPlaceDeleteListButton = 1615;
constexpr int kPlaceDeleteListTooltip = 4664;

// True when the project settings name no field (current field 0 or 255).
bool PlaceEntryAtFacilityLevel();

// The dialog on the module's place table: Cancel puts the table back, OK with changes stores it
// (new places get their elements; a failed element deletes the ones made and drops the changes as
// Cancel does). 0; -1 when the working copy could not be had.
int OpenSinglPlaceEntryDialog(HWND owner);

// Command 10014: the module's current place and panel into the dialog and the chosen ones back.
void SinglPlaceEntryCommand();

// The place choice of the equipment dialogs on the module's current place and panel: 1 when a
// place was chosen, which is then the module's and the plan state's current place (its table
// position and page panel in `chosen`); 0 when cancelled or there is no place, the module's place
// and panel then as they were.
int ChooseSinglMountingPlace(HWND owner, schemora::PlaceAndPanel* chosen);

}  // namespace linova
