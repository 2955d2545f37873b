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

// ---- Special lines ----

SpecialLineDefinition Definition(const char* name, std::initializer_list<SpecialLineElement> elements,
                                 std::initializer_list<SpecialLineDecoration> decorations) {
  SpecialLineDefinition d;
  memset(&d, 0, sizeof d);
  strncpy(d.name, name, sizeof d.name - 1);
  for (const SpecialLineElement& e : elements) d.elements[d.elementCount++] = e;
  int n = 0;
  for (const SpecialLineDecoration& decoration : decorations) d.decorations[n++] = decoration;
  return d;
}

SpecialLineDecoration Decoration(double pen, double scaleX, double scaleY, double position,
                                 std::initializer_list<DrawPoint> shape) {
  SpecialLineDecoration d;
  memset(&d, 0, sizeof d);
  d.penWidth = pen;
  d.scaleX = scaleX;
  d.scaleY = scaleY;
  d.position = position;
  int n = 0;
  for (const DrawPoint& p : shape)
    if (n < DC_DECORATION_POINTS) d.shape[n++] = p;
  return d;
}

// The host's special lines: a line with a tick in every gap (earth), a fence of crosses, and a
// line with an arrow head every 10 mm.
std::vector<SpecialLineDefinition> BuiltInSpecialLines() {
  const double end = DC_SHAPE_SHAPE_END, stroke = DC_SHAPE_STROKE_END;
  return {
      Definition("Earth line", {{0, 8, 2, 10}}, {Decoration(0.25, 2, 2, 9, {{0, -1}, {0, 1}, {end, 0}})}),
      Definition("Fence", {{0, 6, 4, 10}},
                 {Decoration(0.25, 2, 2, 8, {{-1, -1}, {1, 1}, {stroke, 0}, {-1, 1}, {1, -1}, {end, 0}})}),
      Definition("Arrow line", {{0, 10, 0, 10}}, {Decoration(0.25, 2, 2, 5, {{-1, 1}, {1, 0}, {-1, -1}, {end, 0}})}),
  };
}

std::vector<SpecialLineDefinition>& SpecialLines() {
  static std::vector<SpecialLineDefinition> lines = BuiltInSpecialLines();
  return lines;
}

// ---- Pattern bitmaps ----

// The eight rows of pattern n: one of eight line and dot motifs, thinned or thickened by n / 8.
void PatternRows(int n, uint8_t rows[8]) {
  static const uint8_t kMotifs[8][8] = {
      {0xFF, 0, 0, 0, 0xFF, 0, 0, 0},          {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},
      {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
      {0x88, 0, 0x22, 0, 0x88, 0, 0x22, 0},    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},
      {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
  const uint8_t* motif = kMotifs[n % 8];
  const int weight = (n / 8) % 14;
  for (int r = 0; r < 8; ++r) {
    uint8_t row = motif[r];
    if (weight & 1) row |= static_cast<uint8_t>(row >> 1);
    if (weight & 2) row = static_cast<uint8_t>(motif[(r + weight / 4) % 8]);
    rows[r] = row;
  }
}

HBITMAP g_patterns[DC_PATTERN_BITMAPS] = {};

// ---- Translations ----

// The host's two-language dictionary: a text, its first and its second translation.
struct DictionaryEntry {
  std::string text, first, second;
};
std::vector<DictionaryEntry> BuiltInDictionary() {
  return {{"Motor", "Motor", "Motor"},
          {"Kapcsol\xf3", "Switch", "Schalter"},
          {"Biztos\xedt\xf3", "Fuse", "Sicherung"},
          {"Kapocs", "Terminal", "Klemme"},
          {"Vezet\xe9k", "Wire", "Leitung"},
          {"L\xe1mpa", "Lamp", "Leuchte"}};
}
std::vector<DictionaryEntry>& Dictionary() {
  static std::vector<DictionaryEntry> dictionary = BuiltInDictionary();
  return dictionary;
}

TranslationSettings DefaultTranslationSettings() {
  TranslationSettings t;
  memset(&t, 0, sizeof t);
  t.options = DC_TRANSLATE_SHOWN | DC_TRANSLATE_FIRST;
  t.lineDistance = 1.5;
  return t;
}
TranslationSettings& Translation() {
  static TranslationSettings t = DefaultTranslationSettings();
  return t;
}

// ---- The bitmap cache ----

BitmapCacheEntry g_bitmapCache[DC_BITMAP_CACHE_ENTRIES];
constexpr int32_t kDefaultMaximumBlock = 1 << 20;
int32_t g_maximumBlock = kDefaultMaximumBlock;
double g_reductionThreshold = 2.0;
int32_t g_fullSizeCopy = 0;

void FreeScreenCopy(BitmapScreenCopy& copy) {
  if (!copy.inUse) return;
  if (copy.memoryDc) {
    if (copy.previousBitmap) SelectObject(copy.memoryDc, copy.previousBitmap);
    if (copy.previousBrush) SelectObject(copy.memoryDc, copy.previousBrush);
    DeleteDC(copy.memoryDc);
  }
  if (copy.bitmap) DeleteObject(copy.bitmap);
  memset(&copy, 0, sizeof copy);
}

void FreeEntry(BitmapCacheEntry& e) {
  if (e.header) {
    if (auto* head = static_cast<BitmapHeaderBlock*>(GlobalLock(e.header))) {
      if (head->bandTable) {
        if (auto* table = static_cast<BitmapBandTable*>(GlobalLock(head->bandTable))) {
          for (BitmapScreenCopy& copy : table->copies) FreeScreenCopy(copy);
          BitmapBand* bands = reinterpret_cast<BitmapBand*>(table + 1);
          for (int i = 0; i < table->bandCount; ++i)
            if (bands[i].pixels) GlobalFree(bands[i].pixels);
          GlobalUnlock(head->bandTable);
        }
        GlobalFree(head->bandTable);
      }
      GlobalUnlock(e.header);
    }
    GlobalFree(e.header);
  }
  memset(&e, 0, sizeof e);
}

}  // namespace

WIN32_API BitmapCacheEntry* GetBitmapCache(void) { return g_bitmapCache; }
WIN32_API int32_t GetMaximumBlockSize(void) { return g_maximumBlock; }
WIN32_API void GetBitmapCopySettings(double* reductionThreshold, int32_t* fullSize) {
  if (reductionThreshold) *reductionThreshold = g_reductionThreshold;
  if (fullSize) *fullSize = g_fullSizeCopy;
}
WIN32_API void DrawcoreSetMaximumBlockSize(int32_t bytes) { g_maximumBlock = bytes > 0 ? bytes : kDefaultMaximumBlock; }
WIN32_API void DrawcoreSetBitmapCopySettings(double reductionThreshold, int32_t fullSize) {
  g_reductionThreshold = reductionThreshold;
  g_fullSizeCopy = fullSize;
}
WIN32_API void DrawcoreFreeBitmapCache(void) {
  for (BitmapCacheEntry& e : g_bitmapCache) FreeEntry(e);
}

namespace drawcore {
void ResetOutputTablesForTests() {
  DrawcoreFreeBitmapCache();
  g_maximumBlock = kDefaultMaximumBlock;
  g_reductionThreshold = 2.0;
  g_fullSizeCopy = 0;
  ShapeTable() = BuiltInShapeTable();
  SpecialLines() = BuiltInSpecialLines();
  Dictionary() = BuiltInDictionary();
  Translation() = DefaultTranslationSettings();
}
}  // namespace drawcore

WIN32_API HBITMAP GetPatternBitmap(int number) {
  if (number < 0 || number >= DC_PATTERN_BITMAPS) return nullptr;
  // Kept while the bitmap lives (a test's fresh start may have dropped every GDI object).
  HBITMAP& bitmap = g_patterns[number];
  if (!bitmap || GetObjectType(bitmap) != OBJ_BITMAP) {
    uint8_t rows[8];
    PatternRows(number, rows);
    // Rows of a device bitmap are whole 16-bit words; the motif is the clear bits, which a pattern
    // brush draws in the text colour (the set ones take the background).
    uint8_t words[16] = {};
    for (int r = 0; r < 8; ++r) words[2 * r] = static_cast<uint8_t>(~rows[r]);
    bitmap = CreateBitmap(8, 8, 1, 1, words);
  }
  return bitmap;
}

WIN32_API int GetSpecialLineCount(void) { return static_cast<int>(SpecialLines().size()); }

WIN32_API const SpecialLineDefinition* GetSpecialLine(int index) {
  const std::vector<SpecialLineDefinition>& lines = SpecialLines();
  return index >= 0 && index < static_cast<int>(lines.size()) ? &lines[index] : nullptr;
}

WIN32_API void DrawcoreSetSpecialLines(const SpecialLineDefinition* lines, int count) {
  if (!lines) {
    SpecialLines() = BuiltInSpecialLines();
    return;
  }
  SpecialLines().assign(lines, lines + std::max(count, 0));
}

WIN32_API void GetTranslationSettings(TranslationSettings* settings) {
  if (!settings) return;
  *settings = Translation();
  const ApplDllVezMu* host = drawcore::Host();
  if (host && host->display_translation_settings) memcpy(&settings->enabled, host->display_translation_settings, 4);
}

WIN32_API void DrawcoreSetTranslationSettings(const TranslationSettings* settings) {
  Translation() = settings ? *settings : DefaultTranslationSettings();
}

WIN32_API void DrawcoreAddTranslation(const char* text, const char* first, const char* second) {
  if (!text) {
    Dictionary() = BuiltInDictionary();
    return;
  }
  Dictionary().push_back({text, first ? first : "", second ? second : ""});
}

WIN32_API int TranslateText(const char* text, int length, char* out, int32_t* outLength, int mode) {
  if (!out) return 0;
  const std::string source = text ? std::string(text, strnlen(text, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(DC_MAX_TEXT_LENGTH))))) : "";
  std::string result = source;
  int found = 0;
  for (const DictionaryEntry& e : Dictionary())
    if (e.text == source && (mode == 1 || mode == 2)) {
      result = mode == 1 ? e.first : e.second;
      found = 1;
      break;
    }
  result.resize(std::min<size_t>(result.size(), DC_MAX_TEXT_LENGTH));
  memcpy(out, result.c_str(), result.size() + 1);
  if (outLength) *outLength = static_cast<int32_t>(result.size());
  return found;
}

WIN32_API void TranslateTranszfom(int fixedSize, double height, double angle, double lineDistance,
                                  DrawPoint* position) {
  if (!position) return;
  const DrawingSettingsBlock& s = drawcore::Settings();
  const double h = fixedSize && s.scaleY > 0 ? height * s.scaleY : height;
  const double step = h * lineDistance;
  // The next line lies below the text: a quarter turn clockwise from its direction.
  const double a = angle * 3.14159265358979323846 / 180.0;
  position->x += step * sin(a);
  position->y -= step * cos(a);
}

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
