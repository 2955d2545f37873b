// The pruning of page lists not in use (see page_list_pruning.h).
//
// Each record-database call is a transaction of its own and the pruning spans many of them: an
// interrupted run leaves some lists emptied and others as they were, each list whole (its title,
// its counts and its page-list segments are each written whole). That is accepted: an emptied list
// is one whose page files the run deleted before, and a list left as it was is emptied by the next
// run. The technical plan list is stored after the plans it drops were deleted; a plan deleted but
// still listed reads as a plan without pages, which the next run drops again.
#include "cleanup/page_list_pruning.h"

#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include "cleanup/project_inventory.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace docuvane {

namespace {

bool PruningStopped() { return Cleanup().stop.load() != 0; }

// Empties the current page source's list: its title (unless only the pages are asked for), then,
// when it has pages, its counts and its two page-list segments.
void EmptyCurrentPageList(bool titleToo) {
  const common::PageSource& s = common::CurrentPageSource();
  const char none = 0;
  if (titleToo) DataBaseSegmensWrite(s.unit, s.level, s.element, s.stampSegment, &none, 0);
  if (common::Pages().pageCount <= 0) return;
  common::Pages().pageCount = 0;
  SavePlanPageCounts();
  DataBaseSegmensWrite(s.unit, s.level, s.element, s.titleLengthSegment, &none, 0);
  DataBaseSegmensWrite(s.unit, s.level, s.element, s.titleTextSegment, &none, 0);
}

// The current list emptied when the inventory's rule says it is not in use.
void EmptyIfUnused(bool devicesUseIt) {
  if (PageListUnused(CurrentPageListState(), devicesUseIt)) EmptyCurrentPageList(true);
}

void PruningPlanKind(int kind) {
  if (PlanStateRecord* plan = PlanState()) plan->plan_kind = static_cast<uint8_t>(kind);
}

// Kinds 16, 18 and 20 keep their lists in an element of at least four segments.
bool HasListSegments(int element) {
  const int unit = common::Stores().fieldUnit;
  int count = 0;
  if (DataBaseGetSegmens(unit, 0, element, &count, nullptr, 0) < 0) return false;
  return count >= 4 || DataBaseSetSegmens(unit, 0, element, 4) >= 0;
}

void PruneDataLists() {
  const std::string store = Cleanup().projectFolder + "List\\DataList.Dat";
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(common::kTechnicalPlanUnit, store.c_str(), 1) != 0) {
    CloseDataBaseUnitQuiet(common::kTechnicalPlanUnit);
    return;
  }
  const int savedUnit = common::TechnicalPlanUnit();
  common::SetTechnicalPlanUnit(common::kTechnicalPlanUnit);
  for (int i = 1; i <= 6 && !PruningStopped(); ++i) {
    SetPageListKind12(i);
    PruningPlanKind(14);
    EmptyIfUnused(false);
  }
  common::SetTechnicalPlanUnit(savedUnit);
  CloseDataBaseUnitQuiet(common::kTechnicalPlanUnit);
}

// The technical plans of the current field: a plan not in use is deleted and dropped from the
// list while another remains; the last one stays, its pages emptied.
// The plan state of the field is the one its opening loaded: the plan kind the selectors changed
// is put back before it is saved.
void PruneTechnicalPlans(int fieldKind) {
  if (OpenTechnicalPlanDataBase(Cleanup().dialog, 0, 1) != 0 || !common::TechnicalPlans().open) return;
  SetPageListKind12(1);
  LoadTechnicalPlanList(0);
  common::TechnicalPlanState& plans = common::TechnicalPlans();
  PlanStateRecord* plan = PlanState();
  bool changed = false;
  int i = 0;
  while (i < plans.count && !PruningStopped()) {
    const int number = plans.plans[i];
    SetPageListKind12(number);
    if (plan) plan->technical_plan_number = static_cast<int16_t>(number);
    const PageListState list = CurrentPageListState();
    if (list.titled && list.pages > 0) {
      ++i;
      continue;
    }
    changed = true;
    if (plans.count <= 1) {
      EmptyCurrentPageList(false);
      break;
    }
    DataBaseDeleteElem(common::TechnicalPlanUnit(), 1, number);
    MoveTechnicalPlanEntry(i, plans.count - 1);
    --plans.count;
  }
  if (changed && plans.count > 0) {
    SaveTechnicalPlanList();
    if (plan) {
      plan->technical_plan_number = plans.plans[0];
      plan->change_marker = 1;
    }
    PruningPlanKind(fieldKind);
    SaveFieldPlanState();
  }
  CloseDataBaseUnitQuiet(common::TechnicalPlanUnit());
  plans.open = false;
}

// Every list of the open field store that the inventory judged not in use.
void PruneFieldLists(int field) {
  const int use = FieldDeviceUse();
  SetPageListKind16();
  if (HasListSegments(7)) EmptyIfUnused(use & 1);
  if (field != 255) {
    SetPageListKind1To4(1);
    if (PageListUnused(CurrentPageListState(), use & 1)) {
      EmptyCurrentPageList(true);
      for (int kind = 2; kind <= 4; ++kind) {
        SetPageListKind1To4(kind);
        CurrentPageListState();
        EmptyCurrentPageList(false);
      }
    }
  }
  SetPageListKind6();
  EmptyIfUnused(use & 2);
  if (field != 255 && LoadSzerhelyRecords() == 2) {
    BuildSzerhelyIndex();
    for (int kind : {10, 8})
      for (int number = 1; number <= 255 && !PruningStopped(); ++number) {
        const MountingPlaceRecord* r = common::PlaceAt(common::PlanData().placeIndex[number]);
        if (!r || r->place_number < 1 || !r->planned_flag) continue;
        if (common::SelectPlacePageList(kind, number, r)) EmptyIfUnused(false);
      }
    FreeSzerhelyRecords();
  }
  SetPageListKind18();
  if (HasListSegments(8)) EmptyIfUnused(false);
  SetPageListKind20();
  if (HasListSegments(9)) EmptyIfUnused(false);
}

}  // namespace

int MoveTechnicalPlanEntry(int from, int to) {
  common::TechnicalPlanState& plans = common::TechnicalPlans();
  const int count = plans.count < common::kMaxTechnicalPlans ? plans.count : common::kMaxTechnicalPlans;
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) return 1;
  const int16_t moved = plans.plans[from];
  if (from < to)
    memmove(&plans.plans[from], &plans.plans[from + 1], sizeof(int16_t) * static_cast<size_t>(to - from));
  else
    memmove(&plans.plans[to + 1], &plans.plans[to], sizeof(int16_t) * static_cast<size_t>(from - to));
  plans.plans[to] = moved;
  return 0;
}

void ClearUnusedPageLists() {
  CleanupState& c = Cleanup();
  if (!(c.settings & kDeleteNoPlan)) return;
  if (c.dialog) SetDlgItemTextA(c.dialog, 32324, CleanupText(1198, "").c_str());
  ProjectSettingsRecord* settings = Settings();
  const int savedField = settings ? settings->current_field : 0;
  const PlanStateRecord* plan = PlanState();
  const int savedKind = plan ? plan->plan_kind : 255;
  const bool fieldWasOpen = common::Stores().fieldOpen;
  if (fieldWasOpen) CloseFieldStore();
  PruneDataLists();
  const std::string fieldWord = CleanupText(20621, "Mez\xf5....");
  for (int field = 1; field <= 255 && !PruningStopped(); ++field) {
    if (common::Stores().descriptions.field_state[field - 1] != 2) continue;
    if (c.dialog) {
      char text[160];
      snprintf(text, sizeof text, "%s: '[%i.] =%.17s'", fieldWord.c_str(), field,
               common::Stores().fieldTable.field_ids[field - 1]);
      SetDlgItemTextA(c.dialog, 32225, text);
    }
    if (settings) settings->current_field = field;
    if (OpenFieldData(c.dialog, field) != 0) {
      c.stop = 1;
      break;
    }
    const int fieldKind = plan ? plan->plan_kind : 255;
    PruneFieldLists(field);
    if (!PruningStopped()) PruneTechnicalPlans(fieldKind);
    CloseFieldStore();
  }
  // The user's field again, with its own plan state (opening a field loads it).
  if (settings) settings->current_field = savedField;
  if (savedField >= 1 && savedField <= 255 && common::Stores().descriptions.field_state[savedField - 1] == 2 &&
      OpenFieldData(c.dialog, savedField) == 0 && !fieldWasOpen)
    CloseFieldStore();
  PruningPlanKind(savedKind);
}

}  // namespace docuvane
