// The Symvane stand-in (see symvane/symvane.h).
#include "symvane/symvane.h"

#include <standin/call_log.h>

#include "records/appl_dll_vez_mu.h"

namespace {

// One instance serves the whole library, so a second SzimbolMain call replaces the host window
// that an editor still open will notify.
struct EditorState {
  HINSTANCE library = nullptr;
  HWND hostWindow = nullptr;
  void (*closeHook)(HWND) = nullptr;
};

EditorState& State() {
  static EditorState state;
  return state;
}

constexpr char kClassName[] = "SymvaneEditor";

LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    EditorState& s = State();
    // The hook runs before the window is destroyed, so it can still look into a live editor.
    if (s.closeHook) s.closeHook(window);
    standin::RecordCall("Symvane closed");
    // Posting returns at once, so the editor finishes closing without waiting for the host to
    // handle the message.
    if (s.hostWindow)
      PostMessageA(s.hostWindow, kSymvaneEndedMessage, reinterpret_cast<WPARAM>(s.library), 0);
    DestroyWindow(window);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

WIN32_API BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) State().library = instance;
  return TRUE;
}

HWND SzimbolMain(ApplDllVezMu* host) {
  EditorState& s = State();
  standin::RecordCall("SzimbolMain");
  s.hostWindow = host ? host->main_window : nullptr;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = EditorProc;
  wc.hInstance = s.library;
  wc.lpszClassName = kClassName;
  // On a second call the class already exists: this registration fails, and the window uses the
  // first one.
  RegisterClassA(&wc);
  HWND editor = CreateWindowExA(0, kClassName, "Symvane", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                                s.library, nullptr);
  // Posted, not sent, so the caller gets its window back before the close is handled.
  if (editor) PostMessageA(editor, WM_CLOSE, 0, 0);
  return editor;
}

void SymvaneSetCloseHook(void (*hook)(HWND editor)) { State().closeHook = hook; }
