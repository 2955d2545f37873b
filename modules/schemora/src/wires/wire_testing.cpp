// The wire control calls for the tests and the stand-in host (schemora/testing.h).
#include <drawcore.h>

#include "frame/circuit_state.h"
#include "host/drawing_host.h"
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
  return schemora::CountHostRecords(schemora::kRecordLine, layer, graphicType);
}

int SchemoraWireTypeCount(void) {
  schemora::IndexPlanWireTypes();
  return schemora::WireTypes().count;
}
