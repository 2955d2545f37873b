// The carrying module's records and help file for the bus-wire dialogs.
#include "libs/buswires/bus_wire_host.h"

#include <string.h>

#include "records/appl_dll_vez_mu.h"

namespace buswires {

namespace {

// Keeps the carrying module's three settings for the bus-wire dialogs in function-local statics,
// which the setters change and the getters read.
char* BusWireHelpBuffer() {
  static char path[MAX_PATH] = {0};
  return path;
}

bool (*&BusWireLineStyleSwitch())() {
  static bool (*styleA)() = nullptr;
  return styleA;
}

}  // namespace

void SetBusWireHelpPath(const char* path) {
  char* buffer = BusWireHelpBuffer();
  memset(buffer, 0, MAX_PATH);
  // The zeroed last byte ends the text, so a longer path is cut to MAX_PATH - 1 characters; null
  // leaves it empty.
  if (path) strncpy(buffer, path, MAX_PATH - 1);
}

const char* BusWireHelpPath() { return BusWireHelpBuffer(); }

void SetBusWireLineStyleSwitch(bool (*styleA)()) { BusWireLineStyleSwitch() = styleA; }

namespace {
bool& OrderCheck() {
  static bool on = true;
  return on;
}
}  // namespace

void SetBusWireOrderCheck(bool on) { OrderCheck() = on; }
bool BusWireOrderCheck() { return OrderCheck(); }

bool BusWireLineStyleA() { return BusWireLineStyleSwitch() && BusWireLineStyleSwitch()(); }

}  // namespace buswires
