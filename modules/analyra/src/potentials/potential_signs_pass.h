// The potential signs of the loaded page: every cell with the sign flag gives the record of its
// potential, checked and completed with the points at the two ends of the wire under it, in
// PotentialSignList (once per potential). It runs after the connection walk passes of the page,
// whose points it looks up.
#pragma once

namespace analyra {

// The point index of one end of the wire under the cell (the first end when it has a point, else
// the other), -1 when none; the other end's index in *other (-1 when none).
int FindSignWirePoints(int column, int row, int* other);
// The sign at the cell; true when it cleared the cell's potential id (the page is to be saved).
bool CollectPotencialSign(int column, int row);
// CollectPotencialSign at every sign cell, row by row, column by column, stopping when the run
// stops; a page whose potential id was cleared is stored again.
void CollectPageSigns();

}  // namespace analyra
