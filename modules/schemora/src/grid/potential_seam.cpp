// The potential model's services as the sheet core reaches them: the sign drawer and the cell
// potential delete of potentials/. They are declared here rather than included, so that grid/
// stays below potentials/ (which stands on grid/ and wires/); tests point the table at doubles.
#include "potential_seam.h"

#include "common/project/designation_tools.h"

namespace schemora {

// potentials/potential_signs.h and potentials/cell_potentials.h.
void DrawCellPotencialSign(int mode, int column, int row);
void DeleteCellPotencial(int column, int row);
int HasCellPotencialSign(int column, int row);

namespace {

// The sign dialog and the placing of a sign come with the potential commands.
int NoSetSign(int, int, int, int) { return 0; }

}  // namespace

PotentialServices& Potentials() {
  static PotentialServices services = {DrawCellPotencialSign, DeleteCellPotencial, HasCellPotencialSign, NoSetSign};
  return services;
}

bool PotentialModelActive() { return TestProjectModeFlags(0) != 0; }

}  // namespace schemora
