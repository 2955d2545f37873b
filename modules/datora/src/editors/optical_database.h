// The lists of the qualified optical database (fibre nature, fibre size, wavelength, jack type
// and jack nature in segments 1 to 5 of level 0 element 2) and their editor
// "OpticalNetworksDataBox", the main dialog's optical button.
#pragma once

#include <windows.h>

#include <hubrix/optical_terminals.h>

namespace datora {

// The tag of a list and its default entries.
const char* OpticalListTag(int list);
OpticalNameList DefaultOpticalList(int list);
// The bytes a list is written with: its tag, count and used entries.
int OpticalListBytes(const OpticalNameList& list);

// Edits the lists of the qualified optical database; the changed ones are written after OK.
void EditOpticalDatabase(HWND mainDialog);

// The editor's steps on list `list` of the application record's block (also run by its buttons):
// a new entry (numbered one above the largest), the current one renamed, the current one deleted
// after message 107. 1 when the list changed; a full or empty list beeps.
int AddOpticalEntry(HWND dialog, int list, HWND anchor);
int RenameOpticalEntry(HWND dialog, int list, HWND anchor);
int DeleteOpticalEntry(HWND dialog, int list);

}  // namespace datora
