// The potential commands of a circuit sheet: place a sign (14655), modify one (14656), delete one
// (14657), each a point pick on the host's command chain with a cursor that tells whether the
// cell under the pointer would do, and the search of the facility's potentials (14658). Also the
// entry points through which the module puts a sign on a cell, takes it away, keeps signs when
// cells are copied (an inserted block, an appended page) and goes to a chosen potential.
#pragma once

#include <windows.h>

#include <drawcore.h>

namespace schemora {

constexpr int kPlaceSignCommand = 14655;
constexpr int kModifySignCommand = 14656;
constexpr int kDeleteSignCommand = 14657;
constexpr int kSearchSignCommand = 14658;

void StartPlacePotencialSign();
void StartModifyPotencialSign();
void StartDeletePotencialSign();
void PotencialSignSearchCommand();

// The rubber-band callbacks and the step callbacks of the three picks.
void TrackPotencialSignPlacePoint(int flags);
void TrackPotencialSignPoint(int flags);
void PlacePotencialSignStep();
void ModifyPotencialSignStep();
void DeletePotencialSignStep();

// The cursor the place pick shows over a cell (and its target in the search hit), by name:
// "OkCursor", "BadCursor", "GoRight", "GoLeft", "GoUp", "GoDown".
const char* PlaceCursorForCell(int column, int row, const DrawPoint& pointer);
const char* ExistingSignCursorForCell(int column, int row);
// Whether a click on the cell may place a sign: 0 yes, 1 beep, 2 system message 370.
int CheckSignPlaceCell(int column, int row, const DrawPoint& point);

// Flag 0: the sign dialog for the cell (1 when it ended with 7); else the sign placed, 0.
int SetCellPotencialSign(int column, int row, int modeValue, int flag);
// 1 when the user cancelled the running command at the question, 0 otherwise.
int DeleteCellPotencialSign(int column, int row, int flag);
void CopyBlockAreaPotencials(int firstColumn, int lastRow, int lastColumn, int firstRow);
void CopyPagePotencials(HWND owner, int page);
void GoToChosenPotencial();

// Whether a copied block cell keeps its sign: the wires at the cell, else a drawn wire line at
// its point.
bool BlockCellKeepsSign(int column, int row);

}  // namespace schemora
