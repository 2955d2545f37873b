// The symbol catalogue sheets: the frame list, the circuit symbol list, the single-line symbol list
// and the arrangement symbol list, one cell per symbol of the scope's symbol database with its
// name, its picture (turned views as switched on) and the data its cell settings choose.
#pragma once

#include <stdint.h>

#include <string>

#include "libs/drawmodule/symbol_picture.h"
#include "walkers/list_walkers.h"

struct ArrangementRecord;
struct SymbolFrameRecord;

namespace listora {

// The scale of an arrangement picture: the chosen factor in scaled mode, and in fixed mode when
// the outline has no width or no height (or no sizes that are numbers); else the picture fitted
// into the area: 1 / max(x2 / area width, y2 / area height).
double ArrangementScale(bool scaledMode, double factor, double areaWidth, double areaHeight, double x2, double y2);
// How far the text column of a circuit symbol cell moves the next view: 47, or for the 0-degree
// view with the frame name shown the larger of 47 and 2 x frame-name length + 12; 0 without texts.
double CircuitTextColumnMove(int view, bool identifier, bool frameName, bool designations, int frameNameLength);
// Whether an arrangement or cabinet cell fills the page (taller and wider than half the usable
// area): it gets no rectangle.
bool CellFillsPage(double h, double w, double usableHeight, double usableWidth);

// The frame record the cells draw (read for each cell).
SymbolFrameRecord& SheetFrame();

// A symbol list of the scope built in the sequence the graphic lists share: the progress text and
// its report line, the kind's cell, `BeginGraphicList`, the page titles cleared, the group table's
// mark reset, the walk of the database with the cell drawer, the end of the list.
struct SymbolSheetKind {
  int kind;
  int progressText;
  const char* progressDefault;
  const ListDatabase* database;
  int level;
  RecordOperation cell;
};
void BuildSymbolSheet(const SymbolSheetKind& k);
// The label and the names of the symbol's groups (the walked kind's group table, read once per
// list) in a text column from (x, y); the y below the last name.
double WriteSymbolGroupNames(int unit, int number, double x, double y, const char* label);
// A drawing segment of a symbol element (1 the symbol's drawing) as the paste store's records.
bool LoadSymbolPictureSegment(int unit, int number, int segment);

// A symbol's drawing of the unit as the paste store's records (false when it has none;
// libs/drawmodule/symbol_picture.h).
using drawmodule::LoadSymbolPicture;
// The paste store made one element (without the records of the symbol's own parts, layer 2, when
// dropLayer2) and placed on the page with its origin at (x, y) turned by the angle.
void PlaceSymbolPicture(double x, double y, double angle, bool dropLayer2 = false);

// An arrangement picture: the symbol of the unit whose drawing it shows (0: none), its name text,
// and the options of the cell settings.
struct ArrangementPicture {
  int unit = -1;
  int number = 0;
  std::string name;
  bool keepLayer2 = false;
  bool ownText = false;
  bool fixingPoints = false;
  bool dimensionLines = false;
  double marginA = 0;  // the vertical dimension line right of the outline
  double marginB = 0;  // the horizontal one above it
};
// The picture options of an arrangement or device sheet cell settings record.
template <typename Settings>
void TakePictureOptions(const Settings& k, ArrangementPicture* p) {
  p->keepLayer2 = k.keepLayer2 != 0;
  p->ownText = k.ownText != 0;
  p->fixingPoints = k.fixingPoints != 0;
  p->dimensionLines = k.dimensionLines != 0;
  p->marginA = k.picture.marginA;
  p->marginB = k.picture.marginB;
}
// The picture with its origin at (ox, oy) at the scale (the host's drawing scale set for the
// placing and put back to 1): the drawing, the name text, the fixing-point symbols and the
// dimension lines of the record's outline.
void DrawArrangementPicture(const ArrangementPicture& p, const ArrangementRecord& r, double ox, double oy, double scale);
// The record's text column from (x, y): identifier, sizes with the protection class, the fixing
// points as chosen; the y below the last line.
double WriteArrangementTexts(const ArrangementRecord& r, int number, double x, double y, bool identifier, bool sizes,
                             bool fixingList);
// The box of the outline's points that are numbers; false when there is none.
bool OutlineBox(const ArrangementRecord& r, double* minX, double* minY, double* maxX, double* maxY);

}  // namespace listora

// The builders of the run (no arguments); each follows the shared builder sequence.
void MakeFrameList(void);
void MakeSymbolList(void);
void MakeSingleLineSymbolList(void);
void MakeArrangementSymbolList(void);
// The cell drawers, called by the walk with the index into the loaded symbol list.
void DrawFrameCell(int index);
void DrawCircuitSymbolCell(int index);
void DrawSingleLineSymbolCell(int index);
void DrawArrangementSymbolCell(int index);
// The sheet frame in the rotation 0..3 with its origin at (x, y): the rectangle, the three sample
// texts and each connection point's label and circle.
void DrawSymbolFrame(int rotation, double x, double y);
