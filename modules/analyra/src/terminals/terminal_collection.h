// The collection of the terminals of a page into the strips of the terminal connection list: each
// terminal cell becomes a record (kind, levels, construction state, label, target text, the bridge
// numbers of its four sides, where it is drawn and what its wires reach) that joins its strip: a
// terminal with a position given on the sheet goes to that slot and takes in its further
// appearances, a multi-level terminal collects its levels from separate cells, unnumbered
// terminals on one bus wire share a slot as far as the project's connection limit allows, and any
// other terminal gets a slot of its own. Contradictions between appearances are reported with both
// positions.
#pragma once

#include "terminals/terminal_slot.h"

struct MountingPlaceRecord;

namespace analyra {

constexpr int kCollectionStripFull = 27;

constexpr int kMessageKindsDiffer = 622;
constexpr int kMessageTargetTextsDiffer = 623;
constexpr int kMessageTooManyAppearances = 624;
constexpr int kMessageNoFreeConnection = 625;
constexpr int kMessageStripFull = 626;
constexpr int kMessageBusWiresDiffer = 673;
constexpr int kMessageLabelsDiffer = 726;
constexpr int kMessageCellBusWiresDiffer = 730;
constexpr int kMessagePartnerTextDiffers = 731;
constexpr int kMessageStatesDiffer = 732;
constexpr int kMessageNoFreeTwoCellConnection = 733;
constexpr int kMessageDirectionsDiffer = 734;
constexpr int kMessageBusWireWithText = 487;
constexpr int kMessageStoredBusWireNewText = 488;
constexpr int kMessageStoredTextNewBusWire = 489;
constexpr int kMessageFirstBridgeSide = 789;  // 789 side 1, 790 side 2, 791 side 3, 792 side 4
constexpr int kMessageMultiLevelBridge = 805;

// Side block kinds of the collection.
constexpr uint8_t kSideBlockFree = 255;
constexpr uint8_t kSideBlockReserved = 120;

// Whether strip k (1..62) of a place is in use: every strip of a place without panels, else the
// strips whose panel name does not begin with ".". A strip not in use is skipped entirely: its
// terminals are not collected and the optimisation leaves it alone.
bool StripInUse(const MountingPlaceRecord& place, int strip);

// The terminal cells of the loaded page, row by row; a full strip or a stop ends the page.
void CollectPageTerminals(int page);
// One connection-point cell (row80 = row × 80): -1 when it was taken, is no terminal or lies on a
// panel not in use; 27 when its strip is full.
int CollectTerminalCell(int page, int row80, int column, int row);
// One resolved wire end of level `level` into the record's side blocks (kind -1: nothing; 5 and a
// junction with a bus wire: the level's bus wire). 1 when no side block was free (after its
// message), else 0.
int StoreTerminalConnection(TerminalSlot work, int level, int kind, int column, int row, int a, int b,
                            const char* name, const char* text, int page, int c, int wireType, int appearances,
                            int twoCell);
// A record as the collection starts it: all zero, every side block free.
void ClearTerminalRecord(TerminalSlot slot);

}  // namespace analyra
