// The module's side of the shared cost entry (see cost_hooks.h).
#include "devices/cost_hooks.h"

#include <string.h>

#include <hubrix/qualified.h>

#include "common/lists/cost_entry.h"
#include "common/titleblock/material_picker.h"
#include "devices/record_lists.h"
#include "libs/datascope/data_scope.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

// The selection library's material picker. The maker is the one whose certified material
// database the choice was made in, none for a material of the scope's own store (whose unit the
// binding closes again).
int PickMaterial(HWND owner, int flags, int* material, char* name41, char* code15, ManufacturerRef* maker) {
  int group = 0;
  char groupName[41] = {0}, costCode[11] = {0};
  ManufacturerRef chosen = {};
  static_assert(sizeof chosen == 33, "the binding's maker text");
  if (!SelectMaterialFromMasterData(owner, &group, material, groupName, name41, costCode, code15, 0,
                                    reinterpret_cast<char*>(&chosen), flags, 0))
    return 0;
  if (maker) *maker = chosen;
  return 1;
}

bool ManufacturerScope() { return Scope() == datascope::kScopeQualified; }

}  // namespace

int CostPickerFlags() {
  const datascope::ScopeState& s = datascope::Scope();
  if (Scope() == datascope::kScopeProject && ProjectOpen()) return 0x22;
  if (Scope() == datascope::kScopeCentral && s.centerInUse) return 0x28;
  if (Scope() == datascope::kScopeWorkspace && s.workInUse) return 0x24;
  return 0x20;
}

void InstallCostEntryHooks() {
  common::CostEntryHooks& h = common::CostEntry();
  h.findMaterial = FindMaterialByArticleCode;
  h.pickMaterial = PickMaterial;
  h.pickerFlags = CostPickerFlags;
  h.manufacturerScope = ManufacturerScope;
}

}  // namespace datora

extern "C" __attribute__((visibility("default"))) int KoltsegMegadas(HWND window, int unit, int level, int element,
                                                                     int segment, int editable, int connectedItems) {
  try {
    datora::InstallCostEntryHooks();
    return common::RunCostEntry(window, unit, level, element, segment, editable, connectedItems);
  } catch (...) {
    return 0;
  }
}
