// The records a drawing module hands the page and plan-store code, for the fuzz targets of the
// plan data: an application record with its settings, plan state and system state, aimed at project
// "Proj" in "C:\ZarvoWin32\Projects\" with field 1 current and the current project version, put
// into the module state, and the central library's double afresh.
#pragma once

#include <stdint.h>
#include <string.h>

#include <vector>

#include <drawcore/testing.h>
#include <hubrix_double.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace fuzzplans {

struct PlanRecords {
  std::vector<uint8_t> ond = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings;
  PlanStateRecord plan;
  SystemStateBlock system;
};

inline PlanRecords& FreshPlanRecords() {
  static PlanRecords r;
  memset(r.ond.data(), 0, r.ond.size());
  memset(&r.settings, 0, sizeof r.settings);
  memset(&r.plan, 0, sizeof r.plan);
  memset(&r.system, 0, sizeof r.system);
  Ond* ond = reinterpret_cast<Ond*>(r.ond.data());
  memcpy(ond->version, "V10.0", 6);
  ond->project_settings = &r.settings;
  ond->plan_state = &r.plan;
  ond->system_state = &r.system;
  ond->project_version_code = 39;
  strcpy(r.system.projects_folder, "C:\\ZarvoWin32\\Projects\\");
  strcpy(r.system.project_name, "Proj");
  r.settings.current_field = 1;
  common::ModuleState& m = common::Module();
  m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  m.ond = ond;
  m.settings = &r.settings;
  m.planState = &r.plan;
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(m.host);
  return r;
}

}  // namespace fuzzplans
