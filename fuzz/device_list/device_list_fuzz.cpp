// Device list files (".Kes", ".Mis"): the input is the file, read by the project manager's list
// reader as the master-data pruning reads the lists of a facility folder.
#include <string.h>

#include <string>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "common/project/project_paths.h"
#include "fuzz_support.h"
#include "lists/device_list.h"
#include "records/appl_dll_vez_mu.h"

// Stores the input as a list file, has the project manager's reader load it, then reads a field of
// the loaded records. The data folder must be set before the load and name the same place as the
// relative path written here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::SetDataFolder("C:\\ZarvoWin32\\Lists\\");
  if (!fuzz::WriteFile("ZarvoWin32/Lists/Fuzz.Kes", data, size)) return 0;
  projexa::LoadDeviceListFile("Fuzz", ".Kes");
  const projexa::DeviceList& list = projexa::DeviceLists();
  int marked = 0;
  // The header's count is bounded by the array size as well; zero or a negative count reads no
  // record.
  for (int i = 0; i < list.header.count && i < projexa::kDeviceListRecords; ++i) marked += list.records[i].second_number;
  (void)marked;
  return 0;
}

namespace {

// The header takes count as given while records sets how many follow, so the two may disagree. Two
// records of 176 bytes make 175 + 352 = 527 bytes.
std::string List(const char* signature, int32_t count, size_t recordSize, int records, const char* group) {
  std::string bytes(175, '\0');
  memcpy(&bytes[0], signature, strlen(signature) + 1);
  memcpy(&bytes[43], &count, 4);
  for (int i = 0; i < records; ++i) {
    std::string r(recordSize, '\0');
    // Copied without its zero; the zero-filled record ends the text.
    memcpy(&r[2], group, strlen(group));
    r[recordSize - 2] = static_cast<char>(i + 1);
    bytes += r;
  }
  return bytes;
}

}  // namespace

void WriteSeeds(fuzz::Seeds& seeds) {
  seeds.push_back({"current_devices.kes", List(projexa::kDeviceListSignature, 2, 176, 2, "Motorok")});
  seeds.push_back({"old_terminals.kes", List(projexa::kOldDeviceListSignature, 2, 103, 2, ":Sorkapocs..")});
  // The literal is split because b is a hex digit and would otherwise join the escape before it.
  seeds.push_back({"old_other.kes", List(projexa::kOldDeviceListSignature, 1, 103, 1, "!Egy\xe9" "b..")});
  seeds.push_back({"negative_count.kes", List(projexa::kDeviceListSignature, -1, 176, 1, "Motorok")});
}
