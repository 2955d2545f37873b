#include "common/masterdata/pickora_binding.h"

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/masterdata/pickora_exports.h"

struct ApplDllVezMu;
struct Ond;

namespace common {
namespace {

using SetTorzsMainProc = pickora_exports::SetTorzsMainProc;

void Missing(HWND owner, const char* text) { StrovanBoxQuestion(owner, Module().resources, 11, text, 16, 0); }

void* Entry(HMODULE library, const char* name) { return reinterpret_cast<void*>(GetProcAddress(library, name)); }

}  // namespace

PickoraEntry BindPickoraEntry(HWND owner, const char* name, const char* missingText) {
  PickoraEntry bound;
  char path[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\Strovan\\Pickora.dll", path, sizeof path);
  bound.library = LoadLibraryA(path);
  if (!bound.library) {
    Missing(owner, "Pickora.Dll");
    return bound;
  }
  auto setTorzsMain = reinterpret_cast<SetTorzsMainProc>(Entry(bound.library, "SetTorzsMain"));
  if (!setTorzsMain) {
    Missing(owner, "Proc: SetTorzsMain");
    ReleasePickora(bound);
    return bound;
  }
  if (!setTorzsMain(Module().host, Module().ond)) {
    ReleasePickora(bound);
    return bound;
  }
  bound.entry = name ? Entry(bound.library, name) : nullptr;
  if (!bound.entry) {
    Missing(owner, missingText ? missingText : (std::string("Proc: ") + (name ? name : "")).c_str());
    ReleasePickora(bound);
  }
  return bound;
}

void ReleasePickora(PickoraEntry& bound) {
  if (bound.library) FreeLibrary(bound.library);
  bound.library = nullptr;
  bound.entry = nullptr;
}

}  // namespace common
