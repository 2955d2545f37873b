// Command 13021: terminal points added to a placed box.
#include "box_terminal_add.h"

#include <drawcore.h>

#include "box_device_geometry.h"
#include "box_terminal_list.h"
#include "box_terminal_move.h"
#include "box_terminal_sequence.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/symbol_cells.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr int kAddCommand = 13021;
constexpr int kPromptPickPlace = 358;
constexpr int kMsgNoBox = 110;
constexpr int kMsgNotAtBorder = 377;
constexpr int kMsgNeighbourPoint = 378;

// Kept from one rubber call to the next, so that an erase call repaints only where a draw call
// really put a point.
struct AddPreview {
  bool drawn = false;  // the rubber drew a tentative point
};
AddPreview& Preview() {
  static AddPreview preview;
  return preview;
}

// The grid test comes first: a neighbour beyond the sheet counts as unflagged and its halo is
// never asked for.
bool Flagged(int column, int row) { return OnGrid(column, row) && (HaloOf(column, row) & kHaloConnectPoint); }

// The untyped box's border cell that the pick asks for: 0 with the cell, else the refusal.
int UntypedBoxCell(int column, int row, double y, int left, int bottom, int right, int top, int* cellRow) {
  *cellRow = row;
  // The left and right sides without their corners; rows count downwards here (top < row <
  // bottom). The picked row is kept, and a flagged cell directly above or below refuses the pick,
  // so points keep a gap.
  if ((column == left || column == right) && row > top && row < bottom)
    return Flagged(column, row - 1) || Flagged(column, row + 1) ? kMsgNeighbourPoint : 0;
  // Between the sides the picked row does not matter: y decides for the nearer horizontal edge.
  // With by = 10 and ty = 50 the middle is 30, so y = 31 gives the top row and y = 30 the bottom
  // row.
  if (column > left && column < right) {
    double bx, by, tx, ty;
    CellToPoint(left, bottom, &bx, &by);
    CellToPoint(right, top, &tx, &ty);
    *cellRow = y > (by + ty) / 2 ? top : bottom;
    return Flagged(column - 1, *cellRow) || Flagged(column + 1, *cellRow) ? kMsgNeighbourPoint : 0;
  }
  // The corners end here too, as does a pick outside the box's columns.
  return kMsgNotAtBorder;
}

}  // namespace

// AddBoxTerminalsStep calls this again after a refusal and after a point on an untyped box, so the
// command waits for the next pick; the way through the terminal list does not come back here.
void StartAddBoxTerminalsCommand() {
  BoxCommandState& s = BoxCommand();
  s.commandId = kAddCommand;
  s.resize = 0;
  ProcessClear();
  StartGridPointInput(AddBoxTerminalRubber, kPromptPickPlace, Resources(), 11, 1);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(AddBoxTerminalsStep, nullptr, 0, nullptr, 0);
  PressedToolBar(kAddCommand);
  CommandProcessing();
}

}  // namespace schemora

using namespace schemora;

void AddBoxTerminalRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.008");
    return;
  }
  // Erasing precedes drawing, so a call with both flags first removes the old tentative point.
  if ((flags & DC_RUBBER_ERASE) && Preview().drawn) {
    PasteRubberReDraw(flags);
    Preview().drawn = false;
  }
  if (!(flags & DC_RUBBER_DRAW)) return;
  rubber_no(0);
  DrawPoint p{};
  GetRubPoint(&p);
  int c, r, oc, orow, box, device, part;
  PointToCell(p.x, p.y, &c, &r);
  const char* cursor = "BadCursor";
  if (FindSymbolCellArea(c, r, &oc, &orow, &box, &device, &part, 0) == 0 && box) {
    int l, b, rt, t;
    // A box device gets only the cursor and no tentative point, since its points are chosen in the
    // list after the pick.
    if (device > 0) {
      cursor = "OkCursor";
    } else if (device == 0 && part == 0 && GetSymbolCellExtent(0, 0, oc, orow, &l, &b, &rt, &t) == 0) {
      // The untyped box becomes the command's box, and a point of its own is tried at the cursor.
      BoxCommandState& s = BoxCommand();
      s.device = 0;
      s.part = 1;
      s.originColumn = oc;
      s.originRow = orow;
      CellToPoint(l, b, &s.x1, &s.y1);
      CellToPoint(rt, t, &s.x2, &s.y2);
      BuildUntypedBoxTerminals(0, 0, l, b, rt, t);
      // Only a result of 0 sets the flag; without a drawn point the next erase call has nothing to
      // take away.
      if (PreviewScratchBoxTerminal(p.x, p.y) == 0) {
        Preview().drawn = true;
        cursor = "OkCursor";
      }
    }
  }
  ShowBoxCursor(cursor);
}

void AddBoxTerminalsStep(void) {
  DrawPoint p{};
  if (GetPoint(&p) != 1) return;
  PressedToolBar(kAddCommand);
  int c, r, oc, orow, box, device, part;
  PointToCell(p.x, p.y, &c, &r);
  // A device number of 0 or below passes only with part 0; everything else that is no box device
  // is refused with the same message.
  if (FindSymbolCellArea(c, r, &oc, &orow, &box, &device, &part, 0) != 0 || !box || (device <= 0 && part != 0)) {
    ShowSystemMessageOrBeep(kMsgNoBox);
    StartAddBoxTerminalsCommand();
    return;
  }
  if (device == 0) {
    int l, b, rt, t, cellRow;
    if (GetSymbolCellExtent(0, 0, oc, orow, &l, &b, &rt, &t) == 0) {
      const int refusal = UntypedBoxCell(c, r, p.y, l, b, rt, t, &cellRow);
      if (refusal) {
        ShowSystemMessageOrBeep(refusal);
      } else {
        // The symbol is erased while the halo still has its old bits and drawn again after the new
        // one is set; changing the bit first would erase a picture that was never on the sheet.
        SetDrawMask(kMaskErase);
        RedrawCellSymbol(1, oc, orow);
        // The row is the one UntypedBoxCell returned, which for a pick between the sides is the
        // top or bottom edge and not the picked row.
        SetCellBits(Plane::Halo, c, cellRow, kHaloConnectPoint, kHaloConnectPoint);
        MarkLogicalPageChanged();
        SetDrawMask(kMaskDraw);
        RedrawCellSymbol(1, oc, orow);
      }
    }
    StartAddBoxTerminalsCommand();
    return;
  }
  // A box device: its unplaced points are chosen in its terminal list and placed by the sequence.
  if (!TakeBoxAtCell(c, r)) {
    StartAddBoxTerminalsCommand();
    return;
  }
  BoxCommandState& s = BoxCommand();
  SetHighLight();
  RedrawCellSymbol(1, s.originColumn, s.originRow);
  SetDrawLight();
  // Set before the dialog opens, because EnableBoxTerminalOk reads the device from here. The
  // outcome is reset as well: the dialog changes it only on OK.
  BoxTerminalListDevice() = s.device;
  s.outcome = kBoxOutcomeNone;
  // Leaving without OK draws the highlighted box normally again and ends the command instead of
  // asking for another pick.
  if (ShowBoxTerminalListDialog() != IDOK) {
    SetDrawMask(kMaskDraw);
    RedrawCellSymbol(1, s.originColumn, s.originRow);
    EnabledToolBarAll();
    return;
  }
  s.mode = kBoxAddTerminals;
  BoxServices().startTerminalSequence(kBoxAddTerminals);
}
