// The stored drawing of a symbol part: its symbol, the device sign, page reference and free text,
// the terminal names and description texts, and the connection and optical marks, turned by the
// part's rotation.
#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/base/plane_geometry.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_graphics_internal.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "records/project_settings_record.h"

namespace {

using namespace common;
using namespace common::device_graphics;

int RotationCode(int16_t rotation) { return rotation >= 0 && rotation <= 2 ? rotation : 3; }

int TerminalCount(const DevicePartRecord& p) { return std::min(std::max<int>(p.terminalCount, 0), DEVICE_PART_TERMINALS); }

std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// The edges of the part's rectangle that a point lies on (closer than 1).
struct Edges {
  bool left, right, bottom, top;
};
Edges EdgesOf(const DevicePartRecord& p, double x, double y) {
  const double left = std::min(p.rect[0], p.rect[2]), right = std::max(p.rect[0], p.rect[2]);
  const double bottom = std::min(p.rect[1], p.rect[3]), top = std::max(p.rect[1], p.rect[3]);
  return {fabs(x - left) < 1, fabs(x - right) < 1, fabs(y - bottom) < 1, fabs(y - top) < 1};
}

// A text at a point of the part, turned with it; left out whole when longer than a limit above 0.
void LimitedPartText(const TextStyleData& style, double x, double y, double angle, double rotation,
                     int justification, const std::string& text, int limit) {
  RotateAndOffsetPoint(&x, &y, 0, 0, rotation);
  WriteTextRecord(Justified(style, justification), x, y, angle - rotation, limit, text.c_str());
}

bool SignCharacter(char c) { return static_cast<unsigned char>(c) > ' '; }

}  // namespace

// Texts whose length passes their limit are left out, not cut: the stored fields keep every text
// within its limit, so only a longer working text (a designation being entered) is left out.
void BuildSymbolPartGraphic(const DevicePartRecord* part, int index, int drawLabel) {
  if (!part) return;
  const DevicePartRecord& p = *part;
  const DataSystemStateRecord& state = DataSystemState();
  const int code = RotationCode(p.rotation);
  const double r = 90.0 * code;
  const ProjectSettingsRecord* settings = Module().settings;
  const bool deviceSign = settings && SignCharacter(settings->device_sign);
  const bool terminalSign = settings && SignCharacter(settings->terminal_sign);
  SetWriteLayer(kTextLayer);
  // Bits 3 to 7 of option byte A hold the sign's place: read as a signed byte, a sign placed at 16
  // or beyond would be lost, so any value above 0 writes it.
  if (p.optionA > 0) {
    LimitedPartText(state.deviceSignStyle, p.signX, p.signY, p.signAngle, r, p.signJustification, SignText(),
                    deviceSign ? 18 : 17);
  }
  if (PageReferenceWanted() && p.optionB == 0)
    LimitedPartText(state.pageReferenceStyle, p.referenceX, p.referenceY, p.referenceAngle, r,
                    p.referenceJustification, PageReferenceText(), 0);
  if (p.freeText[0])
    LimitedPartText(state.freeTextStyle, p.freeX, p.freeY, p.freeAngle, r, p.freeJustification,
                    Field(p.freeText, sizeof p.freeText), 32);

  SetWriteLayer(kNameLayer);
  for (int k = 0; k < TerminalCount(p); ++k) {
    const DeviceTerminal& t = p.terminals[k];
    LimitedPartText(state.terminalNameStyle, t.nameX, t.nameY, t.nameAngle, r, t.nameJustification,
                    TerminalNameText(index, 0, t.name), terminalSign ? 10 : 9);
  }

  DrawPartTerminalTexts(&p, r);

  SetWriteLayer(kConnectionLayer);
  for (int k = 0; k < TerminalCount(p); ++k) {
    DrawOpticalTerminalMark(&p, k, r);
    double x = p.terminals[k].x, y = p.terminals[k].y;
    RotateAndOffsetPoint(&x, &y, 0, 0, r);
    ConnectionMark(x, y);
  }

  if (drawLabel) DrawDeviceFromMasterData(&p.textBlock, p.rect[0], p.rect[1], p.rect[2], p.rect[3], code);
}

int& common::PartGraphicsSymbolUnit() {
  static int unit = kCircuitSymbolUnit;
  return unit;
}

void StoreSymbolPartGraphic(int device, int part) {
  if (part < 0 || part >= DEVICE_SYMBOL_PARTS) return;
  KeepDrawingAttribute keep;
  PasteStoreScope paste;
  const DevicePartRecord& p = CurrentParts().parts[part];

  // The symbol's stored drawing becomes the store's records.
  char* data = GetPasteDataAdress();
  const int bytes = data ? LoadSymbolGraphics(PartGraphicsSymbolUnit(), p.symbolNumber, data) : 0;
  if (data) {
    DrawStoreHeader header = {};
    header.usedLength = bytes > DC_STORE_PREFIX_BYTES ? bytes - DC_STORE_PREFIX_BYTES : 0;
    header.changed = 1;
    memcpy(data, &header, sizeof header);
    memset(data + sizeof header, 0, DC_STORE_PREFIX_BYTES - sizeof header);
  }

  BuildSymbolPartGraphic(&p, part, p.textBlock.flags & DEVICE_TEXT_BLOCK_DRAW);

  StorePasteStore(device, 4 + part);
}

void DrawPartTerminalTexts(const DevicePartRecord* part, double angle) {
  if (!part || !(part->optionE & 1)) return;
  const ProjectSettingsRecord* settings = Module().settings;
  if (!settings) return;
  const TextStyleData& style = settings->terminal_description_text_style;
  const double s = style.TextHeigth * 0.5, m = s + 0.5;
  const bool split = part->optionE & 8;
  const bool below = (part->optionE & 2) && !split;  // a single line below the point
  const bool across = part->optionE & 4;
  SetWriteLayer(kTextLayer);
  for (int k = 0; k < TerminalCount(*part); ++k) {
    const char* description = part->descriptions[k].text;
    if (!description[0]) continue;
    const double x = part->terminals[k].x, y = part->terminals[k].y;
    char line1[73], line2[73];
    SplitTextAtBalancedBlank(split, description, line1, line2, &style);
    const Edges e = EdgesOf(*part, x, y);
    double x1, y1, x2, y2, a = 0;
    int justification;
    if ((e.left || e.right) && (e.bottom || e.top) && across) {
      justification = e.left ? 5 : 3;
      x1 = x2 = e.left ? x - 0.5 : x + 0.5;
      y2 = y - (s + 0.5);
      y1 = below ? y - (s + 0.5) : y + (s + 0.5);
    } else if (!e.bottom && !e.top) {
      y1 = below ? y - m : y + m;
      y2 = y - m;
      justification = e.left ? 5 : 3;
      x1 = x2 = e.left ? x - 0.5 : x + 0.5;
    } else {
      justification = e.top ? 3 : 5;
      a = 90;
      y1 = y2 = e.top ? y + 0.5 : y - 0.5;
      x1 = below ? x + m : x - m;
      x2 = x + m;
    }
    RotateAndOffsetPoint(&x1, &y1, 0, 0, angle);
    RotateAndOffsetPoint(&x2, &y2, 0, 0, angle);
    Text(style, x1, y1, a - angle, justification, line1, 72);
    if (split && line2[0]) Text(style, x2, y2, a - angle, justification, line2, 72);
  }
}

void DrawOpticalTerminalMark(const DevicePartRecord* part, int terminal, double angle) {
  if (!part || terminal < 0 || terminal >= DEVICE_PART_TERMINALS) return;
  const DeviceTerminal& t = part->terminals[terminal];
  const Edges e = EdgesOf(*part, t.x, t.y);
  const Side side = e.bottom ? Side::Bottom : e.top ? Side::Top : e.left ? Side::Left : Side::Right;
  // The marks are built about the unturned point and turned with it.
  char name[9] = {0};
  memcpy(name, t.name, 8);
  OpticalMark(t.x, t.y, side, angle, part->descriptions[terminal].jack, part->descriptions[terminal].fibre, name);
}
