// The terminal drawing style dialog "SetTerminalDrawBox": one of the three terminal drawing
// styles of the project settings record (not drawn, a line, an outlined or a filled rectangle)
// with its line and fill styles and the rectangle's extents above and below the centre line, in
// three live samples.
#pragma once

#include <windows.h>

#include "records/project_settings_record.h"

namespace setvane {

// Runs the dialog on the style, placed right of the button. The starting copy receives the style
// as it was. 1 when OK changed the style (written into the record, the record marked changed),
// else 0.
int EditTerminalDrawStyle(HWND dialog, int buttonId, int captionId, TerminalDrawStyle* startingCopy,
                          TerminalDrawStyle* field, int widthFactor);
INT_PTR CALLBACK TerminalDrawStyleDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Checks and enables the controls by the working style's mode.
void EnableTerminalDrawControls(HWND dialog);
// One sample (32301 line, 32302 outline, 32303 filled) of the style.
void DrawTerminalStyleSample(HWND dialog, int controlId, TerminalDrawStyle style);

}  // namespace setvane
