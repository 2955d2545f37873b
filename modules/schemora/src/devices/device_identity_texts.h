// The identity of the current device as every device dialog shows it, with the same control ids:
// its designation and where it sits, its name, its type with the types of its sub-devices, the
// manufacturer of the type, its nominal data, and the label of the type button.
#pragma once

#include <windows.h>

#include <string>

namespace schemora {

// The type name and "; " + each used sub-device's type name, none added once the text is longer
// than 217 characters.
std::string DeviceTypeNamesText();
void ShowDeviceDesignationTexts(HWND dialog);
void ShowDeviceTypeAndMaker(HWND dialog);
// The three values into 10501..10503; a value beginning with "?" shows empty.
void ShowNominalDataValues(HWND dialog, const char* nominalText);
// 1 when the type button means a type change, 0 when it means an append.
int SetDeviceTypeButtonText(HWND dialog);

}  // namespace schemora
