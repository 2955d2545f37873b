// Reading the device, terminal and other-material lists (see device_list.h).
#include "lists/device_list.h"

#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>
#include <windows.h>

#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "common/project/store_compression.h"
#include "records/ond.h"

namespace projexa {

namespace {

constexpr size_t kOldRecordSize = 103;
constexpr int kRefusedMessage = 702;
constexpr int kPlaceLevel = 1;

struct GroupTexts {
  // The built-in texts serve as defaults when the string table gives nothing. Each array is
  // exactly text plus terminating zero, for example 8 characters and a zero in 9 bytes, so a
  // longer text needs a larger array.
  char other[9] = "!Egy\xe9" "b..";
  char terminal[13] = ":Sorkapocs..";
  bool loaded = false;
};
GroupTexts& Groups() {
  static GroupTexts groups;
  return groups;
}
void LoadGroupTexts() {
  GroupTexts& g = Groups();
  if (g.loaded) return;
  char text[16] = {0};
  // The default is replaced only when the call reports a length and the text is not empty. The
  // whole array is copied, and its last byte is set to zero below, so a text that fills the array
  // is still terminated.
  if (VrSysString(169, text, sizeof g.other) > 0 && text[0]) memcpy(g.other, text, sizeof g.other);
  memset(text, 0, sizeof text);
  if (VrSysString(168, text, sizeof g.terminal) > 0 && text[0]) memcpy(g.terminal, text, sizeof g.terminal);
  g.other[sizeof g.other - 1] = 0;
  g.terminal[sizeof g.terminal - 1] = 0;
  g.loaded = true;
}

void ResetList() {
  DeviceList& l = DeviceLists();
  memset(&l, 0, sizeof l);
  memcpy(l.header.signature, kDeviceListSignature, sizeof kDeviceListSignature);
}

void CopyText(char* target, const uint8_t* source, size_t width) {
  // Copies up to the first zero or the full width and writes no terminator. The target must
  // therefore be zeroed beforehand, as the converter does with the whole record array.
  memcpy(target, source, strnlen(reinterpret_cast<const char*>(source), width));
}

// The header's count as records to read: 0 or less is an empty list, more than the buffer is cut.
int Count(int32_t count) {
  if (count <= 0) return 0;
  // The array has one record more than this limit, so the entry after a full list of 512 stays
  // zero.
  return count > kDeviceListRecords ? kDeviceListRecords : count;
}

bool IsSignature(const char* stored, const char* signature) {
  // The stored signature may fill all 43 bytes without a zero, so it is compared from a copy one
  // byte longer.
  char text[sizeof(DeviceListHeader::signature) + 1] = {0};
  memcpy(text, stored, sizeof(DeviceListHeader::signature));
  return strcmp(text, signature) == 0;
}

void StoreFieldPath(const char* extension, char* out) { MakeFieldFilePath("Materials", extension, out); }

}  // namespace

DeviceList& DeviceLists() {
  static DeviceList list;
  return list;
}

void ConvertDeviceListV600(const uint8_t* old) {
  DeviceList& l = DeviceLists();
  LoadGroupTexts();
  const GroupTexts& g = Groups();
  // The caller must have put the list's header, with the count of records actually read, into the
  // shared buffer before this point.
  const int count = Count(l.header.count);
  memset(l.records, 0, sizeof l.records);
  for (int i = 0; i < count; ++i) {
    // Old records lie packed without gaps, so record 2 starts at byte 206. They are taken apart
    // with memcpy because their numbers stand at odd offsets, such as the 8-byte value at 91.
    const uint8_t* s = old + static_cast<size_t>(i) * kOldRecordSize;
    DeviceListRecord& r = l.records[i];
    memcpy(&r.kind, s, 2);
    r.byte_163 = s[90];
    memcpy(&r.value_164, s + 91, 8);
    memcpy(&r.first_number, s + 99, 2);
    memcpy(&r.second_number, s + 101, 2);
    CopyText(r.group, s + 2, 17);
    CopyText(r.text_152, s + 79, 11);
    if (strncmp(r.group, g.other, sizeof r.group) == 0) {
      CopyText(r.type, s + 19, 21);
      // Other materials and terminals have a 21-byte article at offset 53. For devices the same
      // bytes hold a 13-byte article and, from offset 66, a separate text, so the group must be
      // known before these fields are copied.
      CopyText(r.article, s + 53, 21);
    } else if (strncmp(r.group, g.terminal, sizeof r.group) == 0) {
      CopyText(r.type, s + 19, 21);
      CopyText(r.article, s + 53, 21);
      // The numbers are widened to int because the translation takes int pointers and may change
      // both. They are narrowed back into the record afterwards.
      int type = r.first_number, item = r.second_number;
      ManufacturerRef maker;
      memset(&maker, 0, sizeof maker);
      GetTerminalManufacturerFrom_V910(&type, &item, r.type, r.article, &maker, r.kind == 2 ? 2 : 1);
      memcpy(r.maker, maker.name, strnlen(maker.name, sizeof maker.name));
      // A short article number gets four zeros: the 6 characters "102000" become the 10 of
      // "1020000000". At most 9 characters are extended, so the result of 13 fits the 21-byte
      // field.
      if (strcmp(r.maker, "Weidmuller") == 0 && strlen(r.article) < 10) strcat(r.article, "0000");
      r.first_number = static_cast<int16_t>(type);
      r.second_number = static_cast<int16_t>(item);
    } else {
      CopyText(r.type, s + 19, 21);
      CopyText(r.text_89, s + 40, 13);
      CopyText(r.article, s + 53, 13);
      CopyText(r.text_131, s + 66, 13);
    }
  }
  // The records now have the current layout, so the header must carry the current signature too.
  memset(l.header.signature, 0, sizeof l.header.signature);
  memcpy(l.header.signature, kDeviceListSignature, sizeof kDeviceListSignature);
}

int OpenMaterialsListStore(int create) {
  char path[MAX_PATH];
  StoreFieldPath(".Lis", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(kMaterialsListUnit, path, 1) < 0) {
    if (!create) return 1;
    // The 255 for level 1 is the same figure that the upgrade of an old store sets below.
    const short levels[6] = {1, 255, 0, 0, 0, 0};
    if (DataBaseUnitNewOpen(kMaterialsListUnit, path, levels) < 0) return 1;
    if (DataBaseNameWrite(kMaterialsListUnit, 0, 1, kMaterialsListSignature) < 0) {
      DataBaseUnitClose(kMaterialsListUnit);
      return 1;
    }
    return 0;
  }
  // One byte more than is read, so the name stays terminated.
  char name[43] = {0};
  if (DataBaseNameRead(kMaterialsListUnit, 0, 1, name, 42) < 0) {
    DataBaseUnitClose(kMaterialsListUnit);
    return 1;
  }
  if (strcmp(name, kMaterialsListSignature) == 0) return 0;
  if (strcmp(name, kOldMaterialsListSignature) != 0) {
    DataBaseUnitClose(kMaterialsListUnit);
    return 1;
  }
  const Ond* ond = TheOnd();
  // An old store that may not be written is still usable and stays open as it is. The reader goes
  // by the signature of each list, not by that of the store.
  if (!ond || !ond->field_store_writable || !IsDataBaseWrite(kMaterialsListUnit)) return 0;
  if (SetDataNewHiearc(kMaterialsListUnit, kPlaceLevel, 255) < 0) {
    DataBaseUnitClose(kMaterialsListUnit);
    return 1;
  }
  // The compressed copy goes over the store in one rename; a failed step leaves the V6.0 store open.
  char temporary[MAX_PATH];
  StoreFieldPath(".Tmp", temporary);
  // The new signature is written only after this succeeds, so a store whose compression failed
  // keeps the old one and is upgraded at a later opening. The unit was writable at the check
  // above; if it no longer is, it counts as not open and the result is 1.
  if (!common::CompressStoreInPlace(kMaterialsListUnit, path, temporary, nullptr))
    return IsDataBaseWrite(kMaterialsListUnit) ? 0 : 1;
  if (DataBaseNameWrite(kMaterialsListUnit, 0, 1, kMaterialsListSignature) < 0) {
    DataBaseUnitClose(kMaterialsListUnit);
    return 1;
  }
  return 0;
}

int LoadDeviceListFile(const char* name, const char* extension) {
  ResetList();
  DeviceList& l = DeviceLists();
  std::string base = name ? name : "";
  const size_t dot = base.find('.');
  // Everything from the first dot is dropped, so "rack.v2.lst" with the extension ".Lis" gives
  // "rack.Lis".
  if (dot != std::string::npos) base.resize(dot);
  const std::string path = std::string(common::DataFolder()) + base + (extension ? extension : "");
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  auto read = [&](void* buffer, size_t bytes) {
    DWORD got = 0;
    return ReadFile(file, buffer, static_cast<DWORD>(bytes), &got, nullptr) ? static_cast<size_t>(got) : 0;
  };
  DeviceListHeader header;
  memset(&header, 0, sizeof header);
  // A file shorter than the header leaves the rest zero. An empty file thus matches neither
  // signature and is refused with the message.
  read(&header, sizeof header);
  int result = 1;
  if (IsSignature(header.signature, kDeviceListSignature)) {
    l.header = header;
    const int count = Count(header.count);
    const size_t got = count ? read(l.records, static_cast<size_t>(count) * sizeof(DeviceListRecord)) : 0;
    // The count follows the bytes read: if the header promises 10 records but 900 bytes come, 900
    // / 176 gives 5 whole ones.
    l.header.count = static_cast<int32_t>(got / sizeof(DeviceListRecord));
  } else if (IsSignature(header.signature, kOldDeviceListSignature)) {
    l.header = header;
    const int count = Count(header.count);
    l.header.count = count;
    if (count > 0) {
      std::vector<uint8_t> old(static_cast<size_t>(kDeviceListRecords + 1) * kOldRecordSize, 0);
      l.header.count = static_cast<int32_t>(read(old.data(), static_cast<size_t>(count) * kOldRecordSize) / kOldRecordSize);
      ConvertDeviceListV600(old.data());
    } else {
      l.header.count = 0;
      memcpy(l.header.signature, kDeviceListSignature, sizeof kDeviceListSignature);
    }
  } else {
    ResetList();
    StrovanBoxQuestion(MainWindow(), Resources(), kRefusedMessage, base.c_str(), 16, 0);
    result = 0;
  }
  CloseHandle(file);
  return result;
}

void LoadDeviceListFromStore(int part) {
  ResetList();
  DeviceList& l = DeviceLists();
  const int field = CurrentField();
  // The current field must be within 1 to 255 and its state must be 2. Otherwise the list stays
  // empty with a current signature, which is also the outcome of the later failures.
  if (field < 1 || field > 255 || common::Stores().descriptions.field_state[field - 1] != 2) return;
  if (OpenMaterialsListStore(0) != 0) return;
  const common::PlanDataState& plan = common::PlanData();
  const int position = plan.currentPlacePosition;
  int element = 0;
  // Positions count from 1 and the array from 0. An element below 1 means there is no list to read
  // for this place.
  if (plan.places && position >= 1 && position <= plan.placeCount) element = plan.places[position - 1].list_element;
  if (element >= 1) {
    // Each list takes two neighbouring segments, header then records: 1 and 2 for part 0, 3 and 4
    // for other parts.
    const int headerSegment = part == 0 ? 1 : 3;
    DeviceListHeader header;
    memset(&header, 0, sizeof header);
    DataBaseSegmensRead(kMaterialsListUnit, kPlaceLevel, element, headerSegment, &header, sizeof header, nullptr);
    const int count = Count(header.count);
    if (IsSignature(header.signature, kDeviceListSignature) && count > 0) {
      l.header = header;
      int got = 0;
      DataBaseSegmensRead(kMaterialsListUnit, kPlaceLevel, element, headerSegment + 1, l.records,
                          count * static_cast<int>(sizeof(DeviceListRecord)), &got);
      l.header.count = got / static_cast<int>(sizeof(DeviceListRecord));
    } else if (IsSignature(header.signature, kOldDeviceListSignature) && count > 0) {
      l.header = header;
      std::vector<uint8_t> old(static_cast<size_t>(kDeviceListRecords + 1) * kOldRecordSize, 0);
      int got = 0;
      DataBaseSegmensRead(kMaterialsListUnit, kPlaceLevel, element, headerSegment + 1, old.data(),
                          count * static_cast<int>(kOldRecordSize), &got);
      // Set before the conversion, which loops over this count. If 250 bytes arrive, 250 / 103
      // gives 2 records.
      l.header.count = got / static_cast<int>(kOldRecordSize);
      ConvertDeviceListV600(old.data());
    }
  }
  DataBaseUnitClose(kMaterialsListUnit);
}

}  // namespace projexa
