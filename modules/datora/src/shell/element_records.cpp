// The element records of the master-data editors (see element_records.h).
#include "shell/element_records.h"

#include <stddef.h>
#include <string.h>

#include <tabulon.h>

namespace datora {

namespace {

// Raises the element's segment count to the segment: 0 when it has it, a negative count read as
// it is, 1 when the segments cannot be added.
int EnsureSegment(int unit, int level, int element, int segment) {
  int count = 0;
  const int read = DataBaseGetSegmens(unit, level, element, &count, nullptr, 0);
  if (read < 0) return read;
  if (count < segment && DataBaseSetSegmens(unit, level, element, segment) < 0) return 1;
  return 0;
}

// The current UTC time into the record at the offset, copied bytewise (the records are packed).
template <typename Record>
void StampTime(Record& record, size_t offset) {
  SYSTEMTIME now;
  GetSystemTime(&now);
  memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &now, sizeof now);
}

void StampTag(char (&tag)[6]) {
  memset(tag, 0, sizeof tag);
  memcpy(tag, kElementRecordTag, sizeof kElementRecordTag);
}

template <typename Record>
int WriteWithSegments(int unit, int level, int element, int segment, Record& record) {
  if (element < 1) return 0;
  const int ensured = EnsureSegment(unit, level, element, segment);
  if (ensured != 0) return ensured;
  return DataBaseSegmensWrite(unit, level, element, segment, &record, static_cast<int>(sizeof record));
}

}  // namespace

}  // namespace datora

using namespace datora;

int WriteElementTimeStamp(int unit, int level, int element, int segment, ElementTimeRecord record) {
  StampTime(record, offsetof(ElementTimeRecord, written));
  StampTag(record.tag);
  return WriteWithSegments(unit, level, element, segment, record);
}

int ReadElementTimeStamp(int unit, int level, int element, int segment, ElementTimeRecord* record) {
  if (!record) return 0;
  memset(record, 0, sizeof *record);
  if (element < 1) return 0;
  int length = 0;
  const int result = DataBaseSegmensRead(unit, level, element, segment, record, static_cast<int>(sizeof *record), &length);
  if (memcmp(record->tag, kElementRecordTag, sizeof kElementRecordTag) != 0) memset(record, 0, sizeof *record);
  return result;
}

int WriteSymbolValuePair(int unit, int level, int element, int32_t first, int16_t second) {
  if (unit < 1 || element < 1 || (level != 1 && level != 2)) return 1;
  if (EnsureSegment(unit, level, element, kSymbolValuePairSegment) != 0) return 1;
  SymbolValuePair pair;
  memset(&pair, 0, sizeof pair);
  StampTag(pair.tag);
  pair.first = first;
  pair.second = second;
  return DataBaseSegmensWrite(unit, level, element, kSymbolValuePairSegment, &pair, static_cast<int>(sizeof pair)) < 0 ? 1 : 0;
}

int WriteElementTagRecord(int unit, int level, int element, int segment, ElementTagRecord record) {
  StampTag(record.tag);
  return WriteWithSegments(unit, level, element, segment, record);
}

int WriteTerminalElementRecord(int unit, int element, TerminalElementRecord record) {
  StampTime(record, offsetof(TerminalElementRecord, written));
  return WriteWithSegments(unit, kTerminalLevel, element, kTerminalRecordSegment, record);
}
