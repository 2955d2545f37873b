// Drawing the logical grid of a circuit sheet through the host's drawing engine: the table of
// drawing callbacks every sheet drawer goes through, single styled lines, and the wire runs of
// the sheet. Modes: 0 full redraw by the host, 1 screen only, 2 virtual picture only, 3 both.
#pragma once

#include <stddef.h>

#include "records/style_records.h"

namespace schemora {

// The nine drawing functions of the sheet drawers. They default to the host's functions; a block
// preview points them at its own drawers while it draws.
struct DrawingCallbacks {
  void (*lineDraw)(int mode);
  void (*textDraw)(int mode);
  void (*arcDraw)(int mode);
  void (*fillLineDraw)(int mode);
  void (*fillArcDraw)(int mode);
  void (*pasteRedraw)(int mode, int colour, int filter);
  void (*symDraw)(int mode);
  void (*ellipseDraw)(int mode);
  void (*fillEllipseDraw)(int mode);
};
DrawingCallbacks& Callbacks();
// Points the first `count` callbacks (in the order above) back at the host's functions.
void ResetDrawingCallbacks(int count);

// The host's display switches of the sheet (one per kind of content). The module keeps them; the
// connection-point switch lives with the cell accessors (sheet::DisplaySwitches).
struct SheetDrawSwitches {
  int rasterMarks = 1;             // raster marks drawn while 1
  bool terminalTexts = true;       // terminal numbers and panel texts
  bool zeroTerminalNumbers = false;  // terminal texts also for terminals numbered 0
  bool references = true;          // bus-wire reference texts
  bool placeSigns = true;
  bool cableMarks = true;
  bool cableDefaultTexts = true;   // "???" for a cable mark without a cable number
  bool busWireStyleA = false;      // bus wires in style A (else B)
};
SheetDrawSwitches& DrawSwitches();

// The drawers fill the host's drawing record and call the callback of the figure. Texts carry
// the angle (degrees) and the alignment code in their style; arcs are full circles.
void DrawStyledLine(int mode, const LineStyleData* style, double x1, double y1, double x2, double y2);
void DrawStyledPolyline(int mode, const LineStyleData* style, const double (*points)[2], int count);
void DrawStyledText(int mode, const TextStyleData& style, double x, double y, double angle, int alignment,
                    const char* text);
void DrawCircle(int mode, const LineStyleData& style, double x, double y, double radius);
void DrawFilledCircle(int mode, const FillStyleData& fill, double x, double y, double radius);
void DrawFilledPolygon(int mode, const FillStyleData& fill, const double (*points)[2], int count);
void DrawSymbolAt(int mode, const SymbolStyleData& style, double x, double y, double angle);
// Appends at most `most` characters of text (up to its NUL) to the NUL-terminated out of outSize
// bytes, cut to fit.
void AppendLimited(char* out, size_t outSize, const char* text, size_t most);
// The host's two text alignment codes for texts beside a point.
constexpr int kAlignFromPoint = 3;  // the text starts at its point and runs away from it
constexpr int kAlignToPoint = 5;    // the text ends at its point
// The mode bit that prepares a text in the drawing record without drawing it.
constexpr int kPrepareOnly = 0x80;

// The wires of the sheet: diagonal wires cell by cell, horizontal and vertical wires merged into
// one line per straight run, broken at free typed connection points and shortened there by the
// terminal circle radius; bus-wire runs in the bus-wire style (or their group's line) with their
// reference texts at both ends. The row pass also offers every element cell to the place-sign
// drawer; then come the terminal level links, the free connection points and the potential signs.
void DrawSheetWires(int mode);

// One line of cells drawn as DrawSheetWires draws its straight runs: the column c1 from row r1 to
// r2 when c1 = c2 and r1 != r2 (the down flags), else the row r1 from column c1 to c2 (the right
// flags), both ends included; a line whose start lies beyond its end draws nothing.
void DrawStraightWireLine(int mode, int c1, int c2, int r1, int r2);

// The raster marks (a cross at every fifth cell point inside the visible window, rows 2, 7, ...,
// 47 and columns 2, 7, ..., 77), while the raster switch is 1.
void DrawSheetRasterMarks(int mode);

// The terminal circle radius r of the project (0 without settings).
double TerminalRadius();

// The host marker symbol 8 of set 0 at the cell point in the colour (4 x 4 units, angle 0), drawn
// on the screen and the virtual picture; nothing off the grid.
void DrawGridMarkerSymbol(int column, int row, int colour);

}  // namespace schemora
