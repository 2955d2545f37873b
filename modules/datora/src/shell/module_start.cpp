// The master-database module's binding of the dialog-module shell, its opening and its close.
#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/page_services.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/project/project_store.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/datora_state.h"
#include "shell/module_shell.h"

namespace datora {

int OpenDatoraModule() {
  CheckSTROVANToolBar(kModuleButton, 0);
  SetProjectPagesProhibid(1);
  LoadModuleStateBlock();
  LoadModuleTexts();
  if (Scope() == datascope::kScopeProject && !ProjectOpen()) SetScope(datascope::kScopeWorkspace, false);
  SetScopeFolder();
  if (Scope() != datascope::kScopeProject) ClearHostDisplaySettings();
  return 0;
}

void CloseDatoraModule() {
  DatoraState& s = State();
  LoadScopeGrafikSymbolTable(0);
  DataBaseStop();
  ApplyProjectDisplaySettings();
  // Written only when a byte changed (SaveDataState skips a block whose first byte is 255).
  SaveDataState(StateFilePath().c_str(), &s.block, sizeof s.block);
  CheckSTROVANToolBar(kModuleButton, 1);
  SetProjectPagesProhibid(0);
}

}  // namespace datora

// The module framework's start of this module: the dialog-module shell with the master-database
// module's resource library, help name, opening, close step and main dialog.
void StartModule() {
  static const dialogmodule::Binding binding = {"\\ZarvoWin32\\Strovan\\Datora", "Database",
                                                datora::OpenDatoraModule, datora::CloseDatoraModule, ApplDlgProc, 0, nullptr};
  dialogmodule::LoadModuleResourceLibrary(binding);
}
