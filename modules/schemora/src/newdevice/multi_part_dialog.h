// The multi-part placing box "MultiDevicePartPlacingBox" of the new-device dialog (2102): which
// of the device's parts are placed and in which order, one after another or as one row, the gap,
// the frame and link line with their margins, the label switches of the first, middle and last
// part, and the layer. It edits the multi-part settings in memory.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace schemora {

// 0 cancelled (or the box could not be shown), 1 go on, 2 place the chosen parts as a group.
int RunMultiPartPlacingDialog(HWND owner);
INT_PTR CALLBACK MultiDevicePartPlacingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// A click on an offered part: Shift and Control as in the grid; a placed or symbol-less part
// beeps and changes nothing. 1 when the choice changed.
int PlacingPartClicked(HWND dialog, int part, bool shift, bool control);
// Sub-device list 1651: a row per sub-device (its prefix or "[n]", the maker of its type's
// database, its type name and three nominal values, "?" shown empty), `select` the chosen one.
void FillSubDeviceList(HWND dialog, int select);
std::vector<std::string> SubDeviceTexts(int slot);
// A sub-device row chosen by the user (the rows the box selects itself notify nothing): a row
// beyond the sub-devices beeps; otherwise the row's sub-device becomes the chosen one and the list
// offers its parts. 1 when the part set changed to the sub-device's.
int SubDeviceChosen(HWND dialog, int row);
// A number typed into an edit, clamped to the range; the value kept when the text holds none.
int ReadRasterText(const char* text, int kept);
double ReadOffsetText(const char* text, double kept);

}  // namespace schemora
