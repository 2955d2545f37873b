// The placed devices of a mounting place (unit 15, level 1, element = place, the caller's
// segment) and the device references of a device number (unit 14, level 3, segments 1 and 2).
#include <stddef.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"

namespace common {
namespace {

using namespace fieldfiles;

constexpr int kPlacedBufferSize = static_cast<int>(sizeof(PlacedDeviceBuffer));
constexpr int kPlacedItemSize = static_cast<int>(sizeof(PlacedDeviceItem));
constexpr int kOldPlacedItemSize = 151;
constexpr int kPlacedListRoom = kPlacedDeviceItems - 1;  // items, the place's own item 0 included
constexpr int kReferenceSize = static_cast<int>(sizeof(DeviceReferenceItem));

// Item 0 stands for the place itself; its designation follows the place at every load.
void RebuildPlaceItem(PlacedDeviceBuffer& list, int place) {
  char name[64] = {0};
  MakePlacePanelName(0, place, 0, name);
  memset(list.items[0].designation, 0, sizeof list.items[0].designation);
  memcpy(list.items[0].designation, name, strnlen(name, sizeof list.items[0].designation - 1));
}

// The older layout: the bare count and items of 151 bytes, each the head of a current item.
void ConvertOldPlacedDevices(PlacedDeviceBuffer& list, int length) {
  Scratch old(length);
  if (!old.data()) {
    memset(&list, 0, sizeof list);
    return;
  }
  memcpy(old.data(), &list, static_cast<size_t>(length));
  int16_t stored = 0;
  memcpy(&stored, old.data(), sizeof stored);
  int count = std::clamp<int>(stored, 0, kPlacedListRoom);
  count = std::min(count, std::max(0, (length - 2) / kOldPlacedItemSize));
  memset(&list, 0, sizeof list);
  for (int i = 0; i < count; ++i)
    memcpy(&list.items[i], old.data() + 2 + i * kOldPlacedItemSize, kOldPlacedItemSize);
  list.count = static_cast<int16_t>(count);
}

// Bytes 6 and 7 of every item the device expects are 255 until a read fills the item, and so are
// its two result codes (bytes 0 and 1): an entry the list does not hold reads as unconnected.
void PresetReferences(DeviceReferenceItem* items, int count) {
  for (int i = 0; i < count; ++i) items[i].data[0] = items[i].data[1] = items[i].data[6] = items[i].data[7] = 255;
}

// Reads a reference segment into `bytes` (its layout's tag first); returns the bytes read, 0
// when nothing was read.
int ReadReferences(int device, int segment, void* bytes, int size) {
  int length = 0;
  if (DataBaseSegmensRead(kAparatUnit, 3, device, segment, bytes, size, &length) < 0) return 0;
  return length;
}

// The room a reference segment is read into, kept from read to read: the lists are read for every
// part of every device (a new block of 280 KB cleared each time cost more than the read), and a
// reader takes only the bytes the read gave. Null without memory.
uint8_t* ReferenceReadRoom(size_t size) {
  static std::vector<uint8_t> room;
  try {
    if (room.size() < size) room.resize(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return room.data();
}

// The bytes of the groups list a load covers: the tag and the groups the device expects.
size_t GroupListBytes(int groups) {
  return offsetof(DeviceReferenceGroups, items) + static_cast<size_t>(groups) * sizeof(DeviceReferenceGroups::items[0]);
}

// The list the last load filled and the bytes it covered. Past them the list is zero: the load
// cleared it, and what writes into a loaded list keeps to its groups (step 9 stores a part's
// results in the part's group, a part the device's count covers, and the terminal check and the
// save read no further than the groups either). So a load clears the bytes the last one covered
// and its own, not the whole list of 280 KB, which it did for every part of every device.
struct LoadedGroupList {
  const DeviceReferenceGroups* list = nullptr;
  size_t bytes = 0;
};
LoadedGroupList& LoadedGroups() {
  static LoadedGroupList loaded;
  return loaded;
}

void LoadReferenceGroups(int device) {
  ListFilesState& s = ListFiles();
  if (!s.referenceGroups) s.referenceGroups = new DeviceReferenceGroups;
  DeviceReferenceGroups& list = *s.referenceGroups;
  const int groups = std::clamp(s.referenceGroupCount, 1, kDeviceReferenceGroups);
  auto preset = [&]() {
    LoadedGroupList& loaded = LoadedGroups();
    const size_t own = GroupListBytes(groups);
    memset(&list, 0, loaded.list == &list ? std::max(loaded.bytes, own) : sizeof list);
    loaded = {&list, own};
    memcpy(list.version, "V8.50", 6);
    PresetReferences(&list.items[0][0], groups * kDeviceReferenceGroupItems);
  };
  preset();
  if (device < 1) return;
  // The read goes to a room of its own, so that what it did not fill keeps its preset.
  uint8_t* read = ReferenceReadRoom(sizeof list);
  if (!read) return;
  const int length = ReadReferences(device, 1, read, static_cast<int>(sizeof list));
  if (length < 6) return;
  int tag = ClassifyTag(read, 6, {"V8.50", "V8.00"});
  if (tag == kTagRefused) {
    RefuseNewerList(kAparatUnit);
    return;
  }
  // Current: 16 items of 72 bytes per group after the tag; "V8.00": 8 items of 72 bytes;
  // untagged: 16 items of 32 bytes in 512-byte blocks from the start.
  const int at = tag == kTagUntagged ? 0 : 6;
  const int perGroup = tag == 1 ? 8 : kDeviceReferenceGroupItems;
  const int itemSize = tag == kTagUntagged ? 32 : kReferenceSize;
  for (int g = 0; g < groups; ++g)
    for (int i = 0; i < perGroup; ++i) {
      const int from = at + (g * perGroup + i) * itemSize;
      if (from + itemSize > length) return;
      memcpy(list.items[g][i].data, read + from, static_cast<size_t>(itemSize));
    }
}

void LoadReferenceItems(int device) {
  ListFilesState& s = ListFiles();
  if (!s.references) s.references = new DeviceReferenceList;
  DeviceReferenceList& list = *s.references;
  const int items = std::clamp(s.referenceItemCount, 1, kDeviceReferenceItems);
  memset(&list, 0, sizeof list);
  memcpy(list.version, "V8.00", 6);
  PresetReferences(list.items, items);
  if (device < 1) return;
  uint8_t* read = ReferenceReadRoom(sizeof list);
  if (!read) return;
  const int length = ReadReferences(device, 2, read, static_cast<int>(sizeof list));
  if (length < 6) return;
  int tag = ClassifyTag(read, 6, {"V8.00"});
  if (tag == kTagRefused) {
    RefuseNewerList(kAparatUnit);
    return;
  }
  // Current: 72-byte items after the tag; untagged: 64-byte items from the start.
  const int at = tag == 0 ? 6 : 0;
  const int itemSize = tag == 0 ? kReferenceSize : 64;
  for (int i = 0; i < items; ++i) {
    const int from = at + i * itemSize;
    if (from + itemSize > length) return;
    memcpy(list.items[i].data, read + from, static_cast<size_t>(itemSize));
  }
}

}  // namespace
}  // namespace common

using namespace common::fieldfiles;

void LoadPlacedDevices(int place, int reset, int segment) {
  common::ListFilesState& s = common::ListFiles();
  PlacedDeviceBuffer& list = common::PlacedDevices();
  memset(&list, 0, sizeof list);
  s.placedChanged = false;
  int element = PlaceListElement(place);
  if (element < 1 || segment < 1) return;
  // The list is cleared before the read, and a read copies just the bytes it reports: none when
  // it fails (a place without a list), so a failed read leaves the list cleared.
  int length = 0;
  if (DataBaseSegmensRead(kPlaceAparatUnit, 1, element, segment, &list, common::kPlacedBufferSize, &length) < 0)
    length = 0;
  if (length >= 8) {
    int tag = ClassifyTag(list.version, sizeof list.version, {"V9.00"});
    if (tag == kTagRefused) {
      // A newer program's list stays as it is stored: nothing is marked for writing.
      RefuseNewerList(kPlaceAparatUnit);
      memset(&list, 0, sizeof list);
      return;
    }
    if (tag == 0) {
      // A count beyond what a list holds is refused: the list is read as far as it may hold.
      if (list.count > common::kPlacedListRoom)
        SystemLogMap("File refused (a placed-device list of more items than a list holds); its first items kept",
                     FieldListPath("PlaceAparat", ".Inf").c_str());
      int count = std::clamp<int>(list.count, 0, common::kPlacedListRoom);
      count = std::min(count, std::max(0, (length - kPlacedDeviceItemsAt) / common::kPlacedItemSize));
      list.count = static_cast<int16_t>(count);
    } else {
      common::ConvertOldPlacedDevices(list, length);
    }
  } else if (length >= 2) {
    common::ConvertOldPlacedDevices(list, length);
  } else {
    memset(&list, 0, static_cast<size_t>(std::max(length, 0)));  // the one byte a short read gave
  }
  if (reset || list.count < 1) {
    list.count = 1;
    s.placedChanged = true;
  }
  common::RebuildPlaceItem(list, place);
}

void SavePlacedDevices(int place, int segment) {
  common::ListFilesState& s = common::ListFiles();
  if (!s.placedChanged) return;
  PlacedDeviceBuffer& list = common::PlacedDevices();
  int element = PlaceListElement(place);
  if (element < 1 || segment < 1) return;
  int count = std::clamp<int>(list.count, 0, kPlacedDeviceItems);
  if (count >= 1) {
    memcpy(list.version, "V9.00", 6);
    if (!EnsureSegments(kPlaceAparatUnit, 1, element, segment)) return;
    if (DataBaseSegmensWrite(kPlaceAparatUnit, 1, element, segment, &list,
                             count * common::kPlacedItemSize + kPlacedDeviceItemsAt) < 0)
      return;
  } else if (DataBaseDeleteElem(kPlaceAparatUnit, 1, element) < 0) {
    return;
  }
  FinishListWrite(kPlaceAparatUnit);
  s.placedChanged = false;
}

void LoadDeviceReferenceLists(int deviceNumber, int firstList, int secondList) {
  if (firstList) common::LoadReferenceGroups(deviceNumber);
  if (secondList) common::LoadReferenceItems(deviceNumber);
}
