// The services of the later block and device parts, as they are while those parts are missing
// (see block_later_parts.h).
#include "block_later_parts.h"

namespace schemora {


// The device placement keeps the part positions; until it is there the parts keep what they carry.
// The place keys of the cells are written by places/place_cells.cpp.
void UpdateSymbolPartPosition(int, int, int, int) {}
void UpdateAreaCrossReferences(int, int, int, int) {}
// No part specifies the border references of a placed block.
void RefreshBorderReferences(int, int, int, int) {}


}  // namespace schemora
