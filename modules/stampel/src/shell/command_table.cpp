// The rows of the stamp editor's command table and its window procedure.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>

#include "base/stampel_module.h"
#include "common/base/module_state.h"
#include "common/entry/module_entry.h"
#include "common/entry/module_hooks.h"
#include "common/fieldfiles/page_printing.h"
#include "common/titleblock/emblem_pages.h"
#include "records/plan_state_record.h"
#include "libs/drawmodule/command_rows.h"
#include "libs/drawmodule/module_window.h"
#include "records/appl_dll_vez_mu.h"
#include "pages/emblem_switching.h"
#include "dialog/emblem_dialog.h"
#include "shell/module_shell.h"

namespace stampel {
namespace {

using drawmodule::Command;
using drawmodule::CommandEntry;
using drawmodule::CommandResult;
using drawmodule::Consumed;
using P = drawmodule::PreSteps;

constexpr int kAboutTitle = 1;
constexpr int kEmblemDialogMenuCommand = 13011;
constexpr int kDrawingSettingsCommand = 1007;
constexpr int kUndoCommand = 1008;
constexpr int kSinglePageKind = 2;
constexpr char kStampPrintStore[] = "ema.tmp";

const drawmodule::Binding& StampBinding();

CommandResult StampCloseCommand(const Command& c) {
  if (drawmodule::CloseOnRequest(StampBinding())) drawmodule::SetPlansWiewCommand(c.id);
  return Consumed();
}
CommandResult StampHelpCommand(const Command&) {
  drawmodule::OpenModuleHelp(StampBinding());
  return Consumed();
}
CommandResult StampAboutCommand(const Command& c) {
  DestroyRunningCommand();
  BoxAbout(c.window, Resources(), kAboutTitle, kStampEditorVersion);
  return Consumed();
}
CommandResult SaveStampPage(const Command& c) {
  PressedToolBar(c.id);
  DesignationWindowClear(0);
  DestroyRunningCommand();
  ::SaveEmblemPageAsked(MainWindow(), 0);
  EnabledToolBarAll();
  return Consumed();
}
// 1007: the drawing settings of the sheet, refused with a beep while the emblem dialog is open.
CommandResult StampDrawingSettings(const Command& c) {
  if (Editor().dialogOpen) {
    MessageBeep(0);
    return Consumed();
  }
  DesignationWindowClear(0);
  if (!IsPointInputFlag()) LastCommand(c.id);
  PointInputEndStart(1);
  SetDrawing(MainWindow(), Editor().choice.reserved_2 == kSinglePageKind ? 6 : 5);
  PointInputEndStart(0);
  return Consumed();
}
CommandResult StampEmblemDialog(const Command&) {
  OpenEmblemDialog();
  return Consumed();
}
// 1010 and 13801: the emblem sheet printed or exported through Printel as a page of plan kind 0.
CommandResult StampPrintCommand(const Command& c) {
  const bool print = c.id == 1010;
  DesignationWindowClear(0);
  DestroyRunningCommand();
  PlanStateRecord* plan = common::Module().planState;
  const uint8_t kind = plan ? plan->plan_kind : 0;
  if (plan) plan->plan_kind = 0;
  if (print) PressedToolBar(c.id);
  // The sheet in the drawing area is the page; the emblem handed over is the editor's empty
  // store "ema.tmp", so that no second title block is laid over the one being edited.
  common::EmblemMemory& emblem = common::Emblem();
  const DrawingStoreDescriptor kept = emblem.descriptor;
  memset(&emblem.descriptor, 0, sizeof emblem.descriptor);
  emblem.descriptor.fileHandle = INVALID_HANDLE_VALUE;
  snprintf(emblem.descriptor.name, sizeof emblem.descriptor.name, "%s", kStampPrintStore);
  RunPagePrinting(print ? 1 : 0);
  emblem.descriptor = kept;
  if (print) EnabledToolBarAll();
  if (plan) plan->plan_kind = kind;
  return Consumed();
}

const CommandEntry kStampTable[] = {
    {101, 101, P::Own, 0, 0, StampCloseCommand, "close the module"},
    {21002, 21002, P::Own, 0, 0, StampCloseCommand, "close the module"},
    {21004, 21004, P::Own, 0, 0, StampCloseCommand, "close the module"},
    {103, 103, P::D, 0, 0, StampHelpCommand, "module help"},
    {1003, 1003, P::Own, 0, 0, SaveStampPage, "save the emblem sheet"},
    {1007, 1007, P::Own, 0, 0, StampDrawingSettings, "drawing settings"},
    {1010, 1010, P::Own, 0, 0, StampPrintCommand, "printing of the emblem sheet"},
    {13801, 13801, P::Own, 0, 0, StampPrintCommand, "DXF export of the emblem sheet"},
    {13011, 13011, P::Own, 0, 0, StampEmblemDialog, "emblem dialog \"EmblemaDialogBox\""},
    {32121, 32121, P::Own, 0, 0, StampAboutCommand, "About box"},
};
const drawmodule::CommandRows kStampRows = {kStampTable, static_cast<int>(sizeof kStampTable / sizeof kStampTable[0]),
                                            nullptr, 0};

HMENU StampMenuBar() { return Editor().menuBar; }
HMENU StampPopup() { return Editor().popup; }
const char* StampHelpPath() { return Editor().helpPath; }

const drawmodule::Binding& StampBinding() {
  static const drawmodule::Binding binding = {kStampRows,   CloseStampEditor, nullptr, StampMenuBar, StampPopup,
                                              StampHelpPath, nullptr,         false,   false};
  return binding;
}

UINT GreyedWhile(bool greyed) { return MF_BYCOMMAND | (greyed ? MF_GRAYED : MF_ENABLED); }

}  // namespace
}  // namespace stampel

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace stampel;
  switch (message) {
    case WM_INITMENU:
      if (Editor().menuBar) EnableMenuItem(Editor().menuBar, kEmblemDialogMenuCommand, GreyedWhile(Editor().dialogOpen));
      return CallHostWindowProc(window, message, wParam, lParam);
    case WM_INITMENUPOPUP: {
      HMENU popup = reinterpret_cast<HMENU>(wParam);
      if (CheckMenuItems(Editor().menuBar, Editor().popup, popup, static_cast<int>(LOWORD(lParam))) != 0)
        CheckStampModuleMenu();
      for (int id : {kDrawingSettingsCommand, kUndoCommand}) EnableMenuItem(popup, id, GreyedWhile(Editor().dialogOpen));
      for (int id : {655, 656, 657}) EnableMenuItem(popup, id, GreyedWhile(true));
      return 0;
    }
    default: return drawmodule::ModuleWindowProc(StampBinding(), window, message, wParam, lParam);
  }
}
