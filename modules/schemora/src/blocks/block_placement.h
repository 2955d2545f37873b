// Positioning a logical block on the current sheet and fixing it there: the block follows the
// cursor as a frame or its highlighted drawing, stays inside the sheet and off the reserved cell
// (0, 0) (which holds the sheet's mounting place), may be turned in the position box
// "BlocksPositionBox", and is written into the planes and the drawing with its wire numbers
// renumbered to the sheet's free ones, its border wires cut and joined, its places and new device
// numbers assigned. A duplicate is placed again and again; a move once, also onto another page.
#pragma once

#include <stdint.h>
#include <windows.h>

namespace schemora {

// ---- Positioning ----
void StartBlockInsertion(int fromSelection);
void StartBlockPositioning();
void BlockPositionRubber(int flags);
void BlockPositionStep();
INT_PTR CALLBACK BlocksPositionBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The target cell (the block's bottom-left cell) of a point: inside the sheet, off cell (0, 0);
// moved tells whether it had to leave cell (0, 0).
void PlacementTargetCell(double x, double y, int* column, int* row, bool* moved = nullptr);
void DrawBlockTargetFrame(double x, double y);
int BlockAreaOccupied(int firstColumn, int bottomRow, int lastColumn, int topRow);
void StartBlockMove();
void StartMovePositioning();
void MovePositionStep();
// The selection taken into newly allocated block planes and store, the placement buffers
// allocated; false (everything freed) when memory is missing.
bool TakeSelectionForPlacement();
// The block turned by the rotation setting (or not with the flag) into the placement store.
void PrepareBlockPlacement(int noRotation);

// ---- Placement ----
void PlaceBlock(int column, int row);
void PlaceMovedBlock(int column, int row);
// The block's drawing into the sheet at the transform, its wire numbers renumbered first.
void PlaceBlockDrawing(double x, double y, double angle);
// The drawing primitives of a block's graphics placed record by record: the current record (a
// symbol or a text) moved by the block's placing offset and written to the sheet store, the
// paste store selected again.
void PlaceBlockSymbolRecord(double dx, double dy);
void PlaceBlockTextRecord(double dx, double dy);
// The lowest free number of a wire-number series given the numbers in use (bit n for number n).
int LowestFreeWireNumber(const bool used[65]);
void CopyBlockCellsToPage(int keepBorder, int column, int topRow);
void CutBorderWires(int firstColumn, int firstRow, int lastColumn, int lastRow, int draw);
void ConnectBlockBorder(int firstColumn, int bottomRow, int lastColumn, int topRow);
void AssignBlockPlaces(int firstColumn, int bottomRow, int lastColumn, int topRow);
// The designation of a sub-place 1..63: "A".."Z", "AA".."AZ", "BA".."BK" (3 bytes).
void SubPlaceDesignation(int subPlace, char* out);
int BlockCellSubPlace(int place, int subPlace, bool* changed);
void AssignNewDeviceNumbers(int firstColumn, int bottomRow, int lastColumn, int topRow);
void RedirectBlockSymbols(int firstColumn, int bottomRow, int lastColumn, int topRow);
void InsertBlockDevices(int firstColumn, int bottomRow, int lastColumn, int topRow);
void UpdateMovedCellReferences(int firstColumn, int bottomRow, int lastColumn, int topRow);
void UpdateRotatedCellReferences(int firstColumn, int bottomRow, int lastColumn, int topRow);
void ClearRotationBits(int firstColumn, int lastRow, int lastColumn, int firstRow);
// A box device cell of a turned block moved on the sheet: its anchor to the bottom-left cell of
// the turned extent (marked in the done map), its box part's page, cell and size, and the box
// terminal points of the part turned by the placement's turn, written back to the field store.
void RotateBoxTerminalPoints(int column, int row, uint8_t* done);
// Box terminal point sides: a point on one vertical edge, on the other, else on a horizontal one.
constexpr int kBoxSideLeft = -1, kBoxSideRight = 32000;
// A box terminal point (x, y) of a part width x height turned by turn 1-3 (table of 4.116).
void TurnBoxTerminalPoint(int turn, int width, int height, int16_t* x, int16_t* y);
// The block cell's number renumbered: each 7-bit wire number of a connection point by its
// series' table (index the old number, 0 where no record of the block carried it).
uint32_t RenumberCellWireNumbers(uint32_t wire, const int newA[65], const int newB[65]);
void DrawCellRectangle(int firstColumn, int firstRow, int lastColumn, int lastRow, int pen);
// The cell-symbol hook of the block drawing (the block planes the current ones): while a block is
// inserted, a symbol cell is drawn with the symbol it will have in this plan (a carried device
// part's redirected part, else the symbol's target in effect). 0: the drawer draws the cell.
int BlockSymbolDrawCallback(int mode, int column, int row, int* symbol);

}  // namespace schemora
