// The rows of the circuit module's command table and the pre-steps the dispatcher runs around
// their handlers.
#include "command_table.h"

#include <drawcore.h>
#include <hubrix/launcher.h>

#include "circuit_state.h"
#include "common/project/designation_tools.h"
#include "feature_steps.h"
#include "frame_commands.h"
#include "libs/circuitsettings/strip_list_editing.h"
#include "libs/drawmodule/common_rows.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

using P = PreSteps;

// Command 10124: the handler re-enables the buttons itself, or leaves its area command running.
CommandResult ContactMirror(const Command&) {
  ContactMirrorCommand(MainWindow());
  return Consumed();
}

// Commands 10030/13022, 10105, 10119, 10117: interactive commands that run on the host's chain.
CommandResult WireConnect(const Command&) {
  StartWireConnection();
  return Consumed();
}
CommandResult CableMarkPlace(const Command&) {
  StartCableMarkPlace();
  return Consumed();
}
CommandResult CableMarkDelete(const Command&) {
  StartCableMarkDelete();
  return Consumed();
}
CommandResult WireDelete(const Command&) {
  StartWireDelete();
  return Consumed();
}

// Command 10014: the mounting-place definition dialog.
CommandResult MountingPlaces(const Command&) {
  MountingPlaceCommand();
  return Consumed();
}

// Commands 13017/10010, 13018/10011, 10012 and 10013: the place commands on the sheet, which run
// on the host's chain.
CommandResult PlaceSheetCommand(const Command& c) {
  if (c.id == 13017 || c.id == 10010) StartPlacePageCommand();
  else if (c.id == 13018 || c.id == 10011) StartPlaceAreaCommand();
  else if (c.id == 10012) StartPlaceMarkCommand();
  else StartPlaceTurnCommand();
  return Consumed();
}

// Command 22026: the panel change of the mounting places.
CommandResult PanelChange(const Command&) {
  PanelChangeCommand();
  return Consumed();
}

// Commands 10550 (the wire list dialog) and 10551 to 10553 (the drawn wire commands).
CommandResult WireList(const Command&) {
  WireListCommand();
  return Consumed();
}
CommandResult WireLineCommand(const Command& c) {
  if (c.id == 10551) StartWireLineDraw();
  else if (c.id == 10552) StartWireConvert(1);
  else StartWireLineWindowChange();
  return Consumed();
}

// Commands 10031/13023 (the bus-wire connection) and 10111 (a page connection element's dialog).
CommandResult BusWireConnect(const Command&) {
  StartBusWireConnectCommand();
  return Consumed();
}
// Command 10034: the modal bus-wire list dialog.
CommandResult BusWireList(const Command&) {
  BusWireListCommand();
  return Consumed();
}
CommandResult PageConnectPick(const Command&) {
  StartPickPageConnectElement();
  return Consumed();
}
// Commands 27101 (the connection search), 27102/27103 (link an element picked on the sheet) and
// 27104/27105 (link two elements chosen from the field's connection lists).
CommandResult ConnectionSearch(const Command&) {
  StartConnectionSearch();
  return Consumed();
}
CommandResult ConnectPageConnect(const Command& c) {
  StartConnectPageConnect(c.id);
  return Consumed();
}
CommandResult ConnectionAssign(const Command& c) {
  StartConnectionAssign(c.id);
  return Consumed();
}
// Commands 10110 (interactive, on the host's chain) and 22027 (the modal cable edit dialog).
CommandResult CableModify(const Command&) {
  StartCableModifyCommand();
  return Consumed();
}
CommandResult CableEdit(const Command&) {
  OpenCableEditDialog();
  return Consumed();
}
// Commands 13040 and 26002: the modal cable search dialog.
CommandResult CableSearchDialog(const Command&) {
  CableSearchCommand();
  return Consumed();
}
// Commands 10113 and 13033 (the cable marks in an area) and 26003 to 26009 (the mark searches).
CommandResult CableAreaCommand(const Command&) {
  StartCableAreaCommand();
  return Consumed();
}
CommandResult CableMarkSearch(const Command& c) {
  CableMarkSearchCommand(c.id);
  return Consumed();
}
// Command 22029: the modal designation list dialog.
CommandResult DesignationList(const Command&) {
  ShowTervListaModBox();
  return Consumed();
}
// Command 22028: the modal cable move dialog.
CommandResult CableMove(const Command&) {
  OpenCableMoveDialog();
  return Consumed();
}
// Commands 14655 to 14657 (the sign picks on the host's chain) and 14658 (the modal search).
CommandResult PotentialSignCommand(const Command& c) {
  if (c.id == 14655) StartPlacePotencialSign();
  else if (c.id == 14656) StartModifyPotencialSign();
  else StartDeletePotencialSign();
  return Consumed();
}
CommandResult PlanPartsAppend(const Command&) {
  ShowPlanPartsAppendDialog();
  return Consumed();
}
CommandResult DeviceCostCodes(const Command&) {
  OpenDeviceCostCodeDialog();
  return Consumed();
}
CommandResult CableCostCodes(const Command&) {
  OpenCableCostCodeDialog();
  return Consumed();
}
CommandResult TerminalCostCodes(const Command&) {
  OpenTerminalCostCodeDialog();
  return Consumed();
}
CommandResult PotentialSearchCommand(const Command&) {
  PotencialSignSearchCommand();
  return Consumed();
}

// The block commands (25001, 25002, 25005 to 25009) and the half turn of a symbol (13042).
CommandResult BlockWholeSheet(const Command&) {
  SelectWholeSheet();
  return Consumed();
}
CommandResult BlockArea(const Command&) {
  StartBlockAreaSelection(-1);
  return Consumed();
}
CommandResult BlockFile(const Command& c) {
  if (c.id == 25003) OpenBlockFile(0);
  else SaveBlockCommand();
  return Consumed();
}
// The logical clipboard: a copy or paste it cannot make goes on to the host's graphic one.
CommandResult LogicalCopy(const Command&) { return CopyLogicalBlock() ? PassToHost() : Consumed(); }
CommandResult LogicalPaste(const Command& c) {
  return PasteLogicalBlock(c.id == 8004 ? 1 : 0) ? PassToHost() : Consumed();
}
CommandResult BlockRelease(const Command&) {
  ReleaseBlockSelectionCommand();
  return Consumed();
}
CommandResult BlockMode(const Command& c) {
  if (c.id == 25006) StretchBlockCommand();
  else if (c.id == 25007) DuplicateBlockCommand();
  else if (c.id == 25008) MoveBlockCommand();
  else DeleteBlockCommand();
  return Consumed();
}
// Command 13027 (the new-device dialog and the placement of its part), the context commands
// 31741..31748 of that placement, and 13019/10020 (a symbol from the selection library placed).
CommandResult NewDevice(const Command&) {
  NewDeviceCommand();
  return Consumed();
}
CommandResult PickedSymbol(const Command&) {
  PlacePickedSymbolCommand();
  return Consumed();
}
CommandResult PlacementOption(const Command& c) {
  OnPlacementContextCommand(c.id - 31741);
  return Consumed();
}
CommandResult SymbolHalfTurn(const Command&) {
  StartSymbolRotation();
  return Consumed();
}
// ---- Editing on the sheet by pointing: the bus-wire run commands (10108, 10104) and the
// pointing and grid pick commands, all on the host's chain. ----
CommandResult BusWireRunCommand(const Command& c) {
  if (c.id == 10108) StartReassignBusWireRunCommand();
  else StartBusWireLabelCommand();
  return Consumed();
}
CommandResult PointingCommand(const Command& c) {
  StartPointingCommand(c.id);
  return Consumed();
}
// ---- End of the pointing handlers ----
// ---- Terminal strips: placing (13024, 10040), the picks 10118, 10109 and 10120, jumpers and
// rails (13025, 13026) on the host's chain, and the modal strip list editing (10041). ----
CommandResult TerminalPlace(const Command&) {
  StartTerminalPlaceCommand();
  return Consumed();
}
CommandResult TerminalPick(const Command& c) {
  if (c.id == 10118) StartTerminalDeleteCommand();
  else if (c.id == 10109) StartTerminalModifyCommand();
  else StartLinkDeleteCommand();
  return Consumed();
}
CommandResult TerminalLinkDraw(const Command& c) {
  if (c.id == 13025) StartJumperCommand();
  else StartRailCommand();
  return Consumed();
}
CommandResult TerminalListEdit(const Command&) {
  circuitsettings::TerminalListModifyCommand(MainWindow(), 0);
  return Consumed();
}
// ---- End of the terminal strips' handlers ----
// ---- The device modification dialogs (22025, 22024) and the symbol exchange (16008). ----
CommandResult PlaceDeviceModify(const Command&) {
  OpenPlaceDeviceModifyDialog();
  return Consumed();
}
CommandResult PlanDeviceModify(const Command&) {
  OpenPlanDeviceModifyDialog();
  return Consumed();
}
CommandResult ExchangeSymbolCommand(const Command&) {
  StartExchangeSymbol();
  return Consumed();
}
// ---- End of the device modification dialogs ----
// ---- Terminal strips II: the terminal area modification (13034, 10114), the junction search
// (16002) and the terminal data search (22101-22106, 26014). ----
CommandResult TerminalAreaCommand(const Command&) {
  StartTerminalAreaCommand();
  return Consumed();
}
CommandResult JunctionPointSearch(const Command&) {
  JunctionSearchCommand();
  return Consumed();
}
CommandResult TerminalDataSearch(const Command& c) {
  TerminalDataSearchCommand(c.id);
  return Consumed();
}
// ---- End of the terminal strips II handlers ----
// ---- Terminal strips III: the strip-wide changes (16004, 16005, 16001). ----
CommandResult StripWideChange(const Command& c) {
  if (c.id == 16004) TerminalStripChangeCommand();
  else if (c.id == 16005) TerminalRenumberCommand();
  else TerminalTypeChangeCommand();
  return Consumed();
}
CommandResult TerminalSearchCall(const Command&) {
  TerminalSearchCommand();
  return Consumed();
}
// ---- End of the terminal strips III handlers ----
// ---- Box devices: placing a box (13020). ----
CommandResult BoxPlace(const Command&) {
  StartPlaceBoxCommand();
  return Consumed();
}
CommandResult BoxResize(const Command&) {
  StartResizeBoxCommand();
  return Consumed();
}
CommandResult BoxTerminalMove(const Command&) {
  StartMoveBoxTerminalCommand();
  return Consumed();
}
CommandResult BoxTerminalsAdd(const Command&) {
  StartAddBoxTerminalsCommand();
  return Consumed();
}
// The context commands of the terminal placing sequence: back, leave unplaced, stop, nothing.
CommandResult BoxSequenceOption(const Command& c) {
  BoxTerminalSequenceCommand(c.id == 31740 ? -1 : c.id - 31737);
  return Consumed();
}
// ---- End of the box device handlers ----
// ---- Searches over the analysis lists: screw connection points (16003), bus wires (13039,
// 26016) and mounting places (13037, 26015). ----
CommandResult FilteredSearch(const Command& c) {
  if (c.id == 16003) ScrewPointSearchCommand();
  else if (c.id == 13039 || c.id == 26016) BusWireSearchCommand();
  else PlaceSearchCommand();
  return Consumed();
}
// The device search (13038, 26001).
CommandResult DeviceSearchHandler(const Command&) {
  DeviceSearchCommand();
  return Consumed();
}
// ---- End of the search handlers ----

const CommandEntry kTable[] = {
    // Module frame and pages: the page services (the rows this table extends) with the circuit
    // module's own texts of print and DXF export, the field dialog and the plan markers.
    {102, 102, P::D, 0, 0, AboutCommand, "About box"},
    {32121, 32121, P::D, 0, 0, AboutCommand, "About box"},
    {1007, 1007, P::T, kStepNoDesignationClear, 0, RedrawSheetCommand, "redraw the sheet"},
    {1010, 1010, P::B, 0, 0, PrintPagesCmd, "print the pages"},
    {13801, 13801, P::C, 0, 0, ExportDxfCommand, "DXF export of the pages"},
    {2051, 2051, P::Own, 0, 0, LogViewerGoToCommand, "log viewer jump"},
    {15050, 15050, P::B, 0, 0, FieldDialogCommand, "field dialog \"MezoKijelolBox\""},
    {31724, 31724, P::D, 0, 0, PlanMarkerCommand, "plan marker delete \"MarkerGeneralDeleteBox\""},
    {31725, 31729, P::D, 0, 0, PlanMarkerCommand, "plan marker commands"},
    {31730, 31730, P::Own, 0, 0, MarkerRefreshCommand, "plan marker refresh \"MarkerGeneralRefreshBox\""},
    {31731, 31736, P::D, 0, 0, PlanMarkerCommand, "plan marker commands"},

    // Logical blocks and the logical clipboard.
    {8001, 8001, P::D, 0, 0, LogicalCopy, "copy to the logical clipboard"},
    {8003, 8004, P::D, 0, 0, LogicalPaste, "paste from the logical clipboard"},
    {25001, 25001, P::B, 0, 0, BlockWholeSheet, "block of the whole sheet"},
    {25002, 25002, P::A, kStepSetsModuleCommand, 0, BlockArea, "block area by two grid points"},
    {25003, 25003, P::A, kStepSetsModuleCommand, 0, BlockFile, "block file open and insert"},
    {25004, 25004, P::A, kStepSetsModuleCommand, 0, BlockFile, "block save"},
    {25005, 25005, P::B, 0, 0, BlockRelease, "release of the block buffers"},
    {25006, 25006, P::A, 0, 0, BlockMode, "block stretch"},
    {25007, 25007, P::A, 0, 0, BlockMode, "block copy"},
    {25008, 25008, P::A, 0, 0, BlockMode, "block move"},
    {25009, 25009, P::A, 0, 0, BlockMode, "block delete"},
    {13042, 13042, P::A, 0, 0, SymbolHalfTurn, "half turn of an element"},
    {8217, 8218, P::Own, 0, 0, BlockAssistantOption, "block option \"Assistant\""},
    {31718, 31719, P::Own, 0, 0, BlockIdentifiedOption, "block option \"Indentified\""},

    // Mounting places, devices, symbols and searches.
    {10010, 10010, P::A, 0, 0, PlaceSheetCommand, "mounting place area \"SzerhelyKivBox\""},
    {13017, 13017, P::A, 0, 0, PlaceSheetCommand, "mounting place area \"SzerhelyKivBox\""},
    {10011, 10011, P::A, 0, 0, PlaceSheetCommand, "current mounting place \"SzerhelyKivBox\""},
    {13018, 13018, P::A, 0, 0, PlaceSheetCommand, "current mounting place \"SzerhelyKivBox\""},
    {10012, 10012, P::A, 0, 0, PlaceSheetCommand, "identify a mounting place"},
    {10013, 10013, P::A, 0, 0, PlaceSheetCommand, "turn a mounting-place name"},
    {10014, 10014, P::B, 0, 0, MountingPlaces, "mounting places"},
    {10020, 10020, P::A, 0, 0, PickedSymbol, "choose and place a circuit symbol"},
    {13019, 13019, P::A, 0, 0, PickedSymbol, "choose and place a circuit symbol"},
    {13027, 13027, P::A, 0, 0, NewDevice, "new device \"NewKeszulekMegadBox\""},
    {22026, 22026, P::B, 0, 0, PanelChange, "panel change \"SzerhelyPanelCsereBox\""},
    {13037, 13037, P::C, 0, 0, FilteredSearch, "mounting-place search \"SzerhelyKeresBox\""},
    {26015, 26015, P::C, 0, 0, FilteredSearch, "mounting-place search \"SzerhelyKeresBox\""},
    {13038, 13038, P::C, 0, 0, DeviceSearchHandler, "device search \"KeszulekKeresesBox\""},
    {26001, 26001, P::C, 0, 0, DeviceSearchHandler, "device search \"KeszulekKeresesBox\""},
    {13039, 13039, P::C, 0, 0, FilteredSearch, "bus-wire search \"KorvezetKeresBox\""},
    {26016, 26016, P::C, 0, 0, FilteredSearch, "bus-wire search \"KorvezetKeresBox\""},
    {16003, 16003, P::C, 0, 0, FilteredSearch, "screw point search \"CsavarKeresBox\""},
    {31741, 31748, P::A, 0, 0, PlacementOption, "symbol placement option"},
    {13020, 13020, P::A, 0, 0, BoxPlace, "place a box device"},
    {13021, 13021, P::A, 0, 0, BoxTerminalsAdd, "add box terminal points"},
    {13032, 13032, P::A, 0, 0, BoxResize, "resize a box device"},
    {13043, 13043, P::A, 0, 0, BoxTerminalMove, "move a box terminal point"},
    {22029, 22029, P::B, 0, 0, DesignationList, "designation list \"TervListaModBox\""},
    {31737, 31740, P::D, 0, 0, BoxSequenceOption, "box terminal edit option"},

    // Wires, bus wires, cables and connections.
    {10030, 10030, P::A, 0, 0, WireConnect, "connect wires"},
    {13022, 13022, P::A, 0, 0, WireConnect, "connect wires"},
    {10031, 10031, P::A, 0, 0, BusWireConnect, "connect a bus wire \"KorvezetekValasztBox\""},
    {13023, 13023, P::A, 0, 0, BusWireConnect, "connect a bus wire \"KorvezetekValasztBox\""},
    {10034, 10034, P::B, 0, 0, BusWireList, "bus-wire list \"KorvezetekListaBox\""},
    {10104, 10104, P::A, 0, 0, BusWireRunCommand, "bus-wire label"},
    {10108, 10108, P::A, 0, 0, BusWireRunCommand, "bus-wire run \"KorvezetekValasztBox\""},
    {10105, 10105, P::A, 0, 0, CableMarkPlace, "cable mark on a wire"},
    {10119, 10119, P::A, 0, 0, CableMarkDelete, "cable mark delete"},
    {10117, 10117, P::A, 0, 0, WireDelete, "wire delete"},
    {10101, 10101, P::A, 0, 0, PointingCommand, "modify by pointing"},
    {10102, 10102, P::A, 0, 0, PointingCommand, "mark toggle by pointing"},
    {10103, 10103, P::A, 0, 0, PointingCommand, "delete by pointing"},
    {13030, 13030, P::A, 0, 0, PointingCommand, "modify by pointing"},
    {13035, 13035, P::A, 0, 0, PointingCommand, "mark toggle by pointing"},
    {13036, 13036, P::A, 0, 0, PointingCommand, "delete by pointing"},
    {10106, 10106, P::A, 0, 0, PointingCommand, "device data by pointing"},
    {10107, 10107, P::A, 0, 0, PointingCommand, "symbol without device by pointing"},
    {10111, 10111, P::A, 0, 0, PageConnectPick, "page connection element \"LapKapcsolatBox\""},
    {10112, 10112, P::A, 0, 0, PointingCommand, "exchange by pointing"},
    {13031, 13031, P::A, 0, 0, PointingCommand, "exchange by pointing"},
    {10115, 10115, P::A, 0, 0, PointingCommand, "symbol delete by pointing"},
    {10116, 10116, P::A, 0, 0, PointingCommand, "box terminal point removal"},
    {16006, 16006, P::A, 0, 0, PointingCommand, "connection name \"ConnectNameBox\""},
    {16007, 16007, P::A, 0, 0, PointingCommand, "go to the connection target"},
    {16008, 16008, P::A, 0, 0, ExchangeSymbolCommand, "symbol exchange"},
    {10110, 10110, P::A, 0, 0, CableModify, "cable mark modify \"KabelModositBox\""},
    {10113, 10113, P::A, 0, 0, CableAreaCommand, "cable marks in an area \"KabelTerModBox\""},
    {13033, 13033, P::A, 0, 0, CableAreaCommand, "cable marks in an area \"KabelTerModBox\""},
    {10550, 10550, P::B, 0, 0, WireList, "wire list \"AramWireListBox\""},
    {10551, 10551, P::A, 0, 0, WireLineCommand, "wire settings \"SetAramWireBox\""},
    {10552, 10553, P::A, 0, 0, WireLineCommand, "wire command"},
    {13040, 13040, P::C, 0, 0, CableSearchDialog, "cable search \"KabelKeresesBox\""},
    {26002, 26002, P::C, 0, 0, CableSearchDialog, "cable search \"KabelKeresesBox\""},
    {26003, 26009, P::B, 0, 0, CableMarkSearch, "cable mark search \"KabelAdatKeresesBox\""},
    {22024, 22024, P::B, 0, 0, PlanDeviceModify, "device plan modification \"KeszTervModBox\""},
    {22025, 22025, P::B, 0, 0, PlaceDeviceModify, "device mounting modification \"KeszSzerModBox\""},
    {22027, 22027, P::B, 0, 0, CableEdit, "cable list modification \"KabelListaModBox\""},
    {22028, 22028, P::B, 0, 0, CableMove, "cable move \"KabelAthelyezesBox\""},
    {27101, 27101, P::C, 0, 0, ConnectionSearch, "page connection search \"LapKapcsolatKeresBox\""},
    {27102, 27103, P::A, 0, 0, ConnectPageConnect, "connection command"},
    {27104, 27105, P::A, 0, 0, ConnectionAssign, "connection dialog \"LapKapcsolatMegadBox\""},
    {31720, 31721, P::Own, 0, 0, BusWireGroupPassOption, "bus-wire group option"},
    {31722, 31723, P::Own, 0, 0, BusWireGroupKeepOption, "bus-wire group option"},

    // Terminal strips.
    {10040, 10040, P::A, 0, 0, TerminalPlace, "terminal placing"},
    {13024, 13024, P::A, 0, 0, TerminalPlace, "terminal placing"},
    {10041, 10041, P::B, 0, 0, TerminalListEdit, "terminal list \"SorkapocsListaModBox\""},
    {10109, 10109, P::A, 0, 0, TerminalPick, "terminal modify pick"},
    {10118, 10118, P::A, 0, 0, TerminalPick, "terminal delete pick"},
    {10120, 10120, P::A, 0, 0, TerminalPick, "link delete pick"},
    {10114, 10114, P::A, kStepStatusBeforeDestroy, 0, TerminalAreaCommand, "terminal area \"SorkapocsTerModBox\""},
    {13034, 13034, P::A, kStepStatusBeforeDestroy, 0, TerminalAreaCommand, "terminal area \"SorkapocsTerModBox\""},
    {13025, 13026, P::A, 0, 0, TerminalLinkDraw, "jumper and rail drawing"},
    {13041, 13041, P::C, 0, 0, TerminalSearchCall, "terminal search \"SorkapocsKeresBox\""},
    {26010, 26010, P::C, 0, 0, TerminalSearchCall, "terminal search \"SorkapocsKeresBox\""},
    {16001, 16001, P::C, 0, 0, StripWideChange, "strip type change \"SorkapocsLecTipusBox\""},
    {16002, 16002, P::C, 0, 0, JunctionPointSearch, "jumper search \"AtkotesKeresBox\""},
    {16004, 16004, P::C, 0, 0, StripWideChange, "strip change \"SorkapocsLecCsereBox\""},
    {16005, 16005, P::C, 0, 0, StripWideChange, "strip renumbering \"SorkapocsLecSorszamBox\""},
    {22101, 22106, P::B, 0, 0, TerminalDataSearch, "terminal data search"},
    {26014, 26014, P::B, 0, 0, TerminalDataSearch, "terminal data search"},

    // Other subsystems.
    {10124, 10124, P::A, kStepPressBeforeStatus, 0, ContactMirror, "contact mirror \"ErintkezoTukorBox\""},
    {14655, 14657, P::A, kStepNeedsPotentials, 0, PotentialSignCommand, "potential command"},
    {14658, 14658, P::C, kStepNeedsPotentials, 0, PotentialSearchCommand, "potential sign search \"PotencialSignSearchDlg\""},
    {2048, 2049, P::Own, 0, 0, NavigatorCommand, "device search of the navigator"},
    {13763, 13763, P::C, 0, 0, DeviceCostCodes, "device cost codes \"AparatKoltsegKodDlgBox\""},
    {13764, 13764, P::C, 0, 0, CableCostCodes, "cable cost codes \"KabelKoltsegKodDlgBox\""},
    {13765, 13765, P::C, 0, 0, TerminalCostCodes, "terminal cost codes \"TerminalKoltsegKodDlgBox\""},
    {13762, 13762, P::C, 0, 0, PlanPartsAppend, "plan-parts append \"PlanPartsAppendBox\""},
    {10122, 10122, P::B, 0, 0, CircuitPlanSettings, "module settings \"SetAramTervBox\""},
    {10123, 10123, P::Own, 0, 0, SheetGraphicsSettings, "sheet graphics settings \"SetTervGrafBox\""},
};

constexpr int kRowCount = sizeof kTable / sizeof kTable[0];

// The menu twins of the nine side-bar block buttons.
const drawmodule::CommandTwin kTwins[] = {{29228, 25001}, {29229, 25002}, {29230, 25005},
                                          {29231, 25004}, {29232, 25003}, {29233, 25007},
                                          {29234, 25006}, {29235, 25009}, {29236, 25008}};
constexpr int kTwinCount = sizeof kTwins / sizeof kTwins[0];

}  // namespace

const drawmodule::CommandRows& CircuitCommandRows() {
  static const drawmodule::CommandRows rows = {kTable, kRowCount, kTwins, kTwinCount, &drawmodule::PageServiceRows()};
  return rows;
}

const CommandEntry* CommandTable(int* count) {
  if (count) *count = kRowCount;
  return kTable;
}

const CommandEntry* FindCommand(int id, int* canonical) { return drawmodule::FindRow(CircuitCommandRows(), id, canonical); }

CommandResult RunCommand(const CommandEntry& e, const Command& c) {
  return drawmodule::RunRow(e, c, &Circuit().currentModuleCommand);
}

}  // namespace schemora
