// The wire commands' services as they are while those commands are missing (see wire_services.h).
#include "wires/wire_services.h"

#include "grid/wire_steps.h"

namespace schemora {

namespace {

void NoConnectTexts(int, int, int, int) {}
int NoConnectTextRecord(int, int, int, int) { return 0; }
void NoRecordPotencials(int, int) {}
int NoWireLinesInArea(double, double, double, double) { return 0; }
void NoJoin(int, int, int, int, int) {}

}  // namespace

WireServices& WireCommandServices() {
  static WireServices services = {NoConnectTexts, NoConnectTextRecord, NoRecordPotencials, NoWireLinesInArea, NoJoin};
  return services;
}

int DeleteWireLinesInArea(double x1, double y1, double x2, double y2) {
  return WireCommandServices().deleteWireLinesInArea(x1, y1, x2, y2);
}

}  // namespace schemora
