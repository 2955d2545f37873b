// The documentation module's version text.
#include "libs/planregistry/module_version.h"

#include <string.h>

namespace planregistry {

void GetModuleVersionText(char* buffer, int length) {
  if (!buffer || length <= 0) return;
  const size_t n = strnlen(kModuleVersionText, static_cast<size_t>(length - 1));
  memcpy(buffer, kModuleVersionText, n);
  buffer[n] = 0;
}

}  // namespace planregistry
