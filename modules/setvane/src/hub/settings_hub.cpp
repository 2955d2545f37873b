// The settings module's start, exit and hub dialog (see settings_hub.h).
#include "hub/settings_hub.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/page_tree.h>

#include "common/base/dialog_placement.h"
#include "common/entry/module_hooks.h"
#include "core/setvane_state.h"
#include "libs/dialogmodule/dialog_module.h"
#include "difference/difference_settings.h"
#include "hosted/hosted_settings.h"
#include "mounting/mounting_draw_settings.h"
#include "paths/folder_settings.h"
#include "plannature/plan_nature.h"
#include "scopegraphics/scope_graphics.h"
#include "signs/designation_signs.h"
#include "translation/translation_setup.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace setvane {

namespace {

constexpr int kHelpCommand = 21005;
constexpr int kAboutCommand = 21006;

// A hub button and what it opens.
struct HubCommand {
  int id;
  void (*run)(HWND hub);
};

// An opener whose result the hub has no use for.
template <int (*Open)(HWND)>
void OpenFromHub(HWND hub) {
  Open(hub);
}
void ShowAbout(HWND hub) { BoxAbout(hub, Resources(), 1, kModuleVersion); }

const HubCommand kHubCommands[] = {
    {1000, OpenFromHub<OpenMountingDrawSettings>},
    {2000, OpenFromHub<OpenChartTableSettings>},
    {15001, OpenFromHub<OpenFolderSettings>},
    {15002, OpenDataScopeSettings},
    {15003, OpenFromHub<OpenPlanGraphicsSettings>},
    {15004, OpenFromHub<OpenAnalysisSettings>},
    {15005, OpenFromHub<OpenCircuitSettings>},
    {15007, OpenDesignationSignsSettings},
    {15008, OpenDifferenceSettings},
    {15009, RunTranslationSetUp},
    {15010, OpenPlanNatureSettings},
    {kAboutCommand, ShowAbout},
};

void PostToHost(int command) {
  if (HWND main = MainWindow()) PostMessageA(main, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

void InitHub(HWND hub) {
  State().hub = hub;
  State().hubReady = 1;
  dialogmodule::LockMainToolBarButtons(1);
  EnableProjectButtons(hub);
}

// A hub button: shown pressed; while no other dialog runs from the hub its command runs, and the
// button is shown released again. A click while a dialog runs leaves it pressed and does nothing.
void RunHubCommand(HWND hub, int id) {
  const HubCommand* command = nullptr;
  for (const HubCommand& c : kHubCommands)
    if (c.id == id) command = &c;
  if (!command) return;
  HWND button = GetDlgItem(hub, id);
  if (button) SendMessageA(button, BM_SETSTATE, 1, 0);
  SetvaneState& s = State();
  if (!s.hubReady) return;
  s.hubReady = 0;
  // The settings dialog places itself to the right of the button that opened it.
  SetDialogAnchor(button);
  command->run(hub);
  if (button) SendMessageA(button, BM_SETSTATE, 0, 0);
  s.hubReady = 1;
}

}  // namespace

void StartSettingsModule() {
  static const dialogmodule::Binding binding = {"\\ZarvoWin32\\Strovan\\Setvane", "Settings", PrepareSettingsView,
                                                RestoreSettingsView, ApplDlgProc, 0, InitSettingsHubDialogName};
  dialogmodule::LoadModuleResourceLibrary(binding);
}

int PrepareSettingsView() {
  // A module's life starts afresh, also where the library stayed loaded since its last life.
  State() = SetvaneState();
  NameCircuitSettingsCarrier();
  SetvaneState& s = State();
  s.viewPrepared = 1;
  CheckSTROVANToolBar(kModuleButton, 0);
  SetProjectPagesProhibid(1);
  DisplayStrings& t = s.texts;
  VrSysString(121, t.none, sizeof t.none);
  VrSysString(122, t.unnamed, sizeof t.unnamed);
  VrSysString(109, t.noType, sizeof t.noType);
  VrSysString(180, t.strip, sizeof t.strip);
  VrSysString(181, t.planSignShown, sizeof t.planSignShown);
  VrSysString(182, t.planSignHidden, sizeof t.planSignHidden);
  VrSysString(183, t.noPlanSign, sizeof t.noPlanSign);
  set_draw_maszk(1);
  // Drawing goes to the paste store, never to the sheet, while the module runs.
  DrawingDataAdress(0);
  const double one = 1.0;
  SetTranszform(0, &one, &one, &one);
  Sort_grafik_layers_clear();
  if (ApplDllVezMu* host = Host()) {
    if (host->drawing_settings) memcpy(s.savedView, host->drawing_settings->viewValues, sizeof s.savedView);
    if (host->drawing_size) host->drawing_size->drawingScale = 1.0;
  }
  return 0;
}

void RestoreSettingsView() {
  SetvaneState& s = State();
  s.viewPrepared = 0;
  if (ApplDllVezMu* host = Host()) {
    if (DrawingSettingsBlock* d = host->drawing_settings) {
      memcpy(d->viewValues, s.savedView, sizeof s.savedView);
      d->viewRect[0] = host->view_rect.left;
      d->viewRect[1] = host->view_rect.top;
      d->viewRect[2] = host->view_rect.right;
      d->viewRect[3] = host->view_rect.bottom;
    }
  }
  DrawingDataAdress(1);
  CheckSTROVANToolBar(kModuleButton, 1);
  SetProjectPagesProhibid(0);
}

void InitSettingsHubDialogName(char* buffer) {
  if (buffer) strcpy(buffer, "ApplDialogBoxExt");
}

}  // namespace setvane

INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace setvane;
  (void)lParam;
  switch (message) {
    case WM_INITDIALOG:
      InitHub(dialog);
      return 1;
    case WM_HELP:
      dialogmodule::OpenModuleHelp();
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case kHelpCommand:
          dialogmodule::OpenModuleHelp();
          return 1;
        case IDOK:
        case IDCANCEL:
          State().hub = nullptr;
          EndDialog(dialog, 1);
          PostToHost(dialogmodule::kCloseModuleCommand);
          SetPlansWiewCommand(dialogmodule::kNothingCommand);
          return 1;
        case dialogmodule::kCloseModuleCommand:
          State().hub = nullptr;
          EndDialog(dialog, 0);
          PostToHost(dialogmodule::kCloseModuleCommand);
          return 0;
        default:
          RunHubCommand(dialog, id);
          return 0;
      }
    }
    default:
      return 0;
  }
}

// The module framework's start of this module.
void StartModule() { setvane::StartSettingsModule(); }
