// Plate cut-out plans, the dimension-chain drawing and the paste-block transform.
//
// The plate record and its cut-out layout are exchanged with the module libraries by pointer and
// copied byte for byte, so their layouts are fixed here and checked by the compiler. All plate
// quantities are millimetres of the real plate (the drawing units); the first dimension distance,
// the chain spacing and the sizes of the dimension style are paper millimetres, divided by the
// drawing scale of the host's drawing-size block.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "records/style_records.h"

#pragma pack(push, 1)

// The host's dimension style (152 bytes), as the dimension chooser (SetDimensioning) keeps it.
struct DimensionStyleData {
  LineStyleData dimensionLine;  // 0
  LineStyleData extensionLine;  // 12: also the leader lines of the number labels
  TextStyleData text;           // 24: TextMeret non-zero = sizes are paper millimetres
  // 76: kind (symbol_set), type (symbol_number; kind 0 type 3 = oriented arrows), the arrow size
  // (width) and a second size (height).
  SymbolStyleData arrow;
  int32_t decimals;             // 112
  double textDistance;          // 116: distance of the values from the line
  double spacing;               // 124: spacing between stacked dimension lines
  double overshoot;             // 132: extension lines beyond the dimension line
  double lineExtension;         // 140: the dimension line beyond its end points
  uint8_t flags148[2];          // 148
  uint8_t extensionLines;       // 150: non-zero = extension lines reach towards the points
  uint8_t flag151;              // 151
};

// One mounting plate (458 bytes).
struct PlateCutOutRecord {
  char version[6];              // "V10.0"
  uint8_t reserved_6[12];
  LineStyleData outlineLine;    // 18: the plate outline
  LineStyleData innerLine;      // 30: the usable area inside the margins
  LineStyleData outerCircleLine;  // 42: the room a device needs
  LineStyleData holeLine;       // 54: the cut-out itself
  LineStyleData crossLine;      // 66: centre crosses
  LineStyleData overflowLine;   // 78: the warning cross of a cut-out that does not fit
  TextStyleData labelText;      // 90: number labels; TextHeigth in paper millimetres
  LineStyleData labelFrameLine; // 142
  double firstDistance;         // 154: plate edge to the first dimension line (paper mm)
  DimensionStyleData dimension; // 162: spacing at 286, overshoot at 294
  int32_t orientation;          // 314: PLATE_ROWS_* bits
  int32_t alignment;            // 318: 0 top, 1 centre, 2 bottom
  int32_t placement;            // 322: PLATE_DIM_* bits
  int32_t chainOptions;         // 326: PLATE_CHAIN_* bits
  int32_t centreCrosses;        // 330: non-zero = a cross on every cut-out
  int32_t lockFlags;            // 334: PLATE_LOCK_* bits
  double width;                 // 338
  double depth;                 // 346
  double topMargin;             // 354
  double bottomMargin;          // 362
  double rightMargin;           // 370
  double leftMargin;            // 378
  double gap;                   // 386: clear distance between cut-outs and to the margins
  uint8_t reserved_394[62];
  uint16_t trailing;            // 456: carried unchanged
};

enum { PLATE_LAYOUT_ITEMS = 257 };

// One cut-out of a layout (24 bytes).
struct PlateCutOutItem {
  int32_t id;          // the labels' sequence number is id + 1
  int32_t number;      // the device number
  double holeDiameter;
  double outerDiameter;
};

// The cut-outs of one plate: 8 + 24 n bytes; callers allocate room for 257 items (6176 bytes).
struct PlateCutOutLayout {
  char header[6];
  uint16_t count;
  PlateCutOutItem items[PLATE_LAYOUT_ITEMS];
};

// A dimension chain: the points lie along the chain's local X axis; the chain's local (0, 0) goes
// to the start point, turned by the angle.
struct DimensionChainCall {
  DimensionStyleData style;
  int32_t count;        // points; at most 256 are used
  const double* lengths;  // [0] offset of the first point, [k] distance from point k - 1 to point k
  const double* witnesses;  // per point: direction (0 < d <= 180: towards +Y), witness length
  double startX, startY;
  double angle;         // degrees
  double valueFactor;   // every printed value is multiplied by it
};

#pragma pack(pop)

enum {
  PLATE_ROWS_LEFT = 0x1,
  PLATE_ROWS_RIGHT = 0x2,   // mirror in X
  PLATE_ROWS_TOP = 0x4,
  PLATE_ROWS_BOTTOM = 0x8,  // mirror in Y
  PLATE_LOCK_SIZE = 0x1,
  PLATE_LOCK_MARGINS = 0x2,
  // Chain options.
  PLATE_GAP_LEFT = 0x1,
  PLATE_GAP_RIGHT = 0x2,
  PLATE_GAP_TOP = 0x4,
  PLATE_GAP_BOTTOM = 0x8,
  PLATE_CENTRE_LEFT = 0x10,
  PLATE_CENTRE_RIGHT = 0x20,
  PLATE_CENTRE_TOP = 0x40,
  PLATE_CENTRE_BOTTOM = 0x80,
  PLATE_LABELS = 0x200,
  PLATE_LABEL_SEQUENCE = 0x400,
  PLATE_LABEL_FRAMED = 0x800,
  PLATE_LABEL_ROUNDED = 0x1000,
  // Paste transform flags.
  PASTE_MIRROR_X = 0x1,
  PASTE_MIRROR_Y = 0x2
};

#ifdef __cplusplus
static_assert(sizeof(DimensionStyleData) == 152, "dimension style");
static_assert(offsetof(DimensionStyleData, text) == 24 && offsetof(DimensionStyleData, arrow) == 76 &&
                  offsetof(DimensionStyleData, decimals) == 112 && offsetof(DimensionStyleData, spacing) == 124 &&
                  offsetof(DimensionStyleData, overshoot) == 132 && offsetof(DimensionStyleData, extensionLines) == 150,
              "dimension style fields");
static_assert(sizeof(PlateCutOutRecord) == 458, "plate record");
static_assert(offsetof(PlateCutOutRecord, labelText) == 90 && offsetof(PlateCutOutRecord, labelFrameLine) == 142 &&
                  offsetof(PlateCutOutRecord, firstDistance) == 154 && offsetof(PlateCutOutRecord, dimension) == 162 &&
                  offsetof(PlateCutOutRecord, orientation) == 314 && offsetof(PlateCutOutRecord, width) == 338 &&
                  offsetof(PlateCutOutRecord, gap) == 386 && offsetof(PlateCutOutRecord, trailing) == 456,
              "plate record fields");
static_assert(sizeof(PlateCutOutItem) == 24, "layout item");
static_assert(sizeof(PlateCutOutLayout) == 6176 && offsetof(PlateCutOutLayout, items) == 8, "layout");
static_assert(sizeof(DimensionChainCall) == 164 + 2 * sizeof(void*) + 24, "chain call (196 bytes on 32-bit)");
#endif

WIN32_BEGIN_DECLS

// Draws the cut-out plan of the plate into the host's paste store (records already there are
// moved with it) and leaves the sheet store current. A null layout draws the outline and the size
// and margin dimensions only. A non-zero beep sounds one warning beep when a cut-out does not fit.
// The value factor multiplies every printed dimension value.
WIN32_API void LemezKivagasGraphfic(PlateCutOutRecord* plate, PlateCutOutLayout* layout, int beep, double valueFactor);
// Draws one dimension chain into the current store.
WIN32_API int LineMeretHaloGeneralTransz(DimensionChainCall chain);
// Moves, turns and mirrors (PASTE_MIRROR_*) every record of the current store once.
WIN32_API void PasteBlockkTranszformacio(double dx, double dy, double angle, int mirror);
// Edits the plate in the view dialog "Lemez_KivagasTerv_Box" with a preview of the layout (or of
// an example layout when null). 1 when the user confirmed a change (the record then holds it),
// else 0 with the record as it was.
WIN32_API int SetPlateCutOutWiew(HWND parent, PlateCutOutRecord* plate, PlateCutOutLayout* layout);

WIN32_END_DECLS
