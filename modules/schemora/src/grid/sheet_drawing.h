// Drawing the logical grid of a circuit sheet through the host's drawing engine: the table of
// drawing callbacks every sheet drawer goes through, single styled lines, and the wire runs of
// the sheet. Modes: 0 full redraw by the host, 1 screen only, 2 virtual picture only, 3 both.
#pragma once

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

// Switches of the sheet drawing that are not connection-point related: bus wires in style A
// (else B).
struct SheetDrawSwitches {
  bool busWireStyleA = false;
};
SheetDrawSwitches& DrawSwitches();

// One straight line in the style, through the line callback.
void DrawStyledLine(int mode, const LineStyleData* style, double x1, double y1, double x2, double y2);

// The wires of the sheet: diagonal wires cell by cell, horizontal and vertical wires merged into
// one line per straight run, broken at free typed connection points and shortened there by the
// terminal circle radius; bus-wire runs in the bus-wire style (or their group's line).
void DrawSheetWires(int mode);

}  // namespace schemora
