// The stamp editor's own state (one instance per loaded library): its resource library's help,
// the menus, the data-scope choice "Tabulon.Sta", the editor state "EmblemaSys.Sta", and the
// records of the host it was bound to.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <windows.h>

#include "records/data_scope_choice.h"

struct ApplDllVezMu;
struct Ond;
struct SystemStateBlock;

namespace stampel {

// The module's version in its About box.
constexpr char kStampEditorVersion[] = "V10.1.220410";
constexpr int kStampEditorModuleCommand = 32116;

#pragma pack(push, 1)
// "EmblemaSys.Sta": 21 bytes, little-endian.
struct EmblemEditorState {
  uint8_t changed;        // 255 unchanged since read or written, 1 changed
  int32_t dialogOpen;     // the emblem dialog was open at the last close
  int32_t hideWhilePlacing;
  int32_t fieldIndex;     // the selected stamp field, 0..104
  int32_t dialogX;        // the emblem dialog's top-left corner, client coordinates of the
  int32_t dialogY;        // host main window
};
#pragma pack(pop)
static_assert(sizeof(EmblemEditorState) == 21, "EmblemaSys.Sta");
static_assert(offsetof(EmblemEditorState, fieldIndex) == 9 && offsetof(EmblemEditorState, dialogX) == 13 &&
                  offsetof(EmblemEditorState, dialogY) == 17,
              "EmblemaSys.Sta fields");

// The initial values stand as changed, so that the first close creates the files.
constexpr EmblemEditorState kDefaultEmblemEditorState = {1, 0, 0, 0, 76, 82};
constexpr DataScopeChoice kDefaultStampScopeChoice = {1, 3, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};

// Puts a state as read from its file in order: the flags 0 or 1, the field index within 0..104,
// and a dialog position outside the host window's client area (width x height; 0 unknown) back to
// the default position. True when something was changed.
bool SettleEmblemEditorState(EmblemEditorState& state, int clientWidth, int clientHeight);

// Reads "EmblemaSys.Sta" over the state (the state as it was when there is none) and settles it for
// a host window client area of that size.
void LoadEmblemEditorState(EmblemEditorState& state, const char* path, int clientWidth, int clientHeight);

struct StampEditor {
  bool started = false;          // the opening ran; the exit step runs once
  bool resourcesLoaded = false;
  bool databaseStarted = false;
  char helpPath[260] = {0};
  HMENU menuBar = nullptr;
  HMENU popup = nullptr;
  bool dialogOpen = false;       // the emblem dialog is open
  HWND dialog = nullptr;
  char qualifiedLabel[36] = "Qualified/Manufacturer...";
  char dataFolder[256] = "ZarvoWin32\\Data\\";
  // Where the company-mark dialog opens: the emblem dialog's button, in screen coordinates.
  POINT companyMarkPoint = {0, 0};
  DataScopeChoice choice = kDefaultStampScopeChoice;
  EmblemEditorState state = kDefaultEmblemEditorState;
};
StampEditor& Editor();

ApplDllVezMu* Host();
Ond* Application();
SystemStateBlock* System();
HWND MainWindow();
HINSTANCE Resources();
// The installation root + "ZarvoWin32\".
std::string InstallFolder();
std::string ChoicePath();       // "ZarvoWin32\Strovan\Tabulon.Sta"
std::string EditorStatePath();  // "ZarvoWin32\Strovan\EmblemaSys.Sta"
// A text of the module's resource library, the built-in text where it has none.
std::string ModuleText(int id, const char* builtIn = "");
// A project is open: the system state block's project name is neither empty nor starts with ".".
bool ProjectOpen();
// The unit under which the module opens the project store for the time of a reading or a writing.
constexpr int kStampProjectStoreUnit = 9;

}  // namespace stampel
