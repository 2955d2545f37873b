// The terminal placing sequence of a box part and the finish of the box.
#include "box_terminal_sequence.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "box_device_geometry.h"
#include "box_terminal_add.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "device_part_bookkeeping.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/sheet_drawing.h"
#include "grid/sheet_redraw.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/wire_steps.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Takes the points marked for placing one by one, turns each click into a place on the box border,
// and completes the box when no marked point remains. RunBoxTerminalSequence picks the point and
// registers the click step with its rubber; the click step or a context command changes the
// point's record and calls it again, until it hands over to FinishBox. The steps share
// BoxCommand() and the current device's point records, where ownerBox tells the state: -2 waiting,
// 0 left out, otherwise the owning part. Marks and stubs are erased by drawing them again from the
// records, so erasing must come before a record is reset.
constexpr int kPointPromptString = 300;
constexpr int kNoPromptId = 32000;
constexpr int kMsgClearPrompt = 114;
constexpr int kMsgNotAtBorder = 377;
constexpr int kMsgNeighbourPoint = 378;
// The first two bits are on for the whole run; the other two depend on whether the run has points
// before or after the current one.
constexpr int32_t kMenuSequence = 0x100, kMenuSequenceStop = 0x10000;
constexpr int32_t kMenuPointBefore = 0x8000, kMenuPointAfter = 0x4000;
constexpr int kAlignCentre = 4;

// One function-local instance serves both BoxStore and FinishBox, so a store registered through
// the reference is the one FinishBox calls.
BoxStoreServices& Store() {
  static BoxStoreServices services;
  return services;
}

int PointCount() {
  const int n = common::CurrentDevice().terminalPointCount;
  // The count comes from the device record and bounds loops over fixed arrays, so it is clamped to
  // 0..DEVICE_TERMINAL_POINTS.
  return n < 0 ? 0 : n > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : n;
}

// The owner value of the box part's points: an untyped box (part 0) keeps its points as part 1.
int Owner() {
  const int part = BoxCommand().part;
  // An ownerBox of 0 means an unplaced point, so part 0 cannot serve as an owner: part 0 gives 1,
  // part 2 gives 2.
  return part == 0 ? 1 : part;
}

double BoxHeight() {
  const BoxCommandState& s = BoxCommand();
  const double h = s.y2 - s.y1;
  return h < kBoxMinimumHeight ? kBoxMinimumHeight : h;
}

// Where a point of the sequence would go: its side (-1, 32000) or edge offset and its height
// offset or edge value; 0 with the place, else the refusal's message.
int PlaceFor(double x, double y, int index, int16_t* side, int16_t* position) {
  const BoxCommandState& s = BoxCommand();
  const DeviceTerminalPoint* points = common::CurrentBoxes().points;
  const int owner = Owner();
  const double height = BoxHeight();
  bool onSide;
  // The left and right sides take the click when x is on or beyond them, at whatever distance, but
  // y must lie strictly between the corners. With a box from (100, 50) to (140, 90), a click at
  // (90, 65) gives side -1 and position 15, while (90, 95) is refused.
  if (x <= s.x1 || x >= s.x2) {
    if (!(y > s.y1 && y < s.y2)) return kMsgNotAtBorder;
    *side = static_cast<int16_t>(x <= s.x1 ? -1 : 32000);
    *position = static_cast<int16_t>(static_cast<int>(y - s.y1));
    // For a side point, side holds the marker -1 or 32000 and position the height. For an edge
    // point, position holds 0 or the box height and side the offset from the left.
    onSide = true;
  } else {
    *position = static_cast<int16_t>(y > s.y1 + height / 2 ? static_cast<int>(height) : 0);
    *side = static_cast<int16_t>(static_cast<int>(x - s.x1));
    onSide = false;
  }
  // A point of the same part on the same side or edge within one cell is in the way.
  const int n = PointCount();
  for (int i = 0; i < n; ++i) {
    // The point being placed is skipped so that its own earlier place does not block it; an index
    // of -1 skips none.
    if (i == index || points[i].ownerBox != owner) continue;
    const DeviceTerminalPoint& p = points[i];
    int difference;
    if (onSide) {
      if (p.side != *side) continue;
      difference = p.position - *position;
    } else {
      // Points on the left or right side carry a marker in side, not an offset, so they are left
      // out before the edge offsets are compared.
      if (p.side == -1 || p.side == 32000 || p.position != *position) continue;
      difference = p.side - *side;
    }
    // Only differences of exactly -5, 0 and 5 are refused. With a point at position 20 on the same
    // side, 25 is refused and 30 is accepted.
    if (difference >= -5 && difference <= 5 && difference % 5 == 0) return kMsgNeighbourPoint;
  }
  // The outputs are already written when the neighbour message is returned, so callers pass local
  // variables and copy them to a record only on 0.
  return 0;
}

// The point's place relative to the lower-left corner.
void PointOffset(const DeviceTerminalPoint& p, double width, double* dx, double* dy) {
  *dx = p.side == -1 ? 0 : p.side == 32000 ? width : p.side;
  *dy = p.position;
}

// The shown name: the sub-device prefix and separator before the name when the point belongs to
// a sub-device.
void ShownName(int index, char* out) {
  DeviceTerminalPoint& p = common::CurrentBoxes().points[index];
  char prefix[8] = {};
  char name[sizeof p.name];
  // The name is copied and its last byte set to zero, because the record's field may be full
  // without a terminator. The caller's buffer must hold at least the whole field.
  memcpy(name, p.name, sizeof name);
  name[sizeof name - 1] = 0;
  if (GetSubDevicePrefix(index, 1, prefix)) {
    ComposeTerminalName(out, prefix, name);
  } else {
    memcpy(out, name, sizeof name);
  }
}

void DrawRectangle(int mode) {
  const BoxCommandState& s = BoxCommand();
  const ProjectSettingsRecord* settings = Settings();
  static const LineStyleData kFallback = {0, 0, 0};
  const LineStyleData* style = settings ? &settings->box_frame_line_style : &kFallback;
  // The first corner is repeated as the fifth point to close the frame.
  const double points[5][2] = {{s.x1, s.y1}, {s.x2, s.y1}, {s.x2, s.y2}, {s.x1, s.y2}, {s.x1, s.y1}};
  DrawStyledPolyline(mode, style, points, 5);
}

// While a sequence runs the sheet redraw draws its rectangle and marks again.
void SetSequenceActive(int active) {
  BoxCommand().sequenceActive = active;
  BoxEditPreview& preview = BoxDevicePreview();
  // The redraw callback is set and cleared together with the flag, so a sheet redraw outside a run
  // does not bring the marks back.
  preview.running = active;
  preview.draw = active ? RedrawBoxSequenceMarks : nullptr;
}

void SetMenuBit(int32_t bit, bool on) {
  if (ApplDllVezMu* host = Host()) host->menu_state_bits = on ? host->menu_state_bits | bit : host->menu_state_bits & ~bit;
}

// Every drawn stub of the box part drawn once more and entered; with cable mode its cable marks
// placed. The flags are cleared.
void EnterDrawnStubs() {
  BoxCommandState& s = BoxCommand();
  const int owner = Owner();
  const int n = PointCount();
  for (int i = 0; i < n; ++i) {
    if (!s.stubDrawn[i]) continue;
    // The highlighted stub of the sequence goes before the wire is drawn in its place.
    SetDrawMask(kMaskErase);
    // This must come before stubDrawn is cleared, since DrawBoxTerminalWireStub draws nothing for
    // a point without that flag.
    DrawBoxTerminalWireStub(s.x1, s.y1, i, 0);
    SetDrawMask(kMaskDraw);
    // A stub whose point no longer belongs to this part, or drawn before box connection was
    // switched off, is only erased and not entered as wire.
    const bool drawn = Frame().boxConnect && common::CurrentBoxes().points[i].ownerBox == owner &&
                       DrawBoxTerminalWireStub(s.x1, s.y1, i, 1);
    s.stubDrawn[i] = 0;
    int c = 0, r = 0;
    // EnterWireStub works on the run the draw just left in the wire engine's point buffer, so
    // nothing may draw another run in between. The cell it returns is not used here.
    if (drawn && BoxStubCableMode()) EnterWireStub(&c, &r);
  }
}

void RestartModeCommand(int mode) {
  if (mode == kBoxNew) StartPlaceBoxCommand();
  else if (mode == kBoxAddTerminals) StartAddBoxTerminalsCommand();
  else EnabledToolBarAll();
}

// No marked point is left: the border tested (a new box), the cells marked, the device stored,
// the page saved and the box drawn; then the mode's command again.
void FinishBox() {
  BoxCommandState& s = BoxCommand();
  // The run is ended first, so that a redraw caused by the steps below does not draw the
  // sequence's marks.
  SetSequenceActive(0);
  SetMenuBit(kMenuSequence | kMenuSequenceStop | kMenuPointBefore | kMenuPointAfter, false);
  const int mode = s.mode;
  if (mode == kBoxNew) {
    // The border is tested before any wire is erased or anything is stored, so a refused new box
    // leaves only its temporary drawing to remove.
    if (CheckSymbolBorderWires(s.part, 0, s.x1, s.y1, s.x1, s.y1, s.x2, s.y2)) {
      EraseBoxSequenceDrawing();
      StartPlaceBoxCommand();
      return;
    }
    EraseWiresInRect(s.x1, s.y1, s.x2, s.y2);
  }
  int device = s.device, part = s.part;
  // An untyped box is marked in the cells with device 0 and part 0, although its points are kept
  // under owner 1.
  if (s.outcome == kBoxOutcomeUntyped) {
    device = 0;
    part = 0;
  } else if (s.outcome == kBoxOutcomeConfirmed) {
    if (mode == kBoxNew || mode == kBoxFromUntyped) {
      // A store that is not registered counts as a failed one: the drawing is erased and the
      // command starts again before any cell is marked.
      if (!Store().saveDeviceRecordAndParts || !Store().saveDeviceRecordAndParts(s.originColumn, s.originRow, 0, 1, 0)) {
        EraseBoxSequenceDrawing();
        RestartModeCommand(mode);
        return;
      }
      // A device entered in the dialog has its number only now: the cells carry that one.
      if (DeviceDialog().device > 0) device = s.device = DeviceDialog().device;
    } else {
      WriteDeviceWorkRecord(common::kFieldStoreUnit, s.device, 1, 0, 1);
      // Parts are counted from 1 and their records from 0, so part 3 is stored at index 2.
      StoreBoxPartGraphic(s.device, s.part - 1);
    }
    if (mode == kBoxFromUntyped) RedrawCellSymbol(0, s.originColumn, s.originRow);
  } else {
    EraseBoxSequenceDrawing();
    RestartModeCommand(mode);
    return;
  }
  // The cells are marked only after the store, because the device number may have been assigned
  // there.
  MarkBoxDeviceCells(device, part, s.originColumn, s.originRow, s.x1, s.y1, s.x2, s.y2);
  EnterDrawnStubs();
  DeleteWireLinesInArea(s.x1, s.y1, s.x2, s.y2);
  // The page is saved after the cell marks, the stubs and the deleted wire lines, so that the
  // saved page follows all of these changes.
  if (const PlanStateRecord* plan = PlanState()) SaveCurrentPlanPage(plan->current_page);
  // EnterDrawnStubs has cleared the stub flags by now, so this erases the frame and the marks but
  // not the wires entered in place of the stubs.
  if (mode == kBoxNew) EraseBoxSequenceDrawing();
  SetDrawMask(kMaskDraw);
  RedrawCellSymbol(1, s.originColumn, s.originRow);
  RestartModeCommand(mode);
}

}  // namespace

BoxStoreServices& BoxStore() { return Store(); }
void ResetBoxStore() { Store() = BoxStoreServices(); }

int TryBoxTerminalPosition(double x, double y, int index) {
  int16_t side = 0, position = 0;
  // Both refusals become 1; a caller that needs the message number has to go through
  // AssignBoxTerminalPosition with report set.
  return PlaceFor(x, y, index, &side, &position) ? 1 : 0;
}

// A successful call also writes the size of the box part's record, not just the point, so a caller
// that only tries a place must keep copies of both records.
int AssignBoxTerminalPosition(double x, double y, int report, int index) {
  if (index < 0 || index >= DEVICE_TERMINAL_POINTS) return 1;
  int16_t side = 0, position = 0;
  const int message = PlaceFor(x, y, index, &side, &position);
  if (message) {
    if (report) ShowGridPlacementMessage(message);
    return 1;
  }
  const BoxCommandState& s = BoxCommand();
  DeviceTerminalPoint& p = common::CurrentBoxes().points[index];
  p.ownerBox = static_cast<int16_t>(Owner());
  p.side = side;
  p.position = position;
  // Part 0 and part 1 both use the first box record.
  const int record = s.part > 0 ? s.part - 1 : 0;
  DeviceBoxPart& box = common::CurrentBoxes().boxes[record];
  box.width = static_cast<int16_t>(s.x2 - s.x1);
  // The stored height is raised to the minimum, the same value PlaceFor gives to points on the
  // upper edge, so those points lie on the stored box's edge.
  box.height = static_cast<int16_t>(BoxHeight());
  return 0;
}

namespace {

// A point's bracket and name (preceded by the project's terminal sign when that is printable).
void DrawMarkOf(double x1, double y1, const DeviceTerminalPoint& p, const char* name, int mode) {
  const BoxCommandState& s = BoxCommand();
  const ProjectSettingsRecord* settings = Settings();
  if (!settings) return;
  char text[24] = {};
  // The cast keeps characters above 127 from being negative, so they count as printable. A sign
  // '-' with the name "12" gives "-12".
  if (static_cast<unsigned char>(settings->terminal_sign) >= 33) snprintf(text, sizeof text, "%c%s", settings->terminal_sign, name);
  else snprintf(text, sizeof text, "%s", name);
  double dx, dy;
  PointOffset(p, s.x2 - s.x1, &dx, &dy);
  const LineStyleData* line = &settings->terminal_outline_line_style;
  if (p.side == -1 || p.side == 32000) {
    // The bracket reaches 5 units into the box and 5 to either side of the point, and is open
    // towards the border. For a left point at position 20 on a box at (100, 50) it runs (100, 65),
    // (105, 65), (105, 75), (100, 75), with the text centred at (102.5, 70).
    const double in = p.side == -1 ? 5 : -5;
    const double bx = x1 + dx;
    const double points[4][2] = {{bx, y1 + dy - 5}, {bx + in, y1 + dy - 5}, {bx + in, y1 + dy + 5}, {bx, y1 + dy + 5}};
    DrawStyledPolyline(mode, line, points, 4);
    DrawStyledText(mode, settings->terminal_number_text_style, bx + in / 2, y1 + dy, 90, kAlignCentre, text);
  } else {
    // An edge point's height is 0 or the box height, so a positive dy means the upper edge and the
    // bracket turns downwards.
    const double depth = dy > 0 ? -5 : 5;
    const double ey = y1 + dy;
    const double points[4][2] = {{x1 + dx - 5, ey}, {x1 + dx - 5, ey + depth}, {x1 + dx + 5, ey + depth}, {x1 + dx + 5, ey}};
    DrawStyledPolyline(mode, line, points, 4);
    DrawStyledText(mode, settings->terminal_number_text_style, x1 + dx, ey + depth / 2, 0, kAlignCentre, text);
  }
}

}  // namespace

void DrawBoxTerminalMark(double x1, double y1, int index, int mode) {
  if (index < 0 || index >= DEVICE_TERMINAL_POINTS) return;
  char name[16] = {};
  ShownName(index, name);
  DrawMarkOf(x1, y1, common::CurrentBoxes().points[index], name, mode);
}

int PreviewScratchBoxTerminal(double cursorX, double cursorY) {
  const BoxCommandState& s = BoxCommand();
  DeviceTerminalPoint scratch{};
  // Index -1 tests against every point of the part. A refusal returns before any drawing state is
  // changed.
  if (PlaceFor(cursorX, cursorY, -1, &scratch.side, &scratch.position)) return 1;
  scratch.ownerBox = static_cast<int16_t>(Owner());
  double dx, dy;
  PointOffset(scratch, s.x2 - s.x1, &dx, &dy);
  int column = 0, row = 0;
  sheet::PointToCell(cursorX, cursorY, &column, &row);
  double cx = cursorX, cy = cursorY;
  // The line starts from the point of the cursor's cell, not from the cursor itself.
  sheet::CellToPoint(column, row, &cx, &cy);
  SetDrawMask(kMaskDraw);
  SetScreenDrawFlag(1);
  SetHighLight();
  DrawMarkOf(s.x1, s.y1, scratch, "", 1);
  static const LineStyleData kRubber = {2, 0, 0};
  DrawStyledLine(1, &kRubber, cx, cy, s.x1 + dx, s.y1 + dy);
  SetDrawLight();
  return 0;
}

void DrawBoxTerminalRubberLine(double cursorX, double cursorY, int index) {
  BoxCommandState& s = BoxCommand();
  if (index < 0 || index >= DEVICE_TERMINAL_POINTS) return;
  // The end of the line is read from the record, so the tentative place must still be in it when
  // this is called.
  const DeviceTerminalPoint& p = common::CurrentBoxes().points[index];
  double dx, dy;
  PointOffset(p, s.x2 - s.x1, &dx, &dy);
  const double tx = s.x1 + dx, ty = s.y1 + dy;
  DrawBoxTerminalMark(s.x1, s.y1, index, 1);
  int column = 0, row = 0;
  sheet::PointToCell(cursorX, cursorY, &column, &row);
  double cx = cursorX, cy = cursorY;
  sheet::CellToPoint(column, row, &cx, &cy);
  static const LineStyleData kRubber = {2, 0, 0};
  DrawStyledLine(1, &kRubber, cx, cy, tx, ty);
  // Cleared before the tests, so that each early return below leaves no stub pending from an
  // earlier cursor position.
  s.stubPending = 0;
  if (!Frame().boxConnect || !sheet::OnGrid(column, row) || !(HaloOf(column, row) & kHaloConnectPoint)) return;
  if (!TestBoxWireStubRun(cx, cy, tx, ty)) return;
  static const LineStyleData kStub = {7, 0, 0};
  DrawStyledLine(1, &kStub, cx, cy, tx, ty);
  s.stubPending = 1;
  // The start is kept in the command state, outside the point's record; it survives when the
  // rubber restores the record, and the following click uses it.
  s.stubStart[index] = DrawPoint{cx, cy};
}

int DrawBoxTerminalWireStub(double x1, double y1, int index, int flag) {
  const BoxCommandState& s = BoxCommand();
  if (index < 0 || index >= DEVICE_TERMINAL_POINTS || !s.stubDrawn[index]) return 0;
  const DeviceTerminalPoint& p = common::CurrentBoxes().points[index];
  double dx, dy;
  PointOffset(p, s.x2 - s.x1, &dx, &dy);
  const DrawPoint from = s.stubStart[index];
  // The start was noted by the rubber, but the end is worked out from the record at each call. A
  // stub can therefore be erased only while its point still holds the place it was drawn for.
  return DrawBoxWireStubRun(flag ? 3 : 1, from.x, from.y, x1 + dx, y1 + dy, flag ? 1 : 0);
}

std::string BoxTerminalPromptText(int index) {
  if (index < 0 || index >= DEVICE_TERMINAL_POINTS) return std::string();
  const DeviceTerminalPoint& p = common::CurrentBoxes().points[index];
  char name[16] = {}, format[128] = {}, text[256] = {};
  ShownName(index, name);
  char description[sizeof p.description];
  memcpy(description, p.description, sizeof description);
  description[sizeof description - 1] = 0;
  // The fallback takes the same two arguments in the same order, name and then description, as the
  // loaded format has to.
  if (LoadStringA(Resources(), kPointPromptString, format, sizeof format) <= 0) strcpy(format, "%s %s");
  snprintf(text, sizeof text, format, name, description);
  return text;
}

void EraseBoxSequenceDrawing() {
  const BoxCommandState& s = BoxCommand();
  SetDrawMask(kMaskErase);
  DrawRectangle(1);
  const int owner = Owner();
  const int n = PointCount();
  for (int i = 0; i < n; ++i)
    if (common::CurrentBoxes().points[i].ownerBox == owner) {
      DrawBoxTerminalWireStub(s.x1, s.y1, i, 0);
      DrawBoxTerminalMark(s.x1, s.y1, i, 1);
    }
  SetDrawMask(kMaskDraw);
}

void RedrawBoxSequenceMarks() {
  const BoxCommandState& s = BoxCommand();
  SetHighLight();
  DrawRectangle(1);
  const int owner = Owner();
  const int n = PointCount();
  // The current point is left out because its rubber draws it while its place is being chosen.
  for (int i = 0; i < n; ++i)
    if (i != s.currentTerminal && common::CurrentBoxes().points[i].ownerBox == owner) {
      DrawBoxTerminalMark(s.x1, s.y1, i, 1);
      DrawBoxTerminalWireStub(s.x1, s.y1, i, 0);
    }
  SetDrawLight();
}

void RunBoxTerminalSequence(int how) {
  BoxCommandState& s = BoxCommand();
  DeviceTerminalPoint* points = common::CurrentBoxes().points;
  const int n = PointCount();
  if (how == -1) {
    memset(s.toPlace, 0, sizeof s.toPlace);
    memset(s.stubDrawn, 0, sizeof s.stubDrawn);
    memset(s.stubStart, 0, sizeof s.stubStart);
    // The set is noted at the start because ownerBox changes as points are placed. It lets the
    // back command find points already placed or left out.
    for (int i = 0; i < n; ++i) s.toPlace[i] = points[i].ownerBox == kMarkedForPlacing;
    s.currentTerminal = 0;
  }
  if (how != 0) {
    // The search goes forward from the current index only. A point placed or left out no longer
    // holds -2 and is passed over; going back works by lowering currentTerminal first.
    int i = s.currentTerminal < 0 ? 0 : s.currentTerminal;
    while (i < n && points[i].ownerBox != kMarkedForPlacing) ++i;
    if (i >= n) {
      FinishBox();
      return;
    }
    s.currentTerminal = i;
  }
  s.stubPending = 0;
  ProcessClear();
  SetMessageText(BoxTerminalPromptText(s.currentTerminal).c_str());
  MessageLine(kNoPromptId, Resources());
  SetSequenceActive(1);
  ProcessItem(DobozKeszulekKapocs, BoxTerminalPlaceRubber, kNoPromptId, Resources(), 0);
  PressedToolBar(s.commandId);
  bool before = false, after = false;
  // With points 1, 3 and 4 in the run and 3 current, point 1 turns on the bit for going back and
  // point 4 the one for points after.
  for (int i = 0; i < n; ++i) {
    if (!s.toPlace[i]) continue;
    if (i < s.currentTerminal) before = true;
    if (i > s.currentTerminal) after = true;
  }
  SetMenuBit(kMenuSequence | kMenuSequenceStop, true);
  SetMenuBit(kMenuPointBefore, before);
  SetMenuBit(kMenuPointAfter, after);
  CommandProcessing();
}

void BoxTerminalSequenceCommand(int kind) {
  BoxCommandState& s = BoxCommand();
  DeviceTerminalPoint* points = common::CurrentBoxes().points;
  const int current = s.currentTerminal;
  // Only a running sequence's prompt takes them: otherwise the records hold no run to go on with.
  if (!s.sequenceActive) return;
  if (kind < 0 || current < 0 || current >= DEVICE_TERMINAL_POINTS) {
    // Without a valid current point there is nothing to change, so the search just runs again.
    if (kind >= 0) RunBoxTerminalSequence(1);
    return;
  }
  auto remark = [&](int i) {
    points[i].ownerBox = kMarkedForPlacing;
    points[i].side = 0;
    points[i].position = 0;
    s.stubDrawn[i] = 0;
  };
  switch (kind) {
    case 0:
      // The current point is marked again as well, so it is asked for once more after the earlier
      // one. If there is no earlier point, the same one is asked for again.
      remark(current);
      for (int i = current - 1; i >= 0; --i) {
        if (!s.toPlace[i]) continue;
        // The stub and mark are erased before remark resets the place and the flag they are drawn
        // from. With points 0, 2 and 5 in the run and 5 current, point 2 is erased and becomes
        // current.
        SetDrawMask(kMaskErase);
        DrawBoxTerminalWireStub(s.x1, s.y1, i, 0);
        DrawBoxTerminalMark(s.x1, s.y1, i, 1);
        SetDrawMask(kMaskDraw);
        remark(i);
        s.currentTerminal = i;
        // This leaves only the loop, so a single step goes back by one point of the run.
        break;
      }
      break;
    case 1:
      points[current].ownerBox = 0;
      break;
    case 2: {
      MessageLine(kMsgClearPrompt, Resources());
      const int n = PointCount();
      for (int i = 0; i < n; ++i)
        if (points[i].ownerBox == kMarkedForPlacing) points[i].ownerBox = 0;
      points[current].ownerBox = 0;
      break;
    }
    default:
      return;
  }
  RunBoxTerminalSequence(1);
}

bool TryBoxTerminalRubber(int flags, const char* errorCode, bool keepHighlight) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba(errorCode);
    return false;
  }
  // One call can ask for both, so the old rubber is removed before the new one is drawn.
  if (flags & DC_RUBBER_ERASE) PasteRubberReDraw(flags);
  if (!(flags & DC_RUBBER_DRAW)) return false;
  rubber_no(0);
  BoxCommandState& s = BoxCommand();
  DrawPoint cursor{};
  GetRubPoint(&cursor);
  const int i = s.currentTerminal;
  if (i < 0 || i >= DEVICE_TERMINAL_POINTS) return false;
  // The rubber only tries the place on copies: the records are put back as they were.
  DeviceTerminalPoint& point = common::CurrentBoxes().points[i];
  DeviceBoxPart& box = common::CurrentBoxes().boxes[s.part > 0 ? s.part - 1 : 0];
  // Both records are copied because AssignBoxTerminalPosition writes the point and the size of its
  // box part.
  const DeviceTerminalPoint kept = point;
  const DeviceBoxPart keptBox = box;
  auto highlight = [] {
    SetDrawMask(kMaskDraw);
    SetScreenDrawFlag(1);
    SetHighLight();
  };
  if (keepHighlight) highlight();
  if (AssignBoxTerminalPosition(cursor.x, cursor.y, 0, i) == 0) {
    if (!keepHighlight) highlight();
    DrawBoxTerminalRubberLine(cursor.x, cursor.y, i);
    if (!keepHighlight) SetDrawLight();
    ShowBoxCursor("OkCursor");
  } else {
    s.stubPending = 0;
    ShowBoxCursor("BadCursor");
  }
  // Restored only after drawing, which reads the tentative place from the record. The pending stub
  // and its start are kept for the click.
  point = kept;
  box = keptBox;
  return true;
}

}  // namespace schemora

using namespace schemora;

void DobozKeszulekKapocs(void) {
  BoxCommandState& s = BoxCommand();
  DrawPoint p{};
  const int code = GetPoint(&p);
  MessageLine(kMsgClearPrompt, Resources());
  // Ended while the click is handled; RunBoxTerminalSequence turns it on again if another point is
  // to be asked for.
  SetSequenceActive(0);
  DeviceTerminalPoint* points = common::CurrentBoxes().points;
  if (code == 1) {
    if (AssignBoxTerminalPosition(p.x, p.y, 1, s.currentTerminal)) {
      // The refusal has already been reported, and 0 asks for the same point again without a
      // search.
      RunBoxTerminalSequence(0);
      return;
    }
    SetHighLight();
    if (Frame().boxConnect && s.stubPending) {
      // The flag has to be set before the draw call, which returns at once without it.
      s.stubDrawn[s.currentTerminal] = 1;
      DrawBoxTerminalWireStub(s.x1, s.y1, s.currentTerminal, 0);
    }
    DrawBoxTerminalMark(s.x1, s.y1, s.currentTerminal, 1);
    SetDrawLight();
    RunBoxTerminalSequence(1);
    return;
  }
  if (code == 2) {
    DeviceTerminalPoint& t = points[s.currentTerminal];
    // The point is left out, but it stays in toPlace, so the back command can still reach it.
    t.ownerBox = 0;
    t.side = 0;
    t.position = 0;
    RunBoxTerminalSequence(1);
    return;
  }
  // Any other code gives up the run: the temporary drawing is removed and the origin cell redrawn,
  // with nothing stored and no cell marked here.
  EraseBoxSequenceDrawing();
  RedrawCellSymbol(1, s.originColumn, s.originRow);
  SetMenuBit(kMenuSequence | kMenuSequenceStop | kMenuPointBefore | kMenuPointAfter, false);
  EnabledToolBarAll();
}

// With keepHighlight false the highlight is switched on only for a place that fits and off again
// after the line is drawn.
void BoxTerminalPlaceRubber(int flags) { TryBoxTerminalRubber(flags, "030.007", false); }
