// The text placement controls the text dialogs share: the 3 x 3 alignment picker (owner-drawn
// buttons 2051..2059, the chosen one filled, the cross of control 2050) and the two offset
// trackbars (positions 0..16) created beside the preview control 1616.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kAlignmentFirstButton = 2051;
constexpr int kAlignmentCross = 2050;
constexpr int kOffsetPreviewControl = 1616;
constexpr int kOffsetTrackbarX = 1617, kOffsetTrackbarY = 1618;
constexpr int kOffsetTrackbarSteps = 16;

void DrawAlignmentPicker(HWND dialog, int alignment);
void CreateTextOffsetTrackbars(HWND dialog);
// The positions of the offsets within -limit..limit: x from the left, y from the top.
int OffsetTrackbarPosition(double offset, double limit, bool vertical);
double OffsetFromTrackbar(int position, double limit, bool vertical);
void SetOffsetTrackbars(HWND dialog, double limit, double x, double y);

}  // namespace schemora
