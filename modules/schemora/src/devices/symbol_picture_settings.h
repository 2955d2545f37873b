// The symbol picture settings dialog "SymbolPictureSet": how a symbol device shows its function
// marks at the connections and its device-name label, on the working switches and the working
// name block of the device dialogs, with a live example of the current symbol part.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

// The symbol function switches (the working copy's E switches).
enum SymbolFunctionSwitch { kFunctionsShown = 0, kFunctionsUp = 1, kFunctionsCorner = 2, kFunctionsDouble = 3 };

// A command of the dialog on the working copies, without a window: the switches (32101 shown,
// 32104/32105 up off/on, 32108/32109 corner off/on, 32110 double) and the device name (32425
// shown, 32426 the type name while shown, 32326 the nominal data while shown as the type name,
// 32401..32424 the position and 32432 the direction while shown). True when something changed.
bool ApplySymbolPictureCommand(int id);
// A name typed or chosen in the name combo: taken (at most 72 characters) only while the name is
// shown as the own text and when it differs. True when taken.
bool TakeSymbolPictureName(const char* text);

// The dialog for the device (the host drawing on the paste store): its result, 1.
int ShowSymbolPictureSetBox(HWND owner);
// The dialog for the current symbol part, on a working copy of the device's parts: 0 with a beep
// for a part index beyond the device's parts, else the dialog's result.
int ShowPartSymbolPictureSetBox(HWND owner);
INT_PTR CALLBACK SymbolPictureSetProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The switches shown in the dialog (checks, radio pairs, enabling).
void ShowSymbolPictureSwitches(HWND dialog);
// The example window's fit callback: the current part's example built with mode 0.
void BuildSymbolPictureExample();

}  // namespace schemora
