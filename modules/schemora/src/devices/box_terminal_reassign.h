// A box part placed again takes terminal points back: the points its old copy gave it, found by
// name, then by position, then any free point, each marked -2 for the placing to give it the part
// number, and its line in the terminal list box rewritten.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

// Line n of the list box: the point's shown name, its connection name, the mark text "[text]" and
// the data; the line is selected.
void SetTerminalListBoxLine(HWND list, int line, const char* text, const char* data);
// The current box part (the dialog's part) against the old box table: as many free points of the
// current device marked -2 as the old table gave the part (fewer when not as many are free). The
// number marked.
int ReassignBoxPartTerminals(HWND list, const DeviceBoxTable& old, int oldCount);

}  // namespace schemora
