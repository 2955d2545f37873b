// Steps that run inside the own message loop of a list control's in-place editor (a drop-down or a
// text edit), posted one after the other to a window of the test's. A step waits while no editor
// is open (posted again, at most 200 times; then the steps left are dropped), and the next step is
// posted behind what the one before posted.
#pragma once

#include <deque>
#include <functional>

#include <windows.h>

namespace datoratest {

// The editor inside an open popup of the window class, null when none is open.
inline HWND InPlaceEditor(const char* popupClass) {
  for (HWND w = FindWindowExA(nullptr, nullptr, popupClass, nullptr); w; w = FindWindowExA(nullptr, w, popupClass, nullptr))
    if (HWND child = GetWindow(w, GW_CHILD)) return child;
  return nullptr;
}

struct InPlaceStepQueue {
  std::deque<std::function<void()>> steps;
  HWND window = nullptr;
  bool (*editorOpen)() = nullptr;
  int waits = 0;
};
inline InPlaceStepQueue& InPlaceSteps() {
  static InPlaceStepQueue queue;
  return queue;
}

inline LRESULT CALLBACK InPlaceStepProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_APP) return DefWindowProcA(window, message, wParam, lParam);
  InPlaceStepQueue& q = InPlaceSteps();
  if (q.steps.empty()) return 0;
  if (!q.editorOpen()) {
    if (++q.waits < 200) PostMessageA(window, WM_APP, 0, 0);
    else q.steps.clear();
    return 0;
  }
  q.waits = 0;
  std::function<void()> step = q.steps.front();
  q.steps.pop_front();
  step();
  if (!q.steps.empty()) PostMessageA(window, WM_APP, 0, 0);
  return 0;
}

// SetUp: the steps' window made, none queued; editorOpen tells that an editor is open.
inline void StartInPlaceSteps(bool (*editorOpen)()) {
  InPlaceStepQueue& q = InPlaceSteps();
  WNDCLASSA wc = {};
  wc.lpfnWndProc = InPlaceStepProc;
  wc.lpszClassName = "InPlaceSteps";
  RegisterClassA(&wc);
  q.window = CreateWindowExA(0, "InPlaceSteps", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  q.editorOpen = editorOpen;
  q.waits = 0;
  q.steps.clear();
}
// TearDown: the window gone, the steps left dropped.
inline void StopInPlaceSteps() {
  InPlaceStepQueue& q = InPlaceSteps();
  DestroyWindow(q.window);
  q.window = nullptr;
  q.steps.clear();
}
// A step queued; the first of a queue is posted at once.
inline void InPlaceStep(std::function<void()> step) {
  InPlaceStepQueue& q = InPlaceSteps();
  const bool first = q.steps.empty();
  q.steps.push_back(std::move(step));
  if (first) PostMessageA(q.window, WM_APP, 0, 0);
}

}  // namespace datoratest
