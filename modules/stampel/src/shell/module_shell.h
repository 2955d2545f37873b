// The stamp editor inside the host: its start, the opening in its steps, the close with the exit
// step, the module menu and the window procedure bound to its command table.
#pragma once

namespace stampel {

void StartStampEditor();
// 0 opened; 1 the record database could not be started.
int OpenStampEditor();
// The close before the framework's CloseModule: the exit step once, the menu and the library.
void CloseStampEditor();
void ExitStampEditor();
void CheckStampModuleMenu();

}  // namespace stampel
