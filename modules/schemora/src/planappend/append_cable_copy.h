// The cables of a plan append: the places their ends map to and the break letters of the cables
// in the merged cable set list (the target's cables with the copied ones among them).
#pragma once

#include <windows.h>

#include <string>

#include "planappend/append_state.h"

namespace schemora {

// The cable of the cable mark at (column, row) of the loaded source page joins the copy list once
// per field and number, read from the source field's cable file with its cores and its ends in the
// source's places; a cable whose table or record cannot be read joins the state's unreadable
// cables instead. Marks without a cable (numbers outside 1..1022, fields outside 1..254) add
// nothing.
void CollectPageCable(int column, int row);

// The open field's cables, each field's behind a header entry, in field order (built once; the
// fields that have places in the open field and whose cable file loads). The entries, or null.
AppendCableEntry* BuildTargetCableList();
// A new empty cable set list with room for the target's cables, the copied ones and a header per
// field with places, and a little more. The entries, or null.
AppendCableEntry* AllocCableSetList();
// The target's cables with the copied cables put in among them: their fields, numbers, ends and
// break letters in the open field, as the options and the user's choices ask.
void BuildCableSetList();
// Copy list entry k put into the set list under its field and number in the open field.
void AddCopiedCableToSet(int k);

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

// A cable entry of the set list that the copy brings along.
bool AppendCableCopied(const AppendCableEntry& e);
// The two cables join the same two ends, in the same or in swapped order.
bool AppendSameEnds(const AppendCableEntry& a, const AppendCableEntry& b);
// The set list allocated again and built from the target's cables and the copy list's choices.
void RebuildAppendCableSet();
// A string of the module's resource library, empty when it is missing.
std::string AppendModuleText(int id);
// The start and end target texts of a cable entry in the copy's places (the ends swapped when
// place filter `filterMode` 1 or 2 has the cable's end at `filterPlace`).
void AppendCableTargetTexts(const AppendCableEntry& e, int filterMode, int filterPlace, std::string* start,
                            std::string* end);
// A clash question's line for the cable holding a number or a letter: whose it is (copied or the
// target's), its display number, name, break letter and its two targets in the copy's places (the
// ends shown from the other side when place filter `filterMode` 1 or 2 has its end at
// `filterPlace`).
std::string DescribeAppendCable(const AppendCableEntry& e, int filterMode, int filterPlace);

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

// The number list's item data of a free number n: kFreeNumberRows + n - 1.
constexpr int kFreeNumberRows = 20000;
// The row `row` chosen in the number list for the copied cable at set position `current`: a free
// number (20000 + number - 1) or the set position of a cable whose number it takes. A target
// cable's or another user-fixed cable's number is asked about first (the ends shown from the
// other side when the cable set dialog's place filter `filterMode` 1 or 2 has the cable's end at
// `filterPlace`). The set list is built again when the choice changed it. 0 done, 1 refused.
int CheckCableNumberChange(HWND owner, int current, int row, int filterMode, int filterPlace);

// The cable marks of the page (page base g = new page number - 1): code 502 marks taken off, code
// 504 marks moved to their cables' new fields, numbers and break letters, their cores registered
// in the new cable records, and their fixing, break and core bits cleared as the options say.
void ApplyCableRedirects(int pageBase);

// Registers the core of the cable mark at (column, row) in the cable that field f (1-based) and
// number n of the source became: the outputs are that cable's field, number and break letter, and
// the fixed mark and break letter of its table entry (all 0 when the cable is not in the set
// list). One field's cable file is open at a time, its writes in one batch, and one cable record:
// the record is written when another is needed, the file when another field is (or at the flush).
void WriteAppendCableCore(int field, int number, int column, int row, int coreFlag, int* newField, int* newNumber,
                          int* breakLetter, int pageBase, int* fixedMark, int* tableBreakLetter);
// Writes the open cable record and the open field's table and puts the batch in place: the same as
// WriteAppendCableCore with field and number -1. False when a write or the batch failed (the
// field's file is then as it was before the batch).
bool FlushAppendCableCore();

}  // namespace schemora
