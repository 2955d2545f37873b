// The controls of a tabbed dialog's pages: each page is a child dialog of its own, so a control of
// the page shown is found among the dialog's descendants.
#pragma once

#include <windows.h>

namespace testsupport {

// The first descendant of the dialog with that control id; null when there is none.
inline HWND PageControl(HWND dialog, int id) {
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  EnumChildWindows(
      dialog,
      [](HWND w, LPARAM p) -> BOOL {
        Search* s = reinterpret_cast<Search*>(p);
        if (GetDlgCtrlID(w) != s->id) return TRUE;
        s->found = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace testsupport
