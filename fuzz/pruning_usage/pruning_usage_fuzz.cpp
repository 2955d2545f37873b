// What the master-data pruning reads of a field for the symbol databases: its circuit page and the
// two placed-device lists of its mounting place. The input holds the page's LOG_Halo and LOG_Leir
// planes and the two list segments, each behind a 16-bit length; they are written into field 1 of
// a facility "Fuzz" (the page into the field store, the lists into "PlaceAparat.Inf"), and the
// pruning's circuit page and placed-device markers run over them with every symbol pass chosen.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/placed_device_fields.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "facility_stores.h"
#include "fuzz_support.h"
#include "pruning/field_usage.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace {

using namespace fuzzfacility;

constexpr int kParts = 4;
const char kField[] = "ZarvoWin32/Projects/Fuzz.All/MEZO_1";
const char kPlaceAparatSignature[] = "PlaceAparats for Brinvexo STROVAN V8.4";

// Field 1's store with one circuit page (its planes from the parts, the others empty), left open
// as the field store with mounting place 1, whose lists are element 1.
bool MakeField(const std::string& halo, const std::string& leir) {
  const short levels[] = {256, 255, 255, 255, 513, 0};
  if (!MakeStore(std::string(kField) + "/Mezo.Dat", levels, "FieldData for Brinvexo STROVAN V100L")) return false;
  const int16_t counts[5] = {0, 1, 0, 0, 0};
  Segment(0, 5, 2, std::string(reinterpret_cast<const char*>(counts), sizeof counts));
  const std::string empty(kPlaneBytes, '\0');
  DataBaseSetSegmens(kUnit, kLogicalPageLevel, 1, 4);
  const std::string* planes[4] = {&halo, &empty, &leir, &empty};
  for (int segment = 1; segment <= 4; ++segment)
    DataBaseSegmensWrite(kUnit, kLogicalPageLevel, 1, segment, planes[segment - 1]->data(),
                         static_cast<int>(planes[segment - 1]->size()));
  DataBaseNameWrite(kUnit, kLogicalPageLevel, 1, kLogicalPageTag);
  common::ProjectStoreState& s = common::Stores();
  s.fieldUnit = kUnit;
  s.fieldOpen = true;
  if (LoadSzerhelyRecords() < 0 || !common::PlanData().places) return false;
  common::PlanDataState& plan = common::PlanData();
  plan.placeCount = 1;
  plan.places[0].place_number = 1;
  plan.places[0].field_number = 1;
  plan.places[0].list_element = 1;
  return true;
}

void MakePlacedDevices(const std::string& list1, const std::string& list2) {
  const std::string path = std::string(kField) + "/PlaceAparat.Inf";
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fuzz::RemoveFile(path + end);
  const short levels[] = {1, 255, 0};
  if (DataBaseUnitNewOpen(15, Windows(path).c_str(), levels) < 0) return;
  DataBaseNameWrite(15, 0, 1, kPlaceAparatSignature);
  DataBaseSetSegmens(15, 1, 1, 2);
  if (!list1.empty()) DataBaseSegmensWrite(15, 1, 1, 1, list1.data(), static_cast<int>(list1.size()));
  if (!list2.empty()) DataBaseSegmensWrite(15, 1, 1, 2, list2.data(), static_cast<int>(list2.size()));
  DataBaseUnitClose(15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(Quiet);
  Records& r = Attach();
  r.plan.plan_kind = 2;
  const std::vector<std::string> p = Split(data, size, kParts);
  MakePlacedDevices(p[2], p[3]);
  if (!MakeField(p[0], p[1])) return 0;
  projexa::UsageMarks marks;
  projexa::PruneRun run;
  run.marks = &marks;
  projexa::MarkCircuitPageSymbols(run);
  projexa::MarkPlacedDeviceSymbols(run);
  DataBaseUnitClose(kUnit);
  common::Stores().fieldOpen = false;
  return 0;
}

namespace {

// A page with a library symbol (number 12) and one whose number lies above every table (4095),
// and a place list with its cabinet (3) and two devices (7, and 3000 beyond the place symbols).
std::vector<std::string> Parts() {
  std::string halo(kPlaneBytes, '\0'), leir(kPlaneBytes, '\0');
  const uint32_t origin = 1u | (1u << 17);
  const uint32_t symbols[2] = {12u << 9, 4095u << 9};
  for (int i = 0; i < 2; ++i) {
    memcpy(&halo[static_cast<size_t>(4 * (10 + i))], &origin, 4);
    memcpy(&leir[static_cast<size_t>(4 * (10 + i))], &symbols[i], 4);
  }
  std::string list(kPlacedDeviceItemsAt + 3 * sizeof(PlacedDeviceItem), '\0');
  PlacedDeviceBuffer& head = *reinterpret_cast<PlacedDeviceBuffer*>(list.data());
  head.count = 3;
  memcpy(head.version, "V9.00", 6);
  const int16_t item[3] = {3, 7, 3000};
  for (int i = 0; i < 3; ++i)
    memcpy(&list[kPlacedDeviceItemsAt + i * sizeof(PlacedDeviceItem) + common::placed::kSymbol], &item[i], 2);
  return {halo, leir, list, list.substr(0, kPlacedDeviceItemsAt + sizeof(PlacedDeviceItem))};
}

}  // namespace

void WriteSeeds(fuzz::Seeds& seeds) {
  std::vector<std::string> parts = Parts();
  seeds.push_back({"page_and_place_lists.bin", Pack(parts)});
  parts[0].resize(100);
  parts[2].resize(40);
  seeds.push_back({"short_plane_and_list.bin", Pack(parts)});
  parts[2] = std::string("V1.23") + std::string(3000, 'x');
  seeds.push_back({"foreign_list.bin", Pack(parts)});
}
