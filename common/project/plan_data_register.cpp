// The device-number register of a field (element 11, segment 1 of the field store): a bitmap of
// the 4096 device numbers, handed out lowest first and written only when it changed.
#include <string.h>

#include "common/base/version_text.h"
#include "common/project/plan_data_internal.h"
#include "common/project/plan_data_segments.h"

namespace common {
namespace {

void ClearRegister() {
  PlanDataState& s = PlanData();
  memset(&s.numbers, 0, sizeof s.numbers);
  SetSlot(s.numbers.version, "V8.00");
  s.numbersDirty = false;
}

}  // namespace
}  // namespace common

using common::PlanData;
using common::PlanDataState;

int LoadDeviceNumberRegister(void) {
  common::ClearRegister();
  PlanDataState& s = PlanData();
  DeviceNumberRegister stored;
  memset(&stored, 0, sizeof stored);
  const int length = common::plan_data::ReadSegment(common::plan_data::kRegisterElement, 1, &stored, sizeof stored);
  if (length != static_cast<int>(sizeof stored)) return -1;
  if (!common::SlotIs(stored.version, "V8.00")) {
    common::plan_data::RefuseNewerVersion(stored.version, "V8.00");
    return -1;
  }
  memcpy(&s.numbers, &stored, sizeof stored);
  return 0;
}

int SaveDeviceNumberRegister(void) {
  PlanDataState& s = PlanData();
  if (!s.numbersDirty) return 0;
  // The element gets its segment first when it has none (also on a field store that never had a
  // register), so that the numbers handed out are kept.
  int result = common::plan_data::WriteSegment(common::plan_data::kRegisterElement, 1, &s.numbers, sizeof s.numbers);
  if (result < 0) return result;
  common::plan_data::FinishWrite();
  s.numbersDirty = false;
  return result;
}

int TakeFreeDeviceNumber(void) {
  PlanDataState& s = PlanData();
  for (int n = 0; n < kDeviceNumbers; ++n) {
    uint8_t& byte = s.numbers.taken[n / 8];
    const uint8_t bit = static_cast<uint8_t>(1u << (n % 8));
    if (byte & bit) continue;
    byte |= bit;
    s.numbersDirty = true;
    return n + 1;
  }
  return 0;
}

void SetDeviceNumberTaken(int number, int taken) {
  if (number < 1 || number > kDeviceNumbers) return;
  PlanDataState& s = PlanData();
  uint8_t& byte = s.numbers.taken[(number - 1) / 8];
  const uint8_t bit = static_cast<uint8_t>(1u << ((number - 1) % 8));
  byte = taken ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
  s.numbersDirty = true;
}
