// The circuit module's own steps of the device type choice and change: the question whether a type
// offering both symbol parts and box parts is used with the one or the other, and the comparison of
// a device's placed parts with a new type's (the hooks it gives the device-dialog services).
#pragma once

#include <windows.h>

namespace schemora {

// 6 symbol parts, 7 box parts, 2 cancelled: a fixed setting decides, else the question
// "OnlySymbolBoxPartUsedBox" over the owner (without an owner the user's setting).
int AskSymbolOrBoxParts(HWND owner);
INT_PTR CALLBACK OnlySymbolBoxPartUsedBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The placed parts of the current device matched to the new type's symbol parts (the device
// store's symbol list just read): 0 the change may go ahead, 124 refused (parts unmatched or
// reordered and not accepted), 125 a terminal point past the new type's box points, 1 a symbol's
// value pair unreadable. The maps hold the match.
int MatchDeviceSymbolsToNewType(HWND dialog);
// The comparison of old and new parts (mode 1 check, 0 review): 0 accepted, else refused.
int CheckDeviceTypeChange(HWND dialog, int mode);

}  // namespace schemora
