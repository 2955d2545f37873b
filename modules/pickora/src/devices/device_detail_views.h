// The read-only detail views the device pickers open over their dialogs: the extended nominal
// data of the chosen nominal datum ("SetBov1Box" .. "SetBov3Box" by the headers in use) and the
// box connection points of the chosen type ("DobozFelepitBox").
#pragma once

#include <windows.h>

#include "common/masterdata/device_name_data.h"

namespace pickora {

constexpr int kNoHeaderMessage = 209;

// What a view shows of the picker's choice.
struct DetailChoice {
  int unit = 12;
  int deviceName = -1, type = -1, nominal = -1;
  const char* deviceNameText = "";
  const char* headers[3] = {"", "", ""};
  const char* values[3] = {"", "", ""};
};

// The number of the last slot (1..64) with a name or a value; 0 when all are empty.
int ExtendedRowCount(const char (*names)[DEVICE_DATA_NAME_BYTES], const char (*values)[DEVICE_DATA_VALUE_BYTES]);

// The extended data box of the headers in use; without one, message 209 with the device name.
void ShowExtendedDataBox(HWND owner, const DetailChoice& choice);
// The box connection points of the type; a beep without a type.
void ShowBoxStructureDialog(HWND owner, const DetailChoice& choice);

}  // namespace pickora
