// Symbol frame defaults, grid snap and text placements, the frame preview, and the rubber bands
// of line input and paste placing.
#include "common/masterdata/symbol_frames.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "records/appl_dll_vez_mu.h"

namespace common {

int& CurrentFrameVariant() {
  static int variant = 0;
  return variant;
}

}  // namespace common

namespace {

constexpr double kFrameGrid = 5.0;
constexpr double kSnapReach = 0.48;
constexpr double kFreeTextDistance = 4.0;
constexpr double kPageReferenceDistance = 1.5;
constexpr double kConnectPointRadius = 0.75;
constexpr int32_t kPasteRedrawBits = 0x1a;
constexpr int kDefaultConnectPoints = 2;

TextPlacement Placement(double x, double y, double angle, int16_t sizeCode) {
  TextPlacement p;
  p.x = static_cast<float>(x);
  p.y = static_cast<float>(y);
  p.angle = static_cast<float>(angle);
  p.sizeCode = sizeCode;
  return p;
}

// The side pattern of the variants: 0 and 2 carry a text right of the frame (turned by 90
// degrees), 1 and 3 below it.
void PlaceBesideFrame(const FrameCoordinates& frame, double distance, int16_t sizeCode, TextPlacement (&out)[4]) {
  for (int v = 0; v < 4; ++v)
    out[v] = v % 2 == 0 ? Placement(frame.right[v] + distance, 0, 90, sizeCode)
                        : Placement(0, frame.lower[v] - distance, 0, sizeCode);
}

float Snapped(float value) {
  const double v = value;
  const double sign = v > 0 ? 1 : v < 0 ? -1 : 0;
  return static_cast<float>(trunc((v + kSnapReach * sign) / kFrameGrid) * kFrameGrid);
}

// A sample text of the state record (a fixed field, not always terminated).
std::string FieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

void SetPlacedText(TextStyleData style, const TextPlacement& at, const std::string& text) {
  style.TextDirection = at.angle;
  common::SetTextStyleSizeCode(&style, at.sizeCode);
  const DrawPoint point = {at.x, at.y};
  SetText(&style, static_cast<int>(text.size()), &point, text.c_str());
}

}  // namespace

void common::FillDefaultSymbolFrame(SymbolFrameRecord* record) {
  if (!record) return;
  const DataSystemStateRecord& state = DataSystemState();
  const int16_t terminalSize = TextStyleSizeCode(state.terminalNameStyle);
  const int16_t deviceSize = TextStyleSizeCode(state.deviceSignStyle);
  const int16_t pageSize = TextStyleSizeCode(state.pageReferenceStyle);
  const int16_t freeSize = TextStyleSizeCode(state.freeTextStyle);
  memset(record, 0, sizeof *record);
  record->connectPointCount = kDefaultConnectPoints;
  for (int v = 0; v < 4; ++v) {
    record->frame.left[v] = -5;
    record->frame.lower[v] = -5;
    record->frame.right[v] = 5;
    record->frame.upper[v] = 5;
  }
  for (int v = 0; v < 4; ++v)
    record->deviceSign[v] = v % 2 == 0 ? Placement(-7, 0, 90, deviceSize) : Placement(0, 7, 0, deviceSize);
  // The page reference and the free text beside the 10 x 10 square as the normalisation places them.
  PlaceBesideFrame(record->frame, kPageReferenceDistance, pageSize, record->pageReference);
  PlaceBesideFrame(record->frame, kFreeTextDistance, freeSize, record->freeText);
  // Connection point 0 at the top of the frame in variant 0, turning a quarter clockwise with each
  // variant; point 1 opposite it.
  static const float kPositions[2][4][2] = {{{0, 5}, {-5, 0}, {0, -5}, {5, 0}}, {{0, -5}, {5, 0}, {0, 5}, {-5, 0}}};
  static const float kNames[2][4][2] = {{{1, 5}, {-5, 0.5f}, {1, -5}, {5, 0.5f}}, {{1, -5}, {5, 0.5f}, {1, 5}, {-5, 0.5f}}};
  for (int j = 0; j < kDefaultConnectPoints; ++j)
    for (int v = 0; v < 4; ++v) {
      record->connectPoints[j].position[v][0] = kPositions[j][v][0];
      record->connectPoints[j].position[v][1] = kPositions[j][v][1];
      record->connectPoints[j].name[v] = Placement(kNames[j][v][0], kNames[j][v][1], 0, terminalSize);
    }
}

void InitDefaultSymbolFrame(void) { common::FillDefaultSymbolFrame(&common::FrameWorkRecord()); }

void SnapSymbolFramePointsToGrid(SymbolFrameRecord* record) {
  if (!record) return;
  FrameCoordinates& f = record->frame;
  for (int v = 0; v < 4; ++v) {
    f.left[v] = Snapped(f.left[v]);
    f.lower[v] = Snapped(f.lower[v]);
    f.right[v] = Snapped(f.right[v]);
    f.upper[v] = Snapped(f.upper[v]);
  }
}

void SetSymbolTextPositionsFromFrame(SymbolFrameRecord* record) {
  if (!record) return;
  PlaceBesideFrame(record->frame, kFreeTextDistance, common::TextStyleSizeCode(common::DataSystemState().freeTextStyle),
                   record->freeText);
}

void SetDefaultSymbolTextPositions(SymbolFrameRecord* record) {
  if (!record || record->pageReference[0].x != 0 || record->pageReference[0].y != 0) return;
  PlaceBesideFrame(record->frame, kPageReferenceDistance,
                   common::TextStyleSizeCode(common::DataSystemState().pageReferenceStyle), record->pageReference);
}

void common::ForEachSymbolFramePiece(const SymbolFrameRecord& r, int view, double margin,
                                     const std::function<void(int type)>& piece) {
  const DataSystemStateRecord& state = common::DataSystemState();
  const int v = view < 0 || view > 3 ? 0 : view;
  const FrameCoordinates& f = r.frame;
  const double lower = f.lower[v] - margin, upper = f.upper[v] + margin;
  const DrawPoint outline[5] = {{f.left[v], lower}, {f.left[v], upper}, {f.right[v], upper}, {f.right[v], lower}, {f.left[v], lower}};
  SetLine(&state.frameLine, 5, outline);
  SetBrush(&state.frameBrush);
  piece(DC_REC_LINE);

  SetPlacedText(state.deviceSignStyle, r.deviceSign[v], FieldText(state.deviceSignSample, sizeof state.deviceSignSample));
  piece(DC_REC_TEXT);
  const std::string pageReference = FieldText(state.pageReferencePrefix, sizeof state.pageReferencePrefix) + "24" +
                                    FieldText(state.pageReferenceSuffix, sizeof state.pageReferenceSuffix);
  SetPlacedText(state.pageReferenceStyle, r.pageReference[v], pageReference);
  piece(DC_REC_TEXT);
  SetPlacedText(state.freeTextStyle, r.freeText[v], FieldText(state.freeTextSample, sizeof state.freeTextSample));
  piece(DC_REC_TEXT);

  int count = r.connectPointCount;
  if (count < 0) count = 0;
  if (count > FRAME_CONNECT_POINTS) count = FRAME_CONNECT_POINTS;
  const std::string suffix = FieldText(state.terminalSuffix, sizeof state.terminalSuffix);
  for (int j = 0; j < count; ++j) {
    const FrameConnectPoint& point = r.connectPoints[j];
    char name[32];
    snprintf(name, sizeof name, ":%i", j + 1);
    SetPlacedText(state.terminalNameStyle, point.name[v], name + suffix);
    piece(DC_REC_TEXT);
    const double x = point.position[v][0], y = point.position[v][1];
    const DrawPoint circle[4] = {{x - kConnectPointRadius, y - kConnectPointRadius},
                                 {x + kConnectPointRadius, y + kConnectPointRadius},
                                 {x + kConnectPointRadius, y},
                                 {x + kConnectPointRadius, y}};
    SetArc(&state.arcStyle, circle);
    piece(DC_REC_ARC);
  }
}

void KeretRajz(void) {
  ApplDllVezMu* host = common::Module().host;
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  // The preview is drawn unrotated; the second rotation flag comes back afterwards.
  int32_t savedRotation = 0;
  if (settings) {
    savedRotation = settings->rotationFlag2;
    settings->rotationFlag2 = 0;
  }
  common::ForEachSymbolFramePiece(common::FrameWorkRecord(), common::CurrentFrameVariant(), 0.0, [](int type) {
    switch (type) {
      case DC_REC_LINE:
        FillLineDraw(0);
        LineDraw(0);
        break;
      case DC_REC_TEXT: TextDraw(0); break;
      default: ArcDraw(0); break;
    }
  });
  if (settings) settings->rotationFlag2 = savedRotation;
}

namespace {

// The line the line rubber band drew last, erased before the next one is drawn.
struct RubberLine {
  DrawPoint start = {0, 0};
  DrawPoint end = {0, 0};
};
RubberLine& LastRubberLine() {
  static RubberLine line;
  return line;
}

}  // namespace

void LineRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("LineRubber.001");
    return;
  }
  ApplDllVezMu* host = common::Module().host;
  if (host && host->drawing_settings) host->drawing_settings->elementLineStyle = common::SharedPolyline().style;
  RubberLine& last = LastRubberLine();
  if (flags & DC_RUBBER_ERASE) {
    SetLineInElementBuffer(last.start.x, last.start.y, last.end.x, last.end.y);
    LineDraw(1);
  }
  if (flags & DC_RUBBER_DRAW) {
    rubber_no(0);
    GetPoint(&last.start);
    GetRubPoint(&last.end);
    SetLineInElementBuffer(last.start.x, last.start.y, last.end.x, last.end.y);
    LineDraw(1);
    SetPointDeltaRubberToolText(&last.start, &last.end);
  }
}

void PasteRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("ENGINEER.001");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    RajzFrissitVirtKeprol();
    if (!(flags & DC_RUBBER_DRAW)) return;
    DrawPreviousCursor();
  }
  rubber_no(flags);
  DrawPoint at = {0, 0};
  GetRubPoint(&at);
  SetTranszform(0, &at.x, &at.y, nullptr);
  DrawingDataAdress(0);
  set_draw_maszk(1);
  ScreenON();
  ApplDllVezMu* host = common::Module().host;
  // The paste store is drawn in the host's highlight colour with the preview bits of the drawing
  // state cleared, and the state put back afterwards.
  const int32_t savedState = host ? host->drawing_state_word : 0;
  if (host) {
    host->drawing_state_word &= ~kPasteRedrawBits;
    SetNewHighLightColor(host->highlight_colour);
  }
  PasteRedraw(1, 0, DC_WALK_ALL);
  SetDrawLight();
  if (host) host->drawing_state_word = savedState;
  ScreenOFF();
  DrawingDataAdress(1);
}
