// The potential model's services as the sheet drawing reaches them in this module: the sign drawer,
// the cell potential delete and the sign placing of potentials/. They are declared here rather than
// included, so that the sheet drawing stays below potentials/; tests point the table at doubles.
#include "libs/sheet/potential_seam.h"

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

}  // namespace schemora
