// A field for the chart module: mounting places and devices filed in the designation register of a
// field store, written with the device store's own writers. The facility library builds the demo's
// chart facility from it; the chart module's tests and benchmarks write their fields with it.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// One device of the field.
struct ChartDevice {
  std::string designation;
  int place = 1;        // the 1-based position of its mounting place
  int panel = 0;
  int type = -1;        // the type's element in the device master, -1 typeless
  int nominal = -1;
  std::string maker;    // the certified database of the type, empty: the project's own
  bool placed = true;   // its symbol parts placed
  int page = 3;
  int column = 23;      // of its first part (each further one 10 further right) and of its box part
  int parts = 1;        // symbol parts (symbol 1 each)
  int points = 0;       // terminal points, in use on its first box part
  int state = 0;        // construction state: 0 new .. 4 to be replaced
  std::string pointDescription;  // of every terminal point
  std::string functionText;      // of the first connection of every part and of every point
  // Sub-devices of the device's type and nominal, each owning the next run of this many parts
  // after the device's first part.
  std::vector<int> subDeviceParts;
};

// Places "TA1" (in use, order number 1) and "TA2" (in use, order number 0) of field 1, then the
// devices (device n is element n) filed under code "F" in groups of at most 250 items, further
// groups under "G01", "G02" ...; the open field store unit. False when a write failed.
bool WriteChartField(int unit, const std::vector<ChartDevice>& devices);

// The chart facility's devices: F1 and F2 of the type "Breaker"/"C16" (type 4, nominal 3) at TA1,
// the typeless X1 at TA1, a second F1 at TA1, then `extra` devices "K<n>" of that type spread over
// circuit pages 1 .. `pages`.
std::vector<ChartDevice> ChartFacilityDevices(int extra, int pages);

// A cable of the chart facility's cable file: its designation, core count (core 0 connected on
// page 3 at column 23, row 10), construction state, and whether its end's cores go to differing
// targets. Type "NYY", second type text "3x1.5", from TA1 to TA2.
struct ChartCable {
  const char* designation;
  int cores;
  int state;
  bool mixedEnd;
};
// W1 (3 cores), W2 (49 cores), W3 (state 2) and W4 (an end of differing targets).
std::vector<ChartCable> ChartFacilityCables();
// The cable file (a Windows path, "...\\Kabelok.1") with these cables as entries 0, 1, ... .
bool WriteChartCables(const char* path, const std::vector<ChartCable>& cables);

}  // namespace testsupport
