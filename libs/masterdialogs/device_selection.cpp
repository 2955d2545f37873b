/*
 * Builds the blank device selection record and repairs a stored one in place, both with the same
 * placeholder texts, so that a level reset by the repair looks just like one never chosen.
 */
#include "libs/masterdialogs/device_selection.h"

#include <string.h>

namespace datora {
namespace {

void Put(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  memcpy(field, text, strnlen(text, size - 1));
}

// A text is whole when it ends inside its field.
bool CutInside(char* field, size_t size) {
  // A field with no zero byte loses its last character to the end mark, and the record no longer
  // counts as whole.
  if (memchr(field, 0, size)) return true;
  field[size - 1] = 0;
  return false;
}

}  // namespace

DeviceSelectionRecord EmptyDeviceSelection() {
  DeviceSelectionRecord r;
  memset(&r, 0, sizeof r);
  r.state = 255;
  r.mainGroup = r.group = r.deviceName = r.deviceType = r.nominal = -1;
  Put(r.mainGroupName, sizeof r.mainGroupName, kNothingText);
  Put(r.groupName, sizeof r.groupName, kNothingText);
  Put(r.deviceNameText, sizeof r.deviceNameText, kNothingText);
  Put(r.typeName, sizeof r.typeName, kNoTypeText);
  for (auto& value : r.values) Put(value, sizeof value, kNothingText);
  return r;
}

bool SanitizeDeviceSelection(DeviceSelectionRecord& r) {
  bool whole = true;
  char* names[4] = {r.mainGroupName, r.groupName, r.deviceNameText, r.typeName};
  // The &= does not short-circuit, so the fields after the first bad one are still ended.
  for (char* name : names) whole &= CutInside(name, kDeviceNameBytes);
  for (auto& value : r.values) whole &= CutInside(value, kDeviceValueBytes);
  int16_t* elements[5] = {&r.mainGroup, &r.group, &r.deviceName, &r.deviceType, &r.nominal};
  for (int level = 0; level < 5; ++level) {
    int16_t& e = *elements[level];
    // -1 is valid on every level. A main group of 1 lies below the lowest 2, so it becomes -1 and
    // its name the placeholder.
    if (e == -1 || (e >= kLevelLowest[level] && e <= kLevelHighest[level])) continue;
    whole = false;
    e = -1;
    if (level < 4) Put(names[level], kDeviceNameBytes, level == 3 ? kNoTypeText : kNothingText);
    else for (auto& value : r.values) Put(value, kDeviceValueBytes, kNothingText);
  }
  return whole;
}

}  // namespace datora
