// Cable marks on the wires of a sheet: the mark primitive, the search for a mark along a wire,
// the cable mode pass that puts a mark (and cable-end terminals) where a new wire leaves a
// mounting place, and taking a mark off its cell with or without the question.
#pragma once

#include <stdint.h>

namespace schemora {

// How a mark comes onto a cell that already holds a code 502 mark: asked (the user's own pick;
// a declined question leaves the cell as it was) or silent (the cable mode pass of a new wire).
enum class CableMarkOverwrite { Ask, Silent };

// Puts a cable mark (code 504) of the cell's mounting-place field on the cell; 1 placed, 0 when
// the question about the code 502 mark there was declined.
int PlaceCableMarkAtCell(int column, int row, CableMarkOverwrite overwrite = CableMarkOverwrite::Ask);
// 2 and the last cable mark met (code 504) when one lies on the wire from the cell in the
// direction, else -1.
int FindCableMarkAlongWire(int column, int row, int direction, int* markColumn, int* markRow);

// The confirmed delete: highlighted, question 365, erased and cleared, the cell's potential
// deleted under the potential mode. 1 deleted, 0 declined.
int DeleteCableMarkAtCell(int column, int row);
// The silent delete: erased and cleared, no question, no potential handling.
void ClearCableMarkCell(int column, int row);

// The cable mode pass over the segments of the wire just committed (the shared point list).
void PlaceCableMarksAlongWire();
void ExamineCableModeStep(int column, int row, int direction);
// 1 when the cell is a connection point of a device symbol whose device record marks it a
// terminal device (byte 37 above 0).
int IsTerminalDeviceCell(int column, int row);
// A cable-end terminal of strip type t at the cell (two cells towards d where the options ask and
// the partner is inside the grid and free).
void PlaceCableEndTerminal(int direction, int type, int stripIndex, uint32_t options, int column, int row);

// What the last cable mode pass placed, for the cable commands.
struct CableModeNote {
  int placed = 0;
  int column = 0, row = 0;
  int placeA = 0, panelA = 0, placeB = 0, panelB = 0;
};
CableModeNote& LastCableModeMark();

}  // namespace schemora
