// The handlers of the command table that the module frame carries: closing the module, About and
// help, the sheet redraw, the log viewer's jump, and the own-step rows whose conditions the
// dispatcher decides (the running-command options, the navigator); the page commands are the
// drawing modules' frame's.
#pragma once

#include "command_table.h"
#include "libs/drawmodule/page_rows.h"

namespace schemora {

// The plan wire table read again when the current field is no longer the one given.
void ReloadWireTypesIfFieldChanged(int fieldBefore);

CommandResult CloseCommand(const Command& c);         // 101, 21002, 21004
CommandResult AboutCommand(const Command& c);         // 102, 32121
CommandResult HelpCommand(const Command& c);          // 103 (and F1)
CommandResult RedrawSheetCommand(const Command& c);   // 1007
CommandResult LogViewerGoToCommand(const Command& c); // 2051
// The page-service rows of every drawing module (libs/drawmodule/page_rows.h).
using drawmodule::AdjacentPageCommand;
using drawmodule::ContentsTableCommand;
using drawmodule::ContextTextSelectCommand;
using drawmodule::ExportDxfCommand;
using drawmodule::GoToPageCommand;
using drawmodule::MarkerRefreshCommand;
using drawmodule::NewPageCommand;
using drawmodule::PageSelectCommand;
using drawmodule::PageTextCommand;
using drawmodule::PlanMarkerCommand;
using drawmodule::PrintPagesCmd;
using drawmodule::SavePageCommand;
using drawmodule::SearchResultCommand;
using drawmodule::StampDialogCommand;
using drawmodule::TextStringCommand;
using drawmodule::TreePageCommand;
// The circuit module's field dialog: the wire types read again for another field.
CommandResult FieldDialogCommand(const Command& c);        // 15050
CommandResult BlockAssistantOption(const Command& c);      // 8217, 8218
CommandResult BlockIdentifiedOption(const Command& c);     // 31718, 31719
CommandResult BusWireGroupPassOption(const Command& c);    // 31720, 31721
CommandResult BusWireGroupKeepOption(const Command& c);    // 31722, 31723
CommandResult NavigatorCommand(const Command& c);          // 2048, 2049
CommandResult SheetGraphicsSettings(const Command& c);     // 10123
CommandResult CircuitPlanSettings(const Command& c);       // 10122

// Opens the module help (F1 and command 103).
void OpenModuleHelp();
// The module close of the close commands, a module switch and the window's close: refused with a
// beep while a system message box is open; true when the module was closed.
bool CloseOnRequest();

}  // namespace schemora
