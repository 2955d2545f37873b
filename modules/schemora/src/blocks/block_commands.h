// The block selection and the area commands: marking the whole sheet (25001) or an area by two
// grid points (25002) with the rules that keep a selection from cutting a symbol, a terminal pair
// or a wire number, the capture of the selected cells and drawing, the mode commands that start
// from a selection (duplicate 25007, move 25008, stretch 25006, delete 25009, save 25004), the
// release of the selection (25005) and the stretch of a selected area by whole columns or rows.
#pragma once

#include <drawcore/types.h>

namespace schemora {

// Message ids of the area commands.
enum BlockMessage {
  kMsgCutsSymbol = 422,
  kMsgPartnerMissing = 423,
  kMsgConfirmDelete = 424,
  kMsgWireContinues = 425,
  kMsgAreaOccupied = 426,
  kMsgWholeSheet = 427,
  kMsgNoWireNumber = 429,
};

// The command entries.
void SelectWholeSheet();
void StartBlockAreaSelection(int mode);
void SaveBlockCommand();
void StretchBlockCommand();
void DuplicateBlockCommand();
void MoveBlockCommand();
void DeleteBlockCommand();
void ReleaseBlockSelectionCommand();

// The area selection's callbacks and rules.
void BlockAreaRubber(int flags);
void BlockAreaStep();
// The rectangle ordered and checked: 0 valid, else the message (422, 423, 425). A rectangle that
// cut a symbol whose both corners lie on it becomes that symbol's extent. With the stretch flag a
// broken connection rule gives -1 (the selection is kept without a page).
int CheckBlockArea(int* left, int* top, int* right, int* bottom, int stretch);
int SnapSelectionToSymbol(int* left, int* top, int* right, int* bottom);
void CaptureBlockSelection();
// Marks deleted every wire line record of the current store that crosses the rectangle's edges
// (sides 0 all, 1 left and right, 2 top and bottom); with checkEnds also the records ending at a
// cell of the rectangle. The pen above 0 draws each record before.
void DeleteBorderWireRecords(int checkEnds, int pen, int firstColumn, int firstRow, int lastColumn, int lastRow,
                             int sides);
// In the duplicate and save modes: generated texts (graphic type bit 0x4000000) of the current
// store marked deleted.
void DropGeneratedTexts();
void DeleteBlockArea(int again);

// The rubber bands' tool text: "dX=..." and "dY=..." of the distances that are not 0.
void ShowDistanceText(double dx, double dy);
// The start of a rubber band that follows the pointer: its cursor code without a phase, the last
// picture erased; false then, else true with the pointer's point.
bool PasteRubberPoint(int flags, const char* code, DrawPoint* point);

// The stretch.
void StartBlockStretch();
void StartStretchPositioning();
void StretchRubber(int flags);
void StretchStep();
void StretchTargetCell(double x, double y, int* column, int* row, int* moved);
void ApplyBlockStretch(int column, int row);
// 1 when the stretched area holds anything the stretch would run over.
int BlockStretchAreaOccupied(int left, int top, int right, int bottom, int direction);
// The cells of the rectangle (the selection and its stretched area together) drawn from a copy in
// the block planes with the draw mask (0 erases, 1 draws): place borders, symbols, wires.
void RedrawStretchArea(int mask, int left, int top, int right, int bottom);

}  // namespace schemora
