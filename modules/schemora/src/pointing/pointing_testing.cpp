// The pointing control call for the tests and the stand-in host (schemora/testing.h).
#include <drawcore.h>
#include <drawcore/testing.h>

#include "grid/connect_targets.h"
#include "schemora/testing.h"

int SchemoraPointingCursor(void) {
  static const char* const kNames[] = {"OkCursor", "BadCursor", "GoRight", "GoLeft", "GoUp", "GoDown"};
  const HCURSOR shown = DrawcorePointInputCursor();
  for (int i = 0; i < 6; ++i)
    if (shown && shown == schemora::PointingCursor(kNames[i])) return i;
  return -1;
}
