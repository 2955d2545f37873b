// The version text of the module that carries the registry engine.
#include "libs/planregistry/module_version.h"

#include <string.h>

namespace planregistry {

namespace {

const char*& VersionText() {
  static const char* text = kModuleVersionText;
  return text;
}

}  // namespace

void SetModuleVersionText(const char* text) { VersionText() = text ? text : kModuleVersionText; }

void GetModuleVersionText(char* buffer, int length) {
  if (!buffer || length <= 0) return;
  const char* text = VersionText();
  const size_t n = strnlen(text, static_cast<size_t>(length - 1));
  memcpy(buffer, text, n);
  buffer[n] = 0;
}

}  // namespace planregistry
