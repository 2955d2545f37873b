// A box part placed again takes terminal points back: the points its old copy gave it, found by
// name, then by position, then any free point, each marked -2 for the placing to give it the part
// number, and its row in the dialog's terminal list rewritten.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

// The row of point n in the terminal list view: the point's shown name (with its sub-device
// prefix), its connection name, the mark text (the marked row's dots, then " -> [text]") and
// the data; the place columns emptied. The row is selected without the list's selection handling.
void SetTerminalListBoxLine(HWND list, int line, const char* text, const char* data);
// The current box part (the dialog's part) against the old box table: as many free points of the
// current device marked -2 as the old table gave the part (fewer when not as many are free). The
// number marked.
int ReassignBoxPartTerminals(HWND list, const DeviceBoxTable& old, int oldCount);

}  // namespace schemora
