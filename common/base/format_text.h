// A printf-formatted text as a string: the lines of the reports and lists that are put together
// from several formatted pieces.
#pragma once

#include <string>

namespace common {

// At most 511 characters; a longer result is cut.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace common
