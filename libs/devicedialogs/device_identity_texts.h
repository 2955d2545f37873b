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
// 1690 the type names, 4102 the maker's name and 4104 its logo (which enables 4103 and 4105). With
// mode 2 and a used sub-device slot selected, the selected sub-device's own type name and maker.
void ShowDeviceTypeAndMaker(HWND dialog, int mode = 0);
// The three values into 10501..10503; a value beginning with "?" shows empty.
void ShowNominalDataValues(HWND dialog, const char* nominalText);
// 1 when the type button means a type change, 0 when it means an append.
int SetDeviceTypeButtonText(HWND dialog);
// 1511: the project's device sign and the dialog's designation code.
void ShowDesignationWithCode(HWND dialog);
// A typed device enables the sub-device, project-wide type change and nominal data buttons and
// labels the typeless button without an arrow; a typeless device disables the three and labels it
// with one. The typeless button itself stays enabled.
void ShowTypelessButton(HWND dialog);
// The five construction states of a device ("Új berendezés..." first) into a combo box.
void FillDeviceStateCombo(HWND dialog, int combo);

}  // namespace schemora
