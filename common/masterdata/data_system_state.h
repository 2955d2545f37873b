// The data-system state record: the 955 bytes that the central library's LoadDataBaseState fills
// at module start (defaults, then the master-data folder's "Tabulon.Ini" over them). It holds the
// drawing settings of the master-data drawings: the frame and arc styles, the text styles of
// terminal names, device signs, page references and free texts with their sample texts, and the
// styles of arrangement drawings. The module keeps one for its lifetime.
//
// A text style here keeps its int16 size code 16 bytes into the style (where TextStyleData has
// its position field); TextStyleSizeCode and SetTextStyleSizeCode reach it by those bytes.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records/style_records.h"

#pragma pack(push, 1)

struct DataSystemStateRecord {
  uint8_t unchanged;                    // 0: 255 while unchanged since loaded
  LineStyleData frameLine;              // 1
  FillStyleData frameBrush;             // 13
  LineStyleData arcStyle;               // 29
  TextStyleData terminalNameStyle;      // 41
  uint8_t reserved_93[5];
  TextStyleData deviceSignStyle;        // 98 (its height at 134)
  char deviceSignSample[17];            // 150
  FillStyleData arrangementBrush;       // 167
  SymbolStyleData arrangementSymbol;    // 183
  TextStyleData arrangementTextStyle;   // 219 (its size code at 235)
  LineStyleData arrangementOutline;     // 271
  char arrangementText[29];             // 283
  TextStyleData pageReferenceStyle;     // 312 (height at 348, box angle at 356)
  char pageReferencePrefix[9];          // 364
  char pageReferenceSuffix[9];          // 373
  double pageReferenceOffsetX;          // 382
  double pageReferenceOffsetY;          // 390
  uint8_t reserved_398[6];
  char terminalSuffix[9];               // 404
  TextStyleData freeTextStyle;          // 413
  char freeTextSample[64];              // 465
  uint8_t reserved_529[426];
};

#pragma pack(pop)

static_assert(sizeof(DataSystemStateRecord) == 955, "data-system state record");
static_assert(offsetof(DataSystemStateRecord, frameBrush) == 13 && offsetof(DataSystemStateRecord, arcStyle) == 29 &&
                  offsetof(DataSystemStateRecord, terminalNameStyle) == 41 &&
                  offsetof(DataSystemStateRecord, deviceSignStyle) == 98 &&
                  offsetof(DataSystemStateRecord, deviceSignSample) == 150 &&
                  offsetof(DataSystemStateRecord, arrangementBrush) == 167 &&
                  offsetof(DataSystemStateRecord, arrangementSymbol) == 183 &&
                  offsetof(DataSystemStateRecord, arrangementTextStyle) == 219 &&
                  offsetof(DataSystemStateRecord, arrangementOutline) == 271 &&
                  offsetof(DataSystemStateRecord, arrangementText) == 283 &&
                  offsetof(DataSystemStateRecord, pageReferenceStyle) == 312 &&
                  offsetof(DataSystemStateRecord, pageReferencePrefix) == 364 &&
                  offsetof(DataSystemStateRecord, pageReferenceSuffix) == 373 &&
                  offsetof(DataSystemStateRecord, pageReferenceOffsetX) == 382 &&
                  offsetof(DataSystemStateRecord, pageReferenceOffsetY) == 390 &&
                  offsetof(DataSystemStateRecord, terminalSuffix) == 404 &&
                  offsetof(DataSystemStateRecord, freeTextStyle) == 413 &&
                  offsetof(DataSystemStateRecord, freeTextSample) == 465,
              "data-system state fields");

namespace common {

// The module's record (zero until the module start loads it).
DataSystemStateRecord& DataSystemState();

// The int16 size code 16 bytes into a text style of the master-data settings.
int16_t TextStyleSizeCode(const TextStyleData& style);
void SetTextStyleSizeCode(TextStyleData* style, int16_t code);

}  // namespace common
