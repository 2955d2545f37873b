// The potential model's services that the sheet core calls: the potential sign drawer and the
// cell potential operations. They come with the potential model; until then each does nothing
// (a sheet without the model has no potential to draw or delete), and tests put doubles here.
#pragma once

namespace schemora {

struct PotentialServices {
  // Draws the potential sign of a cell with the potential-sign flag (its id in LOG_Term).
  void (*drawSign)(int mode, int column, int row);
  // Deletes the potential of a cell whose wiring was taken away.
  void (*deleteCellPotencial)(int column, int row);
  // Brings the potentials along the current wire record (the drawing record read last) up to date.
  void (*updateRecordPotencials)();
};
PotentialServices& Potentials();

// True while the potential model is in use (the project's mode test with 0).
bool PotentialModelActive();

}  // namespace schemora
