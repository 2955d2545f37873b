// The user's default settings copy "Project.Sta" as the analysis settings' load button (1122) reads
// it through the settings store: a file of any length and bytes. A copy that is refused (short, of
// a newer or unknown version) leaves the record as it was, byte for byte; one that is taken is of
// the current version, keeps the current field and has its cable type check state cleared.
#include <string.h>

#include "common/base/module_state.h"
#include "common/project/project_settings.h"
#include "fuzz_support.h"
#include "settings_project.h"
#include "libs/analysissettings/analysis_settings.h"

namespace {

constexpr const char* kSettingsCopy = "ZarvoWin32/UserSettings/Project.Sta";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OwnProjectSettings();
  if (!fuzz::WriteFile(kSettingsCopy, data, size)) return 0;
  ProjectSettingsRecord& r = fuzz::OwnProjectSettings();
  memset(&r, 0, sizeof r);
  memcpy(r.version, "V10.0", 6);
  r.current_field = 5;
  r.change_marker = analysissettings::kSettingsUnchanged;
  const ProjectSettingsRecord before = r;
  const int read = analysissettings::LoadAnalysisUserDefaults();
  if (read < 0 && memcmp(&r, &before, sizeof r) != 0) __builtin_trap();
  if (read > 0 && (memcmp(r.version, "V10.0", 6) != 0 || r.current_field != 5 || r.cable_type_check_state != 0))
    __builtin_trap();
  return 0;
}

// Copies as the save button (1121) writes them: the current record, and one of the older version
// the upgrade brings forward.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::OwnProjectSettings();
  ProjectSettingsRecord& r = fuzz::OwnProjectSettings();
  memset(&r, 0, sizeof r);
  memcpy(r.version, "V10.0", 6);
  r.merge_level_kind2 = 1;
  r.terminal_analysis_switch_1 = 1;
  r.cable_sign_mode = 0x1001;
  analysissettings::SaveAnalysisUserDefaults();
  seeds.push_back({"current.sta", fuzz::ReadFile(kSettingsCopy)});
  memcpy(r.version, "V9.10", 6);
  analysissettings::SaveAnalysisUserDefaults();
  seeds.push_back({"older_version.sta", fuzz::ReadFile(kSettingsCopy)});
}
