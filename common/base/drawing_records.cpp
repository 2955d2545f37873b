// The shared polyline and the writers of line, text and circle records.
#include "common/base/drawing_records.h"

#include <math.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace common {

// Points gather in one static polyline, are copied without neighbouring repeats into the host's
// element buffer through SetLine, and are then drawn by LineDraw or stored by record_write. Texts
// and circles skip the polyline and fill the element with SetText or SetArc just before
// record_write. The polyline outlives the call that filled it, so a new figure has to start with a
// styled AddPolylinePoint or with SetRectanglePolyline, or it continues the last one. The arc and
// colour functions bypass this path and change the host's settings block directly.
SharedPolylineBuffer& SharedPolyline() {
  static SharedPolylineBuffer polyline;
  return polyline;
}

}  // namespace common

namespace {

constexpr int kUniformColourMode = 13;
constexpr int32_t kUniformColourFlag = 0x800;

DrawingSettingsBlock* ElementSettings() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

// The shared points without the repeats, as the element buffer takes them; their count.
int DistinctSharedPoints(DrawPoint* points) {
  const SharedPolylineBuffer& line = common::SharedPolyline();
  // The count is a plain public field, so it is brought into 0 to 255 before it bounds the loop:
  // -1 is taken as 0 and 300 as 255.
  int count = line.count < 0 ? 0 : line.count > SHARED_POLYLINE_POINTS ? SHARED_POLYLINE_POINTS : line.count;
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const DrawPoint& p = line.points[i];
    // The comparison is exact and looks only at the last kept point: A, A, B, A becomes A, B, A,
    // so a closed outline keeps its closing point.
    if (kept > 0 && points[kept - 1].x == p.x && points[kept - 1].y == p.y) continue;
    points[kept++] = p;
  }
  return kept;
}

}  // namespace

void AddPolylinePoint(const LineStyleData* style, double x, double y) {
  SharedPolylineBuffer& line = common::SharedPolyline();
  if (style) {
    line.style = *style;
    // Restarting resets just the count; the old points stay in the array beyond it until they are
    // overwritten.
    line.count = 0;
  }
  if (line.count < 0) line.count = 0;
  if (line.count >= SHARED_POLYLINE_POINTS) return;
  line.points[line.count++] = {x, y};
}

void AddPolylinePointRef(const LineStyleData* style, const double* x, const double* y) {
  // A missing coordinate drops the whole call, so a style passed with it does not restart the
  // polyline either.
  if (!x || !y) return;
  AddPolylinePoint(style, *x, *y);
}

void SetRectanglePolyline(const LineStyleData* style, double x, double y, double width, double height) {
  SharedPolylineBuffer& line = common::SharedPolyline();
  // Without a style the rectangle takes the style of the figure before it; the points are replaced
  // in both cases.
  if (style) line.style = *style;
  line.points[0] = {x, y};
  line.points[1] = {x, y + height};
  line.points[2] = {x + width, y + height};
  line.points[3] = {x + width, y};
  line.points[4] = {x, y};
  line.count = 5;
}

void StorePolylineInElementBuffer(LineStyleData style) {
  if (!ElementSettings()) return;
  DrawPoint points[SHARED_POLYLINE_POINTS];
  int count = DistinctSharedPoints(points);
  SetLine(&style, count, points);
}

void DrawSharedPolyline(void) {
  set_draw_maszk(1);
  StorePolylineInElementBuffer(common::SharedPolyline().style);
  LineDraw(1);
}

void WritePolylineRecordAt(double dx, double dy) {
  SharedPolylineBuffer& line = common::SharedPolyline();
  if (line.count < 2) return;
  int count = line.count > SHARED_POLYLINE_POINTS ? SHARED_POLYLINE_POINTS : line.count;
  for (int i = 0; i < count; ++i) {
    line.points[i].x += dx;
    line.points[i].y += dy;
  }
  DrawingSettingsBlock* s = ElementSettings();
  if (!s) return;
  StorePolylineInElementBuffer(line.style);
  // Repeats are dropped on the way into the element buffer, so its own count decides here: two
  // equal points pass the first test but leave one point and no record.
  if (s->elementPointCount > 1) record_write(DC_REC_LINE);
}

void SetLineInElementBuffer(double x1, double y1, double x2, double y2) {
  if (!ElementSettings()) return;
  const DrawPoint points[2] = {{x1, y1}, {x2, y2}};
  SetLine(nullptr, 2, points);
}

int WriteTextRecord(TextStyleData style, double x, double y, double angle, int maxLength, const char* text) {
  if (!text || !text[0]) return 0;
  const int length = static_cast<int>(strnlen(text, DC_MAX_TEXT_LENGTH));
  // A text longer than the room the caller has for it is left out whole rather than cut.
  if (maxLength > 0 && length > maxLength) return 0;
  style.TextDirection = angle;
  const DrawPoint at = {x, y};
  SetText(&style, length, &at, text);
  return record_write(DC_REC_TEXT) ? 1 : 0;
}

void WriteCircleRecord(const LineStyleData* style, double x, double y, double radius) {
  // A full circle: the box corners, then start and end at the same point.
  const DrawPoint points[4] = {{x - radius, y - radius}, {x + radius, y + radius}, {x + radius, y + radius},
                               {x + radius, y + radius}};
  SetArc(style, points);
  // The transform works on the arc that SetArc has just placed, so it has to stand between filling
  // the element and writing it.
  ArcTranszformacio();
  record_write(DC_REC_ARC);
}

void SetUniformDrawColor(int colour) {
  ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* s = ElementSettings();
  if (s) {
    for (int32_t& entry : s->colourTable) entry = colour;
    s->colourMode = kUniformColourMode;
  }
  // The flag is set even when the host has no settings block and the colour table could not be
  // filled.
  if (host) host->host_flags |= kUniformColourFlag;
}

// From 0 to 90 degrees this adds ten points. From 0 to 95 it adds the same ten, because the end
// angle gets no point of its own, and an end below the start adds none.
void AppendArcPointsToLine(double startAngle, double endAngle, double radius, double centreX, double centreY) {
  const ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_settings) return;
  DrawingSettingsBlock* s = host->drawing_settings;
  constexpr double kTwoPi = 6.283185005187988;  // two pi as a single-precision number
  int count = s->elementPointCount < 0 ? 0 : s->elementPointCount;
  // Counted in whole steps, so that a long arc cannot run on through rounding.
  for (int step = 0; startAngle + 10.0 * step <= endAngle && count < DC_MAX_LINE_POINTS; ++step) {
    const double t = (startAngle + 10.0 * step) * kTwoPi / 360.0;
    s->elementPoints[count].x = cos(t) * radius + centreX;
    s->elementPoints[count].y = sin(t) * radius + centreY;
    ++count;
  }
  s->elementPointCount = count;
}
