// What the control tests' dialogs are made of: a visible child control of the template, and the
// visible popup dialog made from the items with the test's dialog procedure.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "standin/resources.h"
#include "standin/ui_script.h"

namespace win32test {

inline standin::res::DialogItem ChildItem(const char* className, int id, DWORD style, int y, int cx, int cy) {
  standin::res::DialogItem it;
  it.className = className;
  it.id = id;
  it.style = style | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  it.y = y;
  it.cx = cx;
  it.cy = cy;
  return it;
}

// The dialog of that name and size (dialog units) with the items; null when it is not made.
inline HWND MakeTestDialog(const char* name, int cx, int cy, const std::vector<standin::res::DialogItem>& items,
                           DLGPROC proc) {
  standin::res::DialogTemplate t;
  t.name = name;
  t.style = WS_POPUP | WS_VISIBLE;
  t.cx = cx;
  t.cy = cy;
  t.items = items;
  return standin::ui::CreateDialogFromTemplate(t, nullptr, nullptr, proc, 0);
}

}  // namespace win32test
