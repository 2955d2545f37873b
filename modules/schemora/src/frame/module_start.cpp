// The start of the circuit module inside the host and its close: the resource library, the help
// name, the side-bar buttons, the module menu and the hooks the module framework calls.
#include <drawcore.h>
#include <hubrix/menus_toolbars.h>

#include "circuit_state.h"
#include "common/base/module_state.h"
#include "common/entry/module_hooks.h"
#include "common/pages/page_hooks.h"
#include "feature_steps.h"
#include "later_parts.h"
#include "libs/drawmodule/module_window.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;
namespace {

constexpr int kCloseModuleCommand = 21002;
constexpr int32_t kModuleReleasedFlag = 0x100;
constexpr int kMenuCaptionString = 17;
constexpr int kModuleMenuIndex = 2;

void PostClose() {
  if (MainWindow()) PostMessageA(MainWindow(), WM_COMMAND, kCloseModuleCommand, 0);
}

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
  char name[MAX_PATH] = {0};
  SetSystemRcName("\\ZarvoWin32\\Strovan\\Schemora", name, sizeof name);
  HMODULE resources = LoadLibraryA(name);
  if (reinterpret_cast<uintptr_t>(resources) < 32) {
    BaseMessageBox(MainWindow(), name, "LoadLibrary ERROR", MB_ICONSTOP);
    PostClose();
    return;
  }
  common::Module().resources = resources;
  SetSystemHelpName("Logical", f.helpPath, sizeof f.helpPath);
  InstallPageHooks();
  for (int i = 0; i < 9; ++i) f.buttons[i].icon = LoadIconA(resources, kSideBarButtons[i].icon);
  for (int i = 0; i < 9; ++i) {
    const SideBarButton& b = kSideBarButtons[i];
    ModuleFrame::SavedButton& saved = f.buttons[i];
    saved.previousIcon =
        SwapHostSideBarButton(b.slot, saved.icon, b.command, b.style, &saved.previousCommand, &saved.previousStyle);
  }
  RepaintHostWindow();
  f.sideBarInstalled = 1;
  if (InitCircuitModule() != 0) {
    PostClose();
    return;
  }
  if (Host()) Host()->host_flags &= ~kModuleReleasedFlag;
}

void CloseCircuitModule() {
  ModuleFrame& f = Frame();
  ClearGrafikAreaTools();
  if (Host()) Host()->host_flags |= kModuleReleasedFlag;
  DestroyRunningCommand();
  if (f.sideBarInstalled) {
    f.sideBarInstalled = 0;
    ExitCircuitModule();
    for (int i = 0; i < 9; ++i) {
      const SideBarButton& b = kSideBarButtons[i];
      ModuleFrame::SavedButton& saved = f.buttons[i];
      SwapHostSideBarButton(b.slot, saved.previousIcon, saved.previousCommand, saved.previousStyle, nullptr, nullptr);
    }
    for (ModuleFrame::SavedButton& saved : f.buttons) {
      if (saved.icon) DestroyIcon(saved.icon);
      saved.icon = nullptr;
    }
    RepaintHostWindow();
  }
  Circuit().moduleReady = 0;
  if (common::Module().resources) FreeLibrary(common::Module().resources);
  common::Module().resources = nullptr;
}

void BuildModuleMenu() {
  ModuleFrame& f = Frame();
  f.popup = drawmodule::InsertModuleMenu(MainWindow(), Resources(), "AramMenu", kModuleMenuIndex, kMenuCaptionString,
                                         &f.menuBar);
}

void RemoveModuleMenu() { drawmodule::RemoveModuleMenu(MainWindow(), Frame().menuBar, &Frame().popup); }

}  // namespace schemora

// The module framework's start of this module.
void StartModule() { schemora::StartCircuitModule(); }
