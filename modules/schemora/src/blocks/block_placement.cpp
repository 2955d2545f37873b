// Block positioning and placement onto the sheet (see block_placement.h).
#include "block_placement.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "blocks/auto_redirect.h"
#include "blocks/block_area.h"
#include "blocks/block_commands.h"
#include "blocks/block_data.h"
#include "blocks/block_device_insertion.h"
#include "blocks/block_later_parts.h"
#include "newdevice/part_placement.h"
#include "blocks/block_redirect_apply.h"
#include "blocks/block_rotation.h"
#include "blocks/block_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/drawmodule/icon_buttons.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "libs/sheet/connect_elements.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/place_borders.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "potentials/potential_commands.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/system_state_block.h"
#include "wires/grid_snapping.h"

namespace schemora {
namespace {

constexpr int kTargetPrompt = 420, kCommandMessage = 114, kHelpContext = 244;
// StartPositioningWith sets these in the host's menu state and EndPositioning clears them.
constexpr int32_t kMenuCommandRunning = 0x80, kMenuPasteRunning = 0x40;
constexpr int kIconStop = 16;
constexpr int kAnswerCancel = 2, kAnswerNo = 7;
// A line record carries its wire number as series plus number: graphic type 30005 is number 5 of
// series A. The numbers run from 1 to 64.
constexpr int kWireNumberSeriesA = 30000, kWireNumberSeriesB = 28000;  // LOG_Wire bits 0-6 / 7-13
// The results of the position box; 0 is Cancel. What the third one does depends on the running
// command, see PositionStep.
constexpr int kBoxReposition = 1, kBoxPlace = 2, kBoxThird = 3;

HINSTANCE HostResources() {
  ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

// Also false while the host's records are not there; the callers then beep instead of asking.
bool MessagesOn() {
  Ond* ond = TheOnd();
  return ond && ond->system_state && ond->system_state->system_messages;
}

bool WholeSheetBlock() {
  // Tests the extent before any turn. Such a block has just one position, so it is placed without
  // positioning and the command ends after it.
  const BlockState& b = Blocks();
  return b.lastColumn == kGridColumns - 1 && b.lastRow == kGridRows - 1;
}

void EndPositioning() {
  FreeBlockWorkBuffers();
  FreePlacementBuffers();
  if (ApplDllVezMu* host = Host())
    host->menu_state_bits &= ~(kMenuCommandRunning | kMenuPasteRunning | kMenuAssistantBit | kMenuIdentifiedBit);
  EnabledToolBarAll();
}

// Clears the running input first, then installs the rubber drawing and the step that runs when
// input arrives. The menu bits are set afterwards, since they describe the command now running.
void StartPositioningWith(DrawStepProc step) {
  BlockState& b = Blocks();
  ProcessClear();
  StartGridPointInput(BlockPositionRubber, kTargetPrompt, Resources(), 0, 1);
  ProcessItem(step, nullptr, 0, nullptr, 0);
  PressedToolBar(b.runningCommand);
  if (ApplDllVezMu* host = Host()) {
    host->menu_state_bits |= kMenuCommandRunning;
    host->running_command_id = b.runningCommand;
    const int id = b.runningCommand;
    if (id == 8003 || id == 8004) host->menu_state_bits |= kMenuPasteRunning;
    // Of these commands 25008 shows the assistant bit but not the identified one; a command
    // outside the list gets neither.
    if (id == 25003 || id == 25007 || id == 25008 || id == 8003 || id == 8004) {
      if (b.settings.assistant) host->menu_state_bits |= kMenuAssistantBit;
      if (b.settings.identified && id != 25008) host->menu_state_bits |= kMenuIdentifiedBit;
    }
  }
  CommandProcessing();
}

// The target rectangle's cells: columns column .. column + placed last column, rows row - placed
// last row .. row.
bool TargetOccupied(int column, int row) {
  // The row given is the bottom one and rows count downwards. For column 10, row 30 and placed
  // last indexes 4 and 2, the columns 10 to 14 and the rows 28 to 30 are tested.
  const BlockState& b = Blocks();
  return BlockAreaOccupied(column, row, column + b.placedLastColumn, row - b.placedLastRow) != 0;
}

// With the selection on the current page its own cells do not count for a move.
bool MoveTargetOccupied(int column, int row) {
  if (!SelectionOnCurrentPage()) return TargetOccupied(column, row);
  const BlockSelection& s = Blocks().selection;
  // The cells are changed only for the test: the planes are saved, the selection's marks cleared,
  // the target tested and the planes restored. A return added between the two calls would leave
  // the sheet without its marks.
  SavePagePlanes();
  LogicalGridPlanes& g = sheet::Planes();
  for (int r = s.firstRow; r <= s.lastRowOnSheet; ++r)
    for (int c = s.firstColumn; c <= s.lastColumnOnSheet; ++c) {
      const int i = sheet::CellIndex(c, r);
      // Clears bit 0 and bits 16 to 22. The place and panel numbers in bits 2 to 15 stay.
      g.halo[i] &= ~0x7F0001u;
    }
  const bool occupied = TargetOccupied(column, row);
  RestorePagePlanes();
  return occupied;
}

// The dialog's box result and the flag that the step gives it.
struct PositionBox {
  // The rotation when the box opened, put back on Cancel.
  int savedRotation = 0;
  // PositionStep sets this before the box opens. WM_INITDIALOG reads it to hide the third button,
  // and the step reads it again after the box closes.
  bool paste = false;
};
PositionBox& Box() {
  static PositionBox box;
  return box;
}

// The host's rubber redraw while the box is open: the target frame at the rubber origin.
void RedrawBlockTargetCallback() {
  // Installed by the box on opening and taken off before it ends. It relies on the origin that
  // PositionStep stored in the host's settings.
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  DrawBlockTargetFrame(host->drawing_settings->rubberOrigin.x, host->drawing_settings->rubberOrigin.y);
}

// One placement step of a duplicate or paste (move false) or of a move.
void PositionStep(bool move) {
  BlockState& b = Blocks();
  DrawPoint p{};
  const int input = GetPoint(&p);
  // The input is over from here on, so a path that wants another point has to start positioning
  // again.
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  if (input != DC_INPUT_POINT) {
    EndPositioning();
    return;
  }
  int column, row;
  PlacementTargetCell(p.x, p.y, &column, &row);
  auto restart = [move]() {
    if (move) StartMovePositioning();
    else StartBlockPositioning();
  };
  // Without the assistant the block goes straight to the cell; the occupancy test is then left to
  // the placing function.
  if (b.settings.assistant && !WholeSheetBlock()) {
    PressedToolBar(b.runningCommand);
    DrawBlockTargetFrame(p.x, p.y);
    b.okAllowed = 1;
    // Cancel ends the command and No asks for a new point. Otherwise the box opens with its OK
    // button disabled, since another rotation may still fit there.
    if (move ? MoveTargetOccupied(column, row) : TargetOccupied(column, row)) {
      if (MessagesOn()) {
        const int answer = StrovanBoxQuestion(MainWindow(), Resources(), kMsgAreaOccupied, "", kIconStop, 3);
        if (answer == kAnswerCancel) {
          EndPositioning();
          return;
        }
        if (answer == kAnswerNo) {
          restart();
          return;
        }
      } else {
        MessageBeep(0);
      }
      b.okAllowed = 0;
    }
    // The host's origin serves the redraw callback; rubberX and rubberY serve the box when the
    // rotation changes.
    if (DrawingSettingsBlock* s = Host() ? Host()->drawing_settings : nullptr) {
      s->rubberOrigin = p;
    }
    b.rubberX = p.x;
    b.rubberY = p.y;
    Box().paste = b.runningCommand == 8003 || b.runningCommand == 8004;
    const INT_PTR result = DialogBoxParamA(Resources(), "BlocksPositionBox", MainWindow(), BlocksPositionBoxProc, 0);
    // Worked out again because a rotation chosen in the box can swap the placed width and height,
    // and with them the cell that keeps the block on the sheet.
    PlacementTargetCell(p.x, p.y, &column, &row);
    if (result == kBoxReposition) {
      restart();
      return;
    }
    if (result == kBoxThird) {
      if (Box().paste) {
        restart();
      } else if (move || b.runningCommand == 25007) {
        // A move or a duplicate starts over from the selection, so the taken block is released
        // completely first. The other commands go back to the file dialog.
        FreeBlockWorkBuffers();
        FreePlacementBuffers();
        ReleaseLogicalBlockBuffers();
        WindowRedraw();
        EnabledToolBarAll();
        if (move) MoveBlockCommand();
        else DuplicateBlockCommand();
      } else {
        EndPositioning();
        OpenBlockFile(0);
      }
      return;
    }
    // Cancel (0) and a box that could not be opened (-1) both end here.
    if (result != kBoxPlace) {
      EndPositioning();
      return;
    }
    EnabledToolBarAll();
  }
  if (move) PlaceMovedBlock(column, row);
  else PlaceBlock(column, row);
}

// Asks 426 about an occupied target while placing: false when the user cancelled (the command
// ends), true to go on with the next position.
bool OccupiedTargetGoesOn() {
  if (!MessagesOn()) {
    MessageBeep(0);
    return true;
  }
  if (StrovanBoxQuestion(MainWindow(), Resources(), kMsgAreaOccupied, "", kIconStop, 1) != kAnswerCancel) return true;
  EndPositioning();
  return false;
}

// The turn of the placement form, when it fits.
int PlacementTurn() {
  const BlockState& b = Blocks();
  // Reads the turn fixed by PrepareBlockPlacement, not the user's setting, which may hold a turn
  // that does not fit this block.
  const int t = b.placementRotation;
  return t >= 1 && t <= 3 && BlockRotationFits(t, b.lastColumn, b.lastRow) ? t : 0;
}

// The block planes turned for the copy to the sheet (the extent becomes the placed one): true
// when turned; UnturnBlock puts them back.
bool TurnBlockForPlacement() {
  BlockState& b = Blocks();
  const int turn = PlacementTurn();
  if (!turn || !AllocateBlockRotationPlanes()) return false;
  PlanesOn on(b.blockPlanes);
  // Saved before the turn, because the turn works on the block's own planes and UnturnBlock needs
  // the originals.
  SaveBlockPlanesToRotationSet();
  TurnBlockPlanes(turn, b.lastColumn, b.lastRow);
  // While this is not 0, BlockSymbolDrawCallback converts cells back to the unturned block to find
  // their devices.
  b.planesTurn = turn;
  return true;
}

// The caller passes the extent it noted before the turn. The saved planes are freed last, as the
// restoring reads them.
void UnturnBlock(int lastColumn, int lastRow) {
  BlockState& b = Blocks();
  b.lastColumn = lastColumn;
  b.lastRow = lastRow;
  b.planesTurn = 0;
  {
    PlanesOn on(b.blockPlanes);
    RestoreBlockPlanesFromRotationSet();
  }
  FreeRotatedPlanes();
}

// The origin of the placed drawing: the target cell's point and the turn's offsets.
void TargetTransform(int column, int row, double* x, double* y, double* angle) {
  const BlockState& b = Blocks();
  double tx, ty;
  // Has to run before TurnBlockForPlacement: BlockTurnTransform is given the turn together with
  // the unturned extent.
  PageGridCellToPoint(column, row, &tx, &ty);
  BlockTurnTransform(PlacementTurn(), b.lastColumn, b.lastRow, x, y, angle);
  *x += tx;
  *y += ty;
}

// The wire numbers used on the current sheet: line records of the two series.
void CollectSheetWireNumbers(bool usedA[65], bool usedB[65]) {
  // The arrays are indexed by the number itself, 1 to 64, and index 0 stays unused. Type 30005
  // marks usedA[5]. The data address selected before is put back at the end.
  const int previous = DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_REC_LINE, 1); type; type = next_record(DC_REC_LINE, 1)) {
    if (type != DC_REC_LINE) continue;
    const int code = GetGrafikType();
    if (code > kWireNumberSeriesA && code <= kWireNumberSeriesA + 64) usedA[code - kWireNumberSeriesA] = true;
    if (code > kWireNumberSeriesB && code <= kWireNumberSeriesB + 64) usedB[code - kWireNumberSeriesB] = true;
  }
  DrawingDataAdress(previous);
}

}  // namespace

// ---- Positioning ----

void PrepareBlockPlacement(int noRotation) {
  // Fixes the turn for the next placement and the extent it gives. A turn that does not fit this
  // block counts as 0 here, but the user's chosen rotation is kept for the next block.
  BlockState& b = Blocks();
  const int kept = b.settings.rotate;
  int turn = noRotation ? 0 : kept;
  if (!BlockRotationFits(turn, b.lastColumn, b.lastRow)) turn = 0;
  b.placementRotation = turn;
  b.settings.rotate = turn;
  // The drawing goes by settings.rotate, so the turn in force is put there for this one call and
  // the user's choice returns right after.
  DrawBlockPreview(0);
  b.settings.rotate = kept;
  const bool quarter = turn == 1 || turn == 3;
  // Quarter turns swap the extent: last column 9 and last row 3 become 3 and 9.
  b.placedLastColumn = quarter ? b.lastRow : b.lastColumn;
  b.placedLastRow = quarter ? b.lastColumn : b.lastRow;
}

// Copies the selection into the block buffers and then gets the insertion buffers. It is false
// without a selection or when a buffer cannot be had; if the insertion buffers fail, the block
// taken so far is freed here.
bool TakeSelectionForPlacement() {
  BlockState& b = Blocks();
  if (b.selection.page == 0 || AllocateBlockBuffers() != 0) return false;
  ClearBlockPlanes();
  b.lastColumn = b.selection.lastColumn;
  b.lastRow = b.selection.lastRow;
  TakeSelectionIntoBlock();
  b.contentState = 1024;
  if (AllocateBlockInsertBuffers() == 0) return true;
  FreeBlockWorkBuffers();
  return false;
}

// With fromSelection the block is taken from the selection now; with 0 the block buffers must
// already hold the block, as after reading a file or the clipboard.
void StartBlockInsertion(int fromSelection) {
  BlockState& b = Blocks();
  const bool ready = fromSelection ? b.selection.page > 0 && TakeSelectionForPlacement()
                                   : AllocateBlockInsertBuffers() == 0;
  if (!ready) {
    if (!fromSelection) FreeBlockWorkBuffers();
    EnabledToolBarAll();
    return;
  }
  RebuildBlockDeviceData(0);
  PrepareBlockPlacement(0);
  if (WholeSheetBlock()) {
    // Column 0 and the last row are the block's bottom left cell, the one position where a block
    // of full sheet size fits.
    PlaceBlock(0, kGridRows - 1);
    EnabledToolBarAll();
    return;
  }
  StartBlockPositioning();
}

void StartBlockPositioning() { StartPositioningWith(BlockPositionStep); }
void StartMovePositioning() { StartPositioningWith(MovePositionStep); }
// The input process takes a step without arguments, so these two functions supply the move flag.
void BlockPositionStep() { PositionStep(false); }
void MovePositionStep() { PositionStep(true); }

// Gives the cell for the block's bottom left corner, held back so that the far corner stays on the
// sheet too. It uses the placed extent, so PrepareBlockPlacement has to come first.
void PlacementTargetCell(double x, double y, int* column, int* row, bool* moved) {
  const BlockState& b = Blocks();
  const double w = 5.0 * b.placedLastColumn, h = 5.0 * b.placedLastRow;
  SnapPointToGridCell(&x, &y);
  // After the first snap the far corner is a whole number of grid steps away, so a snap that
  // lowers it means it was beyond the edge. With w = 50 and x = 370 the corner is 420; if that
  // snaps to 395, x becomes 345.
  double fx = x + w, fy = y + h;
  SnapPointToGridCell(&fx, &fy);
  if (fx < x + w) x = fx - w;
  if (fy < y + h) y = fy - h;
  PointToPageGridCell(x, y, column, row);
  if (moved) *moved = false;
  // Here the block's top left cell would be cell (0, 0), from which AssignBlockPlaces reads the
  // current place. The block shifts one column right, or one row down when it is as wide as the
  // sheet. With a placed last row of 4, column 0 and row 4 become column 1 and row 4. A block of
  // full size stays.
  if (*column == 0 && *row == b.placedLastRow) {
    if (moved) *moved = true;
    if (b.placedLastColumn < kGridColumns - 1) *column = 1;
    else if (b.placedLastRow < kGridRows - 1) ++*row;
  }
}

// Draws the frame and also records the target cell in the block state. The rubber's distance text
// and the position box read that cell, so they depend on this call coming first.
void DrawBlockTargetFrame(double x, double y) {
  BlockState& b = Blocks();
  int column, row;
  bool moved = false;
  PlacementTargetCell(x, y, &column, &row, &moved);
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  const LineStyleData* style = s ? &s->currentLineStyle : nullptr;
  if (moved) {
    // Two diagonals of a 5 by 5 square around (0, 245) mark the corner cell the block was moved
    // away from.
    const DrawPoint a[2] = {{-2.5, 247.5}, {2.5, 242.5}}, c[2] = {{-2.5, 242.5}, {2.5, 247.5}};
    SetLine(style, 2, a);
    LineDraw(1);
    SetLine(style, 2, c);
    LineDraw(1);
  }
  b.targetColumn = column;
  b.targetRow = row;
  b.targetMovedOffOrigin = moved;
  double px, py;
  PageGridCellToPoint(column, row, &px, &py);
  const double w = 5.0 * b.placedLastColumn, h = 5.0 * b.placedLastRow;
  // The outline joins cell points, not cell edges: a last column of 4 gives a width of 20. Rows
  // count downwards while y grows upwards, so the block extends from the bottom row towards py +
  // h.
  const DrawPoint outline[5] = {{px, py}, {px + w, py}, {px + w, py + h}, {px, py + h}, {px, py}};
  SetLine(style, 5, outline);
  LineDraw(1);
}

// Returns 1 at the first blocked cell or connection point. The area is cut to the sheet first, so
// cells outside it never count as occupied. bottomRow is the larger row number.
int BlockAreaOccupied(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  for (int r = std::max(0, topRow); r <= std::min(bottomRow, kGridRows - 1); ++r)
    for (int c = std::max(0, firstColumn); c <= std::min(lastColumn, kGridColumns - 1); ++c)
      if (IsCellBlockedForArea(c, r) || (HaloOf(c, r) & kHaloConnectPoint)) return 1;
  return 0;
}

void BlockPositionRubber(int flags) {
  DrawPoint p{};
  if (!PasteRubberPoint(flags, "030.002", &p)) return;
  DrawBlockTargetFrame(p.x, p.y);
  const BlockState& b = Blocks();
  // Only a move shows a text beside the frame: the distance when the selection is on this page,
  // its page number otherwise.
  if (b.mode != kBlockMove) return;
  if (SelectionOnCurrentPage()) {
    double rx, ry, tx, ty;
    // Both points are bottom left cells, so the difference is the distance the block travels.
    PageGridCellToPoint(b.selection.firstColumn, b.selection.lastRowOnSheet, &rx, &ry);
    PageGridCellToPoint(b.targetColumn, b.targetRow, &tx, &ty);
    ShowDistanceText(tx - rx, ty - ry);
    return;
  }
  // The text is loaded once and kept; the built-in one serves when the resource has none. It needs
  // one %i, for the page number.
  static char format[34] = "";
  if (!format[0] && LoadStringA(Resources(), 398, format, sizeof format) <= 0)
    snprintf(format, sizeof format, "%s", "\xC1thelyez\xE9s a %i. lapr\xF3l..........");
  char text[96];
  snprintf(text, sizeof text, format, b.selection.page + common::Pages().pageOffset);
  SetPointRubberToolText(text);
}

// Takes the selection and starts positioning, or places at once a full-sheet block that comes from
// another page. Each early exit enables the toolbar again, because its button was pressed at the
// start.
void StartBlockMove() {
  BlockState& b = Blocks();
  PressedToolBar(b.runningCommand);
  if (b.selection.page <= 0) {
    EnabledToolBarAll();
    return;
  }
  // A full-sheet selection on its own page has nowhere to go. From another page the same selection
  // is allowed.
  if (SelectionOnCurrentPage() && b.selection.lastColumn == kGridColumns - 1 &&
      b.selection.lastRow == kGridRows - 1) {
    StrovanBoxQuestion(MainWindow(), Resources(), kMsgWholeSheet, "", kIconStop, 1);
    EnabledToolBarAll();
    return;
  }
  if (!TakeSelectionForPlacement()) {
    EnabledToolBarAll();
    return;
  }
  PrepareBlockPlacement(0);
  if (WholeSheetBlock()) PlaceMovedBlock(0, kGridRows - 1);
  else StartMovePositioning();
}

INT_PTR CALLBACK BlocksPositionBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  BlockState& b = Blocks();
  PositionBox& box = Box();
  auto rotationChanged = [&]() {
    drawmodule::DrawIconButtonRow(dialog, b.settings.rotate);
    // The old frame has to be erased before PrepareBlockPlacement changes the extent it was drawn
    // with. The new frame then records the target cell that the occupancy test reads.
    PasteRubberReDraw(DC_RUBBER_ERASE);
    PrepareBlockPlacement(0);
    DrawBlockTargetFrame(b.rubberX, b.rubberY);
    b.okAllowed = TargetOccupied(b.targetColumn, b.targetRow) ? 0 : 1;
    EnableWindow(GetDlgItem(dialog, IDOK), b.okAllowed);
  };
  switch (message) {
    case WM_INITDIALOG:
      // Comes before the buttons are drawn and the rotation is saved, so Cancel never brings back
      // a rotation that does not fit.
      if (!BlockRotationFits(b.settings.rotate, b.lastColumn, b.lastRow)) b.settings.rotate = 0;
      if (box.paste) ShowWindow(GetDlgItem(dialog, 10323), SW_HIDE);
      if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = RedrawBlockTargetCallback;
      drawmodule::CreateIconButtonRow(dialog, 0);
      drawmodule::DrawIconButtonRow(dialog, b.settings.rotate);
      box.savedRotation = b.settings.rotate;
      EnableWindow(GetDlgItem(dialog, IDOK), b.okAllowed);
      SetFocus(GetDlgItem(dialog, IDOK));
      // FALSE tells the dialog manager to leave the focus as set here.
      return FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= 20010 && id <= 20013) {
        if (ChooseBlockRotation(id - 20010)) rotationChanged();
        return TRUE;
      }
      int result = -1;
      if (id == IDOK) result = kBoxPlace;
      else if (id == 1503) result = kBoxReposition;
      else if (id == 10323) result = kBoxThird;
      else if (id == IDCANCEL) {
        b.settings.rotate = box.savedRotation;
        result = 0;
      }
      // -1 marks a command the box does not handle. The 0 of Cancel is a result and closes the
      // box.
      if (result < 0) return FALSE;
      // Taken off before the box ends, so the host no longer draws the target frame through it.
      if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
      EndDialog(dialog, result);
      return TRUE;
    }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpContext); return TRUE;
    default: return FALSE;
  }
}

// ---- Placement ----

int LowestFreeWireNumber(const bool used[65]) {
  // Returns 0 when all 64 numbers are taken, which the caller has to treat as none left.
  for (int n = 1; n <= 64; ++n)
    if (!used[n]) return n;
  return 0;
}

// Replaces the four 7-bit numbers in a wire word through the two tables. With wire = 389 (5 in the
// first slot, 3 in the second), newA[5] = 12 and newB[3] = 1, the result is 12 + 128 = 140. Empty
// slots stay empty.
uint32_t RenumberCellWireNumbers(uint32_t wire, const int newA[65], const int newB[65]) {
  // Slots A and C (bits 0-6, 14-20) belong to the 30000 series, B and D (7-13, 21-27) to the
  // 28000 series; a number above 64 lies in neither and no record carried it.
  const int shifts[4] = {0, 7, 14, 21};
  for (int i = 0; i < 4; ++i) {
    const uint32_t n = (wire >> shifts[i]) & 0x7F;
    if (!n) continue;
    const int* table = (i % 2) ? newB : newA;
    // A number without an entry in its table becomes 0, so the cell then carries no number in that
    // slot.
    const uint32_t renumbered = n <= 64 ? static_cast<uint32_t>(table[n]) : 0;
    wire = (wire & ~(0x7Fu << shifts[i])) | (renumbered << shifts[i]);
  }
  return wire;
}

namespace {

// Writes the record just read into the sheet's data, shifted by dx and dy. The shift is cleared
// afterwards so that later records are not moved, and data address 0 is selected on return, so the
// caller has to be working there.
void PlaceBlockRecord(int type, double dx, double dy) {
  DrawingDataAdress(1);
  const double zero = 0;
  SetTranszform(0, &dx, &dy, &zero);
  if (type == DC_REC_SYMBOL)
    SymbolTranszformacio();
  else
    TextTranszformacio();
  record_write(type);
  SetTranszform(0, &zero, &zero, &zero);
  DrawingDataAdress(0);
}

}  // namespace

void PlaceBlockSymbolRecord(double dx, double dy) { PlaceBlockRecord(DC_REC_SYMBOL, dx, dy); }
void PlaceBlockTextRecord(double dx, double dy) { PlaceBlockRecord(DC_REC_TEXT, dx, dy); }

// Gives the block's wire numbers new values in its own records, copies the drawing to the sheet
// and then puts the same new numbers in the block's cells. Records and cells change together, so
// the block can be placed again and renumbered from there. The cells must be copied to the page
// after this call.
void PlaceBlockDrawing(double x, double y, double angle) {
  BlockState& b = Blocks();
  bool usedA[65] = {}, usedB[65] = {};
  CollectSheetWireNumbers(usedA, usedB);
  // Indexed by the old number and shared by records and cells; 0 means no new number was given.
  int newA[65] = {}, newB[65] = {};
  if (b.blockArea.present()) {
    // The block's wire-number records each take the lowest number still free on the sheet; the
    // records of one number share its new number. The walk stops at the records there were
    // when it began (the rewritten ones are appended behind them).
    InstallBlockStore(&b.blockArea, 0);
    const int previous = DrawingDataAdress(0);
    std::vector<char*> records;
    rewind_record();
    for (int type = next_record(DC_REC_LINE, 1); type; type = next_record(DC_REC_LINE, 1)) {
      const int code = GetGrafikType();
      if (type == DC_REC_LINE && ((code > kWireNumberSeriesA && code <= kWireNumberSeriesA + 64) ||
                                  (code > kWireNumberSeriesB && code <= kWireNumberSeriesB + 64)))
        records.push_back(get_record_adress(DC_ADDRESS_CURRENT));
    }
    bool exhausted = false;
    const int keptLayer = GetWriteLayer();
    for (char* address : records) {
      if (exhausted || !set_record_adress(address)) break;
      const int code = GetGrafikType();
      const bool seriesA = code > kWireNumberSeriesA && code <= kWireNumberSeriesA + 64;
      const int base = seriesA ? kWireNumberSeriesA : kWireNumberSeriesB, old = code - base;
      int* table = seriesA ? newA : newB;
      bool* used = seriesA ? usedA : usedB;
      // With 1 and 2 in use on the sheet, a block record numbered 1 gets 3 and one numbered 4
      // keeps 4. A second record numbered 1 gets 3 again without taking another number.
      if (!table[old]) {
        const int n = LowestFreeWireNumber(used);
        if (!n) {
          StrovanBoxQuestion(MainWindow(), Resources(), kMsgNoWireNumber, "", kIconStop, 0);
          exhausted = true;
          break;
        }
        // Marked at once, so that the next old number of the block cannot receive the same new
        // one.
        used[n] = true;
        table[old] = n;
      }
      if (!record_data_read(DC_REC_LINE)) continue;
      set_record_sign(0, address);
      SetWriteLayer(16);
      SetWriteGrafikType(base + table[old]);
      record_write(DC_REC_LINE);
    }
    // The write layer and the graphic type are shared writing state, so they are reset before
    // other records are written.
    SetWriteLayer(keptLayer);
    SetWriteGrafikType(0);
    DrawingDataAdress(previous);
    // The block's drawing into the sheet.
    DrawingDataAdress(1);
    SetTranszform(0, &x, &y, &angle);
    // A block from a file or the clipboard brings its records' layers, paired with the plan's.
    if (b.runningCommand == 25003 || b.runningCommand == 8003 || b.runningCommand == 8004) {
      ResolveBlockLayerNames();
      LogicalPlaceDraw_BlockWithLayer(1, 2, 1, MapBlockRecordLayer);
    } else {
      PastePlaceDraw(1, 2, 1);
    }
    const double zero = 0;
    SetTranszform(0, &zero, &zero, &zero);
    // Detaches the block's store from data address 0 once the drawing is on the sheet.
    InstallBlockStore(nullptr, 0);
  }
  // The block's connection points take the new numbers.
  if (!b.blockPlanes.present()) return;
  uint32_t* const* p = b.blockPlanes.plane;
  for (int r = 0; r <= b.lastRow; ++r)
    for (int c = 0; c <= b.lastColumn; ++c) {
      const int i = sheet::CellIndex(c, r);
      // Only connection points that are not element cells have their wire word read as numbers;
      // other wire words stay as they are.
      if ((p[0][i] & kHaloConnectPoint) && !(p[0][i] & kHaloElement)) p[2][i] = RenumberCellWireNumbers(p[2][i], newA, newB);
    }
}

// Copies the five planes of the block cell by cell and leaves out cells that fall off the grid.
// The source is read by the current extent, so a turned block must be turned before this call.
void CopyBlockCellsToPage(int keepBorder, int column, int topRow) {
  const BlockState& b = Blocks();
  if (!b.blockPlanes.present()) return;
  uint32_t* const* p = b.blockPlanes.plane;
  const sheet::Plane planes[5] = {sheet::Plane::Halo, sheet::Plane::Leir, sheet::Plane::Wire, sheet::Plane::Kieg,
                                  sheet::Plane::Term};
  for (int r = 0; r <= b.lastRow; ++r)
    for (int c = 0; c <= b.lastColumn; ++c) {
      const int tc = column + c, tr = topRow + r;
      if (!sheet::OnGrid(tc, tr)) continue;
      const int i = sheet::CellIndex(c, r);
      uint32_t kieg = p[3][i];
      if (keepBorder) {
        // Bits 1 and 2 are links to the cell below and to the right, as CutBorderWires follows
        // them. In the last row and column they lead out of the block, so the page's own bits are
        // added to the block's instead of being lost.
        uint32_t keep = 0;
        if (c == b.lastColumn) keep |= 2 | 8 | 0x10;
        if (r == b.lastRow) keep |= 1 | 4;
        if (c == b.lastColumn && r == b.lastRow) keep = 1 | 2 | 4 | 8 | 0x10;
        kieg |= KiegOf(tc, tr) & keep;
      }
      for (int k = 0; k < 5; ++k) sheet::SetCellWord(planes[k], tc, tr, k == 3 ? kieg : p[k][i]);
    }
}

// Removes wire words that meet a bus wire inside the placed area: in the bus cell itself, and in
// the next cell along its link when that one is no bus cell. That neighbour may lie just outside
// the area.
void CutBorderWires(int firstColumn, int firstRow, int lastColumn, int lastRow, int draw) {
  auto mayCut = [](int c, int r) {
    // Connection points are never cut. An element cell is cut only when it has a device number or
    // part 255.
    const uint32_t halo = HaloOf(c, r);
    return !(halo & kHaloConnectPoint) && (!(halo & kHaloElement) || CellDevice(c, r) || CellPart(c, r) == 255);
  };
  auto busCell = [](int c, int r) { return sheet::GetCellBusWireFlag(c, r) == 16; };
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (!sheet::OnGrid(c, r)) continue;
      const uint32_t k = KiegOf(c, r);
      if (!busCell(c, r)) continue;
      // The bus flag decides which link counts, so a cell is taken as horizontal or vertical,
      // never both.
      const bool horizontal = (k & 2) && !(k & kKiegBusVertical), vertical = (k & 1) && (k & kKiegBusVertical);
      if (!horizontal && !vertical) continue;
      if (WireOf(c, r) && mayCut(c, r)) {
        // Called while the cell still has its wire word, which the next line clears.
        if (draw) DrawCellPageReference(3, c, r, 0, horizontal ? 2 : 1);
        sheet::SetCellWord(sheet::Plane::Wire, c, r, 0);
      }
      const int nc = horizontal ? c + 1 : c, nr = horizontal ? r : r + 1;
      if (!sheet::OnGrid(nc, nr) || busCell(nc, nr) || !mayCut(nc, nr)) continue;
      if (WireOf(nc, nr) || sheet::CellWord(sheet::Plane::Term, nc, nr)) {
        if (draw) DrawCellPageReference(3, nc, nr, 2, horizontal ? 2 : 1);
        sheet::SetCellWord(sheet::Plane::Wire, nc, nr, 0);
        sheet::SetCellWord(sheet::Plane::Term, nc, nr, 0);
      }
    }
}

// Redraws the wires along each side of the placed area so that they meet the sheet around it. A
// side on the sheet's edge is skipped, having no neighbour. A corner cell is visited once for each
// of its sides, each time with that side's mask.
void ConnectBlockBorder(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  auto join = [](int c, int r, int mask) {
    if (sheet::OnGrid(c, r) && !(HaloOf(c, r) & kHaloConnectPoint)) RedrawCellBorderWires(3, c, r, mask, 0);
  };
  if (bottomRow < kGridRows - 1)
    for (int c = firstColumn; c <= lastColumn; ++c) join(c, bottomRow, kEdgeBottom);
  if (topRow > 0)
    for (int c = firstColumn; c <= lastColumn; ++c) join(c, topRow, kEdgeTop);
  if (firstColumn > 0)
    for (int r = topRow; r <= bottomRow; ++r) join(firstColumn, r, kEdgeLeft);
  if (lastColumn < kGridColumns - 1)
    for (int r = topRow; r <= bottomRow; ++r) join(lastColumn, r, kEdgeRight);
  RefreshBorderReferences(firstColumn, bottomRow, lastColumn, topRow);
}

// Counts from 1 in letters: 1 is A, 26 is Z, 27 is AA, 52 is AZ and 53 is BA. A panel number has
// six bits, so the highest is 63, BK. The buffer needs room for three characters.
void SubPlaceDesignation(int subPlace, char* out) {
  if (subPlace <= 26) out[0] = static_cast<char>('A' + subPlace - 1), out[1] = 0;
  else if (subPlace <= 52) out[0] = 'A', out[1] = static_cast<char>('A' + subPlace - 27), out[2] = 0;
  else out[0] = 'B', out[1] = static_cast<char>('A' + subPlace - 53), out[2] = 0;
}

// The sub-place a block cell keeps in place p (the rules of 4.116): 1 for none in a place with
// sub-places, 0 in a place without; a sub-place whose text still begins with "." is named by its
// designation (changed is set).
int BlockCellSubPlace(int p, int s, bool* changed) {
  const MountingPlaceRecord* found = sheet::PlaceRecordOfNumber(p);
  const bool subPlaces = found && found->panel_kind != 0;
  if (!subPlaces) return 0;
  if (s == 0) s = 1;
  // A number above the list of names is kept as it is, without a name being made.
  if (s <= kMountingPlaceRails) {
    // Writes into the plan's own place record; the changed flag makes AssignBlockPlaces save the
    // records.
    char* text = const_cast<MountingPlaceRecord*>(found)->panel_names[s - 1];
    if (text[0] == '.') {
      SubPlaceDesignation(s, text);
      *changed = true;
    }
  }
  return s;
}

// Gives the copied cells places that exist in this plan, then renews the place borders inside the
// area and in the ring around it. It reads the sheet, so the block's cells must have been copied
// already.
void AssignBlockPlaces(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  const uint32_t origin = HaloOf(0, 0);
  // The place is in bits 2 to 9 and the panel in bits 10 to 15: place 3 with panel 2 is 12 + 2048
  // = 2060. Cell (0, 0) supplies the values for cells whose own place is unknown here.
  const int currentPlace = static_cast<int>((origin >> 2) & 0xFF), currentPanel = static_cast<int>((origin >> 10) & 0x3F);
  const int places = common::PlanData().placeCount;
  bool placesChanged = false;
  for (int r = topRow; r <= bottomRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (!sheet::OnGrid(c, r)) continue;
      const uint32_t halo = HaloOf(c, r);
      const int place = static_cast<int>((halo >> 2) & 0xFF), panel = static_cast<int>((halo >> 10) & 0x3F);
      int p = place, s = panel;
      // A place number above the plan's count has no record to point to, so the cell joins the
      // current place.
      if (p > places) p = currentPlace, s = currentPanel;
      s = BlockCellSubPlace(p, s, &placesChanged);
      if (p != place || s != panel) SetCellPlaceNumber(0, p, s, c, r, (halo & kHaloPlaceBorder) ? 1 : 0);
    }
  // Saved once after the walk, however many sub-places were named.
  if (placesChanged) SaveSzerhelyRecords(-1);
  // Place 3 with panel 2 gives 302. Panels stay below 100, so two different pairs never share a
  // key.
  const int key = currentPlace * 100 + currentPanel;
  const int left = std::max(0, firstColumn - 1), right = std::min(kGridColumns - 1, lastColumn + 1);
  // A separate walk, run after the first one has given the cells their final places.
  for (int r = topRow; r <= bottomRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c)
      if (sheet::OnGrid(c, r)) UpdateCellPlaceBorder(key, c, r);
  // The ring around the area is renewed too, its corners with the rows above and below. The limits
  // leave out the sheet's outermost rows and columns: an area starting in row 1 does not touch row
  // 0.
  if (topRow >= 2)
    for (int c = left; c <= right; ++c) UpdateCellPlaceBorder(key, c, topRow - 1);
  if (bottomRow <= 47)
    for (int c = left; c <= right; ++c) UpdateCellPlaceBorder(key, c, bottomRow + 1);
  if (lastColumn <= 78)
    for (int r = topRow; r <= bottomRow; ++r) UpdateCellPlaceBorder(key, lastColumn + 1, r);
  if (firstColumn >= 2)
    for (int r = topRow; r <= bottomRow; ++r) UpdateCellPlaceBorder(key, firstColumn - 1, r);
  RefreshPlaceBorders(1);
  DrawPlaceAreaBorders(3, 0);
}

// Gives a free device number to each element origin in the area whose word asks for one; cells
// already numbered are left alone.
void AssignNewDeviceNumbers(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  for (int r = topRow; r <= bottomRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (!sheet::OnGrid(c, r)) continue;
      const uint32_t halo = HaloOf(c, r);
      // The mask takes bits 1 to 8, and 0x1FA there is the value 253. Testing the origin cell
      // alone makes an element take one number, not one for each of its cells.
      if (!(halo & kHaloElement) || !(halo & kHaloOrigin) || (LeirOf(c, r) & 0x1FE) != 0x1FA) continue;
      const int number = TakeFreeDeviceNumber();
      // The field has 12 bits, so 4095 is the highest number it holds. Without a usable number the
      // cell keeps its word, and the walk goes on after a beep.
      if (number < 1 || number > 4095) {
        MessageBeep(0);
        continue;
      }
      sheet::SetCellBits(sheet::Plane::Leir, c, r, 0xFFFu << 9, static_cast<uint32_t>(number) << 9);
    }
}

void RedirectBlockSymbols(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  for (int r = topRow; r <= bottomRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (!sheet::OnGrid(c, r)) continue;
      const uint32_t halo = HaloOf(c, r);
      // Only origins with part 0 count; in them the device field holds the symbol's own number.
      if (!(halo & kHaloElement) || !(halo & kHaloOrigin) || CellPart(c, r) != 0) continue;
      const int symbol = CellDevice(c, r);
      if (!symbol) continue;
      // Starts as the symbol itself, so a symbol that gets no target stays as it is.
      int target = symbol;
      RedirectPartSymbol(&target);
      if (target != symbol) SetSymbolCellsDevice(c, r, symbol, 0, target, 0, 0);
    }
}

void UpdateMovedCellReferences(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  const int page = common::CurrentPlanPage();
  for (int r = topRow; r <= bottomRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c)
      if (sheet::OnGrid(c, r) && (HaloOf(c, r) & kHaloElement) && (HaloOf(c, r) & kHaloOrigin))
        UpdateSymbolPartPosition(c, r, page, 1);
}

void UpdateRotatedCellReferences(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  const int page = common::CurrentPlanPage();
  // Turning a box can move its origin mark to a cell the walk has yet to reach. Without this
  // record the box would be found there again and turned twice.
  std::vector<uint8_t> done(kGridCells, 0);
  for (int r = topRow; r <= bottomRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (!sheet::OnGrid(c, r) || done[sheet::CellIndex(c, r)]) continue;
      const uint32_t halo = HaloOf(c, r);
      if (!(halo & kHaloElement) || !(halo & kHaloOrigin)) continue;
      // A part that is no box needs only its new position recorded. A box also has terminal
      // points, which have to turn with it.
      if (!(LeirOf(c, r) & kLeirBox)) RecordPlacedPartPosition(c, r, page);
      else RotateBoxTerminalPoints(c, r, done.data());
    }
}

// Turns one terminal point of a box. On the left and right sides x holds a side mark and y the
// position; on the top and bottom x is the position and y is 0 or the height. Width and height are
// those before the turn.
void TurnBoxTerminalPoint(int turn, int width, int height, int16_t* x, int16_t* y) {
  const int px = *x, py = *y;
  int nx = px, ny = py;
  if (px == kBoxSideLeft || px == kBoxSideRight) {
    const bool left = px == kBoxSideLeft;
    // In a box 30 wide and 20 high, a point on the left side at 5 goes to x = 15, y = 0 on the
    // top. The turned box is 20 wide and 30 high, so a point from the right side gets y = 30, its
    // bottom.
    if (turn == 1) nx = height - py, ny = left ? 0 : width;
    else if (turn == 2) nx = left ? kBoxSideRight : kBoxSideLeft, ny = height - py;
    else if (turn == 3) nx = py, ny = left ? width : 0;
  } else {
    const bool bottom = py == height;
    if (turn == 1) nx = bottom ? kBoxSideLeft : kBoxSideRight, ny = px;
    else if (turn == 2) nx = width - px, ny = bottom ? 0 : height;
    else if (turn == 3) nx = bottom ? kBoxSideRight : kBoxSideLeft, ny = width - px;
  }
  *x = static_cast<int16_t>(nx);
  *y = static_cast<int16_t>(ny);
}

void RotateBoxTerminalPoints(int column, int row, uint8_t* done) {
  const int device = CellDevice(column, row), part = CellPart(column, row);
  // Only numbers in these ranges belong to a box stored in a device record; others are left
  // untouched.
  if (device < 1 || device > 4090 || part < 1 || part > 248) return;
  // The anchor goes to the bottom-left cell of the turned extent, which carries no rotation.
  int l = column, b = row, rt = column, t = row;
  if (GetSymbolCellExtent(device, part, column, row, &l, &b, &rt, &t) == 0) {
    // Cleared before the new mark is set, so the origin is still marked when both are the same
    // cell.
    sheet::SetCellBits(sheet::Plane::Halo, column, row, kHaloOrigin, 0);
    sheet::SetCellBits(sheet::Plane::Halo, l, b, kHaloOrigin, kHaloOrigin);
    done[sheet::CellIndex(l, b)] = 1;
    ClearRotationBits(l, b, rt, t);
  } else {
    // Without a known extent the box counts as the single cell it was found in.
    l = rt = column;
    b = t = row;
  }
  const int unit = common::Stores().fieldUnit;
  if (ReadDeviceWorkRecord(unit, device, 0, 1) < 0) return;
  DeviceBoxTable& boxes = common::CurrentBoxes();
  if (part > DEVICE_BOX_PARTS) return;
  DeviceBoxPart& box = boxes.boxes[part - 1];
  // The old size is noted before the record takes the new one, because the points below are turned
  // by it.
  const int width = box.width, height = box.height;
  box.pageNumber = static_cast<int16_t>(common::CurrentPlanPage());
  box.column = static_cast<int16_t>(l);
  box.row = static_cast<int16_t>(b);
  // Measured between cell points at 5 units a step: columns 10 to 16 give a width of 30.
  box.width = static_cast<int16_t>(5 * (rt - l));
  box.height = static_cast<int16_t>(5 * (b - t));
  const int turn = Blocks().placementRotation;
  const int count = std::min<int>(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS);
  for (int i = 0; i < count; ++i) {
    DeviceTerminalPoint& point = boxes.points[i];
    // The points of all the device's boxes share one list, so those of other boxes must keep their
    // values.
    if (point.ownerBox == part) TurnBoxTerminalPoint(turn, width, height, &point.side, &point.position);
  }
  WriteDeviceWorkRecord(unit, device, 1, 0, 1);
  StoreBoxPartGraphic(device, part);
}

// Clears bits 18 and 19 of the halo word in the area. The bottom row is the second argument and
// the top row the last, as in the calls on placed areas.
void ClearRotationBits(int firstColumn, int lastRow, int lastColumn, int firstRow) {
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c)
      if (sheet::OnGrid(c, r)) sheet::SetCellBits(sheet::Plane::Halo, c, r, 3u << 18, 0);
}

void DrawCellRectangle(int firstColumn, int firstRow, int lastColumn, int lastRow, int pen) {
  double x1, y1, x2, y2;
  PageGridCellToPoint(firstColumn, firstRow, &x1, &y1);
  PageGridCellToPoint(lastColumn, lastRow, &x2, &y2);
  ProjectSettingsRecord* settings = Settings();
  LineStyleData style{};
  if (ApplDllVezMu* host = Host())
    if (host->drawing_settings) style = host->drawing_settings->currentLineStyle;
  (void)settings;
  const double points[5][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  // The draw mask applies to this one outline and is set back to 1 for the drawing that follows.
  set_draw_maszk(pen > 0 ? 2 : 0);
  DrawStyledPolyline(3, &style, points, 5);
  set_draw_maszk(1);
}

// Changes the symbol a cell is drawn with while a block is inserted. The answer goes back through
// the symbol pointer, and the return value is 0 in each case. Boxes and cells with a part number
// are drawn as they are.
int BlockSymbolDrawCallback(int, int column, int row, int* symbol) {
  const BlockState& b = Blocks();
  if (b.mode != kBlockInsert || CellPart(column, row) != 0 || !symbol || *symbol <= 0 ||
      (LeirOf(column, row) & kLeirBox))
    return 0;
  // A device part the block carries takes its place as its redirected part: the part's symbol.
  int bc = column, br = row, device = -1, part = -1;
  // The planes may be turned at this moment while the device list goes by the block as read, so
  // the cell is converted back before the search.
  UnturnBlockCell(b.planesTurn, b.lastColumn, b.lastRow, &bc, &br);
  if (b.settings.identified && FindBlockDeviceAnchor(bc, br, 0, &device, &part)) {
    const int redirected = BlockData().devices->entries[device]->parts[1].parts[part].symbolNumber;
    // A device part without a redirected symbol falls through to the redirection of plain symbols.
    if (redirected > 0) {
      *symbol = redirected;
      return 0;
    }
  }
  RedirectPartSymbol(symbol);
  return 0;
}

// Places the block once and then starts positioning again, so the same block can be placed
// repeatedly. The drawing goes first and the cells second; the later steps read the words now on
// the sheet. At the end the block is turned back for the next placement.
void PlaceBlock(int column, int row) {
  BlockState& b = Blocks();
  PressedToolBar(b.runningCommand);
  const int firstColumn = column, lastColumn = column + b.placedLastColumn;
  const int topRow = row - b.placedLastRow, bottomRow = row;
  // Tested here as well, since a placement without the assistant box has not been tested before.
  // On an occupied target nothing is placed.
  if (TargetOccupied(column, row)) {
    if (!OccupiedTargetGoesOn()) return;
  } else {
    const bool insert = b.mode == kBlockInsert;
    // The block's places, bus wires, strips and wire types go to their targets in the plan; a
    // block the plan's tables have no room for is not placed (the stop box said why).
    if (insert && ApplyBlockRedirections(1) != 0) return;
    SavePagePlanes();
    double x, y, angle;
    // The transform and the drawing both use the unturned extent, so they come before
    // TurnBlockForPlacement.
    TargetTransform(column, row, &x, &y, &angle);
    PlaceBlockDrawing(x, y, angle);
    DrawPlaceAreaBorders(3, 0);
    // Noted before the turn, because UnturnBlock has to be given the extent as it was.
    const int keptColumn = b.lastColumn, keptRow = b.lastRow;
    const bool tables = insert && AllocatePlanDataCopies();
    const bool turned = TurnBlockForPlacement();
    CopyBlockCellsToPage(1, column, topRow);
    CutBorderWires(firstColumn, topRow, lastColumn, bottomRow, 1);
    ConnectBlockBorder(firstColumn, bottomRow, lastColumn, topRow);
    AssignBlockPlaces(firstColumn, bottomRow, lastColumn, topRow);
    UpdateAreaCrossReferences(firstColumn, bottomRow, lastColumn, topRow);
    AssignNewDeviceNumbers(firstColumn, bottomRow, lastColumn, topRow);
    CopyBlockAreaPotencials(firstColumn, bottomRow, lastColumn, topRow);
    if (!b.settings.identified) {
      if (BlockDeviceRecordCount() > 0) RedirectBlockSymbols(firstColumn, bottomRow, lastColumn, topRow);
    } else if (BlockDeviceRecordCount() > 0) {
      // Devices go in before the remaining symbols are redirected. Without the identified switch
      // only the symbols are redirected.
      InsertBlockDevices(firstColumn, bottomRow, lastColumn, topRow);
      RebuildBlockDeviceData(1);
      RedirectBlockSymbols(firstColumn, bottomRow, lastColumn, topRow);
    }
    // Comes after the last step that reads the turned planes.
    if (turned) UnturnBlock(keptColumn, keptRow);
    if (tables) RestoreFieldTables();
    sheet::MarkLogicalPageChanged();
  }
  if (WholeSheetBlock()) {
    EndPositioning();
    return;
  }
  // The device data is built anew after an insertion, and the block is then prepared from it for
  // the next position.
  if (b.settings.identified && BlockDeviceRecordCount() > 0) {
    RebuildBlockDeviceData(0);
    PrepareBlockPlacement(0);
  }
  StartBlockPositioning();
}

// Places the block once and removes it from its old area, then starts the move command again for
// another block. The buffers are released only after a placement that took place.
void PlaceMovedBlock(int column, int row) {
  BlockState& b = Blocks();
  PressedToolBar(b.runningCommand);
  const int firstColumn = column, lastColumn = column + b.placedLastColumn;
  const int topRow = row - b.placedLastRow, bottomRow = row;
  const bool here = SelectionOnCurrentPage();
  if (MoveTargetOccupied(column, row)) {
    if (!OccupiedTargetGoesOn()) return;
  } else {
    // On the same page the old area is cleared before the block is drawn, because the target may
    // overlap it and clearing later would remove part of the placed block.
    if (here) CutBlockArea(0, 1);
    double x, y, angle;
    TargetTransform(column, row, &x, &y, &angle);
    PlaceBlockDrawing(x, y, angle);
    DrawPlaceAreaBorders(3, 0);
    const int keptColumn = b.lastColumn, keptRow = b.lastRow;
    const bool turned = TurnBlockForPlacement();
    CopyBlockCellsToPage(1, column, topRow);
    ConnectBlockBorder(firstColumn, bottomRow, lastColumn, topRow);
    AssignBlockPlaces(firstColumn, bottomRow, lastColumn, topRow);
    UpdateAreaCrossReferences(firstColumn, bottomRow, lastColumn, topRow);
    // A turned block needs its box sizes and terminal points brought up to date as well; an
    // unturned one only its positions.
    if (turned) UpdateRotatedCellReferences(firstColumn, bottomRow, lastColumn, topRow);
    else UpdateMovedCellReferences(firstColumn, bottomRow, lastColumn, topRow);
    if (turned) UnturnBlock(keptColumn, keptRow);
    sheet::MarkLogicalPageChanged();
    if (!here) {
      // The block leaves its own page: that page is loaded, its area cleared and saved, and the
      // page the block went to comes back.
      const int current = common::CurrentPlanPage(), from = b.selection.page;
      // Saved before the other page is loaded, so that the placed block is not lost.
      SaveCurrentPlanPage(current);
      LoadPlanPage(from);
      CutBlockArea(0, 0);
      SaveCurrentPlanPage(from);
      LoadPlanPage(current);
      UpdatePageNavigationButtons();
    }
    ReleaseLogicalBlockBuffers();
  }
  // Read before EndPositioning frees the block's buffers.
  const bool whole = WholeSheetBlock();
  EndPositioning();
  if (!whole) {
    MoveBlockCommand();
    WindowRedraw();
  }
}

}  // namespace schemora
