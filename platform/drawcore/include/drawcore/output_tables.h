// The host's tables that a device output of drawing records reads: the Windows pen style of each
// line style number, the Windows hatch style of each hatch number, and the font of a text record
// for a device.
#pragma once

#include <windows.h>

#include "records/style_records.h"

enum { DC_PEN_STYLES = 32, DC_HATCH_STYLES = 64 };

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

WIN32_END_DECLS
