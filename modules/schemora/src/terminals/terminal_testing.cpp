// The terminal strips' control calls for the tests and the stand-in host (see schemora/testing.h).
#include <schemora/testing.h>

#include "common/project/plan_data_segments.h"

int SchemoraStoredStripOrder(int entry) {
  if (entry < 0 || entry >= kTerminalStrips || LoadTerminalStripList() < 0) return -1;
  return common::PlanData().strips.order[entry];
}
