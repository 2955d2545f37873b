// The start of the circuit module inside the host and its close: the resource library, the help
// name, the side-bar buttons, the module menu and the hooks the module framework calls.
#include <drawcore.h>
#include <hubrix/menus_toolbars.h>

#include "circuit_state.h"
#include "common/base/module_state.h"
#include "common/entry/module_hooks.h"
#include "common/pages/page_hooks.h"
#include "feature_steps.h"
#include "libs/buswires/bus_wire_host.h"
#include "libs/drawmodule/module_menu.h"
#include "libs/drawmodule/module_start.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "libs/sheet/sheet_drawing.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;
namespace {

// Set in `host_flags` when the close begins and cleared only after an init that returned 0, so it
// stays as it was after a failed start.
constexpr int32_t kModuleReleasedFlag = 0x100;
constexpr int kMenuCaptionString = 17;
constexpr int kMenuBarPosition = 1;
constexpr int kModuleMenuIndex = 2;

// The planes are returned by value: the copy keeps its pointers when `FreeModuleBlock` later nulls
// the current ones, so fetch it afresh rather than store it.
LogicalGridPlanes SheetPlanes() { return Planes(); }

// What the module framework's page manager calls of the circuit module.
void InstallPageHooks() {
  common::ModulePageHooks& hooks = common::PageHooks();
  hooks.loadLogicalPage = LoadLogicalPage;
  hooks.saveLogicalPage = SaveLogicalPage;
  hooks.sheetPlanes = SheetPlanes;
  hooks.releaseLogicalBlockBuffers = ReleaseLogicalBlockBuffers;
  hooks.releaseSheetDeviceParts = UnplaceSheetDeviceParts;
  hooks.setDevicePartPage = SetCellPartPage;
}

}  // namespace

ModuleFrame& Frame() {
  static ModuleFrame frame;
  return frame;
}

void RepaintHostWindow() {
  if (MainWindow()) SendMessageA(MainWindow(), WM_PAINT, 0, 0);
}

void StartCircuitModule() {
  ModuleFrame& f = Frame();
  if (!drawmodule::LoadModuleResources("\\ZarvoWin32\\Strovan\\Schemora", "Logical", f.helpPath, sizeof f.helpPath))
    return;
  buswires::SetBusWireHelpPath(f.helpPath);
  // The lambda reads the switch at each call, so a later change of the setting is seen without
  // installing it again.
  buswires::SetBusWireLineStyleSwitch([] { return DrawSwitches().busWireStyleA; });
  HINSTANCE resources = Resources();
  InstallPageHooks();
  for (int i = 0; i < 9; ++i) f.buttons[i].icon = LoadIconA(resources, kSideBarButtons[i].icon);
  for (int i = 0; i < 9; ++i) {
    const SideBarButton& b = kSideBarButtons[i];
    ModuleFrame::SavedButton& saved = f.buttons[i];
    // What the host had in the slot is kept per button, because the close puts exactly these
    // values back.
    saved.previousIcon =
        SwapHostSideBarButton(b.slot, saved.icon, b.command, b.style, &saved.previousCommand, &saved.previousStyle);
  }
  RepaintHostWindow();
  // Must be set before the init runs: the close calls `ExitCircuitModule` only when this is 1, and
  // that exit is what frees the steps a failed init had already taken.
  f.sideBarInstalled = 1;
  if (InitCircuitModule() != 0) {
    drawmodule::PostModuleClose();
    return;
  }
  // Reached only when every init step succeeded.
  if (Host()) Host()->host_flags &= ~kModuleReleasedFlag;
}

// Also copes with a start that stopped at the resource library: `sideBarInstalled` is then 0, and
// the exit, the slots and the icons are skipped.
void CloseCircuitModule() {
  ModuleFrame& f = Frame();
  ClearGrafikAreaTools();
  if (Host()) Host()->host_flags |= kModuleReleasedFlag;
  DestroyRunningCommand();
  if (f.sideBarInstalled) {
    // Cleared before the exit, so a close entered again from within it does not run the exit
    // twice.
    f.sideBarInstalled = 0;
    ExitCircuitModule();
    for (int i = 0; i < 9; ++i) {
      const SideBarButton& b = kSideBarButtons[i];
      ModuleFrame::SavedButton& saved = f.buttons[i];
      // The previous icons go back before the loop below destroys the module's own, so no host
      // slot is left holding a destroyed icon.
      SwapHostSideBarButton(b.slot, saved.previousIcon, saved.previousCommand, saved.previousStyle, nullptr, nullptr);
    }
    for (ModuleFrame::SavedButton& saved : f.buttons) {
      if (saved.icon) DestroyIcon(saved.icon);
      saved.icon = nullptr;
    }
    RepaintHostWindow();
  }
  Circuit().moduleReady = 0;
  // Freed last, since the steps above may still need the library; the null handle makes a second
  // close skip this.
  if (common::Module().resources) FreeLibrary(common::Module().resources);
  common::Module().resources = nullptr;
}

void BuildModuleMenu() {
  drawmodule::InsertModuleMenu(Frame().menuBar, Frame().popup, "AramMenu", kMenuCaptionString, kModuleMenuIndex,
                               kMenuBarPosition);
}

// Uses the bar, popup and position of `BuildModuleMenu`; the three must stay in step.
void RemoveModuleMenu() { drawmodule::RemoveModuleMenu(Frame().menuBar, Frame().popup, kMenuBarPosition); }

}  // namespace schemora

// The module framework's start of this module.
void StartModule() { schemora::StartCircuitModule(); }
