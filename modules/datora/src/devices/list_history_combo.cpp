// The in-place history combo of list controls (see list_history_combo.h).
#include "devices/list_history_combo.h"

#include <string.h>

#include <string>

#include <drawcore.h>

#include "common/base/combo_history.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr char kClassName[] = "ListControlComboWnd";

// State of the single run in progress, shared by the message loop and the window procedure. A
// chosenRow below 0 means that nothing is chosen, which is also what CB_ERR gives.
struct ComboRun {
  HWND popup = nullptr;
  HWND combo = nullptr;
  signed char chosenRow = -1;
  char chosenText[256] = {0};
  bool looping = false;
};
ComboRun g_run;
bool g_registered = false;
std::function<void(HWND, HWND)> g_openedHook;

bool RegisterComboClass() {
  WNDCLASSA c = {};
  c.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS;
  c.lpfnWndProc = ListControlComboWndProc_Datora;
  c.hInstance = GetModuleHandleA(nullptr);
  c.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  c.lpszClassName = kClassName;
  if (RegisterClassA(&c)) return true;
  // A class left from an earlier life of the module: unregistered and registered again.
  UnregisterClassA(kClassName, c.hInstance);
  return RegisterClassA(&c) != 0;
}

// Has to run while the combo still exists, because the text is read from its list. If CB_GETLBTEXT
// fails, chosenText keeps what it had.
void TakeChosenText() {
  if (g_run.chosenRow < 0 || !g_run.combo) return;
  char text[256] = {0};
  if (SendMessageA(g_run.combo, CB_GETLBTEXT, static_cast<WPARAM>(g_run.chosenRow), reinterpret_cast<LPARAM>(text)) >= 0)
    memcpy(g_run.chosenText, text, sizeof text);
}

// The last test catches the edit field inside the combo, a child window that receives the typed
// keys.
bool IsOurs(HWND window) {
  return window && (window == g_run.popup || window == g_run.combo || GetParent(window) == g_run.combo);
}

}  // namespace

void SetHistoryComboOpenedHook(std::function<void(HWND popup, HWND combo)> hook) { g_openedHook = std::move(hook); }

LRESULT CALLBACK ListControlComboWndProc_Datora(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kHistoryComboId) {
        const int code = HIWORD(wParam);
        if (code == CBN_SELCHANGE) {
          // The row is noted at once, but the closing is posted, since the combo is still inside
          // its own notification here. The loop sees the posted WM_USER before dispatching it and
          // reads the text while the combo is alive.
          g_run.chosenRow = static_cast<signed char>(SendMessageA(g_run.combo, CB_GETCURSEL, 0, 0));
          PostMessageA(window, WM_USER, 0, 0);
        } else if (code == CBN_KILLFOCUS || code == CBN_CLOSEUP) {
          PostMessageA(window, WM_USER, 0, 0);
        }
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == VK_UP || wParam == VK_DOWN)
        PostMessageA(window, WM_USER, 0, 0);
      return 0;
    case WM_USER:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      if (g_run.combo) DestroyWindow(g_run.combo);
      g_run.combo = nullptr;
      g_run.popup = nullptr;
      // Ends the loop in ListControlHistoryComboEdit; the popup handle cleared above tells it that
      // no window is left to destroy.
      g_run.looping = false;
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

int ListControlHistoryComboEdit(HWND owner, HWND list, ListControlDesc* desc, int* direction, int xOffset, int width,
                                const char* section, const char* file, char* text, int textSize, int reservedRows) {
  if (direction) *direction = 0;
  if (!list || !desc || !text || textSize <= 0) return 0;
  if (!g_registered) {
    g_registered = RegisterComboClass();
    if (!g_registered) {
      BaseMessageBox(owner, "Window create ERROR!!!", "Create ListControlComboWnd", 16);
      return 0;
    }
  }
  const int row = desc->current_item;
  RECT cell = {};
  ListView_GetItemRect(list, row, &cell, LVIR_LABEL);
  if (width < kHistoryComboMinWidth) width = kHistoryComboMinWidth;
  POINT at = {cell.left + xOffset, cell.top};
  // A WS_POPUP window is placed in screen coordinates, while the cell rectangle is relative to the
  // list.
  ClientToScreen(list, &at);
  const int rowHeight = cell.bottom - cell.top;
  g_run = ComboRun();
  g_run.popup = CreateWindowExA(0, kClassName, "", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                at.x - GetSystemMetrics(SM_CXDLGFRAME) - 1, at.y - 1, width + 2, rowHeight + 6, list,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!g_run.popup) return 0;
  // The height of a CBS_DROPDOWN combo includes its list: for a row 17 pixels high the popup is 23
  // high and the combo 367.
  g_run.combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_SORT | CBS_DROPDOWN,
                                0, 0, width, rowHeight + 350, g_run.popup,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kHistoryComboId)), GetModuleHandleA(nullptr),
                                nullptr);
  if (!g_run.combo) {
    DestroyWindow(g_run.popup);
    return 0;
  }
  SendMessageA(g_run.combo, WM_SETFONT, SendMessageA(owner, WM_GETFONT, 0, 0), 0);
  LoadComboHistory(g_run.popup, kHistoryComboId, section, file);
  // The text may fill all textSize bytes without a terminator, so a bounded copy is made for the
  // call below.
  std::string current(text, strnlen(text, static_cast<size_t>(textSize)));
  SetWindowTextA(g_run.combo, current.c_str());
  SendMessageA(g_run.combo, CB_SHOWDROPDOWN, TRUE, 0);
  SetFocus(g_run.combo);
  g_run.looping = true;
  // Runs after looping is set, so a hook that destroys the popup clears the flag and the loop
  // never starts.
  if (g_openedHook) g_openedHook(g_run.popup, g_run.combo);

  MSG msg;
  while (g_run.looping && GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (IsOurs(msg.hwnd)) {
      if ((msg.message == WM_DESTROY || msg.message == WM_USER) && msg.hwnd == g_run.popup) TakeChosenText();
      if (msg.message == WM_KEYDOWN) {
        const WPARAM key = msg.wParam;
        if (key == VK_RETURN || key == VK_DOWN || key == VK_UP) {
          // With no row selected this gives -1 and the caller's text stays as it is. The text must
          // be taken before the popup is destroyed, as the combo goes with it.
          g_run.chosenRow = static_cast<signed char>(SendMessageA(g_run.combo, CB_GETCURSEL, 0, 0));
          TakeChosenText();
          DestroyWindow(g_run.popup);
          const bool up = key == VK_UP;
          PostMessageA(list, WM_KEYDOWN, up ? VK_UP : VK_DOWN, 0);
          if (direction) {
            // With 10 items and 2 reserved rows, Down on row 6 gives 40 (6 < 7), while on row 7
            // the direction stays 0.
            if (!up && row < desc->item_count - reservedRows - 1) *direction = 40;
            if (up && row > 0) *direction = 38;
          }
          // The message belongs to a window that is now destroyed, so it is not dispatched.
          continue;
        }
        if (key == VK_ESCAPE) {
          // Drops a row that an earlier selection change may have noted, so that cancelling
          // returns 0.
          g_run.chosenRow = -1;
          DestroyWindow(g_run.popup);
          continue;
        }
      }
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // The popup is still there only when GetMessageA ended the loop, on WM_QUIT or an error.
  if (g_run.popup) DestroyWindow(g_run.popup);
  if (g_run.chosenRow < 0) return 0;
  if (strncmp(g_run.chosenText, text, static_cast<size_t>(textSize)) == 0) return 0;
  memset(text, 0, static_cast<size_t>(textSize));
  // The zeroed last byte stays as the terminator: with textSize 8, "Terminal1" becomes "Termina".
  memcpy(text, g_run.chosenText, strnlen(g_run.chosenText, static_cast<size_t>(textSize) - 1));
  return 1;
}

}  // namespace datora
