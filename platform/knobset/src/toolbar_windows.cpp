#include "toolbar_windows.h"

#include "records/appl_dll_vez_mu.h"
#include "win32/user.h"

namespace knobset {
namespace {

constexpr const char* kClassName = "KnobsetToolBar";
constexpr int kButtonSize = 24;  // square buttons, as the bitmaps are drawn
constexpr int kRowHeight = kButtonSize + 4;

bool RegisterToolbarClass() {
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = kClassName;
    return RegisterClassA(&wc) != 0;
  }();
  return registered;
}

}  // namespace

HWND HostMainWindow(const ApplDllVezMu* hostRecord) { return hostRecord ? hostRecord->main_window : nullptr; }

HWND CreateToolbarWindow(HWND parent, const std::string& title, int controlId, int row, int buttons) {
  if (!parent || !IsWindow(parent) || !RegisterToolbarClass()) return nullptr;
  int width = 4 + kButtonSize * (buttons > 0 ? buttons : 1);
  return CreateWindowExA(0, kClassName, title.c_str(), WS_CHILD | WS_VISIBLE, 0, row * kRowHeight, width, kRowHeight,
                         parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(controlId)), nullptr, nullptr);
}

void DestroyToolbarWindow(HWND* window) {
  // The host may have destroyed its main window, and with it this child, already.
  if (*window && IsWindow(*window)) DestroyWindow(*window);
  *window = nullptr;
}

}  // namespace knobset
