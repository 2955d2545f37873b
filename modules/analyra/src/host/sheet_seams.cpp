// What the sheet drawers of libs/sheet need of the module that carries them. The analysis shows a
// page as it stands: no potential sign is drawn from here (the analysis reads the signs' cells, it
// does not show them).
#include "libs/sheet/potential_seam.h"

namespace schemora {

PotentialServices& Potentials() {
  static PotentialServices services = NoPotentialServices();
  return services;
}

}  // namespace schemora
