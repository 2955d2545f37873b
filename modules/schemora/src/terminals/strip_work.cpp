// The strip-wide work tables: allocation, loading a place, the counts of the summary box and the
// notice of strips changed since the last analysis.
#include "terminals/strip_work.h"

#include <stdio.h>

#include <algorithm>

#include "common/base/memory_blocks.h"
#include "common/fieldfiles/list_files.h"
#include "terminals/junction_search.h"

namespace schemora {

namespace {

// Keeps the planning tables of three strip-wide edits in memory, fills them from the strip records
// of a mounting place and counts what a plan would change. Each allocator first frees the former
// table, so one edit at a time owns the block; StripEdit() points to the table and Memory() keeps
// the handles. Allocation must come before loading, since the loaders return at once while their
// table pointer is null. Each strip passes through the one shared strip buffer and is copied into
// its entry. The counting functions read the finished plan and change nothing.
constexpr int kConectionUnit = 13, kWireUnit = 10;

// The void pointers are the handles given to ZarvoMemFree; scratch holds the addresses for use.
// The buffers of the table entries are not listed here, because their handles lie in the table
// itself.
struct StripWorkMemory {
  void* table = nullptr;  // the one table block in use
  void* scratchMemory[kPlaceStrips] = {};
  TerminalStripBuffer* scratch[kPlaceStrips] = {};
};
StripWorkMemory& Memory() {
  static StripWorkMemory memory;
  return memory;
}

template <class Entry>
bool AllocateBuffers(Entry* entries, int count) {
  // All entries are cleared before the first allocation. The second loop stops at the first
  // failure, and FreeStripWork then walks every entry, so the ones not reached must already hold
  // null.
  for (int i = 0; i < count; ++i) {
    entries[i].buffer = nullptr;
    entries[i].memory = nullptr;
  }
  for (int i = 0; i < count; ++i) {
    entries[i].buffer = static_cast<TerminalStripBuffer*>(ZarvoMemLock(&entries[i].memory, sizeof(TerminalStripBuffer)));
    if (!entries[i].buffer) return false;
  }
  return true;
}

template <class Entry>
void FreeBuffers(Entry* entries, int count) {
  for (int i = 0; i < count; ++i) {
    ZarvoMemFree(&entries[i].memory);
    entries[i].buffer = nullptr;
  }
}

template <class Work>
Work* AllocateTable() {
  // Memory() has one slot for a table handle; without this call a second table would overwrite it
  // and leak the first.
  FreeStripWork();
  return static_cast<Work*>(ZarvoMemLock(&Memory().table, sizeof(Work)));
}

// The first strip with positions (0 when none has).
template <class Work>
int FirstStripWithPositions(const Work& w) {
  for (int s = 0; s < kPlaceStrips; ++s)
    if (w.strips[s].buffer && w.strips[s].buffer->header.count > 0) return s;
  return 0;
}

// Clears an entry's fields, keeping its buffer.
template <class Entry>
void ClearEntry(Entry& e) {
  // The pointers are carried over the memset because the entry holds the only handle to its
  // buffer. Everything else goes to zero, so loading again drops the changes planned for the
  // strip.
  TerminalStripBuffer* buffer = e.buffer;
  void* memory = e.memory;
  memset(&e, 0, sizeof e);
  e.buffer = buffer;
  e.memory = memory;
}

void LoadNumberEntry(StripNumberEntry& e, int strip) {
  ClearEntry(e);
  TerminalStripBuffer* buffer = e.buffer;
  e.count = LoadStripRecords(StripEdit().place, strip, buffer, e.flags);
  // The order starts as the identity with zeros for empty positions: placed, empty, placed gives
  // 1, 0, 3. CountRenumbering therefore finds nothing to count in a freshly loaded strip.
  for (int p = 0; p < e.count; ++p)
    if (termrec::Placed(buffer->terminals[p])) e.order[p] = static_cast<int16_t>(p + 1);
}

}  // namespace

StripEditState& StripEdit() {
  static StripEditState state;
  return state;
}

// Also cleans up after a half-finished allocation. Entry buffers go before the table block, since
// their handles are stored inside it, and the table pointers become null so that the loaders see
// no table.
void FreeStripWork() {
  StripEditState& s = StripEdit();
  StripWorkMemory& m = Memory();
  if (s.move) FreeBuffers(s.move->strips, kPlaceStrips);
  if (s.number) FreeBuffers(s.number->strips, kPlaceStrips + 1);
  if (s.type) FreeBuffers(s.type->strips, kPlaceStrips);
  for (int i = 0; i < kPlaceStrips; ++i) {
    ZarvoMemFree(&m.scratchMemory[i]);
    m.scratch[i] = nullptr;
  }
  ZarvoMemFree(&m.table);
  s.move = nullptr;
  s.number = nullptr;
  s.type = nullptr;
}

bool AllocateMoveWork() {
  StripMoveWork* w = AllocateTable<StripMoveWork>();
  if (!w) return false;
  // The table is published before its buffers are allocated, so that FreeStripWork can reach those
  // already obtained when a later one fails.
  StripEdit().move = w;
  bool ok = AllocateBuffers(w->strips, kPlaceStrips);
  StripWorkMemory& m = Memory();
  for (int i = 0; ok && i < kPlaceStrips; ++i) {
    m.scratch[i] = static_cast<TerminalStripBuffer*>(ZarvoMemLock(&m.scratchMemory[i], sizeof(TerminalStripBuffer)));
    ok = m.scratch[i] != nullptr;
  }
  if (!ok) FreeStripWork();
  return ok;
}

bool AllocateNumberWork() {
  StripNumberWork* w = AllocateTable<StripNumberWork>();
  if (!w) return false;
  StripEdit().number = w;
  // One entry more than there are strips: index kSortEntry needs a buffer too.
  if (AllocateBuffers(w->strips, kPlaceStrips + 1)) return true;
  FreeStripWork();
  return false;
}

bool AllocateTypeWork() {
  StripTypeWork* w = AllocateTable<StripTypeWork>();
  if (!w) return false;
  StripEdit().type = w;
  if (AllocateBuffers(w->strips, kPlaceStrips)) return true;
  FreeStripWork();
  return false;
}

TerminalStripBuffer* MoveScratch(int strip) {
  return strip >= 0 && strip < kPlaceStrips ? Memory().scratch[strip] : nullptr;
}

// Takes the strip index from 0, while the record and wire loaders get strip + 1. With a null
// buffer the records stay in the shared buffer alone, where the next load replaces them.
int LoadStripRecords(int place, int strip, TerminalStripBuffer* buffer, uint8_t flags[4]) {
  LoadTerminalStrip(kConectionUnit, place, strip + 1);
  TerminalStripBuffer& loaded = common::StripBuffer();
  // A stored count of 1100 becomes 1022 and a negative one 0. It is written back to the header so
  // that the copy and the returned count agree and loops stay within the planning arrays.
  const int count = std::clamp<int>(loaded.header.count, 0, kStripPositions);
  loaded.header.count = static_cast<int16_t>(count);
  if (count > 0) {
    LoadTerminalStripWires(kWireUnit, place, strip + 1, 1);
    MarkTerminalLinkFlags();
  }
  // The copy comes after the wires and link flags are in, otherwise the entry would lack them.
  if (buffer) memcpy(buffer, &loaded, sizeof loaded);
  int f[4] = {0, 0, 0, 0};
  ReadTerminalStripFlags(place, strip, &f[0], &f[1], &f[2], &f[3]);
  for (int i = 0; i < 4; ++i) flags[i] = static_cast<uint8_t>(f[i]);
  return count;
}

void LoadPlaceIntoMoveWork() {
  StripEditState& s = StripEdit();
  if (!s.move) return;
  LoadPlaceTerminalStripSettings(s.place);
  s.move->pending = 0;
  for (int i = 0; i < kPlaceStrips; ++i) {
    StripMoveEntry& e = s.move->strips[i];
    ClearEntry(e);
    e.count = LoadStripRecords(s.place, i, e.buffer, e.flags);
  }
  s.strip = FirstStripWithPositions(*s.move);
}

// The loop covers the 62 real strips and leaves the sort box's entry as it was. The current strip
// is chosen last, because the choice looks at the loaded counts.
void LoadPlaceIntoNumberWork() {
  StripEditState& s = StripEdit();
  if (!s.number) return;
  LoadPlaceTerminalStripSettings(s.place);
  s.number->pending = 0;
  for (int i = 0; i < kPlaceStrips; ++i) LoadNumberEntry(s.number->strips[i], i);
  s.strip = FirstStripWithPositions(*s.number);
}

// Discards the plan of one strip and keeps the others. The pending word is recomputed rather than
// cleared, since another strip may still hold changes.
void ReloadNumberWorkStrip(int strip) {
  StripEditState& s = StripEdit();
  if (!s.number || strip < 0 || strip >= kPlaceStrips) return;
  LoadNumberEntry(s.number->strips[strip], strip);
  RefreshNumberChanges(*s.number, strip);
}

void LoadPlaceIntoTypeWork() {
  StripEditState& s = StripEdit();
  if (!s.type) return;
  LoadPlaceTerminalStripSettings(s.place);
  s.type->pending = 0;
  for (int i = 0; i < kPlaceStrips; ++i) {
    StripTypeEntry& e = s.type->strips[i];
    ClearEntry(e);
    const int count = LoadStripRecords(s.place, i, e.buffer, e.flags);
    for (int p = 0; p < count; ++p) {
      const TerminalConnectRecord& r = e.buffer->terminals[p];
      const int code = termrec::TypeCode(r);
      // Codes 2 to 31 map to entries 0 to 29, so code 5 marks present[3]; lower codes have no
      // entry.
      if (termrec::Placed(r) && code >= 2 && code < 2 + kStripTypeEntries) e.present[code - 2] = 1;
    }
  }
  s.strip = FirstStripWithPositions(*s.type);
}

// A position with both a conflict and no room is one problem but adds to several details. Both
// sides of a terminal are counted separately, so the details (rail starts, jumpers, no room) can
// add up to more than the problems.
StripChangeCounts CountStripMoves(const StripMoveWork& w) {
  StripChangeCounts c;
  for (int s = 0; s < kPlaceStrips; ++s) {
    const StripMoveEntry& e = w.strips[s];
    for (int p = 0; p < kStripPositions; ++p) {
      const bool conflict = e.conflict[p] != 0, noRoom = e.noRoom[p] != 0;
      if (conflict || noRoom) ++c.problems;
      if (noRoom) ++c.detail[2];
      if (conflict && e.buffer && p < kStripTerminals) {
        const TerminalConnectRecord& r = e.buffer->terminals[p];
        for (int side = 0; side < 2; ++side) {
          if (termrec::RailStart(r, side) > 0) ++c.detail[0];
          if (termrec::Jumper(r, side) > 0) ++c.detail[1];
        }
      }
      // A target equal to the strip's own number, such as 5 for index 4, is no move.
      if (e.target[p] && e.target[p] != s + 1 && !conflict && !noRoom) ++c.good;
    }
  }
  return c;
}

// Row p counts when its terminal came from another position. Order 1, -1, 2 gives one: the
// inserted empty row is passed over, and the third row holds old position 2.
StripChangeCounts CountRenumbering(const StripNumberWork& w) {
  StripChangeCounts c;
  for (int s = 0; s < kPlaceStrips; ++s) {
    const StripNumberEntry& e = w.strips[s];
    if (!e.buffer) continue;
    const int count = std::min<int>(e.buffer->header.count, kStripPositions);
    for (int p = 0; p < count; ++p)
      if (termrec::Placed(e.buffer->terminals[p]) && e.order[p] > 0 && e.order[p] != p + 1) ++c.good;
  }
  return c;
}

// A terminal in conflict is never changed (the worker leaves it), also when only its type entry's
// replacement would apply; so it counts as a problem then too.
StripChangeCounts CountTypeChanges(const StripTypeWork& w) {
  StripChangeCounts c;
  for (int s = 0; s < kPlaceStrips; ++s) {
    const StripTypeEntry& e = w.strips[s];
    if (!e.buffer) continue;
    const int count = std::min<int>(e.buffer->header.count, kStripPositions);
    for (int p = 0; p < count; ++p) {
      const TerminalConnectRecord& r = e.buffer->terminals[p];
      if (!termrec::Placed(r)) continue;
      const int entry = termrec::TypeCode(r) - 2;
      // The replacement is looked up by the terminal's present type: with code 5 and typeMap[3] at
      // 9 the terminal is mapped. Codes below 2 give a negative entry and are never mapped.
      const bool mapped = entry >= 0 && entry < kStripTypeEntries && e.typeMap[entry] >= 2;
      if (e.newType[p] < 2 && !mapped) continue;
      // The mask drops the was-in-conflict and redraw bits, so a check value of 24 still counts as
      // good.
      const uint8_t bits = e.check[p] & kCheckConflicts;
      if (!bits) {
        ++c.good;
        continue;
      }
      ++c.problems;
      if (bits & kCheckRail) ++c.detail[0];
      if (bits & kCheckJumper) ++c.detail[1];
      if (bits & kCheckThird) ++c.detail[2];
    }
  }
  return c;
}

std::string StripChangeNoticeText(const uint8_t flags[4], bool readOnly) {
  if (readOnly) return SearchText(651, false, "A kapcsolati lista r\xe9gi v\xe1ltozat\xfa, a v\xe1ltoztat\xe1sok nem t\xe1rolhat\xf3k!");
  // The order of the names: edited, moved, type changed, renumbered.
  struct Name {
    int flag, id;
    const char* fallback;
  };
  // The flag numbers run 0, 2, 1, 3 because the text order differs from the order in the flags
  // array.
  static const Name names[] = {{0, 633, " szerkeszt\xe9sek..."},
                               {2, 631, "\xe1thelyez\xe9sek..."},
                               {1, 632, "t\xedpus cser\xe9k..."},
                               {3, 655, "\xe1tsorsz\xe1moz\xe1sok..."}};
  std::string list;
  for (const Name& n : names) {
    if (!flags[n.flag]) continue;
    if (!list.empty()) list += ", ";
    list += SearchText(n.id, false, n.fallback);
  }
  if (list.empty()) return std::string();
  // The literals are split after some escapes because a following c or d would be read as a
  // further hex digit. The joined list replaces %s, and snprintf cuts the text at 511 characters.
  const std::string format = SearchText(
      630, false,
      "A sorkapocsl\xe9"
      "cen %s t\xf6rt\xe9ntek! A m\xf3"
      "dos\xedt\xe1sok ut\xe1n az elemz\xe9s m\xe9g nem t\xf6rt\xe9nt meg! A sorkapocs elemz\xe9s v\xe9grehajt\xe1sa "
      "aj\xe1nlott, a l\xe9"
      "c kialak\xedt\xe1sa csak ezut\xe1n lesz helyes!.....");
  char text[512];
  snprintf(text, sizeof text, format.c_str(), list.c_str());
  return text;
}

}  // namespace schemora
