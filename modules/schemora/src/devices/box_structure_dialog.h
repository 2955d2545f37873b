// The box structure of a typeless device: "DobozFelepitBox" names and describes every terminal
// point of the device in the list "NoTypeBoxList" (typed into the cells over the columns or into
// the rows themselves), with the one-point editor "DobozFelepitNevBox" that names the points one
// after the other, and the history of connection names "BoxConnetNames" of "DeviceAttributes.Ini".
// Both work on the typeless device's working copy of the terminal points; the caller takes the
// copy over when the box ends with OK.
#pragma once

#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

#include "common/devices/device_records.h"

namespace schemora {

constexpr int kConnectionNameChars = 72;
// The history of connection names.
extern const char kBoxConnectionHistory[];  // "BoxConnetNames"
extern const char kDeviceAttributesIni[];   // "DeviceAttributes.Ini"

// The typeless device's working copies that its structure boxes edit (the device dialogs' working
// lists, set up by the typeless device dialog): the terminal points and the symbol parts.
DeviceTerminalPoint* UntypedTerminalTable();
DevicePartRecord* OldTypePartTable();

// The list "NoTypeBoxList": one owner-drawn row per terminal point; columns 0 name, 1 connection
// name, 2-3 the connection-name editor's button, 4 function, 5 box part, 6 place.
ListControlDesc& NoTypeBoxListDesc();

// The texts the box proposes: the name and connection name shown in 32000 and 32001, after a point
// was named the proposal for the next one.
struct BoxTerminalNameProposal {
  char name[9] = {};
  char connection[kConnectionNameChars + 1] = {};
};
BoxTerminalNameProposal& RememberedTerminalTexts();

// The points the box names: every terminal point of a typed device; of a typeless device those up
// to the last one on a box part.
int NamedTerminalPointCount();
// Another point than `except` of the working copy has exactly this name (an empty name is none).
bool IsTerminalNameUsedElsewhere(const char* name, int except);

// 32000 and 32001 show the remembered texts; then EnableBoxTerminalListOk.
void ShowBoxTerminalNameTexts(HWND dialog);
// OK is enabled only while the working copy differs from the device's terminal points.
void EnableBoxTerminalListOk(HWND dialog);
// The one-point editor over the current point: a confirmed new name and connection name are stored
// in the point and proposed for the next one, which is selected; an unchanged confirmation only
// moves on; Cancel (or an empty name, "?") shows the current point's texts again.
void EditBoxTerminalName(HWND dialog);
// The selection callback of the list: row becomes the current point, its texts are shown (the
// empty row after the last point clears them); a row beyond the points or above 509 beeps.
void NoTypeBoxListKey(HWND dialog, int row);

INT_PTR CALLBACK DobozFelepitBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DobozFelepitNevBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
