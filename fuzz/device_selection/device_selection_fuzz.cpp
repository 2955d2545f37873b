// The device selection record of "Keszulek.Sta" as the selection library reads it: at most 222
// bytes of the file over the reset record, then repaired. Every text must end inside its field,
// every element must be -1 or inside its level's range, and a repaired record must be whole.
#include <stdlib.h>
#include <string.h>

#include <string>

#include "fuzz_support.h"
#include "libs/masterdialogs/device_selection.h"

namespace {

bool Terminated(const char* field, size_t width) { return memchr(field, 0, width) != nullptr; }

void Check(const datora::DeviceSelectionRecord& r) {
  const char* names[4] = {r.mainGroupName, r.groupName, r.deviceNameText, r.typeName};
  for (const char* name : names)
    if (!Terminated(name, datora::kDeviceNameBytes)) abort();
  for (const auto& value : r.values)
    if (!Terminated(value, datora::kDeviceValueBytes)) abort();
  const int16_t elements[5] = {r.mainGroup, r.group, r.deviceName, r.deviceType, r.nominal};
  for (int level = 0; level < 5; ++level)
    if (elements[level] != -1 &&
        (elements[level] < datora::kLevelLowest[level] || elements[level] > datora::kLevelHighest[level]))
      abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  datora::DeviceSelectionRecord r = datora::EmptyDeviceSelection();
  memcpy(&r, data, size < sizeof r ? size : sizeof r);
  datora::SanitizeDeviceSelection(r);
  Check(r);
  if (!datora::SanitizeDeviceSelection(r)) abort();
  return 0;
}

// Records as the pickers write them: a reset one and one with a whole choice.
void WriteSeeds(fuzz::Seeds& seeds) {
  datora::DeviceSelectionRecord r = datora::EmptyDeviceSelection();
  seeds.push_back({"reset.sta", std::string(reinterpret_cast<const char*>(&r), sizeof r)});
  r.state = 1;
  r.mainGroup = 2;
  r.group = 300;
  r.deviceName = 1;
  r.deviceType = 2;
  r.nominal = 2;
  strcpy(r.typeName, "TYPE-B");
  strcpy(r.values[0], "24V");
  strcpy(r.values[1], "16A");
  seeds.push_back({"chosen.sta", std::string(reinterpret_cast<const char*>(&r), sizeof r)});
}
