// The technical plan database of a field: the engineer record of level 0, element 1.
#include <hubrix/page_services.h>
#include <hubrix/technical_plans.h>

#include <string.h>

#include <tabulon.h>

#include "core/core.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace {

constexpr int kListLevel = 0;
constexpr int kListElement = 1;
constexpr int kEngineerSegment = 2;

int CurrentField() {
  const Ond& ond = hubrix::TheOnd();
  return ond.project_settings ? ond.project_settings->current_field : 0;
}

}  // namespace

int ReadPlanEngineerRecord(int unit, PlanEngineerRecord* record) {
  if (!record) return -1;
  memset(record, 0, sizeof *record);
  int length = 0;
  int result = DataBaseSegmensRead(unit, kListLevel, kListElement, kEngineerSegment, record, sizeof *record, &length);
  // A record written by something else is not taken for one.
  if (result >= 0 && strncmp(record->tag, PLAN_ENGINEER_TAG, sizeof record->tag) != 0) memset(record, 0, sizeof *record);
  return result;
}

int WritePlanEngineerRecord(int unit, PlanEngineerRecord record) {
  int count = 0;
  int result = DataBaseGetSegmens(unit, kListLevel, kListElement, &count, nullptr, 0);
  if (result < 0) return result;
  if (count < kEngineerSegment && DataBaseSetSegmens(unit, kListLevel, kListElement, kEngineerSegment) < 0) return 1;
  memset(record.tag, 0, sizeof record.tag);
  memcpy(record.tag, PLAN_ENGINEER_TAG, sizeof PLAN_ENGINEER_TAG);
  result = DataBaseSegmensWrite(unit, kListLevel, kListElement, kEngineerSegment, &record, sizeof record);
  ClearProjectTreePagesState(CurrentField());
  return result;
}
