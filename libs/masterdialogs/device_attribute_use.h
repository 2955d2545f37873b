// What the device editor's attribute dialog and the selection library's attribute names view both
// need of a device name: how many nominal data of its types use each label and each extended
// attribute row (the use marks), and its IEC logical-node class (segment 6, "<Type>CBR</Type>").
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/masterdata/device_name_data.h"

namespace datora {

constexpr int kIecTypeCodes = 29;

// Counts over the nominal data of the types of device name deviceName in unit how many have
// each label's value and each extended row's text (labels up to 255, rows up to 32767); the
// counts are cleared first. 0, or -1 when memory is short.
int CountAttributeUse(int unit, int deviceName, uint8_t labelUse[3], int16_t rowUse[DEVICE_DATA_ROWS]);

// The equipment class codes ("CBR", "DIS", ... "LTC" at 7, ... "IFL", positions 1..29; "" outside)
// and a device name's stored class: 0 none or not one of the codes.
const char* IecTypeCode(int position);
int ReadNameIecType(int unit, int deviceName);
// The combo's line of position 1..29: the code, "  -" and the description ("CBR  -Circuit Breaker").
std::string IecTypeEntry(int position);
// Fills combo with "-" and the 29 class lines, selects the stored class and enables the combo
// only when enable is non-zero; the stored position.
int FillNameIecTypeCombo(HWND dialog, int combo, int unit, int deviceName, int enable);
// Writes the class of position (1..29), or an empty segment for any other position, the element
// given at least 6 segments first.
int WriteNameIecType(int unit, int deviceName, int position);

}  // namespace datora
