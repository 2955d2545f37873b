// Command 13032: a placed box resized by dragging one side.
#include <string.h>

#include <drawcore.h>

#include "box_device_geometry.h"
#include "box_resize.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_questions.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "grid/grid_point_input.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/wire_steps.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr int kResizeCommand = 13032;
constexpr int kPromptPickSide = 359;
constexpr int kPromptSecondCorner = 594;
constexpr int kMsgNoBox = 110;
constexpr int kMsgInsideBox = 387;
constexpr int kQuestionPointsLost = 360;
// Set in the host's menu state while the second point is awaited, and cleared as soon as that
// point arrives.
constexpr int32_t kMenuSequence = 0x100;

// The box under the cell with its extent: false when the cell is no box cell.
bool BoxAtCell(int column, int row, int* originColumn, int* originRow, int* device, int* part, BoxCells* cells) {
  int box = 0;
  // A nonzero result means no symbol area here; a zero box flag means the area belongs to a symbol
  // that is not a box. Both are refused.
  if (FindSymbolCellArea(column, row, originColumn, originRow, &box, device, part, 0) != 0 || !box) return false;
  int l, b, r, t;
  // Nonzero is failure here too. The extent comes as left, bottom, right, top, while BoxCells
  // takes left, right, top, bottom.
  if (GetSymbolCellExtent(*device, *part, *originColumn, *originRow, &l, &b, &r, &t)) return false;
  *cells = BoxCells{l, r, t, b};
  return true;
}

// The side of the box at the cell, first match: the bottom and top edges between the sides, then
// the sides (corners count as sides), then inside.
int SideAtCell(const BoxCells& b, int column, int row) {
  // The column tests are strict, so the cell at the left column and bottom row passes both edge
  // tests and is taken as the left side.
  if (column > b.left && column < b.right && row == b.bottom) return kSideBottom;
  if (column > b.left && column < b.right && row == b.top) return kSideTop;
  if (row >= b.top && row <= b.bottom && column == b.left) return kSideLeft;
  if (row >= b.top && row <= b.bottom && column == b.right) return kSideRight;
  if (column > b.left && column < b.right && row > b.top && row < b.bottom) return kSideInside;
  return kSideNone;
}

// The rectangle before the drag, rebuilt from the corner points that the pick step stored: the
// first is the lower left, the second the upper right.
BoxCells CurrentCells() {
  const BoxCommandState& s = BoxCommand();
  int l, b, r, t;
  PointToCell(s.x1, s.y1, &l, &b);
  PointToCell(s.x2, s.y2, &r, &t);
  return BoxCells{l, r, t, b};
}

void Restart() { StartResizeBoxCommand(); }

// The cells a growing box adds (the strip beside the old side), 0 when it does not grow.
bool AddedStrip(int side, const BoxCells& before, const BoxCells& after, BoxCells* strip) {
  *strip = after;
  // The strip starts as the whole new rectangle and one edge is pulled in. Left from column 10 to
  // 7 gives columns 7 to 9; the old border column 10 is left out. The strip has a meaning only
  // when the result is true.
  switch (side) {
    case kSideLeft: strip->right = before.left - 1; return after.left < before.left;
    case kSideRight: strip->left = before.right + 1; return after.right > before.right;
    case kSideTop: strip->bottom = before.top - 1; return after.top < before.top;
    case kSideBottom: strip->top = before.bottom + 1; return after.bottom > before.bottom;
    default: return false;
  }
}

// The cells a shrinking box gives up.
bool FreedStrip(int side, const BoxCells& before, const BoxCells& after, BoxCells* strip) {
  *strip = before;
  // The reverse cut, from the old rectangle. Left from column 10 to 12 frees columns 10 and 11,
  // and column 12 becomes the new border.
  switch (side) {
    case kSideLeft: strip->right = after.left - 1; return after.left > before.left;
    case kSideRight: strip->left = after.right + 1; return after.right < before.right;
    case kSideTop: strip->bottom = after.top - 1; return after.top > before.top;
    case kSideBottom: strip->top = after.bottom + 1; return after.bottom < before.bottom;
    default: return false;
  }
}

// The bottom row goes with the first point because rows count downwards while y grows upwards.
void PointsOfStrip(const BoxCells& c, double* x1, double* y1, double* x2, double* y2) {
  CellToPoint(c.left, c.bottom, x1, y1);
  CellToPoint(c.right, c.top, x2, y2);
}

// A grown box: the drawn wire lines that ended at its old side end at the new one.
void StretchLinesToGrownSide(int side, const BoxCells& before, const BoxCells& after) {
  // Cell steps become drawing distances of 5 each. Left from column 10 to 7 gives dx -15; top from
  // row 8 to 6 gives dy +10, the rows being subtracted the other way round because y runs against
  // them.
  switch (side) {
    case kSideLeft:
      StretchWireEndsAtCells(before.left, before.left, before.top, before.bottom, (after.left - before.left) * 5.0, 0);
      break;
    case kSideRight:
      StretchWireEndsAtCells(before.right, before.right, before.top, before.bottom, (after.right - before.right) * 5.0, 0);
      break;
    case kSideTop:
      StretchWireEndsAtCells(before.left, before.right, before.top, before.top, 0, (before.top - after.top) * 5.0);
      break;
    case kSideBottom:
      StretchWireEndsAtCells(before.left, before.right, before.bottom, before.bottom, 0, (before.bottom - after.bottom) * 5.0);
      break;
  }
}

}  // namespace

// Also the way back after each refusal and after a finished resize: it forgets the side and the
// drag, and the process list is emptied before the pick steps are queued again.
void StartResizeBoxCommand() {
  BoxCommandState& s = BoxCommand();
  s.commandId = kResizeCommand;
  s.resize = 0;
  s.draggedSide = kSideNone;
  ProcessClear();
  StartGridPointInput(BoxSideCursorRubber, kPromptPickSide, Resources(), 11, 1);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(ResizeBoxPickStep, nullptr, 0, nullptr, 0);
  PressedToolBar(kResizeCommand);
  CommandProcessing();
}

}  // namespace schemora

using namespace schemora;

void BoxSideCursorRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.009");
    return;
  }
  // Nothing has to be undone on erase, since this rubber draws no lines and only sets the cursor.
  if (!(flags & DC_RUBBER_DRAW)) return;
  DrawPoint p{};
  GetRubPoint(&p);
  int c, r, oc, orow, device, part;
  PointToCell(p.x, p.y, &c, &r);
  BoxCells cells;
  const int side = BoxAtCell(c, r, &oc, &orow, &device, &part, &cells) ? SideAtCell(cells, c, r) : kSideNone;
  // Serves the display while the mouse moves; the pick step works out the side again from the
  // clicked point.
  BoxCommand().draggedSide = side;
  if (side == kSideTop || side == kSideBottom) ShowBoxSystemCursor(IDC_SIZENS);
  else if (side == kSideLeft || side == kSideRight) ShowBoxSystemCursor(IDC_SIZEWE);
  else ShowBoxCursor(side == kSideInside ? "Question" : "BadCursor");
}

void BoxResizeRubber(int flags) { DobozRubber(flags); }

void ResizeBoxPickStep(void) {
  BoxCommandState& s = BoxCommand();
  DrawPoint p{};
  if (GetPoint(&p) != 1) return;
  int c, r, oc, orow, device, part;
  PointToCell(p.x, p.y, &c, &r);
  BoxCells cells;
  if (!BoxAtCell(c, r, &oc, &orow, &device, &part, &cells)) {
    ShowSystemMessageOrBeep(kMsgNoBox);
    Restart();
    return;
  }
  const int side = SideAtCell(cells, c, r);
  // Only a border cell can be dragged, so a click inside the box or off it gives its message and
  // starts the pick again.
  if (side == kSideInside || side == kSideNone) {
    ShowSystemMessageOrBeep(side == kSideInside ? kMsgInsideBox : kMsgNoBox);
    Restart();
    return;
  }
  s.draggedSide = side;
  s.originColumn = oc;
  s.originRow = orow;
  s.device = device;
  s.part = part;
  // The apply step changes the current device tables, so they have to describe this box before the
  // drag begins: read from the store for a device, built from the cells for an untyped box.
  if (device > 0) {
    ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 0, 1);
  } else {
    BuildUntypedBoxTerminals(0, 0, cells.left, cells.bottom, cells.right, cells.top);
  }
  CellToPoint(cells.left, cells.bottom, &s.x1, &s.y1);
  CellToPoint(cells.right, cells.top, &s.x2, &s.y2);
  s.startX = s.x1;
  s.startY = s.y1;
  // The width is a drawing distance and the rows are a cell count: a box 6 columns wide and 4 rows
  // high has width 30 and rows 4.
  s.width = (cells.right - cells.left) * 5;
  s.rows = cells.bottom - cells.top;
  s.resize = 1;
  ProcessClear();
  ProcessItem(ResizeBoxStep, BoxResizeRubber, kPromptSecondCorner, Resources(), 0);
  if (ApplDllVezMu* host = Host()) host->menu_state_bits |= kMenuSequence;
  CommandProcessing();
}

void ResizeBoxStep(void) {
  BoxCommandState& s = BoxCommand();
  DrawPoint p{};
  if (GetPoint(&p) != 1) return;
  if (ApplDllVezMu* host = Host()) host->menu_state_bits &= ~kMenuSequence;
  const int side = s.draggedSide;
  // Any other side has no edge to move, and the tables are left as they are.
  if (side < kSideLeft || side > kSideBottom) return;
  int c, r;
  PointToCell(p.x, p.y, &c, &r);
  const BoxCells before = CurrentCells();
  const BoxCells after = ApplyDraggedBoxSide(side, before, c, r);
  // A drag that ends on the same cells, or is held there by the minimum size, changes nothing and
  // skips all the checks.
  if (after.left == before.left && after.right == before.right && after.top == before.top &&
      after.bottom == before.bottom) {
    Restart();
    return;
  }
  // An untyped box has part 0, but its points and its record are those of owner 1, so its record
  // is at index 0.
  const int owner = s.part == 0 ? 1 : s.part;
  DeviceBoxTable& table = common::CurrentBoxes();
  DeviceBoxPart& record = table.boxes[owner - 1];
  // The points and the record are changed only when every test passed: a copy is put back on a
  // refusal.
  DeviceTerminalPoint* keptPoints = new DeviceTerminalPoint[DEVICE_TERMINAL_POINTS];
  memcpy(keptPoints, table.points, sizeof table.points);
  const DeviceBoxPart keptRecord = record;
  // Puts back both the points and the record and frees the copy, so the step must return straight
  // after it.
  auto refuse = [&]() {
    memcpy(table.points, keptPoints, sizeof table.points);
    record = keptRecord;
    delete[] keptPoints;
    Restart();
  };
  BoxCells strip;
  double ax1, ay1, ax2, ay2;
  PointsOfStrip(after, &ax1, &ay1, &ax2, &ay2);
  const bool grows = AddedStrip(side, before, after, &strip);
  // Only the added strip is tested, because the remaining cells already belong to the box itself.
  // A shrinking box needs no free space, and asks only when a device would lose points; an untyped
  // box loses them without a question.
  if (grows) {
    double sx1, sy1, sx2, sy2;
    PointsOfStrip(strip, &sx1, &sy1, &sx2, &sy2);
    if (CheckBoxAreaFree(sx1, sy1, sx2, sy2)) return refuse();
  } else if (CountPointsLostByResize(side, before, after, owner) > 0 && s.device > 0 &&
             AskConfirmDeclined(MainWindow(), kQuestionPointsLost)) {
    return refuse();
  }
  // Points and record take their new values before the border check below, which is still able to
  // refuse and is the reason for the copies.
  MovePointsForResize(side, before, after, owner);
  record.width = static_cast<int16_t>((after.right - after.left) * 5);
  record.height = static_cast<int16_t>((after.bottom - after.top) * 5);
  record.column = static_cast<int16_t>(after.left);
  record.row = static_cast<int16_t>(after.bottom);
  if (grows) {
    if (CheckSymbolBorderWires(owner, 0, ax1, ay1, ax1, ay1, ax2, ay2)) return refuse();
    double sx1, sy1, sx2, sy2;
    PointsOfStrip(strip, &sx1, &sy1, &sx2, &sy2);
    // Wires are touched only after the last possible refusal, since the kept copies hold no wires
    // and could not bring them back.
    EraseWiresInRect(sx1, sy1, sx2, sy2);
    StretchLinesToGrownSide(side, before, after);
  }
  // From here on the resize goes through, and refuse must not be called any more.
  delete[] keptPoints;
  SetDrawMask(kMaskErase);
  // Done at the old origin and before the cells are cleared or marked anew. The draw mask is set
  // back right after, so that later drawing is not done in erase mode.
  RedrawCellSymbol(1, s.originColumn, s.originRow);
  SetDrawMask(kMaskDraw);
  BoxCells freed;
  // True only for a shrunk box. Its freed cells are cleared first and the wires are then led
  // through them to the new border.
  if (FreedStrip(side, before, after, &freed)) {
    ClearSymbolCells(freed.left, freed.bottom, freed.right, freed.top);
    const int code = side == kSideLeft ? 2 : side == kSideRight ? -2 : side == kSideTop ? 1 : -1;
    ExtendWiresIntoFreedCells(freed.left, freed.bottom, freed.right, freed.top, code);
  }
  // An untyped box has no device record to write. Parts count from 1, while the graphic is stored
  // by an index from 0.
  if (s.device > 0) {
    WriteDeviceWorkRecord(common::kFieldStoreUnit, s.device, 1, 0, 1);
    StoreBoxPartGraphic(s.device, s.part - 1);
  }
  s.x1 = ax1;
  s.y1 = ay1;
  s.x2 = ax2;
  s.y2 = ay2;
  // The origin of a box is its lower-left cell, so dragging the left or the bottom side moves it,
  // and the cells must be marked with the new one.
  s.originColumn = after.left;
  s.originRow = after.bottom;
  MarkBoxDeviceCells(s.device, s.part, after.left, after.bottom, ax1, ay1, ax2, ay2);
  // The page is saved after the cells are marked, so that it holds the new extent.
  if (const PlanStateRecord* plan = PlanState()) SaveCurrentPlanPage(plan->current_page);
  RedrawCellSymbol(1, after.left, after.bottom);
  s.resize = 0;
  Restart();
}
