// The core names of a cable construction in "CableCoreColorBox": a working table of the record's
// core names edited row by row, a per-user colour list ("CoreColor.ini") and whole sets of names
// loaded from and saved to template files ("*.Clr").
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

namespace datora {

constexpr int kCoreRows = 126;
constexpr int kCoreNameChars = 15;
constexpr char kCoreColourStamp[] = "Brinvexo_STROVAN Windows'9x/NT/XP/Vista/W7 V8.51 Cable Color Stamp";

struct CoreColourState {
  char rows[kCoreRows][32] = {};   // the core name of each row in its first 16 bytes
  uint8_t changed[kCoreRows] = {};
  int count = 0;                   // the construction's core count, 1..126
  int current = 0;
  char templateName[260] = {};
  char templatePath[260] = {};
  bool settingsRead = false;
};
CoreColourState& CoreColours();

// Compares every row with the record's core name of the same index and sets the rows' changed
// flags: true when any row differs.
bool CoreNamesChanged();
// The template file into the rows: 0 loaded; 1 when its stamp is not ours (message 185 with the
// path; no row changed). Rows up to the first "Color%i" missing or starting with "*" are filled; that
// row is emptied and the rows after it keep their names.
int LoadCoreColourTemplate(HWND dialog, const char* path);
// The rows 0..count-1 into a new template file (an existing one is deleted first): 0 written.
int SaveCoreColourTemplate(const char* path);

// The drop-down of a row over its name column: the colour names of "CoreColor.ini" in a sorted
// combo preset with the row's name; Enter or Down takes the choice and moves a row down, Up a row
// up (the drop-down then opens again there), Escape closes it without a choice. 1 when the row's
// name changed.
int CoreColourDropDown(HWND dialog, int row);
// The in-place edit of a row's name (15 characters) over its name column, opened by a double click
// in the label or name column; Down or Up moves a row on and opens it there again. 1 when the row's
// name changed.
int EditCoreNameInPlace(HWND dialog, int row);
// Button 32101 of the cable editor: the dialog on the current construction's record; the record's
// names taken from the changed rows after OK. 1 when the record changed.
int OpenCoreColours(HWND cableEditor);

}  // namespace datora
