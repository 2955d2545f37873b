// Steps that run inside an in-place editor's message loop: posted before the editor opens, each
// runs when a loop dispatches it, once on an editor that no step has used yet; a step that finds
// none posts itself again.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include <windows.h>

#include <commctrl.h>

namespace testsupport {

// The mouse cursor is put back where it was when the steps were made, so that the cell clicks of
// a test do not point at the lists of the next one.
class EditorSteps {
 public:
  EditorSteps() { GetCursorPos(&cursor_); }
  ~EditorSteps() {
    if (window_) DestroyWindow(window_);
    Queue().clear();
    SetCursorPos(cursor_.x, cursor_.y);
  }
  // The step runs with the editor's control once a popup of the class holds one.
  void Later(const char* popupClass, std::function<void(HWND control)> step) {
    Open();
    Queue().push_back([popupClass, step, this] {
      HWND control = Control(popupClass);
      if (!control || control == used_) {
        Later(popupClass, step);
        return;
      }
      used_ = control;
      step(control);
    });
    PostMessageA(window_, WM_APP, 0, 0);
  }
  // The control of the editor's open popup, null when none is open.
  static HWND Control(const char* popupClass) {
    for (HWND w = FindWindowExA(nullptr, nullptr, popupClass, nullptr); w;
         w = FindWindowExA(nullptr, w, popupClass, nullptr))
      if (HWND child = GetWindow(w, GW_CHILD)) return child;
    return nullptr;
  }
  // A key pressed in the control (an editable drop-down takes it in its edit part).
  static void Press(HWND control, int key) {
    HWND inner = GetWindow(control, GW_CHILD);
    PostMessageA(inner ? inner : control, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
  }

 private:
  static std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> steps;
    return steps;
  }
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP && !Queue().empty()) {
      std::function<void()> step = Queue().front();
      Queue().pop_front();
      step();
      return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
  void Open() {
    if (window_) return;
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "TestEditorSteps";
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, "TestEditorSteps", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  }
  HWND window_ = nullptr;
  HWND used_ = nullptr;
  POINT cursor_{};
};

// A click on the cell of a report list as far as the list sees it: the row selected alone and
// focused, the mouse cursor over column `column`, `dy` pixels below the row's top.
inline void CursorOnListCell(HWND list, int row, int column, int dy = 2) {
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  RECT r{};
  ListView_GetItemRect(list, row, &r, LVIR_BOUNDS);
  int x = r.left + 2;
  for (int c = 0; c < column; ++c) x += ListView_GetColumnWidth(list, c);
  POINT p{x, r.top + dy};
  ClientToScreen(list, &p);
  SetCursorPos(p.x, p.y);
}

constexpr char kTextEditorClass[] = "ListControlTextWnd";
constexpr char kComboEditorClass[] = "ListControlComboWnd";

// How far a drop-down editor's open list reaches below the cell it covers (its popup is the cell's
// height and 6 more).
inline int DropBelowCell(HWND combo) {
  RECT open{}, popup{};
  SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&open));
  GetWindowRect(GetParent(combo), &popup);
  return (open.bottom - open.top) - (popup.bottom - popup.top - 6);
}

}  // namespace testsupport
