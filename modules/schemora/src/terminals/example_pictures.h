// The aids of the example pictures in the terminal and connection dialogs: the 3 x 3 alignment
// chooser (2050, 2051..2059), the two offset trackbars around the example 1616, collected line
// records drawn into the example, and the wire stubs around a grid cell. The chooser, the bars and
// their positions are one mechanism for all these dialogs; each dialog keeps its own offset and
// alignment (the terminal dialogs in ExampleOffset(), the connection name dialog in its work
// record) and passes them in.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/style_records.h"

namespace schemora {

constexpr int kExampleControl = 1616;
constexpr int kTrackbarSteps = 16;
constexpr int kAlignmentCross = 2050, kAlignmentFirstButton = 2051;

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

// The chooser with the alignment (0..8) filled black, 2050 white with its dotted cross.
void PaintAlignmentChooser(HWND dialog, int alignment);
// The two bars (0..16, "Trackbar Control", TBS_TOP | TBS_AUTOTICKS, one TBS_VERT) below and right
// of the example rectangle (dialog client coordinates), `gap` away and `thickness` thick, with
// the control ids given (0: none).
void CreateTrackbarPair(HWND dialog, const RECT& example, int gap, int thickness, int horizontalId, int verticalId,
                        HWND* horizontal, HWND* vertical);
// The bar position of an offset within -range..range, truncated: horizontal 0 at -range, vertical
// 16 at -range; and the offset of a position.
int OffsetTrackbarPosition(double offset, double range, bool vertical);
double OffsetFromTrackbar(int position, double range, bool vertical);
// Both bars moved to the offset.
void SetTrackbarPair(HWND horizontal, HWND vertical, double range, double x, double y);

// The terminal dialogs' forms over their ExampleOffset(): the chooser, the bars around the example
// in frame 10304 (the controls 1617 and 1618, as the connection name dialog's), the bars moved to
// the present offset.
void PaintAlignmentGrid(HWND dialog);
void CreateOffsetTrackbars(HWND dialog);
void SetOffsetTrackbars(double range);
inline int HorizontalTrackPosition(double offset, double range) { return OffsetTrackbarPosition(offset, range, false); }
inline int VerticalTrackPosition(double offset, double range) { return OffsetTrackbarPosition(offset, range, true); }

// The connection name dialog's form: its bars are the controls 1617 and 1618 beside its example.
constexpr int kOffsetPreviewControl = kExampleControl;
constexpr int kOffsetTrackbarX = 1617, kOffsetTrackbarY = 1618;
void CreateTextOffsetTrackbars(HWND dialog);
void SetOffsetTrackbars(HWND dialog, double range, double x, double y);
void DrawExamplePolylines(int mode, int count, const CollectedLine* items);
void DrawCellWireStubs(int column, int row, double x, double y);

}  // namespace schemora
