// What the device editors call of the symbol editor's tools (symbols/), declared here instead of
// included, so that devices/ stays below symbols/.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "arrangement/arrangement_tools.h"

namespace datora {

// Command 20210 of the arrangement picture editor: the name caption of the arrangement work
// record placed, turned and anchored (symbols/frame_tools). False for a kind other than 4 and 5.
constexpr int kArrangementNameCaptionCommand = 20210;
bool RunArrangementNameCaptionTool(const ArrangementToolOwner& owner);
// The order dialog of a 50-byte designation list (symbols/designation_codes): the chosen entry
// moved by clicks; 1 when OK took a changed order, the chosen index following the entry.
int OrderDesignationCodes(HWND owner, uint8_t* list, int* chosen);

}  // namespace datora
