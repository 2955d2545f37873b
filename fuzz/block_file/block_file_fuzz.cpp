// Logical block files (".Lbk"): the input is the file a user opens in the block file dialog (or
// the logical clipboard's bytes), loaded into the block planes as the dialog loads it: the header,
// the sizes, the dense and sparse planes, the old layout and the XML text with its "Raster",
// "Devices" and "Symbols" sections and the block's plan tables ("Places", "BusGroups",
// "BusWires", "Terminals", "Wires"). Nothing may be written outside the 80 x 50 planes, the
// raster table or the device entries.
//
// Input: the file's bytes.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>
#include <testsupport/symbol_frames.h>

#include "blocks/block_data.h"
#include "blocks/block_file.h"
#include "blocks/block_state.h"
#include "blocks/block_tables.h"
#include "common/project/plan_data_segments.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_records.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "wires/plan_wire_table.h"

namespace {

const char kRelative[] = "Blocks/Fuzz.Lbk";
const char kPath[] = "C:\\Blocks\\Fuzz.Lbk";
std::vector<uint32_t> planes(5 * 4000);
std::vector<uint8_t> wireTable(schemora::kPlanWireTableBytes);
MountingPlaceRecord places[2];

void Module() {
  static bool ready = [] {
    fuzz::MakeFolder("Blocks");
    common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    for (int p = 0; p < 5; ++p) schemora::Blocks().blockPlanes.plane[p] = planes.data() + p * 4000;
    schemora::WireTypes().buffer = wireTable.data();
    schemora::ResetPlanWireTable();
    return true;
  }();
  (void)ready;
}

void FreshBlock() {
  memset(planes.data(), 0, planes.size() * 4);
  schemora::Blocks().lastColumn = schemora::Blocks().lastRow = 0;
  schemora::Blocks().contentState = 0;
  schemora::FreeBlockDataRecords();
  schemora::ClearBlockRedirectState();
}

// A block written by the system's writer from the cells set in the planes.
std::string Saved(int lastColumn, int lastRow) {
  schemora::Blocks().lastColumn = lastColumn;
  schemora::Blocks().lastRow = lastRow;
  if (schemora::SaveLogicalBlockFile(kPath, nullptr) != 0) abort();
  return fuzz::ReadFile(kRelative);
}

uint32_t& Cell(int plane, int c, int r) { return planes[static_cast<size_t>(plane * 4000 + r * 80 + c)]; }

// Circuit symbol 3 with frame 7 of two connection points, open on the circuit symbol unit.
bool OpenSymbolStore() {
  const short levels[] = {256, 255, 255, 0};
  const int unit = common::kCircuitSymbolUnit;
  if (DataBaseUnitNewOpen(unit, "C:\\Blocks\\Symbols.Msf", levels) < 0) return false;
  const int16_t frameNumber = 7;
  const SymbolFrameRecord frame = testsupport::UprightTwoPointFrame(5, 10);
  return DataBaseSetSegmens(unit, 1, 3, 4) >= 0 && DataBaseNameWrite(unit, 1, 3, "Contact") >= 0 &&
         DataBaseJellemzoWrite(unit, 1, 3, &frameNumber, 1) >= 0 && DataBaseSetSegmens(unit, 2, 7, 1) >= 0 &&
         DataBaseNameWrite(unit, 2, 7, "Frame 7") >= 0 && DataBaseSegmensWrite(unit, 2, 7, 1, &frame, sizeof frame) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  FreshBlock();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  int old = 0;
  if (schemora::LoadLogicalBlockFile(kPath, nullptr, &old) == 0) {
    const schemora::BlockState& b = schemora::Blocks();
    if (b.lastColumn > 79 || b.lastRow > 49) abort();
    const schemora::BlockDataRecords& d = schemora::BlockData();
    if (d.raster && (d.raster->count < 0 || d.raster->count > schemora::kBlockRasterPoints)) abort();
    const schemora::BlockRedirectState& r = schemora::BlockRedirects();
    if (r.placeCount < 0 || r.placeCount > schemora::kBlockPlaces || r.busWireCount < 0 ||
        r.busWireCount > schemora::kBlockBusWires || r.groupCount < 0 || r.groupCount > schemora::kBlockBusGroups ||
        r.stripCount < 0 || r.stripCount > schemora::kBlockStrips || r.wireCount < 0 ||
        r.wireCount > schemora::kBlockWireTypes)
      abort();
  }
  schemora::FreeBlockDataRecords();
  schemora::ClearBlockRedirectState();
  return 0;
}

// Blocks as the writer makes them: one sparse cell in a 2 x 2 block, a block of one column, a
// block of device parts with its raster points and connection points, and a block of a plain
// symbol in two rotations with its "Symbols" section, and a block that uses a place with panels, a
// grouped bus wire, a terminal strip and a wire type of the plan.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  FreshBlock();
  Cell(3, 1, 0) = 0x01020304;
  seeds.push_back({"one_sparse_cell.Lbk", Saved(1, 1)});
  FreshBlock();
  Cell(0, 0, 2) = 0x11;
  Cell(2, 0, 0) = 0x22;
  seeds.push_back({"one_column.Lbk", Saved(0, 3)});
  FreshBlock();
  for (int k = 0; k < 3; ++k) {
    Cell(0, 2 * k, 1) = 1u | (1u << 17);
    Cell(1, 2 * k, 1) = (7u << 9) | (static_cast<uint32_t>(k + 1) << 1) | (k == 2 ? 1u << 22 : 0u);
    Cell(0, 2 * k + 1, 2) = 1u << 16;
    Cell(4, 2 * k + 1, 2) = 0x0105;
    Cell(2, 2 * k + 1, 2) = 0x30;
  }
  seeds.push_back({"device_parts.Lbk", Saved(6, 3)});
  FreshBlock();
  if (OpenSymbolStore()) {
    for (int turn = 0; turn < 2; ++turn) {
      Cell(0, 1 + 3 * turn, 1) = 1u | (1u << 17) | (static_cast<uint32_t>(turn) << 18);
      Cell(1, 1 + 3 * turn, 1) = 3u << 9;
    }
    seeds.push_back({"plain_symbol_two_turns.Lbk", Saved(6, 3)});
    DataBaseUnitClose(common::kCircuitSymbolUnit);
  }
  FreshBlock();
  common::PlanDataState& plan = common::PlanData();
  memset(places, 0, sizeof places);
  for (int k = 0; k < 2; ++k) {
    places[k].place_number = k + 1;
    places[k].planned_flag = 1;
    places[k].panel_kind = static_cast<uint8_t>(2 * k);
    snprintf(places[k].designation, sizeof places[k].designation, "+P%i", k + 1);
  }
  strcpy(places[1].name, "Pump room");
  strcpy(places[1].panel_names[0], "Front");
  strcpy(places[1].rail_signs[2], "XT");
  places[1].strip_number_offsets[2] = 40;
  plan.places = places;
  plan.placeCount = 2;
  BusWireTable& bus = plan.busWires;
  bus.wire_order[199] = 1;
  bus.wire_group[199] = 2;
  strcpy(bus.wire_names[199], "L1");
  strcpy(bus.wire_descriptions[199], "Phase");
  bus.group_order[1] = 1;
  bus.group_flags[1] = 3;
  strcpy(bus.group_names[1], "Power");
  TerminalStripList& strips = plan.strips;
  strips.order[3] = 1;
  strips.function[3] = 2;
  strips.type_numbers[3] = 17;
  strips.part_numbers[3] = 300;
  strcpy(strips.maker_references[3].name, "Acme");
  const SymbolStyleData style{2, 3, {1, 0, 0}, 6.0, 6.0};
  memcpy(strips.first_styles[3].bytes, &style, sizeof style);
  schemora::InitWireTypeRecord(1);
  schemora::WireTypeRecord* red = schemora::WireTypeAt(1);
  red->number = 2;
  strcpy(red->name, "Red");
  strcpy(red->short_name, "RD");
  red->mark_text_style.TextDirection = 45.0;
  schemora::SetWireTableCount(2);
  Cell(0, 1, 1) = 2u << 2;
  Cell(3, 2, 1) = 16u | (200u << 8);
  Cell(0, 3, 1) = 1u << 16;
  Cell(1, 3, 1) = 5u << 3;
  DrawingDataAdress(1);
  const DrawPoint line[2] = {{5, 240}, {15, 240}};
  SetLine(nullptr, 2, line);
  SetWriteGrafikType(800001);
  record_write(DC_REC_LINE);
  SetWriteGrafikType(0);
  seeds.push_back({"plan_tables.Lbk", Saved(4, 2)});
  plan.places = nullptr;
  plan.placeCount = 0;
  FreshBlock();
}
