// The central library's entry points that the host program calls, and the services around the
// start-up and the About box.
#pragma once

#include <windows.h>

struct ApplDllVezMu;

WIN32_BEGIN_DECLS

// Checks the host record (10009 bytes, "V9.11"), sets the language and standard flags and starts
// the start-up thread with its splash. 1 accepted; 0 refused (message 142, command 104 posted).
WIN32_API int SubSystemMain(ApplDllVezMu* host);
// Installs the application: menus, toolbars, the application record, folders, the user sign-in,
// settings; sends command 8802 to the page-tree window at its end. Returns 1.
WIN32_API int SubSystemDestroy(void);
// Start of a run of work: no module, "System start" in the system log, help file names, drawing
// size.
WIN32_API void SubSystemStartLoad(void);
// The subsystem menu commands: 31999 unloads the current module, 32100..32117, 32119 and 32120
// load one, 32121 shows the About box. Returns 0.
WIN32_API int SubSystemFukction(int command);
// Asks about a command before the host executes it: 1 refused or consumed, 0 let the host run it.
// argument goes with the navigator commands 2048 and 2049.
WIN32_API int SubsSystemOk(int command, LPARAM argument);
// End of the run, first step: stores the settings and, when asked, asks whether to keep the
// current project (No returns 1 and leaves everything installed); then takes down the menus and
// the callbacks and writes "System stop". 0 otherwise (also before the sign-in, doing nothing).
WIN32_API int SubSystemSave(int ask);
// End of the run, second step: writes the state files, gives the host its menu back and closes the
// toolbars.
WIN32_API void SubSystemClose(void);
// Opens the user's guide (the second help name) with HTML Help; returns 0.
WIN32_API int SubsSystemHelp(void);

// Copies "V10.1.240212" with at most length characters (no terminator when length is below 13).
WIN32_API void GetVersionTxt(char* buffer, int length);
// The About dialog: the module title (string titleId of instance), the version text and the
// installation code. Returns the dialog result.
WIN32_API INT_PTR BoxAbout(HWND parent, HINSTANCE instance, int titleId, const char* version);
// Stores the mouse-skip value in the host record and returns the previous one.
WIN32_API int SetBaseCheckMouseSkip(int value);
// Loads the graphic symbol table of the current project (or the installation's) into the host.
WIN32_API void LoadProjectGrafikSymbolTable(void);

WIN32_END_DECLS
