// The circuit module's panel position dialogs on the shared one (libs/panelposition):
// "NewSzerelesSorkapocsKeszBox", the panel and the position along it that the project gives
// terminal-type devices by default (the project settings' default terminal position and strip),
// and "SzerelesSorkapocsKeszBox", the strip of the current device's mounting place and its
// position there (counted from the strip's first terminal number). The calling dialog's offset is
// added to every position shown or typed.
#pragma once

#include <windows.h>

#include "libs/panelposition/panel_position.h"

namespace schemora {

using panelposition::kPanelCount;
using panelposition::kPanelEnd;
using panelposition::kPanelLastPosition;
using panelposition::kPanelStart;
using panelposition::PanelPositionDown;
using panelposition::PanelPositionUp;

INT_PTR CALLBACK NewSzerelesSorkapocsKeszBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog over the owner, placed right of the anchor control (the owner's 1404 when it has
// one); 1 when the user confirmed (the settings then hold the choice, marked changed only when it
// differs), else 0.
int ShowNewSzerelesSorkapocsKeszBox(HWND owner, int offset);

INT_PTR CALLBACK SzerelesSorkapocsKeszBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The current device's strip and position, placed right of the owner's 1503. A place of panels
// (panel kind not 0) keeps the device on its current panel. 1 when confirmed: the device dialog
// state then holds the position (0 the start, 1..1022, 9999 the end) and the strip + 1, which the
// device's store writes; 0 on Cancel.
int ShowSzerelesSorkapocsKeszBox(HWND owner);

}  // namespace schemora
