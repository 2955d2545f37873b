// The rows that the drawing modules' command tables share, run by the module window's close and
// help and the page services' handlers (page_rows.h). A module's table extends one of them (CommandRows::extends) and keeps rows of its
// own for what it does otherwise: its own row of an id wins.
#pragma once

#include "command_rows.h"

namespace drawmodule {

// The module's own close (101, 21002, 21004: the close on request, then the page tree told) and
// its help (103), over the binding of the module that dispatched the command.
const CommandRows& ModuleRows();
// The module rows and the page services: page texts and their search result (655 to 658), new, save and print (1001,
// 1003, 1010), go to page and the page tree's page (8801, 8805), the page selection and the
// previous and next page (13003 to 13005), the stamp, text, context-text and contents dialogs
// (13007 to 13010) and the DXF export (13801).
const CommandRows& PageServiceRows();
// The module rows, the page services and the plan marker commands (31724 to 31736, 31730 the refresh).
const CommandRows& PageAndMarkerRows();

}  // namespace drawmodule
