// Potential signs on a circuit sheet: a cell whose potential-sign flag (LOG_Kieg bit 5) is set
// and whose LOG_Term word holds the id of a POT_POTENTIAL row. The sign is the potential's text
// (its name with the designation before or after it) in a frame beside the cell point, on the
// side the wire through the cell leaves free, with a leader line and a point mark; the placement
// used is written back to the row so that later drawings follow it.
//
// Drawing goes through the module's drawing callbacks (line, text, filled polygon), so a block
// capture or preview catches signs too. Drawing order: fill, text, leader, point mark, outline.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "libs/potentials/cell_sign_drawing.h"
#include "libs/potentials/potential_sign_drawing.h"
#include "potentials/potential_model.h"
#include "records/project_settings_record.h"

namespace schemora {

// The module's working record of the sign dialogs.
PotencialSignRecord& WorkingSignRecord();

// One sign at a point: libs/potentials/'s drawing (the potential sign settings draw their sample
// with it too).
using potentials::DrawPotencialSign;
using potentials::kSignAbove;
using potentials::kSignBelow;
using potentials::kSignLeft;
using potentials::kSignRight;
using potentials::SignPlacement;
// The placement of a cell's sign and its drawing at the cell point (libs/potentials/, which the page
// output draws printed signs with too).
using potentials::DerivePotencialSignPlacement;
using potentials::DrawPotencialSignAtCell;
// The sign of a sheet cell (the potential of its LOG_Term word, or "???" without one).
void DrawCellPotencialSign(int mode, int column, int row);
// Redraws the sign of a cell and stores the placement it used (one UPDATE when it changed).
void DrawCellPotencialAlongWire(int mode, int column, int row);
// Writes the two codes of a potential's row.
void UpdatePotencialPlacement(Potencial& potencial, int directionCode, int placeCode);

}  // namespace schemora
