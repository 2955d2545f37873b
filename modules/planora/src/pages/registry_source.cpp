// The registry of the scope (see registry_source.h).
#include "pages/registry_source.h"

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "frame/planora_state.h"
#include "frame/registry_dialog_host.h"
#include "libs/planregistry/registry_dialog.h"
#include "libs/planregistry/registry_pages.h"
#include "records/project_settings_record.h"

namespace planora {

std::map<int, std::string>& CollectedFieldHeadings() {
  static std::map<int, std::string> headings;
  return headings;
}

bool CollectScopeRegistry(HWND progress) {
  ProjectSettingsRecord* s = Settings();
  if (!s) return false;
  const int home = s->current_field;
  SetRegistryDialogField(home);
  // The walk's own stop flag is the registry dialog run's; this run stops through the Ond flag.
  planregistry::RegistryRun().stop = 0;
  std::map<int, std::string>& headings = CollectedFieldHeadings();
  headings.clear();
  // Each field of the walk is opened in the field store's unit in turn.
  CloseFieldStore();
  planregistry::CollectRegistryFields(progress, s->registry_field_scope, (s->registry_flags & 1) != 0, headings);
  CloseFieldStore();
  if (OpenFieldData(progress, home) != 0) return false;
  ReadCurrentFieldHeader(common::kProjectStoreUnit);
  planregistry::SelectRegistryPageSource();
  LoadPlanPageCounts();
  LoadPlanStampData();
  return true;
}

}  // namespace planora
