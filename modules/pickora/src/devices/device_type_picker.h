// The device type picker's exports: SetKeszulekTipus (the device dialogs), KeszulekTipusKiv (the
// master-database module's take-over) and SetDeviceType (the type change), on one run that saves
// and puts back the host's values, takes the work buffers and the picture drawing buffers, runs
// the view loop between the tree and the list face and copies the outputs only on a choice.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace pickora {

struct DeviceTypeChangeFilter;

constexpr int kDeviceOutputRecordBytes = 34;  // the terminal property and the maker reference

// One call of the picker as the exports give it.
struct DeviceTypeCall {
  const char* signCode = nullptr;
  int symbolNumber = -1;
  int32_t* type = nullptr;
  int32_t* nominal = nullptr;
  uint8_t* record = nullptr;       // 34 bytes or null
  int scopeFlags = 0;
  const char* maker = nullptr;     // the caller's maker text or null
  bool takeOver = false;           // KeszulekTipusKiv
  const DeviceTypeChangeFilter* typeChange = nullptr;  // SetDeviceType
};

// 1 with a type chosen, else 0.
int RunDeviceTypePicker(HWND owner, const DeviceTypeCall& call);

// The two faces, one pass of the view loop each: 1 chosen, 0 not (the Select flag may have flipped).
int PickDeviceTypeFromTree(HWND owner, int scopeFlags);
int PickDeviceTypeFromList(HWND owner, int scopeFlags);

}  // namespace pickora
