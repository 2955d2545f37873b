// The circuit sheet's grid on the page output: the sheet drawers' callbacks (libs/sheet) pointed at
// the hooks of the output that runs. A library that only outputs sheets carries this file with the
// sheet drawers; it also gives them their seams as drawing only: no potential sign is drawn and no
// wire is erased.
#pragma once

#include "libs/pageoutput/print_page.h"

namespace pageoutput {

// The first seven drawing callbacks of the sheet drawers go to the hooks; the two ellipse slots
// stay on the host's.
void InstallSheetHooks(const SheetOutputHooks& hooks);

}  // namespace pageoutput
