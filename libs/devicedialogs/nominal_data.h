// The nominal data of the current device chosen in the selection library's nominal-data picker.
#pragma once

#include <windows.h>

namespace schemora {

// Message 126 for a typeless device (the library is not loaded); otherwise the picker opens on the
// working nominal number and a choice goes into the record's text, the working number and the
// dialog's labels and values. 1 chosen, 0 not (nothing changed).
int SelectDeviceNominalData(HWND dialog);

}  // namespace schemora
