// The project manager's field plan list: the dialog opened over the facility chosen in the main
// dialog, and a chosen page stored in the plan state and opened by its module's command.
#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <tabulon.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/dialog_support.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "libs/datascope/data_scope.h"
#include "libs/planlist/field_plan_list.h"
#include "planlist/field_plan_open.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace projexa {

namespace {

constexpr int kPlanListFieldExists = 2;
constexpr int kMaxPlanListPage = 512;

std::string PlanListSlot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

void ShowPlanListHelp(HWND dialog) {
  if (IsDiffrent(4)) {
    char help[MAX_PATH] = {0};
    SetSystemHelpName("UsersGuide", help, sizeof help);
    HtmlHelpA(GetDesktopWindow(), help, HH_HELP_CONTEXT, 203);
  } else {
    OpenHelpAt(dialog, 114);
  }
}

planlist::PlanListProfile ProjexaProfile() {
  planlist::PlanListProfile profile;
  profile.section = "FieldPlanList";
  profile.fillOnDemand = true;
  profile.titleAlways = true;
  profile.showHelp = ShowPlanListHelp;
  return profile;
}

}  // namespace

int FieldPlanListDlg(HWND mainDialog) {
  planlist::FieldPlanListState& p = planlist::PlanList();
  const int remembered = CurrentField();
  p.rememberedField = remembered;
  SaveFieldHeaderEdits(mainDialog);
  CloseCurrentField(mainDialog, 0);
  Ond* ond = TheOnd();
  const SystemStateBlock* system = SystemState();
  const std::string keptDataFolder = common::DataFolder();
  if (ond && ond->single_line_project_kind >= 1) {
    common::SetDataFolder(ond->single_line_centre_folder[0] ? PlanListSlot(ond->single_line_centre_folder, 64).c_str()
                                                            : (system ? PlanListSlot(system->centre_folder, sizeof system->centre_folder).c_str() : ""));
  } else if (system) {
    const std::string folder = PlanListSlot(system->projects_folder, sizeof system->projects_folder) + CurrentProjectName() +
                               ".All\\";
    common::SetDataFolder(folder.c_str());
  }
  datascope::Scope().scope = datascope::kScopeProject;
  const INT_PTR result = planlist::ShowFieldPlanList(Resources(), mainDialog, ProjexaProfile());
  common::SetDataFolder(keptDataFolder.c_str());
  SetCurrentField(remembered);
  ReadCurrentFieldHeader(common::Stores().projectUnit);
  OpenFieldStore(mainDialog, remembered);
  const ExternalListPageEntry& e = p.chosen;
  if (result != IDOK) return 0;
  if (e.field_index < 0 || e.field_index >= 255 || e.list_kind >= common::kExternalListKindCount || e.page < 1 ||
      e.page > kMaxPlanListPage || common::Stores().descriptions.field_state[e.field_index] != kPlanListFieldExists ||
      (e.list_kind == 5 && e.number >= 255))
    return 0;
  const int field = e.field_index + 1;
  CloseCurrentField(mainDialog, 0);
  SetCurrentField(field);
  ReadCurrentFieldHeader(common::Stores().projectUnit);
  if (ond) ond->field_state = 0;
  common::Stores().fieldOpen = true;
  LoadFieldPlanState(0);
  common::Stores().fieldOpen = false;
  const int command = planlist::FieldPlanCommand(e);
  if (ond && ond->plan_state) common::StorePageInPlanState(e.list_kind, e.number, e.page, reinterpret_cast<uint8_t*>(ond->plan_state));
  SetCurrentField(0);
  CloseCurrentProject(mainDialog, 1);
  if (ProjectSettingsRecord* s = Settings()) s->module_menu_state = common::Stores().fieldHeader.state;
  SetCurrentField(field);
  EndDialog(mainDialog, 0);
  PostMessageA(MainWindow(), WM_COMMAND, static_cast<WPARAM>(command), 0);
  return 1;
}

}  // namespace projexa
