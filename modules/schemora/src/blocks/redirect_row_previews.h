// The drawings in the rows of the device and symbol redirection dialogs. A device row shows the
// symbol parts of the stored and of the redirected device left to right (a part without a symbol
// as its "[n]" placeholder, a placed part framed), then its box parts and their terminal points;
// what does not fit ends in an end mark. A symbol row shows the outline and connection points of
// the block symbol and of its target's frame. Each drawing is made in the paste store and shown
// in the cell through a preview view 30 units high.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace schemora {

// Whether a cell of that size gets a drawing: at least one pixel each way and not flatter than 1:15.
bool PreviewCellDrawable(int width, int height);
// The width of the world window (30 units high) a cell of that size shows.
double PreviewWorldWidth(int width, int height);

// Parts laid out left to right from x = 0: a part is drawn when it ends at least 2 units before
// the right edge; the first that does not stops the row with an end mark where it would start.
struct PreviewLayout {
  std::vector<double> left;  // the left edge of each part drawn
  bool cut = false;          // a part did not fit
  double endMark = 0;        // where the end mark goes when cut
  double next = 0;           // where the next item would start when nothing was cut
};
PreviewLayout LayOutPreviewParts(const std::vector<double>& widths, double right);

// The name of a terminal point (at most 8 characters) shortened until its drawn extent, every
// character that wide, is below the room it has: first its last three characters become "...",
// then one character at a time goes before the dots.
std::string FitPreviewName(const char* name, double room, double characterWidth);

// The drawing of device row `row` (redirected: the redirected device, else the stored one) and of
// symbol entry `entry` (target: its target's frame, else the block symbol) into the cell, filled
// with the background first; a focused row's device drawing is shown in its lighter colour.
void DrawDeviceRowPreview(HDC dc, const RECT& cell, int row, bool redirected, bool focused, COLORREF background);
void DrawSymbolRowPreview(HDC dc, const RECT& cell, int entry, bool target, bool focused, COLORREF background);

}  // namespace schemora
