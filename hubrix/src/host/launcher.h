// The module launcher's state that the command gate reads.
#pragma once

namespace hubrix {

// The last module command (set by every load command, 0 after 31999).
int LastModuleCommand();
// True while the running module has registered its main graphics function.
bool HasMainGraphicsFunction();
// At the system's close: the module library still loaded (a dialog module that closed itself
// stays loaded until the next module command) and the retired ones are freed, a module still
// hooked into the host first told to close, so that no library of the system outlives the run.
void ReleaseModuleLibraries();

}  // namespace hubrix
