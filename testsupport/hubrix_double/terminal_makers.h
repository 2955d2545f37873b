// What the double's terminal conversion answers beyond its result: the maker name that
// GetTerminalManufacturerFrom_V910 fills in (empty: it leaves the maker as it is). Reset() clears it.
#pragma once

#include <string>

#include "win32/base_types.h"

namespace hubrix_double {

ZARVO_EXPORT void SetConvertedTerminalMaker(const std::string& name);

}  // namespace hubrix_double
