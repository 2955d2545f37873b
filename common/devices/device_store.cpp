// The current device: reading its three records from the field store (with the older layouts
// upgraded in memory), writing them in the current layout, and the defaults of a new device.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/base/placeholder_texts.h"
#include "common/base/small_routines.h"
#include "common/base/version_text.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "records/ond.h"

namespace common {

DeviceModelState& Devices() {
  static DeviceModelState state;
  return state;
}

namespace {

// How many leading bytes of each table a read in a DeviceTableReadScope has to clear; -1 the whole
// table (no scope, or the table's bytes are not known).
struct DeviceTableExtents {
  int scopes = 0;
  int parts = -1;
  int boxes = -1;
  // The segments read in the scope, by unit, device and segment: what the read asked for (its
  // room), its result and the bytes it gave. A device read again in the scope (the devices at the
  // wire ends of a page come back for every connection) is served from here. The bytes are kept
  // without their zeros (most of a device's records are zero): the stretches that are not, each
  // its offset and length in the segment, their bytes one after the other; the rest is zero. All
  // segments keep theirs in two shared pools (a run keeps some 11,000 segments: one block each
  // would scatter them among the other passes' memory), a segment naming its part of each.
  struct ReadSegment {
    int room;
    int result;
    int length;  // the bytes the read gave
    size_t firstRun, runs;
    size_t firstByte, bytes;
  };
  std::map<std::tuple<int, int, int>, ReadSegment> segments;
  std::vector<std::pair<int, int>> keptRuns;  // offset and length of each stretch
  std::vector<uint8_t> keptBytes;
  size_t KeptBytes() const { return keptBytes.size() + keptRuns.size() * sizeof keptRuns[0]; }
  int memos = 0;  // the DeviceSegmentMemos alive
};
constexpr size_t kKeptDeviceSegments = 96;  // a page's devices; more are read again
constexpr size_t kMemoDeviceBytes = size_t(64) << 20;  // in a memo: the devices of a large field

DeviceTableExtents& DeviceReadScopeState() {
  static DeviceTableExtents extents;
  return extents;
}

// Zero bytes inside one kept stretch at most: shorter gaps are copied with the bytes around them.
constexpr int kKeptZeroGap = 32;

// The first byte of bytes[at, end) that is not zero, or end. Zeros are passed over 32 bytes at
// a time (a record is mostly zero).
int NextNonZero(const uint8_t* bytes, int at, int end) {
  for (; at + 32 <= end; at += 32) {
    uint64_t w[4];
    memcpy(w, bytes + at, sizeof w);
    if ((w[0] | w[1] | w[2] | w[3]) != 0) break;
  }
  while (at < end && bytes[at] == 0) ++at;
  return at;
}

// The stretches of `bytes` that are not zero, into the pools for `kept`.
void KeepStretches(const uint8_t* bytes, int length, DeviceTableExtents& pools, DeviceTableExtents::ReadSegment* kept) {
  kept->firstRun = pools.keptRuns.size();
  kept->firstByte = pools.keptBytes.size();
  for (int at = NextNonZero(bytes, 0, length); at < length;) {
    int last = at;  // the stretch's last byte that is not zero
    for (;;) {
      const int reach = std::min(length, last + 1 + kKeptZeroGap);
      const int next = NextNonZero(bytes, last + 1, reach);
      if (next >= reach) break;
      last = next;
    }
    pools.keptRuns.emplace_back(at, last + 1 - at);
    pools.keptBytes.insert(pools.keptBytes.end(), bytes + at, bytes + last + 1);
    at = NextNonZero(bytes, last + 1, length);
  }
  kept->runs = pools.keptRuns.size() - kept->firstRun;
  kept->bytes = pools.keptBytes.size() - kept->firstByte;
}

// Sets `out` as a clear of its first `dirty` bytes followed by a copy of the kept segment's first
// `copied` bytes would: the stretches copied, the gaps before and between them and the dirty bytes
// behind them cleared, each byte written once.
void PutKept(const DeviceTableExtents& pools, const DeviceTableExtents::ReadSegment& read, int copied, int dirty,
             uint8_t* out) {
  int written = 0;  // out[0, written) is set
  const uint8_t* from = pools.keptBytes.data() + read.firstByte;
  const auto* runs = pools.keptRuns.data() + read.firstRun;
  for (size_t r = 0; r < read.runs; ++r) {
    const auto& [offset, count] = runs[r];
    if (offset >= copied) break;
    const int take = std::min(count, copied - offset);
    if (offset > written) memset(out + written, 0, static_cast<size_t>(offset - written));
    memcpy(out + offset, from, static_cast<size_t>(take));
    from += count;
    written = offset + take;
  }
  if (dirty > written) memset(out + written, 0, static_cast<size_t>(dirty - written));
}

void ForgetTableExtents() {
  DeviceReadScopeState().parts = -1;
  DeviceReadScopeState().boxes = -1;
}

// A write of a device: the segments read before are not what the store holds now. The pools
// keep their memory for the reads to come, unless `release`.
void ForgetReadSegments(bool release = false) {
  DeviceTableExtents& state = DeviceReadScopeState();
  state.segments.clear();
  state.keptRuns.clear();
  state.keptBytes.clear();
  if (release) {
    std::vector<std::pair<int, int>>().swap(state.keptRuns);
    std::vector<uint8_t>().swap(state.keptBytes);
  }
}

}  // namespace

DeviceTableReadScope::DeviceTableReadScope(bool narrowed) : counted_(narrowed) {
  if (counted_) ++DeviceReadScopeState().scopes;
}

DeviceTableReadScope::~DeviceTableReadScope() {
  if (counted_ && --DeviceReadScopeState().scopes == 0) {
    ForgetTableExtents();
    if (DeviceReadScopeState().memos == 0) ForgetReadSegments(true);
  }
}

DeviceSegmentMemo::DeviceSegmentMemo(bool kept) : counted_(kept) {
  if (counted_) ++DeviceReadScopeState().memos;
}

DeviceSegmentMemo::~DeviceSegmentMemo() {
  if (counted_ && --DeviceReadScopeState().memos == 0 && DeviceReadScopeState().scopes == 0) ForgetReadSegments(true);
}

int PartTableStoredBytes(int partCount) {
  return 6 + DEVICE_PART_RECORD_BYTES * std::min(std::max(partCount, 0), DEVICE_SYMBOL_PARTS);
}

int BoxTableStoredBytes(int pointCount) {
  return DEVICE_BOX_TABLE_HEAD_BYTES + DEVICE_POINT_RECORD_BYTES * std::min(std::max(pointCount, 0), DEVICE_TERMINAL_POINTS);
}

// Every device element has 499 segments: the records and one drawing per part.
int WriteDeviceSegment(int unit, int device, int segment, const void* data, int size) {
  ForgetReadSegments();
  int count = 0;
  if (DataBaseGetSegmens(unit, DEVICE_LEVEL, device, &count, nullptr, 0) < 0 || count < DEVICE_ELEMENT_SEGMENTS) {
    int result = DataBaseSetSegmens(unit, DEVICE_LEVEL, device, DEVICE_ELEMENT_SEGMENTS);
    if (result < 0) return result;
  }
  return DataBaseSegmensWrite(unit, DEVICE_LEVEL, device, segment, data, size);
}

namespace {

const char kCurrentVersion[] = "V10.0";

std::string Designation() {
  const DeviceWorkRecord& w = CurrentDevice();
  return std::string(w.designation, strnlen(w.designation, sizeof w.designation));
}

// A failed read: the central text of the record with the device's designation as a report line,
// counted in the application record's error count.
void ReportReadError(int textId, const std::string& detail) {
  char text[260] = {0};
  VrSysString(textId, text, sizeof text);
  std::string line = text + detail;
  if (line.size() > 259) line.resize(259);
  WriteErrorReportLine(0, line.c_str());
  if (Ond* ond = Module().ond) ond->error_count = ond->error_count + 1;
}

// A record of a newer program: the user is told, the store takes no writes, the record stays clear.
bool RefuseNewer(int unit, const char* version) {
  if (CompareVersionText(version, 6, kCurrentVersion) != VersionOrder::Newer) return false;
  NewVersionDetectedError(nullptr);
  if (Stores().fieldOpen && Stores().fieldUnit == unit) {
    MakeFieldStoreReadOnly();
  } else {
    SetDataBaseOnlyReadAble(unit);
  }
  return true;
}

// Reads a segment into `buffer` and leaves it as a clear followed by the read would: the bytes
// the read gave, zeros behind them. The caller says how far the buffer may hold other bytes: from
// `dirty` on it is zero already (dirty may lie beyond `size`: a table read shorter than its room).
// In a DeviceTableReadScope a segment read before gives what the store gave then: all of it when
// it was shorter than the room asked for, else as much of it as was read (PutKept).
int ReadSegment(int unit, int device, int segment, void* buffer, int size, int dirty, int* length) {
  *length = 0;
  uint8_t* out = static_cast<uint8_t*>(buffer);
  DeviceTableExtents& scope = DeviceReadScopeState();
  const auto key = std::make_tuple(unit, device, segment);
  if (scope.scopes > 0) {
    const auto found = scope.segments.find(key);
    if (found != scope.segments.end()) {
      const DeviceTableExtents::ReadSegment& read = found->second;
      if (read.length < read.room || size <= read.room) {
        const int copied = std::max(0, std::min(read.length, size));
        PutKept(scope, read, copied, dirty, out);
        *length = copied;
        return read.result;
      }
    }
  }
  // From the store: what a failed or partial read writes is its own, so the clear comes first.
  if (dirty > 0) memset(out, 0, static_cast<size_t>(dirty));
  if (scope.scopes <= 0) return DataBaseSegmensRead(unit, DEVICE_LEVEL, device, segment, buffer, size, length);
  const int result = DataBaseSegmensRead(unit, DEVICE_LEVEL, device, segment, buffer, size, length);
  if (result < 0 || *length < 0 || *length > size) return result;
  // A full memo keeps what it holds (a pass reads the devices in the order of the one before: what
  // came in first comes back first); a scope alone starts again. A segment kept again (read with
  // more room) leaves its earlier bytes in the pools, counted until they are forgotten.
  if (scope.memos > 0) {
    if (scope.KeptBytes() >= kMemoDeviceBytes) return result;
  } else if (scope.segments.size() >= kKeptDeviceSegments) {
    ForgetReadSegments();
  }
  DeviceTableExtents::ReadSegment read{size, result, *length, 0, 0, 0, 0};
  KeepStretches(static_cast<const uint8_t*>(buffer), *length, scope, &read);
  scope.segments[key] = read;
  return result;
}

void FinishDeviceWrite(int unit) {
  DataBaseUnitCloseOpen(unit);
  if (Ond* ond = Module().ond) ond->plan_changed = 1;
}

int WritePartSegment(int unit, int device) {
  ForgetTableExtents();
  DevicePartTable& t = CurrentParts();
  memcpy(t.version, kCurrentVersion, 6);
  return WriteDeviceSegment(unit, device, 2, &t, PartTableStoredBytes(CurrentDevice().symbolPartCount));
}

int WriteBoxSegment(int unit, int device) {
  ForgetTableExtents();
  DeviceBoxTable& t = CurrentBoxes();
  memcpy(t.version, kCurrentVersion, 6);
  return WriteDeviceSegment(unit, device, 3, &t, BoxTableStoredBytes(CurrentDevice().terminalPointCount));
}

// Upgrades a table through a scratch copy of its old bytes; without memory the table stays clear.
template <class Table, class Upgrade>
void UpgradeThroughScratch(Table* table, int oldSize, int length, Upgrade upgrade) {
  void* scratch = nullptr;
  if (!ZarvoMemLock(&scratch, static_cast<DWORD>(oldSize))) {
    ZarvoMemFree(&scratch);
    memset(table, 0, sizeof *table);
    return;
  }
  memcpy(scratch, table, static_cast<size_t>(oldSize));
  upgrade(static_cast<const uint8_t*>(scratch), std::min(length, oldSize));
  ZarvoMemFree(&scratch);
}

// "%-5i" cut at its first blank: the number's digits.
void NumberName(char* out, size_t size, int number) {
  char text[16];
  snprintf(text, sizeof text, "%-5i", number);
  if (char* blank = strchr(text, ' ')) *blank = 0;
  CopyStringLimited(out, text, static_cast<int>(size));
}

}  // namespace
}  // namespace common

using namespace common;

int ReadDeviceWorkRecord(int unit, int device, int withParts, int withBoxes) {
  DeviceWorkRecord& w = CurrentDevice();
  if (device < 1) {
    memset(&w, 0, sizeof w);
    ResetDeviceWorkRecords(1, 1, 1);
    return -1;
  }
  // The record may hold anything (its users write it freely): the read clears all of it.
  int length = 0;
  const int result = ReadSegment(unit, device, 1, &w, sizeof w, sizeof w, &length);
  if (result < 0) {
    char detail[64];
    snprintf(detail, sizeof detail, " %i. :", device);
    ReportReadError(135, detail + Designation());
  }
  if (length <= 0) return result;

  const bool v910 = SlotIs(w.version, 6, "V9.10");
  if (v910 || SlotIs(w.version, 6, "V9.00") ||
      (!SlotIs(w.version, 6, kCurrentVersion) && CompareVersionText(w.version, 6, kCurrentVersion) != VersionOrder::Newer)) {
    const bool tagged = v910 || SlotIs(w.version, 6, "V9.00");
    uint8_t old[6874];
    memcpy(old, &w, sizeof old);
    UpgradeWorkRecord(old, std::min(length, tagged ? 6874 : 2252), tagged, v910, &w);
  } else if (RefuseNewer(unit, w.version)) {
    memset(&w, 0, sizeof w);
    return -1;
  }
  if (withParts) ReadDevicePartTable(unit, device);
  if (withBoxes) ReadDeviceBoxTable(unit, device);
  return result;
}

namespace {

// What differs between the part table and the box table when they are read.
struct TableReading {
  int segment;
  int16_t* count;          // the record's count of parts or points, cut to the table
  int16_t limit;
  int textId;              // the central text of a read error
  const char* alsoCurrent; // a second tag taken unchanged, or null
  int oldSizes[3];         // untagged, "V8.00", "V9.00"
  int* extent;             // the table's entry of DeviceReadScopeState()
  int (*storedBytes)(int count);  // the bytes of the parts or points within the count
};

// Reads the table segment into `table` (cleared as it is read) and upgrades an older layout
// through a scratch copy. -1 for a device number below 1, an empty count or a table of a newer program.
// In a DeviceTableReadScope the clear covers what the read before may have left; the bytes this
// read may leave are noted for the next one.
template <class Table, class Upgrade>
int ReadTable(int unit, int device, Table* table, const TableReading& r, Upgrade upgrade) {
  const int whole = static_cast<int>(sizeof *table);
  const bool scoped = DeviceReadScopeState().scopes > 0;
  const int dirty = scoped && *r.extent >= 0 ? std::min(*r.extent, whole) : whole;
  // A pass in a scope may still write into the parts or points within the count (a box's height,
  // a part's terminal count): those bytes are cleared too.
  auto leave = [&](int written) {
    *r.extent = scoped ? std::min(std::max(written, r.storedBytes(std::min<int>(*r.count, r.limit))), whole) : -1;
  };
  if (device < 1 || *r.count <= 0) {
    memset(table, 0, static_cast<size_t>(dirty));
    leave(0);
    return -1;
  }
  if (*r.count > r.limit) *r.count = r.limit;
  const int size = r.segment == 2 ? whole : BoxTableStoredBytes(*r.count);
  int length = 0;
  const int result = ReadSegment(unit, device, r.segment, table, size, dirty, &length);
  leave(length);
  if (result < 0) ReportReadError(r.textId, " :" + Designation());
  if (length <= 0 || SlotIs(table->version, 6, kCurrentVersion) || (r.alsoCurrent && SlotIs(table->version, 6, r.alsoCurrent)))
    return result;
  if (RefuseNewer(unit, table->version)) {
    memset(table, 0, sizeof *table);
    return -1;
  }
  leave(whole);
  const int layout = SlotIs(table->version, 6, "V9.00")   ? kLayoutV900
                     : SlotIs(table->version, 6, "V8.00") ? kLayoutV800
                                                          : kLayoutUntagged;
  const int count = *r.count;
  UpgradeThroughScratch(table, r.oldSizes[layout], length,
                        [&](const uint8_t* old, int oldLength) { upgrade(old, oldLength, layout, count, table); });
  return result;
}

}  // namespace

int ReadDevicePartTable(int unit, int device) {
  DeviceWorkRecord& w = CurrentDevice();
  const TableReading r = {2, &w.symbolPartCount, DEVICE_SYMBOL_PARTS, 136, "V8.50", {78368, 129462, 190966},
                          &DeviceReadScopeState().parts, PartTableStoredBytes};
  return ReadTable(unit, device, &CurrentParts(), r, UpgradePartTable);
}

int ReadDeviceBoxTable(int unit, int device) {
  DeviceWorkRecord& w = CurrentDevice();
  const TableReading r = {3, &w.terminalPointCount, DEVICE_TERMINAL_POINTS, 137, nullptr, {17136, 24588, 47708},
                          &DeviceReadScopeState().boxes, BoxTableStoredBytes};
  return ReadTable(unit, device, &CurrentBoxes(), r, UpgradeBoxTable);
}

int WriteDeviceWorkRecord(int unit, int device, int withRecord, int withParts, int withBoxes) {
  if (device < 1) return 0;
  DeviceWorkRecord& w = CurrentDevice();
  memcpy(w.version, kCurrentVersion, 6);
  int result = 0;
  if (withRecord) result = WriteDeviceSegment(unit, device, 1, &w, sizeof w);
  if (withParts) WritePartSegment(unit, device);
  if (withBoxes) WriteBoxSegment(unit, device);
  if (withRecord || withParts || withBoxes) FinishDeviceWrite(unit);
  return result;
}

int WriteDevicePartTable(int unit, int device) {
  if (device < 1) return 0;
  const int result = WritePartSegment(unit, device);
  FinishDeviceWrite(unit);
  return result;
}

int WriteDeviceBoxTable(int unit, int device) {
  if (device < 1) return 0;
  const int result = WriteBoxSegment(unit, device);
  FinishDeviceWrite(unit);
  return result;
}

void ResetDeviceRecordForCopy(void) {
  DeviceWorkRecord& w = Devices().work;
  // The device-level placement and its label.
  w.singleLineSymbol = w.equipmentPage = 0;
  memset(w.equipmentPlacement, 0, sizeof w.equipmentPlacement);
  memset(w.labelTextStyle, 0, sizeof w.labelTextStyle);
  w.equipmentPlanKind = 0;
  // The page reference and the values stored with it.
  w.pageReferenceNumber = w.value_273 = w.value_275 = 0;
  w.labelTemplate = w.value_278 = 0;
  w.value_281 = w.value_283 = 0;
  memset(w.ownLineAttributes, 0, sizeof w.ownLineAttributes);
  // The single-line placement: its symbol name and values.
  memset(w.symbolName, 0, sizeof w.symbolName);
  memset(w.values_13427, 0, sizeof w.values_13427);
  // 13761..13782: the text, the flag byte at 13776, the int16 behind it and the first int32 of
  // the block at 13779.
  memset(w.text_13761, 0, sizeof w.text_13761);
  w.value_13776 = 0;
  w.value_13777 = 0;
  memset(w.block_13779, 0, 4);
  w.value_13827 = w.value_13828 = 0;
  w.value_13829 = 0;
  // The twelve entries of 28 bytes and the four bytes behind them (13831..14170).
  memset(w.block_13831, 0, sizeof w.block_13831);
  memset(w.block_14167, 0, 4);
  // 14236..14267.
  w.value_14236 = 0;
  memset(w.block_14240, 0, sizeof w.block_14240);
}

void ResetDeviceWorkRecords(int record, int parts, int boxes) {
  ForgetTableExtents();
  DeviceModelState& s = Devices();
  if (record) {
    SetSlot(s.work.typeName, common::Placeholders().typeless);
    s.work.symbolPartCount = DEVICE_SYMBOL_PARTS;
    s.work.terminalPointCount = DEVICE_TERMINAL_POINTS;
    s.work.useMode = 0;
  }
  if (parts) {
    memset(&s.parts, 0, sizeof s.parts);
    for (int n = 0; n < DEVICE_SYMBOL_PARTS; ++n) {
      DevicePartRecord& p = s.parts.parts[n];
      std::string list = "????";
      for (int j = 0; j < DEVICE_PART_TERMINALS; ++j) {
        NumberName(p.terminals[j].name, sizeof p.terminals[j].name, 10 * (n + 1) + j);
        if (j < 6) list += std::string(",") + p.terminals[j].name;
      }
      SetSlot(p.connectionList, list.c_str());
    }
  }
  if (boxes) {
    if (!s.pointWordLoaded) {
      VrSysString(138, s.pointWord, sizeof s.pointWord);
      s.pointWordLoaded = true;
    }
    memset(&s.boxes, 0, sizeof s.boxes);
    for (int k = 1; k <= DEVICE_TERMINAL_POINTS; ++k) {
      DeviceTerminalPoint& p = s.boxes.points[k - 1];
      NumberName(p.name, sizeof p.name, k);
      snprintf(p.description, sizeof p.description, "%-5i:%s", k, s.pointWord);
    }
  }
}
