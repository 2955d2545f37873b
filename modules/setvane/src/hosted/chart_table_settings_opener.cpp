// The chart module's table graphic settings from the hub (see hosted_settings.h): the dialog of
// libs/chartsettings/ with its mark and function-table dialogs, on the open project; the project's
// [CableTable] options are read once in the module's life, as the chart module reads them.
#include "core/settings_project.h"
#include "hosted/hosted_settings.h"
#include "libs/chartsettings/table_graphic_settings.h"

namespace setvane {

namespace {

int RunChartTableSettingsDialog(HWND owner) {
  chartsettings::LinkOwnTableGraphicDialogs();
  return chartsettings::OpenTableGraphicSettings(owner);
}

}  // namespace

int OpenChartTableSettings(HWND owner) { return RunProjectSettingsDialog(owner, RunChartTableSettingsDialog); }

}  // namespace setvane
