// The stored drawings of a device's parts, built into Drawcore's paste store from the current
// device records: a symbol part (its symbol with the device sign, page reference, free text,
// terminal names and descriptions, connection and optical marks) and a box part (a terminal block
// with its points and texts), and the device text block with its attribute lines.
//
// Layers: 1 box outline, 4 connection marks, 5 optical marks, 6 terminal and point names, 7 the
// device sign, page reference, free text, text block and terminal descriptions.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"
#include "records/style_records.h"

WIN32_BEGIN_DECLS

// The place of a sign or page reference inside a box w x h by its position code (1..8; any other
// code, or none, the centre), m half the text height: the point and the host's justification
// (3 left, 4 centre, 5 right).
struct BoxLabelPlace {
  double x, y;
  int justification;
};
struct BoxLabelPlace CodedBoxLabelPlace(int code, bool vertical, double w, double h, double m);

// Draws box part n of the current device with the given option bytes and text block into the
// current store (the height is raised to 15 in the record when below).
void BuildBoxPartGraphic(int part, int optionA, int optionB, int optionC, int optionD, const DeviceTextBlock* block);
// Appends symbol part `index` of the current device (the record given, its symbol drawing already
// in the current store) to the store: the device sign, page reference and free text on layer 7, the
// terminal names with their sub-device prefix on layer 6, the description texts, the connection and
// optical marks and, with drawLabel, the part's text block. A text longer than its limit (sign 17,
// free text 32, terminal name 9; one more with a sign character) is left out.
void BuildSymbolPartGraphic(const DevicePartRecord* part, int index, int drawLabel);
// The text block of the current device about the rectangle, for the rotation code 0..3.
void DrawDeviceFromMasterData(const DeviceTextBlock* block, double x1, double y1, double x2, double y2, int rotation);
// The terminal description texts of a symbol part, turned by the angle.
void DrawPartTerminalTexts(const DevicePartRecord* part, double angle);
// The optical jack or fibre marks of one terminal of a symbol part, turned by the angle.
void DrawOpticalTerminalMark(const DevicePartRecord* part, int terminal, double angle);
// Out 1 = text; with the flag, a text of two or more characters is broken at the blank that
// balances the widths of the two lines best (out 2 the second line). Both outputs hold 73 bytes.
void SplitTextAtBalancedBlank(int split, const char* text, char* line1, char* line2, const TextStyleData* style);

WIN32_END_DECLS
