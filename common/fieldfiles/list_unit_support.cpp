/*
 * Opens, signs, compacts and closes list units, and decides whether a write is flushed at once or
 * later. Two flags per unit carry that decision: under a hold a write only marks the unit pending,
 * and the release clears both flags and can flush once. Opening, creating and closing end a hold
 * without flushing. The other functions help readers of stored lists with tags, record fields,
 * elements and scratch memory.
 */
#include "common/fieldfiles/list_unit_support.h"

#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/atomic_file.h"
#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/project/plan_data_internal.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common::fieldfiles {
namespace {

bool& ListsUsableFlag() {
  static bool usable = true;
  return usable;
}

}  // namespace

const short kListUnitLevels[] = {256, 255, 255, 255, 255, 0};

std::string FieldListPath(const char* base, const char* extension) {
  char path[MAX_PATH];
  MakeFieldFilePath(base, extension, path);
  return path;
}

namespace {

// The units whose flushes are held, and those of them written since.
struct HeldListFlushes {
  static constexpr int kUnits = 64;
  bool held[kUnits] = {};
  bool pending[kUnits] = {};
};
HeldListFlushes& HeldFlushes() {
  static HeldListFlushes state;
  return state;
}
bool HeldUnitInRange(int unit) { return unit >= 0 && unit < HeldListFlushes::kUnits; }

}  // namespace

int OpenListUnitFile(int unit, const char* base) {
  ReleaseListFlushes(unit, false);  // a hold ends with the file it was made for
  std::string path = FieldListPath(base, ".Inf");
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  return DataBaseUnitOpen(unit, path.c_str(), 1);
}

bool CreateListUnitFile(int unit, const char* base, const char* signature) {
  ReleaseListFlushes(unit, false);
  std::string path = FieldListPath(base, ".Inf");
  if (DataBaseUnitNewOpen(unit, path.c_str(), kListUnitLevels) < 0) return false;
  if (DataBaseNameWrite(unit, 0, 1, signature) < 0) {
    DataBaseUnitClose(unit);
    return false;
  }
  DataBaseUnitCloseOpen(unit);
  return true;
}

void CloseListUnit(int unit) {
  ReleaseListFlushes(unit, false);
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  DataBaseUnitClose(unit);
}

std::string ReadUnitSignature(int unit, int size) {
  std::string buffer(static_cast<size_t>(size) + 1, '\0');
  if (DataBaseNameRead(unit, 0, 1, &buffer[0], size) < 0) return std::string();
  // The extra byte keeps a terminator behind a text that fills all of size. Cutting at the first
  // zero lets the result compare equal to a literal, which the zero padding would prevent.
  buffer.resize(strnlen(buffer.c_str(), buffer.size()));
  return buffer;
}

bool ListUnitWritable(int unit) { return IsDataBaseWrite(unit) && plan_data::FieldStoreWritable(); }

// The unit is copied compactly into "<base>.Tmp" while it is open; then it is closed and the copy
// committed over "<base>.Inf" (flushed, renamed in one step with write-through), so that a failure
// at any point leaves one whole file: the old one, open again when asked, or the compacted one.
bool CompactListUnit(int unit, const char* base, int workSize, bool reopen) {
  std::string file = FieldListPath(base, ".Inf");
  common::AtomicFile compacted(file, FieldListPath(base, ".Tmp"));
  DeleteFileA(compacted.temporary().c_str());
  bool done = false;
  {
    Scratch work(workSize);
    if (work.data())
      done = DataBaseCompress(unit, kSpareUnit, compacted.temporary().c_str(), work.data(), workSize, nullptr) >= 0;
  }
  if (!done) {
    compacted.Discard();
    if (!reopen) CloseListUnit(unit);
    return false;
  }
  // The unit is closed first because the commit replaces the very file it has open. If the commit
  // fails with reopen set, the result is false although the unit was asked to open the old file
  // again.
  DataBaseUnitClose(unit);
  if (!compacted.Commit()) {
    if (reopen) DataBaseUnitOpen(unit, file.c_str(), 1);
    return false;
  }
  if (!reopen) return true;
  return DataBaseUnitOpen(unit, file.c_str(), 1) >= 0;
}

// Only grows an element: asking for 1 segment where 3 are stored changes nothing. A failed query
// goes on to the set call, just like a count that is too low.
bool EnsureSegments(int unit, int level, int element, int count) {
  int stored = 0;
  if (DataBaseGetSegmens(unit, level, element, &stored, nullptr, 0) >= 0 && stored >= count) return true;
  return DataBaseSetSegmens(unit, level, element, count) >= 0;
}

bool HasSegment(int unit, int level, int element, int segment) {
  int stored = 0;
  return DataBaseGetSegmens(unit, level, element, &stored, nullptr, 0) >= 0 && stored >= segment;
}


// The plan is marked changed even while the flush is held. A unit number outside 0 to 63 cannot be
// held, so its writes are flushed at once.
void FinishListWrite(int unit) {
  HeldListFlushes& h = HeldFlushes();
  if (HeldUnitInRange(unit) && h.held[unit]) h.pending[unit] = true;
  else DataBaseUnitCloseOpen(unit);
  if (Ond* ond = Module().ond) ond->plan_changed = 1;
}

void HoldListFlushes(int unit) {
  if (HeldUnitInRange(unit)) HeldFlushes().held[unit] = true;
}

void ReleaseListFlushes(int unit, bool flush) {
  if (!HeldUnitInRange(unit)) return;
  HeldListFlushes& h = HeldFlushes();
  // Taken before the flags are cleared, or the owed flush would be forgotten.
  const bool pending = h.held[unit] && h.pending[unit];
  h.held[unit] = h.pending[unit] = false;
  if (pending && flush) DataBaseUnitCloseOpen(unit);
}

void RefuseNewerList(int unit) {
  NewVersionDetectedError(nullptr);
  SetDataBaseOnlyReadAble(unit);
  MakeFieldStoreReadOnly();
}

bool ListsUsable() { return ListsUsableFlag(); }
void SetListsUsable(bool usable) { ListsUsableFlag() = usable; }

void ShowListMessage(int id) {
  const ApplDllVezMu* host = Module().host;
  StrovanBoxQuestion(host ? host->main_window : nullptr, Module().resources, id, "", 16, 0);
}

// With width 6 and the ladder V8.50, V8.00, a slot holding "V8.00" and a zero fails the first
// compare and gives index 1. Without a match, text that cannot be ordered as a version counts as
// untagged, and any other version is refused, whether older or newer than V1.0.
int ClassifyTag(const void* tag, size_t width, std::initializer_list<const char*> ladder) {
  const char* text = static_cast<const char*>(tag);
  int index = 0;
  for (const char* known : ladder) {
    size_t n = strlen(known);
    // A tag fills its slot: either the text with its terminator, or exactly the slot's width.
    if (n <= width && memcmp(text, known, n) == 0 && (n == width || text[n] == 0)) return index;
    ++index;
  }
  return CompareVersionText(text, width, "V1.0") == VersionOrder::Unknown ? kTagUntagged : kTagRefused;
}

// A move that does not fit is skipped and leaves the target bytes as they were: from 30 with width
// 4 ends at 34, so an old record of 32 bytes does not supply it.
void MoveFields(const uint8_t* old, int oldSize, uint8_t* current, int currentSize, const FieldMove* moves,
                size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const FieldMove& m = moves[i];
    if (m.from < 0 || m.to < 0 || m.from + m.width > oldSize || m.to + m.width > currentSize) continue;
    memcpy(current + m.to, old + m.from, static_cast<size_t>(m.width));
  }
}

// The cast to int8_t keeps the sign: byte 255 becomes -1, not 255. The caller vouches for both
// offsets, as no sizes are checked here.
void WidenSignedByte(const uint8_t* old, int from, uint8_t* current, int to) {
  int16_t value = static_cast<int8_t>(old[from]);
  memcpy(current + to, &value, sizeof value);
}

int PlaceListElement(int placeIndex) {
  const MountingPlaceRecord* place = PlaceAt(placeIndex);
  if (!place || place->list_element < 1) return -1;
  return place->list_element;
}

int CurrentPlaceListElement() { return PlaceListElement(PlanData().currentPlacePosition); }

Scratch::Scratch(int size) {
  if (size > 0) data_ = static_cast<uint8_t*>(ZarvoMemLock(&block_, static_cast<DWORD>(size)));
}

Scratch::~Scratch() { ZarvoMemFree(&block_); }

}  // namespace common::fieldfiles
