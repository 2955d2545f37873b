// The host-owned blocks that the host record ApplDllVezMu points to: the drawing-settings block
// (+137, 12256 bytes), the drawing-size block (+141, 15488 bytes), the group head record that the
// settings block points to, and the host's 60-byte page drawing descriptor (+9822). The system
// reads and writes these by byte offset, so every offset the system uses is fixed here; the other
// fields are Drawcore's own choice and are marked so. Unnamed bytes are reserved_NNN by offset.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records/style_records.h"
#include "drawcore/types.h"

enum {
  DC_SETTINGS_BLOCK_BYTES = 12256,
  DC_SIZE_BLOCK_BYTES = 15488,
  DC_LAYER_COUNT = 255,
  DC_TRANSFORM_LEVELS = 16,
  DC_GROUP_HEAD_BYTES = 196,    // fixed part of a group head (get_record_bytes (248) without items)
  DC_GROUP_BUFFER_BYTES = 32767, // the group head buffer: head and its attribute items
  DC_LOGICAL_POLYLINE_POINTS = 64
};

#pragma pack(push, 1)

// The drawing-settings block. It holds the element buffer (the current record that
// record_data_read fills, the Set* fillers fill and record_write and the draw calls use), the
// current style slots of the host choosers, the grid and point input, the view and the colours.
//
// Element buffer, by record type (Drawcore's layout unless an offset is the system's):
//   2, 6      line style (1182), point count (1194), points (1198); 6 adds the fill style (9798)
//   3, 7      line style, four arc points (9814: box corner 1, box corner 2, start, end; start ==
//             end is a full circle; the arc runs counter-clockwise), fill mode (9878); 7 adds the fill
//   5         text (9546), length (9674), insertion point (9678), text style (9694)
//   1, 4      symbol style (9922), insertion point (9958), factors (9974), angle (9990)
//   8         bitmap name (9998, 21 bytes), lower-left corner (10019), width, height
//   21, 22    line style, centre (9882), radii (9898), angle (9914, degrees), the arc's start and
//             end parameter angles (10058, radians) and its flags (10074, bit 0: an elliptic arc,
//             clear a whole ellipse); 22 adds the fill style and the arc fill mode (9878)
//   248       the group head buffer that groupHead points to
//   247       the attribute record buffer that attributeRecord points to
//   250       the 9 bytes of the current drawing record
// and for every type the record's own type, layer and graphic type (10051..10056).
struct DrawingSettingsBlock {
  int32_t changed;                      // 0: changed flag (the host's state file keeps it)
  uint8_t reserved_4[71];
  int32_t displayInt75;                 // 75, 79: display settings the editors clear
  int32_t displayInt79;
  int32_t rotationFlag;                 // 83: rotation of the user system on
  int32_t displayInt87;                 // 87
  int32_t rotationFlag2;                // 91: second rotation flag (cleared for some drawings)
  uint8_t reserved_95[4];
  int32_t displayInt99;                 // 99
  int32_t printBlackText;               // 103: texts (and lines, fills) printed black
  uint8_t drawBits;                     // 107: line/fill drawing bits
  uint8_t reserved_108[7];
  uint8_t pointMode;                    // 115: 0 grid snap, 1 free point, others: object snaps (grid here)
  int32_t pointInputOption;             // 116: point-input option (0, 1, 200)
  uint8_t reserved_120[10];
  double gridStepX;                     // 130: grid (snap) step X
  double gridStepY;                     // 138: grid (snap) step Y
  double displayReal146;                // 146, 154: display settings the editors clear
  double displayReal154;
  double rotationAngle;                 // 162: angle of the rotated user system (degrees)
  int32_t viewRect[4];                  // 170: screen rectangle of the view (left, top, right, bottom pixels)
  double frameMinX;                     // 186: drawing frame rectangle
  double frameMinY;                     // 194
  double frameMaxX;                     // 202
  double frameMaxY;                     // 210
  uint8_t reserved_218[32];
  double viewValues[4];                 // 250: the four view values (250, 258, 266, 274)
  uint8_t keptByStateFile[16];          // 282: 16 bytes the host's state file load keeps
  uint8_t reserved_298[156];
  DrawPoint currentPoint;               // 454: last point of the command = the search point
  // Drawcore's own fields from here to 1181.
  DrawPoint extentsMin;                 // 470: drawing extents (smallest x, y)
  DrawPoint extentsMax;                 // 486: (largest x, y)
  DrawPoint limitsMin;                  // 502: drawing limits
  DrawPoint limitsMax;                  // 518
  double unitsPerPixel;                 // 534: drawing units per screen pixel (ViewSet)
  double magnification;                 // 542: zoom factor (ViewSet)
  int32_t singleColourSwitch;           // 550: all output in one colour
  int32_t singleColour;                 // 554
  int32_t backgroundColour;             // 558: drawing background (IsWorkColorLow tests it)
  int32_t backgroundDisplay;            // 562: background layers shown in their own colour
  int32_t colourMode;                   // 566
  DrawPoint rubberOrigin;               // 570: origin of the rubber band
  double rubberAngle;                   // 586
  int32_t rubberOption;                 // 594
  uint8_t echoMode;                     // 598: point-input echo mode (PointInputModEcho)
  uint8_t reserved_599[583];
  LineStyleData elementLineStyle;       // 1182: style of the line record to write
  int32_t elementPointCount;            // 1194
  DrawPoint elementPoints[DC_MAX_LINE_POINTS];  // 1198
  int32_t inputPointCount;              // 5294: points of the running command (area-marking state)
  DrawPoint inputPoints[DC_MAX_INPUT_POINTS];   // 5298: the point-input (polygon) buffer
  uint8_t reserved_9378[80];
  LineStyleData currentLineStyle;       // 9458: line chooser slot (SetLineAttrib)
  uint8_t reserved_9470[76];
  char elementText[DC_TEXT_FIELD];      // 9546: text of the text record
  int32_t elementTextLength;            // 9674
  DrawPoint elementTextPoint;           // 9678: insertion point
  TextStyleData elementTextStyle;       // 9694: style of the text record to write
  TextStyleData currentTextStyle;       // 9746: text chooser slot (SetTextAttrib), the pending style
  // Drawcore's own element fields from here to 10113.
  FillStyleData elementFillStyle;       // 9798
  DrawPoint elementArc[4];              // 9814
  int32_t elementArcFillMode;           // 9878
  DrawPoint elementEllipseCentre;       // 9882
  DrawPoint elementEllipseRadii;        // 9898
  double elementEllipseAngle;           // 9914
  SymbolStyleData elementSymbolStyle;   // 9922
  DrawPoint elementSymbolPoint;         // 9958
  DrawPoint elementSymbolFactors;       // 9974
  double elementSymbolAngle;            // 9990
  char elementBitmapName[21];           // 9998
  DrawPoint elementBitmapCorner;        // 10019: lower-left corner
  double elementBitmapWidth;            // 10035
  double elementBitmapHeight;           // 10043
  uint8_t elementType;                  // 10051: type of the record read last
  uint8_t elementLayer;                 // 10052
  int32_t elementGraphicType;           // 10053
  // 10057: the state of what is being drawn (13, 16 and 6 are states the host paints in colours of
  // its own: highlighted, erased, preview)
  uint8_t elementState;
  double elementEllipseArcStart;        // 10058
  double elementEllipseArcEnd;          // 10066
  uint8_t elementEllipseFlags;          // 10074
  uint8_t reserved_10075[39];
  FillStyleData currentFillStyle;       // 10114: fill chooser slot (SetFilling)
  uint8_t reserved_10130[52];
  SymbolStyleData currentSymbolStyle;   // 10182: symbol chooser slot, point-symbol settings
  // Drawcore's own fields from here to 11384.
  uint8_t currentDimensionStyle[152];   // 10218: dimension chooser slot (SetDimensioning)
  uint8_t blockHeader[156];             // 10370: block name at +13 (50 bytes), frame x0 y0 x1 y1 at +63
  int32_t transformLevel;               // 10526: deepest transform level in use
  double transform[DC_TRANSFORM_LEVELS][3];  // 10530: per level x shift, y shift, angle (degrees)
  uint8_t reserved_10914[471];
  DrawPoint viewWindowMin;              // 11385: view window, lowest x and y
  DrawPoint viewWindowMax;              // 11401: highest x and y
  uint8_t reserved_11417[61];
  double scaleX;                        // 11478: drawing scale factors
  double scaleY;                        // 11486
  uint8_t reserved_11494[261];
  int32_t printCopies;                  // 11755
  int32_t paperOffsetX;                 // 11759
  int32_t paperOffsetY;                 // 11763
  double paperRateX;                    // 11767
  double paperRateY;                    // 11775
  int32_t writeGraphicType;             // 11783: graphic type of the records written next
  int32_t drawingStoreSize;             // 11787: the host's drawing memory size
  uint8_t reserved_11791[19];
  uint8_t* groupHead;                   // 11810: the group head buffer (DC_GROUP_BUFFER_BYTES)
  uint8_t* attributeRecord;             // 11814: the free attribute record buffer (type 247)
  uint8_t reserved_11818[134];
  int32_t colourTable[32];              // 11952: output colours (RGB) by colour number
  int32_t displayColours[9];            // 12080: 12080 .. 12112 (12100 example background)
  uint8_t reserved_12116[140];
};

// The drawing-size block: sheet size, scale and origin, colours, line widths, fonts and layers.
struct DrawingSizeBlock {
  int16_t changed;                      // 0: non-zero = sheet settings / page content changed
  uint8_t reserved_2[50];
  int16_t sheetWidth;                   // 52: millimetres
  int16_t sheetHeight;                  // 54
  uint8_t reserved_56[3];
  double scaleValue59;                  // 59: scale value kept with the scale text
  char scaleText[9];                    // 67: "M=1:10  "
  double gridSpacing76;                 // 76
  double drawingScale;                  // 84: drawing scale (1.0, 0.2 ...)
  int32_t colours[32];                  // 92: pen colours (RGB)
  double lineWidths[8];                 // 220: line widths in millimetres by width number
  int16_t textModeWord;                 // 284: 2 for pages with the title-block origin
  double originX;                       // 286: sheet origin
  double originY;                       // 294
  double textOffset302;                 // 302
  uint8_t reserved_310;
  double sheetGridX;                    // 311: grid steps stored with the sheet
  double sheetGridY;                    // 319
  uint8_t reserved_327;
  int16_t currentLayer;                 // 328: write layer (SetWriteLayer keeps it here too)
  char unitText[8];                     // 330: unit of lengths ("mm"), Drawcore's choice
  uint8_t reserved_338[24];
  char fonts[8][42];                    // 362: font table, 41-byte face name and a code byte each
  uint8_t reserved_698[2];
  int16_t layerStates[254];             // 700: state of layer n at [n - 1]: 0 hidden, 1 normal, 2 background
  char layerNames[DC_LAYER_COUNT][32];  // 1208: name of layer n at [n - 1]
  // Drawcore's own fields from here on.
  char sheetText[64];                   // 9368: sheet text ("TervLap..")
  int16_t connectionCircles;            // 9432
  int16_t potentialPriority;            // 9434
  int16_t dimensionDisplay;             // 9436
  int16_t markerLayer;                  // 9438: layer of the plan-marker records
  uint8_t reserved_9440[16];           // 9440: the example preview's switches (common/lists)
  // 9456: the current logical polyline that the modules share with the host's element tool: a
  // count, then DC_LOGICAL_POLYLINE_POINTS X values followed by as many Y values.
  int32_t logicalPointCount;
  double logicalPointsX[DC_LOGICAL_POLYLINE_POINTS];
  double logicalPointsY[DC_LOGICAL_POLYLINE_POINTS];
  uint8_t reserved_10484[5004];
};

// The fixed part of a group head (type 248) in the group head buffer; its attribute items follow
// (int16 size, 50-byte name, data). Drawcore reads only length, item bytes, the box, the insertion
// point, the angle and the corners (to place a group); bytes 128..195 are the callers' (a name and
// two short texts, or placement mode, layer-2 flag, symbol number and symbol kind).
struct GroupHeadRecord {
  int32_t length;          // 0: group length (members + 13 x their count + head + 30)
  int16_t itemBytes;       // 4: bytes of attribute items behind the fixed part
  int16_t itemCount;       // 6
  DrawPoint boxMin;        // 8
  DrawPoint boxMax;        // 24
  DrawPoint insertion;     // 40
  double angle;            // 56
  DrawPoint corners[4];    // 64
  uint8_t callerData[68];  // 128
};

// The host's page drawing descriptor (ApplDllVezMu +9822; SetOriginalDrawingSTROVANDataPage).
struct DrawingPageDescriptor {
  int16_t sheetCode1;      // 0
  int16_t sheetCode2;      // 2
  int16_t sheetWidth;      // 4
  int16_t sheetHeight;     // 6
  double drawingScale;     // 8
  double scaleValue59;     // 16
  double gridSpacing76;    // 24
  char scaleText[9];       // 32
  uint8_t reserved_41[19];
};

#pragma pack(pop)

#ifdef __cplusplus
#define DC_AT(T, f, o) static_assert(offsetof(T, f) == (o), #T "." #f)
static_assert(sizeof(DrawingSettingsBlock) == DC_SETTINGS_BLOCK_BYTES, "drawing-settings block");
DC_AT(DrawingSettingsBlock, displayInt75, 75);
DC_AT(DrawingSettingsBlock, rotationFlag, 83);
DC_AT(DrawingSettingsBlock, rotationFlag2, 91);
DC_AT(DrawingSettingsBlock, displayInt99, 99);
DC_AT(DrawingSettingsBlock, printBlackText, 103);
DC_AT(DrawingSettingsBlock, drawBits, 107);
DC_AT(DrawingSettingsBlock, pointMode, 115);
DC_AT(DrawingSettingsBlock, pointInputOption, 116);
DC_AT(DrawingSettingsBlock, gridStepX, 130);
DC_AT(DrawingSettingsBlock, gridStepY, 138);
DC_AT(DrawingSettingsBlock, displayReal146, 146);
DC_AT(DrawingSettingsBlock, rotationAngle, 162);
DC_AT(DrawingSettingsBlock, viewRect, 170);
DC_AT(DrawingSettingsBlock, frameMinX, 186);
DC_AT(DrawingSettingsBlock, frameMaxY, 210);
DC_AT(DrawingSettingsBlock, viewValues, 250);
DC_AT(DrawingSettingsBlock, keptByStateFile, 282);
DC_AT(DrawingSettingsBlock, currentPoint, 454);
DC_AT(DrawingSettingsBlock, echoMode, 598);
DC_AT(DrawingSettingsBlock, elementLineStyle, 1182);
DC_AT(DrawingSettingsBlock, elementPointCount, 1194);
DC_AT(DrawingSettingsBlock, elementPoints, 1198);
DC_AT(DrawingSettingsBlock, inputPointCount, 5294);
DC_AT(DrawingSettingsBlock, inputPoints, 5298);
DC_AT(DrawingSettingsBlock, currentLineStyle, 9458);
DC_AT(DrawingSettingsBlock, elementText, 9546);
DC_AT(DrawingSettingsBlock, elementTextLength, 9674);
DC_AT(DrawingSettingsBlock, elementTextPoint, 9678);
DC_AT(DrawingSettingsBlock, elementTextStyle, 9694);
DC_AT(DrawingSettingsBlock, currentTextStyle, 9746);
DC_AT(DrawingSettingsBlock, elementFillStyle, 9798);
DC_AT(DrawingSettingsBlock, elementArc, 9814);
DC_AT(DrawingSettingsBlock, elementEllipseCentre, 9882);
DC_AT(DrawingSettingsBlock, elementSymbolStyle, 9922);
DC_AT(DrawingSettingsBlock, elementBitmapName, 9998);
DC_AT(DrawingSettingsBlock, elementType, 10051);
DC_AT(DrawingSettingsBlock, elementGraphicType, 10053);
DC_AT(DrawingSettingsBlock, elementState, 10057);
DC_AT(DrawingSettingsBlock, elementEllipseArcStart, 10058);
DC_AT(DrawingSettingsBlock, elementEllipseFlags, 10074);
DC_AT(DrawingSettingsBlock, currentFillStyle, 10114);
DC_AT(DrawingSettingsBlock, currentSymbolStyle, 10182);
DC_AT(DrawingSettingsBlock, currentDimensionStyle, 10218);
DC_AT(DrawingSettingsBlock, blockHeader, 10370);
DC_AT(DrawingSettingsBlock, transformLevel, 10526);
DC_AT(DrawingSettingsBlock, viewWindowMin, 11385);
DC_AT(DrawingSettingsBlock, viewWindowMax, 11401);
DC_AT(DrawingSettingsBlock, scaleX, 11478);
DC_AT(DrawingSettingsBlock, scaleY, 11486);
DC_AT(DrawingSettingsBlock, printCopies, 11755);
DC_AT(DrawingSettingsBlock, paperOffsetX, 11759);
DC_AT(DrawingSettingsBlock, paperOffsetY, 11763);
DC_AT(DrawingSettingsBlock, paperRateX, 11767);
DC_AT(DrawingSettingsBlock, paperRateY, 11775);
DC_AT(DrawingSettingsBlock, writeGraphicType, 11783);
DC_AT(DrawingSettingsBlock, drawingStoreSize, 11787);
DC_AT(DrawingSettingsBlock, groupHead, 11810);
DC_AT(DrawingSettingsBlock, attributeRecord, 11814);
DC_AT(DrawingSettingsBlock, colourTable, 11952);
DC_AT(DrawingSettingsBlock, displayColours, 12080);

static_assert(sizeof(DrawingSizeBlock) == DC_SIZE_BLOCK_BYTES, "drawing-size block");
DC_AT(DrawingSizeBlock, sheetWidth, 52);
DC_AT(DrawingSizeBlock, sheetHeight, 54);
DC_AT(DrawingSizeBlock, scaleValue59, 59);
DC_AT(DrawingSizeBlock, scaleText, 67);
DC_AT(DrawingSizeBlock, gridSpacing76, 76);
DC_AT(DrawingSizeBlock, drawingScale, 84);
DC_AT(DrawingSizeBlock, colours, 92);
DC_AT(DrawingSizeBlock, lineWidths, 220);
DC_AT(DrawingSizeBlock, textModeWord, 284);
DC_AT(DrawingSizeBlock, originX, 286);
DC_AT(DrawingSizeBlock, originY, 294);
DC_AT(DrawingSizeBlock, textOffset302, 302);
DC_AT(DrawingSizeBlock, sheetGridX, 311);
DC_AT(DrawingSizeBlock, sheetGridY, 319);
DC_AT(DrawingSizeBlock, currentLayer, 328);
DC_AT(DrawingSizeBlock, fonts, 362);
DC_AT(DrawingSizeBlock, layerStates, 700);
DC_AT(DrawingSizeBlock, layerNames, 1208);
DC_AT(DrawingSizeBlock, sheetText, 9368);
DC_AT(DrawingSizeBlock, potentialPriority, 9434);
DC_AT(DrawingSizeBlock, logicalPointCount, 9456);
DC_AT(DrawingSizeBlock, logicalPointsX, 9460);
DC_AT(DrawingSizeBlock, logicalPointsY, 9972);
DC_AT(DrawingSizeBlock, reserved_10484, 10484);

static_assert(sizeof(GroupHeadRecord) == DC_GROUP_HEAD_BYTES, "group head");
DC_AT(GroupHeadRecord, itemBytes, 4);
DC_AT(GroupHeadRecord, boxMin, 8);
DC_AT(GroupHeadRecord, insertion, 40);
DC_AT(GroupHeadRecord, angle, 56);
DC_AT(GroupHeadRecord, corners, 64);
DC_AT(GroupHeadRecord, callerData, 128);
static_assert(sizeof(DrawingPageDescriptor) == 60, "page drawing descriptor");
#undef DC_AT
#endif
