// The potential model's services that the sheet drawing calls: the potential sign drawer and the
// cell potential operations. Each carrying module defines the table (the circuit module points it
// at its potential model, potentials/), and tests put doubles here.
#pragma once

namespace schemora {

struct PotentialServices {
  // Draws the potential sign of a cell with the potential-sign flag (its id in LOG_Term).
  void (*drawSign)(int mode, int column, int row);
  // Deletes the potential of a cell whose wiring was taken away.
  void (*deleteCellPotencial)(int column, int row);
  // The cell's potential-sign flag while the potential database is open, else 0.
  int (*hasSign)(int column, int row);
  // Place flag 1: gives the cell its potential sign (LOG_Kieg bit 5), marks the page changed and
  // draws it, 0; place flag 0: the sign dialog in the mode, 1 when it ended the command (7).
  int (*setSign)(int column, int row, int mode, int placeFlag);
};
PotentialServices& Potentials();
// The table of a module that only shows sheets and has no potential model: no sign is drawn and
// no cell has one.
PotentialServices NoPotentialServices();

// True while the potential model is in use (the project's mode test with 0).
bool PotentialModelActive();

}  // namespace schemora
