// The host's tables that a device output of drawing records reads: the Windows pen style of each
// line style number, the Windows hatch style of each hatch number, the pattern bitmaps, the special
// line definitions, the font of a text record for a device, the shapes of the built-in symbols, and
// the text translations with their settings.
#pragma once

#include <windows.h>

#include "drawcore/types.h"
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

// Special line definitions (line styles 32 and up: definition style - 32). A definition is a
// name, its pattern elements walked in order along a line, and up to four decorations drawn in each
// element: a shape of (x, y) points in units of half the decoration's scales (x along the line, y
// across it), an x of DC_SHAPE_STROKE_END ending a stroke and DC_SHAPE_SHAPE_END the shape.
enum { DC_SPECIAL_LINE_ELEMENTS = 8, DC_SPECIAL_LINE_DECORATIONS = 4, DC_DECORATION_POINTS = 24 };
#define DC_SHAPE_STROKE_END (-2.0)
#define DC_SHAPE_SHAPE_END (-3.0)

#pragma pack(push, 1)
struct SpecialLineElement {
  double startOffset;  // millimetres: where the element's decoration window starts
  double dash;         // drawn
  double gap;          // moved over
  double length;       // the element's length (its decoration window)
};
struct SpecialLineDecoration {
  double penWidth;  // millimetres; 0 ends the decoration list
  double scaleX;    // millimetres for 2 shape units along the line
  double scaleY;    // across it
  double position;  // millimetres into the element
  DrawPoint shape[DC_DECORATION_POINTS];
};
struct SpecialLineDefinition {
  char name[32];
  int32_t elementCount;
  SpecialLineElement elements[DC_SPECIAL_LINE_ELEMENTS];
  SpecialLineDecoration decorations[DC_SPECIAL_LINE_DECORATIONS];
};

// The host's text translation settings. The switch is the first int32 of the host's display and
// translation settings (ApplDllVezMu +9546); the rest is Drawcore's.
struct TranslationSettings {
  int32_t enabled;       // non-zero: translatable texts are drawn with their translations
  int32_t options;       // DC_TRANSLATE_*
  double lineDistance;   // distance of the translation lines, in text heights
  int32_t firstFont;     // font numbers of the two translation languages
  int32_t secondFont;
};
#pragma pack(pop)

enum {
  DC_TRANSLATE_SHOWN = 1,         // translations are drawn
  DC_TRANSLATE_ONLY = 2,          // with DC_TRANSLATE_SHOWN: the text itself is not drawn
  DC_TRANSLATE_FIRST = 4,         // the first language
  DC_TRANSLATE_SECOND = 8 | 16    // both bits: the second language
};

enum { DC_PATTERN_BITMAPS = 112 };

// The host's bitmap cache: the bitmaps of the drawings' bitmap records (type 8), loaded on first
// use by the module that draws them and shared by the host and every module. An entry is free
// while its header block is null; the host frees the entries.
enum { DC_BITMAP_CACHE_ENTRIES = 128, DC_BITMAP_NAME = 21 };
#pragma pack(push, 1)
struct BitmapCacheEntry {
  char name[DC_BITMAP_NAME];  // compared up to its end, at most 21 bytes
  int32_t reserved_21;
  HGLOBAL header;             // the header block, null while the entry is free
  uint8_t fileHeader[14];     // the bitmap file's header: type, size, two reserved words, pixel offset
  int32_t dataSize;           // the file size less the 14 bytes of the file header
};
// The header block: the band table's handle, one value, then the bitmap's BITMAPINFO (header and
// colour table).
struct BitmapHeaderBlock {
  HGLOBAL bandTable;
  int32_t reserved_4;
  // BITMAPINFO follows
};
// The band table: the two device copies for the screen (0 full size, 1 reduced), the number of
// bands, then each band's pixel block and rows (consecutive rows in the file's bottom-up order).
struct BitmapScreenCopy {
  int32_t inUse;
  HDC memoryDc;
  HBITMAP bitmap;
  double reduction;
  HGDIOBJ previousBitmap;
  HGDIOBJ previousBrush;
};
struct BitmapBand {
  HGLOBAL pixels;
  int32_t rows;
};
struct BitmapBandTable {
  BitmapScreenCopy copies[2];
  int32_t bandCount;
  // bandCount BitmapBand follow
};
#pragma pack(pop)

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

// The host's monochrome 8 x 8 pattern bitmap of a pattern number (0..111), null for another number.
// The bitmap is the host's: the caller selects it into a brush and never deletes it.
WIN32_API HBITMAP GetPatternBitmap(int number);

// The number of special line definitions the host holds, and one of them (null outside).
WIN32_API int GetSpecialLineCount(void);
WIN32_API const SpecialLineDefinition* GetSpecialLine(int index);

// The text translation settings of the host (the switch read from the host record when one is
// attached).
WIN32_API void GetTranslationSettings(TranslationSettings* settings);
// The translation of a text into language 1 or 2 of the host's dictionary: `out` (room for
// DC_MAX_TEXT_LENGTH characters and the end) and `*outLength` get it; 1 when the dictionary holds
// the text, else 0 and the text is copied as it is.
WIN32_API int TranslateText(const char* text, int length, char* out, int32_t* outLength, int mode);
// The insertion point of the next translation line: one line distance in text heights below
// `position`, across the text's angle (degrees); a fixed-size text's height is paper millimetres,
// taken through the drawing-settings block's scale.
WIN32_API void TranslateTranszfom(int fixedSize, double height, double angle, double lineDistance,
                                  DrawPoint* position);

// The 128 entries of the host's bitmap cache.
WIN32_API BitmapCacheEntry* GetBitmapCache(void);
// The host's largest memory block for one band of a bitmap, in bytes.
WIN32_API int32_t GetMaximumBlockSize(void);
// The screen copies of the bitmaps: the reduction threshold (a bitmap wider than this many view
// widths gets a reduced copy) and the full-size switch (a full-size copy as well).
WIN32_API void GetBitmapCopySettings(double* reductionThreshold, int32_t* fullSize);

// The whole symbol shape table (start entries, then the command list): DC_SYMBOL_SHAPE_STARTS +
// DC_SYMBOL_SHAPE_COMMANDS words.
WIN32_API const int16_t* GetSymbolShapeTable(void);

WIN32_END_DECLS
