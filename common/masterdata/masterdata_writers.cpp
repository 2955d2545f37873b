// The master-data writers (see masterdata_writers.h).
#include "common/masterdata/masterdata_writers.h"

#include <stddef.h>
#include <string.h>

#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"

namespace {

constexpr int kDeviceTypeLevel = 3;
constexpr int kBoxSegment = 3;
constexpr int kSymbolSegment = 4;
constexpr int kSingleLineSegment = 5;
constexpr int kTerminalPropertySegment = 8;
constexpr char kBoxTag[] = "V10.0";
constexpr char kDeviceTag[] = "V9.00";
constexpr char kAttributeTag[] = "Attribute_V10.0";
constexpr int kAttributeBytes = 79;
constexpr int kAttributeText = 21;
constexpr int kGroupEntries = 64;
constexpr int kGroupEntryBytes = 36;
constexpr int kCableHead = 184;
constexpr int kCableCores = 126;
constexpr int kCableCoreBytes = 32;
constexpr int kNameCodeEntries = NAME_CODE_INDEX_ENTRIES;  // as many as the index reader takes
constexpr int kIntListEntries = 12;

int Flushed(int unit, int result, int flush) {
  if (result >= 0 && flush) {
    const int flushed = DataBaseUnitCloseOpen(unit);
    if (flushed < 0) return flushed;
  }
  return result;
}

// The count the list may claim: not negative, not above the room the reader gives.
int Clamped(int count, int largest) { return count < 0 ? 0 : count > largest ? largest : count; }

// The level-0 element of a symbol kind's list (2 for frames, as the readers have it).
int ListElement(int kind) { return kind == 1 ? 2 : 1; }

// The element has at least `count` segments (given them when it had fewer).
bool HasSegments(int unit, int element, int count) { return EnsureElementSegments(unit, 0, element, count) == 0; }

// The symbols of the loaded list (none without its memory), at most the list's room and what
// the 16 KB link table holds.
int ListedSymbols() {
  const common::MasterDataState& md = common::MasterData();
  if (!md.symbolList) return 0;
  int count = Clamped(md.symbolCount, SYMBOL_LIST_ITEMS);
  if (count > SYMBOL_GROUP_LINKS_BYTES / 8) count = SYMBOL_GROUP_LINKS_BYTES / 8;
  return count;
}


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

int WriteTerminalTypeData(int unit, int terminalType) {
  if (terminalType < 1) return -1;
  return DataBaseSegmensWrite(unit, 2, terminalType, 3, common::MasterData().terminalType, TERMINAL_TYPE_DATA_BYTES);
}

int WriteArrangementRecord(int unit, int level, int element, int segment) {
  if (element < 1) return 0;
  return DataBaseSegmensWrite(unit, level, element, segment, &common::CurrentArrangement(), ARRANGEMENT_RECORD_BYTES);
}

int WriteAttributeTexts(int unit, int element) {
  if (element < 1) return -1;
  char record[kAttributeBytes] = {0};
  memcpy(record, kAttributeTag, sizeof kAttributeTag);
  const AttributeTexts& a = common::ElementRecords().attributes;
  for (int i = 0; i < 3; ++i)
    memcpy(record + 16 + kAttributeText * i, a.texts[i], strnlen(a.texts[i], kAttributeText));
  return DataBaseSegmensWrite(unit, 2, element, 3, record, kAttributeBytes);
}

int WriteNameShortCode(int unit, int element) {
  if (element < 1) return -1;
  char code[4] = {0};
  memcpy(code, common::ElementRecords().code, strnlen(common::ElementRecords().code, 3));
  return DataBaseSegmensWrite(unit, 2, element, 4, code, sizeof code);
}

int WriteNameCodeIndex(int unit) {
  const common::ElementRecordState& r = common::ElementRecords();
  const int16_t count = static_cast<int16_t>(r.nameCodes ? r.nameCodeCount : 0);
  const int entryBytes = count * static_cast<int>(sizeof(NameCodeEntry));
  // Each write is a transaction of its own, so the stored count never claims more entries than
  // the entries segment holds: a growing index gets its entries first, a shrinking one its count.
  int16_t stored = 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, 1, 2, &stored, sizeof stored, &length) < 0 || length != sizeof stored) stored = 0;
  if (count >= stored) {
    const int first = DataBaseSegmensWrite(unit, 0, 1, 3, r.nameCodes, entryBytes);
    if (first < 0) return first;
    return DataBaseSegmensWrite(unit, 0, 1, 2, &count, sizeof count);
  }
  const int first = DataBaseSegmensWrite(unit, 0, 1, 2, &count, sizeof count);
  if (first < 0) return first;
  return DataBaseSegmensWrite(unit, 0, 1, 3, r.nameCodes, entryBytes);
}

int SetNameCodeIndexEntry(int unit, int element, const char* code) {
  const int loaded = LoadNameCodeIndex(unit);
  if (loaded < 0) return loaded;
  common::ElementRecordState& r = common::ElementRecords();
  NameCodeEntry* entry = nullptr;
  for (int i = 0; i < r.nameCodeCount && !entry; ++i)
    if (r.nameCodes[i].element == element) entry = &r.nameCodes[i];
  if (!entry && r.nameCodeCount < kNameCodeEntries) {
    // LoadNameCodeIndex left room for one entry more.
    entry = &r.nameCodes[r.nameCodeCount++];
    entry->element = static_cast<int16_t>(element);
  }
  if (entry) {
    memset(entry->code, 0, sizeof entry->code);
    if (code) memcpy(entry->code, code, strnlen(code, sizeof entry->code - 1));
  }
  const int result = WriteNameCodeIndex(unit);
  FreeNameCodeIndex();
  return result;
}

int WriteElementIntList(int unit, int level, int element) {
  if (element < 1) return 0;
  const ElementIntList& list = common::ElementRecords().intList;
  int count = list.count;
  if (count < 0) count = 0;
  if (count > kIntListEntries) count = kIntListEntries;
  return DataBaseSegmensWrite(unit, level, element, 2, &list, 2 + 4 * count);
}

int WriteSymbolGroupTable(int unit, int kind) {
  const uint8_t* table = common::MasterData().groupTable;
  int used = 0;
  for (int i = 0; i < kGroupEntries; ++i)
    if (table[i * kGroupEntryBytes] != 0) used = i + 1;
  const int element = ListElement(kind);
  if (!HasSegments(unit, element, 3)) return 1;
  return DataBaseSegmensWrite(unit, 0, element, 3, table, kGroupEntryBytes * used);
}

int WriteSymbolGroupLinks(int unit, int kind) {
  common::MasterDataState& md = common::MasterData();
  memset(md.groupLinks, 0, SYMBOL_GROUP_LINKS_BYTES);
  const int count = ListedSymbols();
  for (int i = 0; i < count; ++i) {
    uint8_t link[10] = {0};
    ReadSymbolGroupLink(unit, kind, md.symbolList[i].number, link);
    memcpy(md.groupLinks + 8 * i, link, 8);
  }
  const int element = ListElement(kind);
  if (!HasSegments(unit, element, 4)) return 1;
  return DataBaseSegmensWrite(unit, 0, element, 4, md.groupLinks, 8 * count);
}

int WriteSymbolGroupList(int unit, int kind, int flush) {
  common::MasterDataState& md = common::MasterData();
  // A count without the list's memory would write an empty list over the stored one.
  if (md.symbolCount > 0 && !md.symbolList) return -1;
  const int count = ListedSymbols();
  const int element = ListElement(kind);
  const int16_t stored = static_cast<int16_t>(count);
  const int attribute = DataBaseJellemzoWrite(unit, 0, element, &stored, 1);
  if (attribute < 0) return attribute;
  static const SymbolListItem kNone = {};
  const int written = DataBaseSegmensWrite(unit, 0, element, 1, count > 0 ? md.symbolList : &kNone,
                                           static_cast<int>(sizeof(SymbolListItem)) * count);
  if (written < 0) return written;
  const bool linked = kind == 1 || WriteSymbolGroupLinks(unit, kind) == 0;
  if (linked && flush) DataBaseUnitCloseOpen(unit);
  return written;
}

int WriteCableTypeRecord(int unit, int cableType) {
  if (cableType < 1) return -1;
  CableTypeRecord& c = common::ElementRecords().cable;
  memcpy(c.tag, kBoxTag, sizeof c.tag);
  int16_t cores = 0;
  memcpy(&cores, &c.coreCount, sizeof cores);
  int count = Clamped(cores, kCableCores);
  static const char kNoCore[kCableCoreBytes] = {0};
  while (count > 0 && memcmp(c.cores[count - 1], kNoCore, kCableCoreBytes) == 0) --count;
  return DataBaseSegmensWrite(unit, 2, cableType, 1, &c, kCableHead + kCableCoreBytes * count);
}

int WriteSymbolFrameNumber(int unit, int symbolNumber, int frameNumber) {
  if (frameNumber <= 0 || symbolNumber < 1) return 0;
  const int16_t value = static_cast<int16_t>(frameNumber & 0xffff);
  return DataBaseJellemzoWrite(unit, 1, symbolNumber, &value, 1);
}

int EnsureElementSegments(int unit, int level, int element, int count) {
  int present = 0;
  DataBaseGetSegmens(unit, level, element, &present, nullptr, 0);
  return present >= count || DataBaseSetSegmens(unit, level, element, count) >= 0 ? 0 : 1;
}

int WriteDeviceTypeOptions(int unit, int level, int element, int segment, const void* record39) {
  if (element < 1) return 0;
  if (!record39 || EnsureElementSegments(unit, level, element, segment)) return -1;
  uint8_t record[DEVICE_TYPE_OPTIONS_BYTES];
  memcpy(record, record39, sizeof record);
  memcpy(record, "V10.0", 6);
  return DataBaseSegmensWrite(unit, level, element, segment, record, sizeof record);
}
