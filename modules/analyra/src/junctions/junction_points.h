// Step 7 of the analysis, the junction points: a connection-point cell without symbol whose
// connection-point drawing type is 0. For every junction point of every page the step records what
// each of its wires leads to in the junction list of its mounting place ("JunctionList.Inf", unit
// 12, level 0 element list element + 1, segment 1, records of common/fieldfiles/
// junction_list_records.h), then groups the points of each place: the points of one bus wire, and
// points wired to each other, in chains with a first, inner and last point. The group numbers go
// back into the pages through the kind-2 work lines.
//
// While collecting, the points of a place go into a list kept in memory for the rest of the pass
// (a place comes back on many pages, and its list would be written and read again each time), taken
// from the store at the first change to the place; the literal form collects in the junction list
// loader's buffer and writes and reads it at every change of place. The end of the collection
// writes every kept list, its length rounded up to blocks of 20 records (never beyond the list's
// 2048 records). The optimisation writes the exact lengths and
// compacts the unit through "JunctionList.Tmp".
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/fieldfiles/junction_list_records.h"

namespace analyra {

constexpr int kJunctionSlots = 4;
constexpr int kJunctionListRecords = 2048;
constexpr int kJunctionRecordBytes = 169;
constexpr int kJunctionListHeaderBytes = 8;
constexpr int kJunctionRoundingRecords = 20;
constexpr int kJunctionSlotEmpty = 255;
constexpr int kJunctionUnplaced = 255;
constexpr int kJunctionPlaced = 2;
constexpr int kLargestStoredGroup = 255;

enum JunctionRole { kJunctionAlone = 0, kJunctionFirst = 1, kJunctionInside = 2, kJunctionLast = 3 };

constexpr int kMessageJunctionConnections = 612;  // more than four connections at a point
constexpr int kMessageJunctionListFull = 613;     // more than 2048 points in one place
constexpr int kMessageJunctionFieldExit = 614;    // a point wired to a field exit or field link
constexpr int kMessageJunctionNoPosition = 620;   // no free position while ordering
constexpr int kMessageJunctionGroupsBeyond = 2091;  // a place with more than 255 groups

// What the step holds: the place whose list is loaded (-1 none), the group number of every record
// of the loaded list as the ordering counted it (the stored byte holds it up to 255), and the
// lists of the other places collected so far in the page pass, not yet written.
// Where the loaded place's points go: the buffer, or beside it (which the buffer does not mirror)
// the place's kept list, or for a place without a list element (whose points are not stored)
// `unlisted`, which every change to such a place starts empty as the load would the buffer. A
// change of place between lists beside the buffer copies and clears nothing.
enum class JunctionCollection { kBuffer, kKept, kUnlisted };

// The records of a list collected beside the buffer, in blocks that stay where they are while the
// list grows: a growing array moved the whole list into fresh memory at every doubling.
class JunctionRecordBlocks {
 public:
  int Count() const { return count_; }
  void Append(const JunctionRecord& record);
  void Assign(const JunctionRecord* records, int count);
  // The records, in order, to out (room for Count()).
  void CopyTo(JunctionRecord* out) const;
  void Clear();

 private:
  static constexpr int kBlockRecords = 64;
  std::vector<std::unique_ptr<JunctionRecord[]>> blocks_;
  int count_ = 0;
};

struct JunctionStepState {
  int loadedPlace = -1;
  JunctionCollection collecting = JunctionCollection::kBuffer;
  JunctionRecordBlocks unlisted;
  std::vector<int> groups;
  std::map<int, JunctionRecordBlocks> kept;
};
JunctionStepState& JunctionStep();

// The step reset: the unit opened (made when missing), elements 1..255 of levels 0, 3 and 4
// deleted and the signature written; a unit that cannot be opened gives the opener's message and
// ends the step (the opener has stopped the run); the progress bar advances by the page count.
void ResetJunctionList(int pageCount);
// A stopped run: the unit closed as it is (its lists are made anew by the next run), so that the
// circuit module's searches can open it.
void CloseJunctionListAfterStop();
// Every junction point of the loaded page, then two ticks.
void AnalysePageJunctions(int page);
void AnalyseJunctionPoint(int page, int rowTimes80, int column, int row);
// One wire end of the point in the work record. 1 when the point's collection stops (a field exit
// or link, or a fifth connection), else 0.
int AddJunctionConnection(int result, int column, int row, int a, int b, const char* name, const char* text, int page,
                          int c, int extra);
// Keeps the loaded list aside and loads the place's: the one kept in this pass, else the stored
// one. -1 ends the collection: every kept list and the loaded one written (rounded length), none
// loaded after.
void SelectJunctionListPlace(int place);
// Whether the collection keeps the lists of the places in memory (true), or writes the loaded list
// and reads the next place's at every change of place (false: the literal form, for the comparison
// of both).
bool& JunctionListsKept();
// Writes the loaded list as the place's (nothing for an empty list): the exact length or the
// collecting one, tagged "V8.10".
void SaveJunctionList(int place, bool exact);
// The stored length of a list of `count` points: exact, or rounded up to blocks of 20 records and
// capped at the whole list.
int JunctionListLength(int count, bool exact);

// After the pages: every active place's list ordered, numbered, its work lines written and saved
// exact, the place marked optimised; places without points lose their level-1 and level-2
// elements; the unit compacted. The progress bar advances by the page count for each place.
void OptimiseJunctionLists(int pageCount);
// The loaded list ordered into bus-wire groups and chains and numbered; the number of groups.
int OrderJunctionGroups();
// The bus-wire groups in the plan's bus-wire order: the position behind them, -1 with 620.
int OrderJunctionsByBusWire();
void ChainRemainingJunctions(int p);
// Grows the group whose members start at k by the points wired to them, into positions from p on,
// giving them bus wire v: the position behind the group.
int ExtendJunctionChain(int k, int p, int v);
void ExchangeJunctionRecords(int a, int b);
// The ordering grows chains through an index of which points are wired to which (true), or scans
// the unplaced records for every member (false: the literal form, for the comparison of both).
bool& JunctionChainsIndexed();
// The candidate has a slot of kind 4 naming the member's page, column and row.
bool IsJunctionLinkedTo(const JunctionRecord& candidate, const JunctionRecord& member);
// The kind-2 line of every point of the loaded list into its page's work file, with its group.
void WriteJunctionWorkLines();

}  // namespace analyra
