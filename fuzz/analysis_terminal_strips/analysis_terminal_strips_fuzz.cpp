// The analysis' work on the stored strips of a field's "Conection.Inf": the input is the segment of
// strip 1 of place 1 (of any length and count), also stored as strip 2, loaded by the strip reader
// and arranged whole as step 8 arranges a strip (bridges, chains, kinds in their order, bus-wire
// groups, side-3/4 marks, labels and numbers, links, trim), each slot's designation written; then
// its links completed and bus wires carried along them with every option on. Slot numbers, places,
// strips, kinds and bus wires named by the stored bytes are whatever the input says.
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "cable_project.h"
#include "common/fieldfiles/list_files.h"
#include "terminals/strip_arrangement.h"
#include "terminals/strip_marks.h"
#include "terminals/terminal_labels.h"
#include "terminals/terminal_links.h"
#include "terminals/terminal_lists.h"

namespace {

constexpr int kConection = 13;

// The cable targets' project "Proj" with field 1: its place 1 planned, in the terminal lists as
// element 1, every option of the links on, and the terminal connection list made.
bool Project() {
  static bool ready = [] {
    fuzzcables::Project& project = fuzzcables::CableProject();
    project.ond->field_store_writable = 1;
    project.settings->terminal_analysis_switch_2 = 1;
    project.settings->terminal_analysis_switch_3 = 1;
    project.settings->terminal_strip_analysis_options = 1;
    project.settings->terminal_analysis_switch_1 = 1;
    project.settings->terminal_numbering_options = 1;
    TerminalStripList& strips = common::PlanData().strips;
    for (int entry = 0; entry < 5; ++entry) strips.order[entry] = static_cast<int8_t>(5 - entry);
    MountingPlaceRecord& place = project.places[0];
    place.list_element = 1;
    place.planned_flag = 1;
    snprintf(place.rail_signs[0], sizeof place.rail_signs[0], "X1");
    for (int& i : common::PlanData().placeIndex) i = -1;
    common::PlanData().placeIndex[1] = 1;
    analyra::ResetTerminalConnectionList(2);
    return IsDataBaseWrite(kConection) && DataBaseSetSegmens(kConection, 1, 1, 62) >= 0;
  }();
  return ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace analyra;
  if (!Project() || size > 2 * 1024 * 1024) return 0;
  common::Module().ond->OperationRunFlag = 1;
  LoadedTerminalStrip() = LoadedStripKey{};
  for (int strip = 1; strip <= 2; ++strip) {
    if (DataBaseSegmensWrite(kConection, 1, 1, strip, data, static_cast<int>(size)) < 0) return 0;
  }
  SwitchLoadedTerminalStrip(1, 1);
  TerminalStripBuffer& strip = common::StripBuffer();
  const CurrentStrip at{1, 1, 0, 1};
  SaveFixedFlags(strip);
  ArrangeTerminalStrip(strip, at);
  CheckBridgedGroupDirections(strip, at, kMessageMixedDirections, 1);
  for (int i = 0; i < StripSlotCount(strip); ++i) WriteTerminalDesignationLine(TerminalSlot(strip.terminals[i]), at, i);
  SwitchLoadedTerminalStrip(-1, -1);
  FinishTerminalLinks();
  ForgetArrangementJunctions();
  return 0;
}

namespace {

void Put16(uint8_t* at, int value) {
  const int16_t v = static_cast<int16_t>(value);
  memcpy(at, &v, 2);
}

// A present slot with its label, bus wire, side-1 bridge and first appearance.
TerminalConnectRecord Slot(const char* label, int bus, int bridge, int column) {
  TerminalConnectRecord r;
  uint8_t* b = reinterpret_cast<uint8_t*>(&r);
  memset(b, 0, sizeof r);
  b[0] = 2;
  b[3] = 255;
  b[8] = 255;
  b[9] = 1;
  for (int e = 0; e < 4; ++e) {
    uint8_t* entry = b + 14 + 287 * e;
    Put16(entry, -1);
    memset(entry + 2, 0xff, 4);
    for (int s = 0; s < 4; ++s) Put16(entry + 9 + 2 * s, -1);
    memset(entry + 17, 255, 8);
  }
  uint8_t* entry = b + 14;
  Put16(entry, bus);
  entry[2] = static_cast<uint8_t>(bridge);
  Put16(entry + 131, 1);
  Put16(entry + 9, 1);
  entry[17] = static_cast<uint8_t>(column);
  entry[21] = 5;
  entry[43] = static_cast<uint8_t>(column % 2 ? 0x09 : 0x01);
  strncpy(reinterpret_cast<char*>(entry + 44), label, 4);
  return r;
}

// A link of side block k to the terminal of (place, strip) at (page 1, column, row 5), slot n.
void Link(TerminalConnectRecord& r, int k, int strip, int column, int slot) {
  uint8_t* block = reinterpret_cast<uint8_t*>(&r) + 14 + 143 + 36 * k;
  block[0] = 3;
  block[1] = 1;
  Put16(block + 4, 1);
  Put16(block + 6, slot);
  block[10] = static_cast<uint8_t>(column);
  block[11] = 5;
  block[12] = static_cast<uint8_t>(strip);
}

std::string Segment(const std::vector<TerminalConnectRecord>& records, int count = -1) {
  TerminalStripHeader header{};
  header.count = static_cast<int16_t>(count < 0 ? static_cast<int>(records.size()) : count);
  memcpy(header.version, "V10.0", 6);
  std::string out(reinterpret_cast<const char*>(&header), sizeof header);
  out.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(TerminalConnectRecord));
  return out + std::string(4, '\0');
}

}  // namespace

// A strip of ten slots with labels, a bridged group drawn both ways and a number to generate after
// "9999"; slots linked into strip 2 (the same strip stored again) both ways and on different bus
// wires; a count above the segment's records and one above 1022; a strip of 64 slots.
void WriteSeeds(fuzz::Seeds& seeds) {
  std::vector<TerminalConnectRecord> x1;
  const char* labels[] = {"1", "", "5", "3", "A", "", "9999", "", "12", "12"};
  for (int i = 0; i < 10; ++i) x1.push_back(Slot(labels[i], i < 3 ? 5 : -1, i >= 1 && i <= 3 ? 7 : -1, 10 + i));
  Link(x1[0], 0, 2, 11, 2);
  Link(x1[1], 1, 2, 10, 1);
  seeds.push_back({"strip_x1_linked.seg", Segment(x1)});
  seeds.push_back({"count_beyond_segment.seg", Segment({x1[0], x1[1]}, 50)});
  std::vector<TerminalConnectRecord> many;
  for (int i = 0; i < 64; ++i) many.push_back(Slot(i % 7 ? "" : "7", i % 3 ? -1 : 2, -1, i % 80));
  seeds.push_back({"strip_of_64.seg", Segment(many)});
  seeds.push_back({"count_above_1022.seg", Segment({x1[0], x1[1], x1[2]}, 1023)});
  // Kinds 2 and 3 in their order, a side-1 bridge of four, a side-2 chain, a fixed slot, a
  // three-level terminal and a bus wire in runs, drawn right to left.
  std::vector<TerminalConnectRecord> mixed;
  for (int i = 0; i < 12; ++i) {
    TerminalConnectRecord r = Slot(i % 4 ? "" : "2", i % 5 == 0 ? 3 : -1, i < 4 ? 9 : -1, 40 - i);
    uint8_t* b = reinterpret_cast<uint8_t*>(&r);
    b[1] = static_cast<uint8_t>(2 + i % 2);
    if (i == 6) b[3] = 2;
    if (i == 7) b[9] = 3;
    if (i >= 3 && i <= 5) {
      b[14 + 3] = 4;
      Put16(b + 14 + 133, 1);
    }
    mixed.push_back(r);
  }
  seeds.push_back({"kinds_bridges_fixed.seg", Segment(mixed)});
}
