// The system's libraries loaded by name for one call (see strovan_libraries.h).
#include "strovan_libraries.h"

#include <stdio.h>

#include <drawcore/names.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"

namespace schemora {

// Loads a library from a fixed folder and looks up its entries, showing a message and returning
// null on failure. The handle must stay loaded for as long as an entry found through it is used.
HMODULE LoadStrovanLibrary(HWND owner, const char* file, const char* shownName) {
  char relative[MAX_PATH], path[MAX_PATH] = {0};
  snprintf(relative, sizeof relative, "\\ZarvoWin32\\Strovan\\%s", file);
  InsertDriveName(relative, path, sizeof path);
  HMODULE library = LoadLibraryA(path);
  if (!library) StrovanBoxQuestion(owner, common::Module().resources, kLibraryMissingMessage, shownName, 16, 0);
  return library;
}

void* StrovanLibraryEntry(HWND owner, HMODULE library, const char* name) {
  // A null library skips the lookup but still brings up the message below, a second one after a
  // failed load.
  void* entry = library ? reinterpret_cast<void*>(GetProcAddress(library, name)) : nullptr;
  if (!entry) {
    char text[80];
    // A name beyond 73 characters is cut in the message only.
    snprintf(text, sizeof text, "Proc: %s", name);
    StrovanBoxQuestion(owner, common::Module().resources, kLibraryMissingMessage, text, 16, 0);
  }
  return entry;
}

}  // namespace schemora
