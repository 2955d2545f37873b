// INI profiles: the input is a profile file read through the profile functions: its section names,
// each section whole, each key's value as a string (into a full buffer and into a short one) and as
// a number; then one key is written and the file read again.
#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

// The NUL-separated list that the profile functions return.
std::vector<std::string> List(const char* buffer, DWORD length) {
  std::vector<std::string> items;
  for (const char* p = buffer; p < buffer + length && *p; p += strlen(p) + 1) items.emplace_back(p);
  return items;
}

void ReadAll(const char* file) {
  static char buffer[65536];
  char small[4];
  const std::vector<std::string> sections = List(buffer, GetPrivateProfileSectionNamesA(buffer, sizeof buffer, file));
  GetPrivateProfileSectionNamesA(small, sizeof small, file);
  for (const std::string& section : sections) {
    GetPrivateProfileSectionA(section.c_str(), small, sizeof small, file);
    GetPrivateProfileSectionA(section.c_str(), buffer, sizeof buffer, file);
    const std::vector<std::string> keys =
        List(buffer, GetPrivateProfileStringA(section.c_str(), nullptr, "", buffer, sizeof buffer, file));
    for (const std::string& key : keys) {
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "default", buffer, sizeof buffer, file);
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "default", small, sizeof small, file);
      GetPrivateProfileIntA(section.c_str(), key.c_str(), -1, file);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A new name for every input: the profile functions keep what they read by file, and a file
  // written again within the same clock tick may look unchanged to them.
  static unsigned count = 0;
  const std::string name = "Fuzz" + std::to_string(count++ % 1024) + ".ini";
  fuzz::RemoveFile("ZarvoWin32/Settings/" + name);
  if (!fuzz::WriteFile("ZarvoWin32/Settings/" + name, data, size)) return 0;
  const std::string file = "C:\\ZarvoWin32\\Settings\\" + name;
  ReadAll(file.c_str());
  WritePrivateProfileStringA("Fuzz", "Written", "1", file.c_str());
  WritePrivateProfileStringA("Fuzz", nullptr, nullptr, file.c_str());
  ReadAll(file.c_str());
  return 0;
}

// Profiles as the system writes them: keys and values set with WritePrivateProfileString and
// whole sections with WritePrivateProfileSection.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Settings");
  const char* file = "C:\\ZarvoWin32\\Settings\\Seed.ini";
  auto take = [&](const char* name) {
    seeds.push_back({name, fuzz::ReadFile("ZarvoWin32/Settings/Seed.ini")});
    fuzz::RemoveFile("ZarvoWin32/Settings/Seed.ini");
  };
  WritePrivateProfileStringA("Language", "FirstLanguage", "Hun", file);
  WritePrivateProfileStringA("Language", "SecondLanguage", "Eng", file);
  WritePrivateProfileStringA("Paths", "Project", "C:\\ZarvoWin32\\Projekt\\P1", file);
  WritePrivateProfileStringA("Window", "Left", "-12", file);
  WritePrivateProfileStringA("Window", "Width", "0x400", file);
  take("settings.ini");
  WritePrivateProfileSectionA("Devices", "K1=Contactor\0K2=Relay \"quoted\"\0=empty name\0", file);
  WritePrivateProfileStringA("\xc1ram", "Sz\xf6veg", "\xe9kezetes \xfcnnep", file);  // Windows-1250 texts
  WritePrivateProfileStringA("Empty", "Key", "", file);
  take("sections.ini");
  // The host settings the folder and difference settings write.
  WritePrivateProfileStringA("DataHandle", "Work", "0", file);
  WritePrivateProfileStringA("DataHandle", "IsWork", "0", file);
  WritePrivateProfileStringA("DataHandle", "IsCenter", "1", file);
  WritePrivateProfileStringA("system", "Data", "C:\\ZarvoWin32\\Data\\", file);
  WritePrivateProfileStringA("system", "Quarn-Center", "D:\\Quarn\\", file);
  WritePrivateProfileStringA("system", "Project", "C:\\ZarvoWin32\\Projects\\", file);
  WritePrivateProfileStringA("Diffrent", "Path", "", file);
  take("host_settings.ini");
  // The typed-folder histories, "Modul0" upwards without gaps.
  WritePrivateProfileStringA("ProjectPaths", "Modul0", "C:\\A\\", file);
  WritePrivateProfileStringA("ProjectPaths", "Modul1", "C:\\B\\", file);
  WritePrivateProfileStringA("WorkPaths", "Modul0", ".", file);
  WritePrivateProfileStringA("CenterPaths", "Modul0", "", file);
  take("path_histories.ini");
  // The mounting-place gland selection as the analysis writes it: the user's defaults, and a
  // project's "UserSettings.ini" with a certified database, a group and a sub-group chosen.
  const char* const keys[] = {"Select.DataBaseSet", "Select.ProjectDataSet", "Select.GroupSet", "Select.SubGroupSet",
                              "Select.IPCompare",   "Select.IPComparePlus",  "Select.Version",  "Select.GroupId",
                              "Select.SubGroupId",  "Select.MaterialId",     "Select.DataName", "Select.GroupName",
                              "Select.SubGroupName", "Ip.Solid",             "Ip.Liquid"};
  const char* const user[] = {"0", "0", "0", "0", "1", "1", "0", "1", "1", "1", "", "", "", "5", "2"};
  const char* const project[] = {"1", "0", "1", "1", "1", "1", "12", "2", "40", "301", "Gyarto", "Tomszelencek",
                                 "PG menetes", "6", "5"};
  for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i) WritePrivateProfileStringA("PlaceCables", keys[i], user[i], file);
  take("place_cables_user.ini");
  for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i)
    WritePrivateProfileStringA("PlaceCables", keys[i], project[i], file);
  take("place_cables_project.ini");
}
