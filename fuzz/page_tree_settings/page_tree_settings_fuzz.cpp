// The page tree's settings in the user's "User.ini" (section "ProjectPlanList": the window's place
// and size, the split between tree and list, the start flag): the input is the whole file, read
// as the first page-tree step of a run reads it, then stored again as the shut-down stores it and
// read once more. Whatever the file holds, the values the window is laid out with stay in range.
#include <string>

#include <hubrix/testing.h>
#include <windows.h>

#include "fuzz_support.h"
#include "hubrix_host.h"

namespace {

constexpr const char* kRelative = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kIni = "C:\\ZarvoWin32\\UserSettings\\User.ini";

void Check() {
  HubrixPageTreeProbe p;
  HubrixPageTreeProbeState(&p);
  if (p.split < 10000 || p.split > 90000) __builtin_trap();
  if (p.startLoad != 0 && p.startLoad != 1) __builtin_trap();
  if ((p.width != -16384 && p.width < 100) || (p.height != -16384 && p.height < 100)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::HubrixHost();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  HubrixPageTreeReadSettings(1);
  Check();
  HubrixPageTreeReadSettings(0);
  Check();
  return 0;
}

// Files as the shut-down leaves them: a stored place and split with the start flag on, and one
// with the start flag off beside another section.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::HubrixHost();
  fuzz::MakeFolder("ZarvoWin32/UserSettings");
  fuzz::RemoveFile(kRelative);
  WritePrivateProfileStringA("ProjectPlanList", "Point.X", "120", kIni);
  WritePrivateProfileStringA("ProjectPlanList", "Point.Y", "80", kIni);
  WritePrivateProfileStringA("ProjectPlanList", "Size.X", "640", kIni);
  WritePrivateProfileStringA("ProjectPlanList", "Size.Y", "480", kIni);
  WritePrivateProfileStringA("ProjectPlanList", "Size", "25000", kIni);
  WritePrivateProfileStringA("ProjectPlanList", "StartLoad", "+", kIni);
  HubrixPageTreeReadSettings(1);
  seeds.push_back({"placed.ini", fuzz::ReadFile(kRelative)});
  fuzz::RemoveFile(kRelative);
  WritePrivateProfileStringA("Markered", "Radius", "2.5", kIni);
  WritePrivateProfileStringA("ProjectPlanList", "StartLoad", "-", kIni);
  HubrixPageTreeReadSettings(1);
  seeds.push_back({"start_off.ini", fuzz::ReadFile(kRelative)});
}
