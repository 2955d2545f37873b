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

}  // namespace potentials
