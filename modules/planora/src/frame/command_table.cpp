// The plan registry module's table of commands and its window procedure (internal to the module:
// the entry puts it into the host's slot). The rows, their pre-steps and the page-service handlers
// are the drawing modules' frame's (libs/drawmodule/).
#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>

#include "common/entry/module_hooks.h"
#include "common/titleblock/stamp_dialogs.h"
#include "later_parts.h"
#include "libs/drawmodule/common_rows.h"
#include "libs/drawmodule/module_window.h"
#include "libs/drawmodule/page_rows.h"
#include "module_frame.h"
#include "planora_state.h"

namespace planora {
namespace {

using drawmodule::Command;
using drawmodule::CommandEntry;
using drawmodule::CommandResult;
using drawmodule::Consumed;
using P = drawmodule::PreSteps;
using namespace drawmodule;  // the page-service handlers

constexpr int kAboutTitleString = 1;
constexpr int kSheetRedraw = 4;

CommandResult AboutCommand(const Command& c) {
  BoxAbout(c.window, Resources(), kAboutTitleString, kVersionText);
  return Consumed();
}

CommandResult RedrawSheetCommand(const Command&) {
  SetDrawing(MainWindow(), kSheetRedraw);
  return Consumed();
}

// 13007: a changed title block changes the registry.
CommandResult RegistryStampCommand(const Command&) {
  if (ShowPecsetDialogBox(MainWindow(), 1) != 0) State().registryChanged = 1;
  return Consumed();
}

CommandResult RegistryDialogCommand(const Command&) {
  RunPlanRegistryDialog();
  return Consumed();
}

CommandResult RegistryGenerationCommand(const Command&) {
  RegistryGenerationDlg(MainWindow());
  return Consumed();
}

CommandResult DocumentListCommand(const Command&) {
  SetDocumentListCommand(MainWindow());
  return Consumed();
}

const CommandEntry kTable[] = {
    {1007, 1007, P::T, kStepNoDesignationClear, 0, RedrawSheetCommand, "redraw the sheet"},
    {13007, 13007, P::B, 0, 0, RegistryStampCommand, "stamp dialog \"PecsetDialogBox\""},
    {13755, 13755, P::C, kStepDesignationClearZero, 0, RegistryDialogCommand, "plan registry \"RajzjegyzekBox\""},
    {13756, 13756, P::B, kStepDesignationClearZero, 0, RegistryGenerationCommand,
     "registry generation \"RajzGeneralBox\""},
    {13761, 13761, P::B, kStepDesignationClearZero, 0, DocumentListCommand,
     "attached documents \"CsatoltDokumentumBox\""},
    {32121, 32121, P::D, 0, 0, AboutCommand, "About box"},
};
constexpr int kRowCount = sizeof kTable / sizeof kTable[0];

HMENU MenuBar() { return State().menuBar; }
HMENU ModuleMenu() { return State().menu; }
const char* HelpPath() { return State().helpPath; }
void UpdateMenu(int) { UpdatePlanRegistryMenu(); }

}  // namespace

const drawmodule::Binding& PlanoraBinding() {
  static const drawmodule::Binding binding = {
      {kTable, kRowCount, nullptr, 0, &drawmodule::PageAndMarkerRows()},
      ReleaseModuleOnClose, UpdateMenu, MenuBar, ModuleMenu, HelpPath, nullptr, true};
  return binding;
}

}  // namespace planora

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return drawmodule::ModuleWindowProc(planora::PlanoraBinding(), window, message, wParam, lParam);
}
