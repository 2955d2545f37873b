// What the cable dialogs call of cable parts that are not built yet: each says "not built yet" on
// the message line and does nothing (the caller goes on as if the user had cancelled it).
#pragma once

#include <windows.h>

namespace schemora {

// The project-wide cable type change (1640 of the cable edit dialog).
void AllCableTypeChangeNotBuilt();

}  // namespace schemora
