// The field's page connection file, "PageWire.Inf" in the field folder: a 53-byte header naming
// the version (with its zero byte), then one 240-byte record per page or field connection element
// of the field, with no count (the file's length gives it). Older files are read by their header
// with their shorter records, which are upgraded field by field into the current layout.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace pageconnect {

constexpr int kPageConnectHeaderBytes = 53;
constexpr int kPageConnectRecordBytes = 240;
constexpr int kMaxPageConnects = 4096;
constexpr const char* kPageConnectFileName = "PageWire";
constexpr const char* kPageConnectFileExtension = ".Inf";
constexpr const char* kPageConnectHeader = "Brinvexo_STROVAN Windows'NT/XP V8.41 Lap conectings:";

#pragma pack(push, 1)
struct PageConnectRecord {        // 240 bytes
  int16_t own_number;             // the element's number, 1..4095; 0 while it has none
  uint8_t changed;                // 1 while the analysis changed it and its page must get it back; 0 in the file
  int16_t page;                   // 1..512
  uint8_t column;                 // 0..79
  uint8_t row;                    // 0..49
  int16_t partner_number;         // the number of the element this one points to; 0 none
  uint8_t target_field;           // 0 none
  int16_t target_page;            // 0 not linked
  uint8_t target_column;
  uint8_t target_row;
  int16_t kind;                   // what the element's own wire reaches (a wire end result code); 0 not analysed
  int16_t end_a;                  // the wire end's outputs: for a cable the mark's place, cable number and field
  int16_t end_b;
  int16_t end_c;
  int16_t end_device;             // device, part and connection of the wire end
  int16_t end_part;
  int16_t end_connection;
  int16_t place_field;            // the field recorded in the element's mounting place
  int16_t place_number;           // the element's mounting place (1-based)
  int16_t panel_number;           // 0..62; above 0 the panel name is shown
  int16_t place_identifier;       // the low 16 bits of the mounting place's identifier
  uint8_t terminal_panel;         // kind 3: the panel of the terminal cell
  char place_name[9];
  char panel_name[9];
  char element_text[17];          // cable label, terminal strip, bus wire name or the wire end's name
  char detail_text[17];           // cable number and core, terminal designation or the wire end's text
  char end_name[17];              // the wire end's name as it was resolved
  char end_text[9];               // the wire end's text as it was resolved
  char far_end_text[27];          // kind 1: where the cable core ends; kind 9: byte 0 the field linked to
  uint8_t wire_type;              // the drawn wire type reached, or (kind 1, type 0) the wire end's field
  char wire_type_name[33];
  char connection_name[64];       // the label text written at the element
};
#pragma pack(pop)
static_assert(sizeof(PageConnectRecord) == 240);
static_assert(offsetof(PageConnectRecord, page) == 3);
static_assert(offsetof(PageConnectRecord, partner_number) == 7);
static_assert(offsetof(PageConnectRecord, target_field) == 9);
static_assert(offsetof(PageConnectRecord, target_page) == 10);
static_assert(offsetof(PageConnectRecord, target_row) == 13);
static_assert(offsetof(PageConnectRecord, kind) == 14);
static_assert(offsetof(PageConnectRecord, end_a) == 16);
static_assert(offsetof(PageConnectRecord, end_device) == 22);
static_assert(offsetof(PageConnectRecord, place_field) == 28);
static_assert(offsetof(PageConnectRecord, panel_number) == 32);
static_assert(offsetof(PageConnectRecord, terminal_panel) == 36);
static_assert(offsetof(PageConnectRecord, place_name) == 37);
static_assert(offsetof(PageConnectRecord, panel_name) == 46);
static_assert(offsetof(PageConnectRecord, element_text) == 55);
static_assert(offsetof(PageConnectRecord, detail_text) == 72);
static_assert(offsetof(PageConnectRecord, end_name) == 89);
static_assert(offsetof(PageConnectRecord, end_text) == 106);
static_assert(offsetof(PageConnectRecord, far_end_text) == 115);
static_assert(offsetof(PageConnectRecord, wire_type) == 142);
static_assert(offsetof(PageConnectRecord, wire_type_name) == 143);
static_assert(offsetof(PageConnectRecord, connection_name) == 176);

// The record size of a header text (compared as a whole zero-terminated text, in the order of the
// versions), 0 when the header is none of them.
int PageConnectRecordSize(const char* header);
// An older record (size 168, 135 or 111) read into the first bytes of a 240-byte buffer is
// converted in place; a 240-byte record is left as it is.
void UpgradePageConnectRecord(uint8_t* record, int size);
// A cleared record of the element at (page, column, row) pointing at the target.
PageConnectRecord MakePageConnectRecord(int page, int column, int row, int targetField, int targetPage,
                                        int targetColumn, int targetRow);
// The element's own place lies on the grid: page 1..512, column 0..79, row 0..49. A record off
// the grid names no cell; the analysis' readers leave it out.
bool PageConnectRecordOnGrid(const PageConnectRecord& record);

enum PageConnectRead { kPageConnectRead = 0, kPageConnectMissing = 1, kPageConnectForeign = 2 };
// The records of a file's bytes: the header picks the record size, each whole record is read into
// a cleared record and upgraded, a partial last record is ignored; with onGridOnly the records off
// the grid are left out. kPageConnectMissing for no bytes, kPageConnectForeign for a header that
// is none of the versions (no records then); *recordSize (when given) the file's record size.
int ParsePageConnectFile(const uint8_t* data, size_t size, bool onGridOnly, std::vector<PageConnectRecord>* records,
                         int* recordSize = nullptr);
// The whole file, opened read-only with read sharing; false when it cannot be read. A missing
// file reads as empty (true) with *exists false.
bool ReadPageConnectFileBytes(const char* path, std::vector<uint8_t>* data, bool* exists);
// The records of the file at the path, opened read-only with read sharing; a missing or unreadable
// file is kPageConnectMissing.
int ReadPageConnectFile(const char* path, bool onGridOnly, std::vector<PageConnectRecord>* records,
                        int* recordSize = nullptr);
// The bytes of a file in the current version: the header and the records with their changed flag
// cleared.
std::vector<uint8_t> PageConnectFileBytes(const std::vector<PageConnectRecord>& records);
// Writes the file in the current version beside the old one and renames it over it: a failure or
// a killed run leaves the old file or the new one whole. False when it could not be written.
bool WritePageConnectFile(const char* path, const std::vector<PageConnectRecord>& records);

}  // namespace pageconnect
