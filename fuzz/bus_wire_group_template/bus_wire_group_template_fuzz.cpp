// Bus-wire group templates (".BusWireGroup"): the input is the file a user picks in the groups
// dialog, read into a plan that already has two groups and three bus wires, as the dialog reads
// it. Whatever the file holds, the groups stay within the table's rules: the used groups number
// 1..n, the name-colour flag only goes with the own line, the line styles stay in their ranges and
// every bus wire stays in a group that exists or in none.
#include <stdlib.h>
#include <string.h>

#include <drawcore/testing.h>

#include "buswires/bus_wire_files.h"
#include "bus_wire_plans.h"
#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kRelative[] = "ZarvoWin32/Template/fuzz.BusWireGroup";
const char kPath[] = "C:\\ZarvoWin32\\Template\\fuzz.BusWireGroup";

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
  schemora::ReadBusWireGroupTemplateFile(nullptr, kPath);
  fuzzplan::CheckPlan();
  return 0;
}

// Templates as the groups dialog writes them: the starting plan's groups, and 32 groups with every
// flag and style.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzzplan::StartingPlan();
  schemora::WriteBusWireGroupTemplateFile(kPath);
  seeds.push_back({"two_groups.BusWireGroup", fuzz::ReadFile(kRelative)});
  fuzzplan::FullPlan();
  schemora::WriteBusWireGroupTemplateFile(kPath);
  seeds.push_back({"thirty_two_groups.BusWireGroup", fuzz::ReadFile(kRelative)});
}
