// What the double's terminal conversion answers beyond its result: the maker name that
// GetTerminalManufacturerFrom_V910 fills in (empty: it leaves the maker as it is). Reset() clears it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "win32/base_types.h"

namespace hubrix_double {

ZARVO_EXPORT void SetConvertedTerminalMaker(const std::string& name);
// The conversion pairs (old type, old item, new type, new item) GetTerminalFromProject gives in
// turn (old numbers -1 start again; 0 after the last). Without pairs it gives its set result.
ZARVO_EXPORT void SetTerminalPairs(const std::vector<std::array<int, 4>>& pairs);

}  // namespace hubrix_double
