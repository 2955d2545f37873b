// What the frame calls of the feature folders during the module's init and exit, and the command
// handlers of the feature folders that the command table names. The frame is the
// floor the features stand on (module state, texts, command dispatch): it declares these steps
// here, each feature folder defines its own, so that no include runs from the frame to a feature.
#pragma once

#include <windows.h>

namespace schemora {

// grid/: 1 while the host shows the cursor position (its display word is set and bit 0 of its
// flags is set): the echo then stays hooked for the module's lifetime.
int HostPositionDisplayOn();
// grid/: empties the list of highlight markers without drawing.
void ResetHighlightMarkerList();
// grid/: the sheet redraw as the host's redraw hook (1), or the hook cleared (0).
void HookSheetRedraw(int on);

// wires/: the plan wire table of the current field, read at the init and after every change of
// the current field.
void LoadPlanWireTable();
// wires/: the wire connection (13022, 10030), the cable mark picks (10105 place, 10119 delete) and
// the wire delete pick (10117).
void StartWireConnection();
void StartCableMarkPlace();
void StartCableMarkDelete();
void StartWireDelete();

// buswires/: the bus-wire connection (13023, 10031), its direction modes (31720-31723: which 1
// "Vertical", 0 "Horizontal") and their settings (1 load at the init, 0 store at the exit), and the
// selection state set up for a plan's bus wires.
void StartBusWireConnectCommand();
void SetBusWireDirectionMode(int which, int value);
void LoadOrSaveBusWireDirections(int load);
void InitBusWireGroupSelection();
// pageconnect/: command 10111, a page connection element picked and its dialog opened.
void StartPickPageConnectElement();
// cables/: the cable mark modify command (10110) and the cable edit dialog (22027).
void StartCableModifyCommand();
void OpenCableEditDialog();

// mirror/: command 10124, the contact mirror (its settings dialog, then the chosen run).
void ContactMirrorCommand(HWND owner);

// potentials/: the potential sign picks (14655 place, 14656 modify, 14657 delete) and the
// potential search (14658).
void StartPlacePotencialSign();
void StartModifyPotencialSign();
void StartDeletePotencialSign();
void PotencialSignSearchCommand();

// ---- terminals/: terminal placing (13024, 10040), the delete and modify picks (10118, 10109),
// the link delete pick (10120), jumpers (13025) and rails (13026), and the strip list editing
// (10041, start mode 0 from the frame). ----
void StartTerminalPlaceCommand();
void StartTerminalDeleteCommand();
void StartTerminalModifyCommand();
void StartLinkDeleteCommand();
void StartJumperCommand();
void StartRailCommand();
int TerminalListModifyCommand(HWND parent, int startMode);
// ---- End of terminals/ ----

}  // namespace schemora
