// The rows of a drawing module's command table: every host command id the module handles, with
// the pre-steps the dispatcher runs before (and after) its handler and the handler itself. Each
// module keeps its own table; a later part that builds a handler replaces its row's handler, not a
// code path.
//
// Pre-steps (in the order they run):
//   A  DesignationWindowClear(id or 0); LastCommand(id); DestroyRunningCommand; status word |= 2; handler
//   B  DesignationWindowClear(id); LastCommand(id); DestroyRunningCommand; PressedToolBar(button);
//      handler; EnabledToolBarAll
//   C  DesignationWindowClear(id); LastCommand(id); DestroyRunningCommand; handler
//   T  a transparent command, run while an interactive command keeps running:
//      DesignationWindowClear(id); LastCommand(id) only while no point input runs;
//      PointInputEndStart(1); [PressedToolBar(id)]; handler; [EnabledToolBarExact(id)];
//      PointInputEndStart(0) - the bracketed steps with the row's button flag
//   D  the handler alone; Own: the handler runs its own steps
#pragma once

#include <stdint.h>

#include <windows.h>

namespace drawmodule {

enum class PreSteps { A, B, C, T, D, Own };

// Row flags.
enum : unsigned {
  kStepPressButton = 1,          // T: press and release the command's own button
  kStepNoDesignationClear = 2,   // T without DesignationWindowClear
  kStepStatusBeforeDestroy = 4,  // A: the status bit is set before DestroyRunningCommand
  kStepPressBeforeStatus = 8,    // A: PressedToolBar(id) before the status bit, no release after
  kStepNeedsPotentials = 16,     // only while the potential model is in use, else consumed
  kStepSetsModuleCommand = 32,   // the module's current command := id before the pre-steps
  kStepDesignationClearZero = 64,  // A, B and C: DesignationWindowClear(0) in place of the id
};

struct CommandEntry;
struct Binding;

// One command as the dispatcher hands it to its handler.
struct Command {
  int id;
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  const CommandEntry* entry;
  const Binding* binding = nullptr;  // the module whose window procedure dispatched it
};

// A handler's answer: the window procedure's result, or (toHost) the command also goes to the
// host's procedure, whose result is returned.
struct CommandResult {
  LRESULT value = 0;
  bool toHost = false;
};
inline CommandResult Consumed(LRESULT value = 0) { return {value, false}; }
inline CommandResult PassToHost() { return {0, true}; }

using CommandHandler = CommandResult (*)(const Command& command);

struct CommandEntry {
  int first, last;   // the ids of the row
  PreSteps steps;
  unsigned flags;
  int button;        // B: the button pressed (0: the command's own id)
  CommandHandler handler;
  const char* subject;  // what the command does (the script reference, docs/SCRIPTS.md, lists it)
};

// A menu item that runs as another command's row (a side-bar button's menu twin).
struct CommandTwin {
  int menu, command;
};

// A module's table: its rows and the twins of its menu items, and the shared rows it extends (its
// own row of an id wins; null: none).
struct CommandRows {
  const CommandEntry* rows;
  int rowCount;
  const CommandTwin* twins;
  int twinCount;
  const CommandRows* extends = nullptr;
};

// The row of an id (a twin gives its command's row), in the table or else in the rows it extends;
// null when the module does not handle it.
// *canonical gets the id the row runs as.
const CommandEntry* FindRow(const CommandRows& table, int id, int* canonical);
// Runs the row's pre-steps and handler; moduleCommand (may be null) is the module's current
// command that rows with kStepSetsModuleCommand set.
CommandResult RunRow(const CommandEntry& entry, const Command& command, int* moduleCommand);

}  // namespace drawmodule
