// The page selection editors in the plan registry module (see selection_editors.h).
#include "selection_editors.h"

#include <stdint.h>

#include <htmlhelp.h>

#include "common/project/project_store.h"
#include "libs/pageselection/field_dialogs.h"
#include "libs/pageselection/selection_host.h"
#include "libs/plannumbering/plan_numbering.h"
#include "module_frame.h"
#include "planora_state.h"
#include "records/project_settings_record.h"
#include "registry_dialog_host.h"

namespace planora {
namespace {

// PageSelectionHost receives the addresses of these two fields, not their values. They must
// therefore outlive the binding, which is why the state is a static object and not a local of
// BindPageSelectionEditors.
struct SelectionEditorsState {
  int shownField = 0;               // the field the editors open (the current field of the run)
  void* fieldDescriptions = nullptr;  // the project store's field descriptions
};
SelectionEditorsState& SelectionEditors() {
  static SelectionEditorsState state;
  return state;
}

// The help path is read at the time of the call, so State().helpPath must be filled before a topic
// is opened, not before the binding.
void OpenSelectionHelpTopic(int topic) { HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, topic); }

}  // namespace

void BindPageSelectionEditors() {
  SelectionEditorsState& e = SelectionEditors();
  e.shownField = 0;
  e.fieldDescriptions = &common::Stores().descriptions;
  pageselection::PageSelectionHost host;
  host.shownField = &e.shownField;
  host.fieldDescriptions = &e.fieldDescriptions;
  host.openHelpTopic = OpenSelectionHelpTopic;
  host.closeFieldStore = CloseFieldStore;
  host.numberPlans = plannumbering::PlanNumberingCommand;
  pageselection::SetPageSelectionHost(host);
}

void ChooseRegistryPages(HWND dialog) {
  const ProjectSettingsRecord* s = Settings();
  // The field is set before the command runs because the editors read it through the bound
  // pointer. Without a settings record it falls back to field 0.
  SelectionEditors().shownField = s ? s->current_field : 0;
  pageselection::PlanPageDifferencesCommand(dialog);
}

void ShowRegistryScopeDifferences(HWND dialog, int scopeMode) {
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const int32_t kept = s->DocumentPageScope;
  // Mode 0 becomes page scope 1 and any other mode becomes 2; the old value waits in kept.
  s->DocumentPageScope = scopeMode == 0 ? 1 : 2;
  RunAwayFromRegistryPage(dialog, [](HWND owner, int field) {
    SelectionEditors().shownField = field;
    pageselection::PlanPageDifferencesCommand(owner);
  });
  s->DocumentPageScope = kept;
}

}  // namespace planora
