// The control calls of the stamp editor for its tests and the stand-in host's "call" lines. Not
// for the module's own use.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// The index of the stamp field at a list index, as a graphic type (660000 + code; -1 outside).
WIN32_API int StampelFieldGraphicType(int index);

// Writes the sheet now shown as the empty emblem of the page kind into the module's data folder
// with Drawcore's sheet writer (the installation's sheets are not here) and switches the kind in:
// 1 written, 0 not (no running editor, a kind outside 1..16, the write failed).
WIN32_API int StampelWriteEmptyEmblem(int pageKind);

WIN32_END_DECLS
