// The circuit module's table of commands: every host command id the module handles, with the
// pre-steps the dispatcher runs before (and after) its handler and the handler itself. The rows,
// their pre-steps and flags are the drawing modules' frame's (libs/drawmodule/command_rows.h); the
// table extends the page-service rows every drawing module shares (libs/drawmodule/common_rows.h)
// and keeps the circuit module's own rows here (its own row of an id wins). One table: a later
// part that builds a handler replaces its row's handler, not a code path.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "libs/drawmodule/command_rows.h"

namespace schemora {

using drawmodule::Command;
using drawmodule::CommandEntry;
using drawmodule::CommandHandler;
using drawmodule::CommandResult;
using drawmodule::Consumed;
using drawmodule::PassToHost;
using drawmodule::PreSteps;
using drawmodule::kStepNeedsPotentials;
using drawmodule::kStepNoDesignationClear;
using drawmodule::kStepPressBeforeStatus;
using drawmodule::kStepPressButton;
using drawmodule::kStepSetsModuleCommand;
using drawmodule::kStepStatusBeforeDestroy;

// The module's rows and menu twins with the shared rows they extend, for the dispatcher.
const drawmodule::CommandRows& CircuitCommandRows();
// The row of an id (the menu twins 29228 to 29236 give their side-bar command's row); null when
// the module does not handle it. *canonical gets the id the row runs as.
const CommandEntry* FindCommand(int id, int* canonical);
// Runs the row's pre-steps and handler.
CommandResult RunCommand(const CommandEntry& entry, const Command& command);
// The module's own rows, for the tests' walk over the table.
const CommandEntry* CommandTable(int* count);

}  // namespace schemora
