// The plan-nature state of the open project (728 bytes), held by the application record and filled
// from the project's user-settings XML file by the central library. The module framework only
// resets it; the meaning of its fields belongs to the XML reader, so they are known by offset.
#pragma once

#include <stdint.h>

#pragma pack(push, 1)
struct PlanNatureRecord {
  uint8_t state[443];
  uint8_t flags[285];  // the flag block that ResetPlanNatureFlags resets
};
#pragma pack(pop)

static_assert(sizeof(PlanNatureRecord) == 728);
