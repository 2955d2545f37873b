// A library that links X.Dll and has no DllMain of its own: loading it must not run X's, and
// GetProcAddress on it must not find X's functions.
#include "win32/base_types.h"

extern "C" int XCounter();

extern "C" ZARVO_EXPORT int XUserCounter() { return XCounter() + 1000; }
