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

// The copy in the store of the editor's current type under the name (checked by the caller):
// the new type element with its structures and arrangement, a new nominal datum with its own
// generated code for each datum, the new type's nominal list and the device name's type list.
// The new type is selected; its element, or -1 when it could not be made.
int CopyDeviceTypeInStore(HWND editor, const char* name);

// The command: the name asked ("SetSzimbolNameBox", the type's name with "?" as its first
// character), the copy made and selected in the editor.
void CopyDeviceTypeUnderNewName(HWND editor, int anchorId);

}  // namespace datora
