// The circuit module's window procedure: the single door through which every host command reaches
// the module. Messages it does not take go to the host's previous procedure.
#include "dispatch.h"

#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/page_services.h>

#include "circuit_state.h"
#include "command_table.h"
#include "common/entry/module_entry.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "feature_steps.h"
#include "frame_commands.h"
#include "host_fields.h"
#include "later_parts.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

constexpr int kFirstModuleCommand = 32100;
constexpr int kLastModuleCommand = 32120;
constexpr int kUnloadModuleCommand = 31999;
constexpr int kMaxPages = 512;

bool PotentialModelInUse() { return TestProjectModeFlags(0) != 0; }
int CommandState() { return Host() ? Host()->plan_writable : 0; }

void Grey(HMENU menu, UINT item, UINT by, bool grey) {
  if (menu) EnableMenuItem(menu, item, by | (grey ? MF_GRAYED : MF_ENABLED));
}

LRESULT OnCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HideProjectTreePages(id) != 0) return 1;
  // Only a menu command (high word 0) is a module switch. The unload of the current module (31999)
  // is one too: the central library frees the library right after it, and a module that did not
  // close first would leave its page unsaved and its stores open.
  const bool unload = wParam == static_cast<WPARAM>(kUnloadModuleCommand);
  if (unload ||
      (wParam >= static_cast<WPARAM>(kFirstModuleCommand) && wParam <= static_cast<WPARAM>(kLastModuleCommand))) {
    const int32_t* boxes = HostMessageBoxCount(Host());
    if (boxes && *boxes > 0) {
      MessageBeep(0);
      return 0;
    }
    if (!unload && Host() && static_cast<int>(wParam) == Host()->module_command_id) return 0;
    CloseCircuitModule();
    CloseModule();
    return 0;
  }
  int canonical = id;
  const CommandEntry* entry = FindCommand(id, &canonical);
  if (!entry) return CallHostWindowProc(window, message, wParam, lParam);
  Command command{canonical, window, message, wParam, lParam, entry};
  CommandResult result = RunCommand(*entry, command);
  if (result.toHost) return CallHostWindowProc(window, message, wParam, lParam);
  return result.value;
}

}  // namespace

void UpdateModuleMenuPopup(int position) {
  ModuleFrame& f = Frame();
  const bool grey = CommandState() == 0;
  CheckRootModulMenu(f.popup, CommandState(), common::CurrentPlanPage(), common::Pages().pageCount, kMaxPages);
  const bool potentials = PotentialModelInUse();
  switch (position) {
    case 1: {
      static const UINT kPositions[] = {1, 2, 3, 4, 5, 9, 22, 11, 24, 25};
      for (UINT p : kPositions) Grey(f.popup, p, MF_BYPOSITION, grey);
      CheckMarkeredModulMenu(f.popup);
      Grey(f.menuBar, 14655, MF_BYCOMMAND, grey || !potentials);
      break;
    }
    case 2: Grey(f.menuBar, 14656, MF_BYCOMMAND, grey || !potentials); break;
    case 4: Grey(f.menuBar, 14657, MF_BYCOMMAND, grey || !potentials); break;
    case 6:
      for (UINT id : {25003u, 25006u, 25007u, 25008u, 25009u}) Grey(f.menuBar, id, MF_BYCOMMAND, grey);
      break;
    case 7: Grey(f.menuBar, 14658, MF_BYCOMMAND, !potentials); break;
    default: break;
  }
}

void UpdateModuleToolBarState() {
  const int disabled = CommandState() == 0 ? 1 : 0;
  static const int kDrawingButtons[] = {13017, 13018, 13019, 13027, 13020, 13021, 13022, 13023, 13024, 13025, 13026,
                                        13030, 13031, 13032, 13043, 13033, 13034, 13035, 13036, 13042};
  for (int button : kDrawingButtons) DisabledSTROVANToolBar(button, disabled);
  CheckModulRootBars(disabled);
  UpdatePageNavigationButtons();
  const bool potentials = PotentialModelInUse();
  for (int button : {14655, 14656, 14657}) DisabledSTROVANToolBar(button, !disabled && potentials ? 0 : 1);
  DisabledSTROVANToolBar(14658, potentials ? 0 : 1);
  MarkeredDisabledSTROVANToolBar(0, 0);
}

int PageConnectionCallback(HWND dialog) {
  if (Circuit().currentModuleCommand == 27104) return AssignPageConnectPair(dialog);
  return AssignFieldConnectPair(dialog);
}

}  // namespace schemora

using namespace schemora;

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_F1) {
        OpenModuleHelp();
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        CloseOnRequest();
        return 0;
      }
      break;
    case WM_INITMENUPOPUP:
      if (CheckMenuItems(Frame().menuBar, Frame().popup, reinterpret_cast<HMENU>(wParam), static_cast<int>(lParam)) ==
          0)
        return 0;
      UpdateModuleMenuPopup(LOWORD(lParam));
      return 0;
    case WM_COMMAND: return OnCommand(window, message, wParam, lParam);
    default: break;
  }
  return CallHostWindowProc(window, message, wParam, lParam);
}

