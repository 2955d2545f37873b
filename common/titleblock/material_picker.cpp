// The material picker of the selection library: loaded by name for one choice and freed at once.
#include "common/titleblock/material_picker.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/pickora_binding.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "common/masterdata/pickora_exports.h"

namespace common {
namespace {

constexpr int kMaterialUnit = 12;
constexpr int kCostSegment = 3;
constexpr int kMaterialLevel = 3;

// SetAnyag(window, sub-group, material, sub-group name [41], material name [41], article code [15],
// choice flags, 0, 0).
using SetAnyagProc = pickora_exports::SetAnyagProc;

MaterialPropertyRecord& Properties() {
  static MaterialPropertyRecord record{};
  return record;
}

constexpr int kMaterialKind = 8;
constexpr int kFirstMakerKind = 3;

// The material database a choice is made in: the module's own (unit 12) unless certified maker
// databases of materials are in use (kind 8 of the certified-database table); then the selected
// one, whose entry is null when the selection lies outside the kind's slots.
struct MaterialSource {
  bool certified = false;
  const QualifiedDataBaseSlot* entry = nullptr;
  int unit = kMaterialUnit;
};

MaterialSource SelectedMaterialSource() {
  MaterialSource source;
  const Ond* ond = Module().ond;
  const QualifiedDataBaseTable* table = ond ? ond->qualified_databases : nullptr;
  if (!table || table->kinds[kMaterialKind].qualified != 1) return source;
  source.certified = true;
  const int slot = table->kinds[kMaterialKind].selected;
  if (slot < 0 || slot >= QUALIFIED_MAKER_SLOTS) return source;
  source.entry = &table->slots[QUALIFIED_SYMBOL_KINDS + (kMaterialKind - kFirstMakerKind) * QUALIFIED_MAKER_SLOTS + slot];
  source.unit = source.entry->unit;
  return source;
}

// False (after a stop box) when the selected certified database cannot be read.
bool UsableMaterialSource(HWND owner, const MaterialSource& source) {
  if (!source.certified) return true;
  const char* failure = nullptr;
  if (!source.entry)
    failure = "Rendszer hiba: [2001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!";
  else if (source.unit < 17 || source.unit > 127)
    failure = "Rendszer hiba: [2002]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!";
  if (!failure) return true;
  MessageBoxA(owner, failure, "ERROR", MB_OK | MB_ICONSTOP);
  return false;
}

}  // namespace

MaterialPropertyRecord& MaterialProperties() { return Properties(); }

int ChosenMaterialSource(HWND owner, char* makerName, int32_t* version) {
  if (makerName) memset(makerName, 0, 24);
  if (version) *version = 0;
  const MaterialSource source = SelectedMaterialSource();
  if (!UsableMaterialSource(owner, source)) return -1;
  if (source.entry) {
    if (makerName) memcpy(makerName, source.entry->name, 24);
    if (version) *version = source.entry->version;
  }
  return source.unit;
}

}  // namespace common

int PickMaterialFromSelectionLibrary(HWND owner, int* group, int* material, char* groupName, char* name, char* code15,
                                     int flags, char* maker, int mode) {
  return common::CallPickora<common::SetAnyagProc>(owner, "SetAnyag", [&](common::SetAnyagProc setAnyag) {
    const int chosen = setAnyag(owner, group, material, groupName, name, code15, flags, maker, mode);
    return chosen && group && *group > 0 && material ? 1 : 0;
  });
}

int SelectMaterialFromMasterData(HWND owner, int* group, int* material, char* groupName, char* name, char* costCode,
                                 void* data, int codeFlag, char* manufacturer, int a, int propertyFlag) {
  if (costCode) memset(costCode, 0, 11);
  if (!PickMaterialFromSelectionLibrary(owner, group, material, groupName, name, static_cast<char*>(data), a)) return 0;
  // The module's material data (unit 12), which the picker leaves open for the caller, or the
  // certified maker database the choice was made in.
  const common::MaterialSource source = common::SelectedMaterialSource();
  if ((codeFlag || propertyFlag) && !common::UsableMaterialSource(owner, source)) return 0;
  if (codeFlag && costCode &&
      ReadCostData(source.unit, common::kMaterialLevel, *material, common::kCostSegment) >= 0)
    memcpy(costCode, common::ElementRecords().cost.quantityUnit, 11);  // the 11-byte code of the cost data
  if (propertyFlag) LoadMaterialProperies(source.unit, *material, common::MaterialProperties().bytes);
  if (manufacturer) {
    memset(manufacturer, 0, 33);
    // The maker's name (24 characters) and its database's number behind it.
    if (source.entry) {
      memcpy(manufacturer, source.entry->name, 24);
      memcpy(manufacturer + 24, &source.entry->version, 4);
    }
  }
  if (!source.certified) {
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(common::kMaterialUnit);
  }
  return 1;
}
