// The circuit module's plan graphics settings from the hub (see hosted_settings.h).
#include "core/settings_project.h"
#include "hosted/hosted_settings.h"
#include "libs/circuitsettings/circuit_settings_carrier.h"
#include "libs/circuitsettings/plan_graphics_settings.h"

namespace setvane {

int OpenPlanGraphicsSettings(HWND owner) {
  return RunProjectSettingsDialog(owner, circuitsettings::ShowTervGrafSettings);
}

}  // namespace setvane

INT_PTR CALLBACK SetTervGrafDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return circuitsettings::TervGrafSettingsDlgProc(dialog, message, wParam, lParam);
}
