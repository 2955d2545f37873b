// The external plan list of the documentation module: the profile it hands to the field plan list,
// the dialog shown over the module's field, and the jump to a chosen page.
#include "external/external_list.h"

#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/launcher.h>
#include <tabulon.h>

#include "common/pages/external_page_entries.h"
#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "external/external_tip.h"
#include "libs/pageselection/page_selections.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace docuvane {

using namespace pageselection;

namespace {

constexpr int kExternalFieldExists = 2;
constexpr int kMaxListPage = 512;
constexpr int kExternalListHelpContext = 204;
constexpr int kGoToMenuString = 208;

void ShowExternalListHelp(HWND) {
  char help[MAX_PATH] = {0};
  SetSystemHelpName("UsersGuide", help, sizeof help);
  HtmlHelpA(GetDesktopWindow(), help, HH_HELP_CONTEXT, kExternalListHelpContext);
}

void SelectExternalPlaceList(int listKind, int position, int) {
  if (listKind == 5) SetPageListKind10_Docuvane(position);
  else SetPageListKind8_Docuvane(position);
}

// The page list's right-click menu: the go-to (7) at the cursor, named by the host's string 208.
void ExternalListRowMenu(HWND dialog) {
  char text[64] = "Megnyit\xe1s";
  if (const ApplDllVezMu* host = Host())
    if (host->resource_instance) {
      char loaded[64] = {0};
      if (LoadStringA(host->resource_instance, kGoToMenuString, loaded, sizeof loaded) > 0)
        memcpy(text, loaded, sizeof text);
    }
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  AppendMenuA(menu, MF_STRING, planlist::kPlanListChoose, text);
  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

// A page may be opened only where the launcher has a module for its command.
bool ExternalEntryHasModule(const ExternalListPageEntry& entry) {
  const int command = planlist::FieldPlanCommand(entry);
  return command != 0 && IsModuleSlotFilled(command) != 0;
}

// The checks of a chosen entry before anything changes for it.
bool ExternalEntryOpens(const ExternalListPageEntry& e) {
  return e.field_index >= 0 && e.field_index < 255 && e.list_kind < common::kExternalListKindCount && e.page >= 1 &&
         e.page <= kMaxListPage && common::Stores().descriptions.field_state[e.field_index] == kExternalFieldExists &&
         !(e.list_kind == 5 && e.number >= 255);
}

}  // namespace

planlist::PlanListProfile ExternalListProfile() {
  planlist::PlanListProfile profile;
  profile.section = "ExternalList";
  profile.fillOnDemand = false;
  profile.commonPlansWithoutCircuits = true;
  profile.titleAlways = false;
  profile.widerGoToInRussian = true;
  profile.layoutOnlyWhenPlaced = true;
  profile.fieldNodeDescription = true;
  profile.showHelp = ShowExternalListHelp;
  profile.selectPlaceList = SelectExternalPlaceList;
  profile.mayOpen = ExternalEntryHasModule;
  profile.watchMessage = WatchExternalListMessage;
  profile.rowMenu = ExternalListRowMenu;
  return profile;
}

int ExternalListCommand(HWND mainDialog) {
  planlist::FieldPlanListState& p = planlist::PlanList();
  const int remembered = planlist::ListField();
  const bool fieldWasOpen = common::Stores().fieldOpen;
  p.rememberedField = remembered;
  // The fill loads each field's plan state into the shared record and, at its end, the current
  // field's from a closed store, which resets it: the module's own is put back unless a page opens.
  Ond* ond = TheOnd();
  PlanStateRecord* plan = PlanState();
  PlanStateRecord keptPlan;
  if (plan) memcpy(&keptPlan, plan, sizeof keptPlan);
  const uint8_t keptPlanLoaded = ond ? ond->field_state : 0;
  auto restore = [&]() {
    planlist::SetListField(remembered);
    if (fieldWasOpen && remembered > 0) OpenFieldData(mainDialog, remembered);
    if (plan) memcpy(plan, &keptPlan, sizeof keptPlan);
    if (ond) ond->field_state = keptPlanLoaded;
  };
  // The fill opens every field in the field store's unit: the module's field is closed meanwhile.
  CloseFieldStore();
  const INT_PTR result = planlist::ShowFieldPlanList(Resources(), mainDialog, ExternalListProfile());
  const ExternalListPageEntry e = p.chosen;
  if (result != IDOK || !ExternalEntryOpens(e)) {
    restore();
    return 0;
  }
  const int field = e.field_index + 1;
  // The chosen field current, its plan state loaded afresh and the page stored in it: the module
  // the command opens starts on that page.
  if (ond) ond->field_state = 0;
  if (OpenFieldData(mainDialog, field) != 0) {
    restore();
    return 0;
  }
  // Also the field a plan registry run starts from.
  State().ShownFieldNumber = field;
  if (plan) {
    common::StorePageInPlanState(e.list_kind, e.number, e.page, reinterpret_cast<uint8_t*>(plan));
    plan->change_marker = 1;
  }
  const int command = planlist::FieldPlanCommand(e);
  EndMainDialog(mainDialog, 0);
  PostMessageA(MainWindow(), WM_COMMAND, static_cast<WPARAM>(command), 0);
  return 1;
}

}  // namespace docuvane
