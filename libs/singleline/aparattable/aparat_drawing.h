// The drawing of a main apparatus table into the paste store: a title row over one or more column
// blocks side by side, each block a run of the group's devices, one row each with place,
// designation, name, type, text and three attribute/value pairs; lines and texts only, at the
// origin with y upwards, so that the table hangs below and right of its insertion point.
#pragma once

#include <vector>

#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"

namespace linova {

constexpr int kMostAparatBlocks = 10;

// The columns of one block: place, designation, name, type, text, three attribute and three value
// slots.
struct AparatBlockWidths {
  double place = 0, sign = 0, name = 0, type = 0, text = 0;
  double attribute[3] = {0, 0, 0};
  double value[3] = {0, 0, 0};
  double block = 0;
};

// How a table of n rows falls into blocks and how wide each block is.
struct AparatTableLayout {
  int blocks = 1;
  int perBlock = 0;             // p: rows a block takes
  int rowCount = 0;             // n
  int first[kMostAparatBlocks] = {};  // a block's first and last row (last < first: empty)
  int last[kMostAparatBlocks] = {};
  AparatBlockWidths widths[kMostAparatBlocks];
  double rowHeight = 0;         // r
  double width = 0;             // W
  double height = 0;            // H, negative
  bool cut = false;             // drawn: a text found no room in the paste store (said on the message line)
};

// The rows of group g (0..25): indices into the row array of the rows whose table group is g + 1.
std::vector<int> AparatGroupRows(const std::vector<MainAparatRow>& rows, int group);
// The blocks of n rows of row height r: with the automatic count as many rows a block as the room
// below the heading takes (at least 1; above 10 blocks the rows are spread over 10), else the fixed
// count 1..10 with p = n / count rounded up.
void SplitAparatBlocks(const MainAparatTableState& s, int n, double room, AparatTableLayout* layout);
// The whole layout (blocks, widths, W and H) of the group's rows, with the host's scale factor.
AparatTableLayout LayoutMainAparatTable(const MainAparatTableState& s, const std::vector<MainAparatRow>& rows,
                                        const std::vector<int>& groupRows, double scale, double room);

// The table of the current group (the shown group) from the working settings and the rows drawn
// into the paste store (selected by the caller); the text positions of its three styles set to 4,
// 3 and 3. The layout drawn, also kept as the last one.
AparatTableLayout DrawMainAparatTable();
// The same for a group of the caller's.
AparatTableLayout DrawMainAparatTableOf(int group);
const AparatTableLayout& LastAparatTableLayout();

}  // namespace linova
