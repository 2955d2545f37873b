// The material and gland lists of a mounting place (see place_materials.h).
#include "glands/place_materials.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

namespace analyra {
namespace {

constexpr int kPlaceListLevel = 1;
constexpr int kPlaceListSegmentCount = 15;
constexpr uint8_t kCabinetRowSource = 1, kGlandRowSource = 5;
constexpr uint8_t kGlandRowKind = 4;
constexpr double kEqualGlandSize = 0.01;

template <typename Item>
std::vector<Item> ParsePlaceItems(const void* bytes, size_t length, size_t room) {
  std::vector<Item> items;
  if (!bytes || length < sizeof(PlaceListHeader)) return items;
  PlaceListHeader header;
  memcpy(&header, bytes, sizeof header);
  if (memcmp(header.tag, kPlaceListTag, sizeof kPlaceListTag) != 0) return items;
  // Whole division drops a cut-off last entry: a header count of 10 over bytes for 7 and a half
  // entries gives 7.
  const size_t held = (length - sizeof header) / sizeof(Item);
  const size_t count = std::min({static_cast<size_t>(header.count), held, room});
  items.resize(count);
  if (count) memcpy(items.data(), static_cast<const char*>(bytes) + sizeof header, count * sizeof(Item));
  return items;
}

template <typename Item>
std::string PlaceItemBytes(const std::vector<Item>& items) {
  // An empty list becomes zero bytes, not a header with count 0; ParsePlaceItems reads that back
  // as empty because it is shorter than the header.
  if (items.empty()) return std::string();
  PlaceListHeader header = {};
  memcpy(header.tag, kPlaceListTag, sizeof kPlaceListTag);
  header.count = static_cast<uint16_t>(items.size());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item));
  return bytes;
}

// Gives the raw bytes cut to the length read. A bad element or a failed read gives an empty
// string, which the parsers turn into an empty list, so a caller cannot tell it from a place
// without a list.
std::string ReadPlaceListSegment(int unit, int element, int segment, size_t room) {
  if (element < 1 || element > 255) return std::string();
  std::string bytes(room, '\0');
  int length = 0;
  if (DataBaseSegmensRead(unit, kPlaceListLevel, element, segment, &bytes[0], static_cast<int>(room), &length) < 0)
    return std::string();
  bytes.resize(static_cast<size_t>(std::max(length, 0)));
  return bytes;
}

// The field is zeroed and at most size - 1 characters are copied, so the result always ends in a
// zero; textSize bounds the search in a source that may have none.
void CopyPlaceListText(char* field, size_t size, const char* text, size_t textSize) {
  memset(field, 0, size);
  memcpy(field, text, std::min(strnlen(text, textSize), size - 1));
}

bool IsMaterialRowKind(const PlaceMaterialRow& row, int kind) { return row.kind == kind; }

// The pointer leads into `rows`, so the callers search a copy of the list and not the vector they
// are refilling. Null when no row has the kind.
const PlaceMaterialRow* FirstRowOfKind(const std::vector<PlaceMaterialRow>& rows, int kind) {
  for (const PlaceMaterialRow& row : rows)
    if (IsMaterialRowKind(row, kind)) return &row;
  return nullptr;
}

void AppendMaterialRowWithinRoom(std::vector<PlaceMaterialRow>& rows, const PlaceMaterialRow& row) {
  if (rows.size() < static_cast<size_t>(kPlaceMaterialRoom)) rows.push_back(row);
}

// -1 takes an entry out of the count: still waiting for a gland, marked not counted, or without a
// group or material number. A size value of 0 stays countable.
double GlandRowKey(const PlaceGlandEntry& e) {
  if ((e.flags & (kGlandChooseAgain | kGlandNotCounted)) || e.subGroup < 1 || e.material < 1) return -1.0;
  return e.sizeValue;
}

PlaceMaterialRow MakeGlandMaterialRow(const PlaceGlandEntry& e, int count) {
  PlaceMaterialRow row = {};
  row.source = kGlandRowSource;
  row.kind = kGlandRowKind;
  row.quantity = count;
  CopyPlaceListText(row.unit, sizeof row.unit, "db", 3);
  CopyPlaceListText(row.articleCode, sizeof row.articleCode, e.articleCode, sizeof e.articleCode);
  row.subGroup = e.subGroup;
  row.material = e.material;
  row.state = e.glandState;
  CopyPlaceListText(row.maker, sizeof row.maker, e.glandMaker, sizeof e.glandMaker);
  CopyPlaceListText(row.name, sizeof row.name, e.subGroupName, sizeof e.subGroupName);
  CopyPlaceListText(row.materialName, sizeof row.materialName, e.materialName, sizeof e.materialName);
  return row;
}

}  // namespace

PlaceGlandList ParsePlaceGlandList(const void* bytes, size_t length) {
  PlaceGlandList list;
  list.entries = ParsePlaceItems<PlaceGlandEntry>(bytes, length, kPlaceGlandRoom);
  return list;
}

PlaceMaterialList ParsePlaceMaterialList(const void* bytes, size_t length) {
  PlaceMaterialList list;
  list.rows = ParsePlaceItems<PlaceMaterialRow>(bytes, length, kPlaceMaterialRoom);
  return list;
}

std::string PlaceGlandListBytes(const PlaceGlandList& list) { return PlaceItemBytes(list.entries); }
std::string PlaceMaterialListBytes(const PlaceMaterialList& list) { return PlaceItemBytes(list.rows); }

PlaceGlandList LoadPlaceGlandList(int unit, int element) {
  const std::string bytes =
      ReadPlaceListSegment(unit, element, kPlaceGlandSegment, sizeof(PlaceListHeader) + (kPlaceGlandRoom + 1) * sizeof(PlaceGlandEntry));
  return ParsePlaceGlandList(bytes.data(), bytes.size());
}

PlaceMaterialList LoadPlaceMaterialList(int unit, int element) {
  const std::string bytes = ReadPlaceListSegment(unit, element, kPlaceMaterialSegment,
                                             sizeof(PlaceListHeader) + (kPlaceMaterialRoom + 1) * sizeof(PlaceMaterialRow));
  return ParsePlaceMaterialList(bytes.data(), bytes.size());
}

int SavePlaceLists(int unit, int element, PlaceGlandList* glands, PlaceMaterialList* materials, PlaceListBatch* batch) {
  const bool glandsChanged = glands && glands->changed, materialsChanged = materials && materials->changed;
  if (glands) glands->changed = false;
  if (materials) materials->changed = false;
  if (!glandsChanged && !materialsChanged) return 0;
  // Checked only after the test for changes, so unchanged lists return 0 for any element.
  if (element < 1 || element > 255) return -1;
  int segments = 0;
  // A failed query with segments still 0 counts as an element without segments, which is then
  // grown; a failure with any other count is an error.
  if (DataBaseGetSegmens(unit, kPlaceListLevel, element, &segments, nullptr, 0) < 0 && segments != 0) return -1;
  const std::string glandBytes = glandsChanged ? PlaceGlandListBytes(*glands) : std::string();
  const std::string materialBytes = materialsChanged ? PlaceMaterialListBytes(*materials) : std::string();
  const bool grow = segments < kPlaceListSegmentCount;
  // The calls and bytes up to the first of the two writes: the batch must not reach the bound
  // with them, or it would be committed between the two.
  const int firstCalls = (grow ? 1 : 0) + 1;
  const int64_t firstBytes = static_cast<int64_t>(glandsChanged ? glandBytes.size() : materialBytes.size());
  // Used when no batch is passed: its calls of -1 force a commit first.
  PlaceListBatch unknown;
  PlaceListBatch& b = batch ? *batch : unknown;
  // With a bound of N calls and N - 2 made, a save that must also grow the element (2 calls up to
  // the first write) commits first; one that need not grow (1 call) goes on, and its second write,
  // if there is one, reaches the bound with both segments in.
  if (b.calls < 0 || b.calls + firstCalls >= TABULON_BATCH_CALLS || b.bytes + firstBytes >= TABULON_BATCH_BYTES) {
    // Set to unknown before the commit, so that after a failed one the next save tries to commit
    // again.
    b.calls = -1;
    if (DataBaseUnitCloseOpen(unit) < 0) return -1;
    b.calls = 0;
    b.bytes = 0;
  }
  // Comes after the commit so that the growth falls into the same batch as the writes it makes
  // room for.
  if (grow) {
    if (DataBaseSetSegmens(unit, kPlaceListLevel, element, kPlaceListSegmentCount) < 0) return -1;
    ++b.calls;
  }
  if (glandsChanged) {
    if (DataBaseSegmensWrite(unit, kPlaceListLevel, element, kPlaceGlandSegment, glandBytes.data(),
                             static_cast<int>(glandBytes.size())) < 0)
      return -1;
    ++b.calls;
    b.bytes += static_cast<int64_t>(glandBytes.size());
  }
  if (materialsChanged) {
    if (DataBaseSegmensWrite(unit, kPlaceListLevel, element, kPlaceMaterialSegment, materialBytes.data(),
                             static_cast<int>(materialBytes.size())) < 0)
      return -1;
    ++b.calls;
    b.bytes += static_cast<int64_t>(materialBytes.size());
  }
  return 0;
}

PlaceMaterialRow MakeCabinetMaterialRow(const PlacedDeviceItem& cabinet, int kind) {
  PlaceMaterialRow row = {};
  row.cabinetValue = cabinet.cabinetValue;
  row.cabinetValue1 = cabinet.cabinetValues[0];
  row.cabinetValue2 = cabinet.cabinetValues[1];
  if (strnlen(cabinet.dataText, sizeof cabinet.dataText) == 0)
    CopyPlaceListText(row.articleCode, sizeof row.articleCode, "-", 2);
  else
    CopyPlaceListText(row.articleCode, sizeof row.articleCode, cabinet.dataText, sizeof cabinet.dataText);
  CopyPlaceListText(row.name, sizeof row.name, cabinet.symbolName, sizeof cabinet.symbolName);
  row.state = cabinet.constructionState;
  // These two numbers fill the row's group and material fields; InsertCabinetMaterialRow leaves
  // the row out of a non-empty list unless both are above 0.
  row.subGroup = cabinet.deviceType;
  row.material = cabinet.arrangement;
  CopyPlaceListText(row.maker, sizeof row.maker, cabinet.maker, sizeof cabinet.maker);
  row.source = kCabinetRowSource;
  row.kind = static_cast<uint8_t>(kind);
  row.quantity = 1.0;
  CopyPlaceListText(row.unit, sizeof row.unit, "db", 3);
  return row;
}

void InsertCabinetMaterialRow(PlaceMaterialList& list, const PlaceMaterialRow& row) {
  list.changed = true;
  if (list.rows.empty()) {
    list.rows.push_back(row);
    return;
  }
  const std::vector<PlaceMaterialRow> old = list.rows;
  // A row without values still removes the old row of its kind: with kinds 1, 2, 4 in the list,
  // inserting kind 2 gives 1, new 2, 4, or just 1, 4 when it has no values.
  const bool valued = row.subGroup > 0 && row.material > 0;
  list.rows.clear();
  if (row.kind == 1) {
    if (valued) list.rows.push_back(row);
    if (const PlaceMaterialRow* second = FirstRowOfKind(old, 2)) list.rows.push_back(*second);
  } else {
    if (const PlaceMaterialRow* first = FirstRowOfKind(old, 1)) list.rows.push_back(*first);
    if (valued) list.rows.push_back(row);
  }
  // Both cabinet kinds are skipped here because the first of each was dealt with above; extra rows
  // of those kinds disappear.
  for (const PlaceMaterialRow& r : old)
    if (!IsMaterialRowKind(r, 1) && !IsMaterialRowKind(r, 2)) AppendMaterialRowWithinRoom(list.rows, r);
}

// Each turn takes the largest key left, the earlier entry on a tie, counts its equals and strikes
// them out. Sizes 16, 20 and 20, alike in the rest, give a row of 2 for size 20 and then a row of
// 1 for size 16.
std::vector<PlaceMaterialRow> BuildGlandMaterialRows(const PlaceGlandList& glands, bool glandsWanted) {
  std::vector<PlaceMaterialRow> rows;
  if (!glandsWanted) return rows;
  std::vector<double> keys;
  keys.reserve(glands.entries.size());
  for (const PlaceGlandEntry& e : glands.entries) keys.push_back(GlandRowKey(e));
  for (;;) {
    int best = -1;
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] > -0.02 && (best < 0 || keys[i] > keys[static_cast<size_t>(best)])) best = static_cast<int>(i);
    if (best < 0) break;
    const PlaceGlandEntry& first = glands.entries[static_cast<size_t>(best)];
    const double key = keys[static_cast<size_t>(best)];
    int count = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      const PlaceGlandEntry& e = glands.entries[i];
      // Compared with the row's first key and not with the last one counted, so differences do not
      // add up: of 20.000, 19.995 and 19.985 the last gets its own row.
      if (keys[i] <= -0.02 || fabs(keys[i] - key) > kEqualGlandSize) continue;
      if (e.subGroup != first.subGroup || e.material != first.material || e.glandState != first.glandState) continue;
      // The chosen entry meets its own test too, so each turn strikes out at least one key and the
      // outer loop ends.
      keys[i] = -1.0;
      ++count;
    }
    if (rows.size() >= static_cast<size_t>(kPlaceMaterialRoom)) break;
    rows.push_back(MakeGlandMaterialRow(first, count));
  }
  return rows;
}

// Gland rows go in before the other kinds, so when the room runs out the last rows of other kinds
// are lost first. An empty `rows` still removes the old gland rows.
void MergeGlandMaterialRows(PlaceMaterialList& list, const std::vector<PlaceMaterialRow>& rows) {
  list.changed = true;
  if (list.rows.empty()) {
    list.rows.assign(rows.begin(), rows.begin() + static_cast<long>(std::min(rows.size(), size_t{kPlaceMaterialRoom})));
    return;
  }
  const std::vector<PlaceMaterialRow> old = list.rows;
  list.rows.clear();
  if (const PlaceMaterialRow* first = FirstRowOfKind(old, 1)) list.rows.push_back(*first);
  if (const PlaceMaterialRow* second = FirstRowOfKind(old, 2)) list.rows.push_back(*second);
  for (const PlaceMaterialRow& r : rows) AppendMaterialRowWithinRoom(list.rows, r);
  for (const PlaceMaterialRow& r : old)
    if (!IsMaterialRowKind(r, 1) && !IsMaterialRowKind(r, 2) && !IsMaterialRowKind(r, kGlandRowKind)) AppendMaterialRowWithinRoom(list.rows, r);
}

}  // namespace analyra
