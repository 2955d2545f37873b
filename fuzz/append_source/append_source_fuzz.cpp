// The source field store of a plan append: the input is field 2's store of the project (its
// signature, the mounting-place header and places, the bus-wire table, the strip list and the
// wire-type table) with its plan state file "Mezo.Sta". Field 2 is loaded as the source of an append
// into field 1 (the store opened read-only, the tables read, the proposals made), every item marked
// used and the four redirection lists built; then the source tables are let go. Whatever the store
// holds, the open field's tables are what they were, the source unit is closed, and no list names an
// item outside its table.
//
// Input: the signature up to a NUL, then six parts, each a little-endian uint16 length and that
// many bytes (a part the input does not reach is empty; an empty table part writes no segment).
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "cable_project.h"
#include "fuzz_support.h"
#include "planappend/append_state.h"
#include "planappend/redirect_lists.h"
#include "planappend/source_choice.h"
#include "records/plan_state_record.h"
#include "wires/plan_wire_table.h"

namespace {

const char kStore[] = "C:\\Projects\\Proj.All\\MEZO_2\\Mezo.Dat";
const char kStateRelative[] = "Projects/Proj.All/MEZO_2/Mezo.Sta";
const char kStoreRelative[] = "Projects/Proj.All/MEZO_2/Mezo.Dat";
constexpr int kWriteUnit = 5;
// The segments of the parts (level 0): element, segment.
constexpr int kPartSegments[5][2] = {{2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}};

struct SourceInput {
  std::string signature;
  std::string parts[6];  // place header, places, bus wires, strips, wire types, plan state
};

SourceInput ParseSourceInput(const uint8_t* data, size_t size) {
  SourceInput in;
  const size_t name = strnlen(reinterpret_cast<const char*>(data), size);
  in.signature.assign(reinterpret_cast<const char*>(data), name < 63 ? name : 63);
  const uint8_t* p = data + (name < size ? name + 1 : size);
  const uint8_t* end = data + size;
  for (std::string& part : in.parts) {
    uint16_t length = 0;
    if (!fuzz::Take(p, end, &length)) break;
    const size_t n = static_cast<size_t>(end - p) < length ? static_cast<size_t>(end - p) : length;
    part.assign(reinterpret_cast<const char*>(p), n);
    p += n;
  }
  return in;
}

std::string SourceInputBytes(const SourceInput& in) {
  std::string out = in.signature + std::string(1, '\0');
  for (const std::string& part : in.parts) {
    const uint16_t length = static_cast<uint16_t>(part.size());
    out.append(reinterpret_cast<const char*>(&length), sizeof length);
    out += part;
  }
  return out;
}

// The open field's tables: a place, the bus wire "L1", a strip entry and the wire-type table.
void OpenField() {
  static bool ready = [] {
    fuzz::MakeFolder("Projects/Proj.All/MEZO_2");
    fuzzcables::Project& project = fuzzcables::CableProject();
    strcpy(project.places[0].designation, "+P1");
    common::PlanDataState& plan = common::PlanData();
    strcpy(plan.busWires.wire_names[0], "L1");
    plan.busWires.wire_order[0] = 1;
    plan.strips.order[0] = 1;
    plan.strips.type_numbers[0] = -1;
    static std::vector<uint8_t> types(schemora::kPlanWireTableBytes, 0);
    schemora::WireTypes().buffer = types.data();
    schemora::ResetPlanWireTable();
    return true;
  }();
  (void)ready;
}

bool WriteSourceStore(const SourceInput& in) {
  fuzz::RemoveFile(kStoreRelative);
  const short levels[] = {256, 255, 255, 255, 513, 0};
  if (DataBaseUnitNewOpen(kWriteUnit, kStore, levels) != 0) return false;
  DataBaseNameWrite(kWriteUnit, 0, 1, in.signature.c_str());
  DataBaseSetSegmens(kWriteUnit, 0, 2, 3);
  DataBaseSetSegmens(kWriteUnit, 0, 3, 3);
  for (int k = 0; k < 5; ++k) {
    if (in.parts[k].empty()) continue;
    DataBaseSegmensWrite(kWriteUnit, 0, kPartSegments[k][0], kPartSegments[k][1], in.parts[k].data(),
                         static_cast<int>(in.parts[k].size()));
  }
  DataBaseUnitClose(kWriteUnit);
  fuzz::RemoveFile(kStateRelative);
  return in.parts[5].empty() || fuzz::WriteFile(kStateRelative, in.parts[5]);
}

template <int N>
void CheckList(const schemora::AppendItemList<N>& list, int items) {
  if (list.count < 0 || list.count > N) __builtin_trap();
  for (int k = 0; k < list.count; ++k)
    if (list.positions[k] < 0 || list.positions[k] >= items) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace schemora;
  OpenField();
  const SourceInput in = ParseSourceInput(data, size);
  if (!WriteSourceStore(in)) return 0;
  common::PlanDataState& plan = common::PlanData();
  const BusWireTable openWires = plan.busWires;
  const TerminalStripList openStrips = plan.strips;
  MountingPlaceRecord* const openPlaces = plan.places;
  const int openPlaceCount = plan.placeCount;
  common::Module().ond->project_version_code = 39;
  PlanAppend() = PlanAppendState();
  PlanAppendState& s = PlanAppend();
  if (LoadSourceField(nullptr, 2) == 0) {
    memset(s.placeUsed, 1, sizeof s.placeUsed);
    for (int16_t& u : s.busWireUsed) u = 1;
    memset(s.stripUsed, 1, sizeof s.stripUsed);
    memset(s.wireTypeUsed, 1, sizeof s.wireTypeUsed);
    BuildPlaceRedirectList();
    BuildBusWireRedirectList();
    BuildTerminalRedirectList();
    BuildWireRedirectList();
    CheckList(s.placeList, s.sourcePlaceCount);
    CheckList(s.busWireList, kAppendBusWires);
    CheckList(s.stripList, kAppendStripEntries);
    CheckList(s.wireTypeList, kAppendWireTypes);
    ProposeAllRedirections(0, 1);
  }
  if (s.sourceFieldUnit != 0 || common::Stores().fieldUnit != common::kFieldStoreUnit) __builtin_trap();
  if (plan.places != openPlaces || plan.placeCount != openPlaceCount ||
      memcmp(&plan.busWires, &openWires, sizeof openWires) != 0 ||
      memcmp(&plan.strips, &openStrips, sizeof openStrips) != 0)
    __builtin_trap();
  FreeSourceTables();
  PlanAppend() = PlanAppendState();
  return 0;
}

// Stores as the plan's own records have them: an empty field store, and one with two places, the
// bus wires "L1" and "L2" in a group, a strip entry, two wire types and a plan state on page 2.
void WriteSeeds(fuzz::Seeds& seeds) {
  SourceInput empty;
  empty.signature = "FieldData for Brinvexo STROVAN V100L";
  seeds.push_back({"empty_store.bin", SourceInputBytes(empty)});

  SourceInput full = empty;
  MountingPlaceHeader header{};
  header.count = 2;
  memcpy(header.version, "V10.0", 6);
  full.parts[0].assign(reinterpret_cast<const char*>(&header), sizeof header);
  std::vector<MountingPlaceRecord> places(2);
  for (int p = 0; p < 2; ++p) {
    places[p].place_number = p + 1;
    places[p].field_number = 2;
    snprintf(places[p].designation, sizeof places[p].designation, "+P%i", p + 1);
  }
  full.parts[1].assign(reinterpret_cast<const char*>(places.data()), places.size() * sizeof(MountingPlaceRecord));
  BusWireTable wires{};
  memcpy(wires.version, "V10.0", 6);
  strcpy(wires.group_names[0], "Supply");
  wires.group_order[0] = 1;
  for (int i = 0; i < 2; ++i) {
    snprintf(wires.wire_names[i], sizeof wires.wire_names[i], "L%i", i + 1);
    wires.wire_group[i] = 1;
    wires.wire_order[i] = static_cast<uint8_t>(i + 1);
  }
  full.parts[2].assign(reinterpret_cast<const char*>(&wires), sizeof wires);
  TerminalStripList strips{};
  memcpy(strips.version, "V10.0", 6);
  strips.order[0] = 1;
  strips.type_numbers[0] = 7;
  strips.part_numbers[0] = 3;
  full.parts[3].assign(reinterpret_cast<const char*>(&strips), sizeof strips);
  std::string types(sizeof(schemora::PlanWireTableHead) + 2 * sizeof(schemora::WireTypeRecord), '\0');
  auto* head = reinterpret_cast<schemora::PlanWireTableHead*>(&types[0]);
  memcpy(head->tag, "V100", 5);
  head->count = 2;
  for (int t = 0; t < 2; ++t) {
    auto* record = reinterpret_cast<schemora::WireTypeRecord*>(&types[sizeof *head + t * sizeof(schemora::WireTypeRecord)]);
    record->number = static_cast<uint8_t>(t + 1);
    snprintf(record->name, sizeof record->name, "W%i", t + 1);
  }
  full.parts[4] = types;
  PlanStateRecord state{};
  memcpy(state.version, "V7.00", 6);
  state.current_page = 2;
  full.parts[5].assign(reinterpret_cast<const char*>(&state), sizeof state);
  seeds.push_back({"two_places_two_wires.bin", SourceInputBytes(full)});
}
