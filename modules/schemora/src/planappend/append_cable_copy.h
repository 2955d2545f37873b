// The cables of a plan append: the places their ends map to and the break letters of the cables
// in the merged cable set list (the target's cables with the copied ones among them).
#pragma once

namespace schemora {

// The target place of source place p (1-based): for the open field into itself its redirection,
// else its automatic target, else p; otherwise the merged place record made from it (position +
// 1), else its redirection, else its automatic target, 0 when none.
int MapAppendPlaceNumber(int place);

// Where a cable of field `field` (0-based) wished as number `wished` goes in the cable set list,
// which keeps each field's cables in one run behind a header entry in increasing number: the
// number in *number (the wish, or the lowest free number of the run when the wish is taken) and
// the 0-based position for the new entry, -1 for the end of the list. A field without a header
// gets one in field order while the list has room.
int FindCableSlot(int wished, int* number, int field);

// Break-letter modes.
enum { kBreakUnbroken = 0, kBreakBroken = 1, kBreakKeptOnly = 2 };
constexpr int kAllBreakLettersHeld = 62;
constexpr int kNoBreakLetter = 63;
// The break letter of cable set entry i among the cables of its field with the same two ends
// (either orientation): a letter above 61 stays; in modes 1 and 2 a broken cable keeps a letter
// no other holds (63 when it has none); otherwise the lowest free letter of 1..61, 62 when all are
// held. *holder (may be null) is the set position of the cable holding i's previous letter when a
// new letter was chosen, else -1.
int ChooseCableBreakLetter(int i, int mode, int* holder);

}  // namespace schemora
