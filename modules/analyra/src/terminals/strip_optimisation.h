// The run of step 8 after the collection: every strip of every mounting place arranged and
// numbered, its numbers handed to the pages through the work files and the strip written back;
// then the links between strips, and both list units put in place of the field's files.
#pragma once

#include "terminals/terminal_slot.h"

namespace analyra {

// The strip the run is at (place 0 between strips).
CurrentStrip& CurrentTerminalStrip();

// The whole run; stops early when the analysis run is stopped, and then leaves the field's
// "Conection.Inf" and "ConectPoint.Inf" as they were.
void OptimizeTerminalStrips(int pageCount);

// Closes the step's work units and removes their work files: the field's lists stay as they were
// (a stopped run).
void AbandonTerminalLists();

}  // namespace analyra
