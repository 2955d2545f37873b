// The ESC poll of the long loops (see escape_key.h).
#include "cables/escape_key.h"

namespace schemora {

namespace {
constexpr UINT kLastKeyMessage = 0x0109;  // WM_UNICHAR
}

int PollEscapeKey(HWND window) {
  MSG msg;
  if (!PeekMessageA(&msg, window, WM_KEYFIRST, kLastKeyMessage, PM_REMOVE)) return 0;
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE) return 0;
  SetDlgItemTextA(window, 1670, "---> ESC !!!");
  return 1;
}

}  // namespace schemora
