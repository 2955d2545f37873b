// The column ruler of "FieldList" (window class "TabSetWindow"): a tick every 10 dialog units,
// every fifth longer, a marker at each of the eight tab stops; shaded while the columns are
// padded with blanks. While page E is shown and the columns are TAB-separated, a stop is dragged
// with the mouse: it snaps to 5 units and keeps 5 units after the one before it.
#pragma once

#include <windows.h>

namespace docuvane {

constexpr char kRulerClass[] = "TabSetWindow";

// What the ruler asks of its dialog.
struct RulerHost {
  int (*unit)();                       // pixels per 4 dialog units
  const int32_t* (*stops)();           // the eight cumulative stops
  bool (*tabs)();                      // "Space" 1
  bool (*dragAllowed)();               // page E is shown
  void (*switchToLayoutPage)();        // a click while another page is shown
  void (*stopMoved)(int index, int stop);  // on release: the stop's new place
};

// Registers the class once per module load (a failed registration is tried once more); false when
// it cannot be registered (the dialog then works without the ruler).
bool RegisterRulerClass(HINSTANCE instance, const RulerHost& host);
void UnregisterRulerClass(HINSTANCE instance);

// Where a stop dragged to x (pixels) goes: snapped to 5 units and at least 5 after the previous
// stop (*held set when that held it back).
int DraggedStop(int x, int unit, int previousStop, bool* held);
// The stop whose midpoint interval holds x (pixels): the interval of stop k reaches from the middle
// between stops k - 1 and k to the middle between k and k + 1.
int PickedStop(int x, int unit, const int32_t* stops);

}  // namespace docuvane
