// Records of the symbol stores and of arrangement graphics: the symbol frame record (segment 1 of
// a frame element), the certified link record (segment 4 of a symbol or frame), the arrangement
// record of device types, nominal values and arrangement symbols, and the symbol designation.
#pragma once

#include <stddef.h>
#include <stdint.h>

#define SYMBOL_FRAME_BYTES 1642
#define SYMBOL_DESIGNATION_BYTES 50
#define SYMBOL_GRAPHICS_BYTES 128000
#define ARRANGEMENT_RECORD_BYTES 4210
#define CERTIFIED_LINK_BYTES 28
#define FRAME_CONNECT_POINTS 16
#define ARRANGEMENT_SYMBOLS 8
#define ARRANGEMENT_OUTLINE_POINTS 255
#define ARRANGEMENT_OUTLINE_SLOTS 256   // one slot more than the outline uses: SetLine's whole line

#pragma pack(push, 1)

// Where a text of a frame variant goes: position, angle and text size code.
struct TextPlacement {
  float x;
  float y;
  float angle;
  int16_t sizeCode;
};

// The four variant rectangles of a frame: left x, lower y, right x, upper y, one value per variant.
struct FrameCoordinates {
  float left[4];
  float lower[4];
  float right[4];
  float upper[4];
};

// One connection point of a frame: its position and its name placement in each of the variants.
struct FrameConnectPoint {
  float position[4][2];
  TextPlacement name[4];
};

struct SymbolFrameRecord {
  int16_t connectPointCount;                          // at most 16
  FrameCoordinates frame;                             // 2
  TextPlacement deviceSign[4];                        // 66
  TextPlacement pageReference[4];                     // 122
  FrameConnectPoint connectPoints[FRAME_CONNECT_POINTS];  // 178
  TextPlacement freeText[4];                          // 1586
};

// Segment 4 of a symbol or frame: its link to a certified symbol.
struct CertifiedLinkRecord {
  char tag[6];             // "V10.0"
  int32_t linkedSymbol;    // above 2048: a certified symbol
  int16_t value10;
  uint8_t reserved_12[16];
};

// A point of an arrangement outline (x, y), laid out as Drawcore's DrawPoint.
struct ArrangementPoint {
  double x;
  double y;
};

// The arrangement (mounting-surface) graphic of a device type, nominal value or arrangement symbol.
struct ArrangementRecord {
  float extents[4];                          // the stored view window: smallest x, largest x, smallest y, largest y
  float dimensions[3];                       // 16: the outer dimensions in mm (x, y, z: width, height, depth)
  // 28: the name caption, placed as a frame's captions are: its point, its angle in degrees (0 or
  // 90, the text style's direction) and its text position (the text style's anchor 0..8, preset
  // from the arrangement text style of the data-system state record). Its height is the style's.
  float textX;
  float textY;
  float textAngle;                           // 36
  int16_t textSizeCode;                      // 40: the text position
  int16_t symbolCount;                       // 42: at most 8
  float symbolX[ARRANGEMENT_SYMBOLS];        // 44
  float symbolY[ARRANGEMENT_SYMBOLS];        // 76
  int16_t outlineCount;                      // 108: 0 = no outline, at most 255
  ArrangementPoint outline[ARRANGEMENT_OUTLINE_SLOTS];  // 110: the outline points as Drawcore's SetLine takes them
  int32_t ipCode;                            // 4206: the IP protection code
};

#pragma pack(pop)

static_assert(sizeof(TextPlacement) == 14, "text placement");
static_assert(sizeof(FrameConnectPoint) == 88, "frame connection point");
static_assert(sizeof(SymbolFrameRecord) == SYMBOL_FRAME_BYTES, "symbol frame");
static_assert(offsetof(SymbolFrameRecord, frame) == 2 && offsetof(SymbolFrameRecord, deviceSign) == 66 &&
                  offsetof(SymbolFrameRecord, pageReference) == 122 &&
                  offsetof(SymbolFrameRecord, connectPoints) == 178 && offsetof(SymbolFrameRecord, freeText) == 1586,
              "symbol frame fields");
static_assert(sizeof(CertifiedLinkRecord) == CERTIFIED_LINK_BYTES && offsetof(CertifiedLinkRecord, linkedSymbol) == 6 &&
                  offsetof(CertifiedLinkRecord, value10) == 10,
              "certified link");
static_assert(sizeof(ArrangementRecord) == ARRANGEMENT_RECORD_BYTES, "arrangement record");
static_assert(offsetof(ArrangementRecord, textX) == 28 && offsetof(ArrangementRecord, textAngle) == 36 &&
                  offsetof(ArrangementRecord, textSizeCode) == 40 && offsetof(ArrangementRecord, symbolCount) == 42 &&
                  offsetof(ArrangementRecord, symbolX) == 44 && offsetof(ArrangementRecord, symbolY) == 76 &&
                  offsetof(ArrangementRecord, outlineCount) == 108 && offsetof(ArrangementRecord, outline) == 110 &&
                  offsetof(ArrangementRecord, dimensions) == 16 && offsetof(ArrangementRecord, ipCode) == 4206,
              "arrangement record fields");
