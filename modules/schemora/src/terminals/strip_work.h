// The work tables of the three strip-wide edits of a mounting place (strip change, renumbering,
// type change): one entry per strip with its terminal buffer, planned in the table only and
// applied to the pages by the page workers (strip_page_workers.h). Here: the terminal record
// fields the edits read, the tables, loading a place into them, the planners (the move planner,
// the renumbering edits and the type consistency check) and the counts of the summary box.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/fieldfiles/list_file_records.h"

namespace schemora {

constexpr int kPlaceStrips = 62;       // strips of a mounting place, index 0..61
constexpr int kStripPositions = 1022;  // positions of a strip
constexpr int kStripTypeEntries = 30;  // entries of the plan's strip list; type code = entry + 2
constexpr int kNoRoomPosition = 1023;  // the new position of a mover that found no room

// ---- The fields of a terminal record as the strip edits read them (byte offsets in the record;
// the per-level fields of level l lie 287 * l further) ----
namespace termrec {
inline const uint8_t* Bytes(const TerminalConnectRecord& r) { return reinterpret_cast<const uint8_t*>(&r); }
inline uint8_t* Bytes(TerminalConnectRecord& r) { return reinterpret_cast<uint8_t*>(&r); }
constexpr int kLevel = 287;
// A placed terminal stands on a sheet (above 0; 255 reads as an empty position).
inline bool Placed(const TerminalConnectRecord& r) { return static_cast<int8_t>(Bytes(r)[0]) > 0; }
inline int TypeCode(const TerminalConnectRecord& r) { return Bytes(r)[1]; }
inline void SetTypeCode(TerminalConnectRecord& r, int code) { Bytes(r)[1] = static_cast<uint8_t>(code); }
// The wire byte: above 0 the terminal has wires; negative: its position may be taken over by a
// terminal moved in with its wires; 2 once renumbered (the position is given).
inline int WireByte(const TerminalConnectRecord& r) { return static_cast<int8_t>(Bytes(r)[3]); }
inline void SetWireByte(TerminalConnectRecord& r, int value) { Bytes(r)[3] = static_cast<uint8_t>(value); }
inline int DesignationKind(const TerminalConnectRecord& r) { return static_cast<int8_t>(Bytes(r)[4]); }
inline int ConstructionState(const TerminalConnectRecord& r) { return Bytes(r)[7]; }
inline int BusWireKind(const TerminalConnectRecord& r) { return Bytes(r)[8]; }
inline int LevelCount(const TerminalConnectRecord& r) { return Bytes(r)[9]; }
// Side 0 or 1 of level 0: jumper number, rail start (above 0 a rail range starts here), link code
// (2 or 20 closes a rail range, 4: the position does not count in it).
inline int Jumper(const TerminalConnectRecord& r, int side) { return static_cast<int8_t>(Bytes(r)[16 + side]); }
inline int RailStart(const TerminalConnectRecord& r, int side) { return static_cast<int8_t>(Bytes(r)[18 + side]); }
inline int LinkCode(const TerminalConnectRecord& r, int side) { return static_cast<int8_t>(Bytes(r)[21 + side]); }
inline void SetLinkCode(TerminalConnectRecord& r, int side, int code) { Bytes(r)[21 + side] = static_cast<uint8_t>(code); }
// The range mark of the third kind: a range starts at a non-zero code and ends at code 3.
inline int ThirdCode(const TerminalConnectRecord& r) { return static_cast<int8_t>(Bytes(r)[20]); }
inline void SetThirdCode(TerminalConnectRecord& r, int code) { Bytes(r)[20] = static_cast<uint8_t>(code); }
// Wire end k (0..3) of level l: page (above 0 when used), column, row.
inline int EndPage(const TerminalConnectRecord& r, int level, int k) {
  int16_t v;
  memcpy(&v, Bytes(r) + 23 + kLevel * level + 2 * k, 2);
  return v;
}
inline void SetEnd(TerminalConnectRecord& r, int level, int k, int page, int column, int row) {
  const int16_t v = static_cast<int16_t>(page);
  memcpy(Bytes(r) + 23 + kLevel * level + 2 * k, &v, 2);
  Bytes(r)[31 + kLevel * level + k] = static_cast<uint8_t>(column);
  Bytes(r)[35 + kLevel * level + k] = static_cast<uint8_t>(row);
}
inline int EndColumn(const TerminalConnectRecord& r, int level, int k) { return Bytes(r)[31 + kLevel * level + k]; }
inline int EndRow(const TerminalConnectRecord& r, int level, int k) { return Bytes(r)[35 + kLevel * level + k]; }
// Two neighbouring positions are jumpered on a side when both carry the same number above 0.
inline bool Jumpered(const TerminalConnectRecord& a, const TerminalConnectRecord& b, int side) {
  return Jumper(a, side) > 0 && Jumper(a, side) == Jumper(b, side);
}
}  // namespace termrec

#pragma pack(push, 1)
// The strip change table, per strip.
struct StripMoveEntry {
  uint8_t toSave;
  uint8_t flags[4];   // edited, type changed, moved, renumbered, as loaded
  uint8_t moveState;  // 1 terminals leave, 2 terminals are re-placed within the strip, 3 both
  uint8_t receives;
  uint8_t target[kStripPositions];       // 0 stays, else the 1-based strip number it goes to
  int16_t newPosition[kStripPositions];  // 1-based position in the target strip, 0 not placed
  uint8_t conflict[kStripPositions];
  uint8_t withWires[kStripPositions];
  uint8_t noRoom[kStripPositions];
  uint8_t arrivingStrip[kStripPositions];     // the 1-based strip of the terminal taking it
  int16_t arrivingPosition[kStripPositions];  // the 1-based position that terminal leaves
  int32_t count;                              // the position count as loaded
  TerminalStripBuffer* buffer;
  void* memory;
};
struct StripMoveWork {
  int32_t pending;
  StripMoveEntry strips[kPlaceStrips];
};

// The renumbering table, per strip; the 63rd entry is the sort box's copy.
struct StripNumberEntry {
  uint8_t toSave;
  uint8_t orderChanged;
  uint8_t flags[4];
  // For each new position the 1-based old position of its terminal; -1 an inserted empty
  // position; 0 no terminal.
  int16_t order[kStripPositions];
  uint8_t bound[kStripPositions];
  int32_t count;
  TerminalStripBuffer* buffer;
  void* memory;
};
constexpr int kSortEntry = kPlaceStrips;
struct StripNumberWork {
  int32_t pending;
  StripNumberEntry strips[kPlaceStrips + 1];
};

// The type change table, per strip. Check state bits: 0 jumper conflict, 1 rail range conflict,
// 2 third-range conflict, 3 was in conflict at the last check, 4 the row needs redrawing.
struct StripTypeEntry {
  uint8_t typeMapPending;
  uint8_t flags[4];
  uint8_t typesPending;
  uint8_t toSave;
  uint8_t check[kStripPositions];
  uint8_t newType[kStripPositions];  // 0 unchanged, else 2..31
  uint8_t present[kStripTypeEntries];
  uint8_t typeMap[kStripTypeEntries];  // the replacement code of an entry's terminals, below 2 none
  TerminalStripBuffer* buffer;
  void* memory;
};
struct StripTypeWork {
  int32_t pending;
  StripTypeEntry strips[kPlaceStrips];
};
#pragma pack(pop)

static_assert(sizeof(void*) == 4, "the tables keep 32-bit pointers");
static_assert(sizeof(StripMoveEntry) == 9217, "a strip change entry");
static_assert(sizeof(StripNumberEntry) == 3084, "a renumbering entry");
static_assert(sizeof(StripTypeEntry) == 2119, "a type change entry");
static_assert(sizeof(StripMoveWork) == 4 + 62 * 9217, "the strip change table");
static_assert(sizeof(StripNumberWork) == 4 + 63 * 3084, "the renumbering table");
static_assert(sizeof(StripTypeWork) == 4 + 62 * 2119, "the type change table");

constexpr uint8_t kCheckJumper = 1, kCheckRail = 2, kCheckThird = 4, kCheckConflicts = 7, kCheckWas = 8,
                  kCheckRedraw = 16;

// The state of the strip-wide edit dialogs (one set for all three).
struct StripEditState {
  int place = 1;  // the current mounting place number
  int strip = 0;  // the current strip index
  int row = 0;    // the current terminal row (-1 none)
  bool readOnly = false;
  StripMoveWork* move = nullptr;
  StripNumberWork* number = nullptr;
  StripTypeWork* type = nullptr;
  // The renumbering's row memory: a selection flag per row and the rows to select after a change
  // (-1 ends the list).
  uint8_t selected[kStripPositions] = {};
  int16_t rows[kStripPositions] = {};
  int rowCount = 0;
};
StripEditState& StripEdit();

// ---- Allocation: the table and one terminal buffer per entry (false after the memory message,
// with everything freed). The strip change also takes the 62 scratch copies of its worker. ----
bool AllocateMoveWork();
bool AllocateNumberWork();
bool AllocateTypeWork();
void FreeStripWork();
// The strip change worker's scratch copies (null outside an allocated strip change).
TerminalStripBuffer* MoveScratch(int strip);

// ---- Loading the current place (StripEdit().place) into a table: every strip's records, wires
// and link flags, its state flags; the first strip with positions becomes current. ----
void LoadPlaceIntoMoveWork();
void LoadPlaceIntoNumberWork();
void LoadPlaceIntoTypeWork();
void ReloadNumberWorkStrip(int strip);
// Loads one strip of the place into the buffer (records, wires, link flags); its count.
int LoadStripRecords(int place, int strip, TerminalStripBuffer* buffer, uint8_t flags[4]);

// ---- The move planner ----
// Sets the target (1-based strip, 0 stays) of the placed positions of the current strip that are
// flagged, with the moves-with-wires mark for those with wires when withWires; a target equal to
// the current strip becomes 0. Returns how many were set.
int SetMoveTargets(int strip, const std::vector<int>& positions, int target, bool withWires);
// Clears the targets of the positions (false, with nothing cleared, when none had a target).
bool ClearMoveTargets(int strip, const std::vector<int>& positions);
// Plans every strip's moves from the targets: positions, conflicts and no-room marks, move
// states; one beep for a run that marks anything. The changes-pending word follows.
void PlanStripMoves();

// ---- The renumbering edits on one entry ----
// Inserts one empty position before row i (false when the strip is full).
bool InsertEmptyBefore(StripNumberEntry& e, int i);
// Removes the empty position at row i (moved to the end, count - 1); false for a placed row.
bool RemoveEmptyAt(StripNumberEntry& e, int i);
// The terminal at row i is jumpered to the row before it.
bool JumperedToPrevious(const StripNumberEntry& e, int i);
// Gives each selected terminal (rows in order) one empty position before it, beeping for those
// refused; the remembered rows are the inserted positions. True when anything was inserted.
bool InsertEmptyBeforeRows(StripNumberEntry& e, const std::vector<int>& rows);
// The double click: removes the first selected empty position, or inserts one before the first
// selected terminal that is not jumpered to the row before. True when the strip changed.
bool InsertOrRemoveAtFirst(StripNumberEntry& e, const std::vector<int>& rows);
// count empty positions before the first selected row that has room and is not jumpered to the
// row before (a beep when none). True when inserted.
bool InsertEmptyRun(StripNumberEntry& e, const std::vector<int>& rows, int count);
// Removes the selected empty positions (a beep per selected placed terminal). True when removed.
bool RemoveEmptyRows(StripNumberEntry& e, const std::vector<int>& rows);
// Moves the flagged rows (StripEdit().selected) so that they stand, in their order, at the drop
// row: 0 moved, 1 refused (after a beep) or nothing to do.
int MoveNumberRows(StripNumberEntry& e, int dropRow, int firstDragged);
// Recomputes the entry's order-changed mark and the table's changes-pending word.
void RefreshNumberChanges(StripNumberWork& w, int strip);
// The bound marks of the selection and what it allows.
struct RenumberSelection {
  bool sort = false, insert = false, remove = false;
};
RenumberSelection MarkBoundRows(StripNumberEntry& e, const std::vector<int>& rows);
// The drag set of the selection: the unbound rows flagged and listed; the first one, or -1.
int CollectDragRows(StripNumberEntry& e, const std::vector<int>& rows);

// ---- The type consistency check ----
void CheckStripTypes(int strip);
// New type (code 2..31) of the rows' placed terminals, 0 where it is their own type.
void SetNewTypeOfRows(int strip, const std::vector<int>& rows, int code);
// The replacement of a type entry: 0 when it is the entry itself.
void SetTypeMap(int strip, int entry, int code);
// The changes-pending word of the type table.
void RefreshTypeChanges(StripTypeWork& w);

// ---- Counts of the summary box ----
struct StripChangeCounts {
  int problems = 0;
  int detail[3] = {0, 0, 0};
  int good = 0;
};
StripChangeCounts CountStripMoves(const StripMoveWork& w);
StripChangeCounts CountRenumbering(const StripNumberWork& w);
StripChangeCounts CountTypeChanges(const StripTypeWork& w);

// The notice of changes not yet analysed for the flags (empty: hidden).
std::string StripChangeNoticeText(const uint8_t flags[4], bool readOnly);

}  // namespace schemora
