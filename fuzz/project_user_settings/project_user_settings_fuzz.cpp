// The table sections of the project's "UserSettings.ini" as the settings dialogs read them:
// [CableTable] and [DeviceTable] of the chart tables and [FittingDeviceTable] of the mounting
// drawings. Whatever the file holds, every value lies in its key's range, and the values written
// back into the file and read again stay within the same bounds.
#include <string.h>

#include <string>

#include "common/base/user_ini.h"
#include "fuzz_support.h"
#include "libs/chartsettings/table_settings.h"
#include "mounting/mounting_draw_settings.h"
#include "settings_project.h"

namespace {

constexpr const char* kProjectIni = "Projects/Proj.All/UserSettings.ini";

void CheckTables() {
  const chartsettings::CableTableSettings& c = chartsettings::EditedCableTableSettings();
  if (c.valid < 0 || c.valid > 1 || c.set < 0 || c.set > 2 || c.set_all < 0 || c.set_all > 2) __builtin_trap();
  if (!memchr(c.separator, 0, sizeof c.separator) || !memchr(c.separator_all, 0, sizeof c.separator_all)) __builtin_trap();
  if (chartsettings::DeviceTableSymbolSize() > 1 || setvane::FittingSymbolSizeFlag() > 1) __builtin_trap();
}

void ReadTables() {
  chartsettings::ResetCableTableSettingsLoaded(0);
  chartsettings::LoadCableTableSettings(1);
  chartsettings::LoadDeviceTableSettings(1);
  setvane::ReadFittingSymbolSizeFlag(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SettingsProject();
  if (!fuzz::WriteFile(kProjectIni, data, size)) return 0;
  ReadTables();
  CheckTables();
  // OK of the dialogs: every section written into the project's file, then read back from it.
  chartsettings::SaveCableTableSettings(1);
  chartsettings::SaveDeviceTableSettings(1);
  setvane::FittingSymbolSizeFlag() ^= 1;
  setvane::WriteFittingSymbolSizeFlag(1);
  ReadTables();
  CheckTables();
  return 0;
}

// The file as the dialogs leave it, and one with every value beyond its range.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::SettingsProject();
  fuzz::RemoveFile(kProjectIni);
  ReadTables();
  chartsettings::EditedCableTableSettings().valid = 0;
  chartsettings::EditedCableTableSettings().set = 2;
  chartsettings::SaveCableTableSettings(1);
  chartsettings::DeviceTableSymbolSize() = 0;
  chartsettings::SaveDeviceTableSettings(1);
  setvane::FittingSymbolSizeFlag() = 0;
  setvane::WriteFittingSymbolSizeFlag(1);
  seeds.push_back({"tables.ini", fuzz::ReadFile(kProjectIni)});
  seeds.push_back({"beyond_ranges.ini", "[CableTable]\nValid=2\nSet-All=3\nSize-All=-1\nSeparator-All=" +
                                            std::string(40, 'S') + "\n[DeviceTable]\nSymbolSize=7\n"
                                            "[FittingDeviceTable]\nSymbolSize=-1\n"});
}
