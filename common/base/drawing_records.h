// Writers that turn points and texts into drawing records of the current Drawcore store (the
// sheet, or the paste store after DrawingDataAdress (0)).
//
// Lines are built in the library's one shared polyline (a line style and up to 255 points) and
// go through the element buffer of the host's drawing-settings block into a line record; texts
// and circles are written directly. Without a host record the writers that need the element
// buffer write nothing.
#pragma once

#include <stdint.h>

#include <drawcore/types.h>
#include <windows.h>

#include "records/style_records.h"

#define SHARED_POLYLINE_POINTS 255

// The shared polyline: point 0 is the start point.
struct SharedPolylineBuffer {
  LineStyleData style;
  int32_t count;
  DrawPoint points[SHARED_POLYLINE_POINTS];
};

WIN32_BEGIN_DECLS

// With a style: the style is copied and (x, y) becomes point 0 (count 1). Without (null): the
// point is appended, unless 255 points are held already (then it is ignored).
void AddPolylinePoint(const LineStyleData* style, double x, double y);
void AddPolylinePointRef(const LineStyleData* style, const double* x, const double* y);
// The closed rectangle (x, y), (x, y + h), (x + w, y + h), (x + w, y), (x, y): five points, with
// the style copied when one is given.
void SetRectanglePolyline(const LineStyleData* style, double x, double y, double width, double height);
// The element buffer gets the style and the shared points; a point equal to the one before it is
// left out.
void StorePolylineInElementBuffer(LineStyleData style);
// Draws the shared polyline (draw mask 1, LineDraw (1)) without writing it.
void DrawSharedPolyline(void);
// Shifts every shared point by (dx, dy) (the shift stays in the buffer) and writes them as one
// line record; nothing with fewer than two points, or when fewer than two are left once repeated
// points are dropped.
void WritePolylineRecordAt(double dx, double dy);
// The element buffer becomes the line (x1, y1) - (x2, y2).
void SetLineInElementBuffer(double x1, double y1, double x2, double y2);
// A text record of the text (cut at 127 characters) at (x, y) with the angle, in a copy of the
// style. Nothing for an empty text, nor when maxLength is above 0 and the text is longer. 1 when
// a record was written.
int WriteTextRecord(TextStyleData style, double x, double y, double angle, int maxLength, const char* text);
// A full-circle arc record about (x, y), taken through the current transform.
void WriteCircleRecord(const LineStyleData* style, double x, double y, double radius);
// Everything drawn next in one colour: all 32 output colours of the drawing settings become the
// colour, colour mode 13, and the host flags word gets bit 0x800.
void SetUniformDrawColor(int colour);
// Appends an arc to the element buffer's polyline (the host's current polyline record): the points
// centre + radius (cos a, sin a) for a = start, start + 10, ... while a does not pass the end
// (degrees). The angle is turned into radians with two pi in single precision, so the points are
// those the system's drawings always had. Points beyond the record's 256 are left out.
void AppendArcPointsToLine(double startAngle, double endAngle, double radius, double centreX, double centreY);

WIN32_END_DECLS

namespace common {

// The library's shared polyline.
SharedPolylineBuffer& SharedPolyline();

}  // namespace common
