// The potential model's services that the sheet core calls: the potential sign drawer and the
// cell potential operations. They point at the potential model's own functions (potentials/),
// and tests put doubles here.
#pragma once

namespace schemora {

struct PotentialServices {
  // Draws the potential sign of a cell with the potential-sign flag (its id in LOG_Term).
  void (*drawSign)(int mode, int column, int row);
  // Deletes the potential of a cell whose wiring was taken away.
  void (*deleteCellPotencial)(int column, int row);
};
PotentialServices& Potentials();

// True while the potential model is in use (the project's mode test with 0).
bool PotentialModelActive();

}  // namespace schemora
