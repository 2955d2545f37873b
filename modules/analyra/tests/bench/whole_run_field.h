// A whole analysis run over a generated field (testsupport/analysis_generator.h): every step
// selected, potential numbering on, the field's folder and store with the generated places and
// devices, the pages laid by the generator as the run first loads them and kept as it saves them
// (a later pass loads what the pages held when saved). Beside it the reference run: the same
// driver with the literal passes of every step that has a faster form: the page connection file
// read for every link followed, the linear point and connection searches and the pairwise name
// and text comparisons of the merge, the pairwise cable numbering, the one-strip cache written
// back at every change of strip, the device's whole part table copied around every connection
// of step 9, the device tables cleared whole at every read, the page's records walked for every
// wire-line lookup, a place's junction list written and read again at every change of place, and
// the unplaced junction points scanned for every member of a chain.
//
// What a run leaves: every file of the field folder but its store (the list files, the cable
// file, the report), the work files, the grids of the saved pages and the POT_* rows.
#pragma once

#include <stdint.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <tabulon.h>
#include <testsupport/analysis_generator.h>
#include <testsupport/potential_fixture.h>

#include "common/masterdata/masterdata_files.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "connect/page_link.h"
#include "connect/wire_lines.h"
#include "devices/device_references.h"
#include "generated_field.h"
#include "host/page_host.h"
#include "junctions/junction_points.h"
#include "libs/sheet/logical_page.h"
#include "literal_cable_numbering.h"
#include "modules/analyra/tests/potentials/literal_merge.h"
#include "potentials/connection_walk.h"
#include "potentials/potential_merge.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "run/analysis_run.h"
#include "run/analysis_steps.h"
#include "terminals/terminal_lists.h"

namespace analyratest {

// The saved grids by page, and the loads and saves of the run.
struct KeptRunPages {
  testsupport::GeneratedFieldShape shape;
  std::map<int, std::vector<uint32_t>> grids;
  int loads = 0, saves = 0;
};
inline KeptRunPages& KeptPages() {
  static KeptRunPages kept;
  return kept;
}

inline std::vector<uint32_t*> GridPlanes() {
  LogicalGridPlanes& g = sheet::Planes();
  return {g.halo, g.leir, g.wire, g.kieg, g.term};
}

// The page as generated, its saved grid over it.
inline int LoadKeptPage(int page) {
  KeptRunPages& kept = KeptPages();
  testsupport::GenerateAnalysisRunPage(page, kept.shape);
  ++kept.loads;
  auto saved = kept.grids.find(page);
  if (saved == kept.grids.end()) return 1;
  const std::vector<uint32_t*> planes = GridPlanes();
  for (size_t p = 0; p < planes.size(); ++p)
    memcpy(planes[p], saved->second.data() + p * kGridCells, kGridCells * sizeof(uint32_t));
  return 1;
}

inline int SaveKeptPage(int page) {
  KeptRunPages& kept = KeptPages();
  ++kept.saves;
  const std::vector<uint32_t*> planes = GridPlanes();
  std::vector<uint32_t>& grid = kept.grids[page];
  grid.resize(planes.size() * kGridCells);
  for (size_t p = 0; p < planes.size(); ++p) memcpy(grid.data() + p * kGridCells, planes[p], kGridCells * sizeof(uint32_t));
  return 1;
}

// The reference's merge: the name and text comparisons pair by pair.
inline int LiteralMergePotentialNumbers() {
  analyra::MergeComparisonStages pairwise;
  pairwise.markDuplicateNetNames = analyra::literal::MarkDuplicateNetNames;
  pairwise.markSignTextClashes = analyra::literal::MarkSignTextClashes;
  return analyra::MergePotentialNumbers(pairwise);
}

constexpr int kWholeRunField = 1;
constexpr int kSpareUnit = 20;  // a unit no step keeps open

class WholeRunField : public GeneratedField<testsupport::PotentialFixture> {
 public:
  // The field of the shape, its places and devices written; false when the devices were not.
  bool Open(const testsupport::GeneratedFieldShape& shape) {
    GeneratedField<testsupport::PotentialFixture>::Open();
    shape_ = shape;
    MakeProject(nullptr, kWholeRunField);
    DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(kWholeRunField) + "\\Mezo.Dat").c_str(), 1);
    SetDataNewHiearc(common::kFieldStoreUnit, 3, 4096);  // room for every device number
    common::Stores().fieldOpen = true;
    strcpy(host->work_folder, "C:\\Work\\");
    CreateDirectoryA("C:\\Work", nullptr);
    GivePlaces(shape.places);
    testsupport::GenerateAnalysisPlaces(shape, kWholeRunField, placeBlock.data());
    TerminalStripList& strips = common::PlanData().strips;
    memset(&strips, 0, sizeof strips);
    strips.order[0] = 1;
    strips.order[1] = 2;
    ond->field_store_writable = 1;
    settings.full_run_cables = settings.full_run_connections = settings.full_run_bus_wire_references = 1;
    settings.full_run_mounting_places = settings.full_run_bus_wires = settings.full_run_junction_points = 1;
    settings.full_run_terminal_strips = settings.full_run_device_references = 1;
    settings.full_run_cable_references = settings.full_run_devices_per_place = 1;
    settings.full_run_screw_points = settings.full_run_optical = settings.full_run_glands = 1;
    settings.full_run_cable_signs = 1;
    settings.cable_sign_mode = 0x1;
    MakeDeviceDatabases();
    return testsupport::WriteGeneratedDevices(shape, common::kFieldStoreUnit);
  }
  // The project's device database and the installation's arrangement symbols, both empty: the
  // generated devices are typeless.
  void MakeDeviceDatabases() {
    const short deviceLevels[] = {16, 16, 16, 64, 64, 0};
    if (DataBaseUnitNewOpen(kSpareUnit, "C:\\Projects\\Proj.All\\Keszulek.Msf", deviceLevels) >= 0) {
      DataBaseNameWrite(kSpareUnit, 0, 1, "AparatDataBase for Brinvexo STROVAN V9.3");
      DataBaseUnitClose(kSpareUnit);
    }
    const std::string data = std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root)) + "ZarvoWin32";
    CreateDirectoryA(data.c_str(), nullptr);
    CreateDirectoryA((data + "\\Data").c_str(), nullptr);
    const short symbolLevels[] = {16, 2048, 0};
    if (DataBaseUnitNewOpen(kSpareUnit, (data + "\\Data\\Elrendez.Msf").c_str(), symbolLevels) >= 0) {
      DataBaseNameWrite(kSpareUnit, 0, 1, common::kArrangementSymbolSignature);
      DataBaseUnitClose(kSpareUnit);
    }
  }
  void Close() {
    DataBaseUnitClose(common::kFieldStoreUnit);
    common::Stores().fieldOpen = false;
    memset(&common::PlanData().strips, 0, sizeof(TerminalStripList));
    analyra::Pages() = analyra::HostPages();
    KeptPages() = KeptRunPages();
    GeneratedField<testsupport::PotentialFixture>::Close();
  }

  // One full run, the module's or the reference; 0 when it ran to its end. The pages start as
  // generated at every run.
  int Run(bool literal) {
    KeptPages() = KeptRunPages();
    KeptPages().shape = shape_;
    analyra::Pages() = {LoadKeptPage, LoadKeptPage, SaveKeptPage, SaveKeptPage};
    analyra::AnalysisRun() = analyra::AnalysisRunState();
    analyra::AnalysisRun().stepCode = -1;
    analyra::AnalysisRun().pageCount = shape_.pages;
    analyra::AnalysisRun().placeCount = shape_.places;
    ond->OperationRunFlag = 1;
    // The built steps, whatever table a test left in place before.
    const analyra::AnalysisStepTable before = analyra::AnalysisSteps();
    analyra::AnalysisSteps() = analyra::BuiltAnalysisSteps();
    if (literal) {
      analyra::AnalysisStepTable& steps = analyra::AnalysisSteps();
      steps.steps[1].end = [](int) { LiteralNumberCables(kWholeRunField, testsupport::kGeneratedPanels); };
      steps.mergePotentials = LiteralMergePotentialNumbers;
      analyra::RunLists().finders = {analyra::literal::FindPoint, analyra::literal::FindConnection};
      analyra::PageLinkRecordsKept() = false;
      analyra::TerminalStripsKept() = false;
      analyra::DevicePartTablesCopied() = true;
      analyra::DeviceReadsNarrowed() = false;
      analyra::WireLinesIndexed() = false;
      analyra::JunctionListsKept() = false;
      analyra::JunctionChainsIndexed() = false;
    }
    // As the worker runs the steps: the potential lists started, the merge after the steps.
    analyra::StartPotentialLists();
    int result = analyra::RunAnalysisSteps(1);
    if (result == 0 && analyra::PotentialNumberingOn() && analyra::AnalysisSteps().mergePotentials)
      result = analyra::AnalysisSteps().mergePotentials();
    analyra::AnalysisSteps() = before;
    analyra::RunLists().finders = analyra::PotentialFinders();
    analyra::PageLinkRecordsKept() = true;
    analyra::TerminalStripsKept() = true;
    analyra::DevicePartTablesCopied() = false;
    analyra::DeviceReadsNarrowed() = true;
    analyra::WireLinesIndexed() = true;
    analyra::JunctionListsKept() = true;
    analyra::JunctionChainsIndexed() = true;
    return result;
  }

  // What the last run left, by name: each file of the field folder but its store and of the work
  // folder, each saved page's grid, the POT_* rows.
  std::map<std::string, std::string> Outcome() {
    std::map<std::string, std::string> out;
    for (const char* folder : {"Projects/Proj.All/MEZO_1", "Work"}) {
      const std::filesystem::path dir = root->Host(folder);
      if (!std::filesystem::exists(dir)) continue;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.rfind("Mezo.Dat", 0) == 0) continue;
        if (name.size() > 4 && (name.compare(name.size() - 4, 4, "-shm") == 0 || name.compare(name.size() - 4, 4, "-wal") == 0))
          continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A record-database unit by its rows: its file's pages may lie in another order.
        if (bytes.compare(0, 16, std::string("SQLite format 3\0", 16)) == 0) bytes = UnitRows(entry.path().string());
        out[std::string(folder) + "/" + std::filesystem::relative(entry.path(), dir).string()] = bytes;
      }
    }
    for (const auto& page : KeptPages().grids)
      out["page " + std::to_string(page.first)] =
          std::string(reinterpret_cast<const char*>(page.second.data()), page.second.size() * sizeof(uint32_t));
    out["POT rows"] = PotentialTableRows();
    return out;
  }

  // Every row of every table of an SQLite file, tables by name and rows in rowid order.
  static std::string UnitRows(const std::string& path) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      return "<unreadable>";
    }
    std::vector<std::string> tables;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &s, nullptr) ==
        SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW) tables.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    for (const std::string& table : tables) {
      out += "[" + table + "]";
      const std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) continue;
      while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
          const void* blob = sqlite3_column_blob(s, c);
          const int bytes = sqlite3_column_bytes(s, c);
          out += std::to_string(sqlite3_column_type(s, c)) + ":" + std::to_string(bytes) + ":";
          if (blob) out.append(static_cast<const char*>(blob), static_cast<size_t>(bytes));
        }
        out += "\n";
      }
      sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
  }

 private:
  testsupport::GeneratedFieldShape shape_;
};

}  // namespace analyratest
