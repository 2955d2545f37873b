// What the device dialogs do between their working values and the device's record: the values
// written back and the device stored, the nominal data fitted to the type and labelled, a
// designation refused when another device at the same place and panel has it, and the warning
// before a used part is changed.
#pragma once

#include <windows.h>

namespace schemora {

// 0 when the record was written or nothing had changed (nothing written or asked then), 1 when
// the confirmation was declined (nothing written). Nothing without a stored device.
int ApplyDeviceDialogToRecord(HWND dialog, int ask);
// The 63-byte nominal text keeps no more values than the current type has leading names.
void FitNominalDataToType(char* nominalText);
// The three labels from the type's nominal-data names.
void SetNominalDataLabels(HWND dialog, const char names[3][21], int label1, int label2, int label3);
// The label texts SetNominalDataLabels shows (23 bytes each).
void NominalDataLabelTexts(const char names[3][21], char labels[3][24]);
// 1 after message 123 when the device's code with the number is another device's at the current
// place and panel; else 0 with the number and designation kept and the list entry renamed.
int CheckDesignationUnique(const char* number, HWND owner);
// Message 102 for a placed part, 106 (with the symbol check) for an unplaced part holding another
// symbol than the dialog's; 1 when a message was shown.
int WarnDeviceAlreadyUsed(HWND owner, int partIndex, int symbolCheck);

}  // namespace schemora
