// The recording double of the exports of <hubrix/qualified.h>.
#include <string.h>

#include <string>

#include <hubrix/qualified.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

// Database calls for makers and symbols are recorded, and their answers come from named results,
// so nothing here opens, reads or writes a database. Fallbacks differ by call: opening and
// reopening answer -1, several loads answer 1, and unit lookups answer the default unit passed in.
// Output buffers and records are emptied or zeroed before returning, apart from the cases noted
// below. Windows passed without a parameter name are left out of the record.
int GetSingleLineProjectIndent(void) {
  Record("GetSingleLineProjectIndent");
  return static_cast<int>(Result("GetSingleLineProjectIndent"));
}

int OpenQualifiedDataBase_Symbol(HWND owner, int kind) {
  Record("OpenQualifiedDataBase_Symbol", {Ptr(owner), kind});
  return static_cast<int>(Result("OpenQualifiedDataBase_Symbol", -1));
}

int UnitNumber_From_SymbolNumber(int defaultUnit, int symbolNumber, int kind) {
  Record("UnitNumber_From_SymbolNumber", {defaultUnit, symbolNumber, kind});
  // The caller's own default comes back unless a result is set, so a default unit of 12 gives 12
  // for any symbol number.
  return static_cast<int>(Result("UnitNumber_From_SymbolNumber", defaultUnit));
}

int OpenQualifiedDataBase_Manufacturer(HWND owner, int kind, const char* name, int report) {
  Record("OpenQualifiedDataBase_Manufacturer", {Ptr(owner), kind, report}, {Text(name)});
  // A test may answer per maker ("OpenQualifiedDataBase_Manufacturer.<name>") and per maker and
  // kind ("OpenQualifiedDataBase_Manufacturer.<name>.<kind>").
  const std::string perMaker = std::string("OpenQualifiedDataBase_Manufacturer.") + (name ? name : "");
  const std::string perKind = perMaker + "." + std::to_string(kind);
  // The most specific key wins. For the name "ABC" and kind 2 the order is the key ending in
  // ".ABC.2", then ".ABC", then the plain name, then -1. A result set for one maker therefore
  // leaves the others on the general answer.
  return static_cast<int>(
      Result(perKind.c_str(), Result(perMaker.c_str(), Result("OpenQualifiedDataBase_Manufacturer", -1))));
}

int GetOpenedQualifiedDataBase_Manufacturer(HWND owner, int kind, const char* name) {
  Record("GetOpenedQualifiedDataBase_Manufacturer", {Ptr(owner), kind}, {Text(name)});
  return static_cast<int>(Result("GetOpenedQualifiedDataBase_Manufacturer"));
}

void GetManufacturerNameText(ManufacturerRef maker, int makerNumber, char* buffer, int size) {
  // The name is read up to its terminator or the end of the field, whichever comes first, so a
  // name that fills the field without a terminator isn't read past its end.
  Record("GetManufacturerNameText", {makerNumber, size}, {std::string(maker.name, strnlen(maker.name, sizeof maker.name))});
  if (buffer && size > 0) buffer[0] = 0;
}

int SetQualifiedDataBase_Name(HWND, int kind, const char* name, char* buffer, int size) {
  Record("SetQualifiedDataBase_Name", {kind, size}, {Text(name)});
  // The buffer is emptied even when the test sets a nonzero result; the name passed in isn't
  // copied to it.
  if (buffer && size > 0) buffer[0] = 0;
  return static_cast<int>(Result("SetQualifiedDataBase_Name"));
}

int GetQualifiedDataBaseStateType_Manufacturer(HWND, int kind) {
  Record("GetQualifiedDataBaseStateType_Manufacturer", {kind});
  return static_cast<int>(Result("GetQualifiedDataBaseStateType_Manufacturer"));
}

int GetQualifiedDataBaseStateType_Symbol(HWND, int kind) {
  Record("GetQualifiedDataBaseStateType_Symbol", {kind});
  return static_cast<int>(Result("GetQualifiedDataBaseStateType_Symbol"));
}

// Behaves as if no property were stored: the caller gets the fallback text, cut to the buffer. No
// result is returned and none can be set.
void LoadQualifiedDataBaseState_Property(HWND, int kind, const char* key, const char* fallback, char* buffer,
                                         int size) {
  Record("LoadQualifiedDataBaseState_Property", {kind, size}, {Text(key), Text(fallback)});
  if (buffer && size > 0) {
    buffer[0] = 0;
    // strncat adds a terminator after the characters it copies, so one byte is kept for it. With a
    // size of 4 the fallback "abcdef" becomes "abc", and a size of 1 leaves the text empty.
    if (fallback) strncat(buffer, fallback, static_cast<size_t>(size - 1));
  }
}

void LoadQualifiedDataBaseState_Property_Int(HWND, int kind, const char* key, int* value, int* remembered, int lowest,
                                             int highest) {
  Record("LoadQualifiedDataBaseState_Property_Int", {kind, lowest, highest}, {Text(key)});
  // The remembered value is handed back as it is. The limits are recorded but not applied, so a
  // remembered 50 with a highest of 10 still gives 50. If either pointer is null, nothing is
  // written.
  if (value && remembered) *value = *remembered;
}

// Works like the Int call above, except that the two limits are unnamed and so don't appear in the
// record.
void LoadQualifiedDataBaseState_Property_Double(HWND, int kind, const char* key, double* value, double* remembered,
                                                double, double) {
  Record("LoadQualifiedDataBaseState_Property_Double", {kind}, {Text(key)});
  if (value && remembered) *value = *remembered;
}

int LoadQualifiedDataBaseState_Property_State(HWND, int kind, const char* key) {
  Record("LoadQualifiedDataBaseState_Property_State", {kind}, {Text(key)});
  return static_cast<int>(Result("LoadQualifiedDataBaseState_Property_State"));
}

// The remembered buffer is unnamed and stays as it was, so a save here isn't seen by a later load
// that relies on it; the new value is found in the record.
void SaveQualifiedDataBaseState_Property(HWND, int kind, const char* key, char*, const char* value, int size) {
  Record("SaveQualifiedDataBaseState_Property", {kind, size}, {Text(key), Text(value)});
}

// The new value goes into the record, but the remembered one behind the pointer isn't updated.
void SaveQualifiedDataBaseState_Property_Int(HWND, int kind, const char* key, int*, int value) {
  Record("SaveQualifiedDataBaseState_Property_Int", {kind, value}, {Text(key)});
}

// Neither the remembered number nor the new one is recorded, so a test can check the kind and key
// of this save but not its value.
void SaveQualifiedDataBaseState_Property_Double(HWND, int kind, const char* key, double*, double) {
  Record("SaveQualifiedDataBaseState_Property_Double", {kind}, {Text(key)});
}

void SaveQualifiedDataBaseState_Property_State(HWND, int kind, const char* key, int*, int value) {
  Record("SaveQualifiedDataBaseState_Property_State", {kind, value}, {Text(key)});
}

int DetectionQualifiedDataBaseType_Manufacturer(HWND, int kind) {
  Record("DetectionQualifiedDataBaseType_Manufacturer", {kind});
  return static_cast<int>(Result("DetectionQualifiedDataBaseType_Manufacturer"));
}

int ReOpenQualifiedDataBase_Manufacturer(HWND, int kind, int slot, int* write) {
  // The write access asked for is recorded as it came in, with -1 for a null pointer, and it isn't
  // changed by the call.
  Record("ReOpenQualifiedDataBase_Manufacturer", {kind, slot, write ? *write : -1});
  // A test may answer per slot ("ReOpenQualifiedDataBase_Manufacturer.<slot>").
  const std::string perSlot = "ReOpenQualifiedDataBase_Manufacturer." + std::to_string(slot);
  // A result for the slot goes before the general one: for slot 3 the key ending in ".3" is tried
  // first, then the plain name, then -1. The kind is recorded but plays no part in the choice.
  return static_cast<int>(Result(perSlot.c_str(), Result("ReOpenQualifiedDataBase_Manufacturer", -1)));
}

int ReOpenQualifiedDataBase_Symbol(HWND, int kind, int* write) {
  Record("ReOpenQualifiedDataBase_Symbol", {kind, write ? *write : -1});
  return static_cast<int>(Result("ReOpenQualifiedDataBase_Symbol", -1));
}

void CloseQualifiedDataBase_Manufacturer(HWND, int kind, int slot) {
  Record("CloseQualifiedDataBase_Manufacturer", {kind, slot});
}

void CloseQualifiedDataBase_Symbol(HWND, int kind) { Record("CloseQualifiedDataBase_Symbol", {kind}); }

void CloseAllQualifiedDataBase(HWND) { Record("CloseAllQualifiedDataBase"); }

// The write flag and the unit are both input and output: each keeps its incoming value when no
// result is set, so the caller must give them a value before the call.
int SetQualifiedDataBaseType_Manufacturer(HWND, int kind, int* unit, char* name, int size, int* write) {
  // The write access asked for is recorded; the permission given is the asked one unless a test
  // sets "SetQualifiedDataBaseType_Manufacturer.write".
  Record("SetQualifiedDataBaseType_Manufacturer", {kind, size, write ? *write : -1});
  if (write) *write = static_cast<int>(Result("SetQualifiedDataBaseType_Manufacturer.write", *write));
  // The name comes back empty even if the test sets a unit, so a caller can't take the maker's
  // name from here.
  if (name && size > 0) name[0] = 0;
  // The unit the database was opened as, when a test sets one.
  if (unit) *unit = static_cast<int>(Result("SetQualifiedDataBaseType_Manufacturer.unit", *unit));
  return static_cast<int>(Result("SetQualifiedDataBaseType_Manufacturer"));
}

int GetSelectedQualifiedDataBase_ManufacturerData(HWND, int kind, ManufacturerRef* maker) {
  Record("GetSelectedQualifiedDataBase_ManufacturerData", {kind});
  // The maker is zeroed although the fallback answer is 1, so by default the caller gets a nonzero
  // answer together with an empty name.
  if (maker) memset(maker, 0, sizeof *maker);
  return static_cast<int>(Result("GetSelectedQualifiedDataBase_ManufacturerData", 1));
}

int GetSelectedQualifiedDataBase_ManufacturerUnit(HWND, int kind, ManufacturerRef* maker) {
  Record("GetSelectedQualifiedDataBase_ManufacturerUnit", {kind});
  if (maker) memset(maker, 0, sizeof *maker);
  // The fallback unit is 12, not 0 or 1, so a test that expects another unit has to set it.
  return static_cast<int>(Result("GetSelectedQualifiedDataBase_ManufacturerUnit", 12));
}

int GetQualifiedDataBase_Manufacturer_ListaNumber(HWND, int kind, const char* name) {
  Record("GetQualifiedDataBase_Manufacturer_ListaNumber", {kind}, {Text(name)});
  // The fallback is -1, not 0, so a test that needs a place in the list must set one.
  return static_cast<int>(Result("GetQualifiedDataBase_Manufacturer_ListaNumber", -1));
}

int GetFromModul_Manufacturer(int moduleKind) {
  Record("GetFromModul_Manufacturer", {moduleKind});
  return static_cast<int>(Result("GetFromModul_Manufacturer"));
}

int UnitNumber_From_ManufacturerName(HWND, const char* name, int defaultUnit, int kind) {
  Record("UnitNumber_From_ManufacturerName", {defaultUnit, kind}, {Text(name)});
  // As with symbol numbers, the default unit is the answer unless a result is set, whatever the
  // name.
  return static_cast<int>(Result("UnitNumber_From_ManufacturerName", defaultUnit));
}

int LoadQualifiedDataBase_ManufacturerData(HWND, int unit, char* ownerCode, QualifiedDataSheet* sheet) {
  Record("LoadQualifiedDataBase_ManufacturerData", {unit});
  // Seven bytes are cleared without a size being passed, so a non-null owner code buffer must be
  // at least that long.
  if (ownerCode) memset(ownerCode, 0, 7);
  if (sheet) memset(sheet, 0, sizeof *sheet);
  return static_cast<int>(Result("LoadQualifiedDataBase_ManufacturerData", 1));
}

int GetDataQualifiedDataBase_Manufacturer(HWND, int unit, const char* name, int group, int slot, const char* fileName) {
  Record("GetDataQualifiedDataBase_Manufacturer", {unit, group, slot}, {Text(name), Text(fileName)});
  // Falls back to 1, but no file is created or written under the given name.
  return static_cast<int>(Result("GetDataQualifiedDataBase_Manufacturer", 1));
}

void ReLoadDataQualifiedDataBase_Manufacturer(HWND, int kind) {
  Record("ReLoadDataQualifiedDataBase_Manufacturer", {kind});
}

// The buffer's address is recorded but its entries are not filled, so they keep what the caller
// put there even though the fallback answer is 1.
int LoadQualifiedDataBase_ManufacturerData_Versions(int unit, int count, QualifiedVersionEntry* buffer) {
  Record("LoadQualifiedDataBase_ManufacturerData_Versions", {unit, count, Ptr(buffer)});
  return static_cast<int>(Result("LoadQualifiedDataBase_ManufacturerData_Versions", 1));
}

HBITMAP LoadLogoQualifiedDataBase_Manufacturer(HWND, int unit, const char* fileName, int size) {
  Record("LoadLogoQualifiedDataBase_Manufacturer", {unit, size}, {Text(fileName)});
  // There is no bitmap to draw or delete; a caller has to cope with a null handle, and no result
  // can change that.
  return nullptr;
}

int LoadPlanQualifiedVersions(int planUnit, QualifiedVersions* versions) {
  Record("LoadPlanQualifiedVersions", {planUnit});
  // All version numbers come back as 0. A test can set the return value but not the numbers, in
  // contrast to LoadQualifiedDataVersions.
  if (versions) memset(versions, 0, sizeof *versions);
  return static_cast<int>(Result("LoadPlanQualifiedVersions", 1));
}

int LoadQualifiedDataVersions(int masterUnit, QualifiedVersions* versions) {
  Record("LoadQualifiedDataVersions", {masterUnit});
  if (versions) {
    // The record is cleared first so that parts other than the three numbers are zero as well.
    memset(versions, 0, sizeof *versions);
    // Each number has its own key, from "LoadQualifiedDataVersions[0]" to
    // "LoadQualifiedDataVersions[2]", and is 0 when not set. Setting only the one with [1] to 5
    // gives 0, 5, 0.
    for (int k = 0; k < 3; ++k)
      versions->numbers[k] = static_cast<int32_t>(Result(("LoadQualifiedDataVersions[" + std::to_string(k) + "]").c_str(), 0));
  }
  return static_cast<int>(Result("LoadQualifiedDataVersions", 1));
}

// The versions come by value and their three numbers go into the record, which is where a test
// checks what would be written; the fallback answer is 0.
int WritePlanQualifiedVersions(int planUnit, QualifiedVersions versions) {
  Record("WritePlanQualifiedVersions", {planUnit, versions.numbers[0], versions.numbers[1], versions.numbers[2]});
  return static_cast<int>(Result("WritePlanQualifiedVersions"));
}

int WriteQualifiedDataVersions(int masterUnit, QualifiedVersions versions) {
  Record("WriteQualifiedDataVersions", {masterUnit, versions.numbers[0], versions.numbers[1], versions.numbers[2]});
  return static_cast<int>(Result("WriteQualifiedDataVersions"));
}

// Only the kinds and the unit are recorded. The versions behind the pointer are neither read nor
// changed, and the same holds for the two check calls below.
void SaveQualifiedDataVersions(int kind0, int kind1, int kind2, int masterUnit, QualifiedVersions*) {
  Record("SaveQualifiedDataVersions", {kind0, kind1, kind2, masterUnit});
}

void CheckPlanQualifiedVersions(HWND, int kind0, int kind1, int kind2, int planUnit, QualifiedVersions*) {
  Record("CheckPlanQualifiedVersions", {kind0, kind1, kind2, planUnit});
}

void CheckQualifiedPlanVersions(HWND, int kind0, int kind1, int kind2, int masterUnit, QualifiedVersions*) {
  Record("CheckQualifiedPlanVersions", {kind0, kind1, kind2, masterUnit});
}

// The maker's version and name are recorded, and the list control isn't filled.
void GetQualifiedDataBase_Property(HWND, ManufacturerRef maker, int kind, int listControlId) {
  Record("GetQualifiedDataBase_Property", {kind, listControlId, maker.version},
         {std::string(maker.name, strnlen(maker.name, sizeof maker.name))});
}

void GetQualifiedSymbols_Property(HWND, int kind, int listControlId) {
  Record("GetQualifiedSymbols_Property", {kind, listControlId});
}

void ShowQualifiedDataBaseVersionsBox(HWND, int controlId) { Record("ShowQualifiedDataBaseVersionsBox", {controlId}); }

void ManufacturerDLGListBMPDraw(HDC, RECT, int group, int slot) { Record("ManufacturerDLGListBMPDraw", {group, slot}); }

void ManufacturerLogoBMPDrawInButton(HWND, int controlId, int kind, int slot) {
  Record("ManufacturerLogoBMPDrawInButton", {controlId, kind, slot});
}

// The logo isn't drawn. The maker's name is recorded with the same bounded read as in
// GetManufacturerNameText.
int DrawManufacturerLogoButton(HWND, int controlId, ManufacturerRef maker, int kind, int makerNumber) {
  Record("DrawManufacturerLogoButton", {controlId, kind, makerNumber},
         {std::string(maker.name, strnlen(maker.name, sizeof maker.name))});
  return static_cast<int>(Result("DrawManufacturerLogoButton"));
}

// The versions are unnamed and not recorded here, unlike in WritePlanQualifiedVersions, so a test
// sees the kinds and the plan unit but not the numbers.
void SavePlanQualifiedVersions(int kind0, int kind1, int kind2, int planUnit, QualifiedVersions) {
  Record("SavePlanQualifiedVersions", {kind0, kind1, kind2, planUnit});
}
