// The host's windows: the main (frame) window and the drawing window inside it, their window
// procedures, the host's own procedure in the window-procedure slot, and the message loop.
//
// Every WM_COMMAND of the frame goes through Hubrix's gate (SubsSystemOk) first; a result of 1
// refuses or consumes it. Commands of the subsystem menu (31999 unload, 32100..32120 modules,
// 32121 About) then reach SubSystemFukction; everything else, and every other message of the
// frame, goes to the procedure in the host record's window-procedure slot: the hooked module's
// ApplWndProc while a module is entered, else the host's own procedure.
#pragma once

#include <functional>
#include <string>

#include <windows.h>

#include "host_records.h"
#include "hubrix_link.h"

namespace host {

// Commands the host's own procedure handles.
constexpr int kCommandHelp = 103;      // Hubrix's help (SubsSystemHelp)
constexpr int kCommandHostStop = 104;  // the host stops (posted by a refused start-up)
// The host's line command of the scripts (one of the host's drawing commands 300..361): the line
// given with SetScriptedLine, drawn into the current sheet store.
constexpr int kCommandScriptedLine = 360;
void SetScriptedLine(double x1, double y1, double x2, double y2);
// The window a module put into the host record's command-window slot (+133); null while the slot
// holds the host's own drawing window or nothing.
HWND ModuleCommandWindow();

struct HostWindows {
  HWND frame = nullptr;
  HWND drawing = nullptr;
  HMENU hostMenu = nullptr;  // the host's own menu of the frame
};

// What the window procedures work with; one per run.
struct FrameContext {
  HostRecords* records = nullptr;
  HubrixLink* hubrix = nullptr;
  std::function<void(const std::string&)> note;
  bool stopRequested = false;  // command 104 arrived
};

// The host's own window procedure: what sits in the slot while no module is hooked.
LRESULT CALLBACK HostOwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the classes and creates both windows; puts the host's own procedure into the slot,
// the frame into +21, the drawing window into the window +133 points to, and the window
// rectangles into the record.
bool CreateHostWindows(FrameContext& context, HINSTANCE hostResources, HostWindows& out, std::string& error);
void DestroyHostWindows(HostWindows& windows);

enum class PumpResult { Idle, Quit, Runaway };
// Handles every message waiting for this thread (posted and sent ones, due timers, paints) and
// returns once none is left. Quit: WM_QUIT arrived. Runaway: the loop never came to rest.
PumpResult PumpMessages();
// Pumps messages for ms milliseconds of the running clock (a fixed clock: the caller advances it).
PumpResult PumpFor(HWND frame, DWORD ms);

}  // namespace host
