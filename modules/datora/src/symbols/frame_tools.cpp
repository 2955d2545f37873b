#include "symbols/frame_tools.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/view_turning.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

constexpr int kRectangleCommand = 20117;
constexpr int kPointCommand = 20115;
constexpr int kFirstCornerPrompt = 123, kSecondCornerPrompt = 122, kPointPrompt = 124;
constexpr int kTooManyPointsMessage = 204;
constexpr double kPointSnap = 5.0;
constexpr double kMarkerRadius = 0.75;
constexpr double kPickReach = 0.5;
constexpr float kCaptionDistance = 1.0f;

int CurrentView() {
  const int v = common::CurrentFrameVariant();
  return v >= 0 && v <= 3 ? v : 0;
}

DrawingSettingsBlock* Settings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

// The point tools snap to 5.0; the host takes a new step only with its point-input mode again.
void SetPointSnap() {
  if (DrawingSettingsBlock* s = Settings()) {
    s->gridStepX = s->gridStepY = kPointSnap;
    PointInputModEcho(s->pointMode);
  }
}

void MarkHostChanged() {
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) host->drawing_size->changed = 1;
}

void Redraw() {
  if (Editor().window) InvalidateRect(Editor().window, nullptr, TRUE);
}

// ---- Rubber bands ----

struct RubberShape {
  bool drawn = false;
  DrawPoint a = {0, 0};
  DrawPoint b = {0, 0};
};
RubberShape& LastRubber() {
  static RubberShape shape;
  return shape;
}

void DrawRectangleShape(const DrawPoint& p, const DrawPoint& r) {
  const DataSystemStateRecord& state = common::DataSystemState();
  const DrawPoint outline[5] = {{r.x, r.y}, {r.x, p.y}, {p.x, p.y}, {p.x, r.y}, {r.x, r.y}};
  SetLine(&state.frameLine, 5, outline);
  SetBrush(&state.frameBrush);
  FillLineDraw(1);
  LineDraw(1);
}

void DrawMarkerShape(const DrawPoint& at) {
  const DataSystemStateRecord& state = common::DataSystemState();
  const DrawPoint circle[4] = {{at.x + kMarkerRadius, at.y + kMarkerRadius},
                               {at.x - kMarkerRadius, at.y - kMarkerRadius},
                               {at.x + kMarkerRadius, 0},
                               {at.x + kMarkerRadius, 0}};
  SetArc(&state.arcStyle, circle);
  ArcDraw(1);
}

// Flags 4: the shape drawn last is drawn again (the host's rubber drawing takes it away); 2: the
// shape for the rubber point; neither: the cursor code is reported.
void FrameRectangleRubber(int flags) {
  RubberShape& last = LastRubber();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.018");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    if (last.drawn) DrawRectangleShape(last.a, last.b);
    last.drawn = false;
    return;
  }
  rubber_no(0);
  DrawPoint first = {0, 0}, rubber = {0, 0};
  GetPoint(&first);
  GetRubPoint(&rubber);
  DrawRectangleShape(first, rubber);
  last = {true, first, rubber};
}

void ConnectionPointRubber(int flags) {
  RubberShape& last = LastRubber();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.019");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    if (last.drawn) DrawMarkerShape(last.a);
    last.drawn = false;
    return;
  }
  rubber_no(0);
  DrawPoint rubber = {0, 0};
  GetRubPoint(&rubber);
  DrawMarkerShape(rubber);
  last = {true, rubber, rubber};
}

// ---- Fixing steps ----

void FrameRectangleStep() {
  SymbolEditorState& e = Editor();
  DrawingSettingsBlock* s = Settings();
  DrawPoint second = {0, 0};
  const int code = GetPoint(&second);
  LastRubber().drawn = false;
  ProcessClear();
  if (code == DC_INPUT_POINT && s && s->inputPointCount >= 2) {
    const DrawPoint first = s->inputPoints[s->inputPointCount - 2];
    SetFrameRectangle(common::FrameWorkRecord(), CurrentView(), first.x, first.y, second.x, second.y);
    e.SymbolDataChanged = true;
    MarkHostChanged();
    Redraw();
  }
  EnabledToolBarAll();
}

void ConnectionPointStep() {
  SymbolEditorState& e = Editor();
  DrawPoint at = {0, 0};
  const int code = GetPoint(&at);
  LastRubber().drawn = false;
  ProcessClear();
  if (code != DC_INPUT_POINT) {
    EnabledToolBarAll();
    return;
  }
  const int16_t textPosition = common::TextStyleSizeCode(common::DataSystemState().terminalNameStyle);
  switch (EditFrameConnectionPoint(common::FrameWorkRecord(), CurrentView(), at.x, at.y, textPosition)) {
    case kPointsFull:
      StrovanBoxQuestion(e.window, Resources(), kTooManyPointsMessage, nullptr, 16, 0);
      break;
    default:
      e.SymbolDataChanged = e.SymbolGraphicsChanged = true;
      break;
  }
  Redraw();
  // The tool goes on until the user escapes from its point input.
  StartConnectionPointTool();
}

TextPlacement Caption(float x, float y, float angle, int16_t textPosition) {
  TextPlacement p;
  p.x = x;
  p.y = y;
  p.angle = angle;
  p.sizeCode = textPosition;
  return p;
}

}  // namespace

int FindFrameConnectionPoint(const SymbolFrameRecord& frame, int view, double x, double y) {
  if (view < 0 || view > 3) view = 0;
  int count = frame.connectPointCount;
  if (count < 0) count = 0;
  if (count > kMostFramePoints) count = kMostFramePoints;
  int found = -1;
  for (int i = 0; i < count; ++i) {
    const double px = frame.connectPoints[i].position[view][0], py = frame.connectPoints[i].position[view][1];
    if (px - kPickReach < x && x < px + kPickReach && py - kPickReach < y && y < py + kPickReach) found = i;
  }
  return found;
}

void SetFrameRectangle(SymbolFrameRecord& frame, int view, double x1, double y1, double x2, double y2) {
  common::UnrotatePointByView(view, &x1, &y1);
  common::UnrotatePointByView(view, &x2, &y2);
  for (int v = 0; v < 4; ++v) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    common::RotatePointByView(v, x1, y1, &ax, &ay);
    common::RotatePointByView(v, x2, y2, &bx, &by);
    frame.frame.left[v] = static_cast<float>(ax < bx ? ax : bx);
    frame.frame.right[v] = static_cast<float>(ax < bx ? bx : ax);
    frame.frame.lower[v] = static_cast<float>(ay < by ? ay : by);
    frame.frame.upper[v] = static_cast<float>(ay < by ? by : ay);
  }
}

PointEdit EditFrameConnectionPoint(SymbolFrameRecord& frame, int view, double x, double y, int16_t textPosition) {
  if (frame.connectPointCount < 0) frame.connectPointCount = 0;
  if (frame.connectPointCount > kMostFramePoints) frame.connectPointCount = kMostFramePoints;
  const int count = frame.connectPointCount;
  const int hit = FindFrameConnectionPoint(frame, view, x, y);
  if (hit >= 0) {
    for (int i = hit; i + 1 < count; ++i) frame.connectPoints[i] = frame.connectPoints[i + 1];
    memset(&frame.connectPoints[count - 1], 0, sizeof frame.connectPoints[0]);
    frame.connectPointCount = static_cast<int16_t>(count - 1);
    return kPointDeleted;
  }
  if (count >= kMostFramePoints) return kPointsFull;
  common::UnrotatePointByView(view, &x, &y);
  FrameConnectPoint& point = frame.connectPoints[count];
  memset(&point, 0, sizeof point);
  for (int v = 0; v < 4; ++v) {
    double vx = 0, vy = 0;
    common::RotatePointByView(v, x, y, &vx, &vy);
    const float fx = static_cast<float>(vx), fy = static_cast<float>(vy);
    point.position[v][0] = fx;
    point.position[v][1] = fy;
    // Views 0 and 2 carry the number right of the point, views 1 and 3 above it, turned.
    point.name[v] = v % 2 == 0 ? Caption(fx + kCaptionDistance, fy, 0, textPosition)
                               : Caption(fx, fy + kCaptionDistance, 90, textPosition);
  }
  frame.connectPointCount = static_cast<int16_t>(count + 1);
  return kPointAdded;
}

void StartFrameRectangleTool() {
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  const int view = CurrentView();
  SetPointSnap();
  if (DrawingSettingsBlock* s = Settings()) s->rubberOrigin = {frame.frame.left[view], frame.frame.lower[view]};
  SetBrush(&common::DataSystemState().frameBrush);
  LastRubber().drawn = false;
  ProcessClear();
  ProcessItem(Point, nullptr, kFirstCornerPrompt, Resources(), 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(FrameRectangleStep, FrameRectangleRubber, kSecondCornerPrompt, Resources(), 0);
  PressedToolBar(kRectangleCommand);
  CommandProcessing();
}

void StartConnectionPointTool() {
  SetPointSnap();
  LastRubber().drawn = false;
  ProcessClear();
  ProcessItem(ConnectionPointStep, ConnectionPointRubber, kPointPrompt, Resources(), 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  PressedToolBar(kPointCommand);
  CommandProcessing();
}

}  // namespace datora
