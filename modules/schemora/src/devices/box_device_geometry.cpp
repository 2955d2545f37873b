// Box devices on the logical grid: the rectangle, the placing command 13020 and the untyped box.
#include "box_device_geometry.h"
#include "box_picture_settings.h"

#include <string.h>

#include <drawcore.h>
#include <tabulon.h>

#include "box_device_dialog.h"
#include "box_resize.h"
#include "box_terminal_sequence.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "grid/connect_targets.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_drawing.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/wire_steps.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

using namespace sheet;

namespace {

// Turns two picked corners into a box rectangle on the logical grid, checks it, asks for the
// device and hands over to the terminal placing sequence. StartPlaceBoxCommand queues the chain;
// DobozRubber previews the rectangle and DobozKeszulekRogzit fixes it, both through
// BoxCellsFromCorners, so that preview and result agree. An existing box without a device enters
// by OpenBoxDeviceDialogForBoxWithoutDevice, which first rebuilds its points from the grid. Both
// paths store the rectangle and place in the one BoxCommand() state before the dialog opens, and
// the mode before the sequence starts.
constexpr int kPromptFirstCorner = 593;
constexpr int kPromptSecondCorner = 594;
constexpr int kMsgClearPrompt = 114;
constexpr int kMsgBoxTooNarrow = 128;
constexpr int kFillColourSlot = 31;

// The mode argument is dropped here; the callers below write it to BoxCommand().mode just before
// the call, and that state is where it is kept.
void StartSequence(int) { RunBoxTerminalSequence(-1); }

BoxDeviceServices& Services() {
  static BoxDeviceServices services = {RunBoxDeviceDialog, StartSequence};
  return services;
}

// The cell of a point and the cell's reference point (the snap to the grid's cells).
void CellOfPoint(const DrawPoint& p, int* column, int* row) { PointToCell(p.x, p.y, column, row); }

// The four corners of the rectangle as a closed line.
void DrawBoxOutline(int mode, const LineStyleData* style, double x1, double y1, double x2, double y2) {
  const double points[5][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  DrawStyledPolyline(mode, style, points, 5);
}

const LineStyleData* BoxLineStyle() {
  // Static because a pointer to it is returned; without project settings the outline is drawn with
  // this all-zero style.
  static const LineStyleData kFallback = {0, 0, 0};
  const ProjectSettingsRecord* s = Settings();
  return s ? &s->box_frame_line_style : &kFallback;
}

// A filled square of +-2.5 units around the point in the colour (the colour slot is lent).
void DrawCellStatusSquare(double x, double y, COLORREF colour) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  if (!d) return;
  // The slot belongs to the host's colour table, so without the restore below anything else drawn
  // with that slot would change its colour.
  const int32_t saved = d->colourTable[kFillColourSlot];
  d->colourTable[kFillColourSlot] = static_cast<int32_t>(colour);
  const FillStyleData fill = {{0, kFillColourSlot, 0}, 0};
  const double points[5][2] = {{x - 2.5, y - 2.5}, {x + 2.5, y - 2.5}, {x + 2.5, y + 2.5}, {x - 2.5, y + 2.5},
                               {x - 2.5, y - 2.5}};
  DrawFilledPolygon(1, fill, points, 5);
  d->colourTable[kFillColourSlot] = saved;
}

// The colour of a cell that cannot take the box, 0 for a free cell: the first case that holds.
COLORREF CellStatusColour(double px, double py, int firstPlace) {
  const COLORREF kOutside = RGB(234, 186, 172), kTaken = RGB(253, 128, 90), kOtherPlace = RGB(248, 200, 98);
  int c, r;
  PointToCell(px, py, &c, &r);
  double bx, by;
  CellToPoint(c, r, &bx, &by);
  // The point must lie within 0.1 of its cell's reference point on both axes; otherwise it counts
  // as outside before the cell's contents are read.
  if (bx - px > 0.1 || px - bx > 0.1 || by - py > 0.1 || py - by > 0.1) return kOutside;
  const BoxCommandState& s = BoxCommand();
  const uint32_t halo = HaloOf(c, r);
  if (halo & kHaloElement) {
    // While a side is dragged the box's own cells are still on the grid. They pass this test, else
    // the box would block itself; its terminal cells are still caught by the connect point test
    // below.
    const bool resizedBox = s.resize && (LeirOf(c, r) & kLeirBox) && CellDevice(c, r) == s.device &&
                            CellPart(c, r) == s.part;
    if (!resizedBox) return kTaken;
  }
  if (halo & kHaloConnectPoint) return kTaken;
  int border = 0;
  if (GetCellPlaceNumber(CellIndex(0, r), c, &border, nullptr) != firstPlace) return kOtherPlace;
  if (border) return kOutside;
  if (GetCellFirstWireDirection(c, r) != 0 && GetCellBusWireFlag(c, r)) return kTaken;
  return 0;
}

// Every cell reference point of the rectangle that cannot take the box gets its square.
void DrawBoxCellStatusPreview(double x1, double y1, double x2, double y2, int firstColumn, int firstRow) {
  // The place number of the first corner's cell is the reference, so a rectangle that reaches into
  // another place shows the cells there in the other-place colour.
  const int firstPlace = GetCellPlaceNumber(CellIndex(0, firstRow), firstColumn, nullptr, nullptr);
  const double xl = x1 < x2 ? x1 : x2, xr = x1 < x2 ? x2 : x1;
  const double yl = y1 < y2 ? y1 : y2, yu = y1 < y2 ? y2 : y1;
  // The 0.01 margin keeps the last row and column in the walk when the repeated additions round
  // slightly past the end. Interior cells are tested as well as the border.
  for (double y = yl; y <= yu + 0.01; y += kCellPitch)
    for (double x = xl; x <= xr + 0.01; x += kCellPitch) {
      const COLORREF colour = CellStatusColour(x, y, firstPlace);
      if (colour) DrawCellStatusSquare(x, y, colour);
    }
}

// The rubber rectangle: the status squares, then the outline in the box line style.
void DrawBoxRubberRectangle(const BoxCells& cells, int firstColumn, int firstRow) {
  double x1, y1, x2, y2;
  // The bottom row gives y1 and the top row y2, as in the command state. The outline is drawn
  // after the squares so that they do not cover it.
  CellToPoint(cells.left, cells.bottom, &x1, &y1);
  CellToPoint(cells.right, cells.top, &x2, &y2);
  DrawBoxCellStatusPreview(x1, y1, x2, y2, firstColumn, firstRow);
  DrawBoxOutline(1, BoxLineStyle(), x1, y1, x2, y2);
  // While placing, the labels the box will carry.
  if (!BoxCommand().resize)
    DrawBoxLabelPreview(x1, y1, x2, y2, common::DeviceOptions().optionA, common::DeviceOptions().optionB);
}

void RestartPlaceCommand() { StartPlaceBoxCommand(); }

}  // namespace

BoxCommandState& BoxCommand() {
  static BoxCommandState state;
  return state;
}

BoxDeviceServices& BoxServices() { return Services(); }
void ResetBoxServices() { Services() = BoxDeviceServices{RunBoxDeviceDialog, StartSequence}; }

BoxCells BoxCellsFromCorners(int firstColumn, int firstRow, int column, int row) {
  int first = firstRow, cursor = row;
  const int difference = cursor - first;
  // Rows 10 and 11 differ by 1, so the cursor row becomes 13 and the box takes rows 10 to 13.
  // Equal rows count as downwards.
  if (difference > -kBoxMinimumRows && difference < kBoxMinimumRows)
    cursor = cursor < first ? first - kBoxMinimumRows : first + kBoxMinimumRows;
  // When the cursor row ends up off the grid both ends are replaced, not just the cursor's. First
  // row 1 with cursor row 0 is pushed to -2, and the box becomes rows 0 to 3.
  if (cursor < 0) {
    first = kBoxMinimumRows;
    cursor = 0;
  } else if (cursor > kGridRows - 1) {
    first = kGridRows - 1;
    cursor = kGridRows - 1 - kBoxMinimumRows;
  }
  // The columns are ordered but not widened and may be equal, so the fixing step has to test the
  // width itself.
  BoxCells cells;
  cells.left = firstColumn < column ? firstColumn : column;
  cells.right = firstColumn < column ? column : firstColumn;
  cells.top = first < cursor ? first : cursor;
  cells.bottom = first < cursor ? cursor : first;
  return cells;
}

int BoxPartHeight(const DeviceBoxPart& box) { return box.height < kBoxMinimumHeight ? kBoxMinimumHeight : box.height; }

void StartPlaceBoxCommand() {
  BoxCommandState& s = BoxCommand();
  // Cleared first, because DobozRubber would otherwise follow a dragged side instead of the two
  // corners.
  s.resize = 0;
  s.commandId = kBoxPlaceCommand;
  // The old chain is dropped before the new steps are queued in the order they run;
  // CommandProcessing comes last, when the chain is complete.
  ProcessClear();
  StartGridPointInput(nullptr, kPromptFirstCorner, Resources(), 0, 1);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  // The second corner is the step's own point, with the rubber band from the first; the host's
  // re-point (AramutRePoint) puts the point-input settings back when the chain ends.
  ProcessItem(DobozKeszulekRogzit, DobozRubber, kPromptSecondCorner, Resources(), 0);
  PressedToolBar(kBoxPlaceCommand);
  CommandProcessing();
}

int OpenBoxDeviceDialog() {
  BoxCommandState& s = BoxCommand();
  DeviceDialogState& d = DeviceDialog();
  common::DeviceOptionSwitches& o = common::DeviceOptions();
  // The switches exist twice, in the dialog state and in the common options, and both copies get
  // the same start values. The unpacking below runs after these defaults, so they cannot overwrite
  // what it sets.
  d.optionA = o.optionA = 1;
  d.optionB = o.optionB = 0;
  d.optionC = o.optionC = 0;
  d.optionD = o.optionD = 0;
  memset(&d.nameBlock, 0, sizeof d.nameBlock);
  UnpackBoxDeviceOptionFlags();
  memset(s.designationCodes, 0, sizeof s.designationCodes);
  ReadSymbolDesignation(common::kCircuitSymbolUnit, 0, 2, s.designationCodes);
  ReadGroupIndexTable(common::kFieldStoreUnit);
  // Reset before the dialog runs, since the callers read the outcome afterwards and must not meet
  // the one of an earlier run.
  s.outcome = kBoxOutcomeNone;
  d.boxStepMode = 0;
  d.boxStepResult = 0;
  d.forcedRepresentation = 0;
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  const int result = Services().runDeviceDialog();
  if (const ApplDllVezMu* host = Host()) SetNewHwnd(host->main_window);
  return result;
}

int OpenBoxDeviceDialogForUntypedBox(int column, int row, int highlight) {
  if (CellPart(column, row) != 0) return 0;
  return OpenBoxDeviceDialogForBoxWithoutDevice(column, row, highlight);
}

int OpenBoxDeviceDialogForBoxWithoutDevice(int column, int row, int highlight) {
  int left, bottom, right, top;
  // A cell that is not the origin of a box with device 0 is refused here, before
  // BuildUntypedBoxTerminals resets the current device's records.
  if (!IsElementCell(column, row) || !(LeirOf(column, row) & kLeirBox) || !(HaloOf(column, row) & kHaloOrigin) ||
      CellDevice(column, row) != 0)
    return 0;
  // A part number without a device names no part of anything: the box is entered as the first
  // box part of the device the dialog gives it, as an untyped box is.
  const int part = CellPart(column, row);
  if (GetSymbolCellExtent(0, part, column, row, &left, &bottom, &right, &top)) return 0;
  BuildUntypedBoxTerminals(0, part, left, bottom, right, top);
  // BuildUntypedBoxTerminals stores the size at index part and the owner as part + 1. For part 2
  // the size moves from boxes[2] to boxes[0] and the owners change from 3 to 1.
  if (part > 0 && part < DEVICE_BOX_PARTS) {
    DeviceBoxTable& table = common::CurrentBoxes();
    table.boxes[0].width = table.boxes[part].width;
    table.boxes[0].height = table.boxes[part].height;
    table.boxes[part].width = table.boxes[part].height = 0;
    for (int i = 0; i < common::CurrentDevice().terminalPointCount && i < DEVICE_TERMINAL_POINTS; ++i)
      table.points[i].ownerBox = 1;
  }
  BoxCommandState& s = BoxCommand();
  int panel = 0;
  s.place = GetCellPlaceNumber(CellIndex(0, row), column, nullptr, &panel);
  s.panel = panel;
  s.originColumn = left;
  s.originRow = bottom;
  CellToPoint(left, bottom, &s.x1, &s.y1);
  CellToPoint(right, top, &s.x2, &s.y2);
  s.startX = s.x1;
  s.startY = s.y1;
  s.width = (right - left) * 5;
  s.rows = bottom - top;
  if (highlight) {
    SetHighLight();
    DrawBoxOutline(1, BoxLineStyle(), s.x1, s.y1, s.x2, s.y2);
    SetDrawLight();
  }
  const int result = OpenBoxDeviceDialog();
  if (result == 0) return 0;
  // Another outcome is left to the caller by way of the result. A zero return does not tell a
  // cancelled dialog from a started sequence.
  if (s.outcome != kBoxOutcomeConfirmed) return result;
  SetHighLight();
  DrawBoxOutline(1, BoxLineStyle(), s.x1, s.y1, s.x2, s.y2);
  SetDrawLight();
  s.mode = kBoxFromUntyped;
  Services().startTerminalSequence(kBoxFromUntyped);
  return 0;
}

void BuildUntypedBoxTerminals(int device, int part, int left, int bottom, int right, int top) {
  DeviceWorkRecord& record = common::CurrentDevice();
  memset(&record, 0, sizeof record);
  record.typeReference = -1;
  ResetDeviceWorkRecords(0, 0, 1);
  DeviceBoxTable& table = common::CurrentBoxes();
  // The corners may come in either order: the sizes are absolute, and the walk below uses the
  // ordered l, r, t and b.
  const int rows = bottom > top ? bottom - top : top - bottom;
  const int width = (left > right ? left - right : right - left) * 5;
  const int l = left < right ? left : right, r = left < right ? right : left;
  const int t = top < bottom ? top : bottom, b = top < bottom ? bottom : top;
  int n = 0;
  // Takes a flagged cell as the next point if it belongs to this box. The index grows just for
  // accepted cells, so the points lie without gaps in the order of the walk; when the table is
  // full, further cells are dropped.
  auto take = [&](int c, int rw, int x, int y) {
    if (n >= DEVICE_TERMINAL_POINTS) return;
    if (!IsElementCell(c, rw) || !(HaloOf(c, rw) & kHaloConnectPoint)) return;
    if (CellDevice(c, rw) != device || CellPart(c, rw) != part) return;
    DeviceTerminalPoint& p = table.points[n++];
    p.ownerBox = static_cast<int16_t>(part + 1);
    p.side = static_cast<int16_t>(x);
    p.position = static_cast<int16_t>(y);
  };
  // Corner cells are left out of both loops. In a box of columns 4 to 8 and rows 10 to 14, a
  // flagged cell in column 6 gets side 10, with position 0 on the bottom edge and 20 on the top
  // edge.
  for (int c = l + 1; c < r; ++c) {
    take(c, b, (c - l) * 5, 0);
    take(c, t, (c - l) * 5, rows * 5);
  }
  // On the left and right, the side field is a fixed mark, -1 or 32000, and the position is the
  // height above the bottom row: row 12 of the same box gives 10.
  for (int rw = t + 1; rw < b; ++rw) {
    take(l, rw, -1, (b - rw) * 5);
    take(r, rw, 32000, (b - rw) * 5);
  }
  if (part >= 0 && part < DEVICE_BOX_PARTS) {
    table.boxes[part].width = static_cast<int16_t>(width);
    table.boxes[part].height = static_cast<int16_t>(rows * 5);
  }
  record.terminalPointCount = static_cast<int16_t>(n);
}

void ShowBoxCursor(const char* name) {
  if (Frame().animateCursor) SetPointInputCursor(PointingCursor(name));
}

void ShowBoxSystemCursor(const char* systemCursor) {
  struct Loaded {
    const char* id;
    HCURSOR cursor;
  };
  // The IDC_ names are integer ids cast to pointers, so the pointer comparison below works, and a
  // name other than these two changes nothing. LoadCursorA with a null instance returns shared
  // system cursors, which are not to be destroyed.
  static Loaded cursors[] = {{IDC_SIZENS, nullptr}, {IDC_SIZEWE, nullptr}};
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    for (Loaded& l : cursors) l.cursor = LoadCursorA(nullptr, l.id);
  }
  if (!Frame().animateCursor) return;
  for (const Loaded& l : cursors)
    if (l.id == systemCursor) SetPointInputCursor(l.cursor);
}

int GetBoxTerminalCellState(int column, int row) {
  if (!OnGrid(column, row) || !IsElementCell(column, row) || !(LeirOf(column, row) & kLeirBox)) return 0;
  const int part = CellPart(column, row);
  // An untyped box has part 0 and therefore gives 0 here, even on its flagged cells.
  if (part < 1 || part > DEVICE_BOX_PARTS) return 0;
  return (HaloOf(column, row) & kHaloConnectPoint) ? 2 : 1;
}

int AreaHasBusWire(int left, int bottom, int right, int top) {
  const int l = left < right ? left : right, r = left < right ? right : left;
  const int t = top < bottom ? top : bottom, b = top < bottom ? bottom : top;
  for (int rw = t; rw <= b; ++rw)
    for (int c = l; c <= r; ++c)
      if (OnGrid(c, rw) && GetCellFirstWireDirection(c, rw) != 0 && GetCellBusWireFlag(c, rw) == 16) return 1;
  return 0;
}

}  // namespace schemora

using namespace schemora;

void DobozRubber(int flags) {
  // A call with neither flag is reported as an error. With both flags the old picture is removed
  // before the new one is drawn.
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.006");
    return;
  }
  if (flags & DC_RUBBER_ERASE) PasteRubberReDraw(flags);
  if (!(flags & DC_RUBBER_DRAW)) return;
  rubber_no(0);
  DrawPoint first{}, cursor{};
  GetPoint(&first);
  GetRubPoint(&cursor);
  int fc, fr, c, r;
  CellOfPoint(first, &fc, &fr);
  CellOfPoint(cursor, &c, &r);
  BoxCells cells = BoxCellsFromCorners(fc, fr, c, r);
  const BoxCommandState& s = BoxCommand();
  if (s.resize) {
    // The box being resized: its picked side follows the cursor.
    int l, b, rt, t;
    PointToCell(s.x1, s.y1, &l, &b);
    PointToCell(s.x2, s.y2, &rt, &t);
    cells = ApplyDraggedBoxSide(s.draggedSide, BoxCells{l, rt, t, b}, c, r);
    // The box's own origin replaces the first corner, so the status preview compares place numbers
    // with the cell the box stands on.
    fc = l;
    fr = b;
  }
  SetDrawMask(kMaskDraw);
  SetScreenDrawFlag(1);
  SetHighLight();
  DrawBoxRubberRectangle(cells, fc, fr);
  SetDrawLight();
}

void DobozKeszulekRogzit(void) {
  BoxCommandState& s = BoxCommand();
  DrawPoint p{};
  if (GetPoint(&p) != 1) return;
  MessageLine(kMsgClearPrompt, Resources());
  PressedToolBar(kBoxPlaceCommand);
  // The first corner is the first point the command's chain took.
  DrawPoint first = p;
  // With a single point in the chain both corners are the same cell, and the width test below
  // sends the command back to its start.
  if (const ApplDllVezMu* host = Host(); host && host->drawing_settings && host->drawing_settings->inputPointCount > 1)
    first = host->drawing_settings->inputPoints[0];
  int fc, fr, c, r;
  CellOfPoint(first, &fc, &fr);
  CellOfPoint(p, &c, &r);
  const BoxCells cells = BoxCellsFromCorners(fc, fr, c, r);
  s.rows = cells.bottom - cells.top;
  CellToPoint(cells.left, cells.bottom, &s.x1, &s.y1);
  CellToPoint(cells.right, cells.top, &s.x2, &s.y2);
  s.startX = s.x1;
  s.startY = s.y1;
  // Columns 4 and 6 differ by 2 and give the narrowest box, width 10. A difference of 1 is
  // reported; 0, both points in one column, restarts without a message.
  if (cells.right - cells.left < 2) {
    if (cells.right - cells.left == 1) ShowSystemMessageOrBeep(kMsgBoxTooNarrow);
    RestartPlaceCommand();
    return;
  }
  s.originColumn = cells.left;
  s.originRow = cells.bottom;
  s.width = (cells.right - cells.left) * 5;
  if (CheckBoxAreaFree(s.x1, s.y1, s.x2, s.y2)) {
    RestartPlaceCommand();
    return;
  }
  if (AreaHasBusWire(cells.left, cells.bottom, cells.right, cells.top)) {
    ShowGridPlacementMessage(kMsgBusWireAtBorder);
    RestartPlaceCommand();
    return;
  }
  int panel = 0;
  s.place = GetCellPlaceNumber(CellIndex(0, s.originRow), s.originColumn, nullptr, &panel);
  s.panel = panel;
  SetDrawMask(kMaskDraw);
  SetHighLight();
  DrawBoxOutline(1, BoxLineStyle(), s.x1, s.y1, s.x2, s.y2);
  SetDrawLight();
  const int result = OpenBoxDeviceDialog();
  if (result == 0) {
    // The outline is removed by drawing the same line with the erase mask. The draw mask must be
    // set back, or later drawing would erase too.
    SetDrawMask(kMaskErase);
    DrawBoxOutline(1, BoxLineStyle(), s.x1, s.y1, s.x2, s.y2);
    SetDrawMask(kMaskDraw);
    EnabledToolBarAll();
    return;
  }
  // An untyped box goes through the sequence in the same mode as a device box; what tells them
  // apart is s.outcome.
  if (s.outcome == kBoxOutcomeConfirmed || s.outcome == kBoxOutcomeUntyped) {
    s.mode = kBoxNew;
    BoxServices().startTerminalSequence(kBoxNew);
  }
}
