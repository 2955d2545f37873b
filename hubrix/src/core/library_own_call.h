// A call's own definition in a library this one depends on, where this library exports a call of
// the same name (the SQLite forwarders, the toolbar calls) and binds its own references to it.
#pragma once

namespace hubrix {

// The definition of `name` in the loaded library `soname` (dlsym on its handle searches that object
// only); null when the library is not loaded or has no such call. The handle is given back at once:
// the library stays loaded as long as this one, which needs it. A handle kept open would hold it in
// the process after this library went, and with it this library too (its calls bound to our
// exports), so that the next load would find the old globals.
void* LibraryOwnCall(const char* soname, const char* name);

}  // namespace hubrix
