#include "work_blocks.h"

#include "common/base/memory_blocks.h"

namespace drawmodule {
namespace {

constexpr DWORD kDesignationCodeBytes = 1542;
constexpr DWORD kCodeDeviceBytes = 7453;
constexpr DWORD kDeviceWorkBytes = 14609;
constexpr DWORD kSymbolPartBytes = 631414;
constexpr DWORD kTerminalPointBytes = 149850;

}  // namespace

bool LockDeviceWorkBlocks(DeviceWorkBlocks& b) {
  return ZarvoMemLock(&b.designationCodes, kDesignationCodeBytes) && ZarvoMemLock(&b.codeDevices, kCodeDeviceBytes) &&
         ZarvoMemLock(&b.deviceWork, kDeviceWorkBytes) && ZarvoMemLock(&b.symbolParts, kSymbolPartBytes) &&
         ZarvoMemLock(&b.terminalPoints, kTerminalPointBytes);
}

void FreeDeviceWorkBlocks(DeviceWorkBlocks& b) {
  for (void** block : {&b.fieldDescriptions, &b.designationCodes, &b.codeDevices, &b.deviceWork, &b.symbolParts,
                       &b.terminalPoints})
    ZarvoMemFree(block);
}

}  // namespace drawmodule
