// What the libraries send with OutputDebugString, kept for the program that runs them as a
// debugger would show it: the host program takes the texts and prints them on its output.
// Thread-safe; the oldest texts are dropped past 1,000 untaken ones.
#pragma once

#include <string>
#include <vector>

#include "win32/base_types.h"

// Sends a text to the debug output (the Windows call, kept here beside the stand-in's own side of it).
WIN32_API void WINAPI OutputDebugStringA(LPCSTR lpOutputString);

namespace standin {

// The texts sent since the last call, oldest first; they are taken, not copied.
ZARVO_EXPORT std::vector<std::string> TakeDebugOutput();

}  // namespace standin
