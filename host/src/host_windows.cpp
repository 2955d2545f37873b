// The frame and drawing windows and the message loop.

#include "host_windows.h"

#include <string.h>

#include "drawcore.h"

namespace host {
namespace {

constexpr const char* kFrameClass = "ZarvoHostFrame";
constexpr const char* kDrawingClass = "ZarvoHostDrawing";
constexpr UINT_PTR kWaitTimer = 0x5A48;  // the host's own timer of a real-time wait
constexpr int kPumpLimit = 1000000;      // messages in one pump before it counts as a runaway

FrameContext* g_context = nullptr;
DrawPoint g_scriptedLine[2] = {};
bool g_scriptedLineSet = false;
HWND g_drawingWindow = nullptr;  // the host's own window of the command-window slot

bool IsModuleCommand(int id) { return id == 31999 || (id >= 32100 && id <= 32120); }

ApplDllVezMu& Record() { return g_context->records->record; }

// The procedure in the slot, never null.
WNDPROC SlotProcedure() {
  WNDPROC p = Record().window_proc_slot;
  return p ? p : HostOwnWindowProc;
}

// A module library is about to be unloaded while its procedure is still hooked: the host puts
// its own procedure back first, so that no message is ever sent into an unloaded library.
void UnhookBeforeUnload(int id) {
  ApplDllVezMu& a = Record();
  const int current = a.module_command_id;
  const bool unloads = current != -1 && id != current;
  if (!unloads || a.window_proc_slot == HostOwnWindowProc) return;
  a.window_proc_slot = HostOwnWindowProc;
  a.hook_count = 0;
  a.procedure_restored = 1;
}

// A module unloaded by the launcher without giving the slot back: the host takes it back.
void RepairSlotAfterUnload() {
  ApplDllVezMu& a = Record();
  if (a.module_command_id != -1 || a.window_proc_slot == HostOwnWindowProc) return;
  a.window_proc_slot = HostOwnWindowProc;
  a.hook_count = 0;
  a.procedure_restored = 1;
}

// The scripted line into the current sheet store (the store a module's editor installed there).
bool DrawScriptedLine() {
  if (!g_scriptedLineSet) return false;
  g_scriptedLineSet = false;
  LineStyleData style = {};
  const int previous = DrawingDataAdress(1);
  SetLine(&style, 2, g_scriptedLine);
  record_write(DC_REC_LINE);
  DrawingDataAdress(previous);
  return true;
}

LRESULT FrameCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kCommandScriptedLine && DrawScriptedLine()) return 0;
  HubrixLink& hubrix = *g_context->hubrix;
  if (hubrix.Loaded() && hubrix.SubsSystemOk(id, lParam) != 0) return 0;  // refused or consumed
  if (IsModuleCommand(id) && hubrix.Loaded()) {
    // The hooked module sees its switch first (it closes itself and gives the slot back), and
    // only then may the launcher free its library.
    if (SlotProcedure() != HostOwnWindowProc) SlotProcedure()(window, WM_COMMAND, wParam, lParam);
    UnhookBeforeUnload(id);
    hubrix.SubSystemFukction(id);
    RepairSlotAfterUnload();
    return 0;
  }
  if (id == 32121 && hubrix.Loaded()) {
    hubrix.SubSystemFukction(id);
    return 0;
  }
  return SlotProcedure()(window, WM_COMMAND, wParam, lParam);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!g_context) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_COMMAND) return FrameCommand(window, wParam, lParam);
  return SlotProcedure()(window, message, wParam, lParam);
}

// The drawing window hands its commands to the frame at once (a sent command is handled before
// SendMessage returns, also while an entry of Hubrix is running).
LRESULT CALLBACK DrawingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && g_context) {
    HWND frame = GetParent(window);
    return frame ? SendMessageA(frame, WM_COMMAND, wParam, lParam) : 0;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool Register(const char* name, WNDPROC proc) {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = name;
  if (RegisterClassA(&wc)) return true;
  WNDCLASSA have{};
  return GetClassInfoA(wc.hInstance, name, &have) != 0;
}

}  // namespace

void SetScriptedLine(double x1, double y1, double x2, double y2) {
  g_scriptedLine[0] = {x1, y1};
  g_scriptedLine[1] = {x2, y2};
  g_scriptedLineSet = true;
}

HWND ModuleCommandWindow() {
  if (!g_context) return nullptr;
  HWND* slot = Record().command_window;
  if (!slot || !*slot || !IsWindow(*slot)) return nullptr;
  return *slot == g_drawingWindow ? nullptr : *slot;
}

LRESULT CALLBACK HostOwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kCommandHelp:
          if (g_context && g_context->hubrix->Loaded()) g_context->hubrix->SubsSystemHelp();
          return 0;
        case kCommandHostStop:
          if (g_context) g_context->stopRequested = true;
          PostQuitMessage(0);
          return 0;
        default: return 0;  // not a command of the host
      }
    case WM_CLOSE: return 0;  // the host closes at the end of its script
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(window, &ps);
      EndPaint(window, &ps);
      return 0;
    }
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool CreateHostWindows(FrameContext& context, HINSTANCE hostResources, HostWindows& out, std::string& error) {
  g_context = &context;
  ApplDllVezMu& a = context.records->record;
  a.window_proc_slot = HostOwnWindowProc;
  if (!Register(kFrameClass, FrameProc) || !Register(kDrawingClass, DrawingProc)) {
    error = "cannot register the host's window classes";
    return false;
  }
  out.hostMenu = hostResources ? LoadMenuA(hostResources, "HostMenu") : nullptr;
  out.frame = CreateWindowExA(0, kFrameClass, "Zarvo host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1280, 960,
                              nullptr, out.hostMenu, GetModuleHandleA(nullptr), nullptr);
  if (!out.frame) {
    error = "cannot create the host's main window";
    return false;
  }
  RECT client{};
  GetClientRect(out.frame, &client);
  out.drawing = CreateWindowExA(WS_EX_CLIENTEDGE, kDrawingClass, "", WS_CHILD | WS_VISIBLE, 0, 0,
                                client.right - client.left, client.bottom - client.top, out.frame, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (!out.drawing) {
    error = "cannot create the host's drawing window";
    return false;
  }
  a.main_window = out.frame;
  context.records->commandWindow = out.drawing;
  g_drawingWindow = out.drawing;
  // The record is packed: its rectangles are copied in as bytes.
  RECT window{}, view{};
  GetWindowRect(out.drawing, &window);
  GetClientRect(out.drawing, &view);
  memcpy(&a.window_rect, &window, sizeof window);
  memcpy(&a.window_rect_copy, &window, sizeof window);
  memcpy(&a.view_rect, &view, sizeof view);
  memcpy(&a.view_rect_copy, &view, sizeof view);
  a.drawing_dc = GetDC(out.drawing);
  return true;
}

void DestroyHostWindows(HostWindows& windows) {
  if (windows.drawing && g_context) {
    ApplDllVezMu& a = g_context->records->record;
    if (a.drawing_dc) ReleaseDC(windows.drawing, a.drawing_dc);
    a.drawing_dc = nullptr;
  }
  if (windows.frame) DestroyWindow(windows.frame);  // the drawing window goes with it
  windows = HostWindows{};
  g_context = nullptr;
}

namespace {

// The host asks the gate about the commands it executes (menu, toolbar, the script's command
// action). 21001 is none of them: no menu or button sends it; a dialog-based module posts it to
// the main window for its own window procedure, which opens the module's main dialog. The host's
// message loop hands it to the procedure in the slot as it is.
constexpr int kOpenModuleDialog = 21001;

void Dispatch(MSG& m) {
  TranslateMessage(&m);
  if (g_context && m.message == WM_COMMAND && m.hwnd == Record().main_window &&
      LOWORD(m.wParam) == kOpenModuleDialog) {
    SlotProcedure()(m.hwnd, m.message, m.wParam, m.lParam);
    return;
  }
  DispatchMessageA(&m);
}

}  // namespace

PumpResult PumpMessages() {
  MSG m;
  for (int i = 0; i < kPumpLimit; ++i) {
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) return PumpResult::Idle;
    if (m.message == WM_QUIT) return PumpResult::Quit;
    Dispatch(m);
  }
  return PumpResult::Runaway;
}

PumpResult PumpFor(HWND frame, DWORD ms) {
  if (!SetTimer(frame, kWaitTimer, ms ? ms : 1, nullptr)) return PumpMessages();
  MSG m;
  for (;;) {
    if (GetMessageA(&m, nullptr, 0, 0) <= 0) {
      KillTimer(frame, kWaitTimer);
      return PumpResult::Quit;
    }
    if (m.message == WM_TIMER && m.hwnd == frame && m.wParam == kWaitTimer) break;
    Dispatch(m);
  }
  KillTimer(frame, kWaitTimer);
  return PumpMessages();
}

}  // namespace host
