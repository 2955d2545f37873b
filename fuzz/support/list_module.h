// The database lists module bound for a fuzz target as its start binds it: the application, plan
// state, system state and project settings records (zeroed for each input), the test host record,
// the workspace scope, an empty list store, the list state's defaults and the module's page limit,
// and the list page view entered.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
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

// The inputs of the lists module's record targets: slices, each after its 16-bit length.
inline std::string TakeLengthPrefixed(const uint8_t*& p, const uint8_t* end) {
  uint16_t length = 0;
  if (!Take(p, end, &length)) return "";
  const size_t taken = length < static_cast<size_t>(end - p) ? length : static_cast<size_t>(end - p);
  std::string out(reinterpret_cast<const char*>(p), taken);
  p += taken;
  return out;
}
inline std::string LengthPrefixed(const void* bytes, size_t size) {
  const uint16_t length = static_cast<uint16_t>(size);
  std::string out(reinterpret_cast<const char*>(&length), sizeof length);
  out.append(static_cast<const char*>(bytes), size);
  return out;
}

}  // namespace fuzz
