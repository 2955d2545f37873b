// Drawing one potential sign: the potential's text in a frame beside a point, on the side its
// placement kind names, with a leader line and a point mark, through the sheet drawers' callbacks
// (so that a block capture or preview catches signs too). Drawing order: fill, text, leader, point
// mark, outline. The circuit module draws its sheets' signs with it, and the potential sign
// settings their sample.
#pragma once

#include "libs/potentials/potential_sign_record.h"
#include "records/project_settings_record.h"

namespace potentials {

// Placement kinds: where the sign's centre lies from the point.
enum SignPlacement { kSignLeft = 1, kSignRight = 2, kSignAbove = 3, kSignBelow = 4 };

// Draws one sign at a point with the settings, text angle and placement kind (drawing mode as the
// sheet drawers take it).
void DrawPotencialSign(int mode, double x, double y, PotencialSignRecord record, PotencialSignSettings settings,
                       double angle, int kind);
// The kind and angle of a cell's sign from the record's codes and the wires at the cell of the
// current logical page.
void DerivePotencialSignPlacement(int column, int row, const PotencialSignRecord& record, int* kind, double* angle);
// The same from the codes; with fixUp the automatic case changes the direction code on the way (as
// the stored placement will say) and marks the result automatic.
void DerivePotencialSignPlacement(int column, int row, int* directionCode, int placeCode, bool fixUp, int* kind,
                                  double* angle, bool* automatic);
// The project's sign settings (zero without a settings record).
PotencialSignSettings ProjectSignSettings();
// Derives the placement and draws the sign at the cell point with the project's settings.
void DrawPotencialSignAtCell(int mode, int column, int row, PotencialSignRecord record);

}  // namespace potentials
