// The bus-wire labels of a single-line page: each bus-wire line (graphic type 14001 + the bus
// wire's index, two points or more) shows its bus wire's name along its first segment. The labels
// are not stored; they are drawn each time the page is drawn.
#pragma once

#include <drawcore.h>

namespace singleline {

constexpr int kFirstBusWireGraphic = 14001;
constexpr int kLastBusWireGraphic = 14255;
constexpr int kLabelCharacters = 10;

// Where a label stands: the insertion point, the alignment (0 the text starts at the point, 2 it
// ends there) and the text angle in degrees.
struct LabelPlace {
  DrawPoint at;
  int alignment;
  double angle;
};

// The label of a line from `from` to `to` at the distance d along it from `from`: a horizontal line
// X + d (to the right) or X - d with alignment 2; a vertical one Y + d (upward) or Y - d with
// alignment 2, at 90 degrees; any other line the point (d, 0) turned by the line's direction, the
// text angle the negated direction.
LabelPlace PlaceLineLabel(const DrawPoint& from, const DrawPoint& to, double d);

// The text output a label goes through (the host's TextDraw on the sheet, a writer's in an
// output); it gets the host's text element buffer filled.
using TextOutput = void (*)(int mode);

// Every bus-wire line of the current drawing data: the project's label text block with the line's
// colour, the name of its bus wire (at most 10 characters), skipped when the text is longer than
// the line's first segment; drawn through `text`. Nothing without the host record or the project
// settings.
void DrawLineElementLabels(TextOutput text);

}  // namespace singleline
