// The recording double of the exports of <hubrix/technical_plans.h>.
#include <string.h>

#include <hubrix/technical_plans.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

int ReadPlanEngineerRecord(int unit, PlanEngineerRecord* record) {
  Record("ReadPlanEngineerRecord", {unit});
  if (record) memset(record, 0, sizeof *record);
  // A tagged record naming a communication page, when a test sets "ReadPlanEngineerRecord.plan".
  if (record && Result("ReadPlanEngineerRecord.plan", -1) >= 0) {
    memcpy(record->tag, PLAN_ENGINEER_TAG, sizeof record->tag);
    record->communication_plan = static_cast<int32_t>(Result("ReadPlanEngineerRecord.plan", -1));
    record->communication_page = static_cast<int32_t>(Result("ReadPlanEngineerRecord.page", 0));
  }
  return static_cast<int>(Result("ReadPlanEngineerRecord"));
}

int WritePlanEngineerRecord(int unit, PlanEngineerRecord record) {
  Record("WritePlanEngineerRecord", {unit, record.communication_plan, record.communication_page});
  return static_cast<int>(Result("WritePlanEngineerRecord"));
}
