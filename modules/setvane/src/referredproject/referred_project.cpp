// The referred project choice (see referred_project.h).
#include "referredproject/referred_project.h"

#include "libs/dialogmodule/dialog_module.h"

namespace setvane {

int ChooseBreakDownProject(HWND) {
  dialogmodule::ReportNotBuilt(1617, "referred project choice");
  return 0;
}

}  // namespace setvane
