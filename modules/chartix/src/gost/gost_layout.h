// The layout of the GOST lists: fixed columns under the Cyrillic heads (or under a head drawn in the
// sheet's title block, whose column lines give the widths), rows counted in units of 2 mm below the
// head, two table columns side by side on a sheet where the table fits twice, and the break of a
// row that no longer fits to the right column or to the next sheet. The element list (the device
// tables) and the cable list share it.
#pragma once

#include <string>
#include <vector>

#include <drawcore.h>

namespace chartix {

constexpr int kGostElementKind = 1;
constexpr int kGostCableKind = 2;
constexpr double kGostUnit = 2.0;         // one unit of the row counter, in mm
constexpr int kGostLineUnits = 4;         // one text line of a row: 8 mm
constexpr int kGostSeparatingUnits = 2;   // what a separating step of the element list asks for
constexpr double kGostHeadHeight = 15.0;
constexpr double kGostFirstColumn = 20.0;

// The layout of the list in hand (set by PrepareGostColumns at the start of a pass).
struct GostLayout {
  int kind = kGostElementKind;
  double widths[6] = {20, 110, 10, 45, 0, 0};  // the columns; the last one takes the rest
  int columns = 4;
  double tableWidth = 185;
  double headHeight = kGostHeadHeight;
  bool frame = false;         // a head frame was found in the title block: it carries the head
  double frameWidth = 0;
  bool singleColumn = false;  // the table fits only once across the sheet
  int column = 0;             // 0 the left table column, 1 the right one, -1 before the first sheet
  // The usable area of the sheet: left, right, top, and the bottom over the title block.
  double left = -8, right = 402, top = 255, bottom = -32;
  int16_t sheetHeight = 297;
  double titleBlock = 0;      // the custom format's following-sheet title block, else 0
};
GostLayout& Gost();

// The sheet's usable area from the host's drawing-size block and custom sheet format.
void ReadGostSheetGeometry(GostLayout& g);
// The default widths of the kind, the head height 15, then the head frame of the title block:
// found, its width is the table's and its column lines give the widths; wider than half the usable
// width, one table column per sheet.
void PrepareGostColumns(int kind);
// The width of the title block's head frame (a 3-point line, one end at the left edge, all points
// in the usable area widened by 1 mm) whose column lines are all found; 0 when there is none.
double FindTitleBlockTableFrame(int kind);
// The column lines (3 for the element list, 5 for the cable list) inside the head box from the
// left edge: true when all were found, the widths then taken from them.
bool MeasureFrameColumns(int kind, double width, double height);
// The rows a sheet's table column holds, in units: what the sheet leaves under the head.
int GostUnitLimit();
// The left edge of the table column in hand, and the head's bottom line.
double GostTableLeft();
double GostHeadBottom();
// The x of a column's left edge (0-based) of the table column in hand.
double GostColumnLeft(int column);
double GostColumnWidth(int column);

// The bottom line over the table width and the table's outer edge from top to bottom (the right
// edge in the left table column, the left edge in the right one), as one line.
void DrawGostOuterEdge(const LineStyleData& style, double top, double bottom);
// A row's lines: one at each inner column boundary from top to bottom, then the outer edge.
void DrawGostRowLines(const LineStyleData& style, double top, double bottom);
// The head of the table column in hand (nothing when the title block carries it).
void WriteGostDeviceHead();
void WriteGostCableHead();
void WriteGostHead();

// The sheets of a pass as the break moves them on.
struct GostPageFlow {
  int* page;
  int* sheets;
  bool* full;
  int* counter;
  bool* saveFailed;  // set with full when a sheet could not be stored
};
// The first sheet of a pass (the series' page limit reached: the pass is full and false comes
// back): loaded, the counter at 0, the field texts and the left table column's head.
bool GostFirstSheet(const GostPageFlow& flow);
// The break of a row that no longer fits: to the right table column when the sheet has one and
// the left is in hand, else the sheet saved and the next one loaded (never past the series' page
// limit, nor past a sheet that could not be stored: then the pass is full and false comes back);
// the counter at 0 and the column's head.
bool GostColumnBreak(const GostPageFlow& flow);

// A text in the list's table (layer 3), aligned in the column by its style's position code:
// 1, 4, 7 centred; 2, 5, 8 right, 1 mm from the column's right edge; others left, 1 mm in.
void WriteGostColumnText(const TextStyleData& style, int column, double y, const std::string& text);

// The text cut into lines that fit the width in that style: CR LF ends a line, a line ends at its
// last break character that keeps it within the width (a trailing blank dropped), a word without
// one is cut with "-". Written from (x, y) a line step apart when write is set; the units used.
std::vector<std::string> WrapGostText(const TextStyleData& style, double width, const std::string& text);
int WriteWrappedText(const TextStyleData& style, bool write, double x, double y, double width, double lineStep,
                     int unitsPerLine, const std::string& text);

}  // namespace chartix
