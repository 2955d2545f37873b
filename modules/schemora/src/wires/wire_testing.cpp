// The wire control calls for the tests and the stand-in host (schemora/testing.h).
#include <drawcore.h>

#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"
#include "schemora/testing.h"
#include "wires/plan_wire_table.h"
#include "wires/wire_lines.h"

int SchemoraCountLines(int layer, int graphicType) {
  const ApplDllVezMu* host = schemora::Host();
  if (!host || !host->drawing_settings) return 0;
  if (layer == 0) {
    // The wire layer as a wire command resolves it.
    schemora::ReadWireLayerSetting();
    schemora::ResolveWireLayer(1);
    layer = schemora::WireLines().currentLayer;
  }
  int n = 0;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
    if (type == DC_REC_LINE && record_data_read(type) && get_record_layer() == layer && GetGrafikType() == graphicType)
      ++n;
  return n;
}

int SchemoraWireTypeCount(void) {
  schemora::IndexPlanWireTypes();
  return schemora::WireTypes().count;
}
