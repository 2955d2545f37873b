// The walk over a built-in symbol's shape, written once for every output that draws symbols (the
// printer, the DXF file): the host's symbol shape table decoded command by command, each figure put
// into the element buffer in sheet coordinates and handed to the output's sink.
//
// The symbol is the element buffer's symbol placement: its style names the set and the number and
// carries the line style, colour and line width number (attributes 0, 1 and 2) and the sizes in
// millimetres (width for x, height for y); the insertion point and the angle place it. A shape's
// coordinates are shape units: a coordinate c is c x 0.00005 (single precision) times the size
// (times the element's factor of that axis when it is not 0).
#pragma once

#include <stdint.h>

namespace pageoutput {

// What a symbol's shape is drawn through. When a routine is called, the figure is in the element
// buffer, taken through the symbol's placement; the buffer's line style is the symbol's, its fill
// style a solid fill (kind 0) in the symbol's colour.
class SymbolShapeSink {
 public:
  virtual ~SymbolShapeSink() = default;
  virtual void Polyline() = 0;       // the element's points
  virtual void FilledPolygon() = 0;  // the element's points as a filled figure
  virtual void Arc() = 0;            // the element's arc: box corners, start and end point
  virtual void FilledArc() = 0;      // the same, filled, with the element's closing value
};

// One command of a shape, its coordinates still in shape units.
struct ShapeCommand {
  enum Kind { Polyline, FilledPolygon, Circle, FilledCircle, Arc, FilledArc } kind = Polyline;
  int pointCount = 0;  // polylines and polygons: their points in `values` as x, y pairs
  // Circles: x, y, r; arcs: x, y, r, start x, y, end x, y (filled: and the closing value). A command
  // never holds more words than the command list.
  int16_t values[5000] = {};
};

// The position of the symbol's commands in the command list of `table` (start entries, then the
// commands), or -1 when the set (0..5) or the number (1..36) is outside the table or the symbol has
// no shape.
int SymbolShapeStart(const int16_t* table, int set, int number);
// Decodes the command at `*position` of the command list and moves `*position` past it; false at
// the end of the shape: the end code, a code that is not a command, or a command that would reach
// past the list's last word.
bool NextShapeCommand(const int16_t* table, int* position, ShapeCommand* command);

// How a symbol outside the table is taken: the printer draws symbol 1 of set 0 in its place, the
// DXF file writes nothing.
enum class OutsideSymbol { FirstOfSetZero, Nothing };

// Draws the element buffer's symbol through `sink` with Drawcore's shape table: places it one
// transform level below the current one (insertion point and angle), sets the element's line style
// from the symbol and a solid fill in its colour with closing value 0, walks the commands, then gives
// back the fill style, the closing value and the record type and lowers the transform level again.
// False when the symbol has no shape (nothing is drawn, nothing changed).
bool DrawSymbolShape(SymbolShapeSink& sink, OutsideSymbol outside);

}  // namespace pageoutput
