// The terminal strips of a field's "Conection.Inf": the input is the segment of strip 1 of place 1
// (the position count, the version text and the 1162-byte records), read as the terminal state
// dialog reads a place: every strip through the strip reader, its wires and link flags, the copy of
// each strip with terminals; then every position is filtered, counted, labelled and shown in the
// status line. A count beyond the segment loads as far as its records are whole.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/list_files.h"
#include "common/project/plan_data_segments.h"
#include "coststates/terminal_state_marks.h"
#include "coststates/terminal_states.h"
#include "field_project.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "terminals/strip_work.h"

namespace {

constexpr int kConection = 13, kWires = 10;

// Field 1 of project "Proj" with place 1 and its two list units open.
bool Project() {
  static bool ready = [] {
    static MountingPlaceRecord place;
    fuzz::FieldOneProject();
    memset(&place, 0, sizeof place);
    place.list_element = 1;
    place.place_number = 1;
    place.field_number = 1;
    snprintf(place.rail_signs[0], sizeof place.rail_signs[0], "X1");
    common::PlanData().places = &place;
    common::PlanData().placeCount = 1;
    for (int& i : common::PlanData().placeIndex) i = -1;
    common::PlanData().placeIndex[1] = 1;
    const short levels[] = {256, 255, 255, 255, 255, 0};
    const struct {
      int unit;
      const char* path;
      const char* signature;
    } units[] = {{kConection, "C:\\Projects\\Proj.All\\MEZO_1\\Conection.Inf", "Conection points for Brinvexo STROVAN V8.4"},
                 {kWires, "C:\\Projects\\Proj.All\\MEZO_1\\ConectPoint.Inf", "Conection wire for Brinvexo STROVAN V8.4"}};
    for (const auto& u : units) {
      if (DataBaseUnitNewOpen(u.unit, u.path, levels) != 0) return false;
      DataBaseNameWrite(u.unit, 0, 1, u.signature);
      DataBaseUnitClose(u.unit);
    }
    return OpenConectionFile(0, 0) == -1 && OpenConectPointFile() == -1 && DataBaseSetSegmens(kConection, 1, 1, 62) >= 0;
  }();
  return ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace schemora;
  if (!Project() || size > 2 * 1024 * 1024) return 0;
  if (DataBaseSegmensWrite(kConection, 1, 1, 1, data, static_cast<int>(size)) < 0) return 0;
  TerminalCostData& cost = TerminalCostTerminals();
  cost = TerminalCostData();
  CostCodes().now = CostCodeSettings();
  LoadTerminalCostPlace(cost.slots[0], 0);
  StripCostData& strip = cost.slots[0].strips[0];
  for (int t = 0; t < strip.count(); ++t) {
    strip.newState[static_cast<size_t>(t)] = static_cast<uint8_t>(t % 5);
    if (TerminalCostFilter(0, 0, t)) TerminalCostLabel(0, 0, t);
  }
  CostCodes().now.terminalScope = 0;
  TerminalCostStatusText(CountTerminalCostStates(cost));
  TerminalPlaceCountText(0);
  TerminalStripCountText(0, 0);
  cost = TerminalCostData();
  return 0;
}

namespace {

// A strip segment as the strip writer stores it: count, version text, the records.
std::string Segment(const std::vector<TerminalConnectRecord>& records, const char* version = "V10.0",
                    int count = -1) {
  TerminalStripHeader header{};
  header.count = static_cast<int16_t>(count < 0 ? static_cast<int>(records.size()) : count);
  memcpy(header.version, version, strnlen(version, sizeof header.version - 1));
  std::string out(reinterpret_cast<const char*>(&header), sizeof header);
  out.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(TerminalConnectRecord));
  return out + std::string(4, '\0');
}

TerminalConnectRecord Terminal(int state, std::vector<int> entryPages, bool repaint = false) {
  TerminalConnectRecord r;
  memset(&r, 0, sizeof r);
  r.kind = 2;
  schemora::termrec::SetTypeCode(r, 2);
  schemora::termrec::SetWireByte(r, -1);
  schemora::termrec::SetConstructionState(r, state);
  schemora::termrec::SetRepaintMark(r, repaint);
  schemora::termrec::Bytes(r)[9] = static_cast<uint8_t>(entryPages.size());
  for (auto& e : r.entries) e.bus_wire = -1;
  for (size_t e = 0; e < entryPages.size() && e < 4; ++e)
    schemora::termrec::SetEnd(r, static_cast<int>(e), 0, entryPages[e], 10, 9);
  return r;
}

}  // namespace

// The facility's strip X1 (ten positions: terminal 3 of two reference entries, terminal 4 with
// the repaint mark, an inactive tenth), a terminal claiming seven reference entries, a strip of a
// newer version text, and a count of fifty over three records.
void WriteSeeds(fuzz::Seeds& seeds) {
  std::vector<TerminalConnectRecord> x1;
  for (int k = 0; k < 9; ++k) x1.push_back(Terminal(0, {k <= 1 ? 1 : 2}, k == 3));
  x1[2] = Terminal(0, {2, 6});
  TerminalConnectRecord inactive = Terminal(0, {});
  inactive.kind = 0;
  x1.push_back(inactive);
  seeds.push_back({"facility_strip_x1.seg", Segment(x1)});
  TerminalConnectRecord many = Terminal(3, {2, 3, 4, 5});
  schemora::termrec::Bytes(many)[9] = 7;
  seeds.push_back({"seven_reference_entries.seg", Segment({many, Terminal(4, {1})})});
  seeds.push_back({"newer_version.seg", Segment({Terminal(1, {1})}, "V11.0")});
  seeds.push_back({"count_beyond_segment.seg", Segment({Terminal(1, {1}), Terminal(2, {2}), Terminal(0, {3}, true)}, "V10.0", 50)});
}
