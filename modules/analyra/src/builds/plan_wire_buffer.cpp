// The analysis module's buffer of the plan's wire type table (libs/sheet/plan_wire_table.h), read
// when the module opens the field; the resolution takes the names of the wire types from it.
#include <stdint.h>

#include "libs/sheet/plan_wire_table.h"

uint8_t* sheet::PlanWireTableModuleBuffer() {
  static uint8_t buffer[kPlanWireTableBytes];
  return buffer;
}
