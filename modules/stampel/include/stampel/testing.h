// The control calls of the stamp editor for its tests and the stand-in host's "call" lines. Not
// for the module's own use.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// The index of the stamp field at a list index, as a graphic type (660000 + code; -1 outside).
WIN32_API int StampelFieldGraphicType(int index);

WIN32_END_DECLS
