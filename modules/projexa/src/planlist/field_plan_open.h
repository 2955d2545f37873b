// The project manager's field plan list (32103): the dialog of libs/planlist opened over the open
// facility, and the search for page files in the fields of the comparison folder's namesake
// facility that marks the unfilled fields of its tree.
#pragma once

#include <windows.h>

namespace projexa {

// 1 when a page was chosen and the project manager was closed for it, else 0.
int FieldPlanListDlg(HWND mainDialog);


}  // namespace projexa
