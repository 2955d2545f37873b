// The circuit module's build of the designation list (libs/devicedialogs/plan_sign_list.h): the
// rows of its device list view, the two ordering buttons and the plain code change.
#include "designations/plan_sign_order_dialogs.h"
#include "libs/devicedialogs/plan_sign_list.h"
#include "newdevice/new_device_dialog.h"

namespace schemora {

namespace {

void OrderCodeDesignations(HWND dialog) { ShowPlanSignOrderBox(dialog); }
void OrderAllCodeDesignations(HWND dialog) { ShowAllPlanSignOrderBox(dialog); }

PlanSignListBuild MakeCircuitPlanSignListBuild() {
  PlanSignListBuild build;
  build.fillDeviceList = FillDeviceListView;
  build.orderDesignations = OrderCodeDesignations;
  build.orderAllDesignations = OrderAllCodeDesignations;
  return build;
}

}  // namespace

const PlanSignListBuild& CarrierPlanSignListBuild() {
  static const PlanSignListBuild build = MakeCircuitPlanSignListBuild();
  return build;
}

}  // namespace schemora
