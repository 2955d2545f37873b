// Command 325: a rectangle of a single-line page moved to another point of the page or to a point
// of another page of the field, with a live preview and the offsets at the cursor; every
// single-line equipment inside keeps its device record in step (position, angle and page).
//
// Two rubber-band stages on the host's command chain: the selection rectangle (first corner, then
// the second, which is also the base point of the move), and the move to the target point. Between
// them the user may change pages with the page commands.
#pragma once

#include <drawcore.h>

#include "records/style_records.h"

namespace linova {

constexpr int kBlockMoveCommand = 325;

struct BlockMoveState {
  bool styleRead = false;
  LineStyleData style{1, 0, 4};       // [SingleLineBlockSet], the selection rectangle's style
  LineStyleData styleAsRead{1, 0, 4};
  LineStyleData savedCurrent{0, 0, 0};
  DrawPoint first{0, 0};              // the first corner
  DrawPoint base{0, 0};               // the second corner: the base point of the move
  DrawPoint corners[2] = {{0, 0}, {0, 0}};  // ordered: smaller x and y first
  int sourcePage = 0;
};
BlockMoveState& BlockMove();

void StartBlockMoveCommand();
void BlockSelectRubber(int flags);
void BlockSelectStep();
void BlockMoveRubber(int flags);
void BlockMoveStep();
// Page 1 has a title block of its own: a move between page 1 and another page switches it.
bool CrossesFirstPage(int from, int to);
// The preview's text on another page than the source (Windows-1250): the block moved from the
// source page to the target page.
void BlockMovedText(int sourcePage, int targetPage, char* out, int size);

}  // namespace linova
