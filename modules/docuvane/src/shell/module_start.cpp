// The documentation module's binding of the dialog-module shell and its start.
#include <cstring>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>

#include "common/entry/module_hooks.h"
#include "libs/dialogmodule/dialog_module.h"
#include "common/titleblock/company_sign.h"
#include "core/docuvane_state.h"
#include "functionlist/function_list_settings.h"
#include "libs/dbase/code_page_conversion.h"
#include "lists/project_list_dialog.h"
#include "lists/project_list_settings.h"
#include "print/sheet_output.h"
#include "registry/registry_binding.h"
#include "selection/selection_binding.h"
#include "shell/module_shell.h"

namespace docuvane {

namespace {

// The string replaces the built-in text only when the table has it (the readers return 0 and leave
// the buffer alone otherwise).
template <size_t N>
void Take(int (*reader)(int, char*, int), int id, char (&buffer)[N]) {
  char text[N] = {0};
  if (reader(id, text, static_cast<int>(N)) > 0) {
    for (size_t i = 0; i < N; ++i) buffer[i] = text[i];
    buffer[N - 1] = 0;
  }
}

}  // namespace

void LoadModuleTexts() {
  ModuleTexts& t = State().texts;
  Take(PlanString, 124, t.fieldWord);
  Take(PlanString, 163, t.commonPlans);
  Take(VrSysString, 146, t.displayed);
  Take(VrSysString, 147, t.panel);
  Take(VrSysString, 148, t.smallPanel);
  Take(VrSysString, 121, t.none);
  Take(VrSysString, 122, t.unnamed);
  Take(VrSysString, 101, t.page);
  Take(VrSysString, 200, t.planned);
}

int StartDocumentationModule() {
  // A module's life starts afresh, also where the library stayed loaded since its last life.
  DocuvaneState& s = State();
  s.texts = ModuleTexts();
  s.print = PrintStateRecord();
  s.dialog = nullptr;
  s.ShownFieldNumber = 0;
  s.symbolUnit = -1;
  s.versionCode = 0;
  s.ProjectFolderPath[0] = 0;
  s.pasteStore = nullptr;
  s.emblemHeld = s.databaseStarted = false;
  s.ModuleWorkerBusy = 0;
  s.workerStop = 0;
  s.ModuleWorkerThread = nullptr;
  ForgetProjectListSettings();
  ForgetFunctionListSettings();
  ForgetFieldListDialog();
  dbase::ForgetDbaseTxtKonvert();
  common::ResetCompanySign();
  LoadModuleTexts();
  BindSheetOutput();
  BindPlanRegistryDialog();
  BindPageSelectionEditors();
  SetProjectPagesProhibid(1);
  return 0;
}

// The main dialog's template name, which 21001 opens.
void GetMainDialogTemplateName(char* buffer) { strcpy(buffer, "ApplDialogBoxLog"); }

}  // namespace docuvane

// The module framework's start of this module: the dialog-module shell with the documentation
// module's resource library, help name, start, close step and main dialog "ApplDialogBoxLog"; the
// host window's scroll and wheel messages are always swallowed.
void StartModule() {
  static const dialogmodule::Binding binding = {"\\ZarvoWin32\\Strovan\\Dokumental", "Dokument",
                                                docuvane::StartDocumentationModule,
                                                docuvane::CloseDocumentationModule, ApplDlgProc, 1,
                                                docuvane::GetMainDialogTemplateName};
  dialogmodule::LoadModuleResourceLibrary(binding);
}
