// The picture of a terminal row in the strip lists: its jumpers, link marks, range marks, levels
// and two-cell symbol, cut as slices of the module bitmap "SorLec"; and the mark of its number of
// connections. The slices are worked out first (TerminalPictureSlices), so what a row shows can be
// read without drawing it.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/fieldfiles/list_file_records.h"

namespace schemora {

// One slice of "SorLec" copied to x (from the row's left edge); AND-combined for the overlays.
struct PictureSlice {
  int x;
  int slice;  // x offset in the bitmap
  int width;
  bool combine;
};
// The slot columns of the picture by slot code 0..4.
constexpr int kPictureSlotX[5] = {11, 31, 61, 21, 51};

std::vector<PictureSlice> TerminalPictureSlices(const TerminalStripBuffer& strip, int position);
// The terminal draws its two-cell symbol (between x + 41 and x + 51); turned the other way.
bool TerminalShowsTwoCellSymbol(const TerminalConnectRecord& record, bool* turned);
// The connections of a terminal with a page above 0 over the levels whose first connection has a
// page (at most 8), and the slice of as many 5-pixel marks (230 for one level, 783 for several).
int TerminalConnectionMarks(const TerminalConnectRecord& record, int* slice);

// The position of the terminal's first wire end with a page ("<page + offset>/<column>.<row>"
// as the grid positions read), and for more than one connection entry "[" with each entry's
// letter (firstLetter + entry) or "-" for an entry without wire ends, then "]"; empty without one.
std::string TerminalFirstEndText(const TerminalConnectRecord& record, int pageOffset, char firstLetter);
// The terminal list's position column: the first level whose first connection has a page (level 0
// when none has or with one level), its position, and for several levels "[" with each level's
// letter or "-" when its first connection has no page, then "]"; empty without a page.
std::string TerminalLevelPositionText(const TerminalConnectRecord& record, int pageOffset, char firstLetter);
// The construction state's text (state 1..4, any other non-zero state, or the changed-state flag
// alone as "new"); with the flag (bit 0 of +10) red and followed by "*".
std::string TerminalConstructionText(const TerminalConnectRecord& record, bool* red);
// The connection marks of a terminal with more than one wire end, right-aligned to x = right
// over the row's height, from the bitmap (nothing without one).
void DrawConnectionMarks(HDC dc, int right, const RECT& row, HBITMAP pictures, const TerminalConnectRecord& record);

// Paints the picture of the position into the rectangle from the bitmap selected into bitmapDc;
// copied as it is, or ANDed while the dialog is disabled.
void DrawTerminalRowPicture(const TerminalStripBuffer& strip, int position, const RECT& rect, HDC dc, HDC bitmapDc,
                            bool disabled);
// The same from the bitmap (nothing without one) into the cell of a row being drawn.
void DrawTerminalPictureCell(HDC dc, const RECT& cell, HBITMAP pictures, const TerminalStripBuffer& strip, int position,
                             bool disabled);

}  // namespace schemora
