// The terminal type picker SetSorkapocsTipus: a terminal type and code chosen from the terminal
// store of a scope the caller allows, in the tree face "SorkapocsBox" (its procedure exported as
// SorkapocsDlg), or in the list face over all stores (terminals/terminal_list_face); a maker's
// catalogue comes with its own part and hands over to the tree until then.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "libs/masterdialogs/accessory_lists.h"
#include "libs/masterdialogs/terminal_properties.h"
#include "libs/masterdialogs/terminal_records.h"

namespace pickora {

constexpr int kTerminalMakerKind = 7;

struct TerminalPickerState {
  datora::TerminalNameList groups = {};
  datora::TerminalNameList types = {};
  datora::TerminalCodeList codes = {};
  int groupCount = 0;
  int typeCount = 0;
  int codeCount = 0;
  datora::TerminalSelection position = {};
  datora::TerminalSelection callerCopy = {};
  datora::TerminalSelection accessoryCallerCopy = {};
  char code[15] = {0};
  uint8_t typeFlags[datora::kTerminalItems + 1] = {0};   // byte 102 of each listed type's record
  uint8_t codeFlags[datora::kTerminalCodes + 1] = {0};   // byte 117 of each listed code's data
  int callerType = -1;
  int callerCode = -1;
  bool accessoriesAllowed = false;
  int accessoryArgument = 0;    // the caller's accessory argument as given (negative: no double click)
  int firstSelect = 0;          // "FirstSelect": the accessory page first
  int startPage = 0;
  int choicePage = 0;           // the page the choice was made on: 0 terminals, 1 accessories
  bool callerPosition = false;
  bool versionChecked = false;
  // The maker's catalogue: shown for a maker's store until its 1108 asks for the plain dialog.
  bool catalogue = false;
  int makerPosition = -1;       // of the store's maker, -1 for a local store
  int catalogueFormat = 0;      // the store's catalogue format (its maker count)
  int page = 0;                 // the catalogue page shown
  datora::AccessoryLists accessory;
  datora::TerminalTexts texts;  // the filter and property names, read once per picker call
  bool textsLoaded = false;
};
TerminalPickerState& TerminalPicker();

void ResetTerminalPickerPosition();
// The filter and property names of the resource library (their defaults where it has none).
const datora::TerminalTexts& PickerTerminalTexts();
// The record of the position's type, null when the position has no type.
const uint8_t* PositionTypeRecord();
// The page's property list 1651 filled from a type record (null: none) with the picker's names.
void ShowTerminalProperties(HWND page, const uint8_t* typeRecord);
// The lists of the position from the group down, the first element taken where the position
// names none, the type's record and the code's article code read.
// Without fillMissing the position's missing elements stay none (the catalogue's scope change).
void LoadTerminalSelectionLists(int unit, bool fillMissing = true);
// The caller's item as the start position. With catalogueAccessories, a maker 1 to 3 caller's
// accessory (type 2048 and up, code 4096 and up) becomes the accessory position and the start page
// the accessory page.
void PrepareTerminalPreset(bool catalogueAccessories = false);
int RunTerminalTreeSelection(HWND owner, int scopeFlags);
// The type record of a choice made in the list face, handed back with the position.
void TakeTerminalListChoice(const uint8_t* typeRecord);

// The tree face's three lists with their texts, shared with the catalogue's terminal page: shown
// in the window, their commands (a double click posts OK to okTarget; 1220 the cost entry),
// their rows drawn.
void ShowTerminalLists(HWND window);
bool TerminalListsCommand(HWND window, HWND okTarget, int id, int code);
void DrawTerminalListsRow(const DRAWITEMSTRUCT* item);
// The row of a list (1402 groups, 1408 types, 1421 codes) made current as the plain dialog's lists
// make it, the lists below it read again; a row outside the list beeps.
void ChooseTerminalListRow(HWND window, int list, int row);
// The maker's notice on a choice from its catalogue: 0 takes the choice, 1 keeps the dialog open
// (after the jump to the replacement type the user took, shown in the lists' window).
int CheckTerminalRecommended(HWND owner, HWND lists);

}  // namespace pickora

extern "C" INT_PTR CALLBACK SorkapocsDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
