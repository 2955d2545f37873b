// The stored records of a device in the field store (level 3, element = device number): the
// device work record (segment 1), the table of its symbol parts (segment 2) and the table of its
// box parts and terminal points (segment 3); and the plan's designation code table (level 0,
// element 4) with its code groups (level 2). Texts are Windows-1250, zero-terminated inside their
// fields; numbers little-endian.
//
// Fields named value_NNN / block_NNN belong to the device dialogs: they are stored, upgraded and
// cleared here, never interpreted.
#pragma once

#include <stddef.h>
#include <stdint.h>

#define DEVICE_WORK_RECORD_BYTES 14609
#define DEVICE_PART_RECORD_BYTES 2546
#define DEVICE_PART_TABLE_BYTES 631414
#define DEVICE_BOX_PART_BYTES 123
#define DEVICE_POINT_RECORD_BYTES 234
#define DEVICE_BOX_TABLE_HEAD_BYTES 30510
#define DEVICE_BOX_TABLE_BYTES 149850
#define DEVICE_SYMBOL_PARTS 248
#define DEVICE_BOX_PARTS 248
#define DEVICE_TERMINAL_POINTS 510
#define DEVICE_PART_TERMINALS 16
#define DEVICE_SUB_DEVICES 48
#define DEVICE_COST_ENTRIES 12
#define DEVICE_ELEMENT_SEGMENTS 499
#define DEVICE_LEVEL 3
#define DESIGNATION_CODES 256
#define DESIGNATION_GROUP_ITEMS 256
#define DESIGNATION_GROUP_ROOM 257

#pragma pack(push, 1)

// The device text block (88 bytes) of a symbol part and of a box part: an own text or the device's
// type texts, with up to three attribute lines, at one of 24 places around the part.
struct DeviceTextBlock {
  char text[81];         // own text, at most 72 characters
  float angle;           // 81: above 0 a vertical block (90 degrees)
  int16_t positionCode;  // 85: 0..23
  uint8_t flags;         // 87: DEVICE_TEXT_BLOCK_*
};

#define DEVICE_TEXT_BLOCK_DRAW 0x01        // draw the block
#define DEVICE_TEXT_BLOCK_TYPE_TEXTS 0x02  // the device's type texts instead of the own text
#define DEVICE_TEXT_BLOCK_ATTRIBUTES 0x04  // attribute names from the master data

// The optical data of a terminal, in the tail of its description slot (symbol parts) or in the two
// 16-byte blocks of a terminal point: the fibre (code, wave index, port direction) and the jack.
struct TerminalOpticalFibre {
  int32_t fibreCode;   // nature number in the low 16 bits, size number in the high 16 bits
  int32_t wave;        // wave index in the low 16 bits
  int8_t port;         // 1 receive, 2 send; 0 none (the name decides); negative: no direction
  uint8_t reserved_9[7];
};
struct TerminalOpticalJack {
  int32_t jackCode;    // type number in the low 16 bits, nature number in the high 16 bits
  uint8_t reserved_4[12];
};

// One terminal of a symbol part (31 bytes).
struct DeviceTerminal {
  float x;               // connection point
  float y;
  float nameX;           // name placement
  float nameY;
  float nameAngle;
  int16_t nameJustification;
  char name[9];          // 22: at most 8 characters
};

// The description slot of a terminal of a symbol part (105 bytes).
struct DeviceTerminalDescription {
  char text[73];  // at most 72 characters
  TerminalOpticalFibre fibre;  // 73
  TerminalOpticalJack jack;    // 89
};

// One symbol part (2546 bytes).
struct DevicePartRecord {
  int16_t symbolNumber;     // above 0: the part has a symbol
  int16_t state;            // 2 placed; above 0 the part carries data
  int16_t placeNumber;
  uint8_t panelNumber;
  int16_t rotation;         // 7: 0, 1, 2 = 0, 90, 180 degrees, any other 270
  uint8_t optionA;          // 9
  int16_t terminalCount;    // 10: at most 16
  float rect[4];            // 12: x1, y1, x2, y2 for the rotation
  char connectionList[36];  // 28: at most 35 characters
  uint8_t optionB;          // 64
  int16_t pageNumber;       // 65
  int16_t column;           // 67
  int16_t row;              // 69
  float signX;              // 71
  float signY;              // 75
  float signAngle;          // 79
  int16_t signJustification;  // 83
  DeviceTerminal terminals[DEVICE_PART_TERMINALS];  // 85
  float referenceX;         // 581
  float referenceY;         // 585
  float referenceAngle;     // 589: 0 or 90
  int16_t referenceJustification;  // 593
  float freeX;              // 595
  float freeY;              // 599
  float freeAngle;          // 603
  int16_t freeJustification;  // 607
  char freeText[32];        // 609: at most 31 characters, empty = none
  uint8_t value_641;
  uint8_t block_642[96];
  int16_t value_738;
  DeviceTerminalDescription descriptions[DEVICE_PART_TERMINALS];  // 740
  DeviceTextBlock textBlock;  // 2420
  uint8_t optionE;          // 2508
  uint8_t reserved_2509[5];
  uint8_t placedIndex;      // 2514: part index + 1 while placed, else 0
  uint8_t previousIndex;    // 2515: the ordinal before a move (in copies only)
  uint8_t reserved_2516;
  uint8_t value_2517;
  uint8_t reserved_2518[28];
};

struct DevicePartTable {
  char version[6];  // "V10.0"
  DevicePartRecord parts[DEVICE_SYMBOL_PARTS];
};

// One box part (123 bytes): a rectangular terminal block.
struct DeviceBoxPart {
  int16_t state;           // 2 placed
  int16_t placeNumber;
  uint8_t panelNumber;
  uint8_t optionA;         // 5
  int16_t width;           // 6
  int16_t height;          // 8: at least 15, raised when drawn
  uint8_t value_10;
  uint8_t value_11;
  uint8_t optionB;         // 12
  uint8_t optionC;         // 13
  uint8_t reserved_14[2];
  int32_t oldNumber;       // 16: the box part's number before a move (in copies only)
  int32_t newNumber;       // 20
  uint8_t reserved_24[4];
  int16_t pageNumber;      // 28
  int16_t column;          // 30
  int16_t row;             // 32
  DeviceTextBlock textBlock;  // 34
  uint8_t optionD;         // 122
};

// One terminal point of the box parts (234 bytes).
struct DeviceTerminalPoint {
  int16_t ownerBox;        // owning box part + 1 (0: none)
  int16_t side;            // 2: -1 left side, 32000 right side, else the x position on a horizontal side
  int16_t position;        // 4: position along the side (y on the left and right sides)
  char name[9];            // 6: at most 8 characters
  char description[76];    // 15
  TerminalOpticalFibre fibre;  // 91
  TerminalOpticalJack jack;    // 107
  int32_t value_123;
  int16_t value_127;
  char secondText[105];    // 129: at most 72 characters
};

struct DeviceBoxTable {
  char version[6];  // "V10.0"
  DeviceBoxPart boxes[DEVICE_BOX_PARTS];
  DeviceTerminalPoint points[DEVICE_TERMINAL_POINTS];  // 30510
};

// The materials that belong to a device (1212 bytes), one column array per field. The used rows
// are the leading rows with a quantity above 0; the rows behind them are all zero.
struct DeviceMaterialTable {
  double quantities[DEVICE_COST_ENTRIES];      // 0
  char codes[DEVICE_COST_ENTRIES][15];         // 96: article code, at most 14 characters
  char names[DEVICE_COST_ENTRIES][41];         // 276: at most 40 characters
  int32_t numbers[DEVICE_COST_ENTRIES];        // 768: material master number; 0 or less: none
  uint8_t makers[DEVICE_COST_ENTRIES][33];     // 816: a manufacturer reference each; first byte 0: none
};

// The option bits of a label plate (byte 1 of its record).
enum LabelPlateOption : uint8_t {
  kLabelDeviceName = 0x01,     // first line: the device's name
  kLabelDesignation = 0x02,    // first line: the composed designation
  kLabelWithField = 0x04,      // ... with the field part
  kLabelWithPlace = 0x08,      // ... with the place part and panel
  kLabelFreeText = 0x10,       // first line: the free text
  kLabelFrame = 0x20,          // the plate has a frame
};

// A device's label plate (249 bytes). Lengths in millimetres, colours RGB with red in the low
// byte, texts zero-terminated.
struct LabelPlateRecord {
  uint8_t plateFlags;          // 0: bit 0 the device has a label plate
  uint8_t options;             // 1: LabelPlateOption bits; 0: never set up
  char freeText[31];           // 2
  double width;                // 33
  double height;               // 41
  char plateColourName[17];    // 49
  int32_t plateColour;         // 66
  double frameDistance;        // 70: gap between the plate edge and the frame
  double frameWidth;           // 78
  char frameColourName[17];    // 86
  int32_t frameColour;         // 103
  double charWidth1;           // 107: first line
  double textHeight1;          // 115
  char textColourName1[17];    // 123
  int32_t textColour1;         // 140
  uint8_t font1;               // 144: index into the host font table
  uint8_t style1;              // 145: bits 0..2 the host text style switches
  double charWidth2;           // 146: second line
  double textHeight2;          // 154
  char textColourName2[17];    // 162
  int32_t textColour2;         // 179
  uint8_t font2;               // 183
  uint8_t style2;              // 184
  char secondText[31];         // 185: empty: the plate has one line
  char comment[31];            // 216: not drawn
  uint8_t reserved_247[2];     // 247: kept as read
};

// The device work record (14609 bytes).
struct DeviceWorkRecord {
  char version[6];             // "V10.0"
  char designation[17];        // 6: shown in messages
  char designationCode[4];     // 23: key of the designation code table
  int16_t symbolPartCount;     // 27: 0..248
  int16_t terminalPointCount;  // 29: 0..510
  int16_t placeNumber;         // 31
  int16_t panelNumber;         // 33
  int16_t singleLineSymbol;    // 35: the single-line symbol (above 2048 certified); cleared when the device is copied
  // 37: [0] cable-able, [1] terminal-type, [2] main-apparatus group (0 none, 1..26), [3] the
  // construction state (0 new .. 4 to be replaced). A block file carries the first three as its
  // flags "C", "E" and "F" (the group only as "has one", read back as 1).
  uint8_t flags[4];
  int16_t typeReference;       // 41: above 0 typed, -1 typeless
  int16_t nominalReference;    // 43: 0 or less: no nominal data
  int16_t equipmentPage;       // 45: the page that shows the equipment, 0 or less: not placed
  double equipmentPlacement[5];  // 47: X, Y (mm), angle (0..360), label offsets X and Y (-15..15 mm)
  uint8_t labelTextStyle[52];  // 87: the equipment label's text attributes (anchor at +16)
  uint8_t equipmentPlanKind;   // 139: the plan kind of that page (1 cover page)
  char deviceName[31];         // 140
  char typeName[37];           // 171
  char nominalText[63];        // 208: up to three values separated by tabs
  int16_t pageReferenceNumber; // 271: 0 or less: none
  int16_t value_273;
  int16_t value_275;
  uint8_t labelTemplate;       // 277: the label template 1..26, 0 none
  uint8_t value_278;
  // 279: the terminal-name check of the device: bit 0 every duplicate name counts, bit 1 no check,
  // neither only a duplicate whose terminal carries a connection.
  uint8_t terminalNameCheck;
  uint8_t reserved_280;
  int16_t value_281;
  int16_t value_283;
  // 285: [0] flags: 1 own line attributes, 2 mirror in X, 4 mirror in Y; [1..3] the own line
  // attributes (colour, second value, first value).
  uint8_t ownLineAttributes[4];
  int16_t subTypeReferences[DEVICE_SUB_DEVICES];    // 289: the list ends at the first of 0 or less
  int16_t subSecondReferences[DEVICE_SUB_DEVICES];  // 385
  int16_t subFirstPart;        // 481
  int16_t subFirstPoint;       // 483
  int16_t subPartCounts[DEVICE_SUB_DEVICES];    // 485
  int16_t subPointCounts[DEVICE_SUB_DEVICES];   // 581
  char subTypeNames[DEVICE_SUB_DEVICES][37];     // 677
  char subNominalTexts[DEVICE_SUB_DEVICES][63];  // 2453
  char subPrefixes[DEVICE_SUB_DEVICES][7];       // 5477
  uint8_t subBytes[DEVICE_SUB_DEVICES];          // 5813
  uint8_t value_5861;
  char subTypeSources[DEVICE_SUB_DEVICES][33];   // 5862: certified database of each slot's type
  uint8_t reserved_7446[1488];
  uint8_t subUseModes[DEVICE_SUB_DEVICES];       // 8934: as useMode, per slot
  // 8982: the data-only name of each slot: a slot whose texts are its own data rather than a
  // master-data type's; cleared when a slot is filled. Empty for every slot the dialogs make.
  char subTexts[DEVICE_SUB_DEVICES][63];
  char dataOnlyName[63];                         // 12006: the same for the device itself
  uint8_t reserved_12069;
  union {
    DeviceMaterialTable materials;               // 12070
    struct {                                     // the same bytes, column by column
      double costAmounts[DEVICE_COST_ENTRIES];   // 12070: the list ends at the first of 0 or less
      char costCodes[DEVICE_COST_ENTRIES][15];   // 12166
      char costNames[DEVICE_COST_ENTRIES][41];   // 12346
      int32_t costNumbers[DEVICE_COST_ENTRIES];  // 12838
      char costSources[DEVICE_COST_ENTRIES][33]; // 12886
    };
  };
  char typeSource[33];         // 13282: certified database of the type (empty: the project's own data)
  uint8_t reserved_13315[75];
  uint8_t useMode;             // 13390: bit 0 the kind of parts is fixed, bit 1 symbol parts, bit 2 box parts; cleared by the reset
  uint8_t symbolName[36];      // 13391: the single-line symbol's name when it was chosen
  int16_t values_13427[4];
  char attributeTexts[3][21];  // 13435
  union {
    LabelPlateRecord labelPlate;  // 13498
    uint8_t block_13498[249];
  };
  char text_13747[14];
  char text_13761[15];
  uint8_t value_13776;
  int16_t value_13777;
  uint8_t block_13779[48];
  uint8_t value_13827;
  uint8_t value_13828;
  int16_t value_13829;
  uint8_t block_13831[336];
  uint8_t block_14167[69];
  int32_t value_14236;
  uint8_t block_14240[28];
  uint8_t value_14268;
  // 14269: bit 0 check box 1501 of a terminal-type device (its mounting on the panel's opposite
  // side); a block file carries it as "Opposite".
  uint8_t value_14269;
  uint8_t reserved_14270[8];
  int16_t panelPosition;  // 14278: in its panel: -1 none (so after an upgrade), 0 the start, 1..1022, 9999 the end
  uint8_t panelByte;      // 14280: the panel, 1-based
  uint8_t reserved_14281[328];
};

// The designation code table (level 0, element 4): segment 1 the count, segment 2 the entries.
struct DesignationCodeEntry {
  int16_t groupElement;  // element of the code's group on level 2
  char code[4];          // at most 3 characters
};

// One item of a designation code group (level 2): segment 1 the count, segment 2 the items.
struct DesignationGroupItem {
  int32_t device;        // the device's level-3 element
  int32_t place;
  int32_t panel;
  char designation[17];
};

#pragma pack(pop)

static_assert(sizeof(DeviceTextBlock) == 88, "text block");
static_assert(offsetof(DeviceTextBlock, angle) == 81 && offsetof(DeviceTextBlock, positionCode) == 85 &&
                  offsetof(DeviceTextBlock, flags) == 87,
              "text block fields");
static_assert(sizeof(TerminalOpticalFibre) == 16 && sizeof(TerminalOpticalJack) == 16, "optical blocks");
static_assert(sizeof(DeviceTerminal) == 31 && offsetof(DeviceTerminal, nameJustification) == 20 &&
                  offsetof(DeviceTerminal, name) == 22,
              "terminal");
static_assert(sizeof(DeviceTerminalDescription) == 105, "terminal description");
static_assert(sizeof(DevicePartRecord) == DEVICE_PART_RECORD_BYTES, "part record");
static_assert(offsetof(DevicePartRecord, rotation) == 7 && offsetof(DevicePartRecord, optionA) == 9 &&
                  offsetof(DevicePartRecord, terminalCount) == 10 && offsetof(DevicePartRecord, rect) == 12 &&
                  offsetof(DevicePartRecord, connectionList) == 28 && offsetof(DevicePartRecord, optionB) == 64 &&
                  offsetof(DevicePartRecord, pageNumber) == 65 && offsetof(DevicePartRecord, row) == 69 &&
                  offsetof(DevicePartRecord, signX) == 71 && offsetof(DevicePartRecord, signAngle) == 79 &&
                  offsetof(DevicePartRecord, signJustification) == 83 && offsetof(DevicePartRecord, terminals) == 85 &&
                  offsetof(DevicePartRecord, referenceX) == 581 && offsetof(DevicePartRecord, referenceAngle) == 589 &&
                  offsetof(DevicePartRecord, referenceJustification) == 593 &&
                  offsetof(DevicePartRecord, freeX) == 595 && offsetof(DevicePartRecord, freeJustification) == 607 &&
                  offsetof(DevicePartRecord, freeText) == 609 && offsetof(DevicePartRecord, value_641) == 641 &&
                  offsetof(DevicePartRecord, block_642) == 642 && offsetof(DevicePartRecord, value_738) == 738 &&
                  offsetof(DevicePartRecord, descriptions) == 740 && offsetof(DevicePartRecord, textBlock) == 2420 &&
                  offsetof(DevicePartRecord, optionE) == 2508 && offsetof(DevicePartRecord, placedIndex) == 2514 &&
                  offsetof(DevicePartRecord, previousIndex) == 2515 &&
                  offsetof(DevicePartRecord, value_2517) == 2517,
              "part record fields");
static_assert(sizeof(DevicePartTable) == DEVICE_PART_TABLE_BYTES, "part table");
static_assert(sizeof(DeviceBoxPart) == DEVICE_BOX_PART_BYTES && offsetof(DeviceBoxPart, optionA) == 5 &&
                  offsetof(DeviceBoxPart, width) == 6 && offsetof(DeviceBoxPart, optionB) == 12 &&
                  offsetof(DeviceBoxPart, optionC) == 13 &&
                  offsetof(DeviceBoxPart, oldNumber) == 16 && offsetof(DeviceBoxPart, newNumber) == 20 && offsetof(DeviceBoxPart, pageNumber) == 28 &&
                  offsetof(DeviceBoxPart, row) == 32 && offsetof(DeviceBoxPart, textBlock) == 34 &&
                  offsetof(DeviceBoxPart, optionD) == 122,
              "box part");
static_assert(sizeof(DeviceTerminalPoint) == DEVICE_POINT_RECORD_BYTES && offsetof(DeviceTerminalPoint, name) == 6 &&
                  offsetof(DeviceTerminalPoint, description) == 15 && offsetof(DeviceTerminalPoint, fibre) == 91 &&
                  offsetof(DeviceTerminalPoint, jack) == 107 && offsetof(DeviceTerminalPoint, value_123) == 123 &&
                  offsetof(DeviceTerminalPoint, value_127) == 127 && offsetof(DeviceTerminalPoint, secondText) == 129,
              "terminal point");
static_assert(sizeof(DeviceBoxTable) == DEVICE_BOX_TABLE_BYTES &&
                  offsetof(DeviceBoxTable, points) == DEVICE_BOX_TABLE_HEAD_BYTES,
              "box table");
static_assert(sizeof(DeviceWorkRecord) == DEVICE_WORK_RECORD_BYTES, "work record");
static_assert(offsetof(DeviceWorkRecord, designationCode) == 23 && offsetof(DeviceWorkRecord, symbolPartCount) == 27 &&
                  offsetof(DeviceWorkRecord, singleLineSymbol) == 35 && offsetof(DeviceWorkRecord, flags) == 37 &&
                  offsetof(DeviceWorkRecord, typeReference) == 41 && offsetof(DeviceWorkRecord, equipmentPlacement) == 47 &&
                  offsetof(DeviceWorkRecord, labelTextStyle) == 87 && offsetof(DeviceWorkRecord, equipmentPlanKind) == 139 &&
                  offsetof(DeviceWorkRecord, deviceName) == 140 && offsetof(DeviceWorkRecord, typeName) == 171 &&
                  offsetof(DeviceWorkRecord, nominalText) == 208 &&
                  offsetof(DeviceWorkRecord, pageReferenceNumber) == 271 &&
                  offsetof(DeviceWorkRecord, labelTemplate) == 277 &&
                  offsetof(DeviceWorkRecord, terminalNameCheck) == 279 && offsetof(DeviceWorkRecord, value_281) == 281 &&
                  offsetof(DeviceWorkRecord, ownLineAttributes) == 285 && offsetof(DeviceWorkRecord, subTypeReferences) == 289 &&
                  offsetof(DeviceWorkRecord, subSecondReferences) == 385 &&
                  offsetof(DeviceWorkRecord, subFirstPart) == 481 && offsetof(DeviceWorkRecord, subFirstPoint) == 483 &&
                  offsetof(DeviceWorkRecord, subPartCounts) == 485 && offsetof(DeviceWorkRecord, subPointCounts) == 581 &&
                  offsetof(DeviceWorkRecord, subTypeNames) == 677 && offsetof(DeviceWorkRecord, subNominalTexts) == 2453 &&
                  offsetof(DeviceWorkRecord, subPrefixes) == 5477 && offsetof(DeviceWorkRecord, subBytes) == 5813 &&
                  offsetof(DeviceWorkRecord, value_5861) == 5861 &&
                  offsetof(DeviceWorkRecord, subTypeSources) == 5862 && offsetof(DeviceWorkRecord, subUseModes) == 8934 &&
                  offsetof(DeviceWorkRecord, subTexts) == 8982 && offsetof(DeviceWorkRecord, dataOnlyName) == 12006 &&
                  offsetof(DeviceWorkRecord, costAmounts) == 12070 &&
                  offsetof(DeviceWorkRecord, costCodes) == 12166 && offsetof(DeviceWorkRecord, costNames) == 12346 &&
                  offsetof(DeviceWorkRecord, costNumbers) == 12838 && offsetof(DeviceWorkRecord, costSources) == 12886 &&
                  offsetof(DeviceWorkRecord, typeSource) == 13282 && offsetof(DeviceWorkRecord, useMode) == 13390 &&
                  offsetof(DeviceWorkRecord, symbolName) == 13391 && offsetof(DeviceWorkRecord, values_13427) == 13427 &&
                  offsetof(DeviceWorkRecord, attributeTexts) == 13435 &&
                  offsetof(DeviceWorkRecord, block_13498) == 13498 && offsetof(DeviceWorkRecord, text_13747) == 13747 &&
                  offsetof(DeviceWorkRecord, text_13761) == 13761 && offsetof(DeviceWorkRecord, value_13776) == 13776 &&
                  offsetof(DeviceWorkRecord, value_13777) == 13777 && offsetof(DeviceWorkRecord, block_13779) == 13779 &&
                  offsetof(DeviceWorkRecord, value_13827) == 13827 && offsetof(DeviceWorkRecord, value_13829) == 13829 &&
                  offsetof(DeviceWorkRecord, block_13831) == 13831 && offsetof(DeviceWorkRecord, block_14167) == 14167 &&
                  offsetof(DeviceWorkRecord, value_14236) == 14236 && offsetof(DeviceWorkRecord, block_14240) == 14240 &&
                  offsetof(DeviceWorkRecord, value_14268) == 14268 && offsetof(DeviceWorkRecord, value_14269) == 14269 &&
                  offsetof(DeviceWorkRecord, panelPosition) == 14278 &&
                  offsetof(DeviceWorkRecord, panelByte) == 14280,
              "work record fields");
static_assert(sizeof(DeviceMaterialTable) == 1212 && offsetof(DeviceMaterialTable, codes) == 96 &&
                  offsetof(DeviceMaterialTable, names) == 276 && offsetof(DeviceMaterialTable, numbers) == 768 &&
                  offsetof(DeviceMaterialTable, makers) == 816 && offsetof(DeviceWorkRecord, materials) == 12070,
              "device materials");
static_assert(sizeof(LabelPlateRecord) == 249 && offsetof(LabelPlateRecord, freeText) == 2 &&
                  offsetof(LabelPlateRecord, width) == 33 && offsetof(LabelPlateRecord, height) == 41 &&
                  offsetof(LabelPlateRecord, plateColourName) == 49 && offsetof(LabelPlateRecord, plateColour) == 66 &&
                  offsetof(LabelPlateRecord, frameDistance) == 70 && offsetof(LabelPlateRecord, frameWidth) == 78 &&
                  offsetof(LabelPlateRecord, frameColourName) == 86 && offsetof(LabelPlateRecord, frameColour) == 103 &&
                  offsetof(LabelPlateRecord, charWidth1) == 107 && offsetof(LabelPlateRecord, textHeight1) == 115 &&
                  offsetof(LabelPlateRecord, textColourName1) == 123 && offsetof(LabelPlateRecord, textColour1) == 140 &&
                  offsetof(LabelPlateRecord, font1) == 144 && offsetof(LabelPlateRecord, style1) == 145 &&
                  offsetof(LabelPlateRecord, charWidth2) == 146 && offsetof(LabelPlateRecord, textHeight2) == 154 &&
                  offsetof(LabelPlateRecord, textColourName2) == 162 && offsetof(LabelPlateRecord, textColour2) == 179 &&
                  offsetof(LabelPlateRecord, font2) == 183 && offsetof(LabelPlateRecord, style2) == 184 &&
                  offsetof(LabelPlateRecord, secondText) == 185 && offsetof(LabelPlateRecord, comment) == 216 &&
                  offsetof(LabelPlateRecord, reserved_247) == 247 && offsetof(DeviceWorkRecord, labelPlate) == 13498,
              "label plate");
static_assert(sizeof(DesignationCodeEntry) == 6 && sizeof(DesignationGroupItem) == 29, "designation codes");
