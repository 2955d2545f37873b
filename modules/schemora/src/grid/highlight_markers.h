// Highlight markers: frames that the search and list dialogs paint over the sheet around the grid
// cells of their hits. They are not drawing records: the module keeps them in one list so that the
// page drawing can paint them again after every redraw and a later command can wipe them all. Also
// here: the test for a plain cable mark and the designation text of a cell's element, which the
// cable and connection commands use.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "frame/feature_steps.h"

namespace schemora {

#pragma pack(push, 1)
// The frame of a marker: its style flag (non-zero: a hit, zero: a further element of a hit), then
// the first and the second corner in page units.
struct HighlightFrame {
  uint8_t style;
  double x1, y1, x2, y2;
};
// One marker of the list. Kind 1 is a frame of DrawCellRangeHighlight; other kinds mark single
// cells whose elements the cell-highlighting reader paints (their frame is all zero).
struct HighlightMarker {
  uint8_t kind;
  int16_t page;
  int16_t column;
  int16_t row;
  HighlightFrame frame;
};
#pragma pack(pop)
static_assert(sizeof(HighlightFrame) == 33);
static_assert(sizeof(HighlightMarker) == 40);
static_assert(offsetof(HighlightMarker, frame) == 7);

constexpr uint8_t kFrameMarker = 1;

void AddHighlightMarker(int kind, int page, int column, int row, const HighlightFrame* frame);
// A marker of the current page with a zero frame.
void AddCellHighlightMarker(int kind, int column, int row);
// Takes a snapshot of the count for the reader and starts it at the first marker.
int CountHighlightMarkers();
// The next marker of the snapshot into the out values (each may be null): 1, or 0 once the
// snapshot is read through.
int NextHighlightMarker(int* kind, int* page, int* column, int* row, HighlightFrame* frame);
// Wipes the markers from the sheet; without force the user keeps them while holding Shift,
// Control or Space.
void ClearHighlightMarkers(int force);
// Paints a frame from cell (c1, r1) shifted by (dx1, dy1) to cell (c2, r2) shifted by (dx2, dy2)
// in the drawing mode; with the record flag the marker is kept for the current page and a frame
// outside the view makes the whole sheet shown first.
void DrawCellRangeHighlight(int c1, int r1, int c2, int r2, double dx1, double dy1, double dx2, double dy2,
                            uint8_t style, int mode, int record);
// Paints the frames (kind 1) of the current page again in mode 0, after the page's records were
// drawn; the frames of other pages stay as they are.
void RedrawFrameMarkers();
// The painter of one frame: the closed line (x1, y1), (x1, y2), (x2, y2), (x2, y1), (x1, y1)
// filled in the project's hit line set (+3778) for a non-zero style, else in the set for the
// further elements of a hit (+3794).
void DrawHighlightRectangle(const HighlightFrame& frame, int mode);

// 1 exactly for a symbol cell holding a cable mark (code 252) with no device number.
int IsPlainCableMarkCell(int column, int row);
// Builds in text (at most 127 characters come in; the buffer holds 256) the designation of the
// cell's element for field d (1..254): the field when it is always written or differs from the
// cell's place's field, the element text unless it is the cell's place-and-panel designation,
// then the incoming text.
void BuildCellDesignationText(int column, int row, char* text, const char* elementText, int field);

// The project's always-write-the-field switch; the settings record does not carry it at a known
// offset yet, so the module keeps it (0: the field is written only where it differs).
int& AlwaysWriteFieldSwitch();

}  // namespace schemora
