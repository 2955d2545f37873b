// The drawn wire commands and the wire settings dialog (see wire_line_commands.h).
#include "wires/wire_line_commands.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <functional>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "libs/sheet/connect_point_drawing.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_drawing.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "terminals/connect_points.h"
#include "wires/cable_marks.h"
#include "wires/grid_snapping.h"
#include "wires/plan_wire_table.h"
#include "wires/wire_cells.h"
#include "wires/wire_engine.h"
#include "wires/wire_lines.h"
#include "wires/wire_list_dialogs.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr int kFirstPointPrompt = 597, kNextPointPrompt = 598, kConvertPrompt = 611;
constexpr int kWindowFirstPrompt = 369, kWindowSecondPrompt = 400;
constexpr int kCommandMessage = 114;
constexpr int kOnSymbolMessage = 381, kNoWireMessage = 22119;
constexpr int kConnectCell = 1, kWireCell = 2, kSymbolCell = 3, kEmptyCell = 4;
constexpr int32_t kStateRunning = 0x80;
constexpr int kPickInputMode = 11;
constexpr double kCellPointReach = 0.5, kSamePoint = 0.05;
constexpr int kOkCancel = 1, kStopIcon = 16;
// The wire settings dialog.
constexpr int kListButton = 32107, kLayerCombo = 32108, kLayerLabel = 32208, kPickButton = 32109;
constexpr int kListTip = 4635;

HINSTANCE HostResources() {
  const ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

// Points, ends and end cells live in the state of the wire connection command, so AppendWirePoint,
// TakeWireStartCell and CheckWireEndCell serve this command too, and only one of the two can have
// a line pending.
WirePolyline& Line() { return WireConnection().line; }

// An empty line answers (0, 0), which looks like a real point, so a caller that may run before the
// first point checks the count itself, as AddCorner does.
DrawPoint LastPoint() {
  const WirePolyline& l = Line();
  return l.count > 0 ? DrawPoint{l.x[l.count - 1], l.y[l.count - 1]} : DrawPoint{0, 0};
}

void CellOf(const DrawPoint& p, int* c, int* r) { PointToPageGridCell(p.x, p.y, c, r); }

// A missing settings or system state block counts as messages off, which sends the callers to the
// beep instead of a message box.
bool SystemMessagesOn() {
  const Ond* ond = TheOnd();
  return ond && ond->system_state && ond->system_state->system_messages;
}

// The current wire type's line style becomes the style the preview and the writer use.
void TakeTypeLineStyle() {
  // A type number without a record leaves the style as it was.
  if (const WireTypeRecord* r = WireTypeAt(WireTypes().current))
    memcpy(&WireLines().style, &r->line_style, sizeof(LineStyleData));
}

void Refresh() { RajzFrissitVirtKeprol(); }


// The drawn points become the line the writer cuts at the connection points, with the current
// type on the wire layer; an end finished in the open gets its page connection element.
void CommitDrawnLine(bool restart) {
  WireConnectionState& w = WireConnection();
  // The writer reads its own copy of the points, while the pending line is emptied by the restart
  // below.
  WireLines().line = w.line;
  TakeTypeLineStyle();
  WriteNewWireLine(w.startColumn, w.startRow, w.endColumn, w.endRow);
  // This has to run before the restart, which clears the finished flag and with it the sign that
  // the line ended in the open.
  PlaceOpenWireEnd(w.endColumn, w.endRow);
  if (restart) RestartWireLineDraw();
  else EnabledToolBarAll();
}

// Queues one more point with its rubber band, followed by WireLineDrawStep to read it. That step
// removed the host's redraw callback on entry, so MarkWireInputRunning has to put it back each
// time.
void ContinueDrawInput() {
  ProcessClear();
  ProcessItem(Point, DeltaLineRubber, kNextPointPrompt, Resources(), 0);
  ProcessItem(WireLineDrawStep, nullptr, 0, nullptr, 0);
  PressedToolBar(kWireLineDrawCommand);
  MarkWireInputRunning(kWireLineDrawCommand, RedrawPendingWireLine);
  CommandProcessing();
}

// A point off the cell points (or an empty cell): a corner of the line.
void AddCorner(const DrawPoint& p) {
  const WirePolyline& l = Line();
  const DrawPoint last = LastPoint();
  // Both axes have to be within 0.05 for a repeat: after (10, 10) the point (10.04, 10) beeps and
  // is dropped, while (10.06, 10) becomes a corner.
  if (l.count > 0 && fabs(p.x - last.x) <= kSamePoint && fabs(p.y - last.y) <= kSamePoint) {
    MessageBeep(0);
    ContinueDrawInput();
    return;
  }
  // The old preview is taken off first, because RedrawPendingWireLine draws the whole line again
  // from its first point.
  Refresh();
  // With 63 points stored the new one is not taken; the line is written with the points it has and
  // the command starts over.
  if (l.count >= kWirePolylineMost) {
    MessageBeep(0);
    CommitDrawnLine(true);
    return;
  }
  AppendWirePoint(p);
  RedrawPendingWireLine();
  ContinueDrawInput();
}

// Called only while the line is empty, so AddCorner's test for a repeated point is skipped and an
// accepted start cell always gives the first point.
void FirstDrawPoint(const DrawPoint& p) {
  switch (TakeWireStartCell(p)) {
    case WireStart::Restart:
      RestartWireLineDraw();
      return;
    case WireStart::End:
      EnabledToolBarAll();
      return;
    case WireStart::Go:
      AddCorner(p);
      return;
  }
}

void FurtherDrawPoint(const DrawPoint& p) {
  WireConnectionState& w = WireConnection();
  // The end cell is set before any branch, since the open-end check, the end marker and
  // CommitDrawnLine all read it from the shared state.
  CellOf(p, &w.endColumn, &w.endRow);
  // This test stands before the one for a repeated point, so repeating a point off the cell points
  // only beeps in AddCorner; a line is finished by a second click at a cell point alone.
  if (IsAwayFromCellPoint(p.x, p.y)) {
    AddCorner(p);
    return;
  }
  const DrawPoint last = LastPoint();
  if (fabs(p.x - last.x) <= kSamePoint && fabs(p.y - last.y) <= kSamePoint) {
    // The same point twice: the line ends in the open, where it may.
    if (CheckWireEndCell(w.endColumn, w.endRow)) {
      ContinueDrawInput();
      return;
    }
    // The flag tells PlaceOpenWireEnd that this end lies in the open; the ends at a connection
    // point or a wire below leave it 0.
    w.finished = 1;
    CommitDrawnLine(true);
    return;
  }
  switch (GetCellConnectKind(w.endColumn, w.endRow, 1)) {
    case kConnectCell:
      // The connection point already exists, so no kind is asked for and the line is written at
      // once.
      AppendWirePoint(p);
      CommitDrawnLine(true);
      return;
    case kSymbolCell:
      // A symbol cannot take the end: the line keeps its points and the input goes on from the
      // last one.
      ShowSystemMessageOrBeep(kOnSymbolMessage);
      SetPointInputFirstCurPos();
      ContinueDrawInput();
      return;
    case kEmptyCell:
      AddCorner(p);
      return;
    default:
      // A wire cell: the last segment is put on the screen before the dialog asks for the
      // connection point kind. Without a choice the command ends and nothing is written.
      AppendWirePoint(p);
      RedrawPendingWireLine();
      if (!ChooseTerminalKindForWire(&w.end.type, &w.end.strip, &w.end.options, w.endColumn, w.endRow)) {
        EndWireCommand();
        return;
      }
      CommitDrawnLine(true);
      return;
  }
}

// The dialog of the commands: the layer setting read and resolved around it.
int AskTypeAndLayer(int helpTopic) {
  ReadWireLayerSetting();
  ResolveWireLayer(1);
  const int answer = ShowSetAramWireBox(MainWindow(), helpTopic, 1, 0);
  // A cancelled dialog returns before the setting is written, so the stored wire layer stays as it
  // was.
  if (answer == 0) return 0;
  ResolveWireLayer(0);
  WriteWireLayerSetting();
  return answer;
}

// The logical run (or one-cell wire) in the wire point list becomes a drawn wire line; 0 the
// command ends.
int ConvertToDrawnLine(const std::vector<DrawPoint>& points, int startColumn, int startRow, int endColumn,
                       int endRow, const std::function<void(int mode)>& drawRun, const std::function<void()>& removeRun) {
  WireLineCommandState& s = WireLineCommands();
  // The type is asked for only at the first wire of the command. The run stays highlighted while
  // the dialog is open, and after an accepted answer the flag is cleared, so later picks convert
  // with the same type.
  if (s.convertFirst) {
    SetHighLight();
    drawRun(3);
    SetDrawLight();
    if (AskTypeAndLayer(109) == 0) {
      drawRun(3);
      return 0;
    }
    s.convertFirst = 0;
  }
  drawRun(3);
  // Type 0 is no drawn type and a single point is no line; in both cases the grid wire stays, and
  // 1 lets the command go on to the next pick.
  if (WireTypes().current == 0 || points.size() < 2) return 1;
  // The ends are marked while the run is still in the grid, because MarkWireEndSide decides by the
  // wire stub of the cell, which removeRun takes away.
  MarkWireEndSide(startColumn, startRow);
  DrawGridMarkerSymbol(startColumn, startRow, 4);
  MarkWireEndSide(endColumn, endRow);
  DrawGridMarkerSymbol(endColumn, endRow, 5);
  // Removing also draws, so the erase mask wipes the run off the picture; it has to be set back
  // before the new line is drawn.
  SetDrawMask(kMaskErase);
  removeRun();
  SetDrawMask(kMaskDraw);
  TakeTypeLineStyle();
  // The end kinds are shared with the drawing commands; resetting them to type -1 keeps a kind
  // chosen for an earlier wire from reaching this one.
  WireConnection().start = WireEndKind();
  WireConnection().end = WireEndKind();
  SetWireLinePoints(points);
  WriteNewWireLine(startColumn, startRow, endColumn, endRow);
  return 1;
}

// Passes the flag on unchanged, so a restart before the first accepted dialog asks again and a
// later one does not.
void Restart10552() { StartWireConvert(WireLineCommands().convertFirst); }

void ConvertStep(int c, int r) {
  if (GetCellConnectKind(c, r, 1) == kWireCell) {
    const int direction = GetNextWireDirection(c, r, 16);
    if (direction == kTraceNoStraight) {
      MessageBeep(0);
      Restart10552();
      return;
    }
    // Bus wires, and cells where the trace answers with one of its stop codes instead of a
    // direction, are passed over without a message.
    if (GetCellBusWireFlag(c, r) == 16 || direction >= kTraceConnectPoint) {
      Restart10552();
      return;
    }
    int ec = c, er = r;
    // The pick may lie in the middle of a wire, so the run is first followed to one end and then
    // taken backwards from there. Followed to the right (2), it is traced from its right end with
    // -2, which covers the part left of the pick as well.
    const int back = -FollowWireToEnd(&ec, &er, direction);
    int mc = 0, mr = 0;
    if (FindCableMarkAlongWire(ec, er, back, &mc, &mr) == 2) {
      Restart10552();
      return;
    }
    // One drawing pass collects the run's corners.
    DrawWireRun(3, 0, ec, er, back);
    DrawWireRun(3, 0, ec, er, back);
    const WireCorners& corners = WireRunCorners();
    // The corners are copied because the list behind WireRunCorners is shared and refilled by each
    // DrawWireRun, which drawRun and removeRun call again during the conversion.
    std::vector<DrawPoint> points;
    for (int i = 0; i < corners.Count(); ++i) points.push_back(corners[i]);
    // The cells come from the first and last corner; without corners both stay at the traced end,
    // and ConvertToDrawnLine then converts nothing.
    int sc = ec, sr = er, lc = ec, lr = er;
    if (!points.empty()) {
      CellOf(points.front(), &sc, &sr);
      CellOf(points.back(), &lc, &lr);
    }
    const int done = ConvertToDrawnLine(
        points, sc, sr, lc, lr, [&](int mode) { DrawWireRun(mode, 0, ec, er, back); },
        [&] { DrawWireRun(3, 1, ec, er, back); });
    if (done) Restart10552();
    else EnabledToolBarAll();
    return;
  }
  // A connection point with a one-cell wire to a neighbouring connection point.
  const int direction = GetCellFirstWireDirection(c, r);
  // The neighbour is one step along the first direction flag: from column 5, row 7 direction 2
  // gives column 6, row 7. It counts only when it is on the grid, differs from the cell and is a
  // connection point too.
  int nc = c, nr = r;
  if (direction) StepCellInWireDirection(&nc, &nr, direction);
  if (GetCellConnectKind(c, r, 0) == kConnectCell && direction && OnGrid(nc, nr) && (nc != c || nr != r) &&
      GetCellConnectKind(nc, nr, 0) == kConnectCell && GetCellBusWireFlag(c, r) != 16) {
    DrawPoint a{0, 0}, b{0, 0};
    PageGridCellToPoint(c, r, &a.x, &a.y);
    PageGridCellToPoint(nc, nr, &b.x, &b.y);
    // The segment engine reads the module's shared point buffer, so both points are put in before
    // every call; index 1 means the segment from point 0 to point 1. Enter 0 only draws, enter 1
    // with add 0 removes the segment from the grid.
    auto segment = [&](int enter, int add) {
      WirePointBuffer& buffer = WirePoints();
      buffer.points[0] = a;
      buffer.points[1] = b;
      buffer.count = 2;
      DrawWireSegment(3, 1, enter, 0, 0, add);
    };
    const int done = ConvertToDrawnLine({a, b}, c, r, nc, nr, [&](int) { segment(0, 1); }, [&] { segment(1, 0); });
    if (done) Restart10552();
    else EnabledToolBarAll();
    return;
  }
  // No wire at the pick: with messages off the command beeps and waits for another one, with
  // messages on OK goes on and Cancel ends it.
  if (!SystemMessagesOn()) {
    MessageBeep(0);
    Restart10552();
    return;
  }
  if (StrovanBoxQuestion(MainWindow(), Resources(), kNoWireMessage, "", kStopIcon, kOkCancel) == IDOK) Restart10552();
  else EnabledToolBarAll();
}

// The host's current layer where the wire layer is none the host uses.
void MakeWireLayerValid() {
  // The reference changes the shared layer in place. The range is tested first, so IsHostLayerUsed
  // is asked only about 1 to 255.
  int& layer = WireLines().currentLayer;
  if (layer < 1 || layer > 255 || !IsHostLayerUsed(layer)) layer = HostCurrentLayer();
}

// ---- The wire settings dialog ----

struct SettingsDialogState {
  HWND list = nullptr;
  ToolTipSet tips{};
};
SettingsDialogState& SD() {
  static SettingsDialogState state;
  return state;
}

// Fills the combo with the used layers and s.layers with their numbers in the same order. With
// layers 2, 5 and 9 in use, combo item 1 stands for s.layers[1] = 5, which holds only while the
// combo keeps the order of insertion.
void FillWireLayerCombo(HWND dialog, int item) {
  WireLineCommandState& s = WireLineCommands();
  HWND combo = GetDlgItem(dialog, item);
  // Set to 0 before the early returns, so a combo that was not filled can choose no layer.
  s.layerCount = 0;
  if (!combo) return;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_size) return;
  char current[33] = {};
  // The name is looked up at the layer number minus 1, which relies on ShowSetAramWireBox having
  // run MakeWireLayerValid before the dialog opens.
  if (IsHostLayerUsed(WireLines().currentLayer))
    memcpy(current, host->drawing_size->layerNames[WireLines().currentLayer - 1], 32);
  int selected = -1;
  for (int layer = 1; layer <= DC_LAYER_COUNT && layer <= 255; ++layer) {
    if (!IsHostLayerUsed(layer)) continue;
    char name[40] = {};
    memcpy(name, host->drawing_size->layerNames[layer - 1], 32);
    if (!name[0]) snprintf(name, sizeof name, "%i.???...", layer);
    if (selected < 0 && current[0] && strcmp(name, current) == 0) selected = s.layerCount;
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    s.layers[s.layerCount++] = layer;
  }
  if (selected >= 0) SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void SelectWireTypeInList(HWND dialog, LPARAM item) {
  PlanWireTypes& t = WireTypes();
  const int k = static_cast<int>(item);
  if (k < 0 || k >= t.count) {
    MessageBeep(0);
    return;
  }
  // List items count from 0 and the type index from 1, so item 0 is t.index[1].
  t.current = t.index[k + 1];
  ShowWireTypeFields(dialog, 0);
}

void InitSettingsDialog(HWND dialog) {
  WireLineCommandState& s = WireLineCommands();
  SettingsDialogState& d = SD();
  RememberWireListDefaultLayout();
  SetDlgSysMenu(dialog);
  LoadWireMarkKindTexts();
  IndexPlanWireTypes();
  FillWireLayerCombo(dialog, kLayerCombo);
  // The flag hides the pick button, the only one that ends the dialog with -1; callers that set it
  // have to expect just OK or cancel.
  if (s.hideListButton) ShowWindow(GetDlgItem(dialog, kPickButton), SW_HIDE);
  if (s.hideLayer) {
    ShowWindow(GetDlgItem(dialog, kLayerCombo), SW_HIDE);
    ShowWindow(GetDlgItem(dialog, kLayerLabel), SW_HIDE);
  }
  memset(&d.tips, 0, sizeof d.tips);
  SetToolTipWindow(&d.tips, dialog, kListButton, kListTip, 0);
  d.list = InitListControlColumns(dialog, Resources(), &WireListDesc(), kUserListIni);
  FillWireTypeList(d.list, &WireListDesc(), WireTypes().current);
  ShowWireTypeFields(dialog, 0);
}

INT_PTR CALLBACK SetAramWireDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SettingsDialogState& d = SD();
  WireLineCommandState& s = WireLineCommands();
  switch (message) {
    case WM_INITDIALOG:
      InitSettingsDialog(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kWireTypeList) return FALSE;
      ListControlNotify(dialog, kWireTypeList, n, &WireListDesc(), SelectWireTypeInList, nullptr, nullptr,
                        PostDialogOk, nullptr, 0);
      return TRUE;
    }
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      return WireTypeOwnerDraw(message, lParam) ? TRUE : FALSE;
    // FALSE lets the dialog still do its own painting after the samples.
    case WM_PAINT:
      PaintWireTypeSamples(dialog);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kPickButton:
          EndDialog(dialog, -1);
          return TRUE;
        case kListButton:
          ShowWireListDialog(dialog);
          // The types may have changed in the list dialog, so the index is built again before the
          // list and the fields are filled from it.
          IndexPlanWireTypes();
          FillWireTypeList(d.list, &WireListDesc(), WireTypes().current);
          ShowWireTypeFields(dialog, 0);
          return TRUE;
        case kLayerCombo:
          if (HIWORD(wParam) == CBN_SELCHANGE) {
            const int k = static_cast<int>(SendDlgItemMessageA(dialog, kLayerCombo, CB_GETCURSEL, 0, 0));
            // The choice goes into the shared layer at once and not with OK.
            if (k >= 0 && k < s.layerCount) WireLines().currentLayer = s.layers[k];
          }
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return WireListDialogMessage(dialog, d.list, d.tips, s.helpTopic, message, wParam, lParam);
  }
}

}  // namespace

WireLineCommandState& WireLineCommands() {
  static WireLineCommandState state;
  return state;
}

int ShowSetAramWireBox(HWND owner, int helpTopic, int hideListButton, int hideLayer) {
  // The usage table is freed only by the call that allocated it; a caller that already holds one
  // keeps it after the dialog. A failed allocation answers 0, the same as cancel.
  const bool own = WireTypes().usage == nullptr;
  if (AllocWireTypeUsage() != 0) return 0;
  TakeBaseWireLineStyle();
  MakeWireLayerValid();
  WireLineCommandState& s = WireLineCommands();
  s.helpTopic = helpTopic;
  s.hideListButton = hideListButton;
  s.hideLayer = hideLayer;
  const INT_PTR answer = DialogBoxParamA(Resources(), "SetAramWireBox", owner, SetAramWireDialogProc, 0);
  if (own) FreeWireTypeUsage();
  return answer == 1 ? 1 : (answer == -1 ? -1 : 0);
}

// ---- 10551 ----

void StartWireLineDraw() {
  PressedToolBar(kWireLineDrawCommand);
  if (AskTypeAndLayer(109) == 0) {
    EnabledToolBarAll();
    return;
  }
  ProcessClear();
  // Type 0 means a wire in the logical grid, so the wire connection command takes over; other
  // types are drawn as lines.
  if (WireTypes().current == 0) StartWireConnection();
  else RestartWireLineDraw();
}

void RestartWireLineDraw() {
  WireConnectionState& w = WireConnection();
  // Setting the count to 0 is enough to empty the line, since the coordinates past it are not
  // read.
  w.line.count = 0;
  w.start = WireEndKind();
  w.end = WireEndKind();
  w.finished = 0;
  ProcessClear();
  StartGridPointInput(nullptr, kFirstPointPrompt, Resources(), 0, 1);
  ProcessItem(WireLineDrawStep, nullptr, 0, nullptr, 0);
  PressedToolBar(kWireLineDrawCommand);
  // With no points there is nothing pending to redraw, so only the running bit and the command are
  // set here; MarkWireInputRunning adds the callback from the first point on.
  if (ApplDllVezMu* host = Host()) {
    host->menu_state_bits |= kStateRunning;
    host->running_command_id = kWireLineDrawCommand;
  }
  TakeTypeLineStyle();
  CommandProcessing();
}

// Reads one answer and either queues the next input through ContinueDrawInput or
// RestartWireLineDraw, or ends the command. The queue is cleared after the answer has been read,
// and each path that goes on fills it again.
void WireLineDrawStep() {
  WireConnectionState& w = WireConnection();
  DrawPoint p{};
  PointAnswer answer = PointAnswer::Other;
  const int code = ReadPointAnswer(&p, &answer);
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  ApplDllVezMu* host = Host();
  // The callback is dropped while the line is being changed; the paths that wait for another point
  // set it again.
  if (host) host->rubber_redraw_callback = nullptr;
  switch (answer) {
    case PointAnswer::Point:
      if (w.line.count == 0) FirstDrawPoint(p);
      else FurtherDrawPoint(p);
      return;
    case PointAnswer::Finish:
      // Finishing writes the line only from two points on and with the host's input flag set;
      // otherwise the command ends without writing. Code 105 starts the next line, other codes end
      // the command after the write.
      if (host && host->input_mode_flag && w.line.count >= 2) {
        w.finished = 1;
        Refresh();
        CommitDrawnLine(code == 105);
        return;
      }
      EndWireCommand();
      return;
    case PointAnswer::StepBack:
      // Stepping back from the only point starts the command over; from three points it leaves two
      // and goes on from the second.
      if (w.line.count <= 1) {
        Refresh();
        RestartWireLineDraw();
        return;
      }
      Refresh();
      --w.line.count;
      RedrawPendingWireLine();
      // The host's current point has to follow the shortened line, or it would still be the point
      // just removed.
      if (host && host->drawing_settings) host->drawing_settings->currentPoint = LastPoint();
      ContinueDrawInput();
      return;
    case PointAnswer::Restart:
      Refresh();
      RestartWireLineDraw();
      return;
    case PointAnswer::Other:
    default:
      EndWireCommand();
      return;
  }
}

void RedrawPendingWireLine() {
  const WireConnectionState& w = WireConnection();
  const WirePolyline& l = w.line;
  const LineStyleData style = WireLines().style;
  SetDrawMask(kMaskPreview);
  // Starting at 1 draws no segment for a line of 0 or 1 points. The normal mask is back before the
  // end markers are drawn.
  for (int i = 1; i < l.count; ++i) DrawStyledLine(1, &style, l.x[i - 1], l.y[i - 1], l.x[i], l.y[i]);
  SetDrawMask(kMaskDraw);
  DrawWireEndMarker(w.start, w.startColumn, w.startRow);
  DrawWireEndMarker(w.end, w.endColumn, w.endRow);
}

// The band last drawn is kept in static variables, because erasing means drawing exactly the same
// segment under the erase mask, whatever the last point or the pointer is by then.
void DeltaLineRubber(int flags) {
  static bool shown = false;
  static DrawPoint from{}, to{};
  const LineStyleData thin{2, 0, 0};
  if (flags & DC_RUBBER_ERASE) {
    if (!shown) return;
    SetDrawMask(kMaskErase);
    DrawStyledLine(1, &thin, from.x, from.y, to.x, to.y);
    SetDrawMask(kMaskDraw);
    shown = false;
    return;
  }
  if (!(flags & DC_RUBBER_DRAW)) return;
  rubber_no(0);
  from = LastPoint();
  GetRubPoint(&to);
  SetDrawMask(kMaskPreview);
  DrawStyledLine(1, &thin, from.x, from.y, to.x, to.y);
  SetDrawMask(kMaskDraw);
  SetPointDeltaRubberToolText(&from, &to);
  shown = true;
}

// ---- 10552 ----

void StartWireConvert(int firstFlag) {
  WireLineCommands().convertFirst = firstFlag;
  StartCellPick(kWireConvertCommand, kConvertPrompt, WireConvertStep);
}

void WireConvertStep() {
  int c = 0, r = 0;
  if (!ReadPickedCell(kWireConvertCommand, &c, &r)) return;
  // A drawn line at the pick goes before a wire in the grid: its type and layer are changed, and
  // only without such a line is the cell converted.
  if (SearchExistItem(DC_REC_LINE)) {
    if (ChangeWireLineTypeAtPoint() == 0) Restart10552();
    else EnabledToolBarAll();
    return;
  }
  ConvertStep(c, r);
}

// Asks for a new type and layer for the picked line and writes it anew. 0 lets the command go on
// to the next pick, 1 ends it.
int ChangeWireLineTypeAtPoint() {
  // The address is kept because the dialog may leave another record current; it is set and read
  // again before the line is copied or redrawn.
  char* record = get_record_adress(DC_ADDRESS_CURRENT);
  SetHighLight();
  Callbacks().lineDraw(1);
  SetDrawLight();
  const int graphic = GetGrafikType();
  if (graphic < kWireLineGraphicBase || graphic > kWireLineGraphicLast) {
    Callbacks().lineDraw(1);
    if (!SystemMessagesOn()) {
      MessageBeep(0);
      return 0;
    }
    return StrovanBoxQuestion(MainWindow(), Resources(), kNoWireMessage, "", kStopIcon, kOkCancel) == IDOK ? 0 : 1;
  }
  PlanWireTypes& t = WireTypes();
  // Holding the usage table from here on keeps ShowSetAramWireBox from freeing it, as it then
  // finds a table it did not allocate.
  const bool own = t.usage == nullptr;
  if (AllocWireTypeUsage() != 0) return 1;
  TakeBaseWireLineStyle();
  const int kept = t.current;
  WireLines().currentLayer = get_record_layer();
  // The graphic type carries the wire type as an offset from the base: base + 5 is type 5.
  t.current = graphic - kWireLineGraphicBase;
  const int answer = ShowSetAramWireBox(MainWindow(), 110, 0, 0);
  if (own) FreeWireTypeUsage();
  set_record_adress(record);
  record_data_read(DC_REC_LINE);
  int result = 0;
  if (answer == 1) {
    // The points are copied before the record is deleted, since RewriteWireLine builds the new
    // line from the copy.
    CopyLineRecordToPolyline();
    CommandTypeChange();
    DeleteWireLineRecord(record);
    RewriteWireLine(WireLines().currentLayer, t.current, 1);
  } else {
    Callbacks().lineDraw(1);
    result = answer == -1 ? 1 : 0;
  }
  // The dialog worked on the shared current type, so the type chosen before the command is put
  // back.
  t.current = kept;
  return result;
}

// Sets the side bits of a connection point where a converted wire ends. Element cells, cells with
// one of bits 25 to 27 already set and cells whose stub answer is not 2 are left alone.
void MarkWireEndSide(int column, int row) {
  if (!OnGrid(column, row) || !IsConnectPoint(column, row) || IsElementCell(column, row)) return;
  const uint32_t leir = LeirOf(column, row);
  if (leir & ((1u << 25) | (1u << 26) | (1u << 27))) return;
  const bool bit24 = (leir & (1u << 24)) != 0;
  if (GetCellWireStub(bit24 ? 2 : 0, column, row) != 2) return;
  int side = 3;
  if (bit24) {
    side = 1;
  } else {
    const ProjectSettingsRecord* s = Settings();
    const int choice = s ? reinterpret_cast<const uint8_t*>(s)[937] : 0;
    if (choice == 1) side = 3;
    else if (choice == 2) side = 1;
    else side = row >= 24 ? 3 : 1;
  }
  const uint32_t bits = side == 3 ? ((1u << 25) | (1u << 27)) : ((1u << 25) | (1u << 26));
  SetCellWord(Plane::Leir, column, row, leir | bits);
  if (ApplDllVezMu* host = Host()) host->logical_page_state = 2;
}

// ---- 10553 ----

void StartWireLineWindowChange() {
  WireLineCommands().windowShown = false;
  ProcessClear();
  PressedToolBar(kWireWindowCommand);
  // The queue runs in this order: first corner, EscapeCommandProcessing, second corner with the
  // window rubber, then the step that reads both corners.
  ProcessItem(Point, nullptr, kWindowFirstPrompt, Resources(), 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(Point, WindowRubber, kWindowSecondPrompt, Resources(), 0);
  ProcessItem(WireLineWindowChangeStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
}

void WindowRubber(int flags) {
  WireLineCommandState& s = WireLineCommands();
  const LineStyleData thin{2, 0, 0};
  auto draw = [&](const DrawPoint& a, const DrawPoint& b) {
    // Two opposite corners give a closed box of five points: (1, 1) and (4, 3) become (1, 1), (4,
    // 1), (4, 3), (1, 3), (1, 1).
    const DrawPoint box[5] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
    SetLine(&thin, 5, box);
    Callbacks().lineDraw(1);
  };
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.017");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    if (!s.windowShown) return;
    SetDrawMask(kMaskErase);
    draw(s.windowFrom, s.windowTo);
    SetDrawMask(kMaskDraw);
    s.windowShown = false;
    return;
  }
  rubber_no(0);
  DrawPoint a{}, b{};
  GetPoint(&a);
  GetRubPoint(&b);
  SnapPointToGridCell(&a.x, &a.y);
  SnapPointToGridCell(&b.x, &b.y);
  SetDrawMask(kMaskPreview);
  draw(a, b);
  SetDrawMask(kMaskDraw);
  s.windowShown = true;
  s.windowFrom = a;
  s.windowTo = b;
}

void WireLineWindowChangeStep() {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  DrawPoint second{};
  const int answer = GetPoint(&second);
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  // The point read above only tells how the input ended; the corners come from the host's list of
  // input points, which therefore needs at least two.
  if (answer != DC_INPUT_POINT || !settings || settings->inputPointCount < 2) {
    EnabledToolBarAll();
    return;
  }
  DrawPoint a{}, b{};
  memcpy(&a, &settings->inputPoints[0], sizeof a);
  memcpy(&b, &settings->inputPoints[1], sizeof b);
  PlanWireTypes& t = WireTypes();
  const bool own = t.usage == nullptr;
  if (AllocWireTypeUsage() != 0) {
    EnabledToolBarAll();
    return;
  }
  // 255 and -1 stand for no line met yet; ChangeWireLinesInWindow replaces them with the common
  // layer and type or with its marks for mixed ones.
  int layer = 255, type = -1;
  SetHighLight();
  // This pass changes nothing: it draws the lines found in highlight and collects their layer and
  // type as the dialog's preset.
  const bool found = ChangeWireLinesInWindow(a.x, a.y, b.x, b.y, &layer, &type, false);
  SetDrawLight();
  if (!found) {
    if (own) FreeWireTypeUsage();
    MessageBeep(0);
    StartWireLineWindowChange();
    return;
  }
  TakeBaseWireLineStyle();
  MakeWireLayerValid();
  // Mixed layers (254) and mixed types (-2) fail these tests, so the dialog then opens with the
  // current layer and type.
  if (layer > 0 && layer < 254) WireLines().currentLayer = layer;
  const int kept = t.current;
  if (type >= 1) t.current = type;
  const int choice = ShowSetAramWireBox(MainWindow(), 111, 0, 0);
  if (own) FreeWireTypeUsage();
  if (choice == 1) {
    int l = 255, k = -1;
    ChangeWireLinesInWindow(a.x, a.y, b.x, b.y, &l, &k, true);
  } else {
    // Without a change the lines are drawn once more in normal light to take the highlight off.
    int l = 255, k = -1;
    ChangeWireLinesInWindow(a.x, a.y, b.x, b.y, &l, &k, false);
  }
  t.current = kept;
  if (choice == -1) EnabledToolBarAll();
  else StartWireLineWindowChange();
}

bool ChangeWireLinesInWindow(double x1, double y1, double x2, double y2, int* layer, int* type, bool apply) {
  set_draw_maszk(1);
  // Called once before the walk, so it precedes the first deletion.
  if (apply) CommandTypeChange();
  bool any = false;
  ForEachWireLineOnce([&](char* record) {
    if (IsLineOutsideWindow(x1, y1, x2, y2)) return false;
    any = true;
    Callbacks().lineDraw(1);
    const int l = CurrentWireLineLayer(), k = CurrentWireLineType();
    // The first line sets the value and a different one turns it into the mixed mark, which then
    // stays: layers 3, 3, 7, 3 give 3, 3, 254, 254, and types 2, 5 give -2.
    if (layer) *layer = *layer == 255 ? l : (*layer != l ? 254 : *layer);
    if (type) *type = *type == -1 ? k : (*type != k ? -2 : *type);
    if (apply) {
      CopyLineRecordToPolyline();
      DeleteWireLineRecord(record);
      RewriteWireLine(WireLines().currentLayer, WireTypes().current, 1);
    }
    return false;
  });
  return any;
}

}  // namespace schemora
