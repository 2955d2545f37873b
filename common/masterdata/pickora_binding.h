// The callers' side of the selection library Pickora: loaded by name for one choice, bound with
// the module's two records, one picker export called, freed on every path after a successful
// load. A failed load shows message 11 with "Pickora.Dll", a missing entry message 11 with
// "Proc: " and its name (or the caller's text); a SetTorzsMain that answers 0 shows nothing more.
#pragma once

#include <windows.h>

namespace common {

// The loaded and bound library with the entry asked for; null entry (and nothing held) when any
// step failed, after its message.
struct PickoraEntry {
  HMODULE library = nullptr;
  void* entry = nullptr;
};
PickoraEntry BindPickoraEntry(HWND owner, const char* name, const char* missingText);
void ReleasePickora(PickoraEntry& bound);

// Binds the library, calls `call` with the export typed as Proc and frees the library; 0 when the
// binding failed, else what `call` answered.
template <class Proc, class Call>
int CallPickora(HWND owner, const char* name, Call call, const char* missingText = nullptr) {
  PickoraEntry bound = BindPickoraEntry(owner, name, missingText);
  const int result = bound.entry ? call(reinterpret_cast<Proc>(bound.entry)) : 0;
  ReleasePickora(bound);
  return result;
}

}  // namespace common
