// The database lists module bound for a fuzz target as its start binds it: the application, plan
// state, system state and project settings records (zeroed for each input), the test host record,
// the workspace scope, an empty list store, the list state's defaults and the module's page limit,
// and the list page view entered.
#pragma once

#include <string.h>

#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "shell/module_shell.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace fuzz {

struct ListModuleRecords {
  std::vector<char> ond = std::vector<char>(sizeof(Ond), 0);
  PlanStateRecord plan{};
  SystemStateBlock system{};
  ProjectSettingsRecord settings{};
};

inline ListModuleRecords& ListRecords() {
  static ListModuleRecords r;
  return r;
}

// The module bound anew; its application record.
inline Ond* BindListModule() {
  ListModuleRecords& r = ListRecords();
  Ond* ond = reinterpret_cast<Ond*>(r.ond.data());
  memset(r.ond.data(), 0, r.ond.size());
  memset(&r.system, 0, sizeof r.system);
  memset(&r.plan, 0, sizeof r.plan);
  strcpy(r.system.data_folder, "C:\\ZarvoWin32\\Data\\");
  strcpy(r.system.project_name, "................");
  ond->system_state = &r.system;
  ond->plan_state = &r.plan;
  ond->project_settings = &r.settings;
  common::ModuleState& m = common::Module();
  m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  m.ond = ond;
  m.planState = &r.plan;
  m.settings = &r.settings;
  listora::Shell() = listora::ModuleShell();
  listora::Shell().choice.scope = 0;
  listora::Store() = listora::ListStore();
  listora::ResetListState();
  common::SetPlanPageLimit(listora::kListPageLimit);
  EnterListPageView();
  return ond;
}

}  // namespace fuzz
