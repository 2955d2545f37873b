// The screw connection point search (16003, "CsavarKeresBox"), the bus-wire search (13039/26016,
// "KorvezetKeresBox") and the mounting-place search (13037/26015, "SzerhelyKeresBox"): the field's
// analysis list read into its work buffer, its rows filtered by the place, panel and (two of them)
// bus wire chosen in the dialog, the chosen row shown on its page; OK also makes the place, panel
// and bus wire the plan's current ones, Cancel leaves them as they were.
#pragma once

#include <windows.h>

#include "search/search_list_files.h"

namespace schemora {

void ScrewPointSearchCommand();
void BusWireSearchCommand();
void PlaceSearchCommand();

INT_PTR CALLBACK ScrewPointSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BusWireSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PlaceSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The filter switches of the dialogs: 26015 all places (on also switches all panels on), 26011
// all panels (off also switches all places off), 26016 all bus wires.
void ToggleAllPlaces();
void ToggleAllPanels();
void ToggleAllBusWires();

// The section "LogikalSearchMod" of User.ini: read once by the first bus-wire or place search of
// the module's run, written by those two where a flag changed.
void ReadSearchModeFlags();
void WriteSearchModeFlags();

}  // namespace schemora
