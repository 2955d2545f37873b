// What the central library keeps for the whole process: its own module, its resource library,
// the host record it was given, the application record it owns and the menus it installed. One
// set per process; every area of the library reaches it through here.
#pragma once

#include <windows.h>

#include "common/base/sent_message_wait.h"

struct ApplDllVezMu;
struct DrawingSettingsBlock;
struct Ond;

namespace hubrix {

// Bits of the host's system flags word (ApplDllVezMu +8886).
constexpr int32_t kFlagPageTool = 0x4;
constexpr int32_t kFlagIec61850 = 0x400;
constexpr int32_t kFlagGost = 0x10000;
constexpr int32_t kFlagForeignFirst = 0x80000;
constexpr int32_t kFlagForeignSecond = 0x100000;

constexpr int kNoModuleIndex = 21;

struct Core {
  HINSTANCE self = nullptr;       // Hubrix.Dll, from the library load
  HINSTANCE resources = nullptr;  // Hubrix's resource library, loaded with the library
  ApplDllVezMu* host = nullptr;   // kept from SubSystemMain on
  HWND mainWindow = nullptr;      // the host main window (host +21)
};

Core& TheCore();
// The application record (zero-filled until the installation builds it).
Ond& TheOnd();

ApplDllVezMu* Host();
// The host's drawing settings block; null without a host record.
DrawingSettingsBlock* DrawingSettings();
HWND MainWindow();
// The window that receives the page-tree and navigator commands (host +133), else the main window.
HWND HostFrame();
// The command id of the loaded module (host +57), -1 = none.
int ActiveModule();
HINSTANCE Resources();
// The host's system flags word; 0 before SubSystemMain.
int32_t SystemFlags();
bool HasSystemFlag(int32_t flag);

// Windows path of a file under the installation root (host +6462), cut to size.
void InstallationPath(const char* relative, char* out, int size);
// The host settings INI (host +8582).
const char* HostIniPath();

// The wait that delivers sent messages is the framework's, shared with the modules.
using common::WaitDeliveringSentMessages;

// Copies text into a fixed slot of `width` bytes: cleared first, at most width - 1 characters.
void CopySlot(char* slot, int width, const char* text);

}  // namespace hubrix
