// The module-wide items of the wire engine: the segment point buffer, the corner list of the last
// traced run, the remembered cable mark and the potential-deletion suspend switch.
#include "wires/wire_engine.h"

namespace schemora {

WirePointBuffer& WirePoints() {
  static WirePointBuffer buffer;
  return buffer;
}

WireCorners& WireRunCorners() {
  static WireCorners corners;
  return corners;
}

CableMarkMemory& RememberedCableMark() {
  static CableMarkMemory mark;
  return mark;
}

int& PotencialDeleteSuspend() {
  static int suspended = 0;
  return suspended;
}

}  // namespace schemora
