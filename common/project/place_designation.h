// The designation of a mounting place and one of its panels, as the lists, cable ends and
// captions show it.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Writes into out (at least 40 bytes): the place sign when the prefix flag is set, the place's
// designation (16 characters at most) and, for a panel above 0, the project's panel separator
// ("/" when unset) and the panel's name (16 at most; a panel without a name is lettered A..Z,
// AA..). Place n is the 1-based position in the module's place table; a place outside the table
// gives "????", place 0 nothing.
void MakePlacePanelName(int prefix, int place, int panel, char* out);

WIN32_END_DECLS
