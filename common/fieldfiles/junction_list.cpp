// The junction list unit: opening with its signature ladder and upgrade, compaction, and the
// loaders of the four per-place lists with the conversion of superseded record layouts.
#include "common/fieldfiles/junction_list.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include <tabulon.h>

#include "common/fieldfiles/list_unit_support.h"

namespace common {

JunctionListState& JunctionLists() {
  static JunctionListState state;
  return state;
}

void FreeJunctionLists() {
  JunctionListState& s = JunctionLists();
  delete s.junctions;
  delete s.chains;
  delete s.chainPoints;
  delete s.points;
  s = JunctionListState();
}

namespace {

using fieldfiles::FieldMove;
using fieldfiles::kJunctionUnit;

const char kBase[] = "JunctionList";
const char kSignature[] = "JunctionList points for Brinvexo STROVAN V8.4";
const char kSignatureV70[] = "JunctionList points for Brinvexo STROVAN V7.0";
const char kSignatureV60[] = "JunctionList points for Brinvexo STROVAN V6.0";
constexpr int kCompactWork = static_cast<int>(sizeof(JunctionList));

// A loader's buffer, made on first use and not cleared here: every way through a loader writes
// each of its bytes (ReadList reads or clears every one, and the loaders' early ways clear the
// buffer whole), so a clear before would only be written over.
template <class T>
T* Buffer(T*& slot) {
  if (!slot) slot = new T;
  return slot;
}

template <class T>
void Clear(T* list) {
  memset(static_cast<void*>(list), 0, sizeof(T));
}

// A junction end of the older 36-byte layout moved into a 40-byte end: the three int16 at 30, 32
// and 34 go to 34, 36 and 38. Fields that do not lie whole inside either record are left out.
void MoveOldEnd(const uint8_t* old, int oldSize, int oldAt, uint8_t* current, int currentSize, int currentAt) {
  static const FieldMove kEnd[] = {{0, 0, 1},   {1, 1, 1},   {3, 3, 1},   {4, 4, 1},   {6, 6, 1},   {8, 8, 16},
                                   {24, 24, 1}, {25, 25, 4}, {29, 29, 1}, {30, 34, 2}, {32, 36, 2}, {34, 38, 2}};
  for (const FieldMove& m : kEnd) {
    FieldMove shifted = {oldAt + m.from, currentAt + m.to, m.width};
    fieldfiles::MoveFields(old, oldSize, current, currentSize, &shifted, 1);
  }
}

// ---- record converters: one old record into one cleared current record ----

// "V8.00": the eight head bytes as they are, the four 40-byte ends one byte further on.
void JunctionFromV800(const uint8_t* old, uint8_t* current) {
  const FieldMove moves[] = {{0, 0, 8}, {8, 9, 40}, {48, 49, 40}, {88, 89, 40}, {128, 129, 40}};
  fieldfiles::MoveFields(old, 168, current, 169, moves, 5);
}

// The oldest layout: an 8-byte head whose int16 at 2 was a signed byte, and four 36-byte ends.
void JunctionFromOldest(const uint8_t* old, uint8_t* current) {
  const FieldMove moves[] = {{0, 0, 1}, {1, 1, 1}, {3, 4, 1}, {4, 5, 2}, {6, 7, 1}, {7, 8, 1}};
  fieldfiles::MoveFields(old, 152, current, 169, moves, 6);
  fieldfiles::WidenSignedByte(old, 2, current, 2);
  for (int k = 0; k < 4; ++k) MoveOldEnd(old, 152, 8 + 36 * k, current, 169, 9 + 40 * k);
}

void ChainFromV70(const uint8_t* old, uint8_t* current) {
  const FieldMove moves[] = {{0, 0, 43}, {115, 123, 13}};
  fieldfiles::MoveFields(old, 128, current, 136, moves, 2);
  MoveOldEnd(old, 128, 43, current, 136, 43);
  MoveOldEnd(old, 128, 79, current, 136, 83);
}

void ChainFromOldest(const uint8_t* old, uint8_t* current) {
  const FieldMove moves[] = {{0, 0, 43}, {115, 123, 4}};
  fieldfiles::MoveFields(old, 119, current, 136, moves, 2);
  MoveOldEnd(old, 119, 43, current, 136, 43);
  MoveOldEnd(old, 119, 79, current, 136, 83);
}

void ChainPointFromV70(const uint8_t* old, uint8_t* current) {
  const FieldMove head = {0, 0, 44};
  fieldfiles::MoveFields(old, 69, current, 77, &head, 1);
  MoveOldEnd(old, 69, 44, current, 77, 44);
}

void ChainPointFromOldest(const uint8_t* old, uint8_t* current) {
  const FieldMove head = {0, 0, 44};
  fieldfiles::MoveFields(old, 60, current, 77, &head, 1);
  MoveOldEnd(old, 60, 44, current, 77, 44);
}

void PointFromV70(const uint8_t* old, uint8_t* current) { memcpy(current, old, 49); }
void PointFromV80(const uint8_t* old, uint8_t* current) { memcpy(current, old, 48); }
void PointFromOldest(const uint8_t* old, uint8_t* current) {
  const FieldMove rest = {1, 2, 30};
  fieldfiles::MoveFields(old, 31, current, 49, &rest, 1);
  fieldfiles::WidenSignedByte(old, 0, current, 0);
}

using Converter = void (*)(const uint8_t* old, uint8_t* current);

// Where a stored list keeps its records: the layout's record size and first record.
struct Layout {
  int recordSize;
  int recordsAt;
  Converter convert;  // null: the current layout
};

// Reads a list segment into its buffer and leaves the current layout there: the count limited to
// the list's capacity and to the records actually read, older layouts converted record by record
// (without stamping a tag). Every byte of the buffer is either read from the segment or cleared
// (the records past the count included), so a list that cannot be read is empty and nothing of
// the list the buffer held before is left. countAt is where the current layout keeps its count; a stored list of a version this program
// does not know is refused and reads as empty.
template <class List>
void ReadList(List* list, int level, int element, int segment, int countAt, int tagAt, int tagWidth,
              std::initializer_list<const char*> ladder, const Layout* layouts, const Layout& oldest,
              int capacity) {
  uint8_t* bytes = reinterpret_cast<uint8_t*>(list);
  const int size = static_cast<int>(sizeof(List));
  if (element < 1 || segment < 1) {
    memset(bytes, 0, sizeof(List));
    return;
  }
  // Only the head is cleared before the read (a short segment leaves the rest of it clear): every
  // way on clears the list whole or the part after the records read.
  const int currentRecordsAt = tagAt < countAt ? countAt + 2 : tagAt + tagWidth;
  memset(bytes, 0, static_cast<size_t>(std::min(size, std::max({currentRecordsAt, oldest.recordsAt, layouts[0].recordsAt}))));
  int length = 0;
  if (DataBaseSegmensRead(kJunctionUnit, level, element, segment, bytes, size, &length) < 0 || length < 2) {
    memset(bytes, 0, sizeof(List));
    return;
  }
  int tag = fieldfiles::ClassifyTag(bytes + tagAt, static_cast<size_t>(tagWidth), ladder);
  if (tag == fieldfiles::kTagRefused) {
    fieldfiles::RefuseNewerList(kJunctionUnit);
    memset(bytes, 0, sizeof(List));
    return;
  }
  const Layout& layout = tag == fieldfiles::kTagUntagged ? oldest : layouts[tag];
  // The oldest layouts keep their count at 0; the current ones at countAt.
  int16_t stored = 0;
  memcpy(&stored, bytes + (tag == fieldfiles::kTagUntagged ? 0 : countAt), sizeof stored);
  int count = std::min<int>(stored, capacity);
  count = std::min(count, (length - layout.recordsAt) / layout.recordSize);
  if (count < 1) {
    memset(bytes, 0, sizeof(List));
    return;
  }
  const int currentRecordSize = (size - currentRecordsAt) / capacity;
  if (layout.convert) {
    fieldfiles::Scratch old(length);
    if (!old.data()) {
      memset(bytes, 0, sizeof(List));
      return;
    }
    memcpy(old.data(), bytes, static_cast<size_t>(length));
    memset(bytes, 0, sizeof(List));
    for (int i = 0; i < count; ++i)
      layout.convert(old.data() + layout.recordsAt + i * layout.recordSize,
                     bytes + currentRecordsAt + i * currentRecordSize);
  } else {
    memset(bytes + currentRecordsAt + count * currentRecordSize, 0,
           static_cast<size_t>(size - currentRecordsAt - count * currentRecordSize));
  }
  int16_t kept = static_cast<int16_t>(count);
  memcpy(bytes + countAt, &kept, sizeof kept);
}

int FailOpen(int showMessage, bool close) {
  if (close) fieldfiles::CloseListUnit(kJunctionUnit);
  fieldfiles::SetListsUsable(false);
  if (showMessage) fieldfiles::ShowListMessage(310);
  return 310;
}

// A "V7.0" or "V6.0" unit brought to the current one: the five levels defined, compacted,
// re-signed; a "V6.0" unit also loses the elements of level 3 and its superseded file
// "Junction.Inf".
bool UpgradeJunctionUnit(bool fromV60) {
  for (int level = 0; level <= 4; ++level)
    if (SetDataNewHiearc(kJunctionUnit, level, fieldfiles::kListUnitLevels[level]) < 0) return false;
  if (!fieldfiles::CompactListUnit(kJunctionUnit, kBase, kCompactWork, true)) return false;
  if (DataBaseNameWrite(kJunctionUnit, 0, 1, kSignature) < 0) return false;
  if (fromV60) {
    for (int element = 1; element <= 255; ++element) DataBaseDeleteElem(kJunctionUnit, 3, element);
    DeleteFileA(fieldfiles::FieldListPath("Junction", ".Inf").c_str());
  }
  DataBaseUnitCloseOpen(kJunctionUnit);
  return true;
}

void ResetSearchSelection(int& selection) { selection = -1; }

}  // namespace
}  // namespace common

using common::JunctionLists;
using common::JunctionListState;

int OpenJunctionListFile(int create, int showMessage) {
  JunctionListState& s = JunctionLists();
  s.oldFile = false;
  int opened = common::fieldfiles::OpenListUnitFile(common::fieldfiles::kJunctionUnit, common::kBase);
  if (opened == -TABULON_ERROR_MISSING_FILE) {
    if (!create) return 0;
    if (common::fieldfiles::CreateListUnitFile(common::fieldfiles::kJunctionUnit, common::kBase, common::kSignature))
      return -1;
    return common::FailOpen(showMessage, false);
  }
  // A unit number already in use belongs to someone else: it is not closed here.
  if (opened < 0) return common::FailOpen(showMessage, opened != -TABULON_ERROR_UNIT_IN_USE);
  std::string signature =
      common::fieldfiles::ReadUnitSignature(common::fieldfiles::kJunctionUnit, common::fieldfiles::kSignatureRoom);
  if (signature == common::kSignature) return -1;
  bool v70 = signature == common::kSignatureV70;
  bool v60 = signature == common::kSignatureV60;
  if (!v70 && !v60) return common::FailOpen(showMessage, true);
  s.oldFile = v60;
  if (!create || !common::fieldfiles::ListUnitWritable(common::fieldfiles::kJunctionUnit)) return -1;
  if (!common::UpgradeJunctionUnit(v60)) return common::FailOpen(showMessage, true);
  return -1;
}

void CompactJunctionList(int reopen) {
  common::fieldfiles::CompactListUnit(common::fieldfiles::kJunctionUnit, common::kBase, common::kCompactWork,
                                      reopen != 0);
}

void LoadPlaceJunctionList(int placeIndex) {
  JunctionListState& s = JunctionLists();
  JunctionList* list = common::Buffer(s.junctions);
  const int element = common::fieldfiles::PlaceListElement(placeIndex);
  if (s.oldFile || element < 1) return common::Clear(list);
  static const common::Layout kLayouts[] = {{169, 8, nullptr}, {168, 8, common::JunctionFromV800}};
  static const common::Layout kOldest = {152, 2, common::JunctionFromOldest};
  common::ReadList(list, 0, element + 1, 1, 0, 2, 6, {"V8.10", "V8.00"}, kLayouts, kOldest, kJunctionRecords);
}

void LoadJunctionChainList(int segment, int alternate) {
  JunctionListState& s = JunctionLists();
  JunctionChainList* list = common::Buffer(s.chains);
  common::ResetSearchSelection(s.chainSelection);
  if (s.oldFile) return common::Clear(list);
  static const common::Layout kLayouts[] = {{136, 7, nullptr}, {128, 7, common::ChainFromV70}};
  static const common::Layout kOldest = {119, 2, common::ChainFromOldest};
  common::ReadList(list, alternate ? 3 : 1, common::fieldfiles::CurrentPlaceListElement(), segment + 2, 5, 0, 5,
                   {"V8.0", "V7.0"}, kLayouts, kOldest, kJunctionChains);
}

void LoadJunctionChainPointList(int segment, int alternate) {
  JunctionListState& s = JunctionLists();
  JunctionChainPointList* list = common::Buffer(s.chainPoints);
  common::ResetSearchSelection(s.chainPointSelection);
  if (s.oldFile) return common::Clear(list);
  static const common::Layout kLayouts[] = {{77, 7, nullptr}, {69, 7, common::ChainPointFromV70}};
  static const common::Layout kOldest = {60, 2, common::ChainPointFromOldest};
  common::ReadList(list, alternate ? 4 : 2, common::fieldfiles::CurrentPlaceListElement(), segment + 2, 5, 0, 5,
                   {"V8.0", "V7.0"}, kLayouts, kOldest, kJunctionChains);
}

void LoadJunctionPointList(int alternate) {
  JunctionListState& s = JunctionLists();
  JunctionPointList* list = common::Buffer(s.points);
  common::ResetSearchSelection(s.pointSelection);
  if (s.oldFile) return common::Clear(list);
  static const common::Layout kLayouts[] = {
      {49, 7, nullptr}, {52, 7, common::PointFromV70}, {48, 7, common::PointFromV80}};
  static const common::Layout kOldest = {31, 2, common::PointFromOldest};
  common::ReadList(list, alternate ? 3 : 1, common::fieldfiles::CurrentPlaceListElement(), 1, 5, 0, 5,
                   {"V8.1", "V7.0", "V8.0"}, kLayouts, kOldest, kJunctionPoints);
}
