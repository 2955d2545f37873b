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

CommandResult CloseCommand(const Command& c) {
  if (drawmodule::CloseOnRequest(PlanoraBinding())) drawmodule::SetPlansWiewCommand(c.id);
  return Consumed();
}

CommandResult HelpCommand(const Command&) {
  drawmodule::OpenModuleHelp(PlanoraBinding());
  return Consumed();
}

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
    {101, 101, P::Own, 0, 0, CloseCommand, "close the module"},
    {21002, 21002, P::Own, 0, 0, CloseCommand, "close the module"},
    {21004, 21004, P::Own, 0, 0, CloseCommand, "close the module"},
    {103, 103, P::D, 0, 0, HelpCommand, "module help"},
    {655, 657, P::T, kStepPressButton, 0, PageTextCommand, "page text replace, search and translation"},
    {658, 658, P::D, 0, 0, SearchResultCommand, "page text search result"},
    {1001, 1001, P::T, 0, 0, NewPageCommand, "new page"},
    {1003, 1003, P::B, 0, 0, SavePageCommand, "save the page"},
    {1007, 1007, P::T, kStepNoDesignationClear, 0, RedrawSheetCommand, "redraw the sheet"},
    {1010, 1010, P::B, 0, 0, PrintPagesCmd, "print the page"},
    {8801, 8801, P::Own, 0, 0, GoToPageCommand, "go to page"},
    {8805, 8805, P::Own, 0, 0, TreePageCommand, "go to page of the page tree"},
    {13003, 13003, P::T, kStepPressButton, 0, PageSelectCommand, "page selection \"LapKijelolBox\""},
    {13004, 13005, P::T, kStepPressButton, 0, AdjacentPageCommand, "previous and next page"},
    {13007, 13007, P::B, 0, 0, RegistryStampCommand, "stamp dialog \"PecsetDialogBox\""},
    {13008, 13008, P::A, 0, 0, TextStringCommand, "text dialog \"SetTextStringBox\""},
    {13009, 13009, P::Own, 0, 0, ContextTextSelectCommand, "context text selection"},
    {13010, 13010, P::A, 0, 0, ContentsTableCommand, "contents dialog \"TartalomBox\""},
    {13755, 13755, P::C, kStepDesignationClearZero, 0, RegistryDialogCommand, "plan registry \"RajzjegyzekBox\""},
    {13756, 13756, P::B, kStepDesignationClearZero, 0, RegistryGenerationCommand,
     "registry generation \"RajzGeneralBox\""},
    {13761, 13761, P::B, kStepDesignationClearZero, 0, DocumentListCommand,
     "attached documents \"CsatoltDokumentumBox\""},
    {13801, 13801, P::C, 0, 0, ExportDxfCommand, "DXF export of the page"},
    {31724, 31729, P::D, 0, 0, PlanMarkerCommand, "plan marker commands"},
    {31730, 31730, P::Own, 0, 0, MarkerRefreshCommand, "plan marker refresh \"MarkerGeneralRefreshBox\""},
    {31731, 31736, P::D, 0, 0, PlanMarkerCommand, "plan marker commands"},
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
      {kTable, kRowCount, nullptr, 0}, ReleaseModuleOnClose, UpdateMenu, MenuBar, ModuleMenu, HelpPath, nullptr, true};
  return binding;
}

}  // namespace planora

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return drawmodule::ModuleWindowProc(planora::PlanoraBinding(), window, message, wParam, lParam);
}
