// The function list's settings: the input is the user's "User.ini" and the project's
// "UserSettings.ini" (two bytes of the first file's length, then the two files), read as the
// export dialog's opening reads them. Whatever the files hold, every value is within its range and
// every text ends within its field; saving writes both files and a new load reads back values in
// range again. From two empty files the load gives the defaults.
#include <string.h>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "functionlist/function_list_settings.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace {

constexpr const char* kUserIni = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kProjectIni = "Projects/Demo.All/UserSettings.ini";

void ListSettingsModule() {
  static bool ready = [] {
    fuzz::MakeFolder("ZarvoWin32/UserSettings");
    fuzz::MakeFolder("Projects/Demo.All");
    static std::vector<uint8_t> ondBytes(sizeof(Ond), 0);
    static SystemStateBlock system;
    memset(&system, 0, sizeof system);
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Demo");
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->system_state = &system;
    common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    common::Module().ond = ond;
    // Every field but the last is planned: the field selection is read for all of them.
    for (int i = 0; i < 254; ++i) common::Stores().descriptions.field_state[i] = 2;
    return true;
  }();
  (void)ready;
}

template <size_t N>
void CheckText(const char (&text)[N]) {
  if (strnlen(text, N) == N) __builtin_trap();
}

void CheckRange(int32_t v, int32_t low, int32_t high) {
  if (v < low || v > high) __builtin_trap();
}

void CheckSettings(const docuvane::FunctionListSettings& s) {
  CheckRange(s.PathMode, 0, 2);
  CheckRange(s.Content, 0, 2);
  CheckRange(s.Format, 0, 2);
  for (int32_t flag : {s.ErrorMessage, s.Error, s.ErrorWrite, s.ErrorNew, s.Device, s.Terminal, s.IsPlaceName,
                       s.IsSubDevice, s.html.HTMDeviceSum, s.html.HTMGrid, s.html.HTMMerge, s.html.HTMHeadLine,
                       s.xls.XLSGrid})
    CheckRange(flag, 0, 1);
  CheckText(s.PathName);
  CheckText(s.Name);
  CheckText(s.ErrorName);
  CheckText(s.html.HTMFontName);
  CheckText(s.html.HTMHeadLineName);
  CheckText(s.xls.XLSFontName);
  CheckRange(s.html.HTMFontSize, 4, 255);
  CheckRange(s.xls.XLSFontSize, 4, 255);
  for (uint32_t colour : {s.html.HTMFieldColor, s.html.HTMHeaderColor, s.html.HTMDataColor})
    if (colour > 0xFFFFFF) __builtin_trap();
  for (int32_t colour : {s.xls.XLSHeaderColor, s.xls.XLSDeviceColor, s.xls.XLSTerminalColor}) CheckRange(colour, -1, 56);
  for (const docuvane::ListColumn& c : s.html.devices) {
    CheckText(c.name);
    CheckRange(c.width, 20, 600);
  }
  for (const docuvane::ListColumn& c : s.html.terminals) {
    CheckText(c.name);
    CheckRange(c.width, 20, 600);
  }
  for (const docuvane::ListColumn& c : s.xls.columns) {
    CheckText(c.name);
    CheckRange(c.width, 10, 200);
  }
  for (uint8_t f : s.fields) CheckRange(f, 0, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ListSettingsModule();
  if (size < 2) return 0;
  const size_t first = (static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8) % (size - 1);
  if (!fuzz::WriteFile(kUserIni, data + 2, first) || !fuzz::WriteFile(kProjectIni, data + 2 + first, size - 2 - first))
    return 0;
  docuvane::ForgetFunctionListSettings();
  docuvane::LoadFunctionListSettings();
  const docuvane::FunctionListSettings loaded = docuvane::FunctionList().live;
  CheckSettings(loaded);
  if (size == 2 && memcmp(&loaded, &docuvane::DefaultFunctionListSettings(), sizeof loaded) != 0) __builtin_trap();
  // The user changes the format and confirms; the files are read anew.
  docuvane::FunctionList().live.Format = (loaded.Format + 1) % 3;
  docuvane::SaveFunctionListSettings();
  docuvane::ForgetFunctionListSettings();
  docuvane::LoadFunctionListSettings();
  CheckSettings(docuvane::FunctionList().live);
  if (docuvane::FunctionList().live.Format != (loaded.Format + 1) % 3) __builtin_trap();
  docuvane::ForgetFunctionListSettings();
  return 0;
}

namespace {

std::string TwoFiles(const std::string& user, const std::string& project) {
  std::string input(2, '\0');
  input[0] = static_cast<char>(user.size() & 0xFF);
  input[1] = static_cast<char>(user.size() >> 8);
  return input + user + project;
}

}  // namespace

// The files as the export dialog's OK writes them (the changed keys to User.ini, every key to the
// project's file), and files with colours, widths and delimiters out of range.
void WriteSeeds(fuzz::Seeds& seeds) {
  ListSettingsModule();
  fuzz::RemoveFile(kUserIni);
  fuzz::RemoveFile(kProjectIni);
  docuvane::ForgetFunctionListSettings();
  docuvane::LoadFunctionListSettings();
  docuvane::FunctionListSettings& s = docuvane::FunctionList().live;
  s.Format = docuvane::kFormatCsv;
  s.Delemiter = ',';
  s.fields[0] = s.fields[6] = 1;
  strcpy(s.Name, "Lista");
  docuvane::SaveFunctionListSettings();
  seeds.push_back({"saved.bin", TwoFiles(fuzz::ReadFile(kUserIni), fuzz::ReadFile(kProjectIni))});
  docuvane::ForgetFunctionListSettings();
  seeds.push_back({"empty.bin", TwoFiles("", "")});
  seeds.push_back({"out_of_range.bin",
                   TwoFiles("[FunctionList]\r\nPathMode=7\r\nDelemiter=9\r\nTextDelemiter=300\r\nHTMFontSize=1\r\n"
                            "HTMFieldColor-R=999\r\nHTMFieldColor-G=-4\r\nXLSHeaderColor=99\r\nXLSDeviceSize-1=5\r\n"
                            "HTMDeviceSize-6=9999\r\nField-3=1\r\n",
                            "[FunctionList]\r\nFormat=-1\r\nContent=*\r\nName=" + std::string(80, 'N') +
                                "\r\nField-1=5\r\nField-254=1\r\nXLSTerminalColor=-9\r\n")});
}
