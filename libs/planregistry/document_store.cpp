// Reading the attached documents store of a field.
#include "document_store.h"

#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_paths.h"
#include "common/titleblock/stamp_data.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace planregistry {

namespace {

// Host slots have a fixed width and may be filled to the last byte without a terminator, so the
// search for the end stops at width.
std::string DocumentStoreSlot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

std::string DocumentStoreProjectName() {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  return DocumentStoreSlot(ond->system_state->project_name, sizeof ond->system_state->project_name);
}

// Gives the projects folder, the project name and ".All\" in one string: "C:\Work\" and "Alpha"
// make "C:\Work\Alpha.All\". No separator is put after the folder slot, so it has to bring its
// own. Without the host state the result is empty.
std::string DocumentStoreProjectFolder() {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock& s = *ond->system_state;
  return DocumentStoreSlot(s.projects_folder, sizeof s.projects_folder) + DocumentStoreProjectName() + ".All\\";
}

void RefuseDocumentStore(const char* path, int result) {
  const std::string line = std::string("File refused: ") + path + " (Tabulon result " + std::to_string(result) +
                           "); no attached documents are listed, the store is left as it is";
  SystemLogMap(line.c_str(), "");
}

void ShowForeignDocumentStore() {
  char text[256] = {0};
  LoadStringA(common::Module().resources, kDocumentStoreString, text, sizeof text);
  const std::string message = DocumentStoreProjectName() + " - :" + text;
  const ApplDllVezMu* host = common::Module().host;
  StrovanBoxQuestion(host ? host->main_window : nullptr, common::Module().resources, kForeignDocumentStoreMessage,
                     message.c_str(), 16, 0);
}

// A missing store made empty: the signature and the list's segment.
bool CreateDocumentStore(const char* path) {
  // Level 0 has one element, which carries the signature and the document list; level 1 has one
  // element for each possible document.
  const short levels[] = {1, kMaxDocuments, 0};
  DataBaseSetNoError(TABULON_ERROR_EXISTS);
  if (DataBaseUnitNewOpen(kDocumentUnit, path, levels) < 0) return false;
  if (DataBaseNameWrite(kDocumentUnit, 0, 1, kDocumentStoreSignature) < 0 ||
      DataBaseSetSegmens(kDocumentUnit, 0, 1, 1) < 0) {
    // The caller does not close the unit when creation fails, so it is closed here. On success it
    // stays open for the signature check that follows.
    DataBaseUnitClose(kDocumentUnit);
    return false;
  }
  return true;
}

// Copies at most size - 1 bytes and terminates the result, even when the source fills its slot.
// Width 24 into size 25 allows 24 bytes; width 25 into size 25 also allows 24. The size must be at
// least 1.
void CopyDocumentText(char* out, size_t size, const char* text, size_t width) {
  const size_t n = strnlen(text, width < size ? width : size - 1);
  memcpy(out, text, n);
  out[n] = 0;
}

}  // namespace

// Reads the shared stamp as it stands, so the wanted plan or document has to be loaded with
// LoadPlanStampData first.
StampNameTexts CurrentStampNameTexts() {
  const PlanStampData& stamp = common::PlanStamp();
  StampNameTexts t;
  CopyDocumentText(t.stamp1, sizeof t.stamp1, stamp.drawing_number, sizeof stamp.drawing_number);
  CopyDocumentText(t.stamp2, sizeof t.stamp2, stamp.drawing_code, sizeof stamp.drawing_code);
  CopyDocumentText(t.stamp3, sizeof t.stamp3, stamp.date, sizeof stamp.date);
  CopyDocumentText(t.stamp4, sizeof t.stamp4, stamp.plan_name, sizeof stamp.plan_name);
  CopyDocumentText(t.stamp5, sizeof t.stamp5, stamp.plan_kind, sizeof stamp.plan_kind);
  CopyDocumentText(t.stamp6, sizeof t.stamp6, stamp.plan_type, sizeof stamp.plan_type);
  return t;
}

// Returns 0 with the unit open and the shared stamp location pointing into the store, else 1 with
// the location unchanged. After 0 the caller has to close the unit and put back the location it
// saved beforehand.
int OpenDocumentStore(int onlyExisting, bool* writable) {
  if (writable) *writable = false;
  char path[MAX_PATH] = {0};
  MakeFieldFilePath("Document", ".Dat", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  int result = DataBaseUnitOpen(kDocumentUnit, path, 1);
  if (result < 0) {
    if (result != -TABULON_ERROR_MISSING_FILE) {
      // Locked or damaged: what it holds is not ours to replace.
      RefuseDocumentStore(path, result);
      return 1;
    }
    // A missing file is an ordinary case: a caller that only reads stops here, and the others get
    // an empty store.
    if (onlyExisting) return 1;
    if (!CreateDocumentStore(path)) return 1;
    result = 0;
  }
  const Ond* ond = common::Module().ond;
  // A positive open result still lets the store be read but not written. A store just created
  // counts as 0.
  const bool canWrite = result == 0 && ond && ond->project_version_code == 39;
  char signature[64] = {0};
  const bool read = DataBaseNameRead(kDocumentUnit, 0, 1, signature, sizeof signature) >= 0;
  if (read && strcmp(signature, kDocumentStoreSignature) == 0) {
    common::StampLocation location = common::PlanStampLocation();
    location.unit = kDocumentUnit;
    location.level = 1;
    location.segment = kDocumentStampSegment;
    common::SetPlanStampLocation(location);
    if (writable) *writable = canWrite;
    return 0;
  }
  DataBaseUnitClose(kDocumentUnit);
  // The message appears only when a signature was read and differs; an unreadable one ends quietly
  // with 1.
  if (read) ShowForeignDocumentStore();
  return 1;
}

void CloseDocumentStoreUnit() { DataBaseUnitClose(kDocumentUnit); }

void MakeNewDocumentRecord(DocumentRecord& record) {
  memset(&record, 0, sizeof record);
  memcpy(record.version, kDocumentVersion, sizeof kDocumentVersion);
  record.position = kBeforePlans;
  record.page = 1;
}

// Every failure leaves a zeroed record with the current version, so position and page are then 0,
// unlike the defaults of MakeNewDocumentRecord. The data goes into a local record first, and a
// short, long or differently versioned one never reaches the caller.
void ReadDocumentRecord(int element, DocumentRecord& record) {
  memset(&record, 0, sizeof record);
  memcpy(record.version, kDocumentVersion, sizeof kDocumentVersion);
  if (element < 1 || element > kMaxDocuments) return;
  DocumentRecord read{};
  int length = 0;
  if (DataBaseSegmensRead(kDocumentUnit, 1, element, 1, &read, sizeof read, &length) < 0) return;
  if (length != static_cast<int>(sizeof read)) return;
  if (memcmp(read.version, kDocumentVersion, sizeof kDocumentVersion) != 0) return;
  record = read;
  // The texts are used as C strings later, so their last bytes are forced to zero whatever the
  // store held.
  record.fileName[sizeof record.fileName - 1] = 0;
  record.folder[sizeof record.folder - 1] = 0;
  record.name[sizeof record.name - 1] = 0;
}

// A damaged list is taken up to its first bad entry: the count outside 0..128 (a count above 128
// keeps the first 128), fewer numbers stored than counted, a number outside 1..128 or one listed
// twice. The store is named once in the system log for each read of such a list.
int LoadDocumentList(int16_t order[kMaxDocuments], bool* damaged) {
  memset(order, 0, kMaxDocuments * sizeof order[0]);
  int16_t count = 0;
  // A count that cannot be read is taken as an empty list, not as a damaged one.
  if (DataBaseJellemzoRead(kDocumentUnit, 0, 1, &count, 1) < 0) count = 0;
  bool bad = count < 0 || count > kMaxDocuments;
  int n = 0;
  if (count > 0) {
    int16_t stored[kMaxDocuments] = {0};
    int length = 0;
    if (DataBaseSegmensRead(kDocumentUnit, 0, 1, 1, stored, sizeof stored, &length) < 0) length = 0;
    const int listed = count < kMaxDocuments ? count : kMaxDocuments;
    // With a count of 5 but only 6 bytes stored, held is 3. The fourth entry then becomes 0, fails
    // the range test and ends the list with three documents.
    const int held = length / static_cast<int>(sizeof stored[0]);
    bool seen[kMaxDocuments + 1] = {false};
    for (int i = 0; i < listed; ++i) {
      const int element = i < held ? stored[i] : 0;
      // The range test must come before seen is indexed. For stored numbers 4, 7, 4 the third is a
      // repeat, so 4 and 7 are kept and the list is marked bad.
      if (element < 1 || element > kMaxDocuments || seen[element]) {
        bad = true;
        break;
      }
      seen[element] = true;
      order[n++] = static_cast<int16_t>(element);
    }
  }
  if (bad) {
    char path[MAX_PATH] = {0};
    MakeFieldFilePath("Document", ".Dat", path);
    const std::string line = std::string("File refused: ") + path + " (a damaged document list); the " +
                             std::to_string(n) + " documents before its first bad entry are listed";
    SystemLogMap(line.c_str(), "");
  }
  if (damaged) *damaged = bad;
  common::StampLocation location = common::PlanStampLocation();
  // Moves the stamp location to the first listed document, or to element 1 for an empty list, so
  // it never keeps an element number from the plan's own location.
  location.element = n > 0 ? order[0] : 1;
  common::SetPlanStampLocation(location);
  return n;
}

std::vector<DocumentListEntry> ReadAttachedDocuments() {
  std::vector<DocumentListEntry> entries;
  // Reading the documents moves the shared stamp location, so the plan's own is kept here and
  // restored on every path, also when the store does not open.
  const common::StampLocation kept = common::PlanStampLocation();
  if (OpenDocumentStore(kOnlyExistingStore, nullptr) == 0) {
    int16_t order[kMaxDocuments];
    const int count = LoadDocumentList(order);
    for (int j = 0; j < count; ++j) {
      DocumentListEntry e;
      e.element = order[j];
      common::StampLocation location = common::PlanStampLocation();
      location.element = order[j];
      common::SetPlanStampLocation(location);
      // Loads from the location set just above, so the names copied next belong to this document.
      LoadPlanStampData();
      e.names = CurrentStampNameTexts();
      DocumentRecord record;
      ReadDocumentRecord(order[j], record);
      memcpy(e.fileName, record.fileName, sizeof e.fileName);
      memcpy(e.folder, record.folder, sizeof e.folder);
      memcpy(e.name, record.name, sizeof e.name);
      e.position = record.position;
      e.page = record.page;
      e.relative = record.relative;
      entries.push_back(e);
    }
    CloseDocumentStoreUnit();
  }
  common::SetPlanStampLocation(kept);
  // The shared stamp still holds the last document's data; loading again after the location is
  // restored brings back the current plan's.
  LoadPlanStampData();
  return entries;
}

// A relative entry is placed under the project folder, any other is used as stored. Nothing is
// inserted between folder and file name, so the stored folder has to end with its separator.
std::string AttachedDocumentPath(const DocumentListEntry& entry) {
  std::string path = entry.relative ? DocumentStoreProjectFolder() : std::string();
  return path + entry.folder + entry.fileName;
}

// Opens and reads the store anew on each call. Documents with an absolute folder are left out.
std::vector<std::string> AttachedDocumentProjectFiles() {
  std::vector<std::string> files;
  for (const DocumentListEntry& e : ReadAttachedDocuments())
    if (e.relative) files.push_back(AttachedDocumentPath(e));
  return files;
}

}  // namespace planregistry
