// The gland selection of section [PlaceCables]: the input is two files, the user's "User.ini"
// before the first form feed and the project's "UserSettings.ini" after it, read as the gland
// settings dialog reads them (the defaults, the user's file, then the project's over it) with the
// required protection class. Whatever the files hold, every number lies in its key's range (or is
// the reset record's 0 where no file names it), the class digits in theirs, and the selection
// written into the project's file and read again stays within the same bounds.
#include <string.h>

#include <string>
#include <vector>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "fuzz_support.h"
#include "settings_project.h"
#include "libs/analysissettings/gland_selection.h"
#include "records/ond.h"

namespace {

using analysissettings::GlandSelection;
using analysissettings::GlandSelectionState;
using analysissettings::PlaceCableSelectSettings;

constexpr const char* kUserIni = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kProjectIni = "Projects/Proj.All/UserSettings.ini";

void Ready() { fuzz::SettingsProject()->project_writable = 1; }

void CheckRange(int32_t v, int32_t min, int32_t max) {
  if (v != 0 && (v < min || v > max)) __builtin_trap();
}

void CheckSelection() {
  const PlaceCableSelectSettings& s = GlandSelection().current.settings;
  for (int32_t flag : {s.dataBaseSet, s.projectDataSet, s.groupSet, s.subGroupSet, s.ipCompare, s.ipComparePlus})
    CheckRange(flag, 0, 1);
  CheckRange(s.maker.version, 0, 1000000);
  CheckRange(s.groupId, 1, 64);
  CheckRange(s.subGroupId, 1, 2048);
  CheckRange(s.materialId, 1, 8192);
  const uint8_t* ip = GlandSelection().ip;
  if (ip[0] > 7 || ip[1] > 10) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ready();
  if (!fuzz::WriteFilePair(kUserIni, kProjectIni, data, size)) return 0;
  GlandSelection() = GlandSelectionState();
  analysissettings::LoadGlandSelection();
  analysissettings::ReadPlaceCableIpSettings();
  CheckSelection();
  // OK of the dialog: the selection into the project's file, then read back from it.
  SetUserIniFile("C:\\Projects\\Proj.All\\UserSettings.ini");
  analysissettings::SavePlaceCablesSelection();
  analysissettings::ReadPlaceCableSelectSettings();
  SetUserIniFile(nullptr);
  CheckSelection();
  return 0;
}

// The files as the dialog's buttons leave them: the user's defaults written whole (4006), and a
// project's selection of a gland from a maker's database.
void WriteSeeds(fuzz::Seeds& seeds) {
  Ready();
  fuzz::RemoveFile(kUserIni);
  fuzz::RemoveFile(kProjectIni);
  GlandSelection() = GlandSelectionState();
  analysissettings::LoadGlandSelection();
  PlaceCableSelectSettings& s = GlandSelection().current.settings;
  s.projectDataSet = 1;
  s.groupId = 2;
  analysissettings::SavePlaceCablesSelectionAll();
  WriteUserIniByte("PlaceCables", "Ip.Solid", 0, 6);
  WriteUserIniByte("PlaceCables", "Ip.Liquid", 0, 5);
  const std::string user = fuzz::ReadFile(kUserIni);
  s.dataBaseSet = s.groupSet = s.subGroupSet = 1;
  strcpy(s.maker.name, "Gyarto");
  s.maker.version = 12;
  s.subGroupId = 40;
  s.materialId = 301;
  strcpy(s.groupName, "Tomszelencek");
  strcpy(s.subGroupName, "PG muanyag");
  SetUserIniFile("C:\\Projects\\Proj.All\\UserSettings.ini");
  analysissettings::SavePlaceCablesSelection();
  SetUserIniFile(nullptr);
  const std::string project = fuzz::ReadFile(kProjectIni);
  seeds.push_back({"user_defaults.ini", user});
  seeds.push_back({"user_and_project.ini", user + "\f" + project});
  // Every number just beyond its range and names longer than their fields, in the project's file.
  const std::string beyond =
      "[PlaceCables]\nSelect.DataBaseSet=2\nSelect.ProjectDataSet=-1\nSelect.Version=1000001\n"
      "Select.GroupId=65\nSelect.SubGroupId=0\nSelect.MaterialId=8193\nSelect.IPCompare=*\n"
      "Select.DataName=" + std::string(30, 'N') + "\nSelect.GroupName=" + std::string(50, 'G') +
      "\nSelect.SubGroupName=" + std::string(42, 'S') + "\nIp.Solid=8\nIp.Liquid=11\n";
  seeds.push_back({"beyond_ranges.ini", user + "\f" + beyond});
}
