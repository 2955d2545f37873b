// The master-data writers (see masterdata_writers.h).
#include "common/masterdata/masterdata_writers.h"

#include <stddef.h>
#include <string.h>

#include <tabulon.h>

#include "common/masterdata/connect_points.h"

namespace {

constexpr int kDeviceTypeLevel = 3;
constexpr int kBoxSegment = 3;
constexpr int kSymbolSegment = 4;
constexpr int kSingleLineSegment = 5;
constexpr int kTerminalPropertySegment = 8;
constexpr char kBoxTag[] = "V10.0";
constexpr char kDeviceTag[] = "V9.00";

int Flushed(int unit, int result, int flush) {
  if (result >= 0 && flush) {
    const int flushed = DataBaseUnitCloseOpen(unit);
    if (flushed < 0) return flushed;
  }
  return result;
}

// The count the list may claim: not negative, not above the room the reader gives.
int Clamped(int count, int largest) { return count < 0 ? 0 : count > largest ? largest : count; }

int WriteDeviceList(int unit, int deviceType, int segment, int flush) {
  if (deviceType < 1) return 0;
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  list.count = static_cast<int16_t>(Clamped(list.count, DEVICE_CONNECT_POINTS_MAX));
  memcpy(list.tag, kDeviceTag, sizeof list.tag);
  const int length = static_cast<int>(offsetof(DeviceConnectPointList, items) + sizeof(DeviceConnectPoint) * list.count);
  return Flushed(unit, DataBaseSegmensWrite(unit, kDeviceTypeLevel, deviceType, segment, &list, length), flush);
}

}  // namespace

int WriteDeviceBoxConnectPoints(int unit, int deviceType, int flush) {
  if (deviceType < 1) return 0;
  BoxConnectPointList& list = common::BoxConnectPoints();
  list.count = static_cast<int16_t>(Clamped(list.count, BOX_CONNECT_POINTS_MAX));
  memcpy(list.tag, kBoxTag, sizeof list.tag);
  for (int i = 0; i < list.count; ++i) {
    unsigned char* item = reinterpret_cast<unsigned char*>(&list.items[i]);
    item[8] = 0;
    item[81] = 0;
  }
  const int length = static_cast<int>(offsetof(BoxConnectPointList, items) + sizeof(BoxConnectPoint) * list.count);
  return Flushed(unit, DataBaseSegmensWrite(unit, kDeviceTypeLevel, deviceType, kBoxSegment, &list, length), flush);
}

int WriteDeviceSymbolConnectPoints(int unit, int deviceType, int flush) {
  return WriteDeviceList(unit, deviceType, kSymbolSegment, flush);
}

int WriteDeviceSingleLineConnectPoints(int unit, int deviceType, int flush) {
  return WriteDeviceList(unit, deviceType, kSingleLineSegment, flush);
}

int WriteSegmentShortValue(int unit, int level, int element, int segment, int16_t value) {
  if (element < 1) return 0;
  return DataBaseSegmensWrite(unit, level, element, segment, &value, sizeof value);
}

int SetDeviceTerminalProperty(int unit, int deviceType, int16_t value) {
  return WriteSegmentShortValue(unit, kDeviceTypeLevel, deviceType, kTerminalPropertySegment, value);
}
