// The handlers of the command table that the module frame carries: About, the sheet redraw, the
// log viewer's jump, and the own-step rows whose conditions the dispatcher decides (the
// running-command options, the navigator); the close, the help and the page commands are the
// drawing modules' frame's (libs/drawmodule/common_rows.h).
#pragma once

#include "command_table.h"
#include "libs/drawmodule/page_rows.h"

namespace schemora {

// The plan wire table read again when the current field is no longer the one given.
void ReloadWireTypesIfFieldChanged(int fieldBefore);

CommandResult AboutCommand(const Command& c);         // 102, 32121
CommandResult RedrawSheetCommand(const Command& c);   // 1007
CommandResult LogViewerGoToCommand(const Command& c); // 2051
// The page-service handlers of the circuit module's own rows (libs/drawmodule/page_rows.h).
using drawmodule::ExportDxfCommand;
using drawmodule::MarkerRefreshCommand;
using drawmodule::PlanMarkerCommand;
using drawmodule::PrintPagesCmd;
// The circuit module's field dialog: the wire types read again for another field.
CommandResult FieldDialogCommand(const Command& c);        // 15050
CommandResult BlockAssistantOption(const Command& c);      // 8217, 8218
CommandResult BlockIdentifiedOption(const Command& c);     // 31718, 31719
CommandResult BusWireGroupPassOption(const Command& c);    // 31720, 31721
CommandResult BusWireGroupKeepOption(const Command& c);    // 31722, 31723
CommandResult NavigatorCommand(const Command& c);          // 2048, 2049
CommandResult SheetGraphicsSettings(const Command& c);     // 10123
CommandResult CircuitPlanSettings(const Command& c);       // 10122

}  // namespace schemora
