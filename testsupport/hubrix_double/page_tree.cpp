// The recording double of the exports of <hubrix/page_tree.h>.
#include <hubrix/page_tree.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

// Page tree calls are recorded by name and command; the two that return a value answer with the
// test's named result, or 0, and no tree window is touched.
int HideProjectTreePages(int command) {
  Record("HideProjectTreePages", {command});
  return static_cast<int>(Result("HideProjectTreePages"));
}

void CloseProjectTreePages(void) { Record("CloseProjectTreePages", {}); }

int SetPlansWiewCommand(int command) {
  Record("SetPlansWiewCommand", {command});
  return static_cast<int>(Result("SetPlansWiewCommand"));
}
