// The rows of the database lists module's command table and its window procedure.
#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/launcher.h>

#include "common/base/module_state.h"
#include "common/entry/module_entry.h"
#include "common/entry/module_hooks.h"
#include "common/pages/page_manager.h"
#include "libs/drawmodule/common_rows.h"
#include "libs/drawmodule/module_window.h"
#include "libs/drawmodule/page_rows.h"
#include "records/appl_dll_vez_mu.h"
#include "printing/list_print_dialog.h"
#include "settings/data_lists_dialog.h"
#include "shell/module_shell.h"
#include "store/list_page_store.h"
#include "viewdialogs/view_dialogs.h"

namespace listora {
namespace {

using drawmodule::Command;
using drawmodule::CommandEntry;
using drawmodule::CommandResult;
using drawmodule::Consumed;
using P = drawmodule::PreSteps;
using namespace drawmodule;

// Connects the module's command numbers to their handlers and gives the shared module window
// procedure what it needs from this module. ApplWndProc passes each message on together with
// ListsBinding, which bundles the command rows, the close and menu functions, and the getters for
// menus and help path. The handlers report their command as consumed.
constexpr int kAboutTitle = 1;
constexpr int kSheetRedraw = 4;

const Binding& ListsBinding();

// The module's close: CloseListsModule once the start got that far, then the resource library.
void CloseLists() {
  ModuleShell& s = Shell();
  // The flag is cleared before the close call, so a repeated or nested call does not close the
  // module twice. The resource library goes last, while CloseListsModule can still load from it,
  // and its handle is set to null so that it is freed only once.
  if (s.moduleOpen) {
    s.moduleOpen = 0;
    CloseListsModule();
  }
  if (common::Module().resources) FreeLibrary(common::Module().resources);
  common::Module().resources = nullptr;
}

CommandResult AboutCommand(const Command& c) {
  BoxAbout(c.window, Resources(), kAboutTitle, kListsModuleVersion);
  return Consumed();
}
CommandResult RedrawCommand(const Command&) {
  SetDrawing(MainWindow(), kSheetRedraw);
  return Consumed();
}
// 1003: the page saved through the list store's page tool.
CommandResult SaveListPage(const Command&) {
  UpdatePageTool(common::CurrentPlanPage());
  return Consumed();
}
// 13751 to 13754: the dialogs of the lists, with their buttons around them.
CommandResult ListDialog(const Command& c) {
  // The toolbar button is pressed before the dialog opens and all buttons are enabled again when
  // the dialog returns, whatever its result.
  DesignationWindowClear(0);
  LastCommand(c.id);
  DestroyRunningCommand();
  PressedToolBar(c.id);
  // Must match the rows for 13751 to 13754 in kTable: a new dialog needs a row and a case, since a
  // row alone would end in the default and consume the command without opening anything.
  switch (c.id) {
    case 13751: DataListDlg(c.window); break;
    case 13752: DataListsGrafSetDlg(c.window); break;
    case 13753: ShowListPrintDialog(c.window); break;
    case 13754: DataListsTextWiewDlg(c.window); break;
    default: break;
  }
  EnabledToolBarAll();
  return Consumed();
}

const CommandEntry kTable[] = {
    {1003, 1003, P::B, 0, 0, SaveListPage, "save the page"},
    {1007, 1007, P::T, kStepNoDesignationClear, 0, RedrawCommand, "redraw the sheet"},
    {8805, 8805, P::Own, 0, 0, TreePageCommand, "page change of the page tool"},
    {13003, 13003, P::T, kStepPressButton, 0, PageSelectCommand, "page choice \"LapKijelolBox\""},
    {13751, 13751, P::Own, 0, 0, ListDialog, "lists main dialog \"DataListsGeneral\""},
    {13752, 13752, P::Own, 0, 0, ListDialog, "graphic list settings \"DataListsGrafSet\""},
    {13753, 13753, P::Own, 0, 0, ListDialog, "printing of list pages \"ListaNyomtatSet\""},
    {13754, 13754, P::Own, 0, 0, ListDialog, "text list viewer \"DataListsTextWiew\""},
    {32121, 32121, P::D, 0, 0, AboutCommand, "About box"},
};
// The count comes from the size of the array, so a new row needs no other change here.
const CommandRows kRows = {kTable, static_cast<int>(sizeof kTable / sizeof kTable[0]), nullptr, 0,
                          &drawmodule::PageServiceRows()};

// This and the next two getters read Shell() at each call, so the binding can be built before the
// menus or the help path are set and still gives their current values.
HMENU MenuBar() { return Shell().menuBar; }
HMENU ModulePopup() { return Shell().popup; }
const char* HelpPath() { return Shell().helpPath; }
void UpdateMenu(int) { CheckListsMenu(); }

const Binding& ListsBinding() {
  // Built at the first call and then kept, so each message gets the same object by reference.
  static const Binding binding = {kRows, CloseLists, UpdateMenu, MenuBar, ModulePopup, HelpPath, nullptr, true, false};
  return binding;
}

}  // namespace
}  // namespace listora

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return drawmodule::ModuleWindowProc(listora::ListsBinding(), window, message, wParam, lParam);
}
