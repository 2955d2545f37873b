// The facility's stores as the data dialog and the upgrade see them: the store of a kind with its
// work file and unit.
#pragma once

#include <windows.h>

namespace projexa {

struct StoreOfKind {
  char path[MAX_PATH] = {0};
  char work[MAX_PATH] = {0};
  int unit = -1;
  int text = 0;  // the module text naming the kind
  bool writable = false;
};
// The store of a kind; false when it is not open.
bool FindStore(int kind, StoreOfKind& out);

}  // namespace projexa
