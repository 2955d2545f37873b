// What the master-data dialogs take from the library that carries them (the master-database
// module and the selection library): its host record and resource library as the module
// framework keeps them, and the message-line answer of a service not built yet.
#pragma once

#include <windows.h>

struct ApplDllVezMu;

namespace datora {

ApplDllVezMu* Host();
HINSTANCE Resources();

// "<id>: <subject> - not built yet" on the message line.
void ReportNotBuilt(int id, const char* subject);

}  // namespace datora
