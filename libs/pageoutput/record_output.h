// The printer output of one drawing record: the record in the host's element buffer drawn on the
// module's printer context in device pixels (lines and their dash patterns, arcs and ellipses as
// lines, filled figures with their brushes, texts with their fonts, alignment and upright rule, the
// built-in symbol shapes).
#pragma once

#include <windows.h>

#include <functional>

#include <drawcore.h>

namespace pageoutput {

void OutputLine();
void OutputArc();
void OutputEllipse();
void OutputFilledPolygon();
void OutputFilledArc();
void OutputFilledEllipse();
// Whether a filled figure's outline is cleaned before it is filled (points on the segment between
// their neighbours and repeated points dropped, a figure left with too few points not filled): on
// by default; a module that fills every outline as it comes switches it off.
void SetAreaFillCleaning(bool on);
bool AreaFillCleaning();
void OutputText();
// A symbol placement (types 1 and 4) drawn as its built-in shape; a set above 5 or a number outside
// 1..36 draws symbol 1 of set 0.
void OutputSymbol();
// One text string in the font of the drawing-size block's font `fontNumber`: the start corner by
// the alignment, turned by the angle; drawn from the opposite corner when the upright rule turned
// it (unless keepAsDrawn).
void DrawTextWithFont(double angle, int x, int y, int pixelHeight, int pixelWidth, const char* text, int length,
                      int fontNumber, int alignment, bool keepAsDrawn, bool opaque);

// The lines of a text record as the host's translation settings show it, for every output: the
// text itself (unless only the translations are shown) and each translation chosen, each on the
// next line below the one before in its language's font. `line` gets each line's insertion point,
// characters and font number (-1: the style's own). A text not marked for translation, or with
// the translations switched off, is its own one line.
using TextLine = std::function<void(const DrawPoint& at, const char* text, int length, int fontNumber)>;
void ForEachTextLine(const TextStyleData& style, const DrawPoint& at, double angle, const char* text, int length,
                     const TextLine& line);

// The colour of a colour number: the host's colour table, black under black printing.
COLORREF OutputColour(int colourNumber);
// Degrees per segment when an arc or ellipse of that line width becomes a polyline.
double ResolutionOf(int widthNumber);
// True when the angle (degrees, normalised) is turned by the upright rule: 120 up to 300.
bool TurnedUpright(double angle);

}  // namespace pageoutput
