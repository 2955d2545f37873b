// The mounting-place dialogs: the definition dialog "SzerhelyMegadBox" on a working copy of the
// field's place table with its new-place dialog "SzerelesNameBox", the place choice
// "SzerhelyKivBox" and the place order "SzerhelyRendezBox". They stand only on the place table of
// common/ and the current place and slot kept here; the carrying module brings the page's current
// place and panel in and takes them back out.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"
#include "common/project/plan_data_records.h"

namespace schemora {

// How a module builds the definition dialog. The circuit module takes the defaults. The
// single-line module opens the facility's places with the template "SzerhelyMegadRootBox" and
// its button 1615, which runs a dialog of the module over the working copy: when that returns
// non-zero it has stored the places already, so Cancel is disabled from then on (Escape and the
// close box do nothing either) and OK takes the working copy whatever else changed.
struct PlaceDialogOptions {
  const char* templateName = "SzerhelyMegadBox";
  int extraButton = 0;   // 0: none
  int extraTooltip = 0;  // a string of the module's resource library
  bool extraEnabled = false;
  int (*extraCommand)(HWND dialog) = nullptr;
  // A new place whose element cannot be made: false, message 991 and the dialog stays open; true,
  // the elements made are deleted again and the dialog ends as if cancelled.
  bool failedElementsCancel = false;
};

// The editor itself: the table copied into a working copy of 256 records; Cancel puts back the
// table, its count and the current place and slot; OK gives every new place its element and
// stores the table (nothing when nothing changed). Returns 0; -1 when the working copy could not
// be had (no dialog then).
int RunMountingPlaceDialog(HWND owner, const PlaceDialogOptions& options = PlaceDialogOptions());
// The room of a place table grown to `count` records: 4 more, at most 255.
int GrownPlaceTableRoom(int count);
// The place choice "SzerhelyKivBox" on the current place and slot: 1 when chosen, 0 when
// cancelled.
INT_PTR RunPlaceChoiceDialog(HWND owner);

// The current place and slot of the dialogs: a 1-based table position and 0..61.
int CurrentPlaceSlot();
void SetCurrentPlaceSlot(int slot);

// The help topic of a place dialog.
void OpenPlaceDialogHelp(HWND dialog, int topic);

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
