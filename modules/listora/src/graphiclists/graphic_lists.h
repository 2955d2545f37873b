// The page machinery of the graphic lists (frames, circuit, single-line and arrangement symbols,
// cabinets, device sheets): a list's start with its title block, fixed-size cells placed in rows
// and rows on pages of the module's plan kind, pages started and saved, the small drawing calls
// (the text styles, the shared polyline at an offset) and the labels of the cells.
//
// All lengths are drawing millimetres. A cell's rectangle has its top-left corner at
// (left edge + cell left, top edge - row top) and reaches w to the right and h down.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "records/style_records.h"

struct PlanStampData;
struct QualifiedDataSheet;
struct QualifiedVersionEntry;

namespace listora {

struct ListPageFrame;

// Where the next cell goes on the pages of the list being built.
struct CellPlacement {
  int16_t pageCount = 0;        // pages started by this list; 0 before the first cell
  double availableWidth = 0;    // of the current page: the usable width
  double availableHeight = 0;   // the usable height, on page 1 less the title-block band
  double rowTop = 0;            // the current row's top below the top edge
  double cellLeft = 0;          // the current cell's left side right of the left edge
  double rowHeight = 0;         // the height of the cell placed last in the row
  double lastWidth = 0;         // the width of the cell placed last
  bool saveFailed = false;      // a page could not be stored (reported): the list stopped on it
};
CellPlacement& Placement();

// What PlaceListCell did with a cell, decided from the placement alone.
enum class CellStep { SameRow, NewRow, NewPage };
constexpr double kCellFitTolerance = 0.1;
// The step for a cell h high and w wide: beside the last cell while it fits the available width
// (within the tolerance), else a new row while it fits the available height, else a new page. The
// first cell of a list (no page started) always starts a page.
CellStep NextCellStep(const CellPlacement& p, double h, double w);
// The available height of a page: the usable height, less the band on page 1.
double AvailableHeight(const ListPageFrame& frame, int page);

// Whether the host's drawing frame rectangle holds a list page of the frame's usable area; one
// that does not (the extents of a picture left in place) is not taken for the sheet.
bool FrameHoldsPage(const ListPageFrame& frame, double minX, double minY, double maxX, double maxY);
// The top edge of the usable area on the sheet: the drawing frame's top less the margin; when the
// frame holds no page the top of the host's sheet less the margin, without one the A3 sheet's (292).
double ListPageTop();
// The top-left corner of the cell placed last.
double CellLeftX();
double CellTopY();

// The text styles of the graphic lists by code (1 cell titles, 2 values, 3 labels, 4 coordinates,
// 5 and 6 dimension values, 7 page headings, 8 and 9 part column texts, 10 and 11 table cells;
// any other code is 1).
TextStyleData ListTextStyle(int code);

// Whether bit 0..63 is set in the mask held as its low and high 32-bit halves.
bool IsBitSet64(int bit, uint32_t low, uint32_t high);

// A text of a fixed field (up to its zero, at most size bytes), cut to length characters when
// length is above 0; an integer and a real in a printf format.
std::string FieldText(const char* text, size_t size, int length = 0);
std::string FormatNumber(const char* format, int value);
std::string FormatReal(const char* format, double value);

// The rotation format of the turned views: "%-3i" and the plan text 30.
std::string RotationFormat();

// One revision row of a list's title block.
struct RevisionRow {
  std::string service;   // 30 characters
  std::string date;      // 15
  std::string context;   // 72
  std::string version;   // "V-%04i"
  std::string number;    // "%03i"
};
constexpr int kRevisionVersions = 33;
// The rows of a certified database's title block: the last 33 versions at most, oldest first, then
// the current state with the identity's texts; numbered from `firstNumber`.
std::vector<RevisionRow> ListRevisionRows(const QualifiedVersionEntry* versions, int count,
                                          const QualifiedDataSheet& identity, int firstNumber);

// The base name of a list kind's database ("Radadevo", "Egyvonal", ...), "" for another kind.
const char* ListBaseName(int kind);

}  // namespace listora

// Replaces the labels of the cells from the plan-text library once per loading of the module.
void LoadListLabels(void);
// The title-block record of the current list kind filled for a new list and stored.
void FillListTitleBlock(int kind);
// Starts a graphic list of kind 1..6: the plan state on the list pages of the kind, the placement
// reset for page 1, the title block filled.
void BeginGraphicList(int kind);
// Places a cell of height h and width w: -1 when it went on the current page, 2 when a page was
// started for it (also when the page limit stopped the run: report message 502, the run flag
// cleared, the cell not placed).
int PlaceListCell(double h, double w);
// Writes the text in the style at (x, y), drawn on screen while the run draws its pages; nothing
// for a text that begins with "?" or is empty.
void DrawListText(int style, double x, double y, const char* text);
// Writes the shared polyline shifted by (x, y) as a line record (drawn while the run draws).
void DrawPolylineAt(double x, double y);
// The closed rectangle of the cell placed last (w x h), in the line style.
void DrawListCellFrame(const LineStyleData& style, double w, double h);
// The end of a graphic list: the page in hand saved, the page titles stored, the pages above the
// list's count removed. After a stop nothing is removed and the report says the list is incomplete.
void FinishGraphicListPages(void);
