// The material picker of the selection library: loaded by name for one choice and freed at once.
#include "common/titleblock/material_picker.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/entry/module_state.h"
#include "common/masterdata/element_records.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {
namespace {

constexpr int kMaterialUnit = 12;
constexpr int kCostSegment = 3;
constexpr int kMaterialLevel = 3;

using SetTorzsMainProc = int (*)(ApplDllVezMu*, Ond*);
using SetAnyagProc = int (*)(HWND, int*, int*, char*, char*, void*, int, char*, int);

void Missing(HWND owner, const char* text) { StrovanBoxQuestion(owner, Module().resources, 11, text, 16, 0); }

template <class F>
F Entry(HMODULE library, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// The library is freed on every path once it was loaded.
struct LibraryHold {
  HMODULE library;
  ~LibraryHold() {
    if (library) FreeLibrary(library);
  }
};

MaterialPropertyRecord& Properties() {
  static MaterialPropertyRecord record{};
  return record;
}

}  // namespace

MaterialPropertyRecord& MaterialProperties() { return Properties(); }

}  // namespace common

int SelectMaterialFromMasterData(HWND owner, int* group, int* material, char* groupName, char* name, char* costCode,
                                 void* data, int codeFlag, char* manufacturer, int a, int propertyFlag) {
  char path[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\Strovan\\Pickora.dll", path, sizeof path);
  if (costCode) memset(costCode, 0, 11);
  common::LibraryHold hold{LoadLibraryA(path)};
  if (!hold.library) {
    common::Missing(owner, "Pickora.Dll");
    return 0;
  }
  auto setTorzsMain = common::Entry<common::SetTorzsMainProc>(hold.library, "SetTorzsMain");
  if (!setTorzsMain) {
    common::Missing(owner, "Proc: SetTorzsMain");
    return 0;
  }
  if (!setTorzsMain(common::Module().host, common::Module().ond)) return 0;
  auto setAnyag = common::Entry<common::SetAnyagProc>(hold.library, "SetAnyag");
  if (!setAnyag) {
    common::Missing(owner, "Proc: SetAnyag");
    return 0;
  }
  const int chosen = setAnyag(owner, group, material, groupName, name, data, a, manufacturer, propertyFlag);
  if (!chosen || !group || *group <= 0 || !material) return 0;
  if (codeFlag || propertyFlag) {
    // The module's material data (unit 12), which the picker leaves open for the caller.
    if (codeFlag && costCode && ReadCostData(common::kMaterialUnit, common::kMaterialLevel, *material,
                                             common::kCostSegment) >= 0)
      memcpy(costCode, common::ElementRecords().cost.quantityUnit, 11);  // the 11-byte code of the cost data
    if (propertyFlag)
      LoadMaterialProperies(common::kMaterialUnit, *material, common::MaterialProperties().bytes);
  }
  if (manufacturer) memset(manufacturer, 0, 33);
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  DataBaseUnitClose(common::kMaterialUnit);
  return 1;
}
