// The device step of the field conversion (see device_segments.h).
#include "upgrade/device_segments.h"

#include <stdio.h>

#include <vector>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/pages/page_runs.h"
#include "core/projexa_state.h"
#include "records/ond.h"

namespace projexa {

namespace {

constexpr int kDeviceLevel = 3;
constexpr int kSizesRoom = 512;
constexpr int kOldLastSegment = 100;
constexpr int kWidenedHundred = 500;

// A segment that holds data goes to its new place and is emptied; an empty one stays. False on a
// read or write error.
bool MoveSegment(int unit, int element, int from, int to, std::vector<char>& buffer) {
  int length = 0;
  if (DataBaseSegmensRead(unit, kDeviceLevel, element, from, buffer.data(), kMaxSegmentBytes, &length) < 0)
    return false;
  if (length <= 0) return true;
  return DataBaseSegmensWrite(unit, kDeviceLevel, element, to, buffer.data(), length) >= 0 &&
         DataBaseSegmensWrite(unit, kDeviceLevel, element, from, buffer.data(), 0) >= 0;
}

bool Running() {
  const Ond* ond = TheOnd();
  return ond && ond->OperationRunFlag;
}

}  // namespace

int ConvertDeviceSegments(int unit) {
  std::vector<char> buffer(kMaxSegmentBytes);
  std::vector<int> sizes(kSizesRoom);
  for (int i = 1; i <= kDeviceElements; ++i) {
    if (!Running()) return 1;
    int count = 0;
    const int listed = DataBaseGetSegmens(unit, kDeviceLevel, i, &count, sizes.data(), kSizesRoom);
    if (listed == -TABULON_ERROR_NO_ELEMENT) continue;  // no device of that number
    if (listed != 0) return 1;
    if (count <= 2 || ReadDeviceWorkRecord(unit, i, 1, 1) < 0) continue;
    const DeviceWorkRecord& work = common::CurrentDevice();
    char text[80];
    snprintf(text, sizeof text, "-%.*s %.*s", static_cast<int>(sizeof work.designation), work.designation,
             static_cast<int>(sizeof work.deviceName), work.deviceName);
    SetProgressItemText(text);
    if (WriteDeviceWorkRecord(unit, i, 1, 1, 1) < 0) return 1;
    // Never fewer segments than the element has: a conversion resumed after a stop passes over
    // elements converted before, whose segment 500 is the old segment 100.
    const int widened = count >= kConvertedSegments ? count : count == kOldLastSegment ? kWidenedHundred : kConvertedSegments;
    if (widened != count && DataBaseSetSegmens(unit, kDeviceLevel, i, widened) < 0) return 1;
    const DeviceBoxTable& boxes = common::CurrentBoxes();
    for (int p = 0; p < kConvertedBoxParts; ++p)
      if (boxes.boxes[p].width > 0 && !MoveSegment(unit, i, kOldBoxPartSegment + p, kNewBoxPartSegment + p, buffer))
        return 1;
    if (count == kOldLastSegment && !MoveSegment(unit, i, kOldLastSegment, kWidenedHundred, buffer)) return 1;
  }
  return 0;
}

}  // namespace projexa
