#include "frame/cost_view.h"

#include "common/lists/cost_entry.h"

extern "C" __attribute__((visibility("default"))) int KoltsegMegadas(HWND window, int unit, int level, int element,
                                                                     int segment, int editable, int connectedItems) {
  // No article-code lookup and no material choice from here: the cost hooks stay empty.
  try {
    return common::RunCostEntry(window, unit, level, element, segment, editable, connectedItems);
  } catch (...) {
    return 0;
  }
}
