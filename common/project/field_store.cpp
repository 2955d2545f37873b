// Opening the field store of a field ("Mezo.Dat" in its folder) with its signature ladder and
// write policy, and the plan state record of the current field ("Mezo.Sta").
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace common {

const char kFieldDataSignature[] = "FieldData for Brinvexo STROVAN V100L";

bool IsAcceptedFieldSignature(const char* signature) {
  static const char* const kAccepted[] = {
      kFieldDataSignature,
      "FieldDataBase for Brinvexo STROVAN V6.3L",
      "FieldDataBase for Brinvexo STROVAN V6.4L",
      "FieldDataBase for Brinvexo STROVAN V7.0L",
      "FieldData for Brinvexo STROVAN V9.1L",
      "FieldData for Brinvexo STROVAN V9.0L",
      "FieldData for Brinvexo STROVAN V8.5L",
      "FieldData for Brinvexo STROVAN V8.4L",
      "FieldData for Brinvexo STROVAN V8.3L",
      "FieldData for Brinvexo STROVAN V8.0L",
  };
  if (!signature) return false;
  for (const char* s : kAccepted)
    if (strcmp(signature, s) == 0) return true;
  return false;
}

void MakeFieldStoreReadOnly() {
  Ond* ond = Module().ond;
  if (ond) ond->field_store_writable = 0;
  if (Module().host) Module().host->plan_writable = 0;
  if (Stores().fieldOpen) SetDataBaseOnlyReadAble(Stores().fieldUnit);
}

namespace {

std::string Slot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

std::string ProjectName() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return std::string();
  return Slot(ond->system_state->project_name, sizeof ond->system_state->project_name);
}

// A stop message of the module's resource library with one button.
void ShowStop(HWND owner, int id, const std::string& text) {
  StrovanBoxQuestion(owner, Module().resources, id, text.c_str(), 16, 0);
}

bool FieldStoreWritable() {
  const Ond* ond = Module().ond;
  return ond && ond->field_store_writable;
}

int OpenOtherField(int field, int unit, int mode) {
  ProjectSettingsRecord* s = Module().settings;
  if (!s) return 1;
  uint8_t kept = s->current_field;
  s->current_field = static_cast<uint8_t>(field);
  char path[MAX_PATH];
  MakeFieldFilePath("Mezo", ".Dat", path);
  s->current_field = kept;
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  return DataBaseUnitOpen(unit, path, mode) < 0 ? 1 : 0;
}

}  // namespace

}  // namespace common

using common::Module;
using common::Stores;

int OpenFieldDataFile(HWND owner, int showError) {
  Ond* ond = Module().ond;
  ApplDllVezMu* host = Module().host;
  if (!ond || !host) return 1;
  ond->field_store_writable = 0;
  host->plan_writable = 0;
  char path[MAX_PATH];
  MakeFieldFilePath("Mezo", ".Dat", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  int result = DataBaseUnitOpen(Stores().fieldUnit, path, 1);
  if (result < 0) return 1;
  if (result == 0 && ond->project_version_code == 39) {
    ond->field_store_writable = 1;
    host->plan_writable = 1;
  }
  Stores().fieldOpen = true;
  char signature[64] = {0};
  bool read = DataBaseNameRead(Stores().fieldUnit, 0, 1, signature, sizeof signature) >= 0;
  if (read && common::IsAcceptedFieldSignature(signature)) return 0;
  // A store that is not a field store of ours is neither kept open nor left writable.
  DataBaseUnitClose(Stores().fieldUnit);
  Stores().fieldOpen = false;
  ond->field_store_writable = 0;
  host->plan_writable = 0;
  if (read && showError) {
    const FieldHeaderRecord& h = Stores().fieldHeader;
    common::ShowStop(owner, 51, common::ProjectName() + " - :" + common::Slot(h.name, sizeof h.name));
  }
  return 1;
}

int OpenFieldData(HWND owner, int field) {
  Ond* ond = Module().ond;
  ProjectSettingsRecord* s = Module().settings;
  if (!ond || !s) return 1;
  s->current_field = static_cast<uint8_t>(field);
  Stores().fieldOpen = false;
  ond->field_store_writable = 0;
  if (field == 0) {
    common::ShowStop(owner, 53, common::ProjectName());
    return 1;
  }
  ReadCurrentFieldHeader(Stores().projectUnit);
  const FieldHeaderRecord& h = Stores().fieldHeader;
  if (h.state != 2) {
    common::ShowStop(owner, 54, common::ProjectName() + " - :" + common::Slot(h.id, sizeof h.id));
    return 1;
  }
  if (OpenFieldDataFile(owner, 1) != 0) return 1;
  ond->field_state = 0;
  LoadFieldPlanState(1);
  ReadProjectHeader(Stores().projectUnit);
  ReadFieldTable(Stores().projectUnit);
  return 0;
}

int OpenMezoDataOnlyForRead(int field, int unit) { return common::OpenOtherField(field, unit, 0); }

int OpenMezoDataForWrite(int field, int unit) { return common::OpenOtherField(field, unit, 1); }

void ResetPlanStateRecord(void) {
  PlanStateRecord* p = Module().planState;
  if (!p) return;
  memset(p, 0, sizeof *p);
  p->change_marker = 255;
  common::SetSlot(p->version, "V7.00");
  p->plan_kind = 255;
  p->place_number = -1;
  p->place_panel = 255;
  p->current_page = -1;
  p->page_of_kind_1 = p->page_of_kind_2 = p->page_of_kind_8 = p->page_of_kind_10 = -1;
  p->page_of_kind_6 = p->page_of_kind_3 = p->page_of_kind_4 = -1;
  p->chart_kind = 3;
  p->technical_plan_number = p->page_of_kind_12 = p->page_of_kind_16 = -1;
  p->page_of_kind_18 = p->page_of_kind_20 = -1;
}

void LoadFieldPlanState(int withMarkers) {
  Ond* ond = Module().ond;
  PlanStateRecord* p = Module().planState;
  if (!ond || !p || ond->field_state) return;
  ResetPlanStateRecord();
  if (Stores().fieldOpen) {
    char path[MAX_PATH];
    if (common::FieldStoreWritable()) {
      MakeFieldFilePath("Mezo", ".Sta", path);
    } else {
      common::FieldPlanStateTempPath(path, nullptr);
    }
    if (LoadDataState(path, p, sizeof *p) && !common::SlotIs(p->version, "V7.00")) {
      // A plan state of another layout: start from the reset values. One of a newer program also
      // keeps the field store from being written, so that its file is left as it is.
      if (common::CompareVersionText(p->version, sizeof p->version, "V7.00") == common::VersionOrder::Newer) {
        NewVersionDetectedError(nullptr);
        common::MakeFieldStoreReadOnly();
      }
      ResetPlanStateRecord();
    }
  }
  ond->field_state = 1;
  if (withMarkers) LoadFieldMarkeredPlanState(Stores().fieldUnit);
}

int SaveFieldPlanState(void) {
  PlanStateRecord* p = Module().planState;
  if (!p || !Stores().fieldOpen) return 0;
  char path[MAX_PATH];
  if (common::FieldStoreWritable()) {
    MakeFieldFilePath("Mezo", ".Sta", path);
  } else {
    char folder[MAX_PATH];
    common::FieldPlanStateTempPath(path, folder);
    common::CreateFolderChain(folder);
  }
  SaveDataState(path, p, sizeof *p);
  SaveFieldMarkeredPlanState(Stores().fieldUnit);
  return 0;
}
