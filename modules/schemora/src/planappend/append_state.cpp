/*
 * Keeps the working and the saved state of an append and manages the memory both refer to. Saving
 * and restoring are plain struct assignments, so one block is often referenced from both copies,
 * and releasing it must clear both references. Table blocks are freed only when their owned bit is
 * set; cable lists have no such bit. A run begins with RestorePlanAppendState, changes the working
 * copy and ends by saving or cancelling it.
 */
#include "append_state.h"

#include <string.h>

#include <initializer_list>

#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Maps a block bit to its pointer so that releasing, allocating and sharing are written once.
// Callers dereference the result without a test, so a new AppendBlock value needs a case here.
void** BlockRef(PlanAppendState& s, AppendBlock bit) {
  switch (bit) {
    case kOpenFieldTable: return reinterpret_cast<void**>(&s.openFieldTable);
    case kOpenFieldTexts: return reinterpret_cast<void**>(&s.openFieldTexts);
    case kOpenPageOffsets: return reinterpret_cast<void**>(&s.openPageOffsets);
    case kSourceFieldTable: return reinterpret_cast<void**>(&s.sourceFieldTable);
    case kSourceFieldTexts: return reinterpret_cast<void**>(&s.sourceFieldTexts);
    case kSourcePageOffsets: return reinterpret_cast<void**>(&s.sourcePageOffsets);
    case kSourcePlacesBlock: return reinterpret_cast<void**>(&s.sourcePlaces);
    case kSourceBusWiresBlock: return reinterpret_cast<void**>(&s.sourceBusWires);
    case kSourceBusWiresAsReadBlock: return reinterpret_cast<void**>(&s.sourceBusWiresAsRead);
    case kSourceStripsBlock: return reinterpret_cast<void**>(&s.sourceStrips);
    case kSourceWireTypesBlock: return reinterpret_cast<void**>(&s.sourceWireTypes);
    case kMergedPlacesBlock: return reinterpret_cast<void**>(&s.mergedPlaces);
  }
  return nullptr;
}

// Lets the block of one copy go: freed when that copy owns it, and every reference to the same
// block in both copies cleared with its owned bit, so that the other copy never frees it again.
void ReleaseBlockOf(PlanAppendState& holder, AppendBlock bit) {
  void** ref = BlockRef(holder, bit);
  // The address and the owned bit are taken before the loop, which clears them in holder too.
  // After a save both copies hold the same pointer and bit: releasing through one clears both, and
  // a later release through the other ends at the null test.
  void* block = *ref;
  if (!block) return;
  const bool owned = (holder.owned & bit) != 0;
  for (PlanAppendState* s : {&PlanAppend(), &SavedPlanAppend()}) {
    void** other = BlockRef(*s, bit);
    if (*other == block) {
      *other = nullptr;
      s->owned &= ~bit;
    }
  }
  if (owned) ZarvoMemFree(&block);
}

// Frees the list block of one copy and clears every header that refers to it.
void ReleaseCableListOf(PlanAppendState& holder, AppendCableList PlanAppendState::*list) {
  AppendCableEntry* block = (holder.*list).entries;
  if (!block) return;
  for (PlanAppendState* s : {&PlanAppend(), &SavedPlanAppend()})
    if ((s->*list).entries == block) s->*list = AppendCableList();
  common::MemFree(&block);
}

void ReleaseCableList(AppendCableList PlanAppendState::*list) {
  // With a shared block the first call clears both headers and the second finds null. The second
  // matters when the saved copy has a block of its own.
  ReleaseCableListOf(PlanAppend(), list);
  ReleaseCableListOf(SavedPlanAppend(), list);
}

}  // namespace

bool ResizeAppendCableList(AppendCableList PlanAppendState::*which, int32_t capacity) {
  AppendCableList& list = PlanAppend().*which;
  // Refusing a capacity below the count means no entry is ever cut off.
  if (capacity < list.count) return false;
  AppendCableEntry* moved = nullptr;
  if (!common::MemLock(&moved, capacity * sizeof(AppendCableEntry))) {
    common::MemFree(&moved);
    return false;
  }
  if (list.count > 0) memcpy(moved, list.entries, list.count * sizeof(AppendCableEntry));
  AppendCableEntry* old = list.entries;
  const AppendCableList now = {moved, list.count, capacity};
  // With no old block only the working header is set; the loop below would also match a saved
  // header that is null and hand it the new block.
  if (!old) {
    list = now;
    return true;
  }
  // A saved header on the old block takes over the working count and capacity, not just the new
  // address.
  for (PlanAppendState* s : {&PlanAppend(), &SavedPlanAppend()})
    if ((s->*which).entries == old) s->*which = now;
  common::MemFree(&old);
  return true;
}

namespace {

// This group and the next together name all twelve blocks, and RestorePlanAppendState walks both.
// A block in neither would be lost there when the saved copy overwrites the working one.
constexpr AppendBlock kSourceTableBlocks[] = {kSourcePlacesBlock,    kSourceBusWiresBlock,  kSourceStripsBlock,
                                              kSourceWireTypesBlock, kSourceBusWiresAsReadBlock,
                                              kMergedPlacesBlock};
constexpr AppendBlock kFacilityBlocks[] = {kOpenFieldTable,   kOpenFieldTexts,   kOpenPageOffsets,
                                           kSourceFieldTable, kSourceFieldTexts, kSourcePageOffsets};

}  // namespace

PlanAppendState& PlanAppend() {
  static PlanAppendState state;
  return state;
}

PlanAppendState& SavedPlanAppend() {
  static PlanAppendState state;
  return state;
}

void FreeAppendBlock(AppendBlock bit) {
  ReleaseBlockOf(PlanAppend(), bit);
  ReleaseBlockOf(SavedPlanAppend(), bit);
}

void* AllocAppendBlock(AppendBlock bit, uint32_t bytes) {
  PlanAppendState& s = PlanAppend();
  ReleaseBlockOf(s, bit);
  void* block = nullptr;
  if (!ZarvoMemLock(&block, bytes)) {
    ZarvoMemFree(&block);  // a failed lock leaves the block in the variable
    return nullptr;
  }
  *BlockRef(s, bit) = block;
  s.owned |= bit;
  return block;
}

// The block held before is released first, so shared must not be a block this state owns: it would
// be freed and then referred to.
void ShareAppendBlock(AppendBlock bit, void* shared) {
  PlanAppendState& s = PlanAppend();
  ReleaseBlockOf(s, bit);
  *BlockRef(s, bit) = shared;
  s.owned &= ~bit;
}

void FreeCableCopyList() { ReleaseCableList(&PlanAppendState::cableCopies); }
void FreeCableSetList() { ReleaseCableList(&PlanAppendState::cableSets); }
void FreeTargetCableList() { ReleaseCableList(&PlanAppendState::targetCables); }

void FreeSourceTables() {
  for (AppendBlock bit : kSourceTableBlocks) FreeAppendBlock(bit);
  for (PlanAppendState* s : {&PlanAppend(), &SavedPlanAppend()}) {
    // The counts are cleared in both copies, or a later restore would bring back counts for tables
    // that are gone.
    s->tablesLoaded = 0;
    s->sourcePlaceCount = 0;
    s->mergedPlaceCount = 0;
    s->mergedNumberedCount = 0;
  }
  FreeCableSetList();
  FreeTargetCableList();
  FreeCableCopyList();
}

void FreeFacilityTables() {
  for (AppendBlock bit : kFacilityBlocks) FreeAppendBlock(bit);
}

bool AllocCableCopyList() {
  FreeCableCopyList();
  PlanAppend().unreadableCableCount = 0;
  return ResizeAppendCableList(&PlanAppendState::cableCopies, kCableCopyListStep);
}

AppendCableEntry* AddCableCopyEntry() {
  AppendCableList& list = PlanAppend().cableCopies;
  // Creating the missing list also sets the count of unreadable cables back to 0.
  if (!list.entries && !AllocCableCopyList()) return nullptr;
  if (list.count >= list.capacity) {
    // A full list of 1024 entries moves to a block of 2048. Entry pointers handed out earlier are
    // invalid after the move, while list, a reference to the header, already shows the new block.
    const int32_t capacity = list.capacity + kCableCopyListStep;
    if (!ResizeAppendCableList(&PlanAppendState::cableCopies, capacity)) return nullptr;
  }
  AppendCableEntry* entry = &list.entries[list.count++];
  memset(entry, 0, sizeof *entry);
  return entry;
}

// An entry takes 13642 bytes, so 10 entries in a block of 1024 shrink from about 14 MB to 136420
// bytes.
void TrimCableCopyList() {
  const AppendCableList& list = PlanAppend().cableCopies;
  if (!list.entries || list.count >= list.capacity) return;
  if (list.count == 0)
    FreeCableCopyList();
  else
    ResizeAppendCableList(&PlanAppendState::cableCopies, list.count);  // on failure the list stays, only larger than needed
}

void UpdateCurrentPageOnly() {
  PlanAppendState& s = PlanAppend();
  const ProjectSettingsRecord* settings = common::Module().settings;
  const PlanStateRecord* plan = common::Module().planState;
  // Cleared first, so every early return leaves it 0.
  s.currentPageOnly = 0;
  if (s.otherFacility || !settings || !plan || s.sourceField == 0 || s.sourceField != settings->current_field)
    return;
  // page keeps the last selected page, 1-based, and counts only if it is the sole one. With
  // pageSelected[2] alone set, page is 3 and must equal the current page; with a second page set
  // the result is 0.
  int selected = 0, page = 0;
  for (int i = 0; i < kAppendPages; ++i)
    if (s.pageSelected[i]) {
      ++selected;
      page = i + 1;
    }
  s.currentPageOnly = selected == 1 && page == plan->current_page ? 1 : 0;
}

void RestorePlanAppendState() {
  // Blocks the discarded run took and the saved copy does not know are freed, so none is lost.
  PlanAppendState& work = PlanAppend();
  PlanAppendState& saved = SavedPlanAppend();
  // Only blocks that differ from the saved copy's are released; a shared one must survive, because
  // the assignment below takes it over again.
  for (const auto* blocks : {&kSourceTableBlocks, &kFacilityBlocks})
    for (AppendBlock bit : *blocks)
      if (*BlockRef(work, bit) != *BlockRef(saved, bit)) ReleaseBlockOf(work, bit);
  for (auto list : {&PlanAppendState::cableSets, &PlanAppendState::targetCables, &PlanAppendState::cableCopies})
    if ((work.*list).entries != (saved.*list).entries) ReleaseCableListOf(work, list);
  work = saved;
  // Only the flag is cleared; the table blocks themselves stay held.
  work.tablesLoaded = 0;
  FreeCableSetList();
  FreeTargetCableList();
}

// Overwrites the saved pointers without freeing them. This relies on the restore at the start
// having made both copies alike, and on replaced blocks being cleared in both.
void SavePlanAppendState() { SavedPlanAppend() = PlanAppend(); }

void CancelPlanAppendState() {
  PlanAppendState& work = PlanAppend();
  PlanAppendState& saved = SavedPlanAppend();
  for (auto list : {&PlanAppendState::cableSets, &PlanAppendState::targetCables}) {
    // The saved copy's own block is freed before its header is overwritten, or its address would
    // be lost.
    if ((saved.*list).entries != (work.*list).entries) ReleaseCableListOf(saved, list);
    saved.*list = work.*list;
  }
  // When tables were loaded this also frees the lists just handed over, in both copies; otherwise
  // the copies go on sharing them.
  if (work.tablesLoaded) FreeSourceTables();
}

}  // namespace schemora
