// The nominal data of the current device chosen in the selection library's nominal-data picker.
#pragma once

#include <windows.h>

namespace schemora {

// The selection library loaded for one choice: 1 when a nominal entry (number above 0) was chosen,
// with its text in text64; 0 otherwise (message 11 for a missing library or export).
int CallPickoraKeszulekAdatKivalaszt(HWND owner, int type, int* nominal, const void* maker33, char* text64);
// Message 126 for a typeless device (the library is not loaded); otherwise the picker opens on the
// working nominal number and a choice goes into the record's text, the working number and the
// dialog's labels and values. 1 chosen, 0 not (nothing changed).
int SelectDeviceNominalData(HWND dialog);

}  // namespace schemora
