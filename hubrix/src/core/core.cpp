// The central library's process-wide state and small helpers around the host record.
#include "core.h"

#include <stdio.h>
#include <string.h>

#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {

// Built on the first call, so code that runs while other static objects are still being
// constructed can use it too.
Core& TheCore() {
  static Core core;
  return core;
}

Ond& TheOnd() {
  static Ond ond;
  return ond;
}

ApplDllVezMu* Host() { return TheCore().host; }
DrawingSettingsBlock* DrawingSettings() { return Host() ? Host()->drawing_settings : nullptr; }
HWND MainWindow() { return TheCore().mainWindow; }
HINSTANCE Resources() { return TheCore().resources; }

HWND HostFrame() {
  const ApplDllVezMu* host = Host();
  // The host record holds a pointer to the window handle, read afresh on each call, so a handle
  // stored there later is picked up without any notice to this library.
  return host && host->command_window && *host->command_window ? *host->command_window : MainWindow();
}

int ActiveModule() {
  const ApplDllVezMu* host = Host();
  return host ? host->module_command_id : -1;
}

int32_t SystemFlags() { return Host() ? Host()->system_flags : 0; }
bool HasSystemFlag(int32_t flag) { return (SystemFlags() & flag) != 0; }

void InstallationPath(const char* relative, char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  const char* root = Host() ? Host()->install_root : "";
  const char* rest = relative ? relative : "";
  // Cut to size: as much of the root, then of the relative path, as the buffer holds.
  const size_t room = static_cast<size_t>(size) - 1;
  // With size 10 the room is 9: a root of 7 characters goes in whole, 2 characters of the relative
  // path follow, and the terminator lands on index 9.
  const size_t rootLength = strnlen(root, room);
  const size_t restLength = strnlen(rest, room - rootLength);
  memcpy(out, root, rootLength);
  memcpy(out + rootLength, rest, restLength);
  out[rootLength + restLength] = 0;
}

const char* HostIniPath() { return Host() ? Host()->settings_ini_path : ""; }

void CopySlot(char* slot, int width, const char* text) {
  if (!slot || width <= 0) return;
  memset(slot, 0, static_cast<size_t>(width));
  // The clearing has already zeroed the last byte, so a text cut at width - 1 is still terminated.
  // A null text leaves the slot empty.
  if (text) strncpy(slot, text, static_cast<size_t>(width - 1));
}

}  // namespace hubrix
