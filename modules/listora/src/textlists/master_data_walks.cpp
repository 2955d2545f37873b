// The text lists of a data scope's master databases, written by the module's test entry
// (include/listora/testing.h) on a unit it opens itself, through the walkers, until the list run of
// the lists hub is built: the device, cable, terminal and material lists.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <listora/testing.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "base/listora_module.h"
#include "common/base/module_state.h"
#include "records/ond.h"
#include "store/list_page_store.h"
#include "textlists/device_check.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"
#include "walkers/list_walkers.h"

namespace listora {
namespace {

// A master database with a text list here: its list file, the list's start, its walk and line.
struct MasterDataList {
  const char* database;
  const char* file;
  int progressText;   // module strings: the list's progress text and its open-error text
  int openErrorText;
  void (*begin)(void);
  void (*walk)(int unit, RecordOperation entry);
  RecordOperation line;
};
const MasterDataList kTextLists[] = {
    {"Keszulek", "KeszulekElem.Txt", 167, 175, BeginDeviceTextList, WalkDevices, WriteDeviceListEntry},
    {"Kabelek", "KabelElem.Txt", 168, 176, BeginCableTextList, WalkCables, WriteCableListLine},
    {"Sorkapoc", "SorkapocsElem.Txt", 169, 177, BeginTerminalTextList, WalkTerminals, WriteTerminalListLine},
    {"Anyagok", "EgyebElem.Txt", 170, 178, BeginMaterialTextList, WalkMaterials, WriteMaterialListLine},
};

}  // namespace
}  // namespace listora

using namespace listora;

bool listora::WriteMasterDataTextList(int unit, const char* database) {
  const MasterDataList* kind = nullptr;
  for (const MasterDataList& k : kTextLists)
    if (database && strcmp(database, k.database) == 0) kind = &k;
  if (!kind) return false;
  // The list's progress text, also in the run's report.
  const std::string progress = ModuleText(kind->progressText, kind->file);
  SetProgressMessageText(progress.c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, ("       " + progress).c_str());
  CreateDirectoryA(ListSubfolder().c_str(), nullptr);
  LoadListCompanyLines();
  if (!OpenTextListFile(ListSubfolder() + kind->file)) {
    WriteErrorReportLine(REPORT_CONTINUATION, ModuleText(kind->openErrorText, kind->file).c_str());
    return false;
  }
  kind->begin();
  kind->walk(unit, kind->line);
  WriteListPageFoot();
  // The device list is followed by the check of the device database's links.
  if (kind->walk == WalkDevices && ListRunGoesOn()) CheckDeviceDataBaseLinks(unit);
  // A stopped list is not put in place: the earlier one stays.
  if (!ListRunGoesOn()) {
    DiscardTextListFile();
    return false;
  }
  return CloseTextListFile();
}

WIN32_API int ListoraWriteTextList(int unit, const char* database) {
  bool known = false;
  for (const MasterDataList& k : kTextLists) known = known || (database && strcmp(database, k.database) == 0);
  if (!known) return 2;
  const std::string folder = Store().listFolder;
  if (DataBaseUnitOpen(unit, (folder + database + ".Msf").c_str(), 0) < 0) return 3;
  // A run starts with its continue flag set, as the list run's progress dialog sets it.
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 1;
  const bool ok = WriteMasterDataTextList(unit, database);
  DataBaseUnitClose(unit);
  return ok ? 0 : 1;
}
