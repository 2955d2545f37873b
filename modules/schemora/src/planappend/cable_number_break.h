// The number and break-letter choices of the current copied cable of the cable set dialog: the
// rows of the number box "KabelSorSzamBox" and the letter box "SetNewCableToBreakInDlgBox", the
// next and previous free number, and a break letter checked against the cables holding it.
#pragma once

#include <windows.h>

#include <vector>

namespace schemora {

// The two flags of the number box, kept while the module is loaded: the numbers held by the
// target's cables (22052) and the free numbers (22053) are listed.
struct CableNumberBoxFlags {
  bool targetCables = true;
  bool freeNumbers = true;
};
CableNumberBoxFlags& CableNumberFlags();

// The number box's rows for the current cable's field after the copy, numbers 1..1022 in order:
// each the set list row of the cable holding it, or kFreeNumberRows + number - 1. A number held by
// a copied cable is always listed, the others as the flags say. *selected is the first row that
// is a free number or the remembered copied cable (any copied cable when none is remembered), -1
// none.
std::vector<int> CableNumberRows(int* selected);

// The next free number above (direction > 0) or below the current cable's number after the copy:
// numbers held in its field by the target's cables or by copies whose number the user fixed are
// taken, copies with automatic numbers are not. 1 with *number set, 0 when there is none, the
// current row is no copied cable, or "KabelRogzites" is on.
int FindFreeCableNumber(int direction, int* number);

// The letter box's 63 rows: for the letters 1..62 the set list row of the cable of the current
// cable's field with the same ends (either way round) that holds it after the copy, else -1; then
// the row "-" (-1). *selected is the first free letter's row, 62 ("-") when all are held.
std::vector<int> CableBreakRows(int* selected);

// Whether letter row `row` (0..62) may be taken for the current cable: "-" always, a letter when
// the cable would keep it or a copy holds it; a row beyond the list beeps.
bool CheckCableBreakChoice(int row);

// Gives the current copied cable letter row `row` (62: no letter, stored as 63). A letter another
// cable holds is asked about with the stop icon: a target's cable with one button (nothing
// stored), a copy with Yes, No and Cancel from the letter box or Yes and No from the combo box,
// Yes taking the letter from it. 1 when the letter box is to stay open (Cancel from the box), else
// 0. The set list is rebuilt after a change.
int SetCableBreakLetter(HWND owner, int row, bool fromBox);

}  // namespace schemora
