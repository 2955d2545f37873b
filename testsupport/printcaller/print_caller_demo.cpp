// A small library for the stand-in host's scripts (not part of the system): no drawing module of
// the technical plans is built yet, so a script borrows the circuit module's page print for one:
// this library sets the plan kind of the central library's plan state record and draws a small
// floor plan onto the current sheet as drawing records (a technical plan's page is its records);
// the circuit module's 1010 then prints its current page as a page of that plan kind, and the
// script sets the kind back afterwards.
#include <string.h>

#include <drawcore.h>
#include <windows.h>

#include "records/ond.h"
#include "records/plan_state_record.h"

namespace {

typedef Ond* (*ApplicationRecordFn)(void);

}  // namespace

// The plan kind it had before, or -1 when the central library or its plan state is missing (or
// the kind is out of 1..255).
extern "C" __attribute__((visibility("default"))) int PrintCallerSetPlanKind(int kind) {
  if (kind < 1 || kind > 255) return -1;
  HMODULE central = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Hubrix.Dll");
  if (!central) return -1;
  const auto record = reinterpret_cast<ApplicationRecordFn>(
      reinterpret_cast<void*>(GetProcAddress(central, "HubrixApplicationRecord")));
  Ond* ond = record ? record() : nullptr;
  int before = -1;
  if (ond && ond->plan_state) {
    before = ond->plan_state->plan_kind;
    ond->plan_state->plan_kind = static_cast<uint8_t>(kind);
  }
  FreeLibrary(central);
  return before;
}

namespace {

void Line(double x1, double y1, double x2, double y2, int colour, int width) {
  const LineStyleData style = {0, colour, width};
  const DrawPoint points[2] = {{x1, y1}, {x2, y2}};
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
}

void Box(double x, double y, double w, double h, int colour, int width) {
  const LineStyleData style = {0, colour, width};
  const DrawPoint points[5] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
  SetLine(&style, 5, points);
  record_write(DC_REC_LINE);
}

void Text(double x, double y, double height, const char* text) {
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = height;
  style.TextWidht = height * 0.8;
  const DrawPoint at = {x, y};
  SetText(&style, static_cast<int>(strlen(text)), &at, text);
  record_write(DC_REC_TEXT);
}

}  // namespace

// A floor plan of a switch room inside the 420 x 297 sheet's frame: the room's walls, its door,
// three cabinets, a cable tray and the plan's title. 1 when drawn.
extern "C" __attribute__((visibility("default"))) int PrintCallerDrawPlan(void) {
  Box(40, 60, 300, 180, 7, 4);                      // the room
  Line(40, 120, 20, 140, 2, 1);                      // the door, open
  for (int i = 0; i < 3; ++i) Box(70 + i * 60, 190, 50, 30, 1, 2);  // the cabinets
  Line(60, 170, 320, 170, 3, 3);                     // the cable tray
  Text(40, 30, 7, "Kapcsol\xf3helyis\xe9g alaprajza");
  return 1;
}
