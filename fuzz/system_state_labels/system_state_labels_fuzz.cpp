// The system state file "System.Sta" (any length and bytes) as the single-line label commands use
// it: read over the block the way the central library loads it, then each label kind's settings
// taken from it and a label drawn with them (seven bus wires, three places). A block count outside
// 1..5 or a row height or width of 0 or less never reaches the layout: the settings come out within
// their bounds.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/state_files.h>

#include "common/project/plan_data_segments.h"
#include "facility_stores.h"
#include "fuzz_support.h"
#include "libs/singleline/labels/label_commands.h"
#include "libs/singleline/labels/label_table.h"
#include "records/system_state_block.h"

namespace {

const char kRelative[] = "ZarvoWin32/Strovan/System.Sta";
const char kFile[] = "C:\\ZarvoWin32\\Strovan\\System.Sta";

using fuzz::Expect;

std::vector<MountingPlaceRecord>& Places() {
  static std::vector<MountingPlaceRecord> places;
  return places;
}

// Seven ordered bus wires with texts and places numbered 1, 2 and 5 (the 2 not in use).
void FillFieldTables() {
  common::PlanDataState& d = common::PlanData();
  memset(&d.busWires, 0, sizeof d.busWires);
  d.orderedGroups = 0;
  d.groupScope = 0;
  for (int w = 0; w < 7; ++w) {
    d.busWires.wire_order[w] = static_cast<uint8_t>(w + 1);
    snprintf(d.busWires.wire_names[w], sizeof d.busWires.wire_names[w], "L%d", w + 1);
    snprintf(d.busWires.wire_descriptions[w], sizeof d.busWires.wire_descriptions[w], "Phase %d", w + 1);
  }
  std::vector<MountingPlaceRecord>& places = Places();
  places.assign(3, MountingPlaceRecord());
  const int numbers[3] = {1, 2, 5};
  for (int i = 0; i < 3; ++i) {
    memset(&places[i], 0, sizeof places[i]);
    places[i].field_number = 1;
    const int32_t inUse = i == 1 ? 0 : 1;
    memcpy(&places[i].planned_flag, &inUse, sizeof inUse);
    memcpy(&places[i].place_number, &numbers[i], sizeof numbers[i]);
    snprintf(places[i].designation, sizeof places[i].designation, "P%d", numbers[i]);
    snprintf(places[i].name, sizeof places[i].name, "Place %d", numbers[i]);
  }
  d.places = places.data();
  d.placeCount = 3;
}

void CheckBounds(const linova::LabelSettings& s) {
  Expect(s.blockCount >= 1 && s.blockCount <= linova::kLabelMaxBlocks);
  Expect(s.rowHeight >= linova::kLabelMinHeight && isfinite(s.rowHeight));
  Expect(s.headerHeight >= linova::kLabelMinHeight && isfinite(s.headerHeight));
  Expect(s.textWidth >= linova::kLabelMinWidth && isfinite(s.textWidth));
  Expect(s.nameWidth >= linova::kLabelMinWidth && isfinite(s.nameWidth));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzfacility::Records& r = fuzzfacility::Attach();
  fuzz::MakeFolder("ZarvoWin32/Strovan");
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  LoadDataState(kFile, &r.system, sizeof r.system);
  FillFieldTables();
  for (linova::LabelKind kind : {linova::LabelKind::BusWires, linova::LabelKind::Locations}) {
    const linova::LabelSettings s = linova::ReadLabelSettings(kind, r.system);
    CheckBounds(s);
    const linova::LabelTable table =
        kind == linova::LabelKind::BusWires ? linova::BusWireLabelRows(s) : linova::LocationLabelRows(s);
    const linova::LabelGeometry g = linova::DrawLabelTable(s, table);
    Expect(g.blocks.count >= 1 && g.blocks.count <= linova::kLabelMaxBlocks);
    Expect(g.blocks.rows >= 0 && g.blocks.rows <= static_cast<int>(table.rows.size()));
  }
  common::PlanData().places = nullptr;
  common::PlanData().placeCount = 0;
  return 0;
}

// State files with the label settings set: the central library's defaults, fixed blocks and widths
// with field names, and a block count out of range (a damaged file).
void WriteSeeds(fuzz::Seeds& seeds) {
  auto seed = [&](const char* name, void (*change)(SystemStateBlock&)) {
    SystemStateBlock s;
    memset(&s, 0, sizeof s);
    linova::LabelSettings defaults;
    defaults.fieldNames = 1;
    linova::WriteLabelSettings(linova::LabelKind::BusWires, defaults, &s);
    linova::WriteLabelSettings(linova::LabelKind::Locations, defaults, &s);
    change(s);
    seeds.push_back({name, std::string(reinterpret_cast<const char*>(&s), sizeof s)});
  };
  seed("label_defaults.sta", [](SystemStateBlock&) {});
  seed("fixed_blocks_and_widths.sta", [](SystemStateBlock& s) {
    s.bus_label_auto_blocks = 0;
    s.bus_label_block_count = 5;
    s.bus_label_auto_widths = 0;
    s.location_auto_blocks = 0;
    s.location_block_count = 2;
    s.location_auto_widths = 0;
    s.location_field_names = 1;
  });
  seed("damaged_block_count.sta", [](SystemStateBlock& s) {
    s.bus_label_auto_blocks = 0;
    s.bus_label_block_count = 0;
    s.bus_label_row_height = 0;
    s.location_auto_blocks = 0;
    s.location_block_count = -3;
    s.location_text_width = -1;
  });
}
