// The terminal strips' control calls for the tests and the stand-in host (see schemora/testing.h).
#include <schemora/testing.h>

#include <drawcore.h>

#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"

int SchemoraCountLines(int layer, int graphicType) {
  const ApplDllVezMu* host = schemora::Host();
  if (!host || !host->drawing_settings) return 0;
  int n = 0;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
    if (type == DC_REC_LINE && record_data_read(type) && host->drawing_settings->elementLayer == layer &&
        host->drawing_settings->elementGraphicType == graphicType)
      ++n;
  return n;
}

int SchemoraStoredStripOrder(int entry) {
  if (entry < 0 || entry >= kTerminalStrips || LoadTerminalStripList() < 0) return -1;
  return common::PlanData().strips.order[entry];
}
