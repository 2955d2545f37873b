// The designation of a mounting place and one of its panels, as the lists, cable ends and
// captions show it, with or without the field it belongs to.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Writes into out (at least 40 bytes): the place sign when the prefix flag is set, the place's
// designation (16 characters at most) and, for a panel above 0, the project's panel separator
// ("/" when unset) and the panel's name (16 at most; a panel without a name is lettered A..Z,
// AA..). Place n is the 1-based position in the module's place table; a place outside the table
// gives "????", place 0 nothing.
void MakePlacePanelName(int prefix, int place, int panel, char* out);
// The full designation of a place and panel into out (at least 56 bytes): with the flag the field
// sign, then the id of the place's field (from the project's field table) and the place part of
// MakePlacePanelName with its place sign. A place without a field gives only the place part; a
// place outside the table gives "????", place 0 nothing.
void MakePlaceDesignation(int fieldSign, int place, int panel, char* out);
// The zero-based field index of the place at 1-based position n (0 when it names no field), -1
// when n is outside the place table.
int GetPlaceFieldIndex(int place);

WIN32_END_DECLS
