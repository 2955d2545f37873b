// The construction-state dialogs' settings in the user's "User.ini" (sections "AparatListKod":
// the three dialogs' places and sizes, the chosen state, the show and paint switches, and
// "AparatTableMod": the state colours and the terminal switch): the input is the whole file, read
// as the first state dialog of a module run reads it, written back as its close writes it, and
// read once more. Whatever the file holds, every value the dialogs work with stays in its range.
#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "coststates/state_codes.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr const char* kRelative = "ZarvoWin32/UserSettings/User.ini";

void Module() {
  fuzz::UseTestHostRecord("ZarvoWin32/UserSettings");
}

void Check() {
  const schemora::CostCodeSettings& s = schemora::CostCodes().now;
  for (const schemora::CostDialogPlace& p : s.places) {
    if (p.pointX != schemora::kCostUnset && p.pointX < GetSystemMetrics(SM_XVIRTUALSCREEN)) __builtin_trap();
    if (p.pointY != schemora::kCostUnset && p.pointY < GetSystemMetrics(SM_YVIRTUALSCREEN)) __builtin_trap();
    for (int32_t v : {p.sizeX, p.sizeY})
      if (v != schemora::kCostUnset && v < 100) __builtin_trap();
  }
  if (!schemora::IsConstructionState(s.chosen)) __builtin_trap();
  for (int i = 0; i < schemora::kConstructionStates; ++i) {
    if (s.show[i] < 0 || s.show[i] > 1 || s.paint[i] < 0 || s.paint[i] > 1) __builtin_trap();
    if (s.colour[i] < 0 || s.colour[i] > 0xFFFFFF) __builtin_trap();
  }
  if (s.terminalNo < 0 || s.terminalNo > 1) __builtin_trap();
}

void Read() {
  schemora::ResetCostCodeSettings();
  schemora::LoadCostCodeSettings();
  Check();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  Read();
  schemora::CostCodes().now.chosen = (schemora::CostCodes().now.chosen + 1) % schemora::kConstructionStates;
  schemora::SaveCostCodeSettings();
  Read();
  return 0;
}

// Files as a close of the dialogs leaves them: a placed device dialog with the replace state
// chosen, and the existing rows painted in a colour of their own beside another section.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzz::RemoveFile(kRelative);
  Read();
  schemora::CostCodeSettings& s = schemora::CostCodes().now;
  s.places[schemora::kCostDevices] = {120, 80, 900, 600};
  s.chosen = 4;
  s.show[3] = 0;
  schemora::SaveCostCodeSettings();
  seeds.push_back({"placed_devices.ini", fuzz::ReadFile(kRelative)});
  fuzz::RemoveFile(kRelative);
  WritePrivateProfileStringA("CablesSet", "Kab-Point.X", "40", "C:\\ZarvoWin32\\UserSettings\\User.ini");
  Read();
  s.paint[1] = 1;
  s.colour[1] = 0x123456;
  s.terminalNo = 0;
  s.places[schemora::kCostCables] = {-20, 0, 100, 100};
  schemora::SaveCostCodeSettings();
  seeds.push_back({"painted_existing.ini", fuzz::ReadFile(kRelative)});
}
