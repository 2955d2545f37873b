// The technical plan store: open (create, upgrade the older layout), the plan list.
#include "common/pages/technical_plan_store.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "common/pages/page_source.h"
#include "common/project/project_paths.h"
#include "common/titleblock/stamp_data.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace common {

const char kTechnicalPlanSignature[] = "PlanDataBase for Brinvexo STROVAN V8.4";
const char kOldTechnicalPlanSignature[] = "PlanDataBase for Brinvexo STROVAN V6.0";

namespace {

constexpr int kListLevel = 0;
constexpr int kListElement = 1;
constexpr int kListSegment = 1;
constexpr int kPlanLevel = 1;
constexpr int kPlanCapacity = 256;
constexpr int kCompressSpareUnit = 11;
constexpr int kCompressBuffer = 2097152;
constexpr int kMessageOtherSignature = 93;


void SetWritable(int value) {
  if (Module().ond) Module().ond->edit_permission = value;
  if (Module().host) Module().host->plan_writable = value;
}

bool EditPermission() { return Module().ond && Module().ond->edit_permission; }

std::string ProjectName() {
  const Ond* ond = Module().ond;
  if (!ond || !ond->system_state) return std::string();
  const char* name = ond->system_state->project_name;
  return std::string(name, strnlen(name, sizeof ond->system_state->project_name));
}

void RefuseSignature(HWND parent) {
  char detail[256] = {0};
  VrSysString(173, detail, sizeof detail);
  std::string text = ProjectName() + " - :" + detail;
  if (text.size() > 255) text.resize(255);
  StrovanBoxQuestion(parent, Module().ond ? Module().ond->hubrix_resources : nullptr, kMessageOtherSignature,
                     text.c_str(), 16, 0);
}

void LogUpgradeFault(const char* step, int result) {
  char code[48];
  snprintf(code, sizeof code, "%s [%i]", step, result);
  SystemLogMap("Muszaki.Dat upgrade error", code);
}

// The older store is compressed into "Muszaki.Tmp" with the level of the plans given its
// capacity, and the copy is committed over "Muszaki.Dat" (flushed, then renamed in one step with
// write-through): until the rename the old file is whole and in use, and a failed step leaves it
// open as it was (reported to the system log).
// 1 when the store can no longer be used, else 0.
int UpgradeOldStore(int unit, const char* path) {
  char temporary[MAX_PATH];
  MakeFieldFilePath("Muszaki", ".Tmp", temporary);
  DeleteFileA(temporary);
  if (SetDataNewHiearc(unit, kPlanLevel, kPlanCapacity) < 0) return 1;
  void* buffer = GlobalAlloc(GMEM_FIXED, kCompressBuffer);
  if (!buffer) return 1;
  int compressed = DataBaseCompress(unit, kCompressSpareUnit, temporary, buffer, kCompressBuffer, nullptr);
  GlobalFree(buffer);
  if (compressed < 0) {
    DeleteFileA(temporary);
    LogUpgradeFault("compress", compressed);
    return 0;
  }
  DataBaseUnitClose(unit);
  common::AtomicFile copy(path, temporary);
  const bool replaced = copy.Commit();  // a failed commit removes the copy
  if (!replaced) LogUpgradeFault("replace", static_cast<int>(GetLastError()));
  // Either the new store or the old one, which the failed rename left in place.
  if (DataBaseUnitOpen(unit, path, 1) < 0) {
    TechnicalPlans().open = false;
    return 1;
  }
  if (replaced && DataBaseNameWrite(unit, kListLevel, kListElement, kTechnicalPlanSignature) < 0) return 1;
  return 0;
}

// Makes the technical plans the page source (the plan of the plan state).
void SelectTechnicalPlans() {
  const PlanStateRecord* p = Module().planState;
  SetPageListKind12(p ? p->technical_plan_number : 1);
}

}  // namespace

TechnicalPlanState& TechnicalPlans() {
  static TechnicalPlanState state;
  return state;
}

}  // namespace common

using common::TechnicalPlans;

int OpenTechnicalPlanDataBase(HWND parent, int report, int mode) {
  common::TechnicalPlanState& t = TechnicalPlans();
  const int unit = common::TechnicalPlanUnit();
  t.open = false;
  common::SetWritable(0);
  PlanStateRecord* p = common::Module().planState;
  if (p) {
    if (p->page_of_kind_12 < 1) p->page_of_kind_12 = 1;
    if (p->current_page != p->page_of_kind_12 || p->plan_kind != 12) p->change_marker = 1;
    p->current_page = p->page_of_kind_12;
    p->plan_kind = 12;
    if (p->technical_plan_number < 1) {
      p->technical_plan_number = 1;
      p->change_marker = 1;
    }
  }
  const ProjectSettingsRecord* settings = common::Module().settings;
  common::SetSelectedPlace(settings && settings->current_field ? settings->current_field - 1 : -1);
  if (p) p->place_number = -1;

  char path[MAX_PATH];
  MakeFieldFilePath("Muszaki", ".Dat", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  int opened = DataBaseUnitOpen(unit, path, mode);
  bool created = false;
  if (opened < 0) {
    if (opened == -TABULON_ERROR_MISSING_FILE && !report) {
      common::SelectTechnicalPlans();
      return 0;  // a missing store is not made unless asked
    }
    const short levels[5] = {1, 256, 0, 0, 0};  // level 0 one element, level 1 the plans
    DataBaseSetNoError(TABULON_ERROR_EXISTS);
    int made = DataBaseUnitNewOpen(unit, path, levels);
    if (made == -TABULON_ERROR_EXISTS) {
      common::SelectTechnicalPlans();
      return 0;
    }
    if (made < 0) return 1;
    if (DataBaseNameWrite(unit, 0, 1, common::kTechnicalPlanSignature) < 0 ||
        DataBaseSetSegmens(unit, 0, 1, 1) < 0 || DataBaseSetSegmens(unit, 1, 1, 4) < 0) {
      DataBaseUnitClose(unit);
      return 1;
    }
    if (p && p->technical_plan_number != 1) {
      p->technical_plan_number = p->page_of_kind_12 = p->current_page = 1;
      p->change_marker = 1;
    }
    created = true;
    opened = 0;
  }
  const Ond* ond = common::Module().ond;
  if (((mode != 0 && opened == 0) || created) && ond && ond->project_version_code == 39) common::SetWritable(1);
  t.open = true;
  char signature[65] = {0};
  if (DataBaseNameRead(unit, 0, 1, signature, 64) < 0) return 1;
  if (strcmp(signature, common::kOldTechnicalPlanSignature) == 0) {
    if (mode != 0 && common::EditPermission() && IsDataBaseWrite(unit) && common::UpgradeOldStore(unit, path) != 0)
      return 1;
  } else if (strcmp(signature, common::kTechnicalPlanSignature) != 0) {
    // Not a store of ours: the unit is given back, so that the next field's store opens on it.
    DataBaseUnitClose(unit);
    t.open = false;
    common::SetWritable(0);
    common::RefuseSignature(parent);
    return 1;
  }
  common::SelectTechnicalPlans();
  return 0;
}

void LoadTechnicalPlanList(int create) {
  common::TechnicalPlanState& t = TechnicalPlans();
  t.count = 0;
  memset(t.plans, 0, sizeof t.plans);
  if (!t.open) return;
  const int unit = common::TechnicalPlanUnit();
  int16_t count = 0;
  DataBaseJellemzoRead(unit, common::kListLevel, common::kListElement, &count, 1);
  if (count < 1) {
    if (!create) return;
    t.count = 1;
    t.plans[0] = 1;
    PlanStateRecord* p = common::Module().planState;
    if (p) p->technical_plan_number = 1;
    SetPageListKind12(1);
    ResetPlanStampData();
    SavePlanStampData();
    t.listChanged = true;
    return;
  }
  // The count comes from the store: never more than the list holds, nor than the segment has.
  if (count > common::kMaxTechnicalPlans) count = common::kMaxTechnicalPlans;
  int length = 0;
  if (DataBaseSegmensRead(unit, common::kListLevel, common::kListElement, common::kListSegment, t.plans,
                          count * 2, &length) < 0)
    length = 0;
  if (count > length / 2) count = static_cast<int16_t>(length / 2);
  t.count = count;
  t.listChanged = false;
}

void SaveTechnicalPlanList(void) {
  common::TechnicalPlanState& t = TechnicalPlans();
  if (!t.open) return;
  const int unit = common::TechnicalPlanUnit();
  int16_t count = t.count;
  if (DataBaseJellemzoWrite(unit, common::kListLevel, common::kListElement, &count, 1) < 0) return;
  DataBaseSegmensWrite(unit, common::kListLevel, common::kListElement, common::kListSegment, t.plans,
                       count * 2);
  if (common::Module().ond) common::Module().ond->plan_changed = 1;
}
