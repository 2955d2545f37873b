// The wire label distance dialogs of the mounting drawings: device wires "SetSzerAparatWire",
// terminal wires "SetSzerTerminalWire" and bus wires "SetSzerBusWire", one procedure for the three.
// Each edits three distances (mm) on sliders in half millimetres with a live sample; the device
// wires also a fourth distance and two symbol styles behind a switch. The values reach the project
// settings record on OK.
#pragma once

#include <windows.h>

namespace setvane {

// 1 after OK (what changed stored, the record marked changed), 0 after Cancel.
int EditDeviceWireSettings(HWND parent);
int EditTerminalWireSettings(HWND parent);
int EditBusWireSettings(HWND parent);
INT_PTR CALLBACK MountingWireDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Kinds 0 (device) and 1 (terminal) run their sliders the other way: position = range - 2 x value;
// kind 2 position = 2 x value. Positions are clamped to 0..range.
void SetWireTrackbarPos(HWND slider, int range, double value, int kind);
int WireTrackbarPosition(int range, double value, int kind);
double WireTrackbarValue(int range, int position, int kind);
// The slider's position taken as the value: the edit shows it and the sample is redrawn when it
// changed.
void OnWireTrackbarScroll(HWND dialog, HWND slider, int editId, int range, double* value, int kind);
// Repaints the wire sample when the id is the sample's (32101).
void RedrawWireSample(HWND dialog, int id);
// The sample of the running dialog into the preview store.
void DrawWireSample();
void EnableDeviceWireSymbolControls(HWND dialog);

}  // namespace setvane
