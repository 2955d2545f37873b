// The plan append's options in the user's "User.ini" (section "CopyPages": the designation and
// strip and cable switches, the insert mode, the dialogs' places and sizes, the progress box's
// options): the input is the whole file, read as the first append of a module run reads it,
// written back where it changed and read once more. Whatever the file holds, every switch stays 0
// or 1, a size is unset or at least 100, and a second read gives what was written.
#include <string.h>

#include <initializer_list>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "planappend/append_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr const char* kRelative = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kIni = "C:\\ZarvoWin32\\UserSettings\\User.ini";

void Module() {
  fuzz::UseTestHostRecord("ZarvoWin32/UserSettings");
}

const schemora::PlanAppendSettings& ReadAll() {
  schemora::AppendSettings() = schemora::PlanAppendSettingsState();
  schemora::ReadPlanAppendSettings();
  schemora::ReadPlanAppendGraphicsSetting();
  schemora::ReadPlanAppendProgressSettings();
  return schemora::AppendSettings().values;
}

void Check(const schemora::PlanAppendSettings& s) {
  for (int32_t v : {s.keepDesignation, s.numberPerPlace, s.insertMode, s.clearPriority, s.clearFixing,
                    s.cableClearFixing, s.cableClearBreak, s.cableClearCores, s.showPages, s.progressMessages})
    if (v != 0 && v != 1) __builtin_trap();
  for (int32_t v : {s.cableDialogW, s.cableDialogH})
    if (v != schemora::kAppendNotPlaced && v < 100) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  const schemora::PlanAppendSettings first = ReadAll();
  Check(first);
  // The user changes a few options and the dialog saves them.
  schemora::PlanAppendSettings& now = schemora::AppendSettings().values;
  now.insertMode ^= 1;
  now.cableClearBreak ^= 1;
  now.cableDialogW = now.cableDialogW == schemora::kAppendNotPlaced ? 400 : now.cableDialogW;
  const schemora::PlanAppendSettings written = now;
  schemora::WritePlanAppendSettings();
  const schemora::PlanAppendSettings& again = ReadAll();
  Check(again);
  if (memcmp(&again, &written, sizeof written) != 0) __builtin_trap();
  return 0;
}

// Files as a save of the dialog leaves them, and one with keys at and past their bounds, starred
// and sizes below 100.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzz::RemoveFile(kRelative);
  ReadAll();
  schemora::PlanAppendSettings& s = schemora::AppendSettings().values;
  s.insertMode = 1;
  s.keepDesignation = 0;
  s.dialogX = 120;
  s.dialogY = 80;
  s.cableDialogW = 640;
  s.cableDialogH = 480;
  s.progressX = 300;
  schemora::WritePlanAppendSettings();
  seeds.push_back({"saved_dialog.ini", fuzz::ReadFile(kRelative)});
  fuzz::RemoveFile(kRelative);
  const char* const kKeys[][2] = {{"TervjelMarad", "2"},    {"TervjelHelyek", "-1"}, {"AppendMod", "*"},
                                  {"KabelEr", "1"},         {"Kab-Size.X", "50"},    {"Kab-Size.Y", "99"},
                                  {"Kab-Point.X", "-16384"}, {"DlgPoint-Y", "99999"}, {"MadePoint-X", "*"},
                                  {"Grafika", "0"}};
  for (const auto& k : kKeys) WritePrivateProfileStringA("CopyPages", k[0], k[1], kIni);
  WritePrivateProfileStringA("ProjectPlanList", "Size", "25000", kIni);
  seeds.push_back({"bounds.ini", fuzz::ReadFile(kRelative)});
}
