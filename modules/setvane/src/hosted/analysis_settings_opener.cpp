// The analysis settings from the hub (see hosted_settings.h).
#include "hosted/hosted_settings.h"

#include "core/settings_project.h"
#include "libs/analysissettings/analysis_settings.h"

namespace setvane {

int OpenAnalysisSettings(HWND owner) { return RunProjectSettingsDialog(owner, analysissettings::SetElemzesBoxDlg); }

}  // namespace setvane
