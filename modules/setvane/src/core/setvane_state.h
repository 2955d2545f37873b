// The settings module's module-wide state: the display strings its start loads, the view it saves
// for the exit, the hub's ready flag, and what the project opening around a settings dialog opened.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct SystemStateBlock;

namespace setvane {

// The module's version text (About box).
constexpr char kModuleVersion[] = "V10.1.220410";
constexpr int kModuleButton = 32101;
constexpr int kCurrentStoreVersion = 39;

// The display strings of the central library, with the text each holds until it is loaded.
struct DisplayStrings {
  char none[11] = "Nincs...  ";                 // 121
  char unnamed[19] = "Nincs elnevezve...";      // 122
  char noType[13] = "Nincs tipusa";             // 109
  char strip[6] = "l\xe9" "c..";               // 180
  char planSignShown[20] = "Tervjel megjelenik!";      // 181
  char planSignHidden[25] = "Tervjel nem jelenik meg!";  // 182
  char noPlanSign[15] = "Tervjel nincs.";             // 183
};

struct SetvaneState {
  DisplayStrings texts;
  int viewPrepared = 0;       // set by the start, cleared by the exit step
  double savedView[4] = {0};  // the view values of the drawing settings at the start
  int hubReady = 1;           // 0 while a settings dialog runs from the hub
  HWND hub = nullptr;         // the hub dialog while it is open
  int projectOpen = 0;        // OpenSettingsProject opened the project store
  int fieldOpen = 0;          // ... and the current field's store
  char projectFolder[256] = {0};  // projects folder, project, ".All" and "\" once opened
  // The User.ini switches of the circuit plan settings as the hub's dialog edits them: "CableMode",
  // "CableSignWithinPlace" (read at the dialog's first opening of the module's life), "IsAnimate"
  // and "IsBoxConnect" (read at every opening).
  int circuitSwitches[4] = {1, 1, 1, 1};
  bool cableSwitchesRead = false;
};
SetvaneState& State();

ApplDllVezMu* Host();
Ond* TheOnd();
ProjectSettingsRecord* Settings();
SystemStateBlock* SystemState();
HINSTANCE Resources();
HWND MainWindow();

// The current project's name (at most 32 characters) and whether one is open (not empty and not
// beginning with ".").
const char* CurrentProjectName();
bool HasProject();
// A message of the module's library with the stop icon and one button.
void ShowStop(HWND owner, int id, const char* text);
// The hub buttons that need an open project of the current store version.
constexpr int kProjectButtons[] = {15007, 15010, 15003, 2000, 1000, 15004, 15005, 15009};
// Enables the project buttons of the hub by the open project's store version (39).
void EnableProjectButtons(HWND hub);
// Disables them (a new projects folder dropped the project).
void DisableProjectButtons(HWND hub);

// The module's help file at a context (HTML Help).
void OpenHelpAt(HWND dialog, int context);

// The spin buttons' repeat timer of the settings dialogs.
constexpr int kSpinRepeatTimer = 32000;
// The messages a settings dialog with spin buttons answers alike: the timer's tick repeats the
// held button, the help key opens the dialog's help topic, and WM_DESTROY kills the timer (and is
// answered FALSE, the dialog's default handling going on). True when the message was one of them,
// *answer then set.
bool SpinDialogMessage(HWND dialog, UINT message, WPARAM wParam, int helpTopic, INT_PTR* answer);

// The routes of a spin dialog's own messages: its opening, its commands, and the owner-drawn items
// it draws (false for an item it leaves).
struct SpinDialogRoutes {
  void (*init)(HWND dialog);
  INT_PTR (*command)(HWND dialog, int id, int code);
  bool (*drawItem)(HWND dialog, const DRAWITEMSTRUCT* item);
  int helpTopic;
};
// A spin dialog's procedure: SpinDialogMessage's messages, then WM_INITDIALOG, WM_COMMAND and
// WM_DRAWITEM (of an item) to the routes; every other message 0.
INT_PTR SpinDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const SpinDialogRoutes& routes);

}  // namespace setvane
