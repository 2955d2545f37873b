// The settings module's run of the folder settings dialog (see folder_settings.h).
#include "paths/folder_settings.h"

#include "core/setvane_state.h"
#include "libs/datascope/folder_settings.h"

namespace setvane {

namespace {

// The module opens no project store of its own outside a settings dialog: the project is dropped
// by the dialog's own steps, and the hub follows.
void ProjectLeft(HWND hub) { DisableProjectButtons(hub); }

}  // namespace

int OpenFolderSettings(HWND hub) {
  static const datascope::FolderSettingsOwner kOwner = {nullptr, ProjectLeft, OpenHelpAt};
  return datascope::RunFolderSettings(hub, kOwner);
}

}  // namespace setvane
