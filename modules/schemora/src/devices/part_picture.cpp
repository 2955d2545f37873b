// The picture of one symbol part in small form (see part_picture.h).
#include "part_picture.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/pages/page_manager.h"
#include "common/lists/example_window.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/picture_grid.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

int SymbolPartTurnDegrees(int turn) {
  switch (turn) {
    case 0: return 0;
    case 1: return 90;
    case 2: return 180;
    default: return 270;
  }
}

namespace {

// (x, y) turned by q quarter turns about the origin.
void QuarterTurn(int q, double* x, double* y) {
  const double a = *x, b = *y;
  switch (q) {
    case 1: *x = -b; *y = a; break;
    case 2: *x = -a; *y = -b; break;
    case 3: *x = b; *y = -a; break;
    default: break;
  }
}

}  // namespace

// The corners are turned one by one and the box taken again from both, since a turn swaps which
// corner is the lower-left one.
double FitSymbolPartPreviewBox(int turn, const float labelBox[4], double* x1, double* y1, double* x2, double* y2) {
  const int q = turn >= 1 && turn <= 3 ? turn : 0;
  double ax = *x1, ay = *y1, bx = *x2, by = *y2;
  QuarterTurn(q, &ax, &ay);
  QuarterTurn(q, &bx, &by);
  *x1 = std::min(ax, bx);
  *y1 = std::min(ay, by);
  *x2 = std::max(ax, bx);
  *y2 = std::max(ay, by);
  const double h = kSymbolPreviewHalf;
  if (*x1 > -h && *y1 > -h && *x2 < h && *y2 < h) {
    *x1 = -h;
    *y1 = -h;
    *x2 = h;
    *y2 = h;
  }
  *x1 = std::min<double>(*x1, labelBox[0]);
  *y1 = std::min<double>(*y1, labelBox[1]);
  *x2 = std::max<double>(*x2, labelBox[2]);
  *y2 = std::max<double>(*y2, labelBox[3]);
  return q == 0 ? 0 : -90.0 * q;
}

SignedPartText SignedSymbolPartText(char sign, const char* text, int baseLimit) {
  SignedPartText out{std::string(), baseLimit};
  if (static_cast<unsigned char>(sign) > ' ') {
    out.text.push_back(sign);
    ++out.limit;
  }
  out.text += text ? text : "";
  return out;
}

std::string SymbolPartTableMarkText(const char* prefix, int page, const char* suffix) {
  char text[64];
  snprintf(text, sizeof text, "%.8s%i%.8s", prefix ? prefix : "", page, suffix ? suffix : "");
  return text;
}

ExampleTextSwitches SymbolPartExampleSwitches(const DevicePartRecord& part) {
  if (part.state == 2) return {part.optionA > 0, part.optionB == 0};
  const common::DeviceOptionSwitches& o = common::DeviceOptions();
  return {o.drawSign, o.optionB == 0};
}

std::string SymbolPartExampleDesignation(char sign) {
  const DeviceDialogState& d = DeviceDialog();
  const std::string designation = d.device == kDeviceBeingEntered
                                      ? std::string(d.designation, strnlen(d.designation, sizeof d.designation))
                                      : std::string(common::CurrentDevice().designation,
                                                    strnlen(common::CurrentDevice().designation, 16));
  return SignedSymbolPartText(sign, designation.c_str(), 0).text;
}

namespace {

constexpr double kExampleCircleRadius = 0.75;

// A text drawn at once at a frame anchor, in a copy of the style with the anchor's justification
// and direction.
void ExampleText(TextStyleData style, const TextPlacement& at, const std::string& text) {
  if (text.empty()) return;
  style.TextPosition = at.sizeCode;
  style.TextDirection = at.angle;
  const DrawPoint point = {at.x, at.y};
  SetText(&style, static_cast<int>(text.size()), &point, text.c_str());
  TextDraw(0);
}

// The example texts of part `index` of `parts`; `prefix` is the sub-device prefix its connection
// names are shown with (empty: none).
void DrawExampleTexts(const DevicePartRecord& part, const std::string& prefix) {
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  const DataSystemStateRecord& styles = common::DataSystemState();
  const ProjectSettingsRecord* settings = common::Module().settings;
  const char deviceSign = settings ? settings->device_sign : 0;
  const char terminalSign = settings ? settings->terminal_sign : 0;
  const ExampleTextSwitches shown = SymbolPartExampleSwitches(part);
  if (shown.designation) ExampleText(styles.deviceSignStyle, frame.deviceSign[0], SymbolPartExampleDesignation(deviceSign));
  const int page = common::CurrentDevice().pageReferenceNumber;
  if (settings && settings->draw_page_references && shown.tableMark && page > 0) {
    const common::PageNumbering& pages = common::Pages();
    char prefixText[9] = "", suffixText[9] = "";
    memcpy(prefixText, styles.pageReferencePrefix, 8);
    memcpy(suffixText, styles.pageReferenceSuffix, 8);
    ExampleText(styles.pageReferenceStyle, frame.pageReference[0],
                SymbolPartTableMarkText(prefixText, page + pages.counts[0] + pages.counts[1], suffixText));
  }
  if (part.freeText[0])
    ExampleText(styles.freeTextStyle, frame.freeText[0], std::string(part.freeText, strnlen(part.freeText, 31)));
  const int connections = std::max(0, std::min<int>(frame.connectPointCount, FRAME_CONNECT_POINTS));
  for (int j = 0; j < connections; ++j) {
    char name[9] = "", shown9[9] = "";
    if (j < DEVICE_PART_TERMINALS) memcpy(name, part.terminals[j].name, 8);
    if (!prefix.empty()) ComposeTerminalName(shown9, prefix.c_str(), name);
    else memcpy(shown9, name, 8);
    ExampleText(styles.terminalNameStyle, frame.connectPoints[j].name[0],
                SignedSymbolPartText(terminalSign, shown9, 0).text);
  }
  const ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_size || !host->drawing_size->connectionCircles) return;
  const double r = kExampleCircleRadius;
  for (int j = 0; j < connections; ++j) {
    const double x = frame.connectPoints[j].position[0][0], y = frame.connectPoints[j].position[0][1];
    const DrawPoint circle[4] = {{x - r, y - r}, {x + r, y + r}, {x + r, y}, {x + r, y}};
    SetArc(&styles.arcStyle, circle);
    ArcDraw(0);
  }
}

int ExamplePartIndex(int entry) { return DevicePartGrid().first + entry; }

}  // namespace

void DrawSymbolPartExampleTexts(int entry) {
  const int index = ExamplePartIndex(entry);
  if (index < 0 || index >= DEVICE_SYMBOL_PARTS) return;
  char prefix[8] = "";
  if (!GetSubDevicePrefix(index, 0, prefix)) prefix[0] = 0;
  DrawExampleTexts(common::CurrentParts().parts[index], prefix);
}

void DrawSubDevicePartExampleTexts(int entry) {
  const int index = ExamplePartIndex(entry);
  const int slot = DeviceDialog().selectedSubDevice;
  const SubDevicePartBackup* backup = PartBackup();
  if (!backup || slot < 0 || slot >= DEVICE_SUB_DEVICES || index < 0 || index >= DEVICE_SYMBOL_PARTS) return;
  const char* own = common::CurrentDevice().subPrefixes[slot];
  DrawExampleTexts(backup->images[slot].parts[index], std::string(own, strnlen(own, 6)));
}

// The offsets left, down, right, up; the flags choose where side 0 starts in that ring.
void ShiftSymbolFrameSides(SymbolFrameRecord* frame, int flags) {
  static const float kOffsets[4][2] = {{-5, 0}, {0, -5}, {5, 0}, {0, 5}};
  const int start = (flags & 0x10) ? 0 : (flags & 0x40) ? 3 : (flags & 0x20) ? 2 : 1;
  const int count = std::max(0, std::min<int>(frame->connectPointCount, FRAME_CONNECT_POINTS));
  for (int i = 0; i < 4; ++i) {
    const float* o = kOffsets[(start + i) % 4];
    frame->frame.left[i] += o[0];
    frame->frame.right[i] += o[0];
    frame->frame.lower[i] += o[1];
    frame->frame.upper[i] += o[1];
    for (int c = 0; c < count; ++c) {
      frame->connectPoints[c].position[i][0] += o[0];
      frame->connectPoints[c].position[i][1] += o[1];
    }
  }
}

void BuildSymbolPartGraphic(const DevicePartRecord& part, int index) {
  const int keptLayer = GetWriteLayer();
  ::BuildSymbolPartGraphic(&part, index, DeviceDialog().nameBlock.flags & DEVICE_TEXT_BLOCK_DRAW);
  SetWriteLayer(keptLayer);
}

namespace {

// The part's symbol drawing as the paste store's records (their length is what was read less the
// store's prefix); a symbol that cannot be read leaves the store empty, so that only the part's
// texts and marks are shown and never an earlier picture.
void LoadPartSymbol(int symbol) {
  char* data = GetPasteDataAdress();
  if (!data) return;
  const int bytes = LoadSymbolGraphics(common::kCircuitSymbolUnit, symbol, data);
  DrawStoreHeader header = {};
  if (bytes > DC_STORE_PREFIX_BYTES) memcpy(&header, data, sizeof header);
  header.usedLength = bytes > DC_STORE_PREFIX_BYTES ? bytes - DC_STORE_PREFIX_BYTES : 0;
  header.walkCursor = 0;
  header.changed = 1;
  memcpy(data, &header, sizeof header);
}

}  // namespace

double GetSymbolPartPreviewExtent(DevicePartRecord part, int index, double* x1, double* y1, double* x2, double* y2) {
  LoadPartSymbol(part.symbolNumber);
  if (part.state <= 0) part.optionA = common::DeviceOptions().optionA;
  BuildSymbolPartGraphic(part, index);
  DrawPoint low = {*x1, *y1}, high = {*x2, *y2};
  RajzHatarKeres(&low, &high, 0, 0);
  *x1 = low.x;
  *y1 = low.y;
  *x2 = high.x;
  *y2 = high.y;
  return FitSymbolPartPreviewBox(part.rotation, part.rect, x1, y1, x2, y2);
}

void DrawSymbolPartPreview(HDC dc, COLORREF colour, RECT rect, const DevicePartRecord& part, int index) {
  double x1 = -kSymbolPreviewHalf, y1 = -kSymbolPreviewHalf, x2 = kSymbolPreviewHalf, y2 = kSymbolPreviewHalf;
  double angle = 0;
  if (part.symbolNumber >= 1)
    angle = GetSymbolPartPreviewExtent(part, index, &x1, &y1, &x2, &y2);
  else
    Sort_grafik_layers_clear();
  int32_t savedRect[4] = {};
  double savedWindow[4] = {};
  int32_t mode = 0;
  SetPreviewViewOnDc(dc, colour, &rect, x1, y1, x2, y2, savedRect, savedWindow, nullptr, &mode);
  set_draw_maszk(1);
  double origin = 0;
  SetTranszform(0, &origin, &origin, &angle);
  PasteRedraw(1, 2, 252);
  SetTranszform(0, nullptr, nullptr, nullptr);
  RestorePreviewView(savedRect, savedWindow, 0, mode);
}

namespace {

double g_exampleBox[4] = {-30, -30, 30, 30};

}  // namespace

void BuildSymbolPartExample(int mode) {
  PackBoxDeviceOptionFlags();
  const DeviceDialogState& d = DeviceDialog();
  const int index = d.partIndex >= 0 && d.partIndex < DEVICE_SYMBOL_PARTS ? d.partIndex : 0;
  DevicePartRecord part = WorkPartList()[index];
  part.optionE = common::DeviceOptions().optionE;
  part.textBlock = d.nameBlock;
  double x1 = -30, y1 = -30, x2 = 30, y2 = 30;
  DrawingDataAdress(0);
  const double angle = GetSymbolPartPreviewExtent(part, index, &x1, &y1, &x2, &y2);
  const DrawPoint origin = {0, 0};
  PasteRotate(&origin, angle);
  DrawingDataAdress(0);
  if (mode != 0) return;
  g_exampleBox[0] = x1;
  g_exampleBox[1] = y1;
  g_exampleBox[2] = x2;
  g_exampleBox[3] = y2;
  common::example::HostView view;
  if (!common::example::GetHostView(&view)) return;
  *view.worldMin = {x1, y1};
  *view.worldMax = {x2, y2};
}

const double* SymbolPartExampleBox() { return g_exampleBox; }

void SymbolPartExampleDraw() {
  BuildSymbolPartExample(1);
  WindowRedrawExt();
}

void SymbolPartExampleFit() { BuildSymbolPartExample(0); }

}  // namespace schemora
