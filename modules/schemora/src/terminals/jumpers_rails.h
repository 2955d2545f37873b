// Jumpers and rails drawn between terminals (commands 13025 and 13026): the point input over
// terminals and corner points, the side each link takes on the terminals it joins, and the
// polyline with the link numbers written into the cells.
#pragma once

#include "records/style_records.h"

namespace schemora {

constexpr int kLinkInputPoints = 64;

// The link input: up to 64 points (the first is always a terminal's point); for a rail also the
// picked entry of each point (a terminal's cell, or -1, -1 for a corner) with its flag byte
// (bit 0 first-side rail taken or unusable, bit 1 second-side, bit 2 two-cell, bit 3 side-2 cell).
struct LinkInputState {
  int count = 0;
  double x[kLinkInputPoints] = {};
  double y[kLinkInputPoints] = {};
  int picked[kLinkInputPoints][2] = {};
  unsigned char flags[kLinkInputPoints] = {};
  int startColumn = 0, startRow = 0;  // the jumper's start terminal
  int rail = 0;                       // 1 while the rail command runs
  LineStyleData style{0, 7, 0};       // the rubber line's style
};
LinkInputState& LinkInput();

void StartJumperCommand();
void ContinueJumperCommand();
void JumperStep();
void StartRailCommand();
void ContinueRailCommand();
void RailStep();

// Side 0 first, 1 second. Both write nothing but beep on a refused pair or a taken side.
void CreateJumper(int side, int startColumn, int startRow, int endColumn, int endRow);
void CreateRail(int side);
// The screen restored from the virtual picture and the point list emptied.
void ResetLinkInput();

// The drawing aids of the input: the points entered so far (the host's rubber redraw), and the
// picked terminals of a rail (or the two ends of a jumper) highlighted or drawn normally.
void DrawLinkInputPolyline();
void HighlightLinkInputCells(int highlight);
void HighlightLinkEnds(int highlight, int column1, int row1, int column2, int row2);

}  // namespace schemora
