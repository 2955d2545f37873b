// The sign of a sheet cell whose potential-sign flag is set: its placement beside the cell point
// and its drawing from the potential's row (LOG_Term holds the row's id), with the project's
// potential sign settings. The circuit module draws its sheets' signs with it, and the page output
// the signs of a printed or exported sheet.
#pragma once

#include <windows.h>

#include "libs/potentials/potential_sign_drawing.h"
#include "libs/potentials/potential_sign_record.h"

namespace potentials {

// The project's potential sign settings (zeros without a settings record).
PotencialSignSettings ProjectSignSettings();
// The placement of a cell's sign from the direction and place codes and the wires at the cell.
// With fixUp the automatic case changes the direction code on the way (as the stored placement
// will say) and marks the result automatic.
void DeriveCellSignPlacement(int column, int row, int* directionCode, int placeCode, bool fixUp, int* kind,
                             double* angle, bool* automatic);
// The kind and angle of a cell's sign from the record's codes and the wires at the cell.
void DerivePotencialSignPlacement(int column, int row, const PotencialSignRecord& record, int* kind, double* angle);
// Derives the placement and draws the sign at the cell point with the project's settings.
void DrawPotencialSignAtCell(int mode, int column, int row, PotencialSignRecord record);
// The sign of a sheet cell: the potential of its LOG_Term word read from the project database, or
// "???" without one. A row that cannot be read is reported over the owner, or into the report
// without one.
void DrawStoredCellPotencialSign(int mode, int column, int row, HWND owner);

}  // namespace potentials
