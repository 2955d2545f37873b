// The terminal strip types of the field's list against the terminal databases they were chosen
// from: the project's own ("Sorkapoc.Msf" on unit 9) for an entry without a maker, else the
// maker's certified terminal database (kind 7). An entry's type lies on level 2, its part on
// level 3; the names are compared with the entry's, and a maker database older than the one the
// type was chosen from is reported with both versions.
#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "checks/database_checks.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "search/search_work.h"

namespace analyra {

namespace {

constexpr int kTerminalMakerKind = 7;
constexpr int kTerminalStoreKind = 8;
const char kTerminalStoreName[] = "Sorkapoc";
const char kTerminalStoreSignature[] = "SwichPointDataBase for Brinvexo STROVAN V9.1";

std::string TerminalCheckName(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

// The name of an element of the unit, or empty when it has no segments (a read error counts as
// a missing element).
bool TerminalElementName(int unit, int level, int element, char (&name)[21]) {
  int count = 0;
  int sizes[512] = {};
  memset(name, 0, sizeof name);
  if (DataBaseGetSegmens(unit, level, element, &count, sizes, 512) < 0 || count < 1) return false;
  DataBaseNameRead(unit, level, element, name, sizeof name);
  name[20] = 0;
  return true;
}

}  // namespace

void WriteTerminalStripLines(int strip, int textId, const char* typeName, const char* partName) {
  const TerminalStripList& t = common::PlanData().strips;
  if (strip < 0 || strip >= kTerminalStrips) return;
  WriteDataBaseLine(t.maker_references[strip].name);
  const std::string typeLabel = SearchCentralText(163, "T\xedpus");
  char line[300];
  snprintf(line, sizeof line, "%s:%s / %s", typeLabel.c_str(), TerminalCheckName(t.names[strip], sizeof t.names[strip]).c_str(),
           TerminalCheckName(t.part_codes[strip], sizeof t.part_codes[strip]).c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, line);
  if (textId < 1) return;
  WriteErrorReportLine(REPORT_CONTINUATION, SearchModuleText(textId, "").c_str());
  const std::string label = SearchModuleText(498, "T\xedpus neve az adatb\xe1zisban");
  if (typeName && typeName[0] && partName && partName[0])
    snprintf(line, sizeof line, " -> %s: %s / %s", label.c_str(), typeName, partName);
  else if ((typeName && typeName[0]) || (partName && partName[0]))
    snprintf(line, sizeof line, " -> %s: %s", label.c_str(), typeName && typeName[0] ? typeName : partName);
  else
    return;
  WriteErrorReportLine(REPORT_CONTINUATION, line);
}

void ReportTerminalStripProblem(int strip, int textId, const char* typeName, const char* partName) {
  WriteErrorReportMessage(690, -1, 0, 0);
  WriteTerminalStripLines(strip, textId, typeName, partName);
}

void CheckTerminalDataBaseVersions() {
  SetProgressMessageText(SearchModuleText(453, "").c_str());
  if (HWND progress = common::PageRun().progress) SetDlgItemTextA(progress, common::kProgressPageItem, "-");
  if (OpenMasterDataFile(kTerminalDataBaseUnit, common::MasterDataFolder(), kTerminalStoreKind, kTerminalStoreName,
                         kTerminalStoreSignature, 0) < 0)
    return;
  LoadTerminalStripList();
  const TerminalStripList& t = common::PlanData().strips;
  UsedMakers makers;
  const std::string continuation = SearchModuleText(690, "");
  for (int i = 0; i < kTerminalStrips; ++i) {
    if (t.order[i] <= 0) continue;
    if (!common::PageRunMayGoOn()) {
      CloseDataBaseUnitQuiet(kTerminalDataBaseUnit);
      return;
    }
    if (t.type_numbers[i] <= 0) continue;
    int unit = kTerminalDataBaseUnit;
    const ManufacturerRef& maker = t.maker_references[i];
    const std::string makerName = TerminalCheckName(maker.name, sizeof maker.name);
    if (!makerName.empty()) {
      const int opened = OpenQualifiedDataBase_Manufacturer(nullptr, kTerminalMakerKind, makerName.c_str(), 1);
      if (opened < kFirstMakerUnit || opened > kLastMakerUnit) {
        WriteErrorReportMessage(562, -1, 0, 0);
        WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, continuation.c_str());
        WriteTerminalStripLines(i, -1, "", "");
        continue;
      }
      unit = opened;
      const int version = GetOpenedQualifiedDataBase_Manufacturer(nullptr, kTerminalMakerKind, makerName.c_str());
      if (version < maker.version) {
        WriteErrorReportMessage(563, -1, 0, 0);
        WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, continuation.c_str());
        WriteTerminalStripLines(i, -1, "", "");
        WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, SearchModuleText(564, "").c_str());
        char line[200];
        snprintf(line, sizeof line, "   -Sorkapocs megad\xe1skori verzi\xf3: %i <---> Sorkapocs adatb\xe1zis verzi\xf3= %i",
                 maker.version, version);
        WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line);
      }
      const int slot = GetQualifiedDataBase_Manufacturer_ListaNumber(nullptr, kTerminalMakerKind, makerName.c_str());
      if (slot >= 0 && slot < kMakerSlots) makers.used[slot] = 1;
    }
    char name[21];
    if (!TerminalElementName(unit, 2, t.type_numbers[i], name)) {
      ReportTerminalStripProblem(i, 691, "", "");
      continue;
    }
    if (strncmp(name, t.names[i], sizeof name) != 0) {
      ReportTerminalStripProblem(i, 692, name, "");
      continue;
    }
    if (t.part_numbers[i] > 0) {
      char part[21];
      if (!TerminalElementName(unit, 3, t.part_numbers[i], part))
        ReportTerminalStripProblem(i, 743, name, "");
      else if (strncmp(part, t.part_codes[i], sizeof part) != 0)
        ReportTerminalStripProblem(i, 693, name, part);
    }
  }
  CheckMakerQualifiedVersions(makers, kTerminalMakerKind);
  CloseDataBaseUnitQuiet(kTerminalDataBaseUnit);
}

}  // namespace analyra
