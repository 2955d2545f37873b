// The project manager's binding of the dialog-module shell, its start (InitProjexaModule) and its
// exit (ExitProjexaModule).
#include <string.h>

#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/page_tree.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/entry/module_hooks.h"
#include "common/titleblock/stamp_data.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/system_state_block.h"
#include "shell/module_shell.h"
#include "core/projexa_state.h"

namespace projexa {

namespace {

constexpr int kModuleButton = 32100;
constexpr int32_t kReloadFieldTextFlag = 0x20;
constexpr int32_t kComparisonFlag = 0x80;
constexpr int kComparisonDisplay = 4;
constexpr DWORD kDescriptionsBytes = sizeof(ProjectFieldDescriptions);

// A text of the module's own library; the built-in default stays when the library lacks it.
template <size_t N>
void LoadOwnText(int id, char (&buffer)[N]) {
  char text[N] = {0};
  if (Resources() && LoadStringA(Resources(), static_cast<UINT>(id), text, N) > 0) SetText(buffer, text);
}

int32_t* PageStateFlags() { return Host() ? &Host()->page_state_flags : nullptr; }

}  // namespace

int InitProjexaModule() {
  // A module's life starts afresh, also where the library stayed loaded since its last life: no
  // start field recorded, no facility opened yet, the lists' default widths not yet copied.
  State() = ProjexaState();
  ProjexaState& s = State();
  CheckSTROVANToolBar(kModuleButton, 0);
  SetProjectPagesProhibid(1);
  // No title-block output here: loading a page's stamp data only reads the record.
  common::SetStampLoadBindsTexts(false);
  // The cable records this module reads (the pruning's cable types) are taken as stored: the check
  // of the default cable type against the cable database is not run here.
  common::CableFile().defaultCheck = common::DefaultCableCheckHooks();
  common::CableFile().defaultCheck.checkOnFill = false;
  if (!ZarvoMemLock(&s.descriptionsBlock, kDescriptionsBytes)) return 1;

  ModuleTexts& t = s.texts;
  for (int kind = 0; kind < 3; ++kind) LoadOwnText(25 + kind, t.kinds[kind]);
  VrSysString(106, t.field, sizeof t.field);
  VrSysString(121, t.none, sizeof t.none);
  VrSysString(122, t.unnamed, sizeof t.unnamed);
  VrSysString(139, t.noType, sizeof t.noType);
  VrSysString(147, t.fieldWord, sizeof t.fieldWord);
  VrSysString(148, t.panel, sizeof t.panel);
  PlanString(124, t.smallPanel, sizeof t.smallPanel);
  LoadOwnText(27, t.planned);

  if (int32_t* flags = PageStateFlags()) {
    if (*flags & kReloadFieldTextFlag) VrSysString(106, t.field, sizeof t.field);
    if (IsDiffrent(kComparisonDisplay)) *flags |= kComparisonFlag;
  }
  ResetFieldDescriptions();
  SetText(s.startName, CurrentProjectName());
  return 0;
}

void ExitProjexaModule() {
  ProjexaState& s = State();
  CloseAllQualifiedDataBase(MainWindow());
  DataBaseStop();
  UpdateHostWindowTitle();
  const bool sameName = strncmp(s.startName, CurrentProjectName(), 32) == 0;
  const bool sameField = !s.startFieldRecorded || s.startField == CurrentField();
  if (!sameName || !sameField) WindowRedraw();
  if (!sameName) ClearProjectTreePagesState(-1);
  ZarvoMemFree(&s.descriptionsBlock);
  if (int32_t* flags = PageStateFlags()) {
    if (*flags & kReloadFieldTextFlag) VrSysString(106, s.texts.field, sizeof s.texts.field);
    if (IsDiffrent(kComparisonDisplay)) *flags &= ~kComparisonFlag;
  }
  CheckSTROVANToolBar(kModuleButton, 1);
  ChangeSTROVANToolBar(0, 0);
  CheckSTROVANMenu(0, 1, -1);
  SetProjectPagesProhibid(0);
}

}  // namespace projexa

// The module framework's start of this module: the dialog-module shell with the project
// manager's resource library, help name, opening, close step and main dialog.
void StartModule() {
  static const dialogmodule::Binding binding = {"\\ZarvoWin32\\Strovan\\Projexa", "Project",
                                                projexa::InitProjexaModule, projexa::ExitProjexaModule,
                                                ApplDlgProc, 1, nullptr};
  dialogmodule::LoadModuleResourceLibrary(binding);
}
