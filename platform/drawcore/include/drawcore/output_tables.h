// The host's tables that a device output of drawing records reads: the Windows pen style of each
// line style number, the Windows hatch style of each hatch number, the font of a text record for a
// device, and the shapes of the built-in symbols.
#pragma once

#include <windows.h>

#include "records/style_records.h"

enum { DC_PEN_STYLES = 32, DC_HATCH_STYLES = 64 };

// The symbol shape table: DC_SYMBOL_SHAPE_STARTS start entries, entry set x 36 + number for the
// symbol sets 0..5 and numbers 1..36, each the position of the symbol's commands in the command list
// that follows them (-1: the symbol has no shape), then DC_SYMBOL_SHAPE_COMMANDS 16-bit command
// words. A command is a code and its coordinates: 32000 ends the shape; 20001..21000 a polyline of
// code - 20000 points (x, y); 21001 and above a filled polygon of code - 21000 points; 18000 a circle
// (centre x, y, radius), 18001 a filled one; 19000 an arc (centre x, y, radius, start x, y, end x,
// y), 19001 a filled one with one more word, its closing value. Any other code ends the shape.
enum { DC_SYMBOL_SETS = 6, DC_SYMBOLS_PER_SET = 36, DC_SYMBOL_SHAPE_STARTS = 217, DC_SYMBOL_SHAPE_COMMANDS = 5000 };
enum {
  DC_SHAPE_END = 32000,
  DC_SHAPE_POLYLINE = 20000,
  DC_SHAPE_FILLED_POLYGON = 21000,
  DC_SHAPE_CIRCLE = 18000,
  DC_SHAPE_FILLED_CIRCLE = 18001,
  DC_SHAPE_ARC = 19000,
  DC_SHAPE_FILLED_ARC = 19001
};

WIN32_BEGIN_DECLS

// PS_* of a line style number (0..31); PS_SOLID for any other number.
WIN32_API int GetLineStylePen(int lineStyle);
// HS_* of a hatch number (0..63); HS_BDIAGONAL for any other number.
WIN32_API int GetHatchStyle(int hatch);
// Fills the LOGFONT of a text record for a device: pixel height and width, the escapement of the
// angle (tenths of a degree, 0..3599), weight, italic and underline from the style, the face of
// the drawing-size block's font `fontNumber` (Arial when it is not defined). The same input always
// gives the same font.
WIN32_API void TxtPixMeretKiszamolEsBeallit(LOGFONTA* font, const TextStyleData* style, int pixelHeight, int pixelWidth,
                                           double angle, int fontNumber);

// The whole symbol shape table (start entries, then the command list): DC_SYMBOL_SHAPE_STARTS +
// DC_SYMBOL_SHAPE_COMMANDS words.
WIN32_API const int16_t* GetSymbolShapeTable(void);

WIN32_END_DECLS
