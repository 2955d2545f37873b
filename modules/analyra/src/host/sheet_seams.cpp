// What the sheet drawers of libs/sheet need of the module that carries them. The analysis shows a
// page as it stands and edits nothing on it: no potential sign is drawn from here (the analysis
// reads the signs' cells, it does not show them), and there are no wires to take away.
#include "libs/sheet/potential_seam.h"
#include "libs/sheet/wire_steps.h"

namespace schemora {

PotentialServices& Potentials() {
  static PotentialServices services = NoPotentialServices();
  return services;
}

void EraseWiresInRect(double, double, double, double) {}
int DeleteWireLinesInArea(double, double, double, double) { return 0; }

}  // namespace schemora
