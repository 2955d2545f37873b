// Bus-wire stamps (".Bus"): the input is the file a user picks in the bus-wire list dialog, read
// into a plan with two groups and three bus wires as the dialog reads it. Whatever the file holds,
// the plan keeps the table's rules: used groups numbered 1..n, flags and styles in range, every
// bus wire in a group that exists or in none, names and descriptions ended within their fields.
#include <stdlib.h>
#include <string.h>

#include <drawcore/testing.h>

#include "buswires/bus_wire_files.h"
#include "bus_wire_plans.h"
#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kRelative[] = "ZarvoWin32/Template/fuzz.Bus";
const char kPath[] = "C:\\ZarvoWin32\\Template\\fuzz.Bus";

void Module() {
  static bool ready = [] {
    fuzz::MakeFolder("ZarvoWin32/Template");
    ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    strcpy(host->install_root, "C:\\");
    common::Module().host = host;
    return true;
  }();
  (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (size > 16 * 1024) return 0;
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  fuzzplan::StartingPlan();
  schemora::ReadBusWireStampFile(nullptr, kPath);
  fuzzplan::CheckPlan();
  return 0;
}

// Stamps as the list dialog writes them: the starting plan, and a plan with 32 groups and 128 bus
// wires, one of them without a name.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzzplan::StartingPlan();
  schemora::WriteBusWireStampFile(kPath);
  seeds.push_back({"two_groups_three_wires.Bus", fuzz::ReadFile(kRelative)});
  fuzzplan::FullPlan();
  schemora::WriteBusWireStampFile(kPath);
  seeds.push_back({"full_plan.Bus", fuzz::ReadFile(kRelative)});
}
