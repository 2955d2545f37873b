// Command lines of outside programs: a text as one argument by the Windows argument rules.
#pragma once

#include <string>

namespace common {

// The text as it is when it holds no blank, tab or quote and is not empty; otherwise in quotes,
// with the backslashes before a quote (and before the closing quote) doubled and each quote escaped.
std::string QuoteCommandArgument(const std::string& text);

}  // namespace common
