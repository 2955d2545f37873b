// The mounting-place dialogs: the definition dialog "SzerhelyMegadBox" on a working copy of the
// field's place table with its new-place dialog "SzerelesNameBox", the place choice
// "SzerhelyKivBox" and the place order "SzerhelyRendezBox". They stand only on the place table of
// common/ and the page's current place and panel, so that another module can carry them.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"
#include "common/project/plan_data_records.h"

namespace schemora {

// The editor itself: the table copied into a working copy of 256 records; Cancel puts back the
// table, its count and the current place and slot; OK gives every new place its element and
// stores the table. Returns 0.
int RunMountingPlaceDialog(HWND owner);
// Command 10014: the page's current place and panel into the dialog, the dialog, and the chosen
// place and panel back into the page and the plan state.
void MountingPlaceCommand();
// The place choice: 1 when a place (and panel) was chosen and made the page's current one, 0 when
// cancelled or when there is no place (message 58).
int ChooseMountingPlace(HWND owner);

// The current place and slot of the dialogs: a 1-based table position and 0..61.
int CurrentPlaceSlot();
void SetCurrentPlaceSlot(int slot);

// The help topic of a place dialog; a list descriptor with its columns' default widths.
void OpenPlaceDialogHelp(HWND dialog, int topic);
ListControlDesc MakePlaceDialogListDesc(const char* section, int control, int columns, int firstTitle,
                                        const int* widths);

// A row of a slot list (0..61) of `place`; placeExists 0 draws the rows greyed.
void DrawPlaceListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, const MountingPlaceRecord* place,
                       int placeExists);
// List box 10207 with the current place's 62 panel names (kinds 2 and 4; disabled for kind 0)
// and 10208 with the current slot's name.
void FillPlacePanelList(HWND dialog);
// Moves the current place to `target` in the place order; with `refill` the dialog's place list
// is filled again. 1 when it moved.
int MovePlaceInOrder(int refill, int target);

}  // namespace schemora

WIN32_BEGIN_DECLS
WIN32_API INT_PTR CALLBACK SzerhelyMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK SzerhelyNameDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK SzerhelyKivDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK SzerhelyRendDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_END_DECLS
