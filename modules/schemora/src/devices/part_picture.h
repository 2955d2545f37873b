// The picture of one symbol part in small form (the part list rows, the example windows, the hover
// popups of the symbol grids): the preview box and angle of a part's turn, the texts written
// around the part, and the side shift of a symbol frame by one grid step.
#pragma once

#include <string>

#include <windows.h>

#include "common/devices/device_records.h"
#include "common/masterdata/symbol_records.h"

namespace schemora {

// The smallest preview box: a smaller picture is shown in this box so that it is not blown up.
constexpr double kSymbolPreviewHalf = 15;

// The part's turn in degrees: turn index 0, 1, 2 = 0, 90, 180; any other value 270.
int SymbolPartTurnDegrees(int turn);

// The preview box of a part whose unturned extent is (x1, y1)-(x2, y2), in/out: the corners turned
// by the turn index (a quarter turn maps (x, y) to (-y, x)) and ordered, a box strictly inside the
// smallest box made that box, then widened to hold the label box (x1, y1, x2, y2). Returns the
// preview angle: -90, -180, -270 for turn index 1, 2, 3, else 0.
double FitSymbolPartPreviewBox(int turn, const float labelBox[4], double* x1, double* y1, double* x2, double* y2);

// A text written at the part with an optional sign character in front (written when above the
// blank) and its length limit: the base limit, one more with the sign.
struct SignedPartText {
  std::string text;
  int limit;
};
SignedPartText SignedSymbolPartText(char sign, const char* text, int baseLimit);

// The table mark: prefix, the table page plus the page counts in front of it, suffix.
std::string SymbolPartTableMarkText(const char* prefix, int page, const char* suffix);

// Which of the designation and the table mark an example popup shows for a part: a placed part
// (state 2) by its own option bytes, any other by the working switches (the designation switch and
// the packed table-mark byte, 0 meaning shown, as the stored parts carry it).
struct ExampleTextSwitches {
  bool designation;
  bool tableMark;
};
ExampleTextSwitches SymbolPartExampleSwitches(const DevicePartRecord& part);
// The designation an example shows: the dialog's working one for a device being entered, else the
// current device's; the sign character in front when above the blank.
std::string SymbolPartExampleDesignation(char sign);

// The texts of a part drawn at once onto the current view, around the symbol of the module's frame
// work record (loaded by the caller) at the frame's own anchors: designation, table mark, caption,
// connection names and, with the host's connection-circle switch on, a small circle at each
// connection. The part is the symbol grid's entry (first shown entry + `entry`) of the current
// device's parts, or of the selected sub-device's image in the part backup.
void DrawSymbolPartExampleTexts(int entry);
void DrawSubDevicePartExampleTexts(int entry);

// Moves the four turn variants of the frame's sides and of every connection point by one grid
// step (5 units), each variant along the axis direction that the turn flags choose.
void ShiftSymbolFrameSides(SymbolFrameRecord* frame, int flags);

// Appends the part's texts, marks and (while the working device-name block is shown) its label to
// the current store, which holds the part's symbol drawing already. The index is the part's place
// in the device (for its sub-device prefix).
void BuildSymbolPartGraphic(const DevicePartRecord& part, int index);

// Builds the whole part in the current store (its symbol drawing first; an unplaced part takes the
// working designation switch) and gives its preview box and angle (FitSymbolPartPreviewBox). The
// corners come in as the box searched from.
double GetSymbolPartPreviewExtent(DevicePartRecord part, int index, double* x1, double* y1, double* x2, double* y2);

// Draws the part fitted into the rectangle of dc on the colour: a part without symbol as the
// empty smallest box. The caller selects the paste store before and the sheet store after.
void DrawSymbolPartPreview(HDC dc, COLORREF colour, RECT rect, const DevicePartRecord& part, int index);

// The example of the dialog's current part (the working part list's): built with the working
// function switches and device-name block, turned by its preview angle, in the paste store, which
// is left selected. Mode 0 also makes the part's box the host view's world window.
void BuildSymbolPartExample(int mode);
// The box of the last example built with mode 0 (lower-left x, y, upper-right x, y).
const double* SymbolPartExampleBox();
// The example window's callbacks: the draw (mode 1, then the window redrawn) and the fit (mode 0).
void SymbolPartExampleDraw();
void SymbolPartExampleFit();

}  // namespace schemora
