// The device dialogs' bindings of the selection library's device type and nominal-data pickers:
// the library loaded for one call, bound with the module's records, the picker called, the
// library freed on every path.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

constexpr int kDevicePickerScope = 0x22;  // the project's and the makers' device databases

// SetKeszulekTipus with the caller's values (the record 34 bytes or null); 1 chosen, else 0. The
// host draws into the work store afterwards, whatever happened.
int CallPickoraSetKeszulekTipus(HWND owner, const char* signCode, int symbolNumber, int32_t* type, int32_t* nominal,
                                uint8_t* record, int scopeFlags, const char* maker);
// KeszulekAdatKivalaszt for a type of the module's data folder's store or of the maker's database
// (a 33-byte maker identity or null); 1 when a nominal datum above 0 was chosen, else 0.
int CallPickoraKeszulekAdatKivalaszt(HWND owner, int type, int32_t* nominal, const char* maker, char* text64);

}  // namespace schemora
