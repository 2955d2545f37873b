// The circuit module's window procedure, the drawing modules' frame bound to the circuit module's
// rows, and the updates of its menu and toolbar buttons.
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
#include "libs/drawmodule/module_window.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

// Connects the circuit module to the drawing modules' shared window procedure and keeps its menus
// and toolbar in step with the host. ApplWndProc hands each message on with CircuitBinding,
// through which the shared frame reaches the command rows, the close step, the menu update and the
// live command number. The menu and toolbar updates both work from two inputs read afresh on each
// call: the host's plan_writable and the project mode test.
constexpr int kMaxPages = 512;

bool PotentialModelInUse() { return TestProjectModeFlags(0) != 0; }
// Without a host record the state is 0, so whatever depends on it is greyed instead of reading a
// null record.
int CommandState() { return Host() ? Host()->plan_writable : 0; }

void Grey(HMENU menu, UINT item, UINT by, bool grey) {
  if (menu) EnableMenuItem(menu, item, by | (grey ? MF_GRAYED : MF_ENABLED));
}

HMENU MenuBar() { return Frame().menuBar; }
HMENU ModulePopup() { return Frame().popup; }
const char* HelpPath() { return Frame().helpPath; }

}  // namespace

const drawmodule::Binding& CircuitBinding() {
  // Built on the first call and shared afterwards. The menu and help entries are functions, so
  // their values are fetched when asked for, and the command entry is an address, so the current
  // number is seen.
  static const drawmodule::Binding binding = {
      CircuitCommandRows(), CloseCircuitModule, UpdateModuleMenuPopup, MenuBar, ModulePopup, HelpPath,
      &Circuit().currentModuleCommand, false};
  return binding;
}

void UpdateModuleMenuPopup(int position) {
  ModuleFrame& f = Frame();
  const bool grey = CommandState() == 0;
  // Runs for every position, before the switch, so these checks are refreshed even where no case
  // matches.
  CheckRootModulMenu(f.popup, CommandState(), common::CurrentPlanPage(), common::Pages().pageCount, kMaxPages);
  const bool potentials = PotentialModelInUse();
  switch (position) {
    case 1: {
      // These are zero-based places in the popup, not command ids: inserting or removing an item
      // there means revising this list.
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
    // Unlike 14655 to 14657, this item ignores the command state: with plan_writable 0 and the
    // mode test nonzero it stays enabled.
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
  // The condition groups as (!disabled && potentials), and 0 enables a button. A writable plan
  // with the mode test at 0 therefore gives 1, disabled.
  for (int button : {14655, 14656, 14657}) DisabledSTROVANToolBar(button, !disabled && potentials ? 0 : 1);
  DisabledSTROVANToolBar(14658, potentials ? 0 : 1);
  MarkeredDisabledSTROVANToolBar(0, 0);
}

int PageConnectionCallback(HWND dialog) {
  // The choice rests on the command still recorded when the dialog calls back; any number other
  // than 27104 takes the field assignment.
  if (Circuit().currentModuleCommand == 27104) return AssignPageConnectPair(dialog);
  return AssignFieldConnectPair(dialog);
}

}  // namespace schemora

using namespace schemora;

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return drawmodule::ModuleWindowProc(CircuitBinding(), window, message, wParam, lParam);
}
