// Control calls of the settings module for the tests and the stand-in host: the hub's ready flag
// and what the project opening left open. None of this is called by the system.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// 1 while no settings dialog runs from the hub.
WIN32_API int SetvaneHubReady(void);
// Bit 0: the project store is open; bit 1: the current field's store is open.
WIN32_API int SetvaneOpenStores(void);
// The project folder text of the last successful project opening.
WIN32_API const char* SetvaneProjectFolder(void);

WIN32_END_DECLS
