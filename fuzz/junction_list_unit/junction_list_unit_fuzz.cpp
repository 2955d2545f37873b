// The analysis' junction step over a stored junction list: the input is the list segment of place
// 1 in "JunctionList.Inf" (whatever layout its tag names, or none), read by the junction list
// loader, ordered into groups and chains, numbered, its work lines written, stored again and the
// unit compacted; then the stored list is read back.
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "cable_project.h"
#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_unit_support.h"
#include "junctions/junction_points.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"
#include "workfiles/page_work_files.h"

namespace {

constexpr int kJunctionUnit = common::fieldfiles::kJunctionUnit;

// The cable targets' project with place 1 at list element 1, a work folder and one page.
bool Project() {
  static bool ready = [] {
    fuzzcables::Project& project = fuzzcables::CableProject();
    project.places[0].list_element = 1;
    project.places[1].list_element = 2;
    fuzz::MakeFolder("Work");
    strcpy(common::Module().host->work_folder, "C:\\Work\\");
    return true;
  }();
  return ready;
}

void Reset() {
  fuzzcables::Project& project = fuzzcables::CableProject();
  project.ond->OperationRunFlag = 1;
  project.ond->field_store_writable = 1;
  common::Module().host->plan_writable = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace analyra;
  if (!Project() || size > 512 * 1024) return 0;
  Reset();
  ResetJunctionList(2);
  if (DataBaseSegmensWrite(kJunctionUnit, 0, 2, 1, data, static_cast<int>(size)) < 0) return 0;
  OptimiseJunctionLists(2);
  if (OpenJunctionListFile(0, 0) == -1) {
    LoadPlaceJunctionList(1);
    DataBaseUnitClose(kJunctionUnit);
  }
  PageWrittenTable().clear();
  return 0;
}

namespace {

std::vector<uint32_t>& SeedPlane(int k) {
  static std::vector<uint32_t> planes[5];
  return planes[k];
}

// The stored list of place 1 after the step ran over one page holding a chain of three points
// (the middle one also wired to a terminal of bus wire 2), a lone point and a point on a
// terminal of bus wire 2.
std::string WrittenList() {
  for (int k = 0; k < 5; ++k) SeedPlane(k).assign(kGridCells, 0);
  LogicalGridPlanes& g = sheet::Planes();
  g.halo = SeedPlane(0).data();
  g.leir = SeedPlane(1).data();
  g.wire = SeedPlane(2).data();
  g.kieg = SeedPlane(3).data();
  g.term = SeedPlane(4).data();
  auto cell = [](int c, int r) { return static_cast<size_t>(r * kGridColumns + c); };
  auto junction = [&](int c, int r) { SeedPlane(0)[cell(c, r)] |= (1u << 16) | (1u << 2); };
  auto across = [&](int c1, int c2, int r) {
    for (int c = c1; c < c2; ++c) SeedPlane(3)[cell(c, r)] |= 2;
  };
  auto terminal = [&](int c, int r, int number, int bus) {
    SeedPlane(0)[cell(c, r)] |= (1u << 16) | (1u << 2);
    SeedPlane(1)[cell(c, r)] = (2u << 3) | (static_cast<uint32_t>(number) << 8);
    SeedPlane(3)[cell(c, r)] |= (1u << 4) | (static_cast<uint32_t>(bus + 1) << 8);
  };
  junction(10, 5);
  junction(15, 5);
  junction(20, 5);
  across(10, 20, 5);
  for (int r = 5; r < 8; ++r) SeedPlane(3)[cell(15, r)] |= 1;
  terminal(15, 8, 1, 2);
  junction(40, 20);
  junction(50, 30);
  across(50, 54, 30);
  terminal(54, 30, 2, 2);
  common::PlanData().busWires.wire_order[2] = 1;
  Reset();
  analyra::ResetJunctionList(2);
  analyra::AnalysePageJunctions(1);
  analyra::OptimiseJunctionLists(2);
  analyra::PageWrittenTable().clear();
  sheet::Planes() = LogicalGridPlanes();
  std::string bytes(8 + 2048 * 169, '\0');
  int length = 0;
  if (OpenJunctionListFile(0, 0) != -1) return std::string();
  DataBaseSegmensRead(kJunctionUnit, 0, 2, 1, &bytes[0], static_cast<int>(bytes.size()), &length);
  DataBaseUnitClose(kJunctionUnit);
  bytes.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return bytes;
}

// The written list in the layout before: 168-byte records, the bus wire one signed byte.
std::string AsV800(const std::string& current) {
  std::string out = current.substr(0, 8);
  memcpy(&out[2], "V8.00", 6);
  for (size_t at = 8; at + 169 <= current.size(); at += 169)
    out += current.substr(at, 3) + current.substr(at + 4, 165);
  return out;
}

// The untagged layout: the count, then 152-byte records: an 8-byte head whose bus wire is a
// signed byte, and 36-byte slots with the three int16 at 30.
std::string AsUntagged(const std::string& current) {
  std::string out = current.substr(0, 2);
  for (size_t at = 8; at + 169 <= current.size(); at += 169) {
    std::string record = current.substr(at, 2) + current.substr(at + 2, 1) + current.substr(at + 4, 5);
    for (int k = 0; k < 4; ++k) {
      const std::string slot = current.substr(at + 9 + 40 * k, 40);
      record += slot.substr(0, 30) + slot.substr(34, 6);
    }
    out += record;
  }
  return out;
}

}  // namespace

// The step's own list and the same list in the two older layouts, tagged by a newer release, with
// a count above its records and one above the list's 2048.
void WriteSeeds(fuzz::Seeds& seeds) {
  if (!Project()) return;
  const std::string written = WrittenList();
  if (written.size() < 8) return;
  seeds.push_back({"written_v810.seg", written});
  seeds.push_back({"older_v800.seg", AsV800(written)});
  seeds.push_back({"untagged.seg", AsUntagged(written)});
  std::string newer = written;
  memcpy(&newer[2], "V9.01", 6);
  seeds.push_back({"newer_v901.seg", newer});
  std::string beyond = written;
  const int16_t many = 40, most = 3000;
  memcpy(&beyond[0], &many, 2);
  seeds.push_back({"count_beyond_records.seg", beyond});
  memcpy(&beyond[0], &most, 2);
  seeds.push_back({"count_above_2048.seg", beyond});
}
