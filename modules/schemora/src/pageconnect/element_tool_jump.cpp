// The element tool's jump cell (see element_tool_jump.h).
#include "pageconnect/element_tool_jump.h"

namespace schemora {

ElementToolJumpCellState& ElementToolJumpCell() {
  static ElementToolJumpCellState state;
  return state;
}

}  // namespace schemora
