// The attached documents store of a field ("Document" ".Dat" in the field's folder, Tabulon unit 15):
// its layout, shared by the documentation module (which only reads it) and the plan registry
// module (which edits it), and the reading of it: the opening rule, the document records, the list
// and the entries that the registry lists.
//
// Layout: level 0 element 1 carries the signature as its name, the document count (int16, 0..128)
// as attribute word 1 and the list (that many int16 element numbers of level 1) as segment 1; level
// 1 element n carries the `DocumentRecord` of document n as segment 1 and its title block (a
// `PlanStampData`) as segment 2.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

namespace planregistry {

constexpr int kMaxDocuments = 128;
constexpr int kDocumentUnit = 15;
constexpr int kDocumentStampSegment = 2;
constexpr const char kDocumentVersion[] = "V7.10";
constexpr const char kDocumentStoreSignature[] = "Document data for Brinvexo STROVAN V7.10";
constexpr int kForeignDocumentStoreMessage = 93;  // "<project> - :" + string 2301
constexpr int kDocumentStoreString = 2301;

// Positions of a document in the registry; any other value keeps it out.
enum DocumentPosition : int16_t { kBeforePlans = 0, kAfterPlans = 1, kOmitted = 2 };

#pragma pack(push, 1)
// Segment 1 of a level-1 element of the store (a file format, little-endian).
struct DocumentRecord {
  char version[6];      // "V7.10"
  char fileName[256];
  char folder[256];     // absolute, or relative to the project folder, with its closing backslash
  char name[31];        // the group text, at most 30 characters
  int16_t position;     // DocumentPosition
  int16_t page;         // the pages the document takes in the registry
  int16_t relative;     // 1: the folder is relative to the project folder
  uint8_t reserved[279];
};
#pragma pack(pop)
static_assert(sizeof(DocumentRecord) == 834);
static_assert(offsetof(DocumentRecord, fileName) == 6);
static_assert(offsetof(DocumentRecord, folder) == 262);
static_assert(offsetof(DocumentRecord, name) == 518);
static_assert(offsetof(DocumentRecord, position) == 549);
static_assert(offsetof(DocumentRecord, page) == 551);
static_assert(offsetof(DocumentRecord, relative) == 553);

// The six name texts of a title block (a `PlanStampData`), as the registry lists them; a reset
// title block holds "?" in them.
struct StampNameTexts {
  char stamp1[25] = {0};
  char stamp2[25] = {0};
  char stamp3[16] = {0};
  char stamp4[73] = {0};
  char stamp5[73] = {0};
  char stamp6[73] = {0};
};
// The current title block's (common::PlanStamp()) name texts.
StampNameTexts CurrentStampNameTexts();

// One listed document as the registry takes it: the record's group, position and pages, its file,
// and the six name texts of its title block.
struct DocumentListEntry {
  int element = 0;
  char fileName[256] = {0};
  char folder[256] = {0};
  char name[31] = {0};
  int16_t position = 0;
  int16_t page = 0;
  int16_t relative = 0;
  StampNameTexts names;
  bool listed = false;  // put into the registry in the current run
};

// How the store may be opened.
enum DocumentStoreOpenMode { kCreateMissingStore = 0, kOnlyExistingStore = 1 };

// Opens the current field's store as unit 15 and checks its signature: 0 open (the plan stamp
// location then points at unit 15, level 1, segment 2; *writable set when the open was a full
// read-write one and the project store is current), 1 not available (the unit closed again).
// A missing store is created empty only with kCreateMissingStore; a store that exists but cannot be
// opened (locked, damaged) is never created anew: it is left as it is and a refused-file line in
// the system log names it with Tabulon's result. A foreign signature shows message 93.
int OpenDocumentStore(int onlyExisting, bool* writable);
// Closes unit 15 (when open).
void CloseDocumentStoreUnit();

// The record of a new document: version "V7.10", position 0, page 1.
void MakeNewDocumentRecord(DocumentRecord& record);
// Segment 1 of the level-1 element into record, read from the open store: reset first (version
// "V7.10", every other byte zero) and left so for an element outside 1..128, a short or missing
// segment or another version; the texts cut at their field widths.
void ReadDocumentRecord(int element, DocumentRecord& record);
// The count (0..128) and the list of the open store, the rest of the list 0. A damaged list (a
// count outside 0..128, fewer numbers than counted, a number outside 1..128 or repeated) is taken
// up to its first bad entry and reported in the system log; *damaged says so. The plan stamp
// location's element becomes the first document's (1 when none).
int LoadDocumentList(int16_t order[kMaxDocuments], bool* damaged = nullptr);

// The listed documents of the current field, read whole with the store opened only if it exists
// and closed again; the plan stamp location and record are saved and restored around it. An
// unavailable store lists nothing.
std::vector<DocumentListEntry> ReadAttachedDocuments();

// The file of a document: the project folder ("<projects><project>.All\") in front of a relative
// folder, then the file name.
std::string AttachedDocumentPath(const DocumentListEntry& entry);
// The files of the current field's documents whose folder is relative to the project folder, as
// the project folder inventory marks them.
std::vector<std::string> AttachedDocumentProjectFiles();

}  // namespace planregistry
