// The current symbol of the single-line module and its graphics: the symbol's drawing read from
// its symbol store into the paste store, and turned there into one symbol group (head 248, the
// symbol's records, optionally mirrored and recoloured in the single-line symbol colour, an
// optional designation text, tail 249) that the placement commands paste; the single-line symbol
// line settings (User.ini [SymbolLine]).
#pragma once

#include <stdint.h>

#include <drawcore.h>

#include "records/style_records.h"

namespace linova {

constexpr int kMostSymbolDrawingBytes = 128000;
constexpr int kSymbolNameBytes = 36;
constexpr int kMirrorX = 1;
constexpr int kMirrorY = 2;

// The symbol that is being placed (module-wide).
struct CurrentSymbolState {
  int kind = 0;                  // 4..7, 0 none
  int number = 0;                // above 2048: the certified store's symbol n - 2048 (kinds 4, 5)
  char name[kSymbolNameBytes] = {0};
  int32_t apparatus = 0;         // device record number, 0 for a plain symbol
  uint8_t cabinetFlag = 0;       // kind 7, filled by the symbol choice
  int mirror = 0;                // kMirrorX | kMirrorY
  bool designationOn = false;    // the equipment commands' designation text
  char designation[64] = {0};
  DrawPoint designationAt{0, 0};
  double designationAngle = 0;
  TextStyleData designationStyle{};
};
CurrentSymbolState& CurrentSymbol();

// [SymbolLine]: "LineSet" 0..1, "Color", "Widht", "Style" 0..7, "ExampleRotate" 0..1.
struct SymbolLineSettings {
  int32_t lineSet = 0;
  int32_t colour = 0;
  int32_t width = 0;
  int32_t style = 0;
  int32_t exampleRotate = 0;
};
struct SymbolLineState {
  SymbolLineSettings stored;   // as the module holds them
  SymbolLineSettings asRead;   // as read, for the write of changed keys
  bool read = false;
  // The working copy used while a symbol is placed: the stored values with style 0 and width 4.
  int32_t workingLineSet = 0;
  LineStyleData workingStyle{0, 0, 4};
  char lengthUnit[16] = {0};   // host text 58
  bool lengthUnitLoaded = false;
};
SymbolLineState& SymbolLines();

// Read once per module load; written (changed keys only) at module close.
void ReadSymbolLineSettings();
void WriteSymbolLineSettings();
// The working copy taken from the stored values (style 0, width 4).
void RefreshWorkingSymbolLine();
// Host text 58 (at most 15 characters), loaded once: the unit suffix of shown lengths and angles.
const char* LoadLengthUnitText();

// The current symbol's drawing into the paste store; false when nothing was loaded (no symbol,
// the store does not open or is of another signature, the certified store is not open, the
// element has no drawing, or the drawing is longer than 128000 bytes: refused, reported once).
bool LoadCurrentSymbolGraphics();
// A symbol as its store holds it: present when its element exists with at least two segments (the
// drawing and the attributes); its name is the element's name (at most 35 characters). Not
// present when the number is below 1 or its store does not open.
struct SymbolStoreEntry {
  bool present = false;
  char name[kSymbolNameBytes] = {0};
};
SymbolStoreEntry LookUpSymbolEntry(int kind, int number);
// The paste store's records become the symbol group of the current symbol; `mirror` bit 0 X, bit
// 1 Y. Returns the host's answer to switching the element length check on again.
int BuildSymbolPasteBlock(int mirror);

// The store's drawing segment (a paste store image: a 13-byte prefix, then records) into the
// paste store; false for a segment longer than 128000 bytes (refused, named by `what`) or none.
bool LoadSymbolSegmentIntoPaste(int unit, int element, const char* what);

}  // namespace linova
