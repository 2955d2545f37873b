// The cabinet symbols of the mounting places against the cabinet symbol databases they were chosen
// from: the project's own ("Szekreny.Msf" on unit 7) for a symbol without a maker, else the
// maker's certified cabinet symbol database (kind 4). A place's cabinet is item 0 of each of its
// two placed-device lists ("PlaceAparat.Inf"): the symbol chosen for it (the item's arrangement
// reference, 1..1024 here), the database reference of that choice (maker name and the version the
// database had then) and the symbol's name as it was chosen. Nothing is repaired.
#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "checks/database_checks.h"
#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "search/search_work.h"

namespace analyra {

namespace {

constexpr int kCabinetMakerKind = 4;
constexpr int kCabinetCheckProgressText = 494;
constexpr int kCabinetWithDifference = 739;
constexpr int kCabinetSymbolMissing = 508;
constexpr int kCabinetSymbolRenamed = 509;
constexpr int kCabinetSymbolsLast = 1024;

std::string CabinetCheckText(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

void CabinetCheckLine(const std::string& line) { WriteErrorReportLine(REPORT_CONTINUATION, line.c_str()); }

ManufacturerRef CabinetMakerOf(const PlacedDeviceItem& cabinet) {
  ManufacturerRef maker;
  static_assert(sizeof maker == sizeof cabinet.arrangementMaker, "a maker reference");
  memcpy(&maker, cabinet.arrangementMaker, sizeof maker);
  return maker;
}

}  // namespace

void WriteCabinetSymbolLines(int place, int listText, int finding, const char* name) {
  const PlacedDeviceItem& cabinet = common::PlacedDevices().items[0];
  char field[64] = {};
  AppendFieldDesignation(field, place, 1);
  char designation[64] = {};
  MakePlacePanelName(1, place + 1, 0, designation);
  const std::string list = SearchModuleText(listText, "").substr(0, 21);
  char tail[160];
  snprintf(tail, sizeof tail, "- %s: '%s' [%i]", "Szimb\xf3lum",
           CabinetCheckText(cabinet.symbolName, sizeof cabinet.symbolName).c_str(), cabinet.arrangement);
  CabinetCheckLine(std::string("Szerel\xe9si hely: ") + field + designation + " -" + list + tail);
  const ManufacturerRef maker = CabinetMakerOf(cabinet);
  WriteDataBaseLine(maker.name);
  if (finding <= 0) return;
  if (finding == kCabinetSymbolMissing) {
    CabinetCheckLine("   -" + SearchModuleText(kCabinetSymbolMissing, ""));
  } else if (finding == kCabinetSymbolRenamed && name) {
    char line[200];
    snprintf(line, sizeof line, "   -%s: '%s'", SearchModuleText(kCabinetSymbolRenamed, "").c_str(), name);
    CabinetCheckLine(line);
  } else {
    CabinetCheckLine("   -?");
  }
}

void CheckPlacedCabinetSymbol(int place, int listText) {
  const PlacedDeviceItem& cabinet = common::PlacedDevices().items[0];
  const int symbol = cabinet.arrangement;
  if (symbol < 1 || symbol > kCabinetSymbolsLast) return;
  int unit = kCabinetDataBaseUnit;
  const ManufacturerRef maker = CabinetMakerOf(cabinet);
  const std::string makerName = CabinetCheckText(maker.name, sizeof maker.name);
  if (!makerName.empty()) {
    const int opened = OpenQualifiedDataBase_Manufacturer(nullptr, kCabinetMakerKind, makerName.c_str(), 1);
    if (opened < kFirstMakerUnit || opened > kLastMakerUnit) {
      WriteErrorReportMessage(562, -1, 0, 0);
      CabinetCheckLine(SearchModuleText(kCabinetWithDifference, ""));
      WriteCabinetSymbolLines(place, listText, -1, nullptr);
      return;
    }
    unit = opened;
    const int version = GetOpenedQualifiedDataBase_Manufacturer(nullptr, kCabinetMakerKind, makerName.c_str());
    if (version < maker.version) {
      WriteErrorReportMessage(563, -1, 0, 0);
      CabinetCheckLine(SearchModuleText(kCabinetWithDifference, ""));
      WriteCabinetSymbolLines(place, listText, -1, nullptr);
      CabinetCheckLine(SearchModuleText(564, ""));
      char line[160];
      snprintf(line, sizeof line, "   -Elem megad\xe1skori verzi\xf3: %i <---> Elem adatb\xe1zis verzi\xf3= %i", maker.version,
               version);
      CabinetCheckLine(line);
    }
  }
  int segments = 0;
  int finding = kCabinetSymbolMissing;
  char name[38] = {};
  if (DataBaseGetSegmens(unit, 1, symbol, &segments, nullptr, 0) >= 0 && segments > 0) {
    if (DataBaseNameRead(unit, 1, symbol, name, 37) < 0) return;
    name[37] = 0;
    if (strncmp(name, cabinet.symbolName, sizeof cabinet.symbolName) == 0) return;
    finding = kCabinetSymbolRenamed;
  }
  WriteErrorReportMessage(kCabinetWithDifference, -1, 0, 0);
  WriteCabinetSymbolLines(place, listText, finding, name);
}

void CheckCabinetSymbolVersions() {
  SetProgressMessageText(SearchModuleText(kCabinetCheckProgressText, "").c_str());
  if (HWND progress = common::PageRun().progress) SetDlgItemTextA(progress, common::kProgressPageItem, "-");
  if (OpenMasterDataFile(kCabinetDataBaseUnit, common::MasterDataFolder(), MASTERDATA_CABINET_SYMBOLS, "Szekreny",
                         common::kCabinetSymbolSignature, 0) < 0)
    return;
  // Lists that cannot be opened end the check quietly; the run flag stays as it is, so that a
  // stop pressed meanwhile still ends the run.
  if (OpenPlaceAparatFile(0) != -1) {
    CloseDataBaseUnitQuiet(kCabinetDataBaseUnit);
    return;
  }
  const common::PlanDataState& plan = common::PlanData();
  for (int i = 0; i < plan.placeCount; ++i) {
    const MountingPlaceRecord* p = common::PlaceAt(i + 1);
    if (!p || p->place_number <= 0 || !p->planned_flag) continue;
    if (!common::PageRunMayGoOn()) break;
    LoadPlacedDevices(i + 1, 0, 1);
    CheckPlacedCabinetSymbol(i, 506);
    LoadPlacedDevices(i + 1, 0, 2);
    CheckPlacedCabinetSymbol(i, 507);
  }
  common::fieldfiles::CloseListUnit(common::fieldfiles::kPlaceAparatUnit);
  CloseDataBaseUnitQuiet(kCabinetDataBaseUnit);
}

}  // namespace analyra
