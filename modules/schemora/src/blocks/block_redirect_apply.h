// What placing a block does with the plan tables its cells and lines refer to: every mounting
// place, bus wire with its group, terminal strip and wire type of the block gets its target in
// the plan (the user's choice, else the matched one, else a new entry), the new entries are made
// in the plan's tables, and the block's cells and wire lines are rewritten to the targets.
//
// An application is worked out on copies of the plan's tables first (BlockRedirectWork). Only
// when every table has room for what the block adds does the final application change anything:
// it makes the new place elements of the field store, puts the tables in place and saves them,
// records the new entries as the items' automatic targets (so that placing the same block again
// adds nothing) and rewrites the block's cells. A table that is full refuses the placement with a
// stop box naming it; nothing is merged into an unrelated entry.
#pragma once

#include <stdint.h>

#include <vector>

#include "blocks/block_tables.h"
#include "common/project/plan_data_records.h"

namespace schemora {

// Why an application was refused (0 none): the table that has no room, or a new place whose store
// element could not be made.
enum BlockRedirectRefusal {
  kRedirectFits = 0,
  kRedirectPlacesFull = 1,
  kRedirectBusGroupsFull = 2,
  kRedirectBusWiresFull = 3,
  kRedirectStripsFull = 4,
  kRedirectWireTypesFull = 5,
  kRedirectPlaceElement = 6,
};

// One application: the plan's tables as the block leaves them and each block item's target
// (1-based entry of the plan's table; 0 none).
struct BlockRedirectWork {
  bool hasPlaces = false, hasBusWires = false, hasStrips = false, hasWires = false;
  std::vector<MountingPlaceRecord> places;  // room for 255 records
  int placeCount = 0;
  bool placesChanged = false;
  int placeTarget[kBlockPlaces] = {};
  bool placeIsNew[kBlockPlaces] = {};
  BusWireTable busWires = {};
  bool busWiresChanged = false;
  int busWireNumber[kBlockBusWires] = {};  // the plan bus wire the block's cells go to
  bool busWireIsNew[kBlockBusWires] = {};
  int busWireGroup[kBlockBusWires] = {};   // the group the block bus wire has after the groups step
  int groupMade[kBlockBusGroups] = {};     // the new plan group of a block group (0 none)
  TerminalStripList strips = {};
  bool stripsChanged = false;
  int stripTarget[kBlockStrips] = {};
  bool stripIsNew[kBlockStrips] = {};
  std::vector<uint8_t> wires;  // the wire type table layout
  bool wiresChanged = false;
  int wireTarget[kBlockWireTypes] = {};
  bool wireIsNew[kBlockWireTypes] = {};
  int refusal = kRedirectFits;
};

// The four steps on the work record, in the order the application runs them: 0, or the refusal.
int ApplyPlaceRedirections(BlockRedirectWork& work);
int ApplyBusWireRedirections(BlockRedirectWork& work);
int ApplyTerminalStripRedirects(BlockRedirectWork& work);
int ApplyWireRedirects(BlockRedirectWork& work);

// Works out the application on copies of the plan's tables (nothing changes); with apply 1 it is
// then carried out: the tables saved, the block planes' cells and the block drawing's wire lines
// rewritten to the targets, and the block's items renumbered like them (so that the next placement
// of the block maps every item onto itself). 0 done; the refusal when the block does not fit the
// plan, which apply 1 shows in a stop box with nothing changed.
int ApplyBlockRedirections(int apply);
// The cell rewrite of an application, over the current planes (the block's extent).
void RewriteBlockCells(BlockRedirectWork& work, int lastColumn, int lastRow);

// 1 when the block carries wire types and the plan has its wire table, else 0.
int HasWireRedirectWork();
// Rewrites the block's wire lines of the current drawing store to their targets' graphic types
// and line styles (lines of types without a target stay).
void RecodeBlockWireLines();

// The layer a record placed from the block goes to, from its graphic type and the host's layers:
// the layer it may change.
void MapBlockRecordLayer(int graphicType, int* layer);

}  // namespace schemora
