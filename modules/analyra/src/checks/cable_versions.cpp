// The cables of the plan against the cable databases they were chosen from: the project's own
// ("Kabelek.Msf" on unit 8) for a cable without a maker, else the maker's certified cable
// database (kind 6). A cable's type lies on level 1, its construction on level 2 with the cable
// type record that holds the core count and the core names. The only repair: core names that
// differ from the database's are replaced, the cable record rewritten whole through the cable
// file's writes (a copy that replaces the file), and a record that cannot be written keeps its
// old names.
#include <stdio.h>
#include <string.h>

#include <set>
#include <string>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "checks/database_checks.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "libs/sheet/cable_sign_texts.h"
#include "records/ond.h"
#include "search/search_work.h"
#include "shell/analysis_texts.h"

namespace analyra {

namespace {

constexpr int kCableMakerKind = 6;
constexpr int kCableVersionsProgressText = 452;
constexpr int kCableWithDifference = 683;
constexpr int kCableRepairedText = 524;
constexpr int kCableWriteFailed = 3999;
constexpr int kCableNotWrittenText = 2008;

std::string CableCheckName(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

void CableCheckLine(const std::string& line) { WriteErrorReportLine(REPORT_CONTINUATION, line.c_str()); }

void CableCheckTextLine(int id) { CableCheckLine(SearchModuleText(id, "")); }

// The end of a cable: the field of its mounting place and the place with its panel.
std::string CableEndText(int place) {
  char designation[64] = {0};
  if (place > 0) MakePlaceDesignation(0, place, 0, designation);
  return designation;
}

// Whether the element has segments; its name (at most 25 characters) read when it has.
bool CableElementName(int unit, int level, int element, char (&name)[27]) {
  int count = 0;
  memset(name, 0, sizeof name);
  if (element < 1 || DataBaseGetSegmens(unit, level, element, &count, nullptr, 0) < 0 || count < 1) return false;
  DataBaseNameRead(unit, level, element, name, 26);
  name[25] = 0;
  return true;
}

void CableFinding(int n, int entry, int textId) {
  ReportCableProblem(n, entry);
  CableCheckTextLine(textId);
}

void CableNameLine(int labelId, const char* name) {
  char line[200];
  snprintf(line, sizeof line, " -> %s: %s", SearchModuleText(labelId, "").c_str(), name);
  CableCheckLine(line);
}

// The loaded record's cores against the construction's record: the count, or else the names,
// repaired in the record and written back.
void CompareCableCores(int n, int entry, const CableTypeRecord& type) {
  common::CableFileState& file = common::CableFile();
  CableRecordBuffer& buffer = file.record;
  int16_t cores = 0;
  memcpy(&cores, &type.coreCount, sizeof cores);
  char line[200];
  if (cores != buffer.record.core_count) {
    ReportCableProblem(n, entry);
    CableCheckTextLine(773);
    snprintf(line, sizeof line, " -> %s: %i", SearchModuleText(2006, "").c_str(), buffer.record.core_count);
    CableCheckLine(line);
    snprintf(line, sizeof line, " -> %s: %i", SearchModuleText(2007, "").c_str(), cores);
    CableCheckLine(line);
    return;
  }
  char oldNames[kCableCores][16];
  bool changed = false;
  for (int i = 0; i < cores && i < kCableCores; ++i) {
    CableCoreRecord& core = buffer.cores[i];
    memcpy(oldNames[i], core.name, sizeof core.name);
    char name[16] = {0};
    memcpy(name, type.cores[i][0], 15);
    if (strncmp(core.name, name, sizeof core.name) == 0) continue;
    if (!changed) {
      ReportCableProblem(n, entry);
      CableCheckTextLine(774);
    }
    changed = true;
    snprintf(line, sizeof line, " -> %3i.%s: '%s' -> '%s'", i + 1, AnalysisText('H', 232),
             CableCheckName(core.name, sizeof core.name).c_str(), name);
    CableCheckLine(line);
    memcpy(core.name, name, sizeof core.name);
  }
  if (!changed) return;
  CableCheckTextLine(kCableRepairedText);
  const Ond* ond = common::Module().ond;
  const int errorsBefore = ond ? ond->error_count : 0;
  const int32_t before = file.table.entries[entry].record_offset;
  bool written = false;
  {
    common::CableFileWrites writes(n);
    written = writes.ok() && WriteCableRecord(entry, 2) == 2;
    if (written && file.table.entries[entry].record_offset != before) written = SavePlaceCableTable() == 2;
    if (written) written = writes.Commit();
  }
  if (written) return;
  // The file stays as it was: so does the record in memory, and the failure is counted once (the
  // cable file has reported an I/O error itself).
  for (int i = 0; i < cores && i < kCableCores; ++i) memcpy(buffer.cores[i].name, oldNames[i], sizeof oldNames[i]);
  file.table.entries[entry].record_offset = before;
  if (ond && ond->error_count != errorsBefore) return;
  WriteErrorReportMessage(kCableWriteFailed, -1, 0, 0);
  WriteCableDescription(n, entry);
  CableCheckLine(SearchModuleText(kCableNotWrittenText, ""));
}

// One cable read with its cores: the first difference it has with its database.
void CheckOneCable(int n, int entry, UsedMakers& makers) {
  const CableRecord& r = common::CableFile().record.record;
  if (r.type_index <= 0) return CableFinding(n, entry, r.construction_index > 0 ? 685 : 684);
  if (r.construction_index <= 0) return CableFinding(n, entry, 686);
  int unit = kCableDataBaseUnit;
  const std::string maker = CableCheckName(r.manufacturer.name, sizeof r.manufacturer.name);
  if (!maker.empty()) {
    const int opened = OpenQualifiedDataBase_Manufacturer(nullptr, kCableMakerKind, maker.c_str(), 1);
    if (opened < kFirstMakerUnit || opened > kLastMakerUnit) {
      WriteErrorReportMessage(562, -1, 0, 0);
      CableCheckTextLine(kCableWithDifference);
      WriteCableDescription(n, entry);
      return;
    }
    unit = opened;
    const int version = GetOpenedQualifiedDataBase_Manufacturer(nullptr, kCableMakerKind, maker.c_str());
    if (version < r.manufacturer.version) {
      WriteErrorReportMessage(563, -1, 0, 0);
      CableCheckTextLine(kCableWithDifference);
      WriteCableDescription(n, entry);
      CableCheckTextLine(564);
      char line[200];
      snprintf(line, sizeof line, "   -K\xe1" "bel megad\xe1skori verzi\xf3: %i <---> K\xe1" "bel adatb\xe1zis verzi\xf3= %i",
               r.manufacturer.version, version);
      CableCheckLine(line);
    }
    const int slot = GetQualifiedDataBase_Manufacturer_ListaNumber(nullptr, kCableMakerKind, maker.c_str());
    if (slot >= 0 && slot < kMakerSlots) makers.used[slot] = 1;
  }
  char name[27];
  if (!CableElementName(unit, 1, r.type_index, name)) return CableFinding(n, entry, 687);
  if (strncmp(name, r.type_name, sizeof r.type_name) != 0) {
    CableFinding(n, entry, 688);
    return CableNameLine(498, name);
  }
  if (!CableElementName(unit, 2, r.construction_index, name)) return CableFinding(n, entry, 742);
  if (strncmp(name, r.construction_name, sizeof r.construction_name) != 0) {
    CableFinding(n, entry, 689);
    return CableNameLine(499, name);
  }
  if (ReadCableTypeRecord(unit, r.construction_index) < 0) return;
  CompareCableCores(n, entry, common::ElementRecords().cable);
}

// The fields that the mounting places in use carry.
std::set<int> CableCheckFields() {
  std::set<int> fields;
  const common::PlanDataState& plan = common::PlanData();
  for (int i = 1; i <= plan.placeCount; ++i) {
    const MountingPlaceRecord* place = common::PlaceAt(i);
    if (place && place->place_number >= 1 && place->field_number >= 1 && place->field_number <= 254)
      fields.insert(place->field_number);
  }
  return fields;
}

}  // namespace

void WriteCableDescription(int n, int entry) {
  const common::CableFileState& file = common::CableFile();
  const CableRecord& r = file.record.record;
  const CableTableEntry* e = entry >= 0 && entry < kCableEntries ? &file.table.entries[entry] : nullptr;
  char line[400];
  snprintf(line, sizeof line, "%s (%i.) =%s, %s: [%s] %i. - =%s -> =%s", AnalysisText('H', 106), n, LinkFieldId(n).c_str(),
           AnalysisText('H', 161), CableCheckName(r.field_id, sizeof r.field_id).c_str(),
           schemora::FirstCableNumber(n) + entry, CableEndText(e ? e->start_place : 0).c_str(),
           CableEndText(e ? e->end_place : 0).c_str());
  CableCheckLine(line);
  WriteDataBaseLine(r.manufacturer.name);
  snprintf(line, sizeof line, "%s: %s / %s", SearchCentralText(163, "T\xedpus").c_str(),
           CableCheckName(r.type_name, sizeof r.type_name).c_str(),
           CableCheckName(r.construction_name, sizeof r.construction_name).c_str());
  CableCheckLine(line);
}

void ReportCableProblem(int n, int entry) {
  WriteErrorReportMessage(kCableWithDifference, -1, 0, 0);
  WriteCableDescription(n, entry);
}

void CheckPlanCables() {
  SetProgressMessageText(SearchModuleText(kCableVersionsProgressText, "").c_str());
  if (HWND progress = common::PageRun().progress) SetDlgItemTextA(progress, common::kProgressPageItem, "-");
  if (OpenMasterDataFile(kCableDataBaseUnit, common::MasterDataFolder(), MASTERDATA_CABLES, "Kabelek",
                         common::kCableSignature, 0) < 0)
    return;
  UsedMakers makers;
  for (const int n : CableCheckFields()) {
    if (LoadPlaceCableTable(n) == -1) continue;
    for (int entry = 0; entry < kCableEntries; ++entry) {
      if (common::CableFile().table.entries[entry].record_offset < 1) continue;
      if (!common::PageRunMayGoOn()) {
        CloseDataBaseUnitQuiet(kCableDataBaseUnit);
        return;
      }
      if (ReadCableRecord(entry, 2) != 2) continue;
      CheckOneCable(n, entry, makers);
    }
  }
  CheckMakerQualifiedVersions(makers, kCableMakerKind);
  CloseDataBaseUnitQuiet(kCableDataBaseUnit);
}

}  // namespace analyra
