// The collected plan registry: one `RegistryEntry` per plan, page or change entry of a title block,
// in collection order, with the read cursor of the layout pass; the building of an entry from the
// current title block; and the groups of attached documents.
//
// Entry kinds: the sections 0..7, the GOST chart kinds 11 and 12, and the attached document groups
// 20..147 (kFirstDocumentGroupKind on, one per group).
#pragma once

#include <stdint.h>

#include <vector>

#include "document_store.h"

namespace planregistry {

constexpr int kGostChartKinds[2] = {11, 12};

struct RegistryEntry {
  int32_t field = 0;
  int32_t changeRow = 0;  // 0 the only row; 1 first, 2 middle, 3 last of several change rows
  int32_t kind = 0;
  char title[72] = {0};
  int32_t placeField = 0;
  char placeSign[17] = {0};
  char placeDescription[33] = {0};
  StampNameTexts names;
  char changeMark[4] = {0};
  char changeDescription[73] = {0};
  char changeDate[16] = {0};
  int32_t pageCount = 0;
  int32_t pageNumber = 0;  // a per-page row's page; 0 elsewhere
  char scale[9] = {0};
  char sheetSize[14] = {0};
  int32_t selectedPages = 0;
  int32_t totalPages = 0;
  uint8_t selected = 0;
  int32_t sortKey = 0;
};

// The module's entry list and its read cursor.
std::vector<RegistryEntry>& RegistryEntries();
void AppendRegistryEntry(const RegistryEntry& entry);
void RewindRegistryEntries();
// The entry at the cursor into out (its index into *index when given), the cursor moved on; 0 when
// the list has been read to its end.
int NextRegistryEntry(RegistryEntry* out, int* index = nullptr);
// The same without a copy: the entry at the cursor (valid until the list changes), null at the end.
const RegistryEntry* NextRegistryEntryInPlace(int* index = nullptr);
// Empties the entry list.
void ResetHighlightMarkerList();

// What the entry takes besides the current title block.
struct RegistryEntrySource {
  int field = 0;
  int kind = 0;
  int sortKey = 0;
  const char* title = "";
  int pageCount = 0;
  int pageNumber = 0;  // a per-page row's page
  int selectedPages = 0;
  int totalPages = 0;
  int selected = 0;
};
// Appends the rows of the current title block (common::PlanStamp()): one per change entry (markers
// 1, 2 .. 2, 3; 0 for a single one), one row of marker 0 without change entries or for pages after
// the first of a per-page row (pageNumber above 1), none for a negative change count. The place,
// scale and size texts are the caller's to fill in the appended rows.
int AddRegistryEntryRows(const RegistryEntrySource& source);

// The groups of attached documents of the current field at the position (0 in front of the plans,
// 1 after them) appended: one kind per distinct group text in the order its first document is
// listed, from kFirstDocumentGroupKind for position 0 and on from where position 0 ended for
// position 1; a document of 0 pages opens no group (it joins one of its text when it has a named
// title block). The store is opened only if it exists; the page source is restored.
void CollectAttachedDocuments(int position, int field);
// The group kind that position 1 continues from (set by a position 0 run).
int& NextDocumentGroupKind();

}  // namespace planregistry
