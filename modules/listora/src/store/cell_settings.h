// The cell settings of the six graphic lists inside the list state "DataList.Sta": how many
// characters of an item's name a cell shows, which texts and turned views it carries, the size of
// the picture (real size times a scale, or a fixed area in drawing millimetres) with its margins,
// and how many cells go in a row. Integers are 4 bytes (0 off, 1 on), lengths and counts 1 byte,
// sizes doubles in millimetres; the offsets in the comments are those of the whole block.
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)
// The picture size of a scaled cell, 88 bytes.
struct ScaledPictureSettings {
  double scale;          // one factor of the scale table
  double realWidth;      // scaled mode: the real size and the picture origin's offsets
  double realHeight;
  double realOffsetA;    // left
  double realOffsetB;    // bottom
  double fixedWidth;     // fixed mode: the picture area and offsets in drawing millimetres
  double fixedHeight;
  double fixedOffsetA;
  double fixedOffsetB;
  double marginA;        // the vertical dimension line at the right, 0..20
  double marginB;        // the horizontal one at the top, 0..20
};

// The frame list ("KeretBeallit"), at 114.
struct KeretListSettings {
  uint8_t nameLength;        // 5..36
  int32_t identifierTexts;   // identifier and turned texts with their assignments
  int32_t areaText;
  int32_t connectionText;
  int32_t turnedViews[3];    // extra views turned by 90, 180, 270 degrees
  uint8_t cellsPerRow;
};

// The circuit symbol list ("SzimbolBeallit"), at 140.
struct SzimbolListSettings {
  uint8_t nameLength;
  int32_t identifierTexts;
  int32_t drawFrame;         // the symbol's frame drawn with the picture
  int32_t frameNameText;
  uint8_t frameNameLength;
  int32_t frameNumberText;
  int32_t designationsText;
  int32_t turnedViews[3];
  uint8_t cellsPerRow;
};

// The single-line symbol list ("EgyvonalBeallit"), at 175.
struct EgyvonalListSettings {
  uint8_t nameLength;
  int32_t identifierText;
  uint8_t cellsPerRow;
};

// The arrangement symbol list ("ElrendezBeallit"), at 181.
struct ElrendezListSettings {
  uint8_t nameLength;
  int32_t identifierText;
  int32_t fixingPoints;      // the fixing points drawn
  int32_t fixingPointList;   // the fixing points listed with their coordinates
  int32_t keepLayer2;        // the records of layer 2 of the symbol drawing kept
  int32_t dimensionLines;
  int32_t ownText;
  int32_t sizeTexts;         // width, height, depth, protection class
  int32_t scaledMode;        // 1 scaled, 0 fixed
  ScaledPictureSettings picture;
  uint8_t cellsPerRow;
};

// The cabinet list ("SzekrenyBeallit"), at 303: no fixing points and no dimension lines.
struct SzekrenyListSettings {
  uint8_t nameLength;
  int32_t identifierText;
  int32_t keepLayer2;
  int32_t ownText;
  int32_t sizeTexts;
  int32_t scaledMode;
  ScaledPictureSettings picture;
  uint8_t cellsPerRow;
};

// The device sheets ("KeszulekBeallit"), at 413: three sections, each with its switch; every sheet
// takes the page width, so no cells per row.
struct KeszulekListSettings {
  int32_t contentsTable;       // a table of contents at the end of the list
  int32_t identifierShown;
  int32_t symbolsSection;
  int32_t symbolName;
  uint8_t symbolNameLength;
  int32_t symbolNumber;
  int32_t frameName;
  uint8_t frameNameLength;
  int32_t frameNumber;
  int32_t longConnectionTexts;  // long texts of the box connection points
  uint8_t reserved_447;         // 20, no dialog sets it
  int32_t singleLineSection;
  int32_t singleLineName;
  uint8_t singleLineNameLength;
  int32_t singleLineNumber;
  int32_t arrangementSection;
  int32_t arrangementNameChoice;
  uint8_t arrangementNameLength;
  int32_t identifierText;
  int32_t fixingPoints;
  int32_t fixingPointList;
  int32_t keepLayer2;
  int32_t dimensionLines;
  int32_t ownText;
  int32_t sizeTexts;
  int32_t scaledMode;
  ScaledPictureSettings picture;
  int32_t sheetOption;
  int32_t onePerPage;
};
#pragma pack(pop)

static_assert(sizeof(ScaledPictureSettings) == 88, "scaled picture");
static_assert(sizeof(KeretListSettings) == 26 && offsetof(KeretListSettings, cellsPerRow) == 139 - 114, "frames");
static_assert(sizeof(SzimbolListSettings) == 35 && offsetof(SzimbolListSettings, frameNameLength) == 153 - 140 &&
                  offsetof(SzimbolListSettings, turnedViews) == 162 - 140 &&
                  offsetof(SzimbolListSettings, cellsPerRow) == 174 - 140,
              "circuit symbols");
static_assert(sizeof(EgyvonalListSettings) == 6 && offsetof(EgyvonalListSettings, cellsPerRow) == 180 - 175,
              "single-line symbols");
static_assert(sizeof(ElrendezListSettings) == 122 && offsetof(ElrendezListSettings, scaledMode) == 210 - 181 &&
                  offsetof(ElrendezListSettings, picture) == 214 - 181 &&
                  offsetof(ElrendezListSettings, cellsPerRow) == 302 - 181,
              "arrangement symbols");
static_assert(sizeof(SzekrenyListSettings) == 110 && offsetof(SzekrenyListSettings, scaledMode) == 320 - 303 &&
                  offsetof(SzekrenyListSettings, picture) == 324 - 303 &&
                  offsetof(SzekrenyListSettings, cellsPerRow) == 412 - 303,
              "cabinets");
static_assert(sizeof(KeszulekListSettings) == 185 && offsetof(KeszulekListSettings, symbolNameLength) == 429 - 413 &&
                  offsetof(KeszulekListSettings, reserved_447) == 447 - 413 &&
                  offsetof(KeszulekListSettings, singleLineNameLength) == 456 - 413 &&
                  offsetof(KeszulekListSettings, arrangementNameLength) == 469 - 413 &&
                  offsetof(KeszulekListSettings, scaledMode) == 498 - 413 &&
                  offsetof(KeszulekListSettings, picture) == 502 - 413 &&
                  offsetof(KeszulekListSettings, sheetOption) == 590 - 413 &&
                  offsetof(KeszulekListSettings, onePerPage) == 594 - 413,
              "device sheets");

namespace listora {

constexpr int kMinNameLength = 5;
constexpr int kMaxNameLength = 36;
constexpr double kMaxMargin = 20;
// The largest real picture width of the arrangement list and device sheets, and of the cabinets.
constexpr double kArrangementWidthLimit = 1200;
constexpr double kCabinetWidthLimit = 2400;

// The defaults of the six records (every switch on, name lengths 5, the sizes of the tables).
void SetCellSettingsDefaults(KeretListSettings& k, SzimbolListSettings& s, EgyvonalListSettings& e,
                             ElrendezListSettings& a, SzekrenyListSettings& c, KeszulekListSettings& d);
// Brings the six records of a block read from a file into their ranges: switches 0/1 (else 1), name
// lengths 5..36, cells per row at least 1, a scale not in the scale table the kind's default,
// sizes and margins clamped as the dialogs clamp them (a size that is no number the default).
// The block is reached by offset (its fields are packed). True when a field changed.
bool CheckCellSettings(uint8_t* block, size_t size);

}  // namespace listora
