// What the part drawings share: texts with their limits, the sign, page-reference and terminal
// texts, connection and optical marks, the paste store, and the balanced split of a text.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/optical_terminals.h>
#include <tabulon.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/base/plane_geometry.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_graphics_internal.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/element_records.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common::device_graphics {
namespace {

// Without loaded settings this gives a static zero-filled record, so callers need no null check:
// every sign then counts as unset, page references are off and the connection mark radius is 0.
// Being static, it also keeps the style pointers taken from it valid after the call.
const ProjectSettingsRecord& Settings() {
  static const ProjectSettingsRecord kNone = {};
  return Module().settings ? *Module().settings : kNone;
}

// A sign character of the settings is used when it is "!" or above.
bool SignSet(char c) { return static_cast<unsigned char>(c) >= '!'; }

// A stored field may fill its whole width without a closing zero; strnlen stops the read at the
// width.
std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

}  // namespace

TextStyleData Justified(TextStyleData style, int justification) {
  style.TextPosition = justification;
  return style;
}

void Text(TextStyleData style, double x, double y, double angle, int justification, const std::string& text,
          int maxLength) {
  if (text.empty()) return;
  // A maxLength of 0 or below means no limit. With 17, a text of 20 characters keeps its first 17.
  const std::string cut = maxLength > 0 && static_cast<int>(text.size()) > maxLength ? text.substr(0, maxLength) : text;
  WriteTextRecord(Justified(style, justification), x, y, angle, maxLength, cut.c_str());
}

std::string SignText() {
  const char sign = Settings().device_sign;
  std::string text = SignSet(sign) ? std::string(1, sign) : std::string();
  return text + Field(CurrentDevice().designation, 16);
}

// A reference number of 0 or below means that the device has no reference.
bool PageReferenceWanted() { return Settings().draw_page_references != 0 && CurrentDevice().pageReferenceNumber > 0; }

std::string PageReferenceText() {
  const DataSystemStateRecord& d = DataSystemState();
  const PageNumbering& p = Pages();
  char text[64];
  // The stored number leaves out the first two page kinds, so their counts are added: number 7
  // with counts 3 and 2 prints 12 between prefix and suffix. Two fields of at most 8 characters
  // and an int fit easily in 64 bytes.
  snprintf(text, sizeof text, "%s%i%s", Field(d.pageReferencePrefix, 8).c_str(),
           CurrentDevice().pageReferenceNumber + p.counts[0] + p.counts[1], Field(d.pageReferenceSuffix, 8).c_str());
  return text;
}

// The name holds at most 8 characters, prefix included; the sign comes on top, so the result can
// have 9. Null is passed for the cut flag because a shortened name is simply drawn as it is.
std::string TerminalNameText(int index, int kind, const char* stored) {
  char name[9] = {0};
  ShownTerminalName(index, kind, stored, name, nullptr);
  const char sign = Settings().terminal_sign;
  return (SignSet(sign) ? std::string(1, sign) : std::string()) + name;
}

void Stroke(double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&Settings().terminal_outline_line_style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WritePolylineRecordAt(0, 0);
}

void ConnectionMark(double x, double y) {
  const ProjectSettingsRecord& s = Settings();
  const double r = s.connection_mark_radius;
  // Written as a negated comparison so that a NaN radius is turned away along with zero and
  // negative ones.
  if (!(r > 0)) return;
  const LineStyleData line = s.terminal_outline_line_style;
  // The filled disc, then its outline.
  FillStyleData fill = {};
  fill.brush.BrushStyle = 1;
  fill.brush.BrushColor = line.LineColor;
  // The first two points are opposite corners of the square about the centre: (10, 5) with radius
  // 2 gives (8, 3) and (12, 7). The last two are equal, so the figure runs all the way round.
  const DrawPoint points[4] = {{x - r, y - r}, {x + r, y + r}, {x + r, y + r}, {x + r, y + r}};
  SetArc(&line, points);
  SetBrush(&fill);
  ArcTranszformacio();
  // The call names only the record kind, so arc, brush and transformation must be set before it.
  record_write(DC_REC_FILLED_ARC);
  WriteCircleRecord(&line, x, y, r);
}

void OpticalMark(double x, double y, Side side, double angle, const TerminalOpticalJack& jack,
                 const TerminalOpticalFibre& fibre, const char* name) {
  // Outward direction (away from the part) and the direction across it.
  double dx = 0, dy = 0;
  switch (side) {
    case Side::Left: dx = -1; break;
    case Side::Right: dx = 1; break;
    case Side::Bottom: dy = -1; break;
    case Side::Top: dy = 1; break;
  }
  // The across direction is the outward one turned by 90 degrees: Right (1, 0) gives (0, 1). Its
  // sign does not matter, as the marks are symmetric about the outward axis.
  const double px = -dy, py = dx;
  auto stroke = [&](double ax, double ay, double bx, double by) {
    RotateAndOffsetPoint(&ax, &ay, 0, 0, angle);
    RotateAndOffsetPoint(&bx, &by, 0, 0, angle);
    Stroke(ax, ay, bx, by);
  };
  SetWriteLayer(kOpticalLayer);
  if (IsOpticalJack(jack.jackCode)) {
    // Two parallel lines, 1 apart and 1.5 long. At (10, 5) on the Right side they run from x 10 to
    // 11.5 at y 4.5 and 5.5, before the turn.
    for (double side2 : {-0.5, 0.5}) {
      const double sx = x + side2 * px, sy = y + side2 * py;
      stroke(sx, sy, sx + 1.5 * dx, sy + 1.5 * dy);
    }
  } else if (IsOpticalFiber(fibre.fibreCode, fibre.wave & 0xffff)) {
    int direction = fibre.port;
    // Port 0 leaves the direction open, so it is derived from the terminal's name; if the result
    // is still not above 0, no arrow is drawn.
    if (direction == 0) {
      char code[3] = {0};
      direction = ClassifyRxTxPort(0, name ? name : "", code);
    }
    if (direction > 0) {
      // A receiving port's arrow points at the terminal, a sending one's away from it.
      const double tip = direction == 1 ? 1.5 : 3.5, base = direction == 1 ? 3.5 : 1.5;
      double pts[3][2] = {{x + base * dx - 0.5 * px, y + base * dy - 0.5 * py},
                          {x + tip * dx, y + tip * dy},
                          {x + base * dx + 0.5 * px, y + base * dy + 0.5 * py}};
      for (auto& p : pts) RotateAndOffsetPoint(&p[0], &p[1], 0, 0, angle);
      AddPolylinePoint(&Settings().terminal_outline_line_style, pts[0][0], pts[0][1]);
      AddPolylinePoint(nullptr, pts[1][0], pts[1][1]);
      AddPolylinePoint(nullptr, pts[2][0], pts[2][1]);
      WritePolylineRecordAt(0, 0);
    }
  }
  // The connection layer is set whatever layer was current on entry; a caller that needs its own
  // layer back holds a KeepDrawingAttribute.
  SetWriteLayer(kConnectionLayer);
}

KeepDrawingAttribute::KeepDrawingAttribute() : layer_(GetWriteLayer()) {}
KeepDrawingAttribute::~KeepDrawingAttribute() { SetWriteLayer(layer_); }

PasteStoreScope::PasteStoreScope() {
  // The clear below takes no store argument and works on the current store, so the switch must
  // come first, or the sheet would be emptied.
  DrawingDataAdress(0);
  // The drawing starts from an empty store, so that nothing of an earlier drawing is stored with it.
  grafik_layers_clear();
}
// Switches to the sheet, not to the store current before, so scopes must not be nested: the inner
// one's end would send the outer one's drawing to the sheet.
PasteStoreScope::~PasteStoreScope() { DrawingDataAdress(1); }

void StorePasteStore(int device, int segment) {
  if (device < 1 || !Stores().fieldOpen) return;
  char* data = GetPasteDataAdress();
  if (!data) return;
  int32_t used = 0;
  memcpy(&used, data + offsetof(DrawStoreHeader, usedLength), sizeof used);
  // A negative length counts as 0, so the size written never falls below the store's prefix bytes.
  if (used < 0) used = 0;
  if (WriteDeviceSegment(Stores().fieldUnit, device, segment, data, used + DC_STORE_PREFIX_BYTES) >= 0) {
    if (Ond* ond = Module().ond) ond->plan_changed = 1;
  }
}

}  // namespace common::device_graphics

void SplitTextAtBalancedBlank(int split, const char* text, char* line1, char* line2, const TextStyleData* style) {
  if (line1) memset(line1, 0, 73);
  if (line2) memset(line2, 0, 73);
  if (!text || !line1 || !line2) return;
  const std::string whole(text, strnlen(text, 72));
  memcpy(line1, whole.data(), whole.size());
  if (!split || whole.size() < 2 || !style) return;
  const double wholeWidth = TxtBefHosszUserKiszamol(whole.c_str(), style);
  size_t best = 0;
  double bestDifference = 0;
  // The range leaves out the first and last character, so neither line can come out empty.
  for (size_t i = 1; i + 1 < whole.size(); ++i) {
    if (whole[i] != ' ') continue;
    const double before = TxtBefHosszUserKiszamol(whole.substr(0, i).c_str(), style);
    const double after = TxtBefHosszUserKiszamol(whole.substr(i + 1).c_str(), style);
    const double difference = fabs(before - after);
    // Index 0 is never tried, so best == 0 can stand for "none yet"; on a tie the earlier blank
    // stays. With characters of equal width, "Main pump motor" differs by 6 at blank 4 and by 4 at
    // blank 9, giving "Main pump" and "motor".
    if (difference < wholeWidth && (best == 0 || difference < bestDifference)) {
      best = i;
      bestDifference = difference;
    }
  }
  if (best == 0) return;
  memset(line1, 0, 73);
  memcpy(line1, whole.data(), best);
  memcpy(line2, whole.data() + best + 1, whole.size() - best - 1);
}
