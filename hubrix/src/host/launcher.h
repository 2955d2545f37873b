// The module launcher's state that the command gate reads.
#pragma once

namespace hubrix {

// The last module command (set by every load command, 0 after 31999).
int LastModuleCommand();
// True while the running module has registered its main graphics function.
bool HasMainGraphicsFunction();

}  // namespace hubrix
