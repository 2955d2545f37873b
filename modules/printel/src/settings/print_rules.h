// The rules of the one-page print settings that need no window: fit to paper, one scale for both
// directions, the scales from a preview view, the preview view that shows the drawing and the
// paper, and the paper's corners in drawing units. The edit rules of the fields and the printed
// size text are the page output's (libs/pageoutput/print_settings.h, FormatPaperSizeText).
#pragma once

#include "core/printel_state.h"

namespace printel {

// A view of the drawing: its lowest and highest corner in drawing units.
struct DrawingView {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  double width() const { return xmax - xmin; }
  double height() const { return ymax - ymin; }
};

// Fit to paper: both offsets 0; when the drawing is wider than the paper (width over height), the
// paper's width decides scale X, else its height decides scale Y; without one scale for both the
// other direction fits on its own, with it both take the deciding scale. A drawing or paper of no
// size leaves the values.
void FitToPaper(OnePrintValues& values, bool oneScale, double paperWidth, double paperHeight, double drawingWidth,
                double drawingHeight);

// One scale for both switched on with two different scales: the smaller fit wins, by the same
// aspect rule (the drawing wider than the paper: Y takes X, else X takes Y).
void TakeOneScale(OnePrintValues& values, double paperWidth, double paperHeight, double drawingWidth,
                  double drawingHeight);

// The scales and offsets that print the view on the paper: scale X = paper width / (view width x
// drawing scale) when that width exceeds 0.001 (scale Y the same with one scale for both, else
// from the heights), offsets = -(view origin - drawing origin) x drawing scale x scale.
void FitRatesToView(OnePrintValues& values, bool oneScale, double paperWidth, double paperHeight,
                    const DrawingView& view, double drawingScale, double originX, double originY);

// The drawing position of a paper point (millimetres from the paper's corner):
// (point - offset) / scale / drawing scale + origin, per direction.
void PaperToDrawingPoint(const OnePrintValues& values, double drawingScale, double originX, double originY,
                         double paperX, double paperY, double* x, double* y);

// The view that shows the drawing's extents and the paper's frame together, widened in one
// direction to the window's width over height and centred there.
DrawingView FitPreviewView(const DrawingView& extents, const DrawingView& paperFrame, double windowAspect);

}  // namespace printel

namespace printel {

// The paper frame's edges and corners, as the pointer grabs them: the frame's low and high X and
// low and high Y edge in drawing units (low X is the paper's left edge, low Y its bottom edge).
enum FrameGrab {
  kGrabNone = 0,
  kGrabHighYLowX = 1, kGrabHighY = 2, kGrabHighYHighX = 3, kGrabHighX = 4,
  kGrabLowYHighX = 5, kGrabLowY = 6, kGrabLowYLowX = 7, kGrabLowX = 8,
  kGrabWhole = 9
};

// What a frame drag works with: the paper (millimetres), the drawing's scale and origin.
struct FrameGeometry {
  double paperWidth = 0, paperHeight = 0;
  double drawingScale = 1, originX = 0, originY = 0;
};

// One step of a frame drag from the values of its start: a dragged edge takes the pointer's
// drawing position while the opposite edge stays, its direction's scale and offset following; the
// whole frame moves its offsets by the pointer's way from the grab point. With one scale for both
// an edge's scale sets the other too. False (the values back at the start) when a scale would
// pass 10 or the frame would turn over or be narrower than 1 millimetre.
bool DragFrame(OnePrintValues& values, const OnePrintValues& start, int grab, const FrameGeometry& g, bool oneScale,
               double pointerX, double pointerY, double grabX, double grabY);

}  // namespace printel
