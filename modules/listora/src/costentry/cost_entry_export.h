// The cost entry that the database lists export (see cost_entry_export.cpp).
#pragma once

#include <windows.h>

extern "C" __attribute__((visibility("default"))) int KoltsegMegadas(HWND window, int unit, int level, int element,
                                                                     int segment, int editable, int connectedItems);
