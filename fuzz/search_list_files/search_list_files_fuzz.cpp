// The analysis list files of the searches: the input is written as field 1's "FitConnect.Inf",
// "BusWire.Inf" and "Place.Inf" at once, each read into its work buffer as its search reads it,
// the rows built with every filter off and then with place 1, panel 0 and bus wire 1, and every
// text of every row made.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <testsupport/analysis_lists.h>

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "field_project.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "buswires/bus_wire_list.h"
#include "buswires/screw_points.h"
#include "libs/sheet/logical_page.h"
#include "places/place_list.h"
#include "records/logical_grid.h"
#include "search/search_list_files.h"

namespace {

const char* const kFiles[] = {"Projects/Proj.All/MEZO_1/FitConnect.Inf", "Projects/Proj.All/MEZO_1/BusWire.Inf",
                              "Projects/Proj.All/MEZO_1/Place.Inf"};

// The circuit module's state with a project "Proj", its field 1 and three mounting places.
void Project() {
  static bool ready = [] {
    static std::vector<MountingPlaceRecord> places(8);
    fuzz::FieldOneProject();
    for (int i = 0; i < 3; ++i) {
      places[i].place_number = i + 1;
      places[i].field_number = 1;
      places[i].panel_kind = i == 0 ? 2 : 0;
    }
    common::PlanData().places = places.data();
    common::PlanData().placeCount = 3;
    return true;
  }();
  (void)ready;
}

void AllRows(void (*text)(int, int, char*, size_t), int columns) {
  char out[128];
  for (int r = 0; r < schemora::SearchLists().rowCount; ++r)
    for (int c = 0; c < columns; ++c) text(r, c, out, sizeof out);
}

void Run(schemora::SearchListKind kind, int (*read)(), int (*build)(), void (*text)(int, int, char*, size_t),
         int columns) {
  using namespace schemora;
  if (!AllocateSearchBuffer(kind) || read() != 0) return;
  SearchListState& s = SearchLists();
  s.allPlaces = s.allPanels = s.allBusWires = 1;
  build();
  AllRows(text, columns);
  s.allPlaces = s.allPanels = s.allBusWires = 0;
  s.searchPlace = 1, s.panelIndex = 0, s.searchBusWire = 1;
  build();
  AllRows(text, columns);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace schemora;
  Project();
  if (size > 1024 * 1024) return 0;
  for (const char* f : kFiles)
    if (!fuzz::WriteFile(f, data, size)) return 0;
  Run(SearchListKind::ScrewPoints, ReadFitConnectList, BuildScrewPointRows, ScrewPointRowText, 7);
  Run(SearchListKind::BusWires, ReadBusWireList, BuildBusWireRows, BusWireRowText, 6);
  Run(SearchListKind::Places, ReadPlaceList, BuildPlaceRows, PlaceRowText, 5);
  FreeSearchBuffers();
  return 0;
}

namespace {

// The three files as the analysis' steps write them for one page: a bus-wire run of place 1 with a
// screw connection point on it and a tap to a terminal of place 2, and cells of place 1 in panel 3.
void WriteAnalysisSeeds(fuzz::Seeds& seeds) {
  Project();
  common::Module().ond->OperationRunFlag = 1;
  static std::vector<uint32_t> planes[5];
  for (auto& p : planes) p.assign(kGridCells, 0);
  LogicalGridPlanes& g = sheet::Planes();
  g.halo = planes[0].data();
  g.leir = planes[1].data();
  g.wire = planes[2].data();
  g.kieg = planes[3].data();
  g.term = planes[4].data();
  auto at = [](int c, int r) { return static_cast<size_t>(r * kGridColumns + c); };
  for (int c = 10; c <= 20; ++c) planes[3][at(c, 5)] = (1u << 4) | (1u << 8) | (c < 20 ? 2u : 0u);
  planes[0][at(15, 5)] |= 1u << 16;  // the screw point on the bus wire
  planes[1][at(15, 5)] = 1u << 3;
  planes[0][at(12, 5)] |= 1u << 16;  // a junction point with a tap down to a terminal of place 2
  for (int r = 5; r < 9; ++r) planes[3][at(12, r)] |= 1u;
  planes[0][at(12, 9)] = (1u << 16) | (2u << 2);
  planes[1][at(12, 9)] = (2u << 3) | (4u << 8);
  for (int r = 30; r < 35; ++r)
    for (int c = 0; c < 10; ++c) planes[0][at(c, r)] |= 3u << 10;
  analyra::ResetBusWireList(1);
  analyra::ResetFitConnectList(1);
  analyra::ResetPlaceList(1);
  analyra::CollectPageBusWires(1);
  analyra::CollectPageFitConnects(1);
  analyra::CollectPagePlaces(1);
  seeds.push_back({"analysis_bus_wires.inf", fuzz::ReadFile(kFiles[1])});
  seeds.push_back({"analysis_screw_points.inf", fuzz::ReadFile(kFiles[0])});
  seeds.push_back({"analysis_places.inf", fuzz::ReadFile(kFiles[2])});
  sheet::Planes() = LogicalGridPlanes();
}

}  // namespace

// The files in the layouts the analysis writes: both screw point and bus-wire layouts, a place
// list, each with a record out of range among good ones.
void WriteSeeds(fuzz::Seeds& seeds) {
  using namespace testsupport;
  std::vector<FitPoint> points(3);
  points[0].connections[0] = FitConnection{1, 2, 0, 7, "", 0, 0, 0, "", 12};
  points[0].connections[1] = FitConnection{2, 0, 0, 0, "M1", 0, 0, 0, "A1", 0};
  points[0].connections[2] = FitConnection{3, 1, 0, 5, "", 2, 0x10, 1, "X", 0};
  points[0].connections[3] = FitConnection{8, 0, 300, 0, "", 0, 0, 0, "", 0};
  points[1].page = 513;
  points[2].place = 2;
  points[2].busWire = 1;
  points[2].connections[0] = FitConnection{6, 0, 0, 0, "LINK", 0, 0, 0, "", 0};
  points[2].connections[1] = FitConnection{9, 0, 0, 0, "", 0, 0, 0, "", 0};
  seeds.push_back({"screw_points.inf", FitConnectList(points)});
  seeds.push_back({"screw_points_older.inf", FitConnectList(points, true)});
  std::vector<BusWireRun> runs(3);
  runs[0] = BusWireRun{2, 1, 4, 0, 7, 7, 10, 14, -1, 3, 0, 1, 5, 2, 0, 2};
  runs[1] = BusWireRun{2, 0, 0, 1, 5, 9, 20, 20, 1, 0, 2, 3, 0, 0, 3, 0};
  runs[2] = BusWireRun{600, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0};
  seeds.push_back({"bus_wires.inf", BusWireList(runs)});
  seeds.push_back({"bus_wires_older.inf", BusWireList(runs, true)});
  seeds.push_back({"places.inf", PlaceList({PlacePage{2, 0, 3, 7, 1}, PlacePage{9, 1, 0, 2, 0}, PlacePage{4, 5, 0, 1, 0}})});
  WriteAnalysisSeeds(seeds);
}
