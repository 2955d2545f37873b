// A device type copied under a new name below the same device name (command 1639 of the device
// editor): its symbol lists, box terminal points, options, terminal property and arrangement, and
// a new nominal datum with a new generated article code for each of its nominal data.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace datora {

// The copy's raw segment: the source segment's bytes written to the same segment of the target
// element (nothing for an empty or missing one). The Tabulon result, 0 when nothing was copied.
int CopyElementSegment(int unit, int level, int from, int to, int segment);

// The command: the name asked ("SetSzimbolNameBox", the type's name with "?" as its first
// character), the copy made and selected in the editor.
void CopyDeviceTypeUnderNewName(HWND editor, int anchorId);

}  // namespace datora
