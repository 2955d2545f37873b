// Bus-wire stamps (".Bus"): the input is the file a user picks in the bus-wire list dialog, read
// into a plan with two groups and three bus wires as the dialog reads it. Whatever the file holds,
// the plan keeps the table's rules: used groups numbered 1..n, flags and styles in range, every
// bus wire in a group that exists or in none, names and descriptions ended within their fields.
#include "libs/buswires/bus_wire_files.h"
#include "bus_wire_plans.h"

namespace {

const char kRelative[] = "ZarvoWin32/Template/fuzz.Bus";
const char kPath[] = "C:\\ZarvoWin32\\Template\\fuzz.Bus";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzplan::ReadInput(kRelative, kPath, data, size,
                             [](const char* path) { buswires::ReadBusWireStampFile(nullptr, path); });
}

// Files as the dialog writes them: the starting plan, and a plan with 32 groups (and 128 bus wires,
// one of them without a name).
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzzplan::WriteSeedsOf(seeds, kRelative, kPath, "two_groups_three_wires.Bus", "full_plan.Bus",
                         [](const char* path) { buswires::WriteBusWireStampFile(path); });
}
