// The host's drawing-attribute records: text, line, brush, fill and symbol styles.
// They are stored byte-packed wherever they occur (the project settings record, the system
// state block, the application record, typed settings and the drawing-settings block), so the
// layouts below are fixed and checked by the compiler.
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)

// One text style, 52 bytes.
struct TextStyleData {
  int32_t TextColor;      // colour index
  int32_t TextItalic;     // 0/1
  int32_t TextBold;       // 0/1
  int32_t TextUnderline;  // 0/1
  int32_t TextPosition;   // anchor (justification) code 0..8
  int32_t TextMeret;      // size mode
  uint8_t TextAtlatszo;   // transparent, 0/1
  uint8_t Atfordul;       // turned over (vertical texts), 0/1
  // Byte 26 names one of the host's fonts when the host fills the style; the project defaults
  // leave it 0.
  uint8_t font_number;
  // The host's translation flag of the text; 0 in the project defaults.
  uint8_t translation_flag;
  double TextWidht;      // character width (mm)
  double TextHeigth;     // character height (mm)
  double TextDirection;  // angle in degrees
};

// One line style, 12 bytes.
struct LineStyleData {
  int32_t LineStyle;  // dash kind
  int32_t LineColor;  // colour index
  int32_t LineWidht;  // width index
};

// One brush, 12 bytes.
struct BrushStyleData {
  int32_t BrushStyle;
  int32_t BrushColor;  // colour index
  int32_t BrushType;
};

// A filling as the settings store it, 16 bytes: the brush and the pie flag beside it.
struct FillStyleData {
  BrushStyleData brush;
  int32_t pie;  // pie flag
};

// One symbol style, 36 bytes.
struct SymbolStyleData {
  int32_t symbol_set;
  int32_t symbol_number;
  int32_t attributes[3];  // follow the host's symbol drawing; zero in every default
  double width;           // symbol size (mm)
  double height;
};

#pragma pack(pop)

static_assert(sizeof(TextStyleData) == 52);
static_assert(offsetof(TextStyleData, TextColor) == 0);
static_assert(offsetof(TextStyleData, TextItalic) == 4);
static_assert(offsetof(TextStyleData, TextBold) == 8);
static_assert(offsetof(TextStyleData, TextUnderline) == 12);
static_assert(offsetof(TextStyleData, TextPosition) == 16);
static_assert(offsetof(TextStyleData, TextMeret) == 20);
static_assert(offsetof(TextStyleData, TextAtlatszo) == 24);
static_assert(offsetof(TextStyleData, Atfordul) == 25);
static_assert(offsetof(TextStyleData, font_number) == 26);
static_assert(offsetof(TextStyleData, translation_flag) == 27);
static_assert(offsetof(TextStyleData, TextWidht) == 28);
static_assert(offsetof(TextStyleData, TextHeigth) == 36);
static_assert(offsetof(TextStyleData, TextDirection) == 44);

static_assert(sizeof(LineStyleData) == 12);
static_assert(offsetof(LineStyleData, LineStyle) == 0);
static_assert(offsetof(LineStyleData, LineColor) == 4);
static_assert(offsetof(LineStyleData, LineWidht) == 8);

static_assert(sizeof(BrushStyleData) == 12);
static_assert(offsetof(BrushStyleData, BrushStyle) == 0);
static_assert(offsetof(BrushStyleData, BrushColor) == 4);
static_assert(offsetof(BrushStyleData, BrushType) == 8);

static_assert(sizeof(FillStyleData) == 16);
static_assert(offsetof(FillStyleData, brush) == 0);
static_assert(offsetof(FillStyleData, pie) == 12);

static_assert(sizeof(SymbolStyleData) == 36);
static_assert(offsetof(SymbolStyleData, symbol_set) == 0);
static_assert(offsetof(SymbolStyleData, symbol_number) == 4);
static_assert(offsetof(SymbolStyleData, attributes) == 8);
static_assert(offsetof(SymbolStyleData, width) == 20);
static_assert(offsetof(SymbolStyleData, height) == 28);
