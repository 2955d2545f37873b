// The user default copy of the project settings record (see user_default.h).
#include "core/user_default.h"

#include <windows.h>

#include <hubrix/state_files.h>

#include "common/base/user_ini.h"
#include "common/project/project_settings.h"
#include "core/setvane_state.h"
#include "records/project_settings_record.h"

namespace setvane {

bool StoreUserDefaultSettings() {
  ProjectSettingsRecord* p = Settings();
  if (!p) return false;
  char path[MAX_PATH];
  common::UserSettingsFilePath("Project.Sta", path, sizeof path);
  common::EnsureUserSettingsFolder();
  const uint8_t marker = p->change_marker;
  p->change_marker = 1;
  const bool written = SaveDataState(path, p, sizeof *p) != 0;
  p->change_marker = marker;
  return written;
}

bool LoadUserDefaultSettings() {
  ProjectSettingsRecord* p = Settings();
  if (!p) return false;
  char path[MAX_PATH];
  common::UserSettingsFilePath("Project.Sta", path, sizeof path);
  const uint8_t field = p->current_field;
  const ProjectSettingsRecord before = *p;
  const bool read = LoadDataState(path, p, sizeof *p) != 0;
  // A copy of an unknown or newer version is not taken.
  if (read && UpgradeProjectSettingsRecord() != 0) *p = before;
  p->current_field = field;
  p->cable_type_check_state = 0;
  p->change_marker = 1;
  return read;
}

}  // namespace setvane
