// The potentials of grid cells: the net of the wire through a cell (found through the wire points
// at the two ends of its wire, a grid wire or a drawn wire line), a cell's potential created,
// written from the sign record and deleted, and the questions the sheet code asks of a cell.
//
// Several sign cells may show one row: a sign that takes over its net's potential keeps that
// row's id. Editing one of them edits the row all of them show, and deleting one cell's
// potential deletes the row only when no other sign cell refers to it (the current page's
// planes first, then the stored pages of the current field).
//
// Every operation does nothing (0, false) while the potential model is not in use for the
// project (the mode test with 0).
#pragma once

#include "potentials/potential_model.h"
#include "potential_signs.h"

namespace schemora {

// true with the cells of both ends of a drawn wire line through the cell (each end on a
// connection point or a page connection within 1.25 connection-point sizes of its cell point).
bool FindDrawnWireEnds(int column, int row, int* firstColumn, int* firstRow, int* lastColumn, int* lastRow);
// The net of the wire through the cell, 0 when none is found.
int FindCellEqualPotencial(int column, int row);
// true when both ends of the wire through the cell lie in the same mounting place.
bool IsWireWithinOnePlace(int column, int row, bool searchDrawn);
// Gives the cell a potential (the net's own with take-net, else a new row) and its id in
// LOG_Term: false when done or not applicable, true after a shown failure.
bool CreateCellPotencial(int column, int row, bool takeNetPotencial);
// Writes the sign record into potential id at the cell: false when done or not applicable,
// true after a shown failure.
bool UpdateCellPotencial(int id, PotencialSignRecord record, int column, int row);
// Takes the cell's sign away; its row goes with it when no other sign cell shows it.
void DeleteCellPotencial(int column, int row);
// 1 when the cell carries a potential sign.
int HasCellPotencialSign(int column, int row);
// The cell's potential id when it carries a sign, else 0.
int GetCellPotencialId(int column, int row);
// true when another potential-sign cell than (column, row) shows potential id: the current page's
// planes, then the stored pages of the current field.
bool IsPotencialShownElsewhere(int id, int column, int row);

// The two-line stop box "STROVAN System Error!" / what failed.
void ShowPotencialSystemError(const char* what);

}  // namespace schemora
