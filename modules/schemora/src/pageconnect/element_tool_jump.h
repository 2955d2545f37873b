// The element tool's jump cell: where the last jump to a connection target landed while no
// command ran (the flag set, the target's column and row). The element tool reads it; the page
// connection element's dialog clears it before it opens.
#pragma once

namespace schemora {

struct ElementToolJumpCellState {
  int set = 0;
  int column = 0, row = 0;
};
ElementToolJumpCellState& ElementToolJumpCell();

}  // namespace schemora
