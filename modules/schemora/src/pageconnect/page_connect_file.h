// The field's page connection file, "PageWire.Inf" in the field folder: a 53-byte header naming
// the version, then one record per page or field connection element of the field. The analysis
// writes it; the circuit module reads it and keeps one element's record current when a link is
// made or removed on the sheet (the other bytes of a record belong to the analysis and are kept).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include <windows.h>

namespace schemora {

constexpr int kPageConnectHeaderBytes = 53;
constexpr int kPageConnectRecordBytes = 240;
constexpr const char* kPageConnectFileName = "PageWire";
constexpr const char* kPageConnectFileExtension = ".Inf";
constexpr const char* kPageConnectHeader = "Brinvexo_STROVAN Windows'NT/XP V8.41 Lap conectings:";

#pragma pack(push, 1)
struct PageConnectRecord {        // 240 bytes
  int16_t own_number;             // the element's connection number (0 none)
  uint8_t analysis_flag;
  int16_t page;                   // 1..512
  uint8_t column;
  uint8_t row;
  int16_t partner_number;
  uint8_t target_field;           // 0 none
  int16_t target_page;            // 0 not linked
  uint8_t target_column;          // 0 not linked
  uint8_t target_row;
  int16_t kind;                   // what the element is wired to, as the analysis classifies it
  uint8_t reserved_16[12];
  int16_t place_field;
  uint8_t reserved_30[2];
  int16_t panel_number;           // above 0: the panel name is shown
  uint8_t reserved_34[3];
  char place_name[9];
  char panel_name[9];
  char device_designation[17];
  char point_text[17];
  uint8_t reserved_89[26];
  char wire_text[20];             // records of 240 bytes only
  uint8_t reserved_135[41];
  char connection_name[64];
};
#pragma pack(pop)
static_assert(sizeof(PageConnectRecord) == 240);
static_assert(offsetof(PageConnectRecord, page) == 3);
static_assert(offsetof(PageConnectRecord, partner_number) == 7);
static_assert(offsetof(PageConnectRecord, target_field) == 9);
static_assert(offsetof(PageConnectRecord, target_page) == 10);
static_assert(offsetof(PageConnectRecord, target_row) == 13);
static_assert(offsetof(PageConnectRecord, kind) == 14);
static_assert(offsetof(PageConnectRecord, place_field) == 28);
static_assert(offsetof(PageConnectRecord, panel_number) == 32);
static_assert(offsetof(PageConnectRecord, place_name) == 37);
static_assert(offsetof(PageConnectRecord, panel_name) == 46);
static_assert(offsetof(PageConnectRecord, device_designation) == 55);
static_assert(offsetof(PageConnectRecord, point_text) == 72);
static_assert(offsetof(PageConnectRecord, wire_text) == 115);
static_assert(offsetof(PageConnectRecord, connection_name) == 176);

// The record size of a header text (compared as a whole zero-terminated text), 0 when the header
// is none of the versions.
int PageConnectRecordSize(const char* header);
// An older record (size 168, 135 or 111) read into the first bytes of the 240-byte buffer is
// converted in place; a 240-byte record is left as it is.
void UpgradePageConnectRecord(uint8_t* record, int size);

// The element's record of the field's file found by page, column and row. Read mode (write 0)
// fills the designation (72 bytes), place text (at least 56 bytes) and place field from it; write
// mode also sets its target and partner number, or appends a record for an element the file does
// not hold (creating the file when it is missing). 1 when the file was read (and written), 0 on a
// failure: messages 131 (cannot open or write), 132 (not a page connection file) and 142 (an older
// version, never written) with the messages flag.
int WritePageConnectRecord(HWND owner, int field, int messages, int write, char* designation, char* placeText,
                           int* placeField, int page, int column, int row, int targetField, int targetPage,
                           int targetColumn, int targetRow, int ownNumber, const char* name, int partnerNumber);

// The path of a field's page connection file (MAX_PATH bytes).
void PageConnectFilePath(int field, char* out);

// Every whole record of the field's file, older ones upgraded, in file order (a short last record
// ends the list). 0 when read, 1 when the file is missing, empty or cannot be read, 2 when its
// header is none of the versions; *recordSize gets the file's record size.
enum { kPageConnectRead = 0, kPageConnectMissing = 1, kPageConnectForeign = 2 };
int ReadPageConnectRecords(int field, std::vector<PageConnectRecord>* records, int* recordSize);
// A page connection file message (stop icon) with "(%i.) " and the field's sign and id.
void ReportPageConnectFile(HWND owner, int message, int field);
// The same with OK and Cancel: true for OK.
int AskPageConnectFile(HWND owner, int message, int field);

}  // namespace schemora
