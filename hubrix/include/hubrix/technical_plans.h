// The technical plan database of a field ("Muszaki.Dat"): its engineer record, which names the
// facility's communication page.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#define PLAN_ENGINEER_TAG "Enginner-V8.50"

#pragma pack(push, 1)
// Segment 2 of level 0, element 1 (39 bytes).
struct PlanEngineerRecord {
  char tag[15];                  // PLAN_ENGINEER_TAG with its terminating zero
  uint8_t writer_data_15[8];     // kept as the writer left it
  int32_t communication_plan;    // plan number of the facility's communication page
  int32_t communication_page;    // page number of that page
  uint8_t writer_data_31[8];     // kept as the writer left it
};
#pragma pack(pop)

static_assert(sizeof(PlanEngineerRecord) == 39, "PlanEngineerRecord is 39 bytes");
static_assert(offsetof(PlanEngineerRecord, communication_plan) == 23, "communication plan at 23");
static_assert(offsetof(PlanEngineerRecord, communication_page) == 27, "communication page at 27");

WIN32_BEGIN_DECLS

// Reads the engineer record of the unit into the 39 bytes (zeroed when the record is missing or does
// not carry the tag); the record database's read result.
WIN32_API int ReadPlanEngineerRecord(int unit, PlanEngineerRecord* record);
// Writes the record with its tag as segment 2 (made when missing) and marks the current field's
// pages for the page tree's refill; the write result, 1 when the segment cannot be made.
WIN32_API int WritePlanEngineerRecord(int unit, PlanEngineerRecord record);

WIN32_END_DECLS
