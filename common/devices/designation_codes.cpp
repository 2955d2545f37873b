// The plan's designation code table (field store level 0, element 4) and one designation code
// group at a time (level 2, element = the group's element). Stored counts are limited to the
// tables and to the bytes actually read before anything is used.
#include <string.h>

#include <algorithm>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "records/ond.h"

namespace {

constexpr int kCodeTableElement = 4;
constexpr int kGroupLevel = 2;

// A count (segment 1) and up to `room` entries (segment 2); the entries' count, limited to what was
// read, in *count. The read result.
int ReadCountedEntries(int unit, int level, int element, void* entries, int entryBytes, int room, int* count) {
  *count = 0;
  int32_t stored = 0;
  int length = 0;
  int result = DataBaseSegmensRead(unit, level, element, 1, &stored, sizeof stored, &length);
  if (result < 0 || length != static_cast<int>(sizeof stored)) return result < 0 ? result : -1;
  stored = std::min(std::max(stored, 0), room);
  if (stored == 0) return result;
  result = DataBaseSegmensRead(unit, level, element, 2, entries, stored * entryBytes, &length);
  if (result >= 0) *count = std::min(stored, length / entryBytes);
  return result;
}

int WriteCountedEntries(int unit, int level, int element, const void* entries, int entryBytes, int count) {
  const int32_t stored = count;
  int result = DataBaseSegmensWrite(unit, level, element, 1, &stored, sizeof stored);
  if (result < 0) return result;
  result = DataBaseSegmensWrite(unit, level, element, 2, entries, count * entryBytes);
  if (result >= 0) {
    DataBaseUnitCloseOpen(unit);
    if (Ond* ond = common::Module().ond) ond->plan_changed = 1;
  }
  return result;
}

}  // namespace

using namespace common;

int ReadGroupIndexTable(int unit) {
  DeviceModelState& s = Devices();
  return ReadCountedEntries(unit, 0, kCodeTableElement, s.codes, sizeof(DesignationCodeEntry), DESIGNATION_CODES,
                            &s.codeCount);
}

int WriteGroupIndexTable(int unit) {
  DeviceModelState& s = Devices();
  const int count = std::min(std::max(s.codeCount, 0), DESIGNATION_CODES);
  return WriteCountedEntries(unit, 0, kCodeTableElement, s.codes, sizeof(DesignationCodeEntry), count);
}

int ReadDeviceGroupItems(int unit, int groupElement) {
  DeviceModelState& s = Devices();
  memset(s.group, 0, sizeof s.group);
  s.groupCount = 0;
  if (groupElement < 1) return -1;
  return ReadCountedEntries(unit, kGroupLevel, groupElement, s.group, sizeof(DesignationGroupItem),
                            DESIGNATION_GROUP_ITEMS, &s.groupCount);
}

int WriteDeviceGroupItems(int unit, int groupElement) {
  // Level 2 has no element 0: a group element below 1 writes nothing.
  if (groupElement < 1) return 0;
  DeviceModelState& s = Devices();
  const int count = std::min(std::max(s.groupCount, 0), DESIGNATION_GROUP_ITEMS);
  return WriteCountedEntries(unit, kGroupLevel, groupElement, s.group, sizeof(DesignationGroupItem), count);
}
