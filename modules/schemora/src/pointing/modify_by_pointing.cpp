// Editing on the sheet by pointing and going to a connection target (see modify_by_pointing.h).
#include "pointing/modify_by_pointing.h"

#include <windows.h>

#include "buswires/bus_wire_runs.h"
#include "cables/cable_modify.h"
#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "devices/device_modify_dialog.h"
#include "pageconnect/element_tool_jump.h"
#include "frame/circuit_state.h"
#include "frame/feature_steps.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/field_connect.h"
#include "pageconnect/page_connect_element.h"
#include "pageconnect/page_link.h"
#include "pointing/pointed_cells.h"
#include "pointing/pointed_editors.h"
#include "wires/wire_line_commands.h"
#include "potentials/cell_potentials.h"
#include "potentials/potential_commands.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "pointing/search_steps.h"
#include "terminals/terminal_modify.h"

namespace schemora {

namespace {

// Modifying by pointing and going to a target share one input: while the pointer moves,
// ConnectCursorFeedback chooses the cursor for the cell beneath it and offers any link there as
// the jump target kept in PageConnect(). A click then edits what lies at the point, or, in the
// go-to command, jumps; a finishing answer jumps in both. The command number stored at the start
// tells the jump which of the two to restart. A third command edits symbols without a device, and
// a separate selector records which command continues after the element data editors.
constexpr int kPointingPrompt = 361;
constexpr int kSymbolPrompt = 406;
constexpr int32_t kStatusTargetShown = 0x40000;
constexpr int kPotentialAnsweredNo = 1;  // SetCellPotencialSign: the dialog ended with 7

DrawingSettingsBlock* HostSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

void SetHostCurrentPoint(double x, double y) {
  if (DrawingSettingsBlock* s = HostSettings()) s->currentPoint = DrawPoint{x, y};
}

void ClearJumpTarget() {
  JumpTargetState& j = PageConnect().jump;
  // Both values lie outside what GoToPageConnectTarget accepts, so a jump without a new target
  // beeps. The picked point in the same state is left alone.
  j.field = j.page = -1;
  j.x = j.y = 0;
}

// The potential sign dialog of the cell: false when it ended the command.
bool EditPotentialSign(int column, int row) {
  if (SetCellPotencialSign(column, row, 1, 0) == kPotentialAnsweredNo) {
    EnabledToolBarAll();
    return false;
  }
  return true;
}

void RestartRunningPointing() {
  // Any other value, 0 included, restarts nothing.
  const int running = PageConnect().runningCommand;
  if (running == kModifyByPointingCommand) StartModifyByPointing();
  else if (running == kGoToTargetCommand) StartGoToTarget();
}

void StartPointingInput(int command, DrawStepProc step) {
  PageConnect().runningCommand = command;
  // Drops the target of an earlier run; a finishing answer given before the pointer moves would
  // otherwise jump there.
  ClearJumpTarget();
  StartCellPick(command, kPointingPrompt, step, ConnectCursorFeedback, 1);
}

}  // namespace

// The target is emptied first, so the caller can pass it on whichever cursor comes back. Elements
// that are neither place marks nor page connections fall through to the later tests, and a link
// supplies its own cursor name in place of "OkCursor".
const char* PointingCursorForCell(int c, int r, const DrawPoint& point, CellLinkTarget* target) {
  *target = CellLinkTarget();
  if (!sheet::OnGrid(c, r)) return "BadCursor";
  if (IsElementCell(c, r)) {
    if (IsPlaceMarkCell(c, r)) return "OkCursor";
    if (IsPageConnectElement(c, r)) {
      *target = CellLinkTargetOf(c, r);
      return target->has ? target->cursor : "OkCursor";
    }
  }
  if (IsCableMarkWithoutDevice(c, r) || HasCellPotencialSign(c, r) || sheet::IsConnectPointCell(c, r))
    return "OkCursor";
  if ((IsLinkBusWireCell(c, r) || IsRightOfBusWireCell(c, r)) && WireOf(c, r) != 0) {
    *target = CellLinkTargetOf(c, r);
    return target->has ? target->cursor : "OkCursor";
  }
  if (FindPointedSymbol(c, r).found) return "OkCursor";
  // Every drawn wire line counts, the base wire's (800000) too.
  if (WireLineAtPoint(point)) return "OkCursor";
  return "BadCursor";
}

void ConnectCursorFeedback(int flags) {
  // Target and status bit are cleared on each call before the lookup, so a link the pointer has
  // left does not stay active.
  ClearJumpTarget();
  ApplDllVezMu* host = Host();
  if (host) host->menu_state_bits &= ~kStatusTargetShown;
  rubber_no(flags);
  DrawPoint pointer{};
  GetRubPoint(&pointer);
  int c = 0, r = 0;
  PointToPageGridCell(pointer.x, pointer.y, &c, &r);
  CellLinkTarget target;
  const char* cursor = PointingCursorForCell(c, r, pointer, &target);
  // Only the cursor change depends on the setting; the link is taken as jump target either way.
  if (Frame().animateCursor) SetPointInputCursor(PointingCursor(cursor));
  TakeLinkAsJumpTarget(target, pointer);
}

void StartModifyByPointing() { StartPointingInput(kModifyByPointingCommand, ModifyByPointingStep); }

void ModifyByPointingStep() {
  DrawPoint p{};
  const int code = ReadStepAnswer(&p);
  const PointAnswer answer = ClassifyPointAnswer(code);
  // These answers act on the link last found under the pointer, so they are handled before the
  // point is read as a cell.
  if (answer == PointAnswer::Finish || code == 200) {
    GoToPageConnectTarget();
    return;
  }
  if (answer != PointAnswer::Point) {
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(kModifyByPointingCommand);
  int c = 0, r = 0;
  PointToPageGridCell(p.x, p.y, &c, &r);
  PageConnect().jump.pickedX = p.x;
  PageConnect().jump.pickedY = p.y;
  const bool layerNineShown = LayerNineMode() == 0;
  // The first match wins, so the order of the tests matters wherever a cell holds several things.
  if (IsPlaceMarkCell(c, r)) {
    RotatePlaceNameMark(c, r);
  } else if (IsPageConnectElement(c, r)) {
    if (!EditPageConnectElement(c, r, 0, 1)) return;
  } else if (layerNineShown && HasCellPotencialSign(c, r)) {
    if (!EditPotentialSign(c, r)) return;
  } else if (IsCableMarkWithoutDevice(c, r)) {
    ModifyCableMarkAtCell(c, r, 1);
  } else if (HasCellPotencialSign(c, r)) {
    // Potential signs are tested twice. With layer nine shown the sign comes before a cable mark
    // in the same cell; when it is not shown the cable mark is edited, and this branch catches
    // signs standing alone.
    if (!EditPotentialSign(c, r)) return;
  } else if (sheet::IsConnectPointCell(c, r)) {
    ModifyCellTerminal(c, r, 1);
  } else if (IsLinkBusWireCell(c, r)) {
    ReassignBusWireRun(c, r, 1);
  } else if (const PointedSymbol s = FindPointedSymbol(c, r); s.found) {
    if (!IsSymbolWithDevice(s)) {
      // The 0 before the highlight flag is the resume selector: it makes ResumePointingCommand
      // return to this command.
      if (!OpenSymbolElementData(s.column, s.row, s.number, s.box, 0, 1)) {
        EnabledToolBarAll();
        return;
      }
    } else {
      // The result is ignored, so leaving the device dialog does not end the command.
      ModifyDeviceAtCell(s.column, s.row, s.number, s.part, s.box, 1);
    }
  } else if (WireLineAtPoint(p)) {
    // The line found is the current record.
    if (ChangeWireLineTypeAtPoint()) {
      EnabledToolBarAll();
      return;
    }
  } else {
    MessageBeep(0);
  }
  StartModifyByPointing();
}

int GoToPageConnectTarget() {
  PageConnectState& p = PageConnect();
  // Taken as a copy, so the point set after the page is opened is the one that was checked here,
  // whatever happens to the shared state meanwhile.
  const JumpTargetState j = p.jump;
  // Fields 1 to 255 and pages from 1 are accepted; field 0 or 256, or the -1 of a cleared target,
  // beeps and asks again.
  if (j.field < 1 || j.field > 255 || j.page < 1) {
    MessageBeep(0);
    RestartRunningPointing();
    return 0;
  }
  // With no pointing command running there is nothing to restart, so the jump is all that happens.
  if (p.runningCommand == 0) return GoToFoundPage() ? 1 : 0;
  const int found = OpenFoundPage() ? 1 : 0;
  // Set before the restart, and only when the page was opened, so a failed jump leaves the current
  // point where it was.
  if (found) SetHostCurrentPoint(j.x, j.y);
  RestartRunningPointing();
  return found;
}

void StartGoToTarget() { StartPointingInput(kGoToTargetCommand, GoToTargetStep); }

void GoToTargetStep() {
  DrawPoint p{};
  const PointAnswer answer = ClassifyPointAnswer(ReadStepAnswer(&p));
  // A click and a finishing answer mean the same here, since this command edits nothing.
  if (answer == PointAnswer::Point || answer == PointAnswer::Finish) {
    GoToPageConnectTarget();
    return;
  }
  EnabledToolBarAll();
}

void StartEditSymbolWithoutDevice() {
  StartCellPick(kEditSymbolWithoutDeviceCommand, kSymbolPrompt, EditSymbolWithoutDeviceStep);
}

void EditSymbolWithoutDeviceStep() {
  int c = 0, r = 0;
  if (!ReadPickedCell(kEditSymbolWithoutDeviceCommand, &c, &r)) return;
  const PointedSymbol s = FindPointedSymbol(c, r);
  // Symbols that have a device are turned away with a beep; they are edited by
  // ModifyByPointingStep instead.
  if (!s.found || IsSymbolWithDevice(s)) {
    MessageBeep(0);
    StartEditSymbolWithoutDevice();
    return;
  }
  if (!OpenSymbolElementData(s.column, s.row, s.number, s.box, 1, 1)) {
    EnabledToolBarAll();
    return;
  }
  StartEditSymbolWithoutDevice();
}

int& ElementDataResume() {
  // Starts at 2, the value for which ResumePointingCommand does nothing.
  static int selector = 2;
  return selector;
}

int OpenSymbolElementData(int column, int row, int symbol, int box, int resume, int highlight) {
  // Stored before the editor opens, so the selector is already right if the command is resumed
  // from there. It keeps its value until the next call.
  ElementDataResume() = resume;
  if (box > 0) return EditBoxSymbolData(column, row, highlight);
  return AssignDeviceToSymbol(column, row, symbol, highlight);
}

void ResumePointingCommand() {
  switch (ElementDataResume()) {
    case 0: StartModifyByPointing(); break;
    case 2: break;
    // Takes in the 1 passed by EditSymbolWithoutDeviceStep and any other value besides 0 and 2.
    default: StartEditSymbolWithoutDevice(); break;
  }
}

}  // namespace schemora
