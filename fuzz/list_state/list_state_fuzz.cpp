// The list state "DataList.Sta" as the database lists module reads it at the open of its list page
// store: any bytes are taken, every field brought into its range (list kind, text list, page, the
// report name ended within its field, switches 0/1, lines per page 10..256), and the plan state set
// to the list page kind with that kind and page.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "settings/data_list_kinds.h"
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
  if (s.textList < 1 || s.textList > listora::kTextLists) abort();
  for (int kind = listora::kFirstDataListKind; kind <= listora::kLastDataListKind; ++kind) {
    const listora::DataListKind* k = listora::FindDataListKind(kind);
    const int on = listora::DataListKindSwitch(s, kind);
    if (on != 0 && on != 1) abort();
    if (!k->linesOffset) continue;
    const int32_t lines = listora::ListStateIntAt(s, k->linesOffset);
    const int32_t formFeed = listora::ListStateIntAt(s, k->formFeedOffset);
    if (lines < listora::kMinListLines || lines > listora::kMaxListLines || (formFeed != 0 && formFeed != 1)) abort();
  }
  const PlanStateRecord& p = Plan();
  if (p.plan_kind != listora::kListPlanKind || p.current_page != s.page || p.technical_plan_number != s.listKind) abort();
  return 0;
}

// States as the module writes them: the defaults, after moving to page 5 of list kind 3, and with
// the lists main dialog's settings changed.
void WriteSeeds(fuzz::Seeds& seeds) {
  Bind();
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  ListState& s = listora::State();
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"defaults.sta", fuzz::ReadFile(kState)});
  s.listKind = 3;
  s.page = 5;
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"kind3_page5.sta", fuzz::ReadFile(kState)});
  s.materialLines = 20;
  s.materialFormFeed = 1;
  s.deviceLines = 256;
  s.textList = 5;
  listora::SetDataListKindSwitch(s, 9, 0);
  listora::SetDataListKindSwitch(s, 21, 0);
  strcpy(s.reportName, "ListRun");
  s.marker = listora::kStateChanged;
  SaveDataState("C:\\ZarvoWin32\\Data\\List\\DataList.Sta", &s, sizeof s);
  seeds.push_back({"text_list_settings.sta", fuzz::ReadFile(kState)});
}
