// What the frame calls of the feature folders during the module's init and exit, and the command
// handlers of the feature folders that the command table names. The frame is the
// floor the features stand on (module state, texts, command dispatch): it declares these steps
// here, each feature folder defines its own, so that no include runs from the frame to a feature.
#pragma once

#include <windows.h>

#include "libs/buswires/bus_wire_selection.h"
#include "libs/sheet/plan_wire_table.h"

namespace schemora {

// newdevice/: the device dialogs' working state (the placement turn among it), the part choice and
// the multi-part settings as a fresh load of the module has them, the init's first step: a module
// library that stayed loaded since its last close (another holder kept it) would otherwise start
// with the turn and choice its last placement left, and lay out a row the other way round.
void StartDevicePlacementState();
// grid/: 1 while the host shows the cursor position (its display word is set and bit 0 of its
// flags is set): the echo then stays hooked for the module's lifetime.
int HostPositionDisplayOn();
// grid/: empties the list of highlight markers without drawing.
void ResetHighlightMarkerList();
// grid/: the sheet redraw as the host's redraw hook (1), or the hook cleared (0).
void HookSheetRedraw(int on);
// elementtool/: the module request callback into the host record's element callback slot and the
// designation float menu builder into Ond's slot (the exit clears both).
void InstallElementToolCallbacks();
// The device part move's settings (devices/part_move.cpp): read 1 reads "Mode" and "Delete" (module
// start); read 0 writes the changed ones (module close).
void ExchangeDevicePartMoveSettings(int read);

// The plan wire table of the current field (libs/sheet), read at the init and after every change
// of the current field.
using sheet::LoadPlanWireTable;
// wires/: the wire connection (13022, 10030), the cable mark picks (10105 place, 10119 delete) and
// the wire delete pick (10117).
void StartWireConnection();
void StartCableMarkPlace();
void StartCableMarkDelete();
void StartWireDelete();
// wires/: the wire list dialog (10550) and the drawn wire commands (10551 draw, 10552 convert or
// retype at a pick, 10553 retype in a window).
void WireListCommand();
void StartWireLineDraw();
void StartWireConvert(int firstFlag);
void StartWireLineWindowChange();

// settings/: the plan graphics settings dialog of 10123 (1 after OK) and the circuit plan
// settings command 10122.
int ShowTervGrafSettings();
void ShowAramTervSettings();
// settings/: the symbol-or-box settings on the current values and the type change options, which
// the device dialogs open too.
int ShowSymbolBoxPartUsedBoxCurrent(HWND owner);
int ShowDeviceTypeChangeModeBox(HWND owner);

// buswires/: the bus-wire connection (13023, 10031), its direction modes (31720-31723: which 1
// "Vertical", 0 "Horizontal") and their settings (1 load at the init, 0 store at the exit), and the
// selection state set up for a plan's bus wires.
void StartBusWireConnectCommand();
void SetBusWireDirectionMode(int which, int value);
void LoadOrSaveBusWireDirections(int load);
using buswires::InitBusWireGroupSelection;
// buswires/: command 10034, the bus-wire list dialog on the connection's bus wire.
void BusWireListCommand();
// pageconnect/: command 10111, a page connection element picked and its dialog opened.
void StartPickPageConnectElement();
// pageconnect/: the connection search (27101), the link of a picked element (27102 within the
// field, 27103 to another field), the assignments from the connection lists (27104, 27105) and
// their OK in the first list.
void StartConnectionSearch();
void StartConnectPageConnect(int command);
void StartConnectionAssign(int command);
int AssignPageConnectPair(HWND dialog);
int AssignFieldConnectPair(HWND dialog);
// ---- Editing on the sheet by pointing ----
// buswires/: a bus-wire run given another bus wire (10108), its name label put on or off (10104).
void StartReassignBusWireRunCommand();
void StartBusWireLabelCommand();
// pageconnect/: modify by pointing (13030, 10101), go to a connection target (16007), a symbol
// without device (10107), the connection names (16006) and the grid picks: delete (13036,
// 10103), mark toggle (13035, 10102), device data (10106), symbol delete (10115), box terminal
// point removal (10116), exchange (13031, 10112).
void StartPointingCommand(int command);
// ---- End of editing on the sheet by pointing ----
// cables/: the cable mark modify command (10110) and the cable edit dialog (22027).
void StartCableModifyCommand();
void OpenCableEditDialog();
// cables/: the cable search dialog (13040, 26002).
void CableSearchCommand();
// cables/: the cable marks in an area (10113, 13033) and the cable mark searches (26003-26009).
void StartCableAreaCommand();
void CableMarkSearchCommand(int command);
// cables/: the cable move dialog (22028).
void OpenCableMoveDialog();

// newdevice/: the new-device command (13027), the context commands of its running placement
// (index = id - 31741), and the device parts of a page deleted or moved (the page manager's hooks).
void NewDeviceCommand();
void OnPlacementContextCommand(int index);
void UnplaceSheetDeviceParts();
void SetCellPartPage(int column, int row, int page, int withPosition);
// newdevice/: a circuit symbol picked in the selection library and placed (13019, 10020), and a
// device given to a plain symbol on the sheet (0 nothing done, else the entry dialog's result).
void PlacePickedSymbolCommand();
int AssignDeviceToPlacedSymbol(int column, int row, int symbol, int highlight);
// newdevice/: the device store the box commands call, registered at the init.
void InstallBoxDeviceStore();
// newdevice/: the symbol list window the device dialogs toggle, registered at the init.
void InstallSymbolListWindow();
// newdevice/: the placed symbol of a device part handed to another part of its device (0 ends
// the pick command).
int ReplaceDeviceSymbolPart(int column, int row, int device, int part);

// mirror/: command 10124, the contact mirror (its settings dialog, then the chosen run).
void ContactMirrorCommand(HWND owner);

// potentials/: the potential sign picks (14655 place, 14656 modify, 14657 delete) and the
// potential search (14658).
void StartPlacePotencialSign();
void StartModifyPotencialSign();
void StartDeletePotencialSign();
void PotencialSignSearchCommand();

// blocks/: the block selection and area commands (25001 whole sheet, 25002 area, 25005 release,
// 25006 stretch, 25007 duplicate, 25008 move, 25009 delete), the half turn of a symbol (13042),
// the block options of a running positioning (8217/8218 the position box, 31718/31719 the device
// data: on 1, off 0), the release of the block selection and buffers (25005 and the exit) and
// the "Blocks" settings (1 read at the init, 0 written at the exit).
void SelectWholeSheet();
void StartBlockAreaSelection(int mode);
void StretchBlockCommand();
void DuplicateBlockCommand();
void MoveBlockCommand();
void DeleteBlockCommand();
void ReleaseBlockSelectionCommand();
void StartSymbolRotation();
void BlockPositionBoxOptionCommand(int on);
void BlockDeviceDataOptionCommand(int on);
void ReleaseLogicalBlockBuffers();
// The block drawing and its placing and turning buffers, given back at the exit with the selection.
void FreeBlockWorkBuffers();
void FreePlacementBuffers();
void FreeRotatedPlanes();
void ExchangeBlockSettings(int read);
// planappend/: the plan append's source tables and cable lists, and the field tables of both
// facilities, given back at the exit.
void FreeSourceTables();
void FreeFacilityTables();
// blocks/: the block files, 25003 open and place (0) and 25004 save of the selection (the save
// command marks an area first when there is no selection).
void OpenBlockFile(int save);
void SaveBlockCommand();
// blocks/: the logical clipboard, 8001 copy and 8003/8004 paste (with the settings box 1): 0 done,
// 1 the command goes on to the host; and its two state queries, the answers to requests 13 and 14
// of the module's request callback (host +8958), which the module does not install yet.
int CopyLogicalBlock();
int PasteLogicalBlock(int withSettings);
int IsLogicalBlockOnClipboard();
int HasBlockSelection();
// ---- terminals/: terminal placing (13024, 10040), the delete and modify picks (10118, 10109),
// the link delete pick (10120), jumpers (13025) and rails (13026), and the strip list editing
// (10041, start mode 0 from the frame). ----
void StartTerminalPlaceCommand();
void StartTerminalDeleteCommand();
void StartTerminalModifyCommand();
void StartLinkDeleteCommand();
void StartJumperCommand();
void StartRailCommand();
// (The strip list editing of 10041, TerminalListModifyCommand, is libs/circuitsettings/'s.)
// ---- End of terminals/ ----
// ---- terminals/ II: the terminal area modification (13034, 10114), the junction search (16002)
// and the terminal data search (22101-22106, 26014). ----
void StartTerminalAreaCommand();
void TerminalDataSearchCommand(int command);
void JunctionSearchCommand();
// ---- End of terminals/ II ----
// ---- terminals/ III: the strip change (16004), renumbering (16005) and type change (16001). ----
void TerminalStripChangeCommand();
void TerminalRenumberCommand();
void TerminalTypeChangeCommand();
void TerminalSearchCommand();
// ---- End of terminals/ III ----
// ---- devices/: box devices, the placing command 13020 and the context commands of the terminal
// placing sequence (31737 back 0, 31738 leave unplaced 1, 31739 stop 2, 31740 nothing -1). ----
void StartPlaceBoxCommand();
void StartResizeBoxCommand();
void StartMoveBoxTerminalCommand();
void StartAddBoxTerminalsCommand();
void BoxTerminalSequenceCommand(int kind);
// The box picture settings of User.ini: read at the module start, written at its end.
void ReadBoxPictureSettings();
void WriteBoxPictureSettings();
// ---- End of devices/ boxes ----
// ---- designations/: the designation list dialog (22029), 1 after OK. ----
int ShowTervListaModBox();
// ---- End of designations/ ----

// ---- devicemodify/: the device modification dialogs (22025, 22024) and the symbol exchange
// (16008). ----
void OpenPlaceDeviceModifyDialog();
void OpenPlanDeviceModifyDialog();
void StartExchangeSymbol();
// ---- End of devicemodify/ ----
// places/: command 10014, the mounting-place definition dialog on the page's current place.
void MountingPlaceCommand();
// places/: the page's default place (13017, 10010), a place area (13018, 10011), the identifier
// marks placed or removed (10012) and turned (10013).
void StartPlacePageCommand();
void StartPlaceAreaCommand();
void StartPlaceMarkCommand();
void StartPlaceTurnCommand();
// places/: command 22026, the panel change over every page of the field.
void PanelChangeCommand();
// places/: the place choice "SzerhelyKivBox" made the page's current place and panel (1), or
// cancelled (0); the place buttons of the terminal dialogs call it.
int ChooseMountingPlace(HWND owner);

// typechange/: the project-wide device type change over the current device (scope 1 all devices
// of its type, 2 those of its place, 3 those of its designation code): the dialog, 1 when accepted
// (the list kept when TypeChangeListKept()); and the change run, started after the calling dialog
// closed.
int AllDeviceTypeModificDlg(HWND parent, int scope, int device, int subDevice);
bool TypeChangeListKept();
void DeviceChangeGeneralasDlg();
// search/: the screw connection point search (16003), the bus-wire search (13039, 26016) and the
// mounting-place search (13037, 26015) over the field's analysis lists.
void ScrewPointSearchCommand();
void BusWireSearchCommand();
void PlaceSearchCommand();
// The device search (13038, 26001).
void DeviceSearchCommand();
// The navigator's designation texts (2048 with the flag, 2049 without).
void NavigatorDesignationSearch(int navigatorFlag, const char* text);
// ---- End of search/ ----
// coststates/: the construction-state dialogs of the devices (13763), the cables (13764) and the
// terminals (13765).
void OpenDeviceCostCodeDialog();
void OpenCableCostCodeDialog();
void OpenTerminalCostCodeDialog();

// planappend/: the plan-parts append dialog (13762).
void ShowPlanPartsAppendDialog();

}  // namespace schemora
