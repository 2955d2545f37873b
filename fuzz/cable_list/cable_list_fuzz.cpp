// Cable list files ".Kab": the input is the file, read by the project manager's list reader as the
// master-data pruning reads the lists of a facility folder.
#include <string.h>

#include <string>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "common/project/project_paths.h"
#include "fuzz_support.h"
#include "lists/cable_list.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// This must name the same file that the loader is pointed at through the data folder and the bare
// name "Fuzz".
const char kFile[] = "ZarvoWin32/Lists/Fuzz.Kab";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::SetDataFolder("C:\\ZarvoWin32\\Lists\\");
  if (!fuzz::WriteFile(kFile, data, size)) return 0;
  projexa::LoadCableListFile("Fuzz");
  // A refused file is not told apart here: the loop relies on the count the loader leaves behind.
  const projexa::CableList& list = projexa::CableLists();
  // Every record the count claims is read through, as the pruning walks them.
  int types = 0;
  // The sum only forces a read of each record, so a count above the records held would index past
  // them.
  for (int i = 0; i < list.count; ++i) types += list.records[static_cast<size_t>(i)].cable_type;
  (void)types;
  // The list outlives this call, so it is released before the next input in the same process.
  projexa::FreeCableList();
  return 0;
}

namespace {

// The 38-character signatures end with a terminator at offset 38, which puts the count right
// behind it at 39, unaligned and therefore copied bytewise.
std::string Header(const char* signature, int32_t count, size_t size) {
  std::string h(size, '\0');
  memcpy(&h[0], signature, strlen(signature) + 1);
  memcpy(&h[39], &count, 4);
  return h;
}

// The group's offset follows from the record size: 2 for 123 bytes, 4 for 270, otherwise 3. Its
// terminator comes from the zero fill.
std::string Record(size_t size, size_t typeAt, int16_t type, const char* group) {
  std::string r(size, '\0');
  memcpy(&r[typeAt], &type, 2);
  memcpy(&r[size == 123 ? 2 : size == 270 ? 4 : 3], group, strlen(group));
  return r;
}

}  // namespace

void WriteSeeds(fuzz::Seeds& seeds) {
  // The literal is split after \xe9 because the following b would be read as another hex digit.
  seeds.push_back({"current_two.kab", Header(projexa::kCableListSignature, 2, 427) + Record(813, 454, 3, "Power") +
                                          Record(813, 454, 7, "!Egy\xe9" "b..")});
  seeds.push_back({"v840_one.kab", Header("Brinvexo STROVAN V8.40 Kabellist file!", 1, 427) + Record(422, 345, 4, "Ctl")});
  seeds.push_back({"v800_one.kab", Header("Brinvexo STROVAN V8.00 Kabellist file!", 1, 300) + Record(422, 345, 5, "Ctl")});
  seeds.push_back({"v700_one.kab", Header("Brinvexo STROVAN V7.00 Kabellist file!", 1, 300) + Record(270, 268, 6, "Ctl")});
  seeds.push_back({"v600_two.kab", Header("Brinvexo STROVAN V6.00 Kabellist file!", 2, 270) + Record(123, 121, 8, "Vez") +
                                       Record(123, 121, 9, "K\xf6z\xf6s..")});
  // The count claims 2147483647 records, but only one 813-byte record follows the 427-byte header.
  seeds.push_back({"count_beyond_file.kab", Header(projexa::kCableListSignature, 0x7fffffff, 427) + Record(813, 454, 1, "A")});
}
