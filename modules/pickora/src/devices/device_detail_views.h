// The read-only detail views the device pickers open over their dialogs: the extended nominal
// data of the chosen nominal datum ("SetBov1Box" .. "SetBov3Box" by the headers in use) and the
// box connection points of the chosen type ("DobozFelepitBox").
#pragma once

#include <stdint.h>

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

// The attribute names of the device name ("BovitettJellemzoListBox", "IEC_" under the IEC naming
// flag), the attributes and nominal value columns that some nominal datum of its types sets
// marked; nothing opens when the marks cannot be counted.
void ShowDeviceAttributesDialog(HWND owner, const DetailChoice& choice);
// The cost data of the chosen nominal datum, read-only; a beep without one.
void ShowNominalCost(HWND owner, const DetailChoice& choice);
// The number of the last attribute name that is not empty (0..64).
int AttributeCount(const char (*names)[DEVICE_DATA_NAME_BYTES]);
// The use marks of the attribute slots and of the three nominal value columns; -1 when they
// cannot be counted.
int MarkUsedDeviceAttributes(int unit, int deviceName, uint8_t valueUse[3], int16_t attributeUse[DEVICE_DATA_ROWS]);
// Combo `combo` with the IEC logical-node classes, the device name's class chosen and the combo
// disabled (the class is shown, not changed, here); the chosen position (0 none).
int FillLogicalNodeClassCombo(HWND dialog, int combo, int unit, int deviceName);

}  // namespace pickora
