// The cable control calls for the tests and the stand-in host (schemora/testing.h).
#include <stdio.h>

#include "cables/cable_state.h"
#include "cables/field_connect_rebuild.h"
#include "frame/circuit_state.h"
#include "grid/highlight_markers.h"
#include "host/drawing_host.h"
#include "records/project_settings_record.h"
#include "schemora/testing.h"

// Gives 0 without project settings. The core count is only ever raised here, up to 126, and a
// smaller or negative count leaves it alone. Names already present stay; an empty one gets its own
// number, so the third core becomes "3".
int SchemoraSetCableOptions(int options, int cores) {
  ProjectSettingsRecord* s = schemora::Settings();
  if (!s) return 0;
  s->cable_sign_mode = options;
  if (cores > 126) cores = 126;
  if (s->cable_core_count < cores) s->cable_core_count = static_cast<uint8_t>(cores);
  for (int k = 0; k < s->cable_core_count; ++k)
    if (!s->cable_core_names[k][0]) snprintf(s->cable_core_names[k], sizeof s->cable_core_names[k], "%i", k + 1);
  s->change_marker = 1;
  return 1;
}

int SchemoraCountTexts(int layer, int graphicType) {
  return schemora::CountHostRecords(schemora::kRecordText, layer, graphicType);
}

// SwitchCurrentField reports success as 0, which is turned into 1 here.
int SchemoraSwitchField(int field) {
  return schemora::SwitchCurrentField(schemora::MainWindow(), field) == 0 ? 1 : 0;
}

int SchemoraCurrentField(void) { return schemora::CurrentField(); }

// Walks the markers until the iterator answers something other than 1, and adds one for each
// marker of kind 7; the other outputs are not used.
int SchemoraCountCableMarkMarkers(void) {
  int count = 0, kind = 0, page = 0, column = 0, row = 0;
  schemora::HighlightFrame frame{};
  schemora::CountHighlightMarkers();
  while (schemora::NextHighlightMarker(&kind, &page, &column, &row, &frame) == 1) count += kind == 7;
  return count;
}
