// The shell that every dialog-based module carries: the window procedure that the module puts
// into the host's slot (ApplWndProc), the module start that loads the module's resource library and
// posts 21001 for the main dialog, the module exit that runs the module's close step once, frees
// the library and gives the host its procedure back, and the lock of the ten host commands that
// the main dialog takes over.
#pragma once

#include <windows.h>

namespace dialogmodule {

// What a module binds the shell to. The module's start (StartModule, which the module framework's
// entry calls) hands it to LoadModuleResourceLibrary; the shell keeps it for the module's life.
struct Binding {
  const char* resourceBase;  // resource library base name, "\\ZarvoWin32\\Strovan\\<Module>"
  const char* helpName;      // help name given to SetSystemHelpName
  int (*open)();             // the module opening after the library loaded: 0 ready, 1 failed
  void (*close)();           // the module's close step, run once by FreeModuleResourceLibrary
  DLGPROC mainDialog;        // procedure of the main dialog that 21001 opens
  int swallowScroll;         // 1: scroll and wheel messages of the host window are swallowed
  void (*dialogName)(char* buffer);  // writes the main dialog's template name (at least 17
                                     // bytes); none: InitApplDialogBoxName
};

// The module-wide state of the shell (one per library that carries it).
struct ShellState {
  const Binding* binding = nullptr;  // what the module's start handed over
  HINSTANCE resources = nullptr;  // the module's resource library
  char helpPath[MAX_PATH] = {0};  // the module's help file
  int opened = 0;                 // 1 once the start ran its opening: the exit runs the close step
  int passThrough = 0;            // 1: the ten lockable host commands reach the host
};
ShellState& Shell();

// The host commands that the main dialog takes over, in the order their buttons are locked.
constexpr int kLockableCommands[] = {301, 302, 621, 312, 306, 300, 311, 1011, 32135, 397};
constexpr int kOpenMainDialog = 21001;
constexpr int kNothingCommand = 21002;
constexpr int kCloseModuleCommand = 21004;

// The module start: the resource library, the help path, the cleared permission flags, the
// opening; posts 21001 when ready, 21004 when not.
void LoadModuleResourceLibrary(const Binding& binding);
// The first half of the module exit: the close step (once), then the library freed.
void FreeModuleResourceLibrary();
// lock 1 disables the host buttons of the lockable commands and stops passing them on; 0 undoes it.
void LockMainToolBarButtons(int lock);
// The module's root toolbar buttons greyed while the module may not edit (the application
// record's edit permission), enabled while it may; called when a drawing window of the module
// opens and closes.
void UpdateModulRootBars();
// Writes the main dialog's template name "ApplDialogBox" (at least 14 bytes).
void InitApplDialogBoxName(char* buffer);
// With a non-zero flag appends "1024" when the screen's tracking height exceeds 800 pixels, else
// "768"; flag 0 leaves the text as it is.
void AppendScreenSizeSuffix(char* text, int flag);
// Opens the module's help file without a topic (nothing when it is missing).
void OpenModuleHelp();
// Opens a topic of the module's help file (nothing when it is missing).
void OpenModuleHelpTopic(int topic);
// The module exit: FreeModuleResourceLibrary, then CloseModule.
void ExitModule();
// The host main window.
HWND HostMainWindow();

}  // namespace dialogmodule
