// The handlers of the rows that every drawing module's table holds alike: the page commands, the
// printing and DXF export through the page printing library, the page texts and the search
// result, the text, context-text and contents dialogs and the plan-marker commands. A module puts
// them into its rows with the pre-steps its table gives them.
#pragma once

#include "command_rows.h"

namespace drawmodule {

CommandResult NewPageCommand(const Command& c);       // 1001
CommandResult SavePageCommand(const Command& c);      // 1003
CommandResult PrintPagesCmd(const Command& c);        // 1010
CommandResult ExportDxfCommand(const Command& c);     // 13801
CommandResult GoToPageCommand(const Command& c);      // 8801
// 8805, the page switch of the page tree (the new page in the high word of lParam): the page and
// its title block saved, the other title block loaded when page 1 is left or entered, the page
// loaded and the plan state marked changed.
CommandResult TreePageCommand(const Command& c);
CommandResult PageSelectCommand(const Command& c);    // 13003
CommandResult AdjacentPageCommand(const Command& c);  // 13004, 13005
CommandResult PageTextCommand(const Command& c);           // 655 to 657
CommandResult SearchResultCommand(const Command& c);       // 658
CommandResult StampDialogCommand(const Command& c);        // 13007
CommandResult TextStringCommand(const Command& c);         // 13008
CommandResult ContextTextSelectCommand(const Command& c);  // 13009
CommandResult ContentsTableCommand(const Command& c);      // 13010
CommandResult PlanMarkerCommand(const Command& c);         // 31724 to 31729, 31731 to 31736
CommandResult MarkerRefreshCommand(const Command& c);      // 31730

}  // namespace drawmodule
