// The potential model's services as the sheet core reaches them: the sign drawer, the cell
// potential delete and the sign placing of potentials/. They are declared here rather than included, so that grid/
// stays below potentials/ (which stands on grid/ and wires/); tests point the table at doubles.
#include "potential_seam.h"

#include "common/project/designation_tools.h"

namespace schemora {

// potentials/potential_signs.h and potentials/cell_potentials.h.
void DrawCellPotencialSign(int mode, int column, int row);
void DeleteCellPotencial(int column, int row);
int HasCellPotencialSign(int column, int row);
// potentials/potential_commands.h.
int SetCellPotencialSign(int column, int row, int modeValue, int flag);

PotentialServices& Potentials() {
  static PotentialServices services = {DrawCellPotencialSign, DeleteCellPotencial, HasCellPotencialSign, SetCellPotencialSign};
  return services;
}

bool PotentialModelActive() { return TestProjectModeFlags(0) != 0; }

}  // namespace schemora
