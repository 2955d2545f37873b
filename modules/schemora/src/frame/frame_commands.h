// The handlers of the command table that the module frame and the page manager carry: closing
// the module, About and help, the page commands, printing, the log viewer's jump, and the own-step
// rows whose conditions the dispatcher decides (the running-command options, the navigator).
#pragma once

#include "command_table.h"

namespace schemora {

// The plan wire table read again when the current field is no longer the one given.
void ReloadWireTypesIfFieldChanged(int fieldBefore);

CommandResult CloseCommand(const Command& c);         // 101, 21002, 21004
CommandResult AboutCommand(const Command& c);         // 102, 32121
CommandResult HelpCommand(const Command& c);          // 103 (and F1)
CommandResult NewPageCommand(const Command& c);       // 1001
CommandResult SavePageCommand(const Command& c);      // 1003
CommandResult RedrawSheetCommand(const Command& c);   // 1007
CommandResult PrintPagesCmd(const Command& c);        // 1010
CommandResult ExportDxfCommand(const Command& c);     // 13801
CommandResult LogViewerGoToCommand(const Command& c); // 2051
CommandResult GoToPageCommand(const Command& c);      // 8801
CommandResult TreePageCommand(const Command& c);      // 8805
CommandResult PageSelectCommand(const Command& c);    // 13003
CommandResult AdjacentPageCommand(const Command& c);  // 13004, 13005
// The page-service rows (page_service_commands.cpp).
CommandResult PageTextCommand(const Command& c);           // 655 to 657
CommandResult SearchResultCommand(const Command& c);       // 658
CommandResult StampDialogCommand(const Command& c);        // 13007
CommandResult TextStringCommand(const Command& c);         // 13008
CommandResult ContextTextSelectCommand(const Command& c);  // 13009
CommandResult ContentsTableCommand(const Command& c);      // 13010
CommandResult FieldDialogCommand(const Command& c);        // 15050
CommandResult PlanMarkerCommand(const Command& c);         // 31724 to 31729, 31731 to 31736
CommandResult MarkerRefreshCommand(const Command& c);      // 31730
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
