// The terminal strips' control calls for the tests and the stand-in host (see schemora/testing.h).
#include <schemora/testing.h>

#include "common/project/plan_data_segments.h"
#include "grid/highlight_markers.h"
#include "pageconnect/connect_texts.h"
#include "terminals/terminal_modify.h"
#include "terminals/terminal_name_layer.h"

int SchemoraStoredStripOrder(int entry) {
  if (entry < 0 || entry >= kTerminalStrips || LoadTerminalStripList() < 0) return -1;
  return common::PlanData().strips.order[entry];
}

int SchemoraStoredStripTerminal(int entry, int part) {
  if (entry < 0 || entry >= kTerminalStrips || part < 0 || part > 1 || LoadTerminalStripList() < 0) return -1;
  const TerminalStripList& s = common::PlanData().strips;
  return part == 0 ? s.type_numbers[entry] : s.part_numbers[entry];
}

int SchemoraTerminalTextOnNameLayer(int column, int row) {
  using namespace schemora;
  int named = 0;
  if (!FindTerminalNameLayer(&named)) return 0;
  char text[kDesignationBytes] = {};
  double dx = 0, dy = 0;
  int layer = 0;
  TextStyleData style{};
  if (!ReadCellTextRecord(column, row, text, kTerminalTextGraphic, sizeof text, 0, &dx, &dy, &layer, &style, 0)) return 0;
  return layer == named ? 1 : 0;
}

int SchemoraCountHighlightMarkers(int kind) {
  using namespace schemora;
  int n = 0;
  const int count = CountHighlightMarkers();
  for (int i = 0; i < count; ++i) {
    int k = 0;
    if (NextHighlightMarker(&k, nullptr, nullptr, nullptr, nullptr) && k == kind) ++n;
  }
  return n;
}
