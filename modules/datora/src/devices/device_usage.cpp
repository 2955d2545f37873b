// The use of device types and nominal data in the project (see device_usage.h). The search over
// the project's field stores and its dialog come later: until then a project database answers
// "not built yet" and a delete there does not go on.
#include "devices/device_usage.h"

#include "libs/datascope/data_scope.h"
#include "libs/masterdialogs/dialog_host.h"
#include "shell/datora_state.h"

namespace datora {

int ShowDeviceUsageDlg(HWND, int, int) {
  if (Scope() != datascope::kScopeProject || !ProjectOpen()) return kUsageNoProject;
  ReportNotBuilt(16901, "use in projects");
  return kUsageStopped;
}

}  // namespace datora
