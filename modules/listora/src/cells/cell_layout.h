// The working cell values of the graphic lists: the record of the kind loaded last (edited by its
// settings dialog, read by the builders), its width limit, and the cell the layout computes from it
// on the usable page width: cell width and height, column width, the largest number of cells in a
// row and, for the scaled kinds, the picture size and offsets.
#pragma once

#include <stddef.h>

#include "store/list_state.h"

namespace listora {

// The graphic lists in the order of the page sets.
enum CellKind : int {
  kCellNone = 0,
  kCellFrames = 1,
  kCellSymbols = 2,
  kCellSingleLine = 3,
  kCellArrangement = 4,
  kCellCabinets = 5,
  kCellDevices = 6,
};

// The fields of a scaled kind as block offsets (0: the kind has none, read as off).
struct ScaledCellFields {
  size_t nameLength;
  size_t identifier;
  size_t fixingPointList;
  size_t dimensionLines;
  size_t sizeTexts;
  size_t scaledMode;
  size_t picture;
  size_t cellsPerRow;
  double widthLimit;
};
// The scaled fields of the arrangement list, the cabinets and the device sheets (null otherwise).
// The cabinet record has no fixing point list and no dimension lines: its cells are laid out
// with both off, whatever another kind's dialog left.
const ScaledCellFields* ScaledFieldsOf(int kind);

struct CellLayout {
  int kind = kCellNone;
  ListState values;          // the working copy; only the loaded kind's record counts
  double widthLimit = kArrangementWidthLimit;
  double cellWidth = 0;
  double cellHeight = 0;
  double columnWidth = 0;    // usable width / max(1, cells per row)
  int limit = 1;             // the most cells a row holds, at least 1
  double pictureWidth = 0, pictureHeight = 0, offsetA = 0, offsetB = 0;
};
CellLayout& Cells();

// The picture box of a single-line or circuit symbol cell, around the picture centre.
constexpr double kSymbolBoxHalfWidth = 15.5;
constexpr double kSymbolBoxHalfHeight = 12.5;

// A kind's record of the module's block into the working values (the builders call these too).
void LoadKeretCell();
void LoadSzimbolCell();
void LoadEgyvonalCell();
void LoadElrendezCell();
void LoadSzekrenyCell();
void LoadKeszulekCell();
void LoadCell(int kind);
// The working record of the loaded kind back into the module's block, which is marked changed.
void StoreCellValues();
// Where the loaded kind's record lies in the block and how long it is.
size_t CellRecordOffset(int kind);
size_t CellRecordSize(int kind);

// The layouts on the usable width: they set the cell and return the limit, lowering the stored
// cells per row to it.
int CalcKeretCell(double usableWidth);
int CalcSzimbolCell(double usableWidth);
int CalcEgyvonalCell(double usableWidth);
int CalcScaledCell(double usableWidth);
// The layout of the loaded kind.
int CalcCell(double usableWidth);

// A 1-byte or 4-byte field of the working values by block offset.
int CellByteAt(size_t offset);
void SetCellByteAt(size_t offset, int value);
int CellIntAt(size_t offset);
void SetCellIntAt(size_t offset, int value);
double CellDoubleAt(size_t offset);
void SetCellDoubleAt(size_t offset, double value);

}  // namespace listora
