// The system's libraries that the circuit module loads by name for one call (the selection
// library's pickers, the master-database module's choices), from the installation's
// "\ZarvoWin32\Strovan\" folder. A library or entry that is missing is said with message 11 and
// the library's name, or "Proc: " and the entry's name.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kLibraryMissingMessage = 11;

// Loads the library for one call: null after message 11 with `shownName` when it cannot be loaded.
// The caller frees it (or holds it in a `StrovanLibraryHold`).
HMODULE LoadStrovanLibrary(HWND owner, const char* file, const char* shownName);
// An entry of a loaded library, null after message 11 with "Proc: " and its name.
void* StrovanLibraryEntry(HWND owner, HMODULE library, const char* name);

// A library loaded for one call and freed on every path.
struct StrovanLibraryHold {
  HMODULE library;
  ~StrovanLibraryHold() {
    if (library) FreeLibrary(library);
  }
};

}  // namespace schemora
