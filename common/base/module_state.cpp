// The library-wide kept pointers. The common code is linked into every library with hidden
// visibility, so each library has its own instance of this state.
#include "common/base/module_state.h"

#include <string.h>

#include "records/appl_dll_vez_mu.h"

namespace common {

ModuleState moduleState;

const char* HostText(int n) {
  const ApplDllVezMu* host = Module().host;
  const char* const* table = host ? static_cast<const char* const*>(host->text_table) : nullptr;
  return table && n >= 0 && n < kHostTextCount && table[n] ? table[n] : "";
}

std::string HostInstallRoot() {
  const ApplDllVezMu* host = Module().host;
  return host ? std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root)) : std::string();
}

}  // namespace common
