// The host record fields the drawing modules reach by offset.
#include "host_fields.h"

namespace drawmodule {

HostSideBarSlot* HostSideBar(ApplDllVezMu* host, int slot) {
  if (!host || slot < 0 || slot >= kHostSideBarSlots) return nullptr;
  uint8_t* table = reinterpret_cast<uint8_t*>(host) + kHostSideBarOffset;
  return reinterpret_cast<HostSideBarSlot*>(table + slot * sizeof(HostSideBarSlot));
}

int32_t* HostMessageBoxCount(ApplDllVezMu* host) {
  return host ? reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(host) + kMessageBoxCountOffset) : nullptr;
}

}  // namespace drawmodule
