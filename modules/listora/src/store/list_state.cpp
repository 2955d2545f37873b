// The list state "DataList.Sta".
#include "store/list_state.h"

#include <string.h>

#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/titleblock/emblem_pages.h"
#include "records/plan_state_record.h"
#include "base/listora_module.h"
#include "store/list_page_store.h"

namespace listora {
namespace {

constexpr int kReportNameString = 221;
constexpr int kDefaultLines = 80;

}  // namespace

ListState& State() {
  static ListState state = [] {
    ListState s;
    memset(&s, 0, sizeof s);
    return s;
  }();
  return state;
}

void ResetListState() {
  ListState& s = State();
  memset(&s, 0, sizeof s);
  s.marker = kStateUnchanged;
  s.listKind = 1;
  s.page = 1;
  strcpy(s.reportName, "DataListError");
  s.deviceLines = s.cableLines = s.terminalLines = s.materialLines = s.costLines = kDefaultLines;
  s.deviceCostLines = s.cableCostLines = s.terminalCostLines = s.cabinetCostLines = kDefaultLines;
}

void BringListStateIntoRange(ListState& state, int pageLimit) {
  if (state.listKind < 1 || state.listKind > kListKinds) state.listKind = 1;
  if (state.page < 1 || state.page > pageLimit) state.page = 1;
  state.reportName[sizeof state.reportName - 1] = 0;
}

}  // namespace listora

using namespace listora;

void LoadListState(void) {
  ListState& s = State();
  char name[21] = {0};
  if (Resources() && LoadStringA(Resources(), kReportNameString, name, sizeof name) > 0) {
    memset(s.reportName, 0, sizeof s.reportName);
    memcpy(s.reportName, name, strnlen(name, sizeof s.reportName - 1));
  }
  LoadDataState(ListStatePath().c_str(), &s, sizeof s);
  BringListStateIntoRange(s, kListPageLimit);
  if (PlanStateRecord* plan = common::Module().planState) {
    plan->technical_plan_number = s.listKind;
    plan->current_page = s.page;
    plan->plan_kind = kListPlanKind;
  }
  s.marker = kStateUnchanged;
}

void SaveListState(void) {
  ListState& s = State();
  PlanStateRecord* plan = common::Module().planState;
  const int page = plan ? plan->current_page : s.page;
  if (plan && plan->plan_kind == kListPlanKind) {
    UpdatePageTool(page);
    SaveEmblemPage(kListPlanKind, page, 1);
  }
  ListStore& store = Store();
  if (store.unit >= 0) DataBaseUnitClose(store.unit);
  store.unit = -1;
  store.usable = store.writable = false;
  if (page >= 1 && page <= kListPageLimit && page != s.page) {
    s.page = static_cast<int16_t>(page);
    s.marker = kStateChanged;
  }
  if (s.marker != kStateUnchanged) {
    CreateDirectoryA(ListSubfolder().c_str(), nullptr);
    SaveDataState(ListStatePath().c_str(), &s, sizeof s);
  }
}
