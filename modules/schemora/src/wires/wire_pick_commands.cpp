// The cable mark and wire delete commands (see wire_pick_commands.h).
#include "wires/wire_pick_commands.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/optical_terminals.h>
#include <windows.h>

#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_questions.h"
#include "devices/terminal_lookups.h"
#include "frame/circuit_state.h"
#include "grid/cell_pick.h"
#include "libs/sheet/symbol_cells.h"
#include "host/drawing_host.h"
#include "records/appl_dll_vez_mu.h"
#include "wires/cable_marks.h"
#include "wires/wire_cells.h"
#include "wires/wire_connection.h"
#include "wires/wire_engine.h"

namespace schemora {

using namespace sheet;

namespace {

// Each command is a loop of picks: its Start function arms a cell pick with a step function, and
// the step reads the cell, acts or beeps, and arms the pick again, so the command goes on until a
// step finds no picked cell. Work on a traced wire starts from one of its ends, reached with
// FollowWireToEnd and left in the negated arrival direction. Wire deletions draw the wire
// highlighted, ask, draw it once more whatever the answer, and only then repeat the call with the
// delete flag under the erase mask.
constexpr int kMarkPrompt = 363, kWirePrompt = 367;
constexpr int kMarkInPlaceMessage = 112;
constexpr int kConfirmDelete = 365;
constexpr int kCodeCableMark = 504, kCodeDeviceCableMark = 502;

void StartPick(int command, int prompt, DrawStepProc step) { StartCellPick(command, prompt, step); }
bool PickedCell(int command, int* column, int* row) { return ReadPickedCell(command, column, row); }

// Bits 1 to 8 are masked but not shifted down, so the result is an even number from 0 to 510 that
// compares directly with the codes above: a word ending in 0x1F9 gives 504.
int CellCode(int c, int r) { return static_cast<int>(LeirOf(c, r) & 0x1FEu); }

bool HasPlaceArea(int c, int r) {
  int border = 0;
  GetCellPlaceNumber(r * kGridColumns, c, &border, nullptr);
  return border != 0;
}

// The optical jack code of a strip entry (the first int32 of its 12-byte jack code).
int StripJackCode(int entry) {
  // An entry outside the strip table counts as jack code 0, so callers may pass an index they have
  // not checked.
  if (entry < 0 || entry >= ::kTerminalStrips) return 0;
  int32_t code = 0;
  memcpy(&code, common::PlanData().strips.optical_jack_codes[entry], sizeof code);
  return code;
}

}  // namespace

int CableSignWithinPlace() {
  // The reference points into the shared wire connection state, where a negative value means "not
  // read yet"; after the first read the setting is answered from there.
  int& value = WireConnection().cableSignWithinPlace;
  if (value < 0) {
    int32_t stored = 1, fallback = 1;
    ReadUserIniInt("LogicalWireCable", "CableSignWithinPlace", &stored, &fallback, 0, 1);
    value = stored;
  }
  return value;
}

void StartCableMarkPlace() { StartPick(kCableMarkPlaceCommand, kMarkPrompt, CableMarkPlaceStep); }
void StartCableMarkDelete() { StartPick(kCableMarkDeleteCommand, kMarkPrompt, CableMarkDeleteStep); }
void StartWireDelete() { StartPick(kWireDeleteCommand, kWirePrompt, WireDeleteStep); }

void CableMarkPlaceStep() {
  int c = 0, r = 0;
  if (!PickedCell(kCableMarkPlaceCommand, &c, &r)) return;
  if (GetCellConnectKind(c, r, 0) == 2) PlaceCableMarkOnWire(c, r);
  else MessageBeep(0);
  StartCableMarkPlace();
}

void CableMarkDeleteStep() {
  int c = 0, r = 0;
  if (!PickedCell(kCableMarkDeleteCommand, &c, &r)) return;
  const int code = CellCode(c, r);
  // Both mark codes are accepted, but only with device number 0; on any other cell the step beeps
  // and deletes nothing.
  if (IsElementCell(c, r) && CellDevice(c, r) == 0 && (code == kCodeCableMark || code == kCodeDeviceCableMark))
    DeleteCableMarkAtCell(c, r);
  else
    MessageBeep(0);
  StartCableMarkDelete();
}

void WireDeleteStep() {
  int c = 0, r = 0;
  if (!PickedCell(kWireDeleteCommand, &c, &r)) return;
  const int direction = GetCellFirstWireDirection(c, r);
  // Without a wire direction the neighbour stays the picked cell itself, which the test for a
  // one-cell wire below rejects.
  int nc = c, nr = r;
  if (direction) StepCellInWireDirection(&nc, &nr, direction);
  if (GetCellConnectKind(c, r, 1) == 2) {
    DeleteWireRunAtCell(c, r);
  } else if (GetCellConnectKind(c, r, 0) == 1 && direction && OnGrid(nc, nr) && (nc != c || nr != r) &&
             GetCellConnectKind(nc, nr, 0) == 1 && GetCellBusWireFlag(c, r) != 16) {
    // The one-cell wire between two connection points.
    WirePointBuffer& line = WirePoints();
    double x = 0, y = 0, nx = 0, ny = 0;
    PageGridCellToPoint(c, r, &x, &y);
    PageGridCellToPoint(nc, nr, &nx, &ny);
    line.points[0] = DrawPoint{x, y};
    line.points[1] = DrawPoint{nx, ny};
    line.count = 2;
    // Read while the grid still holds the wire, so that all three draws get the same line style.
    const int bus = GetCellBusWireFlag(c, r);
    SetHighLight();
    DrawWireSegment(3, 1, 0, bus, 0, 1);
    SetDrawLight();
    const int declined = AskConfirmDeclined(MainWindow(), kConfirmDelete);
    DrawWireSegment(3, 1, 0, bus, 0, 1);
    // The earlier draws pass enter flag 0 and leave the wire's direction flag alone. This one
    // passes 1, which changes the grid, and add flag 0, which also lets a potential sign on the
    // cell be deleted.
    if (!declined) {
      SetDrawMask(kMaskErase);
      DrawWireSegment(3, 1, 1, bus, 0, 0);
      SetDrawMask(kMaskDraw);
    }
  } else {
    MessageBeep(0);
  }
  StartWireDelete();
}

void PlaceCableMarkOnWire(int column, int row) {
  // A horizontal segment is stored in its left cell, so a wire reaching this cell from the left
  // shows its flag only in the left neighbour; column 0 has none.
  if (GetCellBusWireFlag(column, row) == 16 || (column > 0 && GetCellBusWireFlag(column - 1, row) == 16)) {
    MessageBeep(0);
    return;
  }
  const int direction = GetNextWireDirection(column, row, 16);
  if (direction >= kTraceConnectPoint) {
    MessageBeep(0);
    return;
  }
  int ac = column, ar = row;
  const int back = -FollowWireToEnd(&ac, &ar, direction);
  int mc = 0, mr = 0;
  // Searching from end A covers the wire on both sides of the picked cell, so a second pick
  // anywhere along it takes the mark off.
  if (FindCableMarkAlongWire(ac, ar, back, &mc, &mr) == 2) {
    DeleteCableMarkAtCell(mc, mr);
    return;
  }
  int bc = ac, br = ar;
  FollowWireToEnd(&bc, &br, back);
  int panelA = 0, panelB = 0;
  const int placeA = GetCellPlaceNumber(ar * kGridColumns, ac, nullptr, &panelA);
  const int placeB = GetCellPlaceNumber(br * kGridColumns, bc, nullptr, &panelB);
  // Place and panel must both agree; two panels of one place are handled as two places.
  if (placeA == placeB && panelA == panelB) {
    if (CableSignWithinPlace() == 1) PlaceCableMarkAtCell(column, row);
    else if (PlaceOpticalCableMark(column, row, ac, ar, bc, br) == 0) ShowSystemMessageOrBeep(kMarkInPlaceMessage);
    return;
  }
  // Between two places: the first cell of a place area from end A.
  int c = ac, r = ar, d = back;
  // End A itself is not tested, because each round steps first. With A in column 4, a wire to the
  // right and a place area starting in column 7, the mark goes to column 7 even when column 5 was
  // picked. Leaving the grid, standing still, coming back to A or meeting a connection point,
  // symbol or branch ends the walk without a mark.
  for (int steps = 0; steps < kMaxTraceSteps; ++steps) {
    int nc = c, nr = r;
    StepCellInWireDirection(&nc, &nr, d);
    if (!OnGrid(nc, nr) || (nc == c && nr == r)) return;
    c = nc, r = nr;
    if (c == ac && r == ar) return;
    const int k = ClassifyWireStep(c, r, d);
    if (k == kTraceConnectPoint || k == kTraceSymbol || k == kTraceBranch) return;
    // The wire turns here: the direction is renewed before the next step, and the corner cell
    // itself is still tested for a place area.
    if (k == kTraceNoStraight) {
      d = GetNextWireDirection(c, r, d);
      if (d >= kTraceNoStraight) return;
    }
    if (HasPlaceArea(c, r)) {
      PlaceCableMarkAtCell(c, r);
      return;
    }
  }
}

int PlaceOpticalCableMark(int column, int row, int columnA, int rowA, int columnB, int rowB) {
  const int g = GetCellOpticalJackKind(columnA, rowA);
  const int h = GetCellOpticalJackKind(columnB, rowB);
  // The kinds are only 0 or 1 here, so both ends must give 1; with 1 and 0 nothing is placed and
  // the caller shows its message.
  if (g > 0 && h > 0 && (g & h & 1)) {
    PlaceCableMarkAtCell(column, row);
    return 1;
  }
  return 0;
}

// A free connection point is an optical jack through its strip entry, a terminal of a device
// through the jack code of its terminal in the device's part table or box table.
int GetCellOpticalJackKind(int column, int row) {
  if (!OnGrid(column, row) || !IsConnectPoint(column, row)) return 0;
  if (!IsElementCell(column, row)) {
    // Values 0 and 1 of this field name no strip entry; from 2 on they count entries from 0, so 5
    // reads entry 3.
    const int t = static_cast<int>((LeirOf(column, row) >> 3) & 0x1F);
    return t > 1 && IsOpticalJack(StripJackCode(t - 2)) ? 1 : 0;
  }
  int originColumn = 0, originRow = 0, box = 0, device = 0, part = 0;
  if (FindSymbolCellArea(column, row, &originColumn, &originRow, &box, &device, &part, 0) != 0 || part == 0) return 0;
  const int unit = common::Stores().fieldUnit;
  int jackCode = 0;
  // The device is read with its part table or its box table, and this must come before the
  // terminal lookup that indexes that table. Part numbers start at 1, hence part - 1 below.
  if (box < 1) {
    if (ReadDeviceWorkRecord(unit, device, 1, 0) < 0) return 0;
    const int terminal = FindPartTerminalAtCell(part, originColumn, originRow, column, row);
    if (terminal < 0) return 0;
    jackCode = common::CurrentParts().parts[part - 1].descriptions[terminal].jack.jackCode;
  } else {
    if (ReadDeviceWorkRecord(unit, device, 0, 1) < 0) return 0;
    const int point = FindBoxTerminalAtCell(part, originColumn, originRow, column, row);
    if (point < 0) return 0;
    jackCode = common::CurrentBoxes().points[point].jack.jackCode;
  }
  return IsOpticalJack(jackCode) ? 1 : 0;
}

void DeleteWireRunAtCell(int column, int row) {
  const int direction = GetNextWireDirection(column, row, 16);
  if (direction == kTraceNoStraight || direction >= kTraceConnectPoint) {
    // No grid wire: the drawn wire line through the cell, highlighted while the question is up.
    SetHighLight();
    const int found = FindWireRecordThroughCell(column, row, 1, 3, 0);
    SetDrawLight();
    if (!found) return;
    const int declined = AskConfirmDeclined(MainWindow(), kConfirmDelete);
    // Each call searches for the line anew. This one repeats the first draw without highlight,
    // also after a refusal, so it must stay ahead of the return.
    FindWireRecordThroughCell(column, row, 1, 3, 0);
    if (declined) return;
    SetDrawMask(kMaskErase);
    FindWireRecordThroughCell(column, row, 1, 3, 1);
    SetDrawMask(kMaskDraw);
    return;
  }
  // DrawWireRun traces in one direction only; starting at the picked cell would leave the part
  // behind it undeleted.
  int ec = column, er = row;
  const int back = -FollowWireToEnd(&ec, &er, direction);
  SetHighLight();
  DrawWireRun(3, 0, ec, er, back);
  SetDrawLight();
  const int declined = AskConfirmDeclined(MainWindow(), kConfirmDelete);
  DrawWireRun(3, 0, ec, er, back);
  if (declined) return;
  SetDrawMask(kMaskErase);
  DrawWireRun(3, 1, ec, er, back);
  SetDrawMask(kMaskDraw);
}

}  // namespace schemora
