// Two small services other parts of the module call: snapping a drawing point onto the reference
// point of the grid cell it lies in, and the two designation parts of a terminal (its strip part
// and its terminal part) built from the mounting place and the project's designation signs.
#pragma once

#include <drawcore/types.h>

namespace schemora {

constexpr int kStripTextBytes = 18;
constexpr int kTerminalTextBytes = 10;

// The cell is found by truncation (not rounding as PointToCell does): a point anywhere in
// [5c, 5c + 5) snaps to 5c; columns are held to 0..79, rows to 0..49. Single precision, as the
// rubber bands of the grid commands always had it.
void SnapPointToGridCell(double* x, double* y);
inline void SnapPointToGridCell(DrawPoint* p) { SnapPointToGridCell(&p->x, &p->y); }

// The rubber band of a rectangle from the command's first point to the cursor, both snapped onto
// their cells, in a thin line: flag 4 erases the rectangle drawn last, flag 2 draws the new one; a
// call with neither reports `code` to the host (GumiModHiba).
void GridRectangleRubber(int flags, const char* code);

// Flag bits of BuildTerminalSignTexts: the low byte non-zero when the terminal has a name text;
// 0x10 to add the level suffix to a name too.
constexpr int kTerminalNamed = 0xFF;
constexpr int kTerminalLevelOnName = 0x10;

// stripText has room for 18 bytes, terminalText for 10; place is 1-based (held to the plan's
// places), strip 1..62 (held to it), level 1.. (0 or below: none), name the terminal's name text.
void BuildTerminalSignTexts(char* stripText, char* terminalText, int place, int number, int strip, int flags,
                            int level, const char* name);

}  // namespace schemora
