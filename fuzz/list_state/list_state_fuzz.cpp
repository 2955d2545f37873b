// The list state "DataList.Sta" as the database lists module reads it at the open of its list page
// store: any bytes are taken, the list kind and page brought into range, the report name ended
// within its field, and the plan state set to the list page kind with that kind and page.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace {

const char kState[] = "ZarvoWin32/Data/List/DataList.Sta";

PlanStateRecord& Plan() {
  static PlanStateRecord plan;
  return plan;
}

void Bind() {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::Module().planState = &Plan();
  listora::Store() = listora::ListStore();
  strcpy(listora::Store().listFolder, "C:\\ZarvoWin32\\Data\\");
  listora::ResetListState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bind();
  fuzz::WriteFile(kState, data, size);
  LoadListState();
  const ListState& s = listora::State();
  if (s.listKind < 1 || s.listKind > listora::kListKinds) abort();
  if (s.page < 1 || s.page > listora::kListPageLimit) abort();
  if (strnlen(s.reportName, sizeof s.reportName) >= sizeof s.reportName) abort();
  if (s.marker != listora::kStateUnchanged) abort();
  const PlanStateRecord& p = Plan();
  if (p.plan_kind != listora::kListPlanKind || p.current_page != s.page || p.technical_plan_number != s.listKind) abort();
  return 0;
}

// States as the module writes them: after moving to page 5 of list kind 3, and with the lists main
// dialog's settings of the text lists changed.
void WriteSeeds(fuzz::Seeds& seeds) {
  Bind();
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  ListState& s = listora::State();
  s.listKind = 3;
  s.page = 5;
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"kind3_page5.sta", fuzz::ReadFile(kState)});
  s.materialLines = 20;
  s.materialFormFeed = 1;
  s.deviceLines = 256;
  strcpy(s.reportName, "ListRun");
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"text_list_settings.sta", fuzz::ReadFile(kState)});
}
