// The collected registry entries.
#include "registry_entries.h"

#include <string.h>

#include <string>

#include "common/titleblock/stamp_data.h"
#include "document_store.h"
#include "registry_volumes.h"

namespace planregistry {

namespace {

// Keeps one module-wide list of registry rows with a read cursor, and fills it from whichever
// title block is loaded at the moment. AddRegistryEntryRows turns the loaded block and a source
// record into rows; CollectAttachedDocuments moves the title block location to one attached
// document after another, reloads and goes through the same function. A reader rewinds the cursor
// and pulls rows until it gets null. Position 0 is collected before position 1, since the group
// kind reached is carried over in a static.
struct RegistryEntryList {
  std::vector<RegistryEntry> entries;
  size_t cursor = 0;
};

RegistryEntryList& RegistryEntryListState() {
  static RegistryEntryList list;
  return list;
}

template <size_t N>
void CopyEntryText(char (&out)[N], const char* text, size_t width) {
  // The copy stops at a zero, at width or at N - 1 characters, so out[n] stays inside the array:
  // an 80 character title with N and width 72 is cut to 71.
  const size_t n = strnlen(text, width < N ? width : N - 1);
  memcpy(out, text, n);
  out[n] = 0;
}

}  // namespace

std::vector<RegistryEntry>& RegistryEntries() { return RegistryEntryListState().entries; }

void AppendRegistryEntry(const RegistryEntry& entry) { RegistryEntryListState().entries.push_back(entry); }

void RewindRegistryEntries() { RegistryEntryListState().cursor = 0; }

// The index given out is taken before the cursor moves, so it is the entry's own place in the
// list; at the end *index keeps its old value. The pointer goes into the vector's storage, which
// an append may move.
const RegistryEntry* NextRegistryEntryInPlace(int* index) {
  RegistryEntryList& list = RegistryEntryListState();
  if (list.cursor >= list.entries.size()) return nullptr;
  if (index) *index = static_cast<int>(list.cursor);
  return &list.entries[list.cursor++];
}

int NextRegistryEntry(RegistryEntry* out, int* index) {
  const RegistryEntry* e = NextRegistryEntryInPlace(index);
  if (!e) return 0;
  if (out) *out = *e;
  return 1;
}

void ResetHighlightMarkerList() {
  RegistryEntryListState().entries.clear();
  // With the old cursor left at 5, the first five rows of the next collection would be skipped.
  RegistryEntryListState().cursor = 0;
}

int AddRegistryEntryRows(const RegistryEntrySource& source) {
  const PlanStampData& stamp = common::PlanStamp();
  RegistryEntry e;
  e.field = source.field;
  e.kind = source.kind;
  CopyEntryText(e.title, source.title ? source.title : "", sizeof e.title);
  e.sortKey = source.sortKey;
  e.names = CurrentStampNameTexts();
  e.pageCount = source.pageCount;
  e.pageNumber = source.pageNumber > 0 ? source.pageNumber : 0;
  e.selectedPages = source.selectedPages;
  e.totalPages = source.totalPages;
  e.selected = static_cast<uint8_t>(source.selected ? 1 : 0);
  if (source.pageNumber > 1) {
    AppendRegistryEntry(e);
    return 1;
  }
  const int count = stamp.change_count < kPlanChangeEntries ? stamp.change_count : kPlanChangeEntries;
  if (count < 0) return 0;
  if (count == 0) {
    AppendRegistryEntry(e);
    return 1;
  }
  // One entry is reused, so the common fields stay and the change texts are overwritten. Two
  // changes give the markers 1 and 3, four give 1, 2, 2, 3.
  for (int i = 0; i < count; ++i) {
    const PlanChangeEntry& c = stamp.changes[i];
    CopyEntryText(e.changeMark, c.mark, sizeof c.mark);
    CopyEntryText(e.changeDescription, c.content, sizeof c.content);
    CopyEntryText(e.changeDate, c.date, sizeof c.date);
    e.changeRow = count == 1 ? 0 : (i == 0 ? 1 : (i == count - 1 ? 3 : 2));
    AppendRegistryEntry(e);
  }
  return count;
}

int& NextDocumentGroupKind() {
  static int kind = kFirstDocumentGroupKind;
  return kind;
}

void CollectAttachedDocuments(int position, int field) {
  int kind = position == 0 ? kFirstDocumentGroupKind : NextDocumentGroupKind();
  std::vector<DocumentListEntry> documents = ReadAttachedDocuments();
  const common::StampLocation kept = common::PlanStampLocation();
  // Adds document j with its title block under the group's kind and text.
  auto add = [&](size_t j, const char* group) {
    common::StampLocation location = kept;
    location.unit = kDocumentUnit;
    location.level = 1;
    location.segment = kDocumentStampSegment;
    location.element = documents[j].element;
    common::SetPlanStampLocation(location);
    // AddRegistryEntryRows reads the loaded stamp, so the location is set and the block loaded
    // before it runs.
    LoadPlanStampData();
    RegistryEntrySource source;
    source.field = field;
    source.kind = kind;
    source.sortKey = static_cast<int>(j);
    source.title = group;
    source.pageCount = documents[j].page;
    source.selectedPages = source.totalPages = source.selected = 1;
    AddRegistryEntryRows(source);
    // Keeps a document that joined a group from opening another when the outer loop reaches it.
    documents[j].listed = true;
  };
  if (!documents.empty() && OpenDocumentStore(kOnlyExistingStore, nullptr) == 0) {
    for (size_t j = 0; j < documents.size() && kind <= kLastRegistryKind; ++j) {
      const DocumentListEntry& d = documents[j];
      if (d.position != position || d.listed || d.page < 1) continue;
      const std::string group = d.name;
      add(j, group.c_str());
      for (size_t m = j + 1; m < documents.size(); ++m) {
        const DocumentListEntry& o = documents[m];
        if (o.position != position || o.listed || group != o.name) continue;
        if (o.page < 1 && strcmp(o.names.stamp1, "?") == 0) continue;
        add(m, group.c_str());
      }
      ++kind;
    }
    CloseDocumentStoreUnit();
  }
  // Two groups take the kinds 20 and 21 and leave 22 for position 1. When no store was opened,
  // kind is still the first group kind and is stored as such.
  if (position == 0) NextDocumentGroupKind() = kind;
  common::SetPlanStampLocation(kept);
  LoadPlanStampData();
}

}  // namespace planregistry
