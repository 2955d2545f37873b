// Moving and removing single terminal points of a placed box.
#include "box_terminal_move.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "box_device_geometry.h"
#include "box_terminal_sequence.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_questions.h"
#include "devices/terminal_lookups.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_drawing.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace schemora {

using namespace sheet;

namespace {

// Moves one terminal point of a placed box to another place on its border, and takes a point off a
// box. The move runs as two input steps: the pick step loads the box into the shared
// BoxCommandState and notes the point and its old cell, then the place step repeats its prompt
// until AssignBoxTerminalPosition accepts a position. After that the record, the stored graphic,
// the old cell's wires, the cell marks and the page are brought up to date in that order, and the
// command starts again. Removal is a single call without input steps.
constexpr int kMoveCommand = 13043;
constexpr int kPromptPickPoint = 612;
constexpr int kNoPromptId = 32000;
constexpr int kMsgNoBox = 110;
constexpr int kMsgNoTerminalPoint = 121;
constexpr int kMsgBoxCellWithoutPoint = 388;
constexpr int kQuestionRemove = 365;
constexpr int32_t kMenuSequence = 0x100;

// The cell the point was picked at. It is kept apart from the record because a new position
// overwrites the point's place there, while the cross marker and the wire redraw still need the
// old cell.
struct MovePick {
  int column = 0, row = 0;
};
MovePick& Picked() {
  static MovePick pick;
  return pick;
}

void Restart() { StartMoveBoxTerminalCommand(); }

// What the pick finds at the cell: 0 no box, 1 a box cell without a terminal point, 2 one with
// a point. An untyped box's cells carry part 0: they count as box cells too.
int PickedCellState(int c, int r) {
  const int state = GetBoxTerminalCellState(c, r);
  // A state already found is passed on, and a cell off the grid ends here before its cell data are
  // read.
  if (state != 0 || !OnGrid(c, r)) return state;
  const bool untypedBox = IsElementCell(c, r) && (LeirOf(c, r) & kLeirBox) && CellDevice(c, r) == 0 && CellPart(c, r) == 0;
  if (!untypedBox) return 0;
  return (HaloOf(c, r) & kHaloConnectPoint) ? 2 : 1;
}

void PromptBoxTerminalNewPlace() {
  BoxCommandState& s = BoxCommand();
  // Drops a stub left from a refused position, so that EnterMovedPointStub acts on one noted after
  // this prompt.
  s.stubPending = 0;
  ProcessClear();
  SetMessageText(BoxTerminalPromptText(s.currentTerminal).c_str());
  MessageLine(kNoPromptId, Resources());
  ProcessItem(MoveBoxTerminalPlaceStep, BoxTerminalMoveRubber, kNoPromptId, Resources(), 0);
  PressedToolBar(kMoveCommand);
  if (ApplDllVezMu* host = Host()) host->menu_state_bits |= kMenuSequence;
  CommandProcessing();
}

// The small cross on a cell: its two diagonals, 4 units each way.
void DrawCellCrossMarker(int column, int row) {
  double x, y;
  CellToPoint(column, row, &x, &y);
  static const LineStyleData kThin = {0, 0, 0};
  DrawStyledLine(1, &kThin, x - 2, y - 2, x + 2, y + 2);
  DrawStyledLine(1, &kThin, x - 2, y + 2, x + 2, y - 2);
}

// The moved point's pending wire stub drawn and entered; with cable mode, or when the old wire
// carried a cable mark, its cable mode pass runs and the noted mark goes to the mark cell made.
void EnterMovedPointStub(const BoxCableMarkNote& mark) {
  BoxCommandState& s = BoxCommand();
  const int i = s.currentTerminal;
  if (!Frame().boxConnect || !s.stubPending || i < 0 || i >= DEVICE_TERMINAL_POINTS) return;
  // stubDrawn is set just for the length of the draw call, and stubPending is cleared even when
  // nothing was drawn, so an accepted move handles its stub once.
  s.stubDrawn[i] = 1;
  const int drawn = DrawBoxTerminalWireStub(s.x1, s.y1, i, 1);
  s.stubDrawn[i] = 0;
  s.stubPending = 0;
  // With cable mode off and a valid mark the stub is still entered, so that the mark has a cell to
  // go to; with cable mode on and no mark it is entered and nothing is carried over.
  if (!drawn || !(BoxStubCableMode() || mark.valid)) return;
  int column = 0, row = 0;
  if (EnterWireStub(&column, &row) && mark.valid) CarryCableMarkToCell(mark, column, row);
}

// The box's cells marked again from its records, the stub entered, the page saved and the box
// drawn.
void MarkSaveAndDraw(const BoxCableMarkNote& mark = BoxCableMarkNote()) {
  const BoxCommandState& s = BoxCommand();
  // An untyped box is part 1 in the command state, but its cells are marked with part 0, which is
  // what PickedCellState tests for. Cells and stub come before the save, so the saved page holds
  // both.
  MarkBoxDeviceCells(s.device, s.device > 0 ? s.part : 0, s.originColumn, s.originRow, s.x1, s.y1, s.x2, s.y2);
  EnterMovedPointStub(mark);
  if (const PlanStateRecord* plan = PlanState()) SaveCurrentPlanPage(plan->current_page);
  SetDrawMask(kMaskDraw);
  RedrawCellSymbol(1, s.originColumn, s.originRow);
}

}  // namespace

// The device branch reads the record before it uses boxes[part - 1]; parts count from 1. A false
// return can come after the origin fields were overwritten, so the command state describes a box
// only after true.
bool TakeBoxAtCell(int column, int row) {
  BoxCommandState& s = BoxCommand();
  int oc, orow, box, device, part;
  if (FindSymbolCellArea(column, row, &oc, &orow, &box, &device, &part, 0) != 0 || !box) return false;
  s.originColumn = oc;
  s.originRow = orow;
  CellToPoint(oc, orow, &s.x1, &s.y1);
  s.startX = s.x1;
  s.startY = s.y1;
  if (device > 0) {
    s.device = device;
    s.part = part;
    ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 0, 1);
    const DeviceBoxPart& record = common::CurrentBoxes().boxes[part - 1];
    s.width = record.width;
    // Five drawing units make one row: a height of 60 gives 12 rows. The untyped branch applies
    // the same scale the other way, 8 columns giving a width of 40.
    s.rows = BoxPartHeight(record) / 5;
    s.x2 = s.x1 + s.width;
    s.y2 = s.y1 + BoxPartHeight(record);
    return true;
  }
  int l, b, r, t;
  if (GetSymbolCellExtent(0, 0, oc, orow, &l, &b, &r, &t)) return false;
  s.device = 0;
  s.part = 1;
  BuildUntypedBoxTerminals(0, 0, l, b, r, t);
  s.width = (r - l) * 5;
  s.rows = b - t;
  CellToPoint(r, t, &s.x2, &s.y2);
  return true;
}

// Refused picks and finished moves come back here through Restart, so the command repeats. The id
// and resize are set anew because other box code uses the same command state.
void StartMoveBoxTerminalCommand() {
  BoxCommandState& s = BoxCommand();
  s.commandId = kMoveCommand;
  s.resize = 0;
  ProcessClear();
  StartGridPointInput(BoxTerminalPickRubber, kPromptPickPoint, Resources(), 11, 1);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(MoveBoxTerminalPickStep, nullptr, 0, nullptr, 0);
  PressedToolBar(kMoveCommand);
  CommandProcessing();
}

int RemoveBoxTerminalAtCell(int column, int row, int originColumn, int originRow, int device, int part) {
  if (device > 0) ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 0, 1);
  // For a device the search follows a fresh read of its record; for an untyped box it relies on
  // the points already in memory.
  const int index = FindBoxTerminalAtCell(part, originColumn, originRow, column, row);
  if (index < 0) {
    ShowSystemMessageOrBeep(kMsgNoTerminalPoint);
    return 0;
  }
  double x1, y1;
  CellToPoint(originColumn, originRow, &x1, &y1);
  SetHighLight();
  // The point stays highlighted while the question is open and is drawn normally again whatever
  // the answer.
  DrawBoxTerminalMark(x1, y1, index, 1);
  SetDrawLight();
  const int declined = AskConfirmDeclined(MainWindow(), kQuestionRemove);
  SetDrawMask(kMaskDraw);
  DrawBoxTerminalMark(x1, y1, index, 1);
  if (declined) return 0;
  DeviceTerminalPoint& p = common::CurrentBoxes().points[index];
  p.ownerBox = 0;
  p.side = 0;
  p.position = 0;
  if (device > 0) {
    WriteDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 0, 1);
    // The box is erased before StoreBoxPartGraphic replaces the stored graphic, while the old one
    // is still in place. An untyped box skips this branch, having no device record to write.
    SetDrawMask(kMaskErase);
    RedrawCellSymbol(1, originColumn, originRow);
    SetDrawMask(kMaskDraw);
    StoreBoxPartGraphic(device, part - 1);
  }
  return 1;
}

}  // namespace schemora

using namespace schemora;

void BoxTerminalPickRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.004");
    return;
  }
  // The feedback is just a cursor shape, so an erase call has nothing to take away. The shape
  // comes from the same PickedCellState the click uses, so it shows beforehand how a click will be
  // answered.
  if (!(flags & DC_RUBBER_DRAW)) return;
  DrawPoint p{};
  GetRubPoint(&p);
  int c, r;
  PointToCell(p.x, p.y, &c, &r);
  const int state = PickedCellState(c, r);
  ShowBoxCursor(state == 2 ? "OkCursor" : state == 1 ? "Question" : "BadCursor");
}

void BoxTerminalMoveRubber(int flags) {
  if (!TryBoxTerminalRubber(flags, "030.005", true)) return;
  DrawCellCrossMarker(Picked().column, Picked().row);
  SetDrawLight();
}

void MoveBoxTerminalPickStep(void) {
  DrawPoint p{};
  if (GetPoint(&p) != 1) return;
  int c, r;
  PointToCell(p.x, p.y, &c, &r);
  const int state = PickedCellState(c, r);
  if (state != 2) {
    ShowSystemMessageOrBeep(state == 1 ? kMsgBoxCellWithoutPoint : kMsgNoBox);
    Restart();
    return;
  }
  if (!TakeBoxAtCell(c, r)) {
    Restart();
    return;
  }
  BoxCommandState& s = BoxCommand();
  // The cell data reported a point, but its index has to be found in the point records; when the
  // two do not agree the pick ends with message 121.
  const int index = FindBoxTerminalAtCell(s.part, s.originColumn, s.originRow, c, r);
  if (index < 0) {
    ShowSystemMessageOrBeep(kMsgNoTerminalPoint);
    Restart();
    return;
  }
  s.currentTerminal = index;
  Picked() = MovePick{c, r};
  PromptBoxTerminalNewPlace();
}

void MoveBoxTerminalPlaceStep(void) {
  BoxCommandState& s = BoxCommand();
  DrawPoint p{};
  if (GetPoint(&p) != 1) return;
  // A nonzero result means the position was not taken: the same point is prompted for again and
  // nothing is written.
  if (AssignBoxTerminalPosition(p.x, p.y, 1, s.currentTerminal)) {
    PromptBoxTerminalNewPlace();
    return;
  }
  if (ApplDllVezMu* host = Host()) host->menu_state_bits &= ~kMenuSequence;
  // As in the removal, the erase runs before the new graphic is stored.
  SetDrawMask(kMaskErase);
  RedrawCellSymbol(1, s.originColumn, s.originRow);
  SetDrawMask(kMaskDraw);
  if (s.device > 0) {
    WriteDeviceWorkRecord(common::kFieldStoreUnit, s.device, 1, 0, 1);
    StoreBoxPartGraphic(s.device, s.part - 1);
  }
  // The cable mark is noted at the old cell first, because MarkSaveAndDraw enters the stub at the
  // new place and hands the note on to it.
  const BoxCableMarkNote mark = RedrawBoxCellWireRuns(Picked().column, Picked().row);
  MarkSaveAndDraw(mark);
  Restart();
}
