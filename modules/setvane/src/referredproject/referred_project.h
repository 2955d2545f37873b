// The project a breakdown or construction block refers to, chosen among the projects of the
// projects folder ("SetBreakDownProjectBox", button 1617 of the block dialog).
#pragma once

#include <windows.h>

namespace setvane {

// Runs the choice; on acceptance the edited block's name becomes the chosen project's. The dialog's
// result (1 accepted).
int ChooseBreakDownProject(HWND owner);

}  // namespace setvane
