// The host's output tables and the device font of a text record.
#include "drawcore/output_tables.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "drawcore/testing.h"
#include "internal.h"

namespace {

// Line styles 0..31: solid, then the Windows dash kinds in turn (5 the host's dash-dot-dot).
const int kPenStyles[DC_PEN_STYLES] = {
    PS_SOLID, PS_DASH,       PS_DOT,   PS_DASHDOT, PS_DASHDOTDOT, PS_DASHDOTDOT, PS_DASH, PS_DOT,
    PS_SOLID, PS_DASH,       PS_DOT,   PS_DASHDOT, PS_DASHDOTDOT, PS_SOLID,      PS_DASH, PS_DOT,
    PS_SOLID, PS_DASHDOT,    PS_DOT,   PS_DASH,    PS_DASHDOTDOT, PS_SOLID,      PS_DASH, PS_DOT,
    PS_SOLID, PS_DASHDOTDOT, PS_DASH,  PS_DOT,     PS_DASHDOT,    PS_SOLID,      PS_DASH, PS_DOT};

// Hatch numbers 0..63 walk the six Windows hatches.
const int kHatches[6] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};

// The built-in symbol shapes, in shape units (20000 units are the symbol's size): set 0 holds a
// circle, a disc, a square, a filled triangle, a cross, a half circle and a filled half circle
// (numbers 1..7), set 1 a circle with a cross (number 1). Every other symbol has none.
struct BuiltInShape {
  int set, number;
  std::vector<int16_t> commands;
};
const BuiltInShape kBuiltInShapes[] = {
    {0, 1, {DC_SHAPE_CIRCLE, 0, 0, 10000, DC_SHAPE_END}},
    {0, 2, {DC_SHAPE_FILLED_CIRCLE, 0, 0, 10000, DC_SHAPE_END}},
    {0, 3, {DC_SHAPE_POLYLINE + 5, -10000, -10000, 10000, -10000, 10000, 10000, -10000, 10000, -10000, -10000,
            DC_SHAPE_END}},
    {0, 4, {DC_SHAPE_FILLED_POLYGON + 3, 0, 10000, -10000, -10000, 10000, -10000, DC_SHAPE_END}},
    {0, 5, {DC_SHAPE_POLYLINE + 2, -10000, 0, 10000, 0, DC_SHAPE_POLYLINE + 2, 0, -10000, 0, 10000, DC_SHAPE_END}},
    {0, 6, {DC_SHAPE_ARC, 0, 0, 10000, 10000, 0, -10000, 0, DC_SHAPE_END}},
    {0, 7, {DC_SHAPE_FILLED_ARC, 0, 0, 10000, 10000, 0, -10000, 0, 1, DC_SHAPE_END}},
    {1, 1, {DC_SHAPE_CIRCLE, 0, 0, 10000, DC_SHAPE_POLYLINE + 2, -7071, -7071, 7071, 7071, DC_SHAPE_POLYLINE + 2,
            -7071, 7071, 7071, -7071, DC_SHAPE_END}},
};

std::vector<int16_t> BuiltInShapeTable() {
  std::vector<int16_t> table(DC_SYMBOL_SHAPE_STARTS + DC_SYMBOL_SHAPE_COMMANDS, 0);
  std::fill(table.begin(), table.begin() + DC_SYMBOL_SHAPE_STARTS, int16_t(-1));
  int position = 0;
  for (const BuiltInShape& shape : kBuiltInShapes) {
    table[shape.set * DC_SYMBOLS_PER_SET + shape.number] = static_cast<int16_t>(position);
    std::copy(shape.commands.begin(), shape.commands.end(), table.begin() + DC_SYMBOL_SHAPE_STARTS + position);
    position += static_cast<int>(shape.commands.size());
  }
  return table;
}

std::vector<int16_t>& ShapeTable() {
  static std::vector<int16_t> table = BuiltInShapeTable();
  return table;
}

}  // namespace

namespace drawcore {
void ResetOutputTablesForTests() { ShapeTable() = BuiltInShapeTable(); }
}  // namespace drawcore

WIN32_API const int16_t* GetSymbolShapeTable(void) { return ShapeTable().data(); }

WIN32_API void DrawcoreSetSymbolShapes(const int16_t* table, int count) {
  if (!table) {
    ShapeTable() = BuiltInShapeTable();
    return;
  }
  std::vector<int16_t>& t = ShapeTable();
  std::fill(t.begin(), t.end(), int16_t(0));
  std::copy(table, table + std::clamp(count, 0, static_cast<int>(t.size())), t.begin());
}

WIN32_API int GetLineStylePen(int lineStyle) {
  return lineStyle >= 0 && lineStyle < DC_PEN_STYLES ? kPenStyles[lineStyle] : PS_SOLID;
}

WIN32_API int GetHatchStyle(int hatch) {
  return hatch >= 0 && hatch < DC_HATCH_STYLES ? kHatches[hatch % 6] : HS_BDIAGONAL;
}

WIN32_API void TxtPixMeretKiszamolEsBeallit(LOGFONTA* font, const TextStyleData* style, int pixelHeight, int pixelWidth,
                                           double angle, int fontNumber) {
  if (!font) return;
  memset(font, 0, sizeof *font);
  font->lfHeight = pixelHeight;
  font->lfWidth = pixelWidth;
  double a = fmod(angle, 360.0);
  if (a < 0) a += 360.0;
  font->lfEscapement = static_cast<LONG>(floor(a * 10 + 0.5)) % 3600;
  font->lfOrientation = font->lfEscapement;
  font->lfWeight = style && style->TextBold ? FW_BOLD : FW_NORMAL;
  font->lfItalic = style && style->TextItalic ? 1 : 0;
  font->lfUnderline = style && style->TextUnderline ? 1 : 0;
  font->lfCharSet = DEFAULT_CHARSET;
  const DrawingSizeBlock& z = drawcore::Sizes();
  const char* face = "Arial";
  if (fontNumber >= 0 && fontNumber < 8 && z.fonts[fontNumber][0]) face = z.fonts[fontNumber];
  strncpy(font->lfFaceName, face, sizeof font->lfFaceName - 1);
}
