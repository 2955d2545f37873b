// The memory blocks that a drawing module placing devices' symbols holds while it is loaded (the
// single-line and chart modules): zero-filled when locked, freed at the module's exit.
#pragma once

#include <windows.h>

namespace drawmodule {

struct DeviceWorkBlocks {
  void* fieldDescriptions = nullptr;  // 27036 bytes: the field descriptions and page titles
  void* designationCodes = nullptr;   // 1542: 257 entries of 6 bytes
  void* codeDevices = nullptr;        // 7453: 257 entries of 29 bytes
  void* deviceWork = nullptr;         // 14609: the device work record
  void* symbolParts = nullptr;        // 631414: the device's symbol-part table
  void* terminalPoints = nullptr;     // 149850: its terminal-point table
};

constexpr DWORD kFieldDescriptionBytes = 27036;

// Every block but the field descriptions (which the start locks first) locked; false when one
// cannot be had (the ones before it stay locked for the exit to free).
bool LockDeviceWorkBlocks(DeviceWorkBlocks& blocks);
// Every block freed (a block not locked is left).
void FreeDeviceWorkBlocks(DeviceWorkBlocks& blocks);

}  // namespace drawmodule
