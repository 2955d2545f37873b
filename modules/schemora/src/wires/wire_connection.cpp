// The wire connection command (see wire_connection.h).
#include "wires/wire_connection.h"

#include <math.h>
#include <string.h>

#include <drawcore/host_blocks.h>

#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/connect_elements.h"
#include "libs/sheet/connect_point_drawing.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_drawing.h"
#include "host/drawing_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "terminals/connect_points.h"
#include "wires/cable_marks.h"
#include "wires/wire_cells.h"
#include "wires/wire_engine.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr int kFirstPointPrompt = 597, kNextPointPrompt = 598;
constexpr int kCommandMessage = 114;
constexpr int kOnSymbolMessage = 381, kEmptyStartMessage = 382, kNoOpenEndMessage = 288;
constexpr int kConnectCell = 1, kWireCell = 2, kSymbolCell = 3, kEmptyCell = 4;
constexpr int32_t kStateRunning = 0x80, kStatePoints = 0x100, kStateHasPoint = 0x1000000;
constexpr int32_t kStatePointsHigh = static_cast<int32_t>(0x80000000u), kStateTwoPoints = 0x800000;

HINSTANCE HostResources() {
  const ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

WirePolyline& Line() { return WireConnection().line; }

DrawPoint LastPoint() {
  const WirePolyline& l = Line();
  return l.count > 0 ? DrawPoint{l.x[l.count - 1], l.y[l.count - 1]} : WireConnection().current;
}

void CellOf(const DrawPoint& p, int* c, int* r) { PointToPageGridCell(p.x, p.y, c, r); }

// The segment from a to b through the segment engine (the shared point list holds the pair).
int RunSegment(int mode, const DrawPoint& a, const DrawPoint& b, int enterFlag) {
  WirePointBuffer& buffer = WirePoints();
  buffer.points[0] = a;
  buffer.points[1] = b;
  buffer.count = 2;
  return DrawWireSegment(mode, 1, enterFlag, 0, 0, 1);
}

// The wire's points into the shared point list, for the passes that read it.
void PublishLine() {
  const WirePolyline& l = Line();
  WirePointBuffer& buffer = WirePoints();
  buffer.count = l.count;
  for (int i = 0; i < l.count && i < kWirePointBufferSize; ++i) buffer.points[i] = DrawPoint{l.x[i], l.y[i]};
}

LineStyleData WireStyle() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->wire_line_style : LineStyleData{0, 7, 0};
}

void Refresh() { RajzFrissitVirtKeprol(); }



// The chain for the next point, with the rubber band and the pending wire's redraw.
void ContinueWireInput() {
  ProcessClear();
  StartGridPointInput(VezetekRubber, kNextPointPrompt, Resources(), 0, 0);
  ProcessItem(VezetekKapcsolat, nullptr, 0, nullptr, 0);
  MarkWireInputRunning(kWireCommand, RedrawWirePolyline);
  PressedToolBar(kWireCommand);
  CommandProcessing();
}

void CommitAndRestart() {
  WireConnectionState& w = WireConnection();
  Refresh();
  CommitWirePolyline(w.startColumn, w.startRow, w.endColumn, w.endRow);
  PlaceOpenWireEnd(w.endColumn, w.endRow);
  StartWireConnection();
}

void FirstPoint() {
  WireConnectionState& w = WireConnection();
  PressedToolBar(kWireCommand);
  switch (TakeWireStartCell(w.current)) {
    case WireStart::Restart:
      StartWireConnection();
      return;
    case WireStart::End:
      EnabledToolBarAll();
      return;
    case WireStart::Go:
      break;
  }
  Refresh();
  RedrawWirePolyline();
  const LineStyleData style = WireStyle();
  DrawLastWireSegment(&style, 1);
  // The wire starts at the cell's point.
  double x = 0, y = 0;
  PageGridCellToPoint(w.startColumn, w.startRow, &x, &y);
  AppendWirePoint(DrawPoint{x, y});
  ContinueWireInput();
}

void FurtherPoint() {
  WireConnectionState& w = WireConnection();
  const DrawPoint last = LastPoint();
  SnapWirePoint(last.x, last.y, &w.current.x, &w.current.y);
  CellOf(w.current, &w.endColumn, &w.endRow);
  double cx = 0, cy = 0;
  PageGridCellToPoint(w.endColumn, w.endRow, &cx, &cy);
  int lc = 0, lr = 0;
  CellOf(last, &lc, &lr);
  // A repeated click ends the wire in the open, where it may end there.
  if (lc == w.endColumn && lr == w.endRow) {
    if (CheckWireEndCell(w.endColumn, w.endRow)) {
      ContinueWireInput();
      return;
    }
    w.finished = 1;
    CommitAndRestart();
    return;
  }
  if (w.line.count + 1 >= kWirePolylineRoom) {
    MessageBeep(0);
    CommitAndRestart();
    return;
  }
  const DrawPoint point{cx, cy};
  if (RunSegment(-1, last, point, 0) == kSegmentIntoSymbol) {
    ShowSystemMessageOrBeep(kOnSymbolMessage);
    w.current = last;
    ContinueWireInput();
    return;
  }
  const LineStyleData style = WireStyle();
  switch (GetCellConnectKind(w.endColumn, w.endRow, 1)) {
    case kConnectCell:
      AppendWirePoint(point);
      CommitAndRestart();
      return;
    case kSymbolCell:
      ShowSystemMessageOrBeep(kOnSymbolMessage);
      w.current = last;
      ContinueWireInput();
      return;
    case kEmptyCell:
      Refresh();
      RedrawWirePolyline();
      w.current = point;
      DrawLastWireSegment(&style, 1);
      AppendWirePoint(point);
      ContinueWireInput();
      return;
    default:
      Refresh();
      RedrawWirePolyline();
      w.current = point;
      DrawLastWireSegment(&style, 1);
      if (!ChooseTerminalKindForWire(&w.end.type, &w.end.strip, &w.end.options, w.endColumn, w.endRow)) {
        EndWireCommand();
        return;
      }
      DrawWireEndMarker(w.end, w.endColumn, w.endRow);
      AppendWirePoint(point);
      CommitAndRestart();
      return;
  }
}

}  // namespace

void DrawWireEndMarker(const WireEndKind& k, int c, int r) {
  if (k.type < 0) return;
  SetDrawMask(kMaskPreview);
  DrawConnectPointMarkAtCell(3, c, r, k.type, k.strip, static_cast<int>(k.options), 0);
  SetDrawMask(kMaskDraw);
}

WireStart TakeWireStartCell(const DrawPoint& point) {
  WireConnectionState& w = WireConnection();
  CellOf(point, &w.startColumn, &w.startRow);
  w.endColumn = w.startColumn, w.endRow = w.startRow;
  const int kind = GetCellConnectKind(w.startColumn, w.startRow, 1);
  if (kind == kSymbolCell || kind == kEmptyCell) {
    ShowSystemMessageOrBeep(kind == kSymbolCell ? kOnSymbolMessage : kEmptyStartMessage);
    return WireStart::Restart;
  }
  if (kind != kConnectCell) {
    if (!ChooseTerminalKindForWire(&w.start.type, &w.start.strip, &w.start.options, w.startColumn, w.startRow))
      return WireStart::End;
    DrawWireEndMarker(w.start, w.startColumn, w.startRow);
  }
  return WireStart::Go;
}

void AppendWirePoint(const DrawPoint& p) {
  WirePolyline& l = WireConnection().line;
  if (l.count >= kWirePolylineRoom) return;
  l.x[l.count] = p.x;
  l.y[l.count] = p.y;
  ++l.count;
}

void MarkWireInputRunning(int commandId, HostHookCallback redraw) {
  ApplDllVezMu* host = Host();
  if (!host) return;
  const int count = WireConnection().line.count;
  int32_t bits = kStateRunning;
  if (count > 0) bits |= kStatePointsHigh | kStateHasPoint | kStatePoints;
  if (count > 1) bits |= kStateTwoPoints;
  host->menu_state_bits |= bits;
  host->running_command_id = commandId;
  host->rubber_redraw_callback = redraw;
}

void EndWireCommand() {
  RajzFrissitVirtKeprol();
  EnabledToolBarAll();
}

WireConnectionState& WireConnection() {
  static WireConnectionState state;
  return state;
}

int CableModeOn() {
  WireConnectionState& w = WireConnection();
  if (w.cableMode < 0) {
    int32_t value = 1, fallback = 1;
    ReadUserIniInt("LogicalWireCable", "CableMode", &value, &fallback, 0, 1);
    w.cableMode = value;
  }
  return w.cableMode;
}

void StartWireConnection() {
  WireConnectionState& w = WireConnection();
  w.line.count = 0;
  w.start = WireEndKind();
  w.end = WireEndKind();
  w.finished = 0;
  w.rubberShown = false;
  ProcessClear();
  StartGridPointInput(nullptr, kFirstPointPrompt, Resources(), 0, 0);
  ProcessItem(VezetekKapcsolat, nullptr, 0, nullptr, 0);
  PressedToolBar(kWireCommand);
  if (ApplDllVezMu* host = Host()) {
    host->menu_state_bits |= kStateRunning;
    host->running_command_id = kWireCommand;
  }
  CommandProcessing();
}

void SnapWirePoint(double x0, double y0, double* x, double* y) {
  const double dx = *x - x0, dy = *y - y0;
  const double ax = fabs(dx), ay = fabs(dy);
  if (ax == 0 && ay == 0) return;
  if (fabs(ax - ay) < 1e-9) {
    *x = x0 + (dx > 0 ? kCellPitch : -kCellPitch);
    *y = y0 + (dy > 0 ? kCellPitch : -kCellPitch);
  } else if (ax < ay) {
    *x = x0;
  } else {
    *y = y0;
  }
}

int CheckWireEndCell(int column, int row) {
  if (GetCellBusWireFlag(column, row) == 16 || IsConnectPoint(column, row) || IsElementCell(column, row)) {
    ShowSystemMessageOrBeep(kNoOpenEndMessage);
    return 1;
  }
  return 0;
}

void CommitWirePolyline(int startColumn, int startRow, int endColumn, int endRow) {
  WireConnectionState& w = WireConnection();
  const WirePolyline line = w.line;
  if (line.count <= 1) return;
  SetDrawMask(kMaskDraw);
  for (int i = 1; i < line.count; ++i)
    RunSegment(3, DrawPoint{line.x[i - 1], line.y[i - 1]}, DrawPoint{line.x[i], line.y[i]}, 1);
  if (w.start.type >= 0) PlaceConnectPointAtCell(w.start.type, w.start.strip, w.start.options, startColumn, startRow);
  if (w.end.type >= 0) PlaceConnectPointAtCell(w.end.type, w.end.strip, w.end.options, endColumn, endRow);
  if (CableModeOn() == 1) {
    PublishLine();
    PlaceCableMarksAlongWire();
  }
}

// The element is turned by the last segment: downwards 0, to the right 1, upwards 2, else 3.
void PlaceOpenWireEnd(int column, int row) {
  WireConnectionState& w = WireConnection();
  if (!w.finished || w.line.count < 2 || !OnGrid(column, row)) return;
  int c = 0, d = 0;
  CellOf(DrawPoint{w.line.x[w.line.count - 2], w.line.y[w.line.count - 2]}, &c, &d);
  const int a = column, b = row;
  uint32_t rotation = 3;
  if (a == c && d < b) rotation = 0;
  else if (c < a && b == d) rotation = 1;
  else if (a == c && b < d) rotation = 2;
  SetCellWord(Plane::Halo, column, row,
              (HaloOf(column, row) & ~kHaloConnectElementBits) | kHaloElement | kHaloOrigin | (rotation << 18));
  const int number = TakeFreeDeviceNumber();
  if (number == 0) MessageBeep(0);
  SetCellWord(Plane::Leir, column, row, 506u | ((static_cast<uint32_t>(number) & 0xFFFu) << 9));
  SetCellWord(Plane::Wire, column, row, 0);
  SetCellWord(Plane::Kieg, column, row, KiegOf(column, row) & 0x1FFFFu);
  MarkLogicalPageChanged();
  SetDrawMask(kMaskDraw);
  DrawCellConnectElement(3, row * kGridColumns, column, row);
}

void DrawLastWireSegment(const LineStyleData* style, int asWire) {
  WireConnectionState& w = WireConnection();
  if (w.line.count < 1) return;
  const DrawPoint a = LastPoint(), b = w.current;
  SetDrawMask(kMaskPreview);
  if (asWire) RunSegment(1, a, b, 0);
  else DrawStyledLine(1, style, a.x, a.y, b.x, b.y);
  SetDrawMask(kMaskDraw);
}

void DrawWirePolyline(int startColumn, int startRow, int endColumn, int endRow, int asWire, int mode) {
  WireConnectionState& w = WireConnection();
  const WirePolyline line = w.line;
  const LineStyleData style = WireStyle();
  SetDrawMask(kMaskPreview);
  for (int i = 1; i < line.count; ++i) {
    const DrawPoint a{line.x[i - 1], line.y[i - 1]}, b{line.x[i], line.y[i]};
    if (asWire) RunSegment(mode, a, b, 0);
    else DrawStyledLine(mode, &style, a.x, a.y, b.x, b.y);
  }
  SetDrawMask(kMaskDraw);
  ScreenON();
  if (const ApplDllVezMu* host = Host()) SetNewHighLightColor(static_cast<COLORREF>(host->highlight_colour));
  if (w.start.type >= 0)
    DrawConnectPointMarkAtCell(1, startColumn, startRow, w.start.type, w.start.strip, static_cast<int>(w.start.options), 0);
  if (w.end.type >= 0)
    DrawConnectPointMarkAtCell(1, endColumn, endRow, w.end.type, w.end.strip, static_cast<int>(w.end.options), 0);
  SetDrawLight();
  SetDrawMask(kMaskPreview);
}

void RedrawWirePolyline() {
  const WireConnectionState& w = WireConnection();
  if (w.line.count < 1) return;
  DrawWirePolyline(w.startColumn, w.startRow, w.endColumn, w.endRow, 0, 1);
  SetDrawMask(kMaskDraw);
}

}  // namespace schemora

using namespace schemora;

void VezetekKapcsolat(void) {
  WireConnectionState& w = WireConnection();
  PointAnswer answer = PointAnswer::Other;
  const int code = ReadPointAnswer(&w.current, &answer);
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  ApplDllVezMu* host = Host();
  if (host) host->rubber_redraw_callback = nullptr;
  switch (answer) {
    case PointAnswer::Point:
      if (w.line.count == 0) FirstPoint();
      else FurtherPoint();
      return;
    case PointAnswer::Finish:
      if (host && host->input_mode_flag && w.line.count >= 2) {
        w.finished = 1;
        Refresh();
        CommitWirePolyline(w.startColumn, w.startRow, w.endColumn, w.endRow);
        PlaceOpenWireEnd(w.endColumn, w.endRow);
        if (code == 105) StartWireConnection();
        else EnabledToolBarAll();
        return;
      }
      EndWireCommand();
      return;
    case PointAnswer::StepBack:
      if (w.line.count == 0) {
        EndWireCommand();
      } else if (w.line.count == 1) {
        Refresh();
        StartWireConnection();
      } else {
        Refresh();
        --w.line.count;
        RedrawWirePolyline();
        w.current = LastPoint();
        CellOf(w.current, &w.endColumn, &w.endRow);
        if (host && host->drawing_settings) host->drawing_settings->currentPoint = w.current;
        ContinueWireInput();
      }
      return;
    case PointAnswer::Restart:
      Refresh();
      StartWireConnection();
      return;
    case PointAnswer::Other:
      EndWireCommand();
      return;
  }
}

void VezetekRubber(int flags) {
  WireConnectionState& w = WireConnection();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.016");
    return;
  }
  ProjectSettingsRecord* s = Settings();
  const LineStyleData thin{2, 0, 0};
  if (flags & DC_RUBBER_ERASE) {
    // The last rubber drawn once more under the erase mask takes it off the screen.
    if (!w.rubberShown) return;
    SetDrawMask(kMaskErase);
    if (w.rubberAsWire && s) {
      const LineStyleData kept = s->wire_line_style;
      s->wire_line_style = LineStyleData{0, 0, 7};
      RunSegment(1, w.rubberFrom, w.rubberTo, 0);
      s->wire_line_style = kept;
    }
    DrawStyledLine(1, &thin, w.rubberFrom.x, w.rubberFrom.y, w.rubberTo.x, w.rubberTo.y);
    SetDrawMask(kMaskDraw);
    w.rubberShown = false;
    return;
  }
  rubber_no(0);
  if (w.line.count > 0) w.current = LastPoint();
  GetRubPoint(&w.rubber);
  SnapWirePoint(w.current.x, w.current.y, &w.rubber.x, &w.rubber.y);
  int rc = 0, rr = 0;
  PointToPageGridCell(w.rubber.x, w.rubber.y, &rc, &rr);
  w.rubberAsWire = false;
  SetDrawMask(kMaskPreview);
  if (s && (!IsElementCell(rc, rr) || IsConnectPoint(rc, rr)) && RunSegment(-1, w.current, w.rubber, 0) != kSegmentIntoSymbol) {
    const LineStyleData kept = s->wire_line_style;
    s->wire_line_style = LineStyleData{0, 0, 7};
    RunSegment(1, w.current, w.rubber, 0);
    s->wire_line_style = kept;
    w.rubberAsWire = true;
  }
  DrawStyledLine(1, &thin, w.current.x, w.current.y, w.rubber.x, w.rubber.y);
  SetDrawMask(kMaskDraw);
  w.rubberShown = true;
  w.rubberFrom = w.current;
  w.rubberTo = w.rubber;
}
