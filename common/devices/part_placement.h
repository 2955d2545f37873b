// A symbol part's placement in the current device's part table: the current page, the cell and
// the rotation, with the frame's extent, device sign, page reference, free text and connection
// points of that rotation taken from the frame work record (as the last frame load left it).
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

void SetDevicePartPlacement(int column, int row, int partIndex, int rotation);

WIN32_END_DECLS
