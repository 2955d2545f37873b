// The circuit module's settings in the user's "User.ini" and in a "UserSettings.ini": the input is
// the whole file, read as the circuit plan settings and the small settings dialogs read it (the
// cable switches of [LogicalWireCable], the type change options of [DeviceTypeChange], the
// [SymbolOrBox] switch), the options written back changed and read once more. Whatever the file
// holds, the switches stay 0 or 1, the option flags stay within their four bits and the
// symbol-or-box value names exactly one of symbols and boxes. The same input is also the user's
// default settings copy "Project.Sta" that the settings dialogs' load button reads: a copy that is
// refused leaves the record as it was, one that is taken is of the current version.
#include <string.h>

#include <vector>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/project/project_settings.h"
#include "common/project/designation_tools.h"
#include "devices/type_change_matching.h"
#include "fuzz_support.h"
#include "settings_project.h"
#include "libs/circuitsettings/small_settings_dialogs.h"
#include "wires/wire_connection.h"
#include "wires/wire_pick_commands.h"

namespace {

constexpr const char* kUserIni = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kUserSettings = "ZarvoWin32/UserSettings/UserSettings.ini";
constexpr const char* kUserSettingsPath = "C:\\ZarvoWin32\\UserSettings\\UserSettings.ini";
constexpr const char* kSettingsCopy = "ZarvoWin32/UserSettings/Project.Sta";


void LoadSettingsCopy() {
  ProjectSettingsRecord& r = fuzz::OwnProjectSettings();
  memset(&r, 0, sizeof r);
  memcpy(r.version, "V10.0", 6);
  const ProjectSettingsRecord before = r;
  const int read = LoadUserProjectSettingsCopy();
  if (read < 0 && memcmp(&r, &before, sizeof r) != 0) __builtin_trap();
  if (read > 0 && memcmp(r.version, "V10.0", 6) != 0) __builtin_trap();
}

void CheckSymbolOrBox(int v) {
  if (v & ~0x7) __builtin_trap();
  if (((v & 0x2) != 0) == ((v & 0x4) != 0)) __builtin_trap();
}

void ReadAll() {
  schemora::WireConnection().cableMode = -1;
  schemora::WireConnection().cableSignWithinPlace = -1;
  const int cable = schemora::CableModeOn(), within = schemora::CableSignWithinPlace();
  if ((cable != 0 && cable != 1) || (within != 0 && within != 1)) __builtin_trap();
  schemora::ForgetDeviceTypeChangeSettings();
  if (schemora::LoadDeviceTypeChangeMode() & ~0xF) __builtin_trap();
  if (circuitsettings::DeviceTypeChangeWorkingFlags() & ~0xF) __builtin_trap();
  CheckSymbolOrBox(ReadSymbolOrBoxSetting(common::UserIniPath()));
  CheckSymbolOrBox(ReadSymbolOrBoxSetting(kUserSettingsPath));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OwnProjectSettings();
  if (!fuzz::WriteFile(kUserIni, data, size) || !fuzz::WriteFile(kUserSettings, data, size)) return 0;
  if (fuzz::WriteFile(kSettingsCopy, data, size)) LoadSettingsCopy();
  ReadAll();
  // The options written back as an OK with every flag turned over writes them, then read again.
  WriteSymbolOrBoxSetting(kUserSettingsPath, ReadSymbolOrBoxSetting(kUserSettingsPath) ^ 0x7);
  ReadAll();
  return 0;
}

// Files as the dialogs leave them: the cable switches off and two type change options cleared;
// the symbol-or-box switch on with boxes.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::OwnProjectSettings();
  fuzz::RemoveFile(kUserIni);
  WriteUserIniInt("LogicalWireCable", "CableMode", 1, 0);
  WriteUserIniInt("LogicalWireCable", "CableSignWithinPlace", 1, 0);
  WriteUserIniInt("AnimateCursor", "IsAnimate", 1, 0);
  int32_t flags = 0x1 | 0x8;  // "FrameID" and "FrameSame" cleared
  ExchangeUserIniFlag("DeviceTypeChange", "FrameID", '+', &flags, 1, 0x2);
  ExchangeUserIniFlag("DeviceTypeChange", "FrameSame", '+', &flags, 1, 0x4);
  seeds.push_back({"cable_and_type_change.ini", fuzz::ReadFile(kUserIni)});
  fuzz::RemoveFile(kUserSettings);
  WriteSymbolOrBoxSetting(kUserSettingsPath, 0x1 | 0x4);
  seeds.push_back({"symbol_or_box.ini", fuzz::ReadFile(kUserSettings)});
  // A default copy as the save button writes it.
  fuzz::RemoveFile(kSettingsCopy);
  ProjectSettingsRecord& r = fuzz::OwnProjectSettings();
  memset(&r, 0, sizeof r);
  memcpy(r.version, "V10.0", 6);
  r.current_field = 3;
  r.terminal_slot_kind[2] = 1;
  r.connection_mark_radius = 1.5;
  SaveUserProjectSettingsCopy();
  seeds.push_back({"project_settings_copy.sta", fuzz::ReadFile(kSettingsCopy)});
}
