// The outlines of the rounded marks: circle or obround, rounded rectangle, plain rectangle, built
// axis-parallel in the sheet's user system (turned there and back when it is rotated) into the
// host's current polyline.
#include "plan_marker_shapes.h"

#include <math.h>

#include <drawcore.h>
#include <hubrix/testing.h>

#include "common/base/drawing_records.h"
#include "core/core.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix {
namespace {

double UserAngle() {
  const DrawingSettingsBlock* s = DrawingSettings();
  return s && s->rotationFlag ? s->rotationAngle : 0.0;
}

DrawPoint Turn(DrawPoint p, double degrees) {
  if (degrees == 0) return p;
  const double a = degrees * M_PI / 180.0;
  return DrawPoint{p.x * cos(a) - p.y * sin(a), p.x * sin(a) + p.y * cos(a)};
}

void StartLine() {
  if (DrawingSettingsBlock* s = DrawingSettings()) s->elementPointCount = 0;
}

void AddPoint(double x, double y) {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || s->elementPointCount >= DC_MAX_LINE_POINTS) return;
  s->elementPoints[s->elementPointCount++] = DrawPoint{x, y};
}

void CloseLine() {
  DrawingSettingsBlock* s = DrawingSettings();
  if (s && s->elementPointCount > 0) AddPoint(s->elementPoints[0].x, s->elementPoints[0].y);
}

// The obround (or circle) of a w x h rectangle with its lower-left corner at the origin.
double Obround(double w, double h) {
  const double hw = w / 2, hh = h / 2;
  if (hw == hh) {
    AppendArcPointsToLine(0, 360, hw, hw, hh);
  } else if (h > w) {
    AppendArcPointsToLine(180, 360, hw, hw, hw);
    AppendArcPointsToLine(0, 180, hw, hw, h - hw);
  } else {
    AppendArcPointsToLine(90, 270, hh, hh, hh);
    AppendArcPointsToLine(-90, 90, hh, w - hh, hh);
  }
  return hw < hh ? hw : hh;
}

// Builds a shape between two points: the corners are taken into the user system, the shape is
// built from the lower-left corner there, then moved and turned back onto the sheet.
template <typename Build>
double BuildBetween(DrawPoint a, DrawPoint b, Build build) {
  const double angle = UserAngle();
  const DrawPoint ua = Turn(a, -angle), ub = Turn(b, -angle);
  const DrawPoint low{ua.x < ub.x ? ua.x : ub.x, ua.y < ub.y ? ua.y : ub.y};
  StartLine();
  const double radius = build(fabs(ub.x - ua.x), fabs(ub.y - ua.y));
  CloseLine();
  if (DrawingSettingsBlock* s = DrawingSettings())
    for (int i = 0; i < s->elementPointCount; ++i) {
      const DrawPoint p{s->elementPoints[i].x + low.x, s->elementPoints[i].y + low.y};
      s->elementPoints[i] = Turn(p, angle);
    }
  return radius;
}

}  // namespace

double BuildMarkerCircleShape(DrawPoint a, DrawPoint b) {
  return BuildBetween(a, b, [](double w, double h) { return Obround(w, h); });
}

double BuildMarkerRoundedRectangle(DrawPoint a, DrawPoint b, double r) {
  return BuildBetween(a, b, [r](double w, double h) {
    const double hw = w / 2, hh = h / 2;
    if (hw < r || hh < r) return Obround(w, h);
    if (r <= 0) {
      AddPoint(0, 0);
      AddPoint(w, 0);
      AddPoint(w, h);
      AddPoint(0, h);
      return 0.0;
    }
    AppendArcPointsToLine(-90, 0, r, w - r, r);
    AppendArcPointsToLine(0, 90, r, w - r, h - r);
    AppendArcPointsToLine(90, 180, r, r, h - r);
    AppendArcPointsToLine(180, 270, r, r, r);
    return r;
  });
}

}  // namespace hubrix

double HubrixBuildMarkerShape(int circle, double x1, double y1, double x2, double y2, double radius) {
  const DrawPoint a{x1, y1}, b{x2, y2};
  return circle ? hubrix::BuildMarkerCircleShape(a, b) : hubrix::BuildMarkerRoundedRectangle(a, b, radius);
}
