// The drawn wire commands: 10551 asks for a wire type and layer and draws a wire line of that
// type point by point (its corners anywhere, its ends at cell points; the base type draws a
// logical wire instead, as 13022 does); 10552 turns the logical wire run under the pick into a
// drawn wire line of the current type, or gives a picked wire line another type; 10553 gives every
// wire line lying wholly inside a window another type and layer. The wire settings dialog
// "SetAramWireBox" chooses the type and the wire layer for them.
#pragma once

#include <windows.h>

#include <drawcore/types.h>

#include "wires/wire_connection.h"

namespace schemora {

constexpr int kWireLineDrawCommand = 10551, kWireConvertCommand = 10552, kWireWindowCommand = 10553;

struct WireLineCommandState {
  int convertFirst = 1;       // 10552: 1 until the dialog was confirmed once in the running command
  DrawPoint windowFirst{};    // 10553: the window's first corner
  bool windowShown = false;   // the window drawn last, to take it off again
  DrawPoint windowFrom{}, windowTo{};
  // The wire settings dialog's mode words and the layer numbers of its combo.
  int helpTopic = 109;
  int hideListButton = 0, hideLayer = 0;
  int layers[255] = {0};
  int layerCount = 0;
};
WireLineCommandState& WireLineCommands();

// 1 OK, 0 cancel (also when the usage array cannot be had), -1 button 32109.
int ShowSetAramWireBox(HWND owner, int helpTopic, int hideListButton, int hideLayer);

void StartWireLineDraw();
void RestartWireLineDraw();
void WireLineDrawStep();
void RedrawPendingWireLine();
void StartWireConvert(int firstFlag);
void WireConvertStep();
// The wire line record found under the pick (current): its type and layer chosen in the dialog.
// 0 the command goes on, 1 it ends.
int ChangeWireLineTypeAtPoint();
void MarkWireEndSide(int column, int row);
void StartWireLineWindowChange();
void WindowRubber(int flags);
void WireLineWindowChangeStep();
// The wire lines wholly inside the window: drawn, their common layer (255 none, 254 differing)
// and type (-1 none, -2 differing) reported, and with apply written again with the current type
// and layer. True when any was found.
bool ChangeWireLinesInWindow(double x1, double y1, double x2, double y2, int* layer, int* type, bool apply);
// The rubber line of a further point: from the last point to the pointer, with the delta tool text.
void DeltaLineRubber(int flags);

}  // namespace schemora
