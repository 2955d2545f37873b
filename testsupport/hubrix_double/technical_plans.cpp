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
  return static_cast<int>(Result("ReadPlanEngineerRecord"));
}

int WritePlanEngineerRecord(int unit, PlanEngineerRecord record) {
  Record("WritePlanEngineerRecord", {unit, record.communication_plan, record.communication_page});
  return static_cast<int>(Result("WritePlanEngineerRecord"));
}
