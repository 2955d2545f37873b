// The exports of the selection library Pickora, declared once for the library that defines them,
// the modules that load them by name and the tests' stand-in of the library. A caller takes the
// pointer type from here (decltype), so no side can call an export through a pointer of another
// type: a parameter changed on one side no longer compiles on the other.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/type_change_request.h"

extern "C" {

// Binds the library to the calling module's two records; 0 when it cannot work.
ZARVO_EXPORT int SetTorzsMain(ApplDllVezMu* host, Ond* ond);

// SetAnyag(owner, sub-group out, material in/out, sub-group name [41], material name [41], article
// code [15], scope flags, the caller's source text or null, the required property kind 0..4).
ZARVO_EXPORT int SetAnyag(HWND owner, int* subGroup, int* material, char* subGroupName, char* materialName, char* code,
                          int scopeFlags, char* source, int requiredKind);

// SetKabelTipus(owner, type, construction, cores, type name, construction name, core names,
// optical flag, scope flags, the caller's source text or null).
ZARVO_EXPORT int SetKabelTipus(HWND owner, int16_t* type, int16_t* construction, int* cores, char* typeName,
                               char* constructionName, char* coreNames, uint8_t* optical, int scopeFlags, char* source);

// SetSorkapocsTipus(owner, type, code, type name, code name, optical code [12] or null, tier data
// [9] or null, accessories allowed, scope flags, source text or null).
ZARVO_EXPORT int SetSorkapocsTipus(HWND owner, int* type, int* code, char* typeName, char* codeName, char* optical,
                                   char* tiers, int accessories, int scopeFlags, char* source);

// The device type pickers: the master-database module's take-over, the circuit module's device
// entry and the type change with its request record.
ZARVO_EXPORT int KeszulekTipusKiv(HWND owner, int32_t* type, char* typeName, int32_t* nominal, char* value1,
                                  char* value2, char* value3, int scopeFlags, const char* maker);
ZARVO_EXPORT int SetKeszulekTipus(HWND owner, const char* signCode, int symbolNumber, int32_t* type, int32_t* nominal,
                                  uint8_t* record, int scopeFlags, const char* maker);
ZARVO_EXPORT int SetDeviceType(HWND owner, int scopeFlags, const char* maker, int32_t* type, int32_t* nominal,
                               TypeChangeRequest request);

// The nominal data of one type.
ZARVO_EXPORT int KeszulekAdatKivalaszt(HWND owner, const char* folder, const char* maker, int type, int32_t* nominal,
                                       char* value1, char* value2, char* value3, char* text);

// A circuit symbol by number.
ZARVO_EXPORT int SetAramSzimbol(HWND owner, int* number);

// A symbol of a kind (4 circuit, 5 single-line, 6 arrangement, 7 cabinet) from the project's store
// or the certified one: 1 with its number and 36-byte name, its drawing left in the host's paste
// store; the caller's flag (1 first choice of a command, 0 choosing again), a group preset, the
// cabinet view output (kind 7), the option flags (0: the picker's defaults) and the ask-view value.
ZARVO_EXPORT int SetSzimbol(HWND owner, int type, int* number, char* name, int reserved, int groupPreset, int* view,
                            int flags, int askView);

}  // extern "C"

namespace pickora_exports {
using SetTorzsMainProc = decltype(&SetTorzsMain);
using SetAnyagProc = decltype(&SetAnyag);
using SetKabelTipusProc = decltype(&SetKabelTipus);
using SetSorkapocsTipusProc = decltype(&SetSorkapocsTipus);
using KeszulekTipusKivProc = decltype(&KeszulekTipusKiv);
using SetKeszulekTipusProc = decltype(&SetKeszulekTipus);
using SetDeviceTypeProc = decltype(&SetDeviceType);
using KeszulekAdatKivalasztProc = decltype(&KeszulekAdatKivalaszt);
using SetAramSzimbolProc = decltype(&SetAramSzimbol);
using SetSzimbolProc = decltype(&SetSzimbol);
}  // namespace pickora_exports
