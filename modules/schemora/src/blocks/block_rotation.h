// Turning a logical block and drawing it as the paste preview: the block planes turned cell by
// cell in quarter or half turns with their wire directions, element rotations and terminal
// orientations remapped; the selection taken into the block; a selected area cut out of the
// sheet.
//
// Turns (the "Rotate" setting): 0 as stored, 1 a quarter turn counter-clockwise (drawn at 270
// degrees), 2 a half turn, 3 a quarter turn clockwise (90 degrees). For a block of columns 0..C
// and rows 0..R, cell (k, i) goes to (i, C - k), (C - k, R - i) and (R - i, k).
#pragma once

namespace schemora {

// A quarter turn needs the block's last column to become a last row (at most 49).
int BlockRotationFits(int rotation, int lastColumn, int lastRow);
// The turn of a rotation button taken when it fits the loaded block: true; else a beep, false.
bool ChooseBlockRotation(int rotation);
// The transform of the turned block's drawing: x offset, y offset, angle.
void BlockTurnTransform(int rotation, int lastColumn, int lastRow, double* x, double* y, double* angle);

void SaveBlockPlanesToRotationSet();
void RestoreBlockPlanesFromRotationSet();
// Turns the rotation set's rectangle (C, R before the turn) into the current planes by the
// current rotation setting; the block extent becomes the turned one.
void RotateBlockPlanes(int lastColumn, int lastRow);
// The same by a given turn.
void TurnBlockPlanes(int turn, int lastColumn, int lastRow);
// Rewrites the direction flags and bus-wire marks of the turned block; 0 without its work plane.
int RemapBlockWireDirections(int turn);

// Draws the block (turned by the rotation setting; a selected area in place with the flag) into
// the placement store as the preview.
void DrawBlockPreview(int areaFlag);
// The selection's cells and drawing into the block planes and store.
void TakeSelectionIntoBlock();
// Clears the selected rectangle of the current planes and of the sheet's drawing; the unplace
// flag takes device parts off their devices first, the draw flag erases the area on the screen.
void CutBlockArea(int unplace, int draw);
void PreviewPasteRedraw(int mode, int colour, int filter);
void BlockFrameRubberRedraw();

// The host store helpers of the block commands: a store's records copied whole into another
// store, and the sheet's records that lie inside a rectangle marked deleted.
void CopyStoreRecords(const char* fromData, char* toData, int toBytes);
int DeleteSheetRecordsInRect(double x1, double y1, double x2, double y2);

}  // namespace schemora
