// The testing calls of the searches (schemora/testing.h).
#include <schemora/testing.h>

#include <math.h>

#include <drawcore.h>
#include <windows.h>

#include "frame/circuit_state.h"
#include "records/plan_state_record.h"

// Reads the place number and the cursor position straight from the live module state and changes
// nothing in the plan.
int SchemoraCurrentPlace(void) {
  const PlanStateRecord* plan = schemora::PlanState();
  return plan ? plan->place_number : 0;
}

// A nonzero axis gives y; -1 means failure but can also be a rounded coordinate.
int SchemoraCursorUserPoint(int axis) {
  POINT screen{0, 0};
  if (!GetCursorPos(&screen)) return -1;
  if (HWND main = schemora::MainWindow()) ScreenToClient(main, &screen);
  double x = 0, y = 0;
  PointFromSreenToUser(&screen, &x, &y);
  return static_cast<int>(lround(axis ? y : x));
}
