// The aids of the example pictures in the terminal and connection dialogs: the 3 x 3 alignment
// chooser (2050, 2051..2059), the two offset trackbars around the example 1616, collected line
// records drawn into the example, and the wire stubs around a grid cell.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/style_records.h"

namespace schemora {

constexpr int kExampleControl = 1616;
constexpr int kTrackbarSteps = 16;

// One collected line: style, point count and up to 256 points relative to the reference cell.
struct CollectedLine {
  LineStyleData style;
  int32_t count;
  double points[256][2];
};
static_assert(sizeof(CollectedLine) == 4112, "collected line item");

// The text offset the trackbars show and set, and the alignment the chooser shows.
struct ExampleOffsetState {
  double dx = 0, dy = 0;
  int alignment = 0;
  HWND horizontal = nullptr, vertical = nullptr;
  int linesCollected = 0;
};
ExampleOffsetState& ExampleOffset();

void PaintAlignmentGrid(HWND dialog);
void CreateOffsetTrackbars(HWND dialog);
// Both bars moved to the present offset within -range..range.
void SetOffsetTrackbars(double range);
// The bar positions for an offset (horizontal 0 at -range, vertical 16 at -range).
int HorizontalTrackPosition(double offset, double range);
int VerticalTrackPosition(double offset, double range);
void DrawExamplePolylines(int mode, int count, const CollectedLine* items);
void DrawCellWireStubs(int column, int row, double x, double y);

}  // namespace schemora
