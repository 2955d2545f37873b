// The passes of the contact mirror over the current sheet: the delete pass that takes out the
// records an earlier run wrote, and the two generation passes over the origin cells of the grid
// (pass 0 the mirrors at coils and the references at contacts, pass 1 the type and data texts at
// coils).
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "libs/sheet/grid_references.h"
#include "libs/sheet/logical_page.h"
#include "mirror/contact_mirror.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {
namespace {

constexpr int kPlaced = 2;
constexpr int kElementBit = 1 << 0;
constexpr int kOriginBit = 1 << 17;
constexpr uint32_t kBoxBit = 1u << 22;
constexpr int kTurnedVariant = 3;  // the frame values of the 90-degree turn
constexpr int kScreenAndVirtual = 3;
constexpr double kEllipseResolution = 5.0;

DrawingSettingsBlock* Element() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

bool Inside(const DrawPoint& p) {
  const ContactMirrorState& m = Mirror();
  return p.x >= m.lowX && p.x <= m.highX && p.y >= m.lowY && p.y <= m.highY;
}

bool AnyInside(const DrawPoint* points, int count) {
  for (int i = 0; i < count; ++i)
    if (Inside(points[i])) return true;
  return false;
}

// Whether a point of the record just read lies inside the rectangle (borders included): texts
// and symbols by their insertion point, lines and filled figures by any of their points, ellipses
// by any point of the line made from them, arcs by their four defining points.
bool RecordInside(int type, bool* groupTaken) {
  DrawingSettingsBlock* s = Element();
  if (!s) return false;
  switch (type) {
    case DC_REC_TEXT: return Inside(s->elementTextPoint);
    case DC_REC_POINT:
    case DC_REC_SYMBOL: return Inside(s->elementSymbolPoint);
    case DC_REC_LINE:
    case DC_REC_FILLED:
      return AnyInside(s->elementPoints, std::min<int>(std::max<int>(s->elementPointCount, 0), DC_MAX_LINE_POINTS));
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE: {
      const int n = MadeLineFromEllipse(kEllipseResolution, 0);
      const bool inside = AnyInside(s->elementPoints, std::min<int>(std::max(n, 0), DC_MAX_LINE_POINTS));
      record_data_read(type);  // the element buffer holds the ellipse again for the erase
      return inside;
    }
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC: return AnyInside(s->elementArc, 4);
    case DC_REC_BITMAP: return Inside(s->elementBitmapCorner);
    case DC_REC_GROUP_HEAD: {
      const GroupHeadRecord* head = reinterpret_cast<const GroupHeadRecord*>(s->groupHead);
      DrawPoint at{};
      if (head) memcpy(&at, &head->insertion, sizeof at);
      *groupTaken = head && Inside(at);
      return *groupTaken;
    }
    case DC_REC_GROUP_TAIL: return *groupTaken;
    default: return false;
  }
}

// The element buffer drawn as its record type says, in the current draw mask.
void DrawBuffer(int type, int mode) {
  switch (type) {
    case DC_REC_LINE: LineDraw(mode); break;
    case DC_REC_ARC: ArcDraw(mode); break;
    case DC_REC_POINT:
    case DC_REC_SYMBOL: SymDraw(mode); break;
    case DC_REC_TEXT: TextDraw(mode); break;
    case DC_REC_FILLED: FillLineDraw(mode); break;
    case DC_REC_FILLED_ARC: FillArcDraw(mode); break;
    case DC_REC_ELLIPSE: EllipseDraw(mode); break;
    case DC_REC_FILLED_ELLIPSE: FillEllipseDraw(mode); break;
    default: break;
  }
}

bool Taken(int graphicType) {
  const ContactMirrorSettings& s = Mirror().settings;
  if (graphicType == kMirrorGraphicType) return s.tukorMade != 0;
  // Type and data texts share their code: a run that writes either replaces both.
  if (graphicType == kMirrorTextGraphicType) return s.tipusMade || s.adatMade;
  return false;
}

const ProjectSettingsRecord* Project() { return Settings(); }

bool PrintableSign(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 33 && u <= 127;
}

std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// The write layer and graphic type of the mirror's records, put back at the end of a pass.
class MirrorWriting {
 public:
  explicit MirrorWriting(int graphicType) : layer_(GetWriteLayer()) {
    DrawingSettingsBlock* s = Element();
    graphicType_ = s ? s->writeGraphicType : 0;
    SetWriteLayer(kMirrorLayer);
    SetWriteGrafikType(graphicType);
  }
  ~MirrorWriting() {
    SetWriteGrafikType(graphicType_);
    SetWriteLayer(layer_);
  }

 private:
  int layer_;
  int32_t graphicType_;
};

// A text record of the settings' style with the alignment; drawn at once when the work is shown.
void MirrorText(TextStyleData style, int alignment, double x, double y, double angle, const std::string& text) {
  style.TextPosition = alignment;
  if (WriteTextRecord(style, x, y, angle, 0, text.c_str()) && Mirror().onScreen) {
    set_draw_maszk(1);
    TextDraw(kScreenAndVirtual);
  }
}

double LargerX(const DevicePartRecord& p) {
  const float a = p.rect[0], b = p.rect[2];
  return std::max(a, b);
}
double MiddleY(const DevicePartRecord& p) {
  const float a = p.rect[1], b = p.rect[3];
  return (static_cast<double>(a) + b) / 2.0;
}

// The symbol's stored drawing as the paste store's records, each of the mirror's graphic type,
// placed at the point turned by 90 degrees and written to the sheet.
void PlaceTurnedSymbol(int symbol, double x, double y) {
  ApplDllVezMu* host = Host();
  DrawingDataAdress(0);
  grafik_layers_clear();
  char* data = GetPasteDataAdress();
  const int bytes = data ? LoadSymbolGraphics(common::kCircuitSymbolUnit, symbol, data) : 0;
  if (host && host->current_drawing_record && *host->current_drawing_record) {
    // The image read carries a stored prefix; the store's own state says what it holds now.
    DrawStoreHeader header = {};
    header.usedLength = bytes > DC_STORE_PREFIX_BYTES ? bytes - DC_STORE_PREFIX_BYTES : 0;
    header.changed = 1;
    memcpy(*host->current_drawing_record, &header, sizeof header);
  }
  rewind_record();
  while (next_record(DC_WALK_GENERAL, 1) != 0) {
    char* record = get_record_adress(DC_ADDRESS_CURRENT);
    if (!record) break;
    const int32_t code = kMirrorGraphicType;
    memcpy(record + offsetof(DrawRecordHeader, graphicType), &code, sizeof code);
  }
  const double angle = 90.0;
  SetTranszform(0, &x, &y, &angle);
  if (!Mirror().onScreen) SetScreenDrawFlag(0);
  PastePlaceDraw(kScreenAndVirtual, 0, 1);
  if (!Mirror().onScreen) SetScreenDrawFlag(1);
  SetTranszform(0, nullptr, nullptr, nullptr);
  DrawingDataAdress(1);
}

// The terminal texts at the frame's connection points of the turned symbol. A name of a point left
// of the symbol's middle that would start at its point and run over the symbol reads the other
// way, ending at its point (the same row of the alignment code, its column mirrored). Gives the
// largest x that a name right of the middle reaches (x when there is none), so that the reference
// beside the contact starts after it.
double WriteTerminalTexts(const DevicePartRecord& part, double x, double y) {
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  const ProjectSettingsRecord* project = Project();
  const TextStyleData& style = common::DataSystemState().terminalNameStyle;
  std::string prefix;
  if (project && PrintableSign(project->device_sign) && project->terminal_sign) prefix = project->terminal_sign;
  const double middle = (frame.frame.left[kTurnedVariant] + frame.frame.right[kTurnedVariant]) / 2.0;
  double reach = x;
  const int count = std::min<int>(std::max<int>(frame.connectPointCount, 0), FRAME_CONNECT_POINTS);
  for (int i = 0; i < count; ++i) {
    const FrameConnectPoint& point = frame.connectPoints[i];
    const TextPlacement& name = point.name[kTurnedVariant];
    const std::string text = prefix + Field(part.terminals[i].name, sizeof part.terminals[i].name - 1);
    if (text.empty()) continue;
    const double px = point.position[kTurnedVariant][0];
    int alignment = name.sizeCode;
    const int row = alignment / 3, column = alignment % 3;  // column 0 starts at the point, 2 ends there
    if (alignment >= 0 && alignment <= 8 && px < middle && column == 0) alignment = row * 3 + 2;
    MirrorText(style, alignment, x + px, y + point.position[kTurnedVariant][1], name.angle, text);
    if (px > middle && alignment >= 0 && alignment <= 8 && name.angle == 0) {
      const double width = static_cast<double>(text.size()) * style.TextWidht;
      reach = std::max(reach, x + px + width * (1.0 - (alignment % 3) / 2.0));
    }
  }
  return reach;
}

bool ReadDeviceOfCell(int column, int row, int* part) {
  const uint32_t halo = sheet::CellWord(sheet::Plane::Halo, column, row);
  const uint32_t leir = sheet::CellWord(sheet::Plane::Leir, column, row);
  if (!(halo & kElementBit) || !(halo & kOriginBit) || (leir & kBoxBit)) return false;
  const int device = static_cast<int>((leir >> 9) & 0xFFF);
  if (device == 0) return false;
  if (ReadDeviceWorkRecord(common::Stores().fieldUnit, device, 1, 0) < 0) return false;
  if (common::CurrentDevice().symbolPartCount < 1) return false;
  *part = static_cast<int>((leir >> 1) & 0xFF);
  return true;
}

}  // namespace

void FormatMirrorReference(int16_t state, int16_t page, int16_t column, char* out, int size) {
  if (!out || size < 1) return;
  if (state != kPlaced) {
    snprintf(out, static_cast<size_t>(size), " -");
    return;
  }
  snprintf(out, static_cast<size_t>(size), "%i/%i", page + common::Pages().pageOffset,
           sheet::CrossReferenceColumnZone(column));
}

void DeleteContactMirrorRecords(int area) {
  DrawingDataAdress(1);
  rewind_record();
  bool groupTaken = false;
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (!record_data_read(type) || !Taken(GetGrafikType())) continue;
    if (area && !RecordInside(type, &groupTaken)) continue;
    if (Mirror().onScreen) {
      set_draw_maszk(0);
      DrawBuffer(type, kScreenAndVirtual);
      set_draw_maszk(1);
    }
    set_record_sign(0, get_record_adress(DC_ADDRESS_CURRENT));
  }
}

void GenerateContactMirrorPass(int area, int pass) {
  int left = 0, right = kGridColumns - 1, top = 0, bottom = kGridRows - 1;
  if (area) {
    const ContactMirrorState& m = Mirror();
    int c1, r1, c2, r2;
    sheet::PointToCell(m.lowX, m.lowY, &c1, &r1);
    sheet::PointToCell(m.highX, m.highY, &c2, &r2);
    left = std::min(c1, c2);
    right = std::max(c1, c2);
    top = std::min(r1, r2);
    bottom = std::max(r1, r2);
  }
  const ContactMirrorSettings& s = Mirror().settings;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      int part = 0;
      if (!ReadDeviceOfCell(column, row, &part)) continue;
      if (pass == 0) {
        if (part == 1) DrawContactMirror(column, row);
        if (part >= 2 && part <= DEVICE_SYMBOL_PARTS) WriteContactReferenceText(column, row, part);
      } else if (part == 1) {
        if (s.tipusMade) WriteMirrorTypeText(column, row);
        if (s.adatMade) WriteMirrorDataTexts(column, row);
      }
    }
}

void DrawContactMirror(int column, int row) {
  const DeviceWorkRecord& device = common::CurrentDevice();
  const DevicePartTable& parts = common::CurrentParts();
  const int count = std::min<int>(device.symbolPartCount, DEVICE_SYMBOL_PARTS);
  if (count <= 1) return;
  const ContactMirrorSettings& s = Mirror().settings;
  DrawingSettingsBlock* settings = Element();
  double scaleX = 1, scaleY = 1;
  if (settings) {
    scaleX = settings->scaleX;
    scaleY = settings->scaleY;
    settings->scaleX = settings->scaleY = 1.0;
  }
  MirrorWriting writing(kMirrorGraphicType);
  double x = 0, cellY = 0;
  sheet::CellToPoint(column, row, &x, &cellY);
  double y = s.refPoz;
  // From the last part down to the second: the last ends lowest, the second highest.
  for (int index = count - 1; index >= 1; --index) {
    const DevicePartRecord& part = parts.parts[index];
    if (part.symbolNumber < 1) continue;
    if (LoadSymbolFrame(common::kCircuitSymbolUnit, part.symbolNumber) != 0) continue;
    const SymbolFrameRecord& frame = common::FrameWorkRecord();
    const double lower = frame.frame.lower[kTurnedVariant], upper = frame.frame.upper[kTurnedVariant];
    const double right = frame.frame.right[kTurnedVariant];
    const double drawY = y - lower;  // the symbol's lowest point lies at y
    PlaceTurnedSymbol(part.symbolNumber, x, drawY);
    const double reach = WriteTerminalTexts(part, x, drawY);
    char reference[32];
    FormatMirrorReference(part.state, part.pageNumber, part.column, reference, sizeof reference);
    // The reference keeps its distance from the symbol, and from the end of a longer name beside it
    // the width of one character of the reference.
    const double referenceX = std::max(x + right + s.refTextX, reach + s.referenceStyle.TextWidht);
    MirrorText(s.referenceStyle, 3, referenceX, drawY + s.refTextY, 0, reference);
    y = drawY + upper + s.refDelta;
  }
  if (s.designation) {
    const ProjectSettingsRecord* project = Project();
    std::string text;
    if (project && PrintableSign(project->device_sign)) text = project->device_sign;
    text += Field(device.designation, sizeof device.designation - 1);
    MirrorText(common::DataSystemState().deviceSignStyle, 1, x, y + 1, 0, text);
  }
  if (settings) {
    settings->scaleX = scaleX;
    settings->scaleY = scaleY;
  }
}

void WriteContactReferenceText(int column, int row, int part) {
  if (part < 2 || part > DEVICE_SYMBOL_PARTS) return;
  const DevicePartRecord& contact = common::CurrentParts().parts[part - 1];
  const DevicePartRecord& coil = common::CurrentParts().parts[0];
  const ContactMirrorSettings& s = Mirror().settings;
  MirrorWriting writing(kMirrorGraphicType);
  double x = 0, y = 0;
  sheet::CellToPoint(column, row, &x, &y);
  char reference[32];
  FormatMirrorReference(coil.state, coil.pageNumber, coil.column, reference, sizeof reference);
  MirrorText(s.contactStyle, 3, x + LargerX(contact) + s.erintkezoX, y + MiddleY(contact) + s.erintkezoY, 0,
             reference);
}

void WriteMirrorTypeText(int column, int row) {
  const DevicePartRecord& coil = common::CurrentParts().parts[0];
  const ContactMirrorSettings& s = Mirror().settings;
  MirrorWriting writing(kMirrorTextGraphicType);
  double x = 0, y = 0;
  sheet::CellToPoint(column, row, &x, &y);
  const DeviceWorkRecord& device = common::CurrentDevice();
  MirrorText(s.typeStyle, 3, x + LargerX(coil) + s.tipusX, y + MiddleY(coil) + s.tipusY, 0,
             Field(device.typeName, sizeof device.typeName - 1));
}

void WriteMirrorDataTexts(int column, int row) {
  const DevicePartRecord& coil = common::CurrentParts().parts[0];
  const ContactMirrorSettings& s = Mirror().settings;
  MirrorWriting writing(kMirrorTextGraphicType);
  double x = 0, y = 0;
  sheet::CellToPoint(column, row, &x, &y);
  char nominal[64] = {0};
  memcpy(nominal, common::CurrentDevice().nominalText, sizeof common::CurrentDevice().nominalText);
  char values[3][21] = {{0}, {0}, {0}};
  SplitNominalValues(nominal, values[0], values[1], values[2]);
  const double textX = x + LargerX(coil) + s.adatX;
  const double middle = y + MiddleY(coil) + s.adatYM;
  const double lines[3] = {middle + s.adatY, middle, middle - s.adatY};
  for (int i = 0; i < 3; ++i) {
    if (strcmp(values[i], "?") == 0) values[i][0] = 0;  // an unknown value is left out
    MirrorText(s.dataStyle, 3, textX, lines[i], 0, values[i]);
  }
}

}  // namespace schemora
