// Bus-wire group templates (".BusWireGroup"): the input is the file a user picks in the groups
// dialog, read into a plan that already has two groups and three bus wires, as the dialog reads
// it. Whatever the file holds, the groups stay within the table's rules: the used groups number
// 1..n, the name-colour flag only goes with the own line, the line styles stay in their ranges and
// every bus wire stays in a group that exists or in none.
#include "libs/buswires/bus_wire_files.h"
#include "bus_wire_plans.h"

namespace {

const char kRelative[] = "ZarvoWin32/Template/fuzz.BusWireGroup";
const char kPath[] = "C:\\ZarvoWin32\\Template\\fuzz.BusWireGroup";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzplan::ReadInput(kRelative, kPath, data, size,
                             [](const char* path) { buswires::ReadBusWireGroupTemplateFile(nullptr, path); });
}

// Files as the dialog writes them: the starting plan, and a plan with 32 groups (and 128 bus wires,
// one of them without a name).
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzzplan::WriteSeedsOf(seeds, kRelative, kPath, "two_groups.BusWireGroup", "thirty_two_groups.BusWireGroup",
                         [](const char* path) { buswires::WriteBusWireGroupTemplateFile(path); });
}
