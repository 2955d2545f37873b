// The main dialog "ApplDialogBox": the database scope list, the editor buttons of every kind and
// the module's commands.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/page_tree.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/project/project_store.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/editor_steps.h"
#include "shell/later_parts.h"
#include "shell/master_stores.h"
#include "shell/module_shell.h"

namespace datora {

namespace {

constexpr int kProjectUnit = 1;

void Enable(HWND dialog, int control, bool on) {
  if (HWND item = GetDlgItem(dialog, control)) EnableWindow(item, on ? TRUE : FALSE);
}

bool RefreshAvailable() {
  const int scope = Scope();
  return (scope == datascope::kScopeWorkspace && datascope::Scope().centerInUse) ||
         (scope == datascope::kScopeProject && ProjectOpen());
}

// A stored project scope needs the project store: its version code says whether the project's
// master data may be edited. A store that does not open leaves no project.
void CheckProjectStore() {
  SystemStateBlock* system = System();
  if (!system) return;
  const std::string name = FieldText(system->project_name, sizeof system->project_name);
  const std::string path = ScopeFolder(datascope::kScopeProject) + name + ".Let";
  if (DataBaseUnitOpen(kProjectUnit, path.c_str(), 0) < 0) {
    memset(system->project_name, 0, sizeof system->project_name);
    system->project_name[0] = '.';
    SetScope(datascope::kScopeWorkspace, false);
    return;
  }
  if (Ond* ond = Application()) ond->project_version_code = GetProjectDataVersion(kProjectUnit);
  DataBaseUnitClose(kProjectUnit);
}

void FillScopeList(HWND dialog) {
  const ModuleTexts& t = State().texts;
  HWND list = GetDlgItem(dialog, kScopeList);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  struct Entry {
    bool shown;
    int name;
    int scope;
  };
  const Entry entries[] = {
      {ProjectOpen(), kNameProject, datascope::kScopeProject},
      {datascope::Scope().workInUse != 0, kNameWorkSpace, datascope::kScopeWorkspace},
      {datascope::Scope().centerInUse != 0, kNameCentral, datascope::kScopeCentral},
      {true, kNameQualifiedManufacturer, datascope::kScopeQualified},
  };
  for (const Entry& e : entries) {
    if (!e.shown) continue;
    const LRESULT row = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.scopes[e.name]));
    if (e.scope == Scope()) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
}

void InitDialog(HWND dialog) {
  DatoraState& s = State();
  s.dialog = dialog;
  ReadDataHandleSettings();
  ShowScopeEditPermission(dialog);
  const ApplDllVezMu* host = Host();
  char language[6] = {0};
  if (host) memcpy(language, host->language_code, 3);
  DataBaseStart(dialog, language, InstallFolder().c_str());

  const int stored = Scope();
  if (Scope() == datascope::kScopeCentral && !datascope::Scope().centerInUse) SetScope(datascope::kScopeWorkspace, false);
  if (Scope() == datascope::kScopeWorkspace && !datascope::Scope().workInUse) SetScope(datascope::kScopeCentral, false);
  if (Scope() == datascope::kScopeProject && ProjectOpen()) CheckProjectStore();
  if (Scope() != stored) {
    SetScopeFolder();
    ShowScopeEditPermission(dialog);
  }
  LoadScopeGrafikSymbolTable(1);
  FillScopeList(dialog);
  ShowScopeButtons(dialog);
  dialogmodule::LockMainToolBarButtons(1);
}

bool OpensEditor(int id) { return (id >= 1101 && id <= 1109) || id == 1112 || id == kSymbolGraphicsButton; }

bool IsButtonCommand(int id) {
  return (id >= 1101 && id <= 1110) || (id >= 1112 && id <= 1114) || id == kOpticalButton || id == 21006 ||
         id == kSymbolGraphicsButton;
}

int KindOfButton(int id) {
  switch (id) {
    case 1106: return 6;
    case 1107: return 7;
    case 1108: return 8;
    case 1109: return 9;
    case 1112: return 10;
    default: return 0;
  }
}

void RunButtonCommand(HWND dialog, int id) {
  if (const int kind = KindOfButton(id)) {
    OpenStoreByScope(dialog, kind);
    return;
  }
  if (id >= 1101 && id <= 1105) {
    OpenSymbolDataBaseEditor(dialog, id - 1100);
    return;
  }
  if (id == kSymbolGraphicsButton) {
    RunSymbolGraphicsEditor(dialog);
    return;
  }
  if (id == 21006) {
    BoxAbout(dialog, Resources(), 1, kModuleVersion);
    return;
  }
  if (id == kOpticalButton) {
    EditOpticalDatabase(dialog);
    return;
  }
  RunLaterCommand(dialog, id);
}

// A button command runs under the idle flag, its button shown pressed until it ends; a click while
// another runs does nothing.
void RunUnderIdleFlag(HWND dialog, int id) {
  DatoraState& s = State();
  HWND button = GetDlgItem(dialog, id);
  if (!s.idle) return;
  if (OpensEditor(id) && s.openKind != kNoEditor) {
    MessageBeep(0);
    return;
  }
  if (button) SendMessageA(button, BM_SETSTATE, TRUE, 0);
  s.pressedButton = id;
  s.idle = 0;
  RunButtonCommand(dialog, id);
  s.idle = 1;
  s.pressedButton = 0;
  if (button) SendMessageA(button, BM_SETSTATE, FALSE, 0);
}

void EndMainDialog(HWND dialog, INT_PTR result) {
  EndDialog(dialog, result);
  PostMessageA(MainWindow(), WM_COMMAND, dialogmodule::kCloseModuleCommand, 0);
}

INT_PTR Command(HWND dialog, int id, int code) {
  DatoraState& s = State();
  if (s.openKind != kNoEditor) {
    // An editor runs: the dialog keeps still; only the running command's button shows pressed.
    if (id == IDOK || id == IDCANCEL || id == dialogmodule::kCloseModuleCommand) MessageBeep(0);
    if (s.pressedButton)
      if (HWND button = GetDlgItem(dialog, s.pressedButton)) SendMessageA(button, BM_SETSTATE, TRUE, 0);
    return 0;
  }
  switch (id) {
    case IDOK:
    case IDCANCEL:
      CloseAllQualifiedDataBase(dialog);
      EndMainDialog(dialog, id == IDOK ? 1 : 0);
      SetPlansWiewCommand(dialogmodule::kNothingCommand);
      return 1;
    case kScopeList:
      if (code == LBN_SELCHANGE) {
        char text[64] = {0};
        HWND list = GetDlgItem(dialog, kScopeList);
        const LRESULT row = SendMessageA(list, LB_GETCURSEL, 0, 0);
        if (row < 0 || SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0) >= static_cast<LRESULT>(sizeof text)) {
          MessageBeep(0);
          return 0;
        }
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
        ChangeScopeTo(dialog, text);
      }
      return 0;
    case dialogmodule::kCloseModuleCommand:
      CloseAllQualifiedDataBase(dialog);
      EndMainDialog(dialog, 0);
      return 0;
    case 21005:
      dialogmodule::OpenModuleHelp();
      return 0;
    default:
      if (IsButtonCommand(id)) RunUnderIdleFlag(dialog, id);
      return 0;
  }
}

}  // namespace

void ShowScopeButtons(HWND dialog) {
  const bool qualified = Scope() == datascope::kScopeQualified;
  Enable(dialog, kOpticalButton, qualified);
  Enable(dialog, kBoxDeviceButton, !qualified);
  Enable(dialog, kArchiveSaveButton, !qualified);
  Enable(dialog, kSymbolGraphicsButton, !qualified);
  Enable(dialog, kRefreshButton, !qualified && RefreshAvailable());
  Enable(dialog, kArchiveLoadButton, datascope::Scope().current != 0);
}

bool ChangeScopeTo(HWND dialog, const char* entry) {
  const ModuleTexts& t = State().texts;
  if (!entry || State().openKind != kNoEditor) {
    MessageBeep(0);
    return false;
  }
  int scope = -1;
  if (strcmp(entry, t.scopes[kNameWorkSpace]) == 0)
    scope = datascope::kScopeWorkspace;
  else if (strcmp(entry, t.scopes[kNameCentral]) == 0)
    scope = datascope::kScopeCentral;
  else if (strcmp(entry, t.scopes[kNameQualifiedManufacturer]) == 0)
    scope = datascope::kScopeQualified;
  else if (strcmp(entry, t.scopes[kNameProject]) == 0 && ProjectOpen())
    scope = datascope::kScopeProject;
  if (scope < 0) {
    MessageBeep(0);
    return false;
  }
  SetScope(scope, true);
  SetScopeFolder();
  LoadScopeGrafikSymbolTable(1);
  ShowScopeEditPermission(dialog);
  ShowScopeButtons(dialog);
  return true;
}

}  // namespace datora

INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace datora;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_HELP:
      dialogmodule::OpenModuleHelp();
      return 1;
    case WM_DESTROY:
      State().dialog = nullptr;
      return 0;
    default:
      return 0;
  }
}
