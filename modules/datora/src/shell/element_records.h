// The small records the master-data editors keep in the segments of their elements: the version
// and time record of an element with a life cycle (ElementTimeRecord), the tagged 39-byte records
// of the device editors, the symbol value pair and the 427-byte terminal element record with its
// write time.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

namespace datora {

#pragma pack(push, 1)
struct ElementTimeRecord {  // 58 bytes
  char tag[6];              // "V10.0"
  int32_t lifecycleFlags;
  SYSTEMTIME written;       // UTC time of the last write
  uint8_t reserved_26[32];  // written back as read, zero in a new record
};
struct ElementTagRecord {   // 39 bytes: the tag, then the editor's own bytes
  char tag[6];
  uint8_t data[33];
};
struct SymbolValuePair {    // 28 bytes, segment 4 of a symbol (level 1) or frame (level 2) element
  char tag[6];              // "V10.0"
  int32_t first;            // the linked certified symbol's number
  int16_t second;
  uint8_t zero[16];
};
struct TerminalElementRecord {  // 427 bytes, segment 4 of a level-3 element of the terminal store
  uint8_t head[118];
  SYSTEMTIME written;           // UTC time of the write
  uint8_t rest[293];
};
#pragma pack(pop)
static_assert(sizeof(ElementTimeRecord) == 58, "element time record");
static_assert(offsetof(ElementTimeRecord, lifecycleFlags) == 6, "lifecycle flags");
static_assert(offsetof(ElementTimeRecord, written) == 10, "write time");
static_assert(sizeof(ElementTagRecord) == 39, "tagged record");
static_assert(sizeof(SymbolValuePair) == 28, "symbol value pair");
static_assert(offsetof(SymbolValuePair, second) == 10, "second value");
static_assert(sizeof(TerminalElementRecord) == 427, "terminal element record");
static_assert(offsetof(TerminalElementRecord, written) == 118, "terminal write time");

constexpr char kElementRecordTag[] = "V10.0";
constexpr int kTerminalLevel = 3;
constexpr int kTerminalRecordSegment = 4;
constexpr int kSymbolValuePairSegment = 4;

}  // namespace datora

// Gives the element segments up to the segment, stamps the tag and the current UTC time into the
// record and writes its 58 bytes: the write's result; 0 without writing for an element below 1; 1
// when the segments cannot be added; a negative count read is returned as it is.
int WriteElementTimeStamp(int unit, int level, int element, int segment, datora::ElementTimeRecord record);
// Reads the 58 bytes into the cleared record; a record without the tag "V10.0" comes back all
// zero. The read's result; 0 without reading for an element below 1.
int ReadElementTimeStamp(int unit, int level, int element, int segment, datora::ElementTimeRecord* record);
// The value pair of a symbol (level 1) or frame (level 2) element in its segment 4, the element
// raised to 4 segments first: 0 written; 1 for a unit or element below 1, another level, or a
// failed record-database call.
int WriteSymbolValuePair(int unit, int level, int element, int32_t first, int16_t second);
// The same pattern for a tagged 39-byte record (no time) and for the terminal element record
// (level 3, segment 4, the time at byte 118).
int WriteElementTagRecord(int unit, int level, int element, int segment, datora::ElementTagRecord record);
int WriteTerminalElementRecord(int unit, int element, datora::TerminalElementRecord record);
