// Command 10123: the plan graphics settings over the host's window (libs/circuitsettings/).
#include "frame/feature_steps.h"
#include "libs/circuitsettings/plan_graphics_settings.h"
#include "libs/sheet/sheet_host.h"

namespace schemora {

int ShowTervGrafSettings() { return circuitsettings::ShowTervGrafSettings(MainWindow()); }

}  // namespace schemora
