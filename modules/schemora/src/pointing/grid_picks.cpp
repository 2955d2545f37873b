// The grid pick commands (see grid_picks.h).
#include "pointing/grid_picks.h"

#include <drawcore.h>
#include <windows.h>

#include "blocks/block_area.h"
#include "buswires/bus_wire_connect.h"
#include "buswires/bus_wire_runs.h"
#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_questions.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/feature_steps.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "grid/cell_pick.h"
#include "libs/sheet/sheet_drawing.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "pointing/pointed_cells.h"
#include "pointing/pointed_editors.h"
#include "terminals/links_box.h"
#include "potentials/cell_potentials.h"
#include "potentials/potential_commands.h"
#include "records/project_settings_record.h"
#include "terminals/terminal_links.h"
#include "wires/cable_marks.h"
#include "wires/wire_pick_commands.h"

namespace schemora {

namespace {

// Each pick command is a loop of two functions: a Start function hands its button, prompt and step
// to StartCellPick, and the step reads the clicked cell, acts on it and calls Start again. A step
// returns without restarting when no cell was read or when an action ended the command; in the
// second case the toolbar is enabled again first. A click that fits nothing beeps and still
// restarts. The functions after the steps do the work on one cell: they look up the covering
// symbol, draw it highlighted while a question is open, and change the cells only after the last
// refusal is past.
constexpr int kDeletePrompt = 364, kTogglePrompt = 361, kDeviceDataPrompt = 405, kDeleteSymbolPrompt = 403,
              kRemoveBoxTerminalPrompt = 402, kExchangePrompt = 404;
constexpr int kDeleteQuestion = 365;
constexpr int kWireCell = 2;
constexpr int kPotentialCancelled = 1;  // DeleteCellPotencialSign: the user cancelled the command
constexpr double kBracketHalf = 5, kBracketDepth = 5;

bool IsWireCell(int c, int r) { return sheet::GetCellConnectKind(c, r, 1) == kWireCell; }

// The element drawn (mask 1), highlighted, or erased (mask 0).
void DrawSymbol(const PointedSymbol& s, int mask) {
  // The mask is drawing state shared with later calls, so it goes back to 1 before returning; left
  // at 0, whatever is drawn next would erase instead.
  set_draw_maszk(mask);
  RedrawCellSymbol(3, s.column, s.row);
  set_draw_maszk(1);
}

void RedrawWiresAtCell(int c, int r) { RedrawCellBorderWires(3, c, r, kEdgeInside, 0); }

// The step's cell, or false when the answer ended the command.
bool PickedCell(int button, int* c, int* r, DrawPoint* p = nullptr) { return ReadPickedCell(button, c, r, p); }

// A potential sign deleted after its question: false when the user cancelled the command there.
bool DeletePotentialSign(int c, int r) {
  // Only this one result ends the command. Any other result counts as dealt with, and the caller
  // asks for the next cell.
  if (DeleteCellPotencialSign(c, r, 0) == kPotentialCancelled) {
    EnabledToolBarAll();
    return false;
  }
  return true;
}

// A click on a cell that fits runs the action (0 ends the command); any other cell beeps; the
// command then asks again.
void ActOnPickedCell(int button, int (*fits)(int, int), int (*act)(int, int), void (*restart)()) {
  int c = 0, r = 0;
  if (!PickedCell(button, &c, &r)) return;
  if (fits(c, r)) {
    // The actions passed in also return 0 when the user declines their question, so a "no" ends
    // these commands. DeleteByPointingStep ignores the same results and goes on to the next click.
    if (!act(c, r)) {
      EnabledToolBarAll();
      return;
    }
  } else {
    MessageBeep(0);
  }
  restart();
}

}  // namespace

void StartDeleteByPointing() { StartCellPick(kDeleteByPointingButton, kDeletePrompt, DeleteByPointingStep); }

void DeleteByPointingStep() {
  int c = 0, r = 0;
  DrawPoint p{};
  if (!PickedCell(kDeleteByPointingButton, &c, &r, &p)) return;
  // A cell can pass several of these tests, and the first match alone is deleted, so the order of
  // the branches decides what a click removes.
  if (IsPlaceMarkCell(c, r)) {
    DeletePlaceIdentifierMark(c, r);
  } else if (IsBusWireLabelCell(c, r)) {
    RemoveBusWireLabel(r * kGridColumns, c, r);
  } else if (HasCellPotencialSign(c, r)) {
    if (!DeletePotentialSign(c, r)) return;
  } else if (IsCableMarkWithoutDevice(c, r)) {
    DeleteCableMarkAtCell(c, r);
  } else if (sheet::IsConnectPointCell(c, r)) {
    DeleteConnectPointAtCell(c, r);
  } else if (IsWireCell(c, r)) {
    DeleteWireRunAtCell(c, r);
  } else if (IsBoxTerminalPointCell(c, r)) {
    // A terminal point cell is covered by its box symbol and would pass IsSymbolPartCell too.
    // Tested after it, a click on a terminal would offer to delete the whole box.
    RemoveBoxTerminalPoint(c, r);
  } else if (IsSymbolPartCell(c, r)) {
    DeleteSymbolAtCell(c, r);
  } else if (!DeleteLinkAtPoint(p.x, p.y)) {
    // Links are looked up by the exact click point rather than by cell, and last, so the beep
    // means that neither the cell nor the point held anything to delete.
    MessageBeep(0);
  }
  StartDeleteByPointing();
}

void StartToggleMarkByPointing() {
  StartCellPick(kToggleMarkButton, kTogglePrompt, ToggleMarkByPointingStep, nullptr, 0, 0);
}

void ToggleMarkByPointingStep() {
  int c = 0, r = 0;
  if (!PickedCell(kToggleMarkButton, &c, &r)) return;
  // Mode 0 means shown. A potential sign is deleted by the toggle only while this layer is shown;
  // otherwise the click is treated as if it were meant for the other marks.
  const bool layerNineShown = LayerNineMode() == 0;
  const bool sign = HasCellPotencialSign(c, r) != 0;
  if (IsPlaceMarkCell(c, r)) {
    DeletePlaceIdentifierMark(c, r);
  } else if (IsBusWireLabelCell(c, r)) {
    RemoveBusWireLabel(r * kGridColumns, c, r);
  } else if (sheet::GetCellBusWireFlag(c, r) == 16) {
    // Cells that already have a label were caught by the branch before, so this one adds the label
    // and a second click takes it away.
    PlaceBusWireLabel(r * kGridColumns, c, r);
  } else if (!layerNineShown || !sign) {
    if (IsCableMarkWithoutDevice(c, r)) {
      DeleteCableMarkAtCell(c, r);
    } else if (IsElementCell(c, r) || CellDevice(c, r) != 0 || sheet::IsConnectPointCell(c, r)) {
      // Cells taken by an element, a device or a connection point get no new mark; removing an
      // existing cable mark is tried first and is not blocked by this.
      MessageBeep(0);
    } else if (TestProjectModeFlags(0) != 0 && IsWireCell(c, r) &&
               !(!layerNineShown && (HaloOf(c, r) & kHaloPlaceBorder))) {
      // With the project mode flag set, a wire cell gets a potential sign. The exception is a cell
      // with the place border bit while layer nine is not shown: the negated test then fails and
      // the click falls through to the cable mark below.
      if (SetCellPotencialSign(c, r, 1, 1) != 0) {
        EnabledToolBarAll();
        return;
      }
    } else if (IsWireCell(c, r)) {
      PlaceCableMarkOnWire(c, r);
    } else {
      PlaceIdentifierMark(c, r);
    }
  } else if (!DeletePotentialSign(c, r)) {
    // DeletePotentialSign has already enabled the toolbar when it returns false, so the step just
    // leaves.
    return;
  }
  StartToggleMarkByPointing();
}

void StartDeviceDataByPointing() {
  StartCellPick(kDeviceDataButton, kDeviceDataPrompt, DeviceDataByPointingStep);
}

void DeviceDataByPointingStep() {
  int c = 0, r = 0;
  if (!PickedCell(kDeviceDataButton, &c, &r)) return;
  const PointedSymbol s = FindPointedSymbol(c, r);
  if (s.found && s.part >= 1) {
    // Symbols with part 0 or less never get here and beep. A 0 from the dialog ends the command,
    // unlike in ModifyByPointingStep, which ignores this result.
    if (!ModifyDeviceAtCell(s.column, s.row, s.number, s.part, s.box, 1)) {
      EnabledToolBarAll();
      return;
    }
  } else {
    MessageBeep(0);
  }
  StartDeviceDataByPointing();
}

void StartDeleteSymbolByPointing() {
  StartCellPick(kDeleteSymbolButton, kDeleteSymbolPrompt, DeleteSymbolByPointingStep);
}

void DeleteSymbolByPointingStep() {
  ActOnPickedCell(kDeleteSymbolButton, IsSymbolPartCell, DeleteSymbolAtCell, StartDeleteSymbolByPointing);
}

void StartRemoveBoxTerminalPoint() {
  StartCellPick(kRemoveBoxTerminalButton, kRemoveBoxTerminalPrompt, RemoveBoxTerminalPointStep);
}

void RemoveBoxTerminalPointStep() {
  ActOnPickedCell(kRemoveBoxTerminalButton, IsBoxTerminalPointCell, RemoveBoxTerminalPoint, StartRemoveBoxTerminalPoint);
}

void StartExchangeByPointing() { StartCellPick(kExchangeButton, kExchangePrompt, ExchangeByPointingStep); }

void ExchangeByPointingStep() {
  int c = 0, r = 0;
  if (!PickedCell(kExchangeButton, &c, &r)) return;
  const PointedSymbol s = FindPointedSymbol(c, r);
  if (IsSymbolWithDevice(s) && s.box < 1) {
    if (!ReplaceDeviceSymbolPart(s.column, s.row, s.number, s.part)) {
      EnabledToolBarAll();
      return;
    }
  } else if (s.found && s.box >= 1 && IsBoxTerminalPointCell(c, r)) {
    // On a box only its terminal points can be exchanged; a click elsewhere on the box beeps,
    // while a symbol outside any box is exchanged as a whole part in the branch above.
    if (!ExchangeBoxTerminal(c, r, 1)) {
      EnabledToolBarAll();
      return;
    }
  } else {
    MessageBeep(0);
  }
  StartExchangeByPointing();
}

int IsSymbolPartCell(int column, int row) { return FindPointedSymbol(column, row).found ? 1 : 0; }

int IsBoxTerminalPointCell(int column, int row) {
  const PointedSymbol s = FindPointedSymbol(column, row);
  const uint32_t both = kHaloElement | kHaloConnectPoint;
  // Both bits must be set together. Testing for a nonzero result would also accept box cells that
  // have the element bit alone.
  return s.found && s.box >= 1 && (HaloOf(column, row) & both) == both ? 1 : 0;
}

int DeleteSymbolAtCell(int column, int row) {
  const PointedSymbol s = FindPointedSymbol(column, row);
  if (!s.found) return 0;
  SetHighLight();
  DrawSymbol(s, 1);
  SetDrawLight();
  const int declined = AskConfirmDeclined(MainWindow(), kDeleteQuestion);
  // Drawn again in normal light before the answer is looked at, so the highlight goes away after
  // either answer.
  DrawSymbol(s, 1);
  if (declined) return 0;
  int l = 0, b = 0, rt = 0, t = 0;
  // The extent is needed to clear the cells later. It is read before anything is erased or
  // unplaced, so a failure here leaves symbol and device as they were.
  if (GetSymbolCellExtent(s.number, s.part, s.column, s.row, &l, &b, &rt, &t) != 0) return 0;
  DrawSymbol(s, 0);
  // The part stays on the sheet while its device still counts it placed.
  if (s.number >= 1 && s.part >= 1 && UnplaceDeviceSymbolPart(s.number, s.part, s.box >= 1 ? kBoxPart : kSymbolPart)) {
    // The symbol was already erased above, so a refusal has to bring it back. Symbols without a
    // device number or part skip the unplacing and simply lose their cells.
    DrawSymbol(s, 1);
    return 0;
  }
  ClearSymbolCells(l, b, rt, t);
  sheet::MarkLogicalPageChanged();
  // The corners go in as left, top, right, bottom here, while ClearSymbolCells takes the bottom
  // row second. The redraw follows the clearing so that it works from the emptied cells.
  RedrawAreaBorderWires(0, 3, l, t, rt, b, 0);
  return 1;
}

int RemoveBoxTerminalPoint(int column, int row) {
  if (!IsBoxTerminalPointCell(column, row)) return 0;
  const PointedSymbol s = FindPointedSymbol(column, row);
  // Without a device number or part the question is asked here. Otherwise RemoveBoxDeviceTerminal
  // handles the device side, and its 0 leaves before the cell is changed.
  if (s.number < 1 || s.part < 1) {
    int l = 0, b = 0, rt = 0, t = 0;
    if (GetSymbolCellExtent(s.number, s.part, s.column, s.row, &l, &b, &rt, &t) != 0) return 0;
    SetHighLight();
    DrawBoxTerminalMark(column, row, l, b, rt);
    RedrawWiresAtCell(column, row);
    SetDrawLight();
    const int declined = AskConfirmDeclined(MainWindow(), kDeleteQuestion);
    // The bracket is erased after either answer, then the wires of the cell are redrawn with the
    // mask back at 1, as erasing at the cell point can cut into them.
    set_draw_maszk(0);
    DrawBoxTerminalMark(column, row, l, b, rt);
    set_draw_maszk(1);
    RedrawWiresAtCell(column, row);
    if (declined) return 0;
    DrawSymbol(s, 0);
  } else if (!RemoveBoxDeviceTerminal(column, row, s.number)) {
    return 0;
  }
  RedrawWiresAtCell(column, row);
  // Just the connection point bit goes. The element bit stays, so the cell still belongs to the
  // box but no longer passes IsBoxTerminalPointCell; the symbol is drawn after this to show the
  // new state.
  sheet::SetCellWord(sheet::Plane::Halo, column, row, HaloOf(column, row) & ~kHaloConnectPoint);
  sheet::MarkLogicalPageChanged();
  DrawSymbol(s, 1);
  return 1;
}

void DrawBoxTerminalMark(int column, int row, int leftColumn, int bottomRow, int rightColumn) {
  const ProjectSettingsRecord* settings = Settings();
  // Without a settings record the bracket still gets drawn, in this fixed style.
  const LineStyleData style = settings ? settings->wire_line_style : LineStyleData{0, 7, 0};
  double x = 0, y = 0;
  PageGridCellToPoint(column, row, &x, &y);
  double points[4][2];
  // Columns are tested before rows, so a corner cell gets the sideways bracket. On the left column
  // with the cell point at (100, 50) the points are (105, 45), (100, 45), (100, 55), (105, 55); on
  // the right column the arms end at x = 95.
  if (column == leftColumn || column == rightColumn) {
    const double into = column == leftColumn ? kBracketDepth : -kBracketDepth;
    const double p[4][2] = {{x + into, y - kBracketHalf}, {x, y - kBracketHalf}, {x, y + kBracketHalf},
                            {x + into, y + kBracketHalf}};
    for (int i = 0; i < 4; ++i) points[i][0] = p[i][0], points[i][1] = p[i][1];
  } else {
    // Any row other than the bottom one is taken as the top, with the arms pointing down. On the
    // bottom row at (100, 50) the points are (95, 55), (95, 50), (105, 50), (105, 55).
    const double into = row == bottomRow ? kBracketDepth : -kBracketDepth;
    const double p[4][2] = {{x - kBracketHalf, y + into}, {x - kBracketHalf, y}, {x + kBracketHalf, y},
                            {x + kBracketHalf, y + into}};
    for (int i = 0; i < 4; ++i) points[i][0] = p[i][0], points[i][1] = p[i][1];
  }
  DrawStyledPolyline(3, &style, points, 4);
}

}  // namespace schemora
