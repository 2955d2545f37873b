// The printer page's device factors and the mapping of drawing millimetres onto its pixels: the
// millimetres per pixel, the line-width factor and the eight line widths in pixels, the clipping
// rectangle of the page, the drawing-to-device mapping with the paper rates and offsets, and the
// clipping of a segment to the page.
#pragma once

#include <windows.h>

namespace pageoutput {

struct DeviceFactors {
  double mmPerPixelX = 1, mmPerPixelY = 1;
  double lineWidthFactor = 1;   // a quarter of the pixels per millimetre above 4 per millimetre, else 1
  int lineWidths[8] = {0};      // pixels, by width number
  RECT clip = {0, 0, 0, 0};     // 0, 0, HORZRES, VERTRES
};

// One per library that carries the page output.
DeviceFactors& Factors();

// From the printer's page (Printer()) and the drawing-size block's eight line widths: pixel width
// = floor(width / millimetres per pixel + 0.5). Called once per printed page.
void PrepareDeviceFactors();

// X = ((x - origin x) * scale * rate x + offset x) / mm per pixel x; Y = (VERTRES - 1) - ((y -
// origin y) * scale * rate y + offset y) / mm per pixel y; origin and scale of the host's current
// drawing-size block, rates and offsets the print settings' working copies.
void DrawingToDevicePointExact(double x, double y, double* outX, double* outY);
// The same limited to -32768..32767 and then rounded (floor of value + 0.5).
void DrawingToDevicePoint(double x, double y, int* outX, int* outY);
// The inverse of the exact mapping.
void DeviceToDrawingPoint(double x, double y, double* outX, double* outY);

// Cohen-Sutherland clipping of the segment to the rectangle (outcodes left 8, right 2, top 4,
// bottom 1): false when it lies wholly outside; else the ends moved onto the border where they
// cross it.
bool ClipSegment(double* x1, double* y1, double* x2, double* y2, const RECT& clip);

}  // namespace pageoutput
