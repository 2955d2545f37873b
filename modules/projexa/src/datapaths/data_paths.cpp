// The project manager's run of the folder settings dialog (see data_paths.h).
#include "datapaths/data_paths.h"

#include "core/dialog_support.h"
#include "facility/open_facility.h"
#include "libs/datascope/folder_settings.h"

namespace projexa {

namespace {

// The open facility is closed (its edits saved) while its folder is still the one it came from.
void CloseFacility(HWND owner) { CloseCurrentProject(owner, 1); }

}  // namespace

int EditDataPaths(HWND owner) {
  static const datascope::FolderSettingsOwner kOwner = {CloseFacility, nullptr, OpenHelpAt};
  return datascope::RunFolderSettings(owner, kOwner);
}

}  // namespace projexa
