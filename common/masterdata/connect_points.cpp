// Connection-point lists of device types: the readers convert the older layouts of segments 3, 4
// and 5 into the current items of the module-wide buffers.
#include "common/masterdata/connect_points.h"

#include <string.h>

#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/masterdata/masterdata_files.h"

namespace common {

BoxConnectPointList& BoxConnectPoints() {
  static BoxConnectPointList list;
  return list;
}

DeviceConnectPointList& DeviceConnectPoints() {
  static DeviceConnectPointList list;
  return list;
}

}  // namespace common

namespace {

constexpr int kDeviceTypeLevel = 3;
const char kBoxTag[] = "V10.0";
const char kDeviceTag[] = "V9.00";

// One older stored layout of a list: its tag (null for the untagged one), header and item sizes,
// the stored length of its largest list and where its fields lie in an item.
struct OlderLayout {
  const char* tag;
  int header;
  int itemSize;
  int storedLength;
  int nameWidth;     // box: terminal point name; device: name
  int textOffset;    // -1: none
  int textWidth;
  int pointStride;   // device: bytes per point entry
  int pointNames;    // device: point entries in the item
  int pointWidth;    // device: characters of a point name
  int countOffset;   // device: point count, the int16 behind it follows
  bool extra;        // box "V9.00": the fields behind the text
};

const OlderLayout kBoxLayouts[] = {
    {"V9.00", 8, 71, 36218, 8, 9, 20, 0, 0, 0, 0, true},
    {"V8.00", 8, 33, 16838, 8, 9, 20, 0, 0, 0, 0, false},
    {nullptr, 2, 26, 13262, 4, 5, 20, 0, 0, 0, 0, false},
};

const OlderLayout kDeviceLayouts[] = {
    {"V8.50", 10, 248, 61514, 35, -1, 0, 11, 16, 8, 212, false},
    {"V8.00", 10, 160, 39690, 35, 128, 31, 11, 8, 8, 124, false},
    {nullptr, 4, 96, 23812, 35, -1, 0, 7, 8, 4, 92, false},
};

bool TagIs(const char* stored, const char* tag) { return memcmp(stored, tag, 6) == 0; }

const OlderLayout& FindLayout(const OlderLayout (&layouts)[3], const char* storedTag) {
  for (const OlderLayout& l : layouts)
    if (l.tag && TagIs(storedTag, l.tag)) return l;
  return layouts[2];
}

// A newer layout's tag; the untagged layout, whose first item's name lies where the tag would be,
// is known by its fixed stored length.
bool IsNewerList(const char* storedTag, int length, const char* currentTag, const OlderLayout (&layouts)[3]) {
  return length != layouts[2].storedLength && common::IsNewerVersionTag(storedTag, 6, currentTag);
}

// Items present in `length` bytes of a layout.
int ItemsIn(int length, int header, int itemSize) { return length > header ? (length - header) / itemSize : 0; }

const char* At(const uint8_t* base, int offset) { return reinterpret_cast<const char*>(base + offset); }

// Sets the older bytes aside in a work area of the layout's stored length, clears the list, lets
// `rebuild` make each of the `count` items from its older item, then writes the count and the
// current tag. A work area that cannot be had leaves the list zeroed.
template <class List, class Rebuild>
void ConvertList(List& list, const OlderLayout& layout, int count, const char* tag, Rebuild rebuild) {
  void* work = nullptr;
  if (!ZarvoMemLock(&work, static_cast<DWORD>(layout.storedLength))) {
    memset(&list, 0, sizeof list);
    return;
  }
  uint8_t* older = static_cast<uint8_t*>(work);
  memcpy(older, &list, static_cast<size_t>(layout.storedLength));
  memset(&list, 0, sizeof list);
  for (int i = 0; i < count; ++i) rebuild(list.items[i], older + layout.header + i * layout.itemSize);
  list.count = static_cast<int16_t>(count);
  memcpy(list.tag, tag, sizeof list.tag);
  ZarvoMemFree(&work);
}

void ConvertBoxList(BoxConnectPointList& list, const OlderLayout& layout, int count) {
  ConvertList(list, layout, count, kBoxTag, [&layout](BoxConnectPoint& p, const uint8_t* old) {
    common::CopyFieldText(p.name, sizeof p.name, At(old, 0), static_cast<size_t>(layout.nameWidth));
    common::CopyFieldText(p.text, sizeof p.text, At(old, layout.textOffset), static_cast<size_t>(layout.textWidth));
    if (layout.extra) {
      memcpy(p.bytes85, old + 33, sizeof p.bytes85);
      memcpy(p.bytes101, old + 49, sizeof p.bytes101);
      memcpy(&p.value117, old + 65, sizeof p.value117);
      memcpy(&p.value121, old + 69, sizeof p.value121);
    }
  });
}

void ConvertDeviceList(DeviceConnectPointList& list, const OlderLayout& layout, int count, bool symbolSegment) {
  const int16_t second = list.second;
  // The single-line segment takes the point names only from the tagged layouts, and no text.
  const bool withPointNames = symbolSegment || layout.tag;
  const bool withText = symbolSegment && layout.textOffset >= 0;
  ConvertList(list, layout, count, kDeviceTag, [&](DeviceConnectPoint& p, const uint8_t* old) {
    common::CopyFieldText(p.name, sizeof p.name, At(old, 0), static_cast<size_t>(layout.nameWidth));
    if (withPointNames)
      for (int k = 0; k < layout.pointNames; ++k)
        common::CopyFieldText(p.points[k].name, sizeof p.points[k].name, At(old, 36 + k * layout.pointStride),
                              static_cast<size_t>(layout.pointWidth));
    memcpy(&p.pointCount, old + layout.countOffset, sizeof p.pointCount);
    memcpy(&p.symbol_number, old + layout.countOffset + 2, sizeof p.symbol_number);
    if (withText)
      common::CopyFieldText(p.text, sizeof p.text, At(old, layout.textOffset), static_cast<size_t>(layout.textWidth));
  });
  list.second = second;
}

// Reads a list segment into the module's buffer. The buffer is cleared first, so nothing of the
// previous device can pass for an item of this one; the count is limited to the largest count and
// to the items the segment holds; an older layout is converted.
template <class List, class Convert>
void ReadConnectPointList(List& list, int unit, int deviceType, int segment, int largestCount, const char* tag,
                          const OlderLayout (&layouts)[3], Convert convert) {
  list.count = 0;
  if (deviceType < 1) return;
  memset(&list, 0, sizeof list);
  int length = 0;
  if (DataBaseSegmensRead(unit, kDeviceTypeLevel, deviceType, segment, &list, sizeof list, &length) < 0) {
    memset(&list, 0, sizeof list);
    return;
  }
  int count = list.count < 0 ? 0 : list.count;
  if (count > largestCount) count = largestCount;
  if (TagIs(list.tag, tag)) {
    int present = ItemsIn(length, static_cast<int>(offsetof(List, items)), sizeof list.items[0]);
    list.count = static_cast<int16_t>(count < present ? count : present);
  } else if (IsNewerList(list.tag, length, tag, layouts)) {
    common::RefuseNewerMasterData(unit);
    memset(&list, 0, sizeof list);
  } else {
    const OlderLayout& layout = FindLayout(layouts, list.tag);
    int present = ItemsIn(length, layout.header, layout.itemSize);
    convert(list, layout, count < present ? count : present);
  }
}

void ReadDeviceList(int unit, int deviceType, int segment) {
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  ReadConnectPointList(list, unit, deviceType, segment, DEVICE_CONNECT_POINTS_MAX, kDeviceTag, kDeviceLayouts,
                       [segment](DeviceConnectPointList& l, const OlderLayout& layout, int count) {
                         ConvertDeviceList(l, layout, count, segment == 4);
                       });
  // Readers index the point entries by the point count.
  for (int i = 0; i < list.count; ++i) {
    DeviceConnectPoint& p = list.items[i];
    if (p.pointCount < 0) p.pointCount = 0;
    if (p.pointCount > 16) p.pointCount = 16;
  }
}

}  // namespace

void ReadDeviceBoxConnectPoints(int unit, int deviceType) {
  ReadConnectPointList(common::BoxConnectPoints(), unit, deviceType, 3, BOX_CONNECT_POINTS_MAX, kBoxTag, kBoxLayouts,
                       ConvertBoxList);
}

void ReadDeviceSymbolConnectPoints(int unit, int deviceType) { ReadDeviceList(unit, deviceType, 4); }

void ReadDeviceSingleLineConnectPoints(int unit, int deviceType) { ReadDeviceList(unit, deviceType, 5); }

int ReadDeviceTypeOptions(int unit, int level, int element, int segment, void* record39) {
  if (!record39) return -1;
  memset(record39, 0, DEVICE_TYPE_OPTIONS_BYTES);
  if (element < 1) return 0;
  int length = 0;
  int result = DataBaseSegmensRead(unit, level, element, segment, record39, DEVICE_TYPE_OPTIONS_BYTES, &length);
  if (!TagIs(static_cast<const char*>(record39), kBoxTag)) {
    if (result >= 0 && common::IsNewerVersionTag(record39, 6, kBoxTag)) common::RefuseNewerMasterData(unit);
    memset(record39, 0, DEVICE_TYPE_OPTIONS_BYTES);
  }
  return result;
}

int GetDeviceTerminalProperty(int unit, int deviceType) {
  if (deviceType < 1) return 0;
  int16_t value[2] = {0, 0};
  int length = 0;
  if (DataBaseSegmensRead(unit, kDeviceTypeLevel, deviceType, 8, value, sizeof value, &length) < 0 || length != 2)
    return 0;
  return value[0];
}
