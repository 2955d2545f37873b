// Handlers of the module frame's own rows of the command table.
#include "frame_commands.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/launcher.h>

#include "circuit_state.h"
#include "dispatch.h"
#include "common/entry/module_entry.h"
#include "common/entry/module_open.h"
#include "common/pages/page_manager.h"
#include "host_fields.h"
#include "feature_steps.h"
#include "libs/drawmodule/module_window.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {
namespace {

// Carries out the frame's own command rows and tells the dispatcher through the result whether a
// command ends here or goes on to the host. The option handlers first ask OptionApplies whether a
// fitting command is running, then pass an on/off value to the feature folders. Handlers that may
// change the current field note it beforehand and compare afterwards, so wire data is reloaded
// only on a real change. The graphics settings handler brackets its dialog with a save and restore
// of the drawing state.
constexpr const char kVersionText[] = "V10.1.240131";
constexpr int kAboutTitleString = 1;
constexpr int kMenuCommandRunning = 0x80;
constexpr int kSheetRedraw = 7;
constexpr int kNavigatorOwnText = 2048;  // 2049: a text another program sent

// The running-command options work only while that command runs on an open sheet.
bool OptionApplies(const int* commands, int count) {
  ApplDllVezMu* host = Host();
  // All three must hold before the command list matters: a host record, the running bit in the
  // menu state, and a writable plan. The running id alone is not enough.
  if (!host || !(host->menu_state_bits & kMenuCommandRunning) || !host->plan_writable) return false;
  for (int i = 0; i < count; ++i)
    if (host->running_command_id == commands[i]) return true;
  return false;
}

}  // namespace

CommandResult AboutCommand(const Command& c) {
  BoxAbout(c.window, Resources(), kAboutTitleString, kVersionText);
  return Consumed();
}

CommandResult RedrawSheetCommand(const Command&) {
  SetDrawing(MainWindow(), kSheetRedraw);
  return Consumed();
}

void ReloadWireTypesIfFieldChanged(int fieldBefore) {
  const ProjectSettingsRecord* s = Settings();
  // The caller must take fieldBefore ahead of the step that may switch fields; read afterwards,
  // the two would match and the old field's wire table would stay in use.
  if (s && s->current_field != fieldBefore) {
    LoadPlanWireTable();
    InitBusWireGroupSelection();
  }
}

CommandResult LogViewerGoToCommand(const Command& c) {
  if (!Circuit().moduleReady) return Consumed(1);
  // Taken before the jump, which may move to another field. A missing settings record counts as
  // field 0.
  const int field = Settings() ? Settings()->current_field : 0;
  // The log viewer sends the address of its text "Viewer %c" (the letter of the log line).
  common::OnLogViewerGoTo(reinterpret_cast<const char*>(c.lParam));
  ReloadWireTypesIfFieldChanged(field);
  return Consumed(1);
}


CommandResult BlockAssistantOption(const Command& c) {
  static const int kRunning[] = {25003, 25007, 25008, 8003, 8004};
  // 25008 accepts this option but is absent from the list for 31718/31719. When no listed command
  // runs, the id goes on to the host.
  if (!OptionApplies(kRunning, 5)) return PassToHost();
  BlockPositionBoxOptionCommand(c.id == 8217 ? 1 : 0);
  return Consumed();
}

CommandResult BlockIdentifiedOption(const Command& c) {
  static const int kRunning[] = {25003, 25007, 8003, 8004};
  // Here an option that does not apply is still consumed, so the host does not see it, unlike 8217
  // and 8218.
  if (!OptionApplies(kRunning, 4)) return Consumed();
  BlockDeviceDataOptionCommand(c.id == 31718 ? 1 : 0);
  return Consumed();
}

CommandResult BusWireGroupPassOption(const Command& c) {
  static const int kRunning[] = {13023};
  if (!OptionApplies(kRunning, 1)) return PassToHost();
  SetBusWireDirectionMode(1, c.id == 31721 ? 1 : 0);  // "Vertical" off (31720) or on (31721)
  return Consumed();
}

CommandResult BusWireGroupKeepOption(const Command& c) {
  static const int kRunning[] = {13023};
  if (!OptionApplies(kRunning, 1)) return Consumed();
  SetBusWireDirectionMode(0, c.id == 31723 ? 1 : 0);  // "Horizontal" off (31722) or on (31723)
  return Consumed();
}

CommandResult NavigatorCommand(const Command& c) {
  if (Circuit().moduleReady)
    NavigatorDesignationSearch(c.id == kNavigatorOwnText ? 1 : 0, reinterpret_cast<const char*>(c.lParam));
  return Consumed(1);
}

CommandResult CircuitPlanSettings(const Command&) {
  ShowAramTervSettings();
  return Consumed();
}

CommandResult SheetGraphicsSettings(const Command& c) {
  ApplDllVezMu* host = Host();
  // The previous command is ended and this one recorded before the drawing state is touched, so
  // the values saved below are those left after that command has stopped.
  DesignationWindowClear(c.id);
  LastCommand(c.id);
  DestroyRunningCommand();
  PressedToolBar(c.id);
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  double view[4] = {0, 0, 0, 0};
  double scale = 1.0;
  if (settings) memcpy(view, settings->viewValues, sizeof view);
  if (size) {
    scale = size->drawingScale;
    // The dialog runs at scale 1.0. A sheet at 0.5, for example, is saved as 0.5, set to 1.0 here
    // and put back to 0.5 before ViewSet.
    size->drawingScale = 1.0;
  }
  const double zero = 0.0;
  SetTranszform(0, &zero, &zero, &zero);
  // Paired with the call with 1 after the dialog; an early return between the two would leave the
  // switch at 0.
  DrawingDataAdress(0);
  ShowTervGrafSettings();
  DrawingDataAdress(1);
  if (settings) {
    // The view values come back from the copy, but the rectangle is taken from the host's present
    // view_rect. settings is non-null only when host is, so host needs no test of its own here.
    memcpy(settings->viewValues, view, sizeof view);
    const RECT& r = host->view_rect;
    settings->viewRect[0] = r.left;
    settings->viewRect[1] = r.top;
    settings->viewRect[2] = r.right;
    settings->viewRect[3] = r.bottom;
  }
  if (size) size->drawingScale = scale;
  // Comes after the values, rectangle and scale are restored, so that the view is set from them
  // and not from the dialog's temporary ones.
  ViewSet();
  EnabledToolBarAll();
  return Consumed();
}

}  // namespace schemora
