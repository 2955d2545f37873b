// The shared cost entry as this library carries it: the pickers show an element's cost data from
// their store (with their own resource library), and write nothing back.
#pragma once

#include <windows.h>

extern "C" __attribute__((visibility("default"))) int KoltsegMegadas(HWND window, int unit, int level, int element,
                                                                     int segment, int editable, int connectedItems);
