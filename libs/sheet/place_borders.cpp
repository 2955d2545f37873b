// Place borders and place signs.
#include "libs/sheet/place_borders.h"

#include <string.h>

#include "libs/sheet/cell_bits.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/sheet_host.h"
#include "records/project_settings_record.h"
#include "libs/sheet/sheet_drawing.h"

namespace schemora {

using namespace sheet;

namespace {

// A border one cell wide that runs down the sheet shows up in the row pass as single flagged
// cells. This minimum keeps them out, and the column pass draws that border as one line.
constexpr int kShortestBorder = 3;  // flagged cells a run needs before it is drawn
constexpr double kFieldLineShift = 0.85;

// A run of place-border cells along a row or a column. The count of flagged cells starts where a
// run opens after an unflagged cell and goes on across a change of place.
struct BorderRun {
  int mode;
  const LineStyleData* style;
  bool open = false;
  int key = 0;
  int count = 0;
  int firstColumn = 0, firstRow = 0;

  // Cells must come in order along the line. The previous cell is used only while a run is open,
  // so the -1 passed for the first cell is not read.
  void Cell(int c, int r, bool flagged, int cellKey, int prevColumn, int prevRow) {
    if (!flagged) {
      if (open) Close(prevColumn, prevRow);
      count = 0;
      return;
    }
    // Closing before the count goes up keeps this cell out of the piece that ends. With flagged
    // cells 0-3 of one place and 4-5 of another, the first piece closes with count 4 and the
    // second with 6, so both are drawn.
    if (open && cellKey != key) Close(prevColumn, prevRow);
    ++count;
    if (!open) {
      open = true;
      key = cellKey;
      firstColumn = c;
      firstRow = r;
    }
  }

  void Close(int lastColumn, int lastRow) {
    open = false;
    if (count < kShortestBorder) return;
    DrawStyledLine(mode, style, CellX(firstColumn), CellY(firstRow), CellX(lastColumn), CellY(lastRow));
  }
};

int CellKey(int c, int r, bool* flagged) {
  int border = 0, panel = 0;
  const int place = GetCellPlaceNumber(r * kGridColumns, c, &border, &panel);
  *flagged = border != 0;
  // The panel is a 6-bit field (0..63), so the factor 100 keeps keys distinct: place 3, panel 12
  // gives 312.
  return place * 100 + panel;
}

// The cast keeps characters above 127 printable where char is signed; blanks, control characters
// and the terminator are not.
bool Printable(char c) { return static_cast<unsigned char>(c) > ' '; }

bool& PlaceSignsDrawn() {
  static bool drawn = false;
  return drawn;
}

}  // namespace

// Reading resets the flag, so a second call returns false until another border pass has finished.
bool TakePlaceSignsDrawn() {
  const bool drawn = PlaceSignsDrawn();
  PlaceSignsDrawn() = false;
  return drawn;
}

void ClearPlaceSignsDrawn() { PlaceSignsDrawn() = false; }

void TakePageDefaultPlace() {
  LoadedPage& page = Loaded();
  int border = 0, panel = 0;
  page.currentPlaceNumber = GetCellPlaceNumber(0, 0, &border, &panel);
  page.currentPlacePanel = panel;
  const MountingPlaceRecord* record = PlaceRecordOfNumber(page.currentPlaceNumber);
  // Without a record the index is 0, so signs of places in field 1 then get no field line.
  page.currentPlaceFieldIndex = record ? record->field_number - 1 : 0;
}

void DrawPlaceAreaBorders(int mode, int refresh) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !Planes().usable()) return;
  // Must precede the loops, because the signs drawn there compare their field with the page's.
  if (refresh) TakePageDefaultPlace();
  for (int r = 0; r < kGridRows; ++r) {
    BorderRun run{mode, &s->place_border_line_style};
    for (int c = 0; c < kGridColumns; ++c) {
      if (IsElementCell(c, r)) DrawCellPlaceSign(mode, c, r * kGridColumns, r);
      bool flagged = false;
      const int key = CellKey(c, r, &flagged);
      run.Cell(c, r, flagged, key, c - 1, r);
    }
    // A run that reaches the last column meets no unflagged cell to close it.
    if (run.open) run.Close(kGridColumns - 1, r);
  }
  for (int c = 0; c < kGridColumns; ++c) {
    BorderRun run{mode, &s->place_border_line_style};
    for (int r = 0; r < kGridRows; ++r) {
      bool flagged = false;
      const int key = CellKey(c, r, &flagged);
      run.Cell(c, r, flagged, key, c, r - 1);
    }
    if (run.open) run.Close(c, kGridRows - 1);
  }
  PlaceSignsDrawn() = true;
}

// rowTimes80 must be row * 80 for the same row, as the place is read through it and everything
// else through row.
void DrawCellPlaceSign(int mode, int column, int rowTimes80, int row) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !DrawSwitches().placeSigns || !OnGrid(column, row) || !IsElementCell(column, row)) return;
  if (CellPart(column, row) != kPartPlaceSign) return;
  int border = 0, panel = 0;
  const int place = GetCellPlaceNumber(rowTimes80, column, &border, &panel);
  char name[64] = {0};
  MakePlacePanelName(1, place, panel, name);
  const int rotation = CellRotation(column, row);
  const double x = CellX(column) + s->place_sign_offset_x, y = CellY(row) + s->place_sign_offset_y;
  const TextStyleData& style = s->place_sign_text_style;
  DrawStyledText(mode, style, x, y, rotation * 90.0, style.TextPosition, name);

  // The field line: a place of another field than the page's own.
  if (!Printable(s->place_sign) || place > common::PlanData().placeCount) return;
  const MountingPlaceRecord* record = PlaceRecordOfNumber(place);
  // field_number counts from 1 and is used less one as the table index, so a value below 1 is
  // turned away here.
  if (!record || record->field_number < 1 || record->field_number - 1 == Loaded().currentPlaceFieldIndex) return;
  char line[24] = {0};
  if (Printable(s->field_sign)) line[0] = s->field_sign;
  AppendLimited(line, sizeof line, common::Stores().fieldTable.field_ids[record->field_number - 1], 16);
  // A text height of 4 gives a shift of 3.4. Unrotated, the line goes above the name, as y grows
  // towards row 0; with any other rotation it moves left.
  const double shift = kFieldLineShift * style.TextHeigth;
  if (rotation == 0)
    DrawStyledText(mode, style, x, y + shift, 0, style.TextPosition, line);
  else
    DrawStyledText(mode, style, x - shift, y, rotation * 90.0, style.TextPosition, line);
}

}  // namespace schemora
