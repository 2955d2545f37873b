// The multi-part placing box "MultiDevicePartPlacingBox" of the new-device dialog (2102): which
// of the device's parts are placed and in which order, one after another or as one row, the gap,
// the frame and link line with their margins, the label switches of the first, middle and last
// part, and the layer. It edits the multi-part settings in memory.
#pragma once

#include <string>

#include <windows.h>

namespace schemora {

// 0 cancelled (or the box could not be shown), 1 go on, 2 place the chosen parts as a group.
int RunMultiPartPlacingDialog(HWND owner);
INT_PTR CALLBACK MultiDevicePartPlacingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// A click on an offered part: Shift and Control as in the grid; a placed or symbol-less part
// beeps and changes nothing. 1 when the choice changed.
int PlacingPartClicked(HWND dialog, int part, bool shift, bool control);
// The line of part list 1828 for a part.
std::string PlacingPartLine(int part);
// A number typed into an edit, clamped to the range; the value kept when the text holds none.
int ReadRasterText(const char* text, int kept);
double ReadOffsetText(const char* text, double kept);

}  // namespace schemora
