// The stored assignment records (see assignment_records.h).
#include "qualification/assignment_records.h"

#include <string.h>

#include <tabulon.h>

#include "common/masterdata/masterdata_writers.h"

namespace {

constexpr char kVersion[] = "V10.0";

bool BadArguments(int unit, int level, int element) { return unit < 1 || element < 1 || (level != 1 && level != 2); }

}  // namespace

int ReadSymbolAssignmentRecord(int unit, int level, int element, datora::SymbolAssignment* out) {
  if (out) memset(out, 0, sizeof *out);
  if (!out || BadArguments(unit, level, element)) return 1;
  datora::SymbolAssignmentRecord record;
  memset(&record, 0, sizeof record);
  int length = 0;
  // A missing element or segment is no earlier assignment, not a failure.
  const int result = DataBaseSegmensRead(unit, level, element, datora::kAssignmentSegment, &record,
                                         static_cast<int>(sizeof record), &length);
  if (result == -13 || result == -14) return 0;
  if (result < 0) return 1;
  // A record cut short keeps the zeros behind what was read; only a whole tag counts.
  if (length >= static_cast<int>(offsetof(datora::SymbolAssignmentRecord, reserved_12)) &&
      memcmp(record.version, kVersion, sizeof kVersion) == 0) {
    out->number = record.number;
    out->flags = record.flags;
  }
  return 0;
}

int WriteSymbolAssignmentRecord(int unit, int level, int element, datora::SymbolAssignment assignment) {
  if (BadArguments(unit, level, element)) return 1;
  if (EnsureElementSegments(unit, level, element, datora::kAssignmentSegment) != 0) return 1;
  datora::SymbolAssignmentRecord record;
  memset(&record, 0, sizeof record);
  memcpy(record.version, kVersion, sizeof kVersion);
  record.number = assignment.number;
  record.flags = assignment.flags;
  return DataBaseSegmensWrite(unit, level, element, datora::kAssignmentSegment, &record, static_cast<int>(sizeof record)) < 0
             ? 1
             : 0;
}
