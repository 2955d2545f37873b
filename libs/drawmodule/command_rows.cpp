// The pre-steps the dispatcher runs around a row's handler, and the lookup of a row.
#include "command_rows.h"

#include <stdio.h>

#include <drawcore.h>
#include <hubrix/launcher.h>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "records/appl_dll_vez_mu.h"

namespace drawmodule {
namespace {

// Finds the table row for a command id and runs its handler between the calls that the row's
// PreSteps value asks for. RunRow takes the row FindRow returned, so a null result has to be
// handled before, and it passes the handler's result on unchanged.
constexpr int32_t kStatusHandlerRuns = 2;

void SetStatusBit() {
  if (ApplDllVezMu* host = common::Module().host) host->status_word |= kStatusHandlerRuns;
}

// DesignationWindowClear, LastCommand, DestroyRunningCommand: the start of rows B and C.
void BeginCommand(int id, unsigned flags) {
  DesignationWindowClear(flags & kStepDesignationClearZero ? 0 : id);
  LastCommand(id);
  DestroyRunningCommand();
}

}  // namespace

const CommandEntry* FindRow(const CommandRows& table, int id, int* canonical) {
  // The loop goes on with the replaced id, so a later twin can map it again. Among the rows the
  // first matching range wins: a row for 310 must stand before one for 300 to 320.
  for (int i = 0; i < table.twinCount; ++i)
    if (table.twins[i].menu == id) id = table.twins[i].command;
  if (canonical) *canonical = id;
  for (int i = 0; i < table.rowCount; ++i)
    if (id >= table.rows[i].first && id <= table.rows[i].last) return &table.rows[i];
  return table.extends ? FindRow(*table.extends, id, canonical) : nullptr;
}

CommandResult RunRow(const CommandEntry& e, const Command& c, int* moduleCommand) {
  const int id = c.id;
  // Tested first, so a refused command changes neither the module's current command nor the
  // running one.
  if ((e.flags & kStepNeedsPotentials) && TestProjectModeFlags(0) == 0) return Consumed();
  if ((e.flags & kStepSetsModuleCommand) && moduleCommand) *moduleCommand = id;
  CommandResult result;
  switch (e.steps) {
    case PreSteps::A:
      DesignationWindowClear(e.flags & kStepDesignationClearZero ? 0 : id);
      LastCommand(id);
      if (e.flags & kStepStatusBeforeDestroy) SetStatusBit();
      DestroyRunningCommand();
      if (e.flags & kStepPressBeforeStatus) PressedToolBar(id);
      SetStatusBit();
      result = e.handler(c);
      break;
    case PreSteps::B:
      BeginCommand(id, e.flags);
      PressedToolBar(e.button ? e.button : id);
      result = e.handler(c);
      // The release waits for the handler, so the button stays pressed while it runs.
      EnabledToolBarAll();
      break;
    case PreSteps::C:
      BeginCommand(id, e.flags);
      result = e.handler(c);
      break;
    case PreSteps::T:
      if (!(e.flags & kStepNoDesignationClear)) DesignationWindowClear(id);
      // During point input the interactive command stays the last command; the transparent one
      // does not replace it.
      if (IsPointInputFlag() == 0) LastCommand(id);
      PointInputEndStart(1);
      if (e.flags & kStepPressButton) PressedToolBar(id);
      result = e.handler(c);
      if (e.flags & kStepPressButton) EnabledToolBarExact(id);
      PointInputEndStart(0);
      break;
    case PreSteps::D:
    case PreSteps::Own:
      result = e.handler(c);
      break;
  }
  return result;
}

}  // namespace drawmodule
