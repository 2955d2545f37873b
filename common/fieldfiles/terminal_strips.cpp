// The terminal records of a strip (unit 13, level 1, element = place, segment = strip): loading
// with the conversion of every older record layout, saving with room to grow, and the per-strip
// flag masks of a place.
#include <string.h>

#include <algorithm>

#include <tabulon.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"

namespace common {
namespace {

using namespace fieldfiles;

constexpr int kRecordSize = static_cast<int>(sizeof(TerminalConnectRecord));
constexpr int kHeaderSize = static_cast<int>(sizeof(TerminalStripHeader));
constexpr int kBufferSize = static_cast<int>(sizeof(TerminalStripBuffer));
constexpr int kEntrySize = static_cast<int>(sizeof(TerminalConnection));
constexpr int kEntriesAt = static_cast<int>(offsetof(TerminalConnectRecord, entries));

// An older terminal record: the 14 head bytes as they are, then four connection entries of
// entrySize bytes, each moved into the head of a current entry (what the current entry has more
// stays cleared).
struct OldStripLayout {
  int recordSize;
  int entrySize;
};
const OldStripLayout kV900 = {1194, 295};
const OldStripLayout kV810 = {270, 64};
const OldStripLayout kUntagged = {219, 51};
const OldStripLayout kAcceptedOld = {179, 41};

void ConvertRecord(const uint8_t* old, const OldStripLayout& layout, uint8_t* current) {
  const FieldMove head = {0, 0, kEntriesAt};
  MoveFields(old, layout.recordSize, current, kRecordSize, &head, 1);
  const int width = std::min(layout.entrySize, kEntrySize);
  for (int k = 0; k < kTerminalConnections; ++k) {
    const FieldMove entry = {kEntriesAt + k * layout.entrySize, kEntriesAt + k * kEntrySize, width};
    MoveFields(old, layout.recordSize, current, kRecordSize, &entry, 1);
  }
}

// "V8.00" kept the terminal kind in the low byte of the first connection's bus-wire word.
void MoveKindOutOfBusWord(TerminalConnectRecord& record) {
  uint16_t word = static_cast<uint16_t>(record.entries[0].bus_wire);
  record.kind = static_cast<int8_t>(word & 0xff);
  record.entries[0].bus_wire = static_cast<int16_t>(word & 0xff00);
}

int PlaceElement(int place) { return PlaceListElement(place); }

}  // namespace
}  // namespace common

using namespace common::fieldfiles;

// The buffer is cleared only where the strip read leaves it (about 1.2 MB, of which a strip
// fills a few records): every way out either clears it whole or has read the head and the
// records it keeps and clears what lies after them.
void LoadTerminalStrip(int unit, int place, int strip) {
  TerminalStripBuffer& buffer = common::StripBuffer();
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&buffer);
  int element = place < 1 || strip < 1 ? 0 : common::PlaceElement(place);
  if (element < 1) {
    memset(bytes, 0, sizeof buffer);
    return;
  }
  int length = 0;
  if (DataBaseSegmensRead(unit, 1, element, strip, bytes, common::kBufferSize, &length) < 0 ||
      length < common::kHeaderSize || buffer.header.count < 1) {
    memset(bytes, 0, sizeof buffer);
    return;
  }
  int tag = ClassifyTag(buffer.header.version, sizeof buffer.header.version, {"V10.0", "V9.00", "V8.10", "V8.00"});
  if (tag == kTagRefused) {
    RefuseNewerList(unit);
    memset(bytes, 0, sizeof buffer);
    return;
  }
  const common::OldStripLayout* layout = nullptr;
  switch (tag) {
    case 0: break;
    case 1: layout = &common::kV900; break;
    case 2:
    case 3: layout = &common::kV810; break;
    default: layout = common::ListFiles().conectionAcceptsOld ? &common::kAcceptedOld : &common::kUntagged; break;
  }
  const int recordSize = layout ? layout->recordSize : common::kRecordSize;
  int count = std::min<int>(buffer.header.count, kStripTerminals);
  count = std::min(count, (length - common::kHeaderSize) / recordSize);
  if (count < 1) {
    memset(bytes, 0, sizeof buffer);
    return;
  }
  if (!layout) {
    buffer.header.count = static_cast<int16_t>(count);
    memset(&buffer.terminals[count], 0, sizeof(TerminalConnectRecord) * static_cast<size_t>(kStripTerminals - count));
    return;
  }
  Scratch old(length);
  if (!old.data()) {
    memset(bytes, 0, sizeof buffer);
    return;
  }
  memcpy(old.data(), bytes, static_cast<size_t>(length));
  memset(bytes, 0, sizeof buffer);
  for (int i = 0; i < count; ++i) {
    common::ConvertRecord(old.data() + common::kHeaderSize + i * recordSize, *layout,
                          reinterpret_cast<uint8_t*>(&buffer.terminals[i]));
    if (tag == 3) common::MoveKindOutOfBusWord(buffer.terminals[i]);
  }
  buffer.header.count = static_cast<int16_t>(count);
  memcpy(buffer.header.version, "V10.0", 6);
}

void SaveTerminalStrip(int place, int strip, int exact) {
  TerminalStripBuffer& buffer = common::StripBuffer();
  const int bytes = common::TerminalStripSaveLength(buffer, exact);
  if (bytes < 1 || strip < 1) return;
  int element = common::PlaceElement(place);
  if (element < 1) return;
  if (!EnsureSegments(kConectionUnit, 1, element, strip)) return;
  memcpy(buffer.header.version, "V10.0", 6);
  if (DataBaseSegmensWrite(kConectionUnit, 1, element, strip, &buffer, bytes) >= 0) FinishListWrite(kConectionUnit);
}

namespace common {

int TerminalStripSaveLength(const TerminalStripBuffer& buffer, int exact) {
  const int count = std::min<int>(buffer.header.count, kStripTerminals);
  if (count < 1) return 0;
  // Room to grow: the next multiple of 64 above the count, 1022 from 960 terminals on.
  int room = count;
  if (!exact) room = count / 64 < 15 ? (count / 64 + 1) * 64 : 1022;
  // The stored strip carries its room and four bytes more; never more than the buffer holds.
  return std::min(room * kRecordSize + 12, kBufferSize);
}

}  // namespace common

void ClearTerminalStripSegment(int place, int strip) {
  int element = common::PlaceElement(place);
  if (element < 1 || strip < 1 || !HasSegment(kConectionUnit, 1, element, strip)) return;
  if (DataBaseSegmensWrite(kConectionUnit, 1, element, strip, nullptr, 0) >= 0) FinishListWrite(kConectionUnit);
}

void ReadTerminalStripFlagWords(int place, void* out16) {
  if (!out16) return;
  memset(out16, 0, 16);
  int element = common::PlaceElement(place);
  if (element < 1) return;
  if (DataBaseJellemzoRead(kConectionUnit, 1, element, out16, 8) < 0) memset(out16, 0, 16);
}

void ReadTerminalStripFlags(int place, int strip, int* flag0, int* flag1, int* flag2, int* flag3) {
  uint32_t masks[4];
  ReadTerminalStripFlagWords(place, masks);
  const uint32_t bit = 1u << (static_cast<unsigned>(strip) & 31u);
  int* flags[4] = {flag0, flag1, flag2, flag3};
  for (int i = 0; i < 4; ++i)
    if (flags[i]) *flags[i] = (masks[i] & bit) ? 1 : 0;
}

void WriteTerminalStripFlags(int place, int strip, int flag0, int flag1, int flag2, int flag3) {
  int element = common::PlaceElement(place);
  if (element < 1) return;
  uint32_t masks[4];
  ReadTerminalStripFlagWords(place, masks);
  const uint32_t bit = 1u << (static_cast<unsigned>(strip) & 31u);
  const int flags[4] = {flag0, flag1, flag2, flag3};
  for (int i = 0; i < 4; ++i)
    if (flags[i]) masks[i] |= bit;
  if (DataBaseJellemzoWrite(kConectionUnit, 1, element, masks, 8) >= 0) FinishListWrite(kConectionUnit);
}
