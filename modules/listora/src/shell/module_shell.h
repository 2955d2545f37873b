// The database lists module inside the host: its start, its opening and close, the module menu and
// the window procedure bound to its command table.
#pragma once

#include "base/listora_module.h"

namespace listora {

void StartListsModule();
int OpenListsModule();
void CloseListsModule();
void InsertListsMenu();
int CheckListsMenu();

}  // namespace listora
