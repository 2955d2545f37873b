// The bus-wire labels of a single-line page.
#include "line_labels.h"

#include <math.h>
#include <string.h>

#include "common/base/module_state.h"
#include "common/base/plane_geometry.h"
#include "common/project/plan_data_segments.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace singleline {
namespace {

// Draws bus-wire names along their lines by walking the current drawing records from the start.
// Each accepted line is read into the host's drawing settings block, and the same block's text
// fields are then filled for the output callback. The placement function is pure geometry and
// takes the first two points and the distance. The walk moves the current record and overwrites
// the text buffer, so callers must not rely on either afterwards.
constexpr int kLineRecord = 2;
constexpr int kRightAligned = 2;

}  // namespace

LabelPlace PlaceLineLabel(const DrawPoint& from, const DrawPoint& to, double d) {
  LabelPlace place = {from, 0, 0};
  if (from.y == to.y) {
    const bool right = to.x >= from.x;
    place.at.x += right ? d : -d;
    // From (10, 5) to (2, 5) with d = 3 the point is (7, 5) and the text ends there, so it still
    // reads left to right.
    place.alignment = right ? 0 : kRightAligned;
  } else if (from.x == to.x) {
    const bool up = to.y > from.y;
    place.at.y += up ? d : -d;
    place.alignment = up ? 0 : kRightAligned;
    place.angle = 90;
  } else {
    // The offset (d, 0) turned into the line's direction; the text follows the line.
    const double direction = GetClockwiseLineAngle(from.x, from.y, to.x, to.y);
    double x = d, y = 0;
    // Turns (d, 0) about the origin and then adds the start point, leaving the result in x and y.
    RotateAndOffsetPoint(&x, &y, from.x, from.y, direction);
    place.at = {x, y};
    place.angle = -direction;
  }
  return place;
}

void DrawLineElementLabels(TextOutput text) {
  ApplDllVezMu* host = common::Module().host;
  const ProjectSettingsRecord* settings = common::Module().settings;
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  if (!s || !settings || !text) return;
  const BusWireTable& table = common::PlanData().busWires;
  rewind_record();
  for (int type = next_record(DC_WALK_GENERAL, 1); type != 0; type = next_record(DC_WALK_GENERAL, 1)) {
    if (type != kLineRecord) continue;
    const int graphic = GetGrafikType();
    if (graphic < kFirstBusWireGraphic || graphic > kLastBusWireGraphic) continue;
    // The read must come first: it fills the points and line style used below.
    if (record_data_read(type) == 0 || s->elementPointCount < 2) continue;
    const DrawPoint from = s->elementPoints[0], to = s->elementPoints[1];
    s->elementTextStyle = settings->bus_wire_label_text_style;
    // The whole style was just replaced by the project's, so the line's colour has to be set after
    // it.
    s->elementTextStyle.TextColor = s->elementLineStyle.LineColor;
    memset(s->elementText, 0, sizeof s->elementText);
    // Graphic 14001 gives index 0 and 14255 gives 254.
    const char* name = table.wire_names[graphic - kFirstBusWireGraphic];
    const size_t length = strnlen(name, kLabelCharacters);
    memcpy(s->elementText, name, length);
    s->elementTextLength = static_cast<int32_t>(length);
    // Measured after text and style are set, since both determine the width.
    if (TxtBefHosszUserKiszamol(s->elementText, &s->elementTextStyle) > hypot(to.x - from.x, to.y - from.y)) continue;
    const LabelPlace place = PlaceLineLabel(from, to, settings->bus_wire_label_offset_along);
    s->elementTextPoint = place.at;
    s->elementTextStyle.TextPosition = place.alignment;
    s->elementTextStyle.TextDirection = place.angle;
    text(3);
  }
}

}  // namespace singleline
