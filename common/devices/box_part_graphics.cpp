// The stored drawing of a box part: a rectangular terminal block with the device sign, the page
// reference, its terminal points (names, descriptions, second texts, connection and optical
// marks), the device text block and the outline.
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_graphics_internal.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "records/project_settings_record.h"

namespace {

using namespace common;
using namespace common::device_graphics;

// These two values of a point's side field name the left and right side; any other value is the x
// position of a point on the bottom or top side.
constexpr int16_t kLeftSide = -1;
constexpr int16_t kRightSide = 32000;
constexpr int16_t kLowestBox = 15;

// Writes a sign-like text at its coded place: bit 1 of the option byte says the place is coded,
// bit 2 that the text is vertical, bits 3..7 the code.
void CodedText(const TextStyleData& style, int option, double w, double h, const std::string& text, int maxLength) {
  const bool vertical = option & 4;
  // Option 27 (binary 11011) has bit 1 set, bit 2 clear and code 3, which puts a horizontal text
  // at the middle of the left side. Without bit 1 the code is 0, the centre of the box.
  const int code = (option & 2) ? (option >> 3) & 31 : 0;
  const BoxLabelPlace a = CodedBoxLabelPlace(code, vertical, w, h, style.TextHeigth * 0.5);
  Text(style, a.x, a.y, vertical ? 90 : 0, a.justification, text, maxLength);
}

std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// A point's side of the box and its position along the side.
struct PointPlace {
  Side side;
  double along;  // y on the left and right sides, x on the bottom and top
};
// On the bottom and top, position serves only to tell the two apart: side 40 with position 0 lies
// on the bottom at x 40, with position 60 on the top at x 40.
PointPlace PlaceOf(const DeviceTerminalPoint& p) {
  if (p.side == kLeftSide) return {Side::Left, static_cast<double>(p.position)};
  if (p.side == kRightSide) return {Side::Right, static_cast<double>(p.position)};
  return {p.position > 0 ? Side::Top : Side::Bottom, static_cast<double>(p.side)};
}

// One or two lines of a point text placed by the five switches of its option byte (bit 1 inside
// the box, bit 2 then across the side, bit 3 a single line below the point, bit 4 two lines).
void PointText(const TextStyleData& style, int bits, double hh, const PointPlace& at, double w, double h,
               const char* line1, const char* line2) {
  const bool inside = bits & 2, across = bits & 4, below = bits & 8, two = bits & 16;
  // An empty second line counts as none, so a single line inside the box is not shifted to make
  // room for it.
  const bool second = two && line2[0];
  const double v = at.along;
  double x1, y1, x2, y2, angle;
  int j;
  if (at.side == Side::Left || at.side == Side::Right) {
    const bool right = at.side == Side::Right;
    if (!inside) {
      angle = 0;
      x1 = x2 = right ? w + 0.5 : -0.5;
      j = right ? 3 : 5;
      y1 = (two || !below) ? v + (hh + 0.5) : v - (hh + 0.5);
      y2 = v - hh - 0.5;
    } else if (across) {
      angle = 0;
      x1 = x2 = right ? w - 5.5 : 5.5;
      j = right ? 5 : 3;
      y2 = v - hh - 0.25;
      y1 = second ? v + hh + 0.25 : v;
    } else {
      angle = 90;
      j = 4;
      y1 = y2 = v;
      if (right) {
        x2 = w - hh - 5;
        // At 90 degrees the lines stack from left to right, so the second line keeps the place
        // next to the right side and the first moves inward by one text height plus 0.5.
        x1 = second ? x2 - (2 * hh + 0.5) : x2;
      } else {
        x1 = hh + 5;
        x2 = 3 * hh + 5.5;
      }
    }
  } else {
    const bool top = at.side == Side::Top;
    if (!inside) {
      angle = 90;
      y1 = y2 = top ? h + 0.5 : -0.5;
      j = top ? 3 : 5;
      // The left and right case turned by 90 degrees: the first of two lines now lies at the
      // smaller x.
      x1 = (two || !below) ? v - (hh + 0.5) : v + (hh + 0.5);
      x2 = v + hh + 0.5;
    } else if (across) {
      angle = 90;
      y1 = y2 = top ? h - 5.5 : 5.5;
      j = top ? 5 : 3;
      x2 = v + hh + 0.25;
      x1 = second ? v - (hh + 0.25) : v;
    } else {
      angle = 0;
      j = 4;
      x1 = x2 = v;
      if (top) {
        y1 = h - hh - 5.5;
        y2 = y1 - 2 * hh;
      } else {
        y2 = hh + 5.5;
        y1 = second ? y2 + 2 * hh + 0.5 : y2;
      }
    }
  }
  Text(style, x1, y1, angle, j, line1, 72);
  if (second) Text(style, x2, y2, angle, j, line2, 72);
}

// Where a point's connection and optical marks go: 5 units inside its side.
void MarkPoint(const PointPlace& at, double w, double h, double* x, double* y) {
  switch (at.side) {
    case Side::Left: *x = 5; *y = at.along; break;
    case Side::Right: *x = w - 5; *y = at.along; break;
    case Side::Bottom: *x = at.along; *y = 5; break;
    case Side::Top: *x = at.along; *y = h - 5; break;
  }
}

// A lone "?" counts as no text.
bool Shown(const char* text) { return text[0] && strcmp(text, "?") != 0; }

}  // namespace

// Codes 1 to 8 are the side middles and corners, any other code the centre. The caller passes half
// the text height as m, which keeps the text off the side it runs along; 0.5 is the gap at the
// side where it starts or ends. For a vertical text the two gaps swap axes. Horizontal code 8 in a
// 40 by 20 box with m 1.5 gives (39.5, 18.5).
BoxLabelPlace CodedBoxLabelPlace(int code, bool vertical, double w, double h, double m) {
  if (!vertical) {
    switch (code) {
      case 1: return {w / 2, m, 4};
      case 2: return {w - 0.5, m, 5};
      case 3: return {0.5, h / 2, 3};
      case 4: return {0.5, m, 3};
      case 5: return {w - 0.5, h / 2, 5};
      case 6: return {0.5, h - m, 3};
      case 7: return {w / 2, h - m, 4};
      case 8: return {w - 0.5, h - m, 5};
    }
  } else {
    switch (code) {
      case 1: return {w / 2, 0.5, 3};
      case 2: return {w - m, 0.5, 3};
      case 3: return {m, h / 2, 4};
      case 4: return {m, 0.5, 3};
      case 5: return {w - m, h / 2, 4};
      case 6: return {m, h - 0.5, 5};
      case 7: return {w / 2, h - 0.5, 5};
      case 8: return {w - m, h - 0.5, 5};
    }
  }
  return {w / 2, h / 2, 4};
}

// Clears the drawing layers and draws the part anew; storing the result is left to the caller. A
// null block leaves the device text block out.
void BuildBoxPartGraphic(int part, int optionA, int optionB, int optionC, int optionD, const DeviceTextBlock* block) {
  if (part < 0 || part >= DEVICE_BOX_PARTS) return;
  DeviceBoxPart& box = CurrentBoxes().boxes[part];
  // The record itself is raised, not a copy, and this has to come before h is read below.
  if (box.height < kLowestBox) box.height = kLowestBox;
  const double w = box.width, h = box.height;
  const DataSystemStateRecord& state = DataSystemState();
  const ProjectSettingsRecord* settings = Module().settings;
  // Without module settings this zeroed record supplies the styles, so the code below needs no
  // null tests.
  static const ProjectSettingsRecord kNoSettings = {};
  const ProjectSettingsRecord& s = settings ? *settings : kNoSettings;

  Sort_grafik_layers_clear();
  KeepDrawingAttribute keep;

  SetWriteLayer(kTextLayer);
  if (optionA & 1) CodedText(state.deviceSignStyle, optionA, w, h, SignText(), 18);
  // Bit 0 works the other way round here: set, it hides the page reference, while in optionA it
  // shows the sign.
  if (PageReferenceWanted() && !(optionB & 1)) {
    if (optionB & 2) {
      CodedText(state.pageReferenceStyle, optionB, w, h, PageReferenceText(), 0);
    } else {
      const TextStyleData& style = state.pageReferenceStyle;
      Text(style, w + state.pageReferenceOffsetX, h / 2 + state.pageReferenceOffsetY, style.TextDirection,
           style.TextPosition, PageReferenceText(), 0);
    }
  }

  const int points = std::min(std::max<int>(CurrentDevice().terminalPointCount, 0), DEVICE_TERMINAL_POINTS);
  for (int k = 0; k < points; ++k) {
    const DeviceTerminalPoint& p = CurrentBoxes().points[k];
    // ownerBox counts from 1, part from 0.
    if (p.ownerBox != part + 1) continue;
    const PointPlace at = PlaceOf(p);

    SetWriteLayer(kNameLayer);
    double nx, ny, nangle = 0;
    if (at.side == Side::Left || at.side == Side::Right) {
      nx = at.side == Side::Left ? 2.5 : w - 2.5;
      ny = at.along;
      nangle = 90;
    } else {
      nx = at.along;
      // On the top the name follows the point's position, not the box height: position 60 gives y
      // 57.5.
      ny = p.position > 0 ? p.position - 5 + 2.5 : 2.5;
    }
    Text(state.terminalNameStyle, nx, ny, nangle, 4, TerminalNameText(k, 1, p.name), 10);

    SetWriteLayer(kTextLayer);
    const std::string description = Field(p.description, sizeof p.description - 1);
    const std::string secondText = Field(p.secondText, 72);
    const bool showDescription = (optionC & 1) && Shown(description.c_str());
    const bool showSecond = (optionD & 1) && !secondText.empty();
    char d1[73], d2[73], t1[73], t2[73];
    SplitTextAtBalancedBlank(optionC & 16, description.c_str(), d1, d2, &s.box_point_text_style);
    SplitTextAtBalancedBlank(optionD & 16, secondText.c_str(), t1, t2, &s.terminal_description_text_style);
    int descriptionBits = optionC;
    if (optionD & 1) {
      // The description gives way to the second text: onto the other side of the side line, or
      // onto the other side of the point.
      const bool twoLines = ((optionC & 16) && d2[0]) || ((optionD & 16) && t2[0]);
      // Two lines fill the room on both sides of the point, so one text goes inside the box and
      // the other outside.
      if (twoLines) {
        descriptionBits = (optionD & 2) ? (descriptionBits & ~2) : (descriptionBits | 2);
      } else if (optionD & 2) {
        descriptionBits &= ~2;
      } else {
        // Both texts are single lines and the second one is outside: with optionC 1 and optionD 1
        // the description gets bit 3 and goes below, while the second text stays above.
        descriptionBits = (optionD & 8) ? (descriptionBits & ~8) : (descriptionBits | 8);
      }
    }
    if (showDescription)
      PointText(s.box_point_text_style, descriptionBits, s.box_point_text_style.TextHeigth * 0.5, at, w, h, d1, d2);
    if (showSecond)
      PointText(s.terminal_description_text_style, optionD, s.terminal_description_text_style.TextHeigth * 0.5, at, w,
                h, t1, t2);

    SetWriteLayer(kConnectionLayer);
    double mx = 0, my = 0;
    MarkPoint(at, w, h, &mx, &my);
    // The ninth byte stays 0 and ends a name that fills all 8 bytes.
    char name[9] = {0};
    memcpy(name, p.name, 8);
    OpticalMark(mx, my, at.side, 0, p.jack, p.fibre, name);
    ConnectionMark(mx, my);
  }

  if (block && (block->flags & DEVICE_TEXT_BLOCK_DRAW)) DrawDeviceFromMasterData(block, 0, 0, w, h, 0);

  SetWriteLayer(kOutlineLayer);
  SetRectanglePolyline(&s.box_frame_line_style, 0, 0, w, h);
  WritePolylineRecordAt(0, 0);
}

void StoreBoxPartGraphic(int device, int part) {
  if (device < 0 || part < 0 || part >= DEVICE_BOX_PARTS) return;
  // The scope opens before the drawing and lives until StorePasteStore has run.
  PasteStoreScope paste;
  const DeviceBoxPart& box = CurrentBoxes().boxes[part];
  const DeviceTextBlock block = box.textBlock;
  BuildBoxPartGraphic(part, box.optionA, box.optionB, box.optionC, box.optionD, &block);
  // Each part gets its own number, counting up from 252 for part 0.
  StorePasteStore(device, 252 + part);
}
