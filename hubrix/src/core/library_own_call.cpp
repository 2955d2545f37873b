/*
 * Looks a call up in a library already in the process, never loading one itself.
 */
#include "library_own_call.h"

#include <dlfcn.h>

namespace hubrix {

void* LibraryOwnCall(const char* soname, const char* name) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
  if (!library) return nullptr;
  void* call = dlsym(library, name);
  dlclose(library);
  return call;
}

}  // namespace hubrix
