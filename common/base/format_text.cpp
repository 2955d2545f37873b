/*
 * Formats into a fixed 512-byte stack buffer with vsnprintf and returns a string copy.
 */
#include "common/base/format_text.h"

#include <stdarg.h>
#include <stdio.h>

namespace common {

std::string FormatText(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

}  // namespace common
