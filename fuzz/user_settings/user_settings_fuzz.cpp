// The user settings file "UserSettings.xml": the input is read into the plan-nature settings as the
// central library reads the user's defaults (the user-settings folder), over a record that already
// holds values, then the record is written back and read again; and the same input is read as the
// project's own copy ("<project>.All\UserSettings.xml"), which also holds the nature mode and the
// names of the projects the two blocks refer to.
#include <string.h>

#include <hubrix/plan_nature.h>
#include <hubrix/state_files.h>

#include <hubrix/testing.h>

#include "fuzz_support.h"
#include "hubrix_host.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace {

const char kRelative[] = "ZarvoWin32/UserSettings/UserSettings.xml";
const char kProjectRelative[] = "Projects/Fuzz.All/UserSettings.xml";
constexpr int kUserDefault = 0;
constexpr int kProjectCopy = 1;

// The central library's current project: "Fuzz" in "C:\Projects\".
void UseFuzzProject() {
  Ond* ond = HubrixApplicationRecord();
  if (!ond) return;
  // The refused start built no application record: the project's state block is the target's.
  static SystemStateBlock block;
  if (!ond->system_state) ond->system_state = &block;
  SystemStateBlock& system = *ond->system_state;
  strcpy(system.projects_folder, "C:\\Projects\\");
  strcpy(system.project_name, "Fuzz");
  fuzz::MakeFolder("Projects/Fuzz.All");
}

// A record as a user leaves it: flags set and texts filled to their last byte but one.
PlanNatureState Filled() {
  PlanNatureState state;
  memset(&state, 1, sizeof state);
  PlanRealization& r = state.realisation;
  memset(r.change_description, 'D', sizeof r.change_description - 1);
  r.change_description[sizeof r.change_description - 1] = 0;
  strcpy(r.change_sign, "A1");
  strcpy(r.change_date, "2024.02.12.");
  strcpy(r.code_text, "K-17");
  strcpy(r.nature_text, "Bontas <es> & 'epites'");
  r.change_boss[0] = r.change_controller[0] = 0;
  r.delete_marks = 0;
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::HubrixHost();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  PlanNatureState state = Filled();
  if (LoadPlanNatureState(kUserDefault, &state) != 0) return 0;
  SavePlanNatureState(kUserDefault, &state);
  PlanNatureState again = Filled();
  LoadPlanNatureState(kUserDefault, &again);
  UseFuzzProject();
  if (!fuzz::WriteFile(kProjectRelative, data, size)) return 0;
  PlanNatureState project = Filled();
  LoadPlanNatureState(kProjectCopy, &project);
  return 0;
}

// Files as SavePlanNatureState writes them: a record of defaults and a filled one.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::HubrixHost();
  fuzz::MakeFolder("ZarvoWin32/UserSettings");
  PlanNatureState empty;
  memset(&empty, 0, sizeof empty);
  SavePlanNatureState(kUserDefault, &empty);
  seeds.push_back({"defaults.xml", fuzz::ReadFile(kRelative)});
  const PlanNatureState filled = Filled();
  SavePlanNatureState(kUserDefault, &filled);
  seeds.push_back({"filled.xml", fuzz::ReadFile(kRelative)});
  // The project's copy with the breakdown mode and both blocks naming their projects.
  UseFuzzProject();
  PlanNatureState named = Filled();
  named.nature_mode = 1;
  strcpy(named.removal.compare_project, "Old station");
  strcpy(named.construction.compare_project, "New station");
  SavePlanNatureState(kProjectCopy, &named);
  seeds.push_back({"project_both_blocks_named.xml", fuzz::ReadFile(kProjectRelative)});
}
