/*
 * Tells a device's construction state text, whether its parts are placed and whether its identity
 * is locked. The parts check reads the shared current device, while the reference check looks only
 * at the record passed in. The lock follows directly from the reference check.
 */
#include "common/devices/device_status.h"

#include <stdint.h>
#include <string.h>

#include <algorithm>

#include "common/devices/device_model.h"

namespace common {

namespace {

constexpr uint8_t kProtectionControlFlag = 0x20;
constexpr size_t kProtectionControlEntries = 13831;
constexpr int kProtectionControlEntryCount = 12;
constexpr size_t kProtectionControlEntryBytes = 28;

const char* const kDeviceStateTexts[kDeviceStateCount] = {
    "\xDA" "j berendez\xE9" "s...",
    "Megl\xE9v\xF5 berendez\xE9" "s...",
    "Felhaszn\xE1" "lt berendez\xE9" "s...",
    "Bontand\xF3 berendez\xE9" "s...",
    "Cser\xE9lend\xF5 berendez\xE9" "s...",
};

}  // namespace

const char* DeviceStateText(int state) {
  return state >= 0 && state < kDeviceStateCount ? kDeviceStateTexts[state] : "";
}

bool IsDevicePlacedInParts() {
  for (const DeviceBoxPart& b : CurrentBoxes().boxes)
    if (b.state > 0) return true;
  // The stored count is clamped to 0..248 so that the loop stays inside the part table.
  const int parts = std::min(std::max<int>(CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  for (int i = 0; i < parts; ++i)
    if (CurrentParts().parts[i].state > 0) return true;
  return false;
}

int ProtectionControlReferencePage(const DeviceWorkRecord& w) {
  if (!(w.value_13776 & kProtectionControlFlag)) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&w);
  for (int i = 0; i < kProtectionControlEntryCount; ++i) {
    int32_t page = 0;
    // Copied bytewise because entries need not be aligned: the first starts at 13831, the second
    // at 13859.
    memcpy(&page, bytes + kProtectionControlEntries + i * kProtectionControlEntryBytes, sizeof page);
    if (page > 0) return page;
  }
  return 0;
}

bool IsDeviceIdentityLocked(const DeviceWorkRecord& w) { return ProtectionControlReferencePage(w) > 0; }

}  // namespace common
