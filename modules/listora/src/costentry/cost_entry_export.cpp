// KoltsegMegadas of the database lists: the cost entry of a master-data element over the shared
// routine (common/lists/cost_entry), from this module's resource library. The lists look article
// codes up in the material store of their list folder; the material picker is not loaded here, so
// the item dialog takes a typed article code only. The record may be edited only while the host's
// plan is writable.
#include "costentry/cost_entry_export.h"

#include "common/base/module_state.h"
#include "common/lists/cost_entry.h"
#include "common/masterdata/masterdata_files.h"
#include "libs/datascope/data_scope.h"
#include "records/appl_dll_vez_mu.h"
#include "store/list_page_store.h"

namespace listora {
namespace {

int FindListMaterial(const char* code, int* material) {
  if (!code || !material) return 1;
  if (datascope::Scope().scope == datascope::kScopeQualified) return 0;
  return FindMaterialNumberInFolder(Store().listFolder, code, material);
}

int NoMaterialPicker(HWND, int, int*, char*, char*, ManufacturerRef*) { return 0; }
int ListPickerFlags() { return 0x20; }
bool ListManufacturerScope() { return datascope::Scope().scope == datascope::kScopeQualified; }
bool ListPlanWritable() {
  const ApplDllVezMu* host = common::Module().host;
  return host && host->plan_writable != 0;
}

void InstallListCostEntryHooks() {
  common::CostEntryHooks& h = common::CostEntry();
  h.findMaterial = FindListMaterial;
  h.pickMaterial = NoMaterialPicker;
  h.pickerFlags = ListPickerFlags;
  h.manufacturerScope = ListManufacturerScope;
  h.editAllowed = ListPlanWritable;
}

}  // namespace
}  // namespace listora

// 1 after OK, 0 after Cancel, the negative result of a failed write of the record.
extern "C" __attribute__((visibility("default"))) int KoltsegMegadas(HWND window, int unit, int level, int element,
                                                                     int segment, int editable, int connectedItems) {
  try {
    listora::InstallListCostEntryHooks();
    return common::RunCostEntry(window, unit, level, element, segment, editable, connectedItems);
  } catch (...) {
    return 0;
  }
}
