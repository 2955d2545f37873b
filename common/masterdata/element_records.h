// The small fixed records of a master-data element besides its child list: the article code
// (segment 1) and cost number (segment 4), the cost data record, the three attribute texts of a
// level-2 element, a material's property record and a cable type's record. Readers convert the
// older stored layouts to the current one; the module keeps one record of each kind at a time.
// Also here: joining and splitting nominal values, the receive/transmit class of a port name, the
// optional "IEC_" prefix of names and trimming trailing blanks.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#define ARTICLE_CODE_BYTES 15
#define COST_DATA_BYTES 2116
#define COST_DATA_OLD_BYTES 1464
#define CABLE_TYPE_BYTES 4216
#define MATERIAL_PROPERTIES_BYTES 270
#define NOMINAL_TEXT_BYTES 63
#define NOMINAL_VALUE_BYTES 21

#pragma pack(push, 1)

// The cost data of an element, in the segment the caller names.
struct CostDataRecord {
  char tag[15];                 // "CostData_V10.0"
  char text[756];
  double values[2];
  char quantityUnit[11];        // default: plan string 81, "db...." without the plan texts
  char text798[33];
  uint8_t flag;                 // default 1
  double lineValues[12];        // one per cost line; a line is in use while its value is above 0
  char lineCodes[12][15];
  char lineTexts[12][41];
  int32_t lineNumbers[12];
  double value1648;
  uint8_t reserved_1656[460];   // further fields of the editors
};

// The cable type record, segment 1 of a cable type (level 2 of the cable store).
struct CableTypeRecord {
  char tag[6];                  // "V10.0"
  char texts[3][15];            // default "?"
  int16_t coreCount;            // default 48 (the byte of "0" in older records), 1..126 by the editor
  double value53;
  uint8_t byte61;
  double value62;               // outer diameter in mm, default 10.0
  double value70;
  double value78;
  uint8_t reserved_86[24];
  int32_t endMaterials[2];      // material numbers of the materials at both cable ends, 0 none
  uint8_t endMakers[2][33];     // maker references of both ends: maker name (24), maker index (int32), 5 zero bytes
  char cores[126][2][16];       // core entries: the core name (at most 15 characters) and a second text
};

// The three attribute texts of a level-2 element as the module keeps them ("?" when empty).
struct AttributeTexts {
  char texts[3][21];
};

// One entry of the name-code index: a device name's element number and its short code.
#define NAME_CODE_INDEX_ENTRIES 2048
#define NAME_SHORT_CODE_BYTES 4
struct NameCodeEntry {
  int16_t element;
  char code[4];
};

// The shared number list of an element (segment 2): the box designation list of the circuit
// symbol database, a 16-bit count and 4-byte entries (a code of at most three characters and its
// zero); 50 bytes are read, room for 12 entries.
struct ElementIntList {
  int16_t count;
  char entries[12][4];
};

#pragma pack(pop)

static_assert(sizeof(AttributeTexts) == 63, "attribute texts");
static_assert(sizeof(NameCodeEntry) == 6, "name-code entry");
static_assert(sizeof(ElementIntList) == 50, "element number list");
static_assert(sizeof(CostDataRecord) == COST_DATA_BYTES, "cost data");
static_assert(offsetof(CostDataRecord, text) == 15 && offsetof(CostDataRecord, values) == 771 &&
                  offsetof(CostDataRecord, quantityUnit) == 787 && offsetof(CostDataRecord, text798) == 798 &&
                  offsetof(CostDataRecord, flag) == 831 && offsetof(CostDataRecord, lineValues) == 832 &&
                  offsetof(CostDataRecord, lineCodes) == 928 && offsetof(CostDataRecord, lineTexts) == 1108 &&
                  offsetof(CostDataRecord, lineNumbers) == 1600 && offsetof(CostDataRecord, value1648) == 1648 &&
                  offsetof(CostDataRecord, reserved_1656) == 1656,
              "cost data fields");
static_assert(sizeof(CableTypeRecord) == CABLE_TYPE_BYTES, "cable type");
static_assert(offsetof(CableTypeRecord, texts) == 6 && offsetof(CableTypeRecord, coreCount) == 51 &&
                  offsetof(CableTypeRecord, value53) == 53 && offsetof(CableTypeRecord, byte61) == 61 &&
                  offsetof(CableTypeRecord, value62) == 62 && offsetof(CableTypeRecord, value70) == 70 &&
                  offsetof(CableTypeRecord, value78) == 78 && offsetof(CableTypeRecord, endMaterials) == 110 &&
                  offsetof(CableTypeRecord, endMakers) == 118 && offsetof(CableTypeRecord, cores) == 184,
              "cable type fields");

WIN32_BEGIN_DECLS

// Fill the module's code buffer from segment 1 (article code) or 4 (cost number); "?" when
// missing or of another length. -1 for an element below 1.
int ReadArticleCode(int unit, int level, int element);
int ReadCostNumber(int unit, int level, int element);
// Writes the code (at most 15 bytes) to segment 1 and marks the master data changed; -1 without
// writing for an element below 1 or a code that begins with "?".
int AnyagSzamKI(int unit, int level, int element, const char* code);
// Its segment-4 twin: the cost number (at most 14 characters and a zero) of a symbol element.
int WriteCostNumber(int unit, int level, int element, const char* code);

// The module's cost data record: read (with the older layout converted) and written.
int ReadCostData(int unit, int level, int element, int segment);
int WriteCostData(int unit, int level, int element, int segment);

void ClearCableTypeRecord(void);
int ReadCableTypeRecord(int unit, int cableType);

void ClearAttributeTexts(void);
int ReadAttributeTexts(int unit, int element);
// The name (37 bytes) and the three attribute names (21 bytes each) of the level-2 parent of a
// device type element (level 3, segment 2: the parent's element, 2 bytes). Both are cleared first;
// an attribute name starting with "?" stays empty. 1 when a positive parent was found, else 0.
int ReadTypeParentTexts(int unit, int typeElement, char* name37, char attributes[3][21]);

// The device name's short code (level 2, segment 4, 4 bytes: up to three characters and the
// zero) into the module's code buffer; "?" when missing or of another length. -1 for an element
// below 1, else the Tabulon result.
int ReadNameShortCode(int unit, int element);
// The name-code index (level 0, element 1: the 16-bit count in segment 2, the 6-byte entries in
// segment 3) into a newly allocated buffer with room for one entry more than it read. A count
// segment that is not exactly 2 bytes, a count outside 0..2048, or an entry segment of another
// length than count entries is a damaged index: it loads as empty. -1 when the memory is short, a
// negative result of the entries' read unchanged (nothing kept), else that read's result (0 for
// no entries).
int LoadNameCodeIndex(int unit);
void FreeNameCodeIndex(void);
void SplitOldAttributeTexts(const void* record33);

// A material's property record (segment 4 of level 3): 0 read, 1 for bad arguments or a failed
// read; a record of another tag reads as zeros.
int LoadMaterialProperies(int unit, int materialNumber, void* record270);
int SaveMaterialProperies(int unit, int materialNumber, const void* record270);

// Up to three nominal values (20 characters each) joined by tabs into 63 bytes, and split again
// into three 21-byte values; the split returns the index reached in the text.
void JoinNominalValues(char* text63, const char* value1, const char* value2, const char* value3, int count);
int SplitNominalValues(const char* text, char* value1, char* value2, char* value3);

// 1 and "Rx" for a receive port, 2 and "Tx" for a transmit port (by name, else by flags 1 and 2),
// 0 and "??" otherwise; out holds 3 bytes.
int ClassifyRxTxPort(int flags, const char* portName, char* out3);
// Copies the name into out (size bytes), with "IEC_" in front while the IEC naming flag (0x400 of
// the host's system flags) is set.
void CopyNameWithIecPrefix(const char* name, char* out, int size);
// Removes trailing blanks; the index of the last character left (-1 when none, 0 for null).
int TrimTrailingBlanks(char* text);

WIN32_END_DECLS

namespace common {

// The module-wide element records; each read overwrites its record.
struct ElementRecordState {
  char code[ARTICLE_CODE_BYTES + 1] = "?";  // always zero-terminated behind the 15 bytes
  CostDataRecord cost = {};
  char quantityUnitDefault[8] = "db....";
  bool quantityUnitLoaded = false;
  CableTypeRecord cable = {};
  AttributeTexts attributes = {{"?", "?", "?"}};
  // The name-code index of LoadNameCodeIndex (count + 1 entries of room) and its count.
  NameCodeEntry* nameCodes = nullptr;
  int nameCodeCount = 0;
  // The shared number list that WriteElementIntList writes.
  ElementIntList intList = {};
};
ElementRecordState& ElementRecords();

// The code buffer that ReadArticleCode and ReadCostNumber fill.
const char* MasterDataCode();

}  // namespace common
