// Step 1 of the analysis, the cables: every cable mark of the pages (a symbol origin cell of code
// 504 on a wire) becomes a core of a cable between the two mounting places (and panels) its wire
// ends in; the cables of each field are numbered in the order of their end places, their
// identifiers completed, and the final cable, sequence and core numbers go back into the marks
// through the per-page work files.
//
// The cables live in the field's cable file (common/fieldfiles/cable_file.h). Within one table
// entry: requested sequence is `manual_sequence`, assigned sequence is `sequence` (63 while the
// run has reached it, 0 when no mark did), the full flag is `value_22` (2: every core taken) and
// the fixed flag `r_mark` (1: the entry's position was fixed by a mark).
#pragma once

#include <stdint.h>

struct CableTableEntry;

namespace analyra {

// One end of a cable core as the collection found it.
struct CableCoreEnd {
  int page = 0, column = 0, row = 0;
  int place = 0, panel = 0;
};

constexpr int kCableSequenceSlots = 62;
constexpr int kCableInUse = 63;   // the assigned sequence of an entry a mark reached in this run
constexpr int kCableFull = 2;
constexpr int kCableFixed = 1;

constexpr int kMessageCableFieldWithoutPlace = 602;
constexpr int kMessageCableOutOfRange = 603;
constexpr int kMessageCableFixedTaken = 604;
constexpr int kMessageNoFreeCable = 605;
constexpr int kMessageCoreGiven = 606;
constexpr int kMessageCoreAboveCount = 607;
constexpr int kMessageNoFreeCore = 608;
constexpr int kMessageTooManyCables = 609;
constexpr int kTextCoreLine = 661;      // core count and core
constexpr int kTextReservedLine = 662;  // core count and reserved count

constexpr int kMessageUnreadableCable = 2090;  // a rewrite left out a cable whose record did not read

// The module's rewrite of an old-layout cable file (and of ConvertAllCableFiles): every cable's
// optical flags refreshed, and a cable whose record cannot be read kept with record position 0
// and reported, while the others are rewritten. Also the module's check of the default cable type
// (cable_defaults.h): run when a cable is added, not at every record fill.
void UseAnalysisCableRewrite();

// The fields of the plan that an active mounting place (order number 1 or above) belongs to,
// 1..254, by field number.
void MarkUsedCableFields(bool used[256]);

// The end of a mark's wire at the cell: its place and panel (panel 0 in a place whose panels do not
// count, type 4).
CableCoreEnd CableMarkEnd(int page, int column, int row);

// The step reset: "Kábelek alaphelyzetbe állítása.......", ResetCableFiles, and the progress bar
// advanced by the page count unless the reset failed.
void ResetCables(int pageCount);
// Unused fields lose their cable file; in a used field's file every cable keeps its cores' texts
// only and its entry's assigned sequence, full and fixed flags are cleared. 2, or -1 when a table
// cannot be saved.
int ResetCableFiles();

// An occupied symbol origin of a cable mark (cell code 504) on the loaded page.
bool IsCableMarkOrigin(int column, int row);
// The page pass: every cable mark of the loaded page collected, then 5 ticks.
void CollectPageCableMarks(int page);
// One mark of the loaded page: its wire followed to both ends, the ends ordered (lower place
// first; in one place the lower panel first).
void CollectCableMark(int page, int rowTimes80, int column, int row);
// The mark at (column, row) of the loaded page assigned to a cable and a core between the ends.
// Its field's table stays in memory for the page's next mark: it is saved when the page is done
// (CollectPageCableMarks) or the collection is committed.
void AssignCableMark(int column, int row, int page, const CableCoreEnd& start, const CableCoreEnd& end);
// The collection's writes put in place (each field's as one batch, open from its first mark):
// false when one could not be.
bool CommitCollectedCables();
// The collection's writes dropped: every cable file stays as it was before the collection.
void DropCollectedCables();

// The numbering pass after the collection: unused entries removed, the fields' cables numbered,
// the identifiers completed, the work lines written and the files converted. 27 when the run was
// stopped, else 0.
int NumberCables(int pageCount);
void RemoveUnusedCables();
int NumberFieldCables();
int CompleteCableIdentifiers();
int WriteCablePositions();
// Appends the kind-1 line of every placed core of cable j (its record loaded with cores) to its
// mark page's work file. 0 when a work file cannot be opened, else 1.
int WriteCablePositionLines(int field, int j);
// Exchanges two entries of the loaded table through the spare entry behind it; nothing when they
// are equal or either is above 1021.
void SwapCableEntries(int a, int b);

}  // namespace analyra
