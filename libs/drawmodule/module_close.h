// The close step of a drawing module, run by its close commands, a module switch and the window's
// close (and by a module that shares another's close, as the chart module does).
#pragma once

namespace drawmodule {

// Drawcore ClearGrafikAreaTools; the host's module-released flag (bit 0x100 of the host flags
// word) set; the running command dropped. When *started is set it is cleared and the module's exit
// runs; the module's resource library is freed when it was loaded. The host's window procedure is
// given back by CloseModule, which the caller runs after this.
void ReleaseModuleOnClose(int* started, void (*exit)());

}  // namespace drawmodule
