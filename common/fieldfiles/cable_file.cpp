// The cable file of a field: the table at its head, the records behind it, their conversion from
// the superseded layouts, and the rewrite that brings a whole file to the current layout.
#include "common/fieldfiles/cable_file.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <hubrix/messages.h>

#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/fieldfiles/cable_internal.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "records/ond.h"

namespace common {

const char kCableFileHeader[] = "Brinvexo_STROVAN Windows XP V8.00 Kabel:";
const char kOldCableFileHeader[] = "Brinvexo_STROVAN Windows'95 V6.00 Kabel:";

CableFileState::CableFileState() {
  memset(&table, 0, sizeof table);
  memset(&record, 0, sizeof record);
}

CableFileState& CableFile() {
  static CableFileState state;
  return state;
}

namespace cables {
namespace {

// An open batch of writes: the field whose file it stands for and the copy the writes go to.
struct OpenBatch {
  int field = -1;
  std::unique_ptr<AtomicFile> file;
  bool failed = false;  // a write into the copy failed: the batch cannot be committed
};
// The open batches, one per file at the most.
std::vector<OpenBatch>& Batches() {
  static std::vector<OpenBatch> batches;
  return batches;
}
OpenBatch* BatchOf(int n) {
  for (OpenBatch& b : Batches())
    if (b.field == n) return &b;
  return nullptr;
}
void CloseBatch(int n) {
  std::vector<OpenBatch>& all = Batches();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].field == n) {
      all.erase(all.begin() + static_cast<long>(i));
      return;
    }
}

}  // namespace

void CableFilePath(int n, char* outPath) {
  if (const OpenBatch* b = BatchOf(n)) {
    snprintf(outPath, MAX_PATH, "%s", b->file->temporary().c_str());
    return;
  }
  MakeCableFileName(outPath, n);
}

void MarkCableFileBatchFailed(int n) {
  if (OpenBatch* b = BatchOf(n)) b->failed = true;
}

HANDLE OpenCableFile(int n, bool write) {
  char path[MAX_PATH];
  CableFilePath(n, path);
  if (!write)
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  return CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

int ReadAt(HANDLE file, long offset, void* data, int size) {
  if (SetFilePointer(file, offset, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return 0;
  DWORD done = 0;
  if (!ReadFile(file, data, static_cast<DWORD>(size), &done, nullptr)) return 0;
  return static_cast<int>(done);
}

int WriteAt(HANDLE file, long offset, const void* data, int size) {
  if (SetFilePointer(file, offset, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return 0;
  DWORD done = 0;
  if (!WriteFile(file, data, static_cast<DWORD>(size), &done, nullptr)) return 0;
  return static_cast<int>(done);
}

namespace {

constexpr int kRecordSize = static_cast<int>(sizeof(CableRecord));
constexpr int kCoreSize = static_cast<int>(sizeof(CableCoreRecord));
constexpr int kTableBytes = static_cast<int>(sizeof(PlaceCableTable));
constexpr int kFileTableBytes = kCableHeaderSize + kCableEntries * static_cast<int>(sizeof(CableTableEntry));
constexpr int kOldFileTableBytes = kOldCableEntries * static_cast<int>(sizeof(CableTableEntry));
constexpr int kV90RecordSize = 700;   // cores of a "##V9.0$$" record follow 700 bytes on
constexpr int kV70RecordSize = 195;   // cores of a "##V7.0$$" or unmarked record follow 195 bytes on

const char kMarker[] = "##V9.3$$";
const char kMarkerV90[] = "##V9.0$$";
const char kMarkerV70[] = "##V7.0$$";

struct FileCloser {
  void operator()(void* h) const {
    if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};
using File = std::unique_ptr<void, FileCloser>;

File Open(int n, bool write) {
  HANDLE h = OpenCableFile(n, write);
  return File(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

bool MarkerIs(const uint8_t* record, const char* marker) { return memcmp(record, marker, 9) == 0; }

// A marker "##V<version>$$" of a version above the current "V9.3": a newer program's record.
bool IsNewerMarker(const uint8_t* record) {
  if (memcmp(record, "##V", 3) != 0) return false;
  const char* text = reinterpret_cast<const char*>(record) + 2;
  const void* end = memchr(text, '$', 7);
  if (!end) return false;
  size_t width = static_cast<const char*>(end) - text;
  return CompareVersionText(text, width, "V9.3") == VersionOrder::Newer;
}

// "##V9.0$$": the type data one byte further on, the 72-byte end-point entries widened to 125
// bytes, the type and construction names moved from 9 and 22 to their places at the end.
void ConvertFromV90(uint8_t* r) {
  uint8_t old[kRecordSize];
  memcpy(old, r, sizeof old);
  memset(r + 9, 0, 29);
  memset(r + 181, 0, static_cast<size_t>(kRecordSize - 181));
  CableRecord& record = *reinterpret_cast<CableRecord*>(r);
  memcpy(&record.type_data, old + 181, sizeof record.type_data);
  // Two groups of 24 bytes and two end-point entries each.
  for (int g = 0; g < 2; ++g) {
    const uint8_t* from = old + 235 + g * (24 + 2 * 72);
    uint8_t* to = record.end_points + g * (24 + 2 * 125);
    memcpy(to, from, 24);
    for (int e = 0; e < 2; ++e) memcpy(to + 24 + e * 125, from + 24 + e * 72, 72);
  }
  memset(record.type_name, 0, sizeof record.type_name);
  memcpy(record.type_name, old + 9, 13);
  memset(record.construction_name, 0, sizeof record.construction_name);
  memcpy(record.construction_name, old + 22, 16);
  memcpy(record.marker, kMarker, sizeof record.marker);
}

// "##V7.0$$" and unmarked records: the unmarked ones kept the field id at their start.
void ConvertFromV70(uint8_t* r) {
  const bool marked = MarkerIs(r, kMarkerV70);
  if (!marked) memcpy(r + 131, r, 17);
  memcpy(r, kMarker, 9);
  memset(r + 181, 0, 783 - 181 + 1);
  memset(r + 784, 0, 4);
  r[788] = 0;
  memset(r + 875, 0, static_cast<size_t>(kRecordSize - 875));
  ConvertFromV90(r);
}

}  // namespace

bool ReadStoredRecord(HANDLE file, long offset, StoredRecord* out) {
  uint8_t head[offsetof(CableRecord, core_setting)];
  if (ReadAt(file, offset, head, sizeof head) != static_cast<int>(sizeof head)) return false;
  out->current = MarkerIs(head, kMarker);
  const int recordBytes = out->current                ? kRecordSize
                          : MarkerIs(head, kMarkerV90) ? kV90RecordSize
                                                       : kV70RecordSize;
  out->cores = std::min<int>(head[offsetof(CableRecord, core_count)], kCableCores);
  out->coresAt = offset + recordBytes;
  out->bytes = recordBytes + out->cores * kCoreSize;
  return true;
}

namespace {

bool ValidIndex(int cableIndex) { return cableIndex >= 0 && cableIndex < kCableEntries; }

bool CableExists(const CableTableEntry& e) { return e.start_place > 0 && e.end_place > 0; }

// Cable files are written only while the module may write the field store: not, for instance,
// after a record of a newer program was found.
bool MayWrite() {
  const Ond* ond = Module().ond;
  return ond && ond->field_store_writable;
}

void MarkPlanChanged() {
  if (Ond* ond = Module().ond) ond->plan_changed = 1;
}

// A record of a newer program: the user is told once and the field store is not written for the
// rest of the run; the loaded record is cleared.
int RefuseNewerRecord() {
  NewVersionDetectedError(nullptr);
  MakeFieldStoreReadOnly();
  memset(&CableFile().record, 0, sizeof CableFile().record);
  return -1;
}

}  // namespace

bool RewriteCableFile(int n) {
  CableFileState& s = CableFile();
  char path[MAX_PATH];
  char temporary[MAX_PATH];
  CableFilePath(n, path);  // the copy of an open batch, which the batch then puts in place
  MakeCableFileName(temporary, 0);
  // The new file is written as file 0 through the record calls and committed over file n whole;
  // an uncommitted one goes with `rewrite`.
  common::AtomicFile rewrite(path, temporary);
  // What the rewrite changes is put back when it fails: the table, the record, the flags.
  std::unique_ptr<PlaceCableTable> table(new PlaceCableTable(s.table));
  std::unique_ptr<CableRecordBuffer> record(new CableRecordBuffer(s.record));
  const bool wasOld = s.oldTable;
  const bool wasConverted = s.converted;
  auto restore = [&](bool ok) {
    s.rewriting = false;
    if (!ok) {
      s.table = *table;
      s.oldTable = wasOld;
    }
    s.record = *record;
    s.converted = wasConverted && !ok;
    s.current = n;
    return ok;
  };

  DeleteFileA(temporary);
  s.oldTable = false;
  s.current = 0;
  s.rewriting = true;
  if (SavePlaceCableTable() != 2) return restore(false);
  for (int e = 0; e < kCableEntries; ++e) {
    // A cable that has a record must come over: a record that cannot be read fails the rewrite
    // rather than leave the cable out of the new file.
    const bool stored = CableExists(s.table.entries[e]) && s.table.entries[e].record_offset > 0;
    s.current = n;
    const bool read = ReadCableRecord(e, 2) == 2;
    s.current = 0;
    const int unreadable = s.rewriteOptions.unreadableRecordMessage;
    if (stored && !unreadable && (!read || s.coresMissing)) return restore(false);
    if (stored && !read) {
      // The cable is left out with its record position 0, which points nowhere into the new file.
      WriteErrorReportMessage(unreadable, -1, 0, 0);
      char line[64];
      snprintf(line, sizeof line, "   -%i.", e + 1);
      WriteErrorReportLine(REPORT_CONTINUATION, line);
      s.table.entries[e].record_offset = 0;
      continue;
    }
    // The entry's old offset points into file n, which the rewrite replaces.
    s.table.entries[e].record_offset = 0;
    if (read && s.rewriteOptions.refreshOpticalFlags) UpdateCableOpticalFlags(e, 1);
    if (read && WriteCableRecord(e, 2) != 2) return restore(false);
  }
  s.current = 0;
  if (SavePlaceCableTable() != 2 || !rewrite.Commit()) return restore(false);
  return restore(true);
}

}  // namespace cables

CableFileWrites::CableFileWrites(int n) : field_(n) {
  if (const cables::OpenBatch* open = cables::BatchOf(n)) {
    ok_ = !open->failed;
    return;
  }
  char path[MAX_PATH];
  MakeCableFileName(path, n);
  std::unique_ptr<AtomicFile> file(new AtomicFile(path));
  const std::string& copy = file->temporary();
  DeleteFileA(copy.c_str());
  // A file that is not there yet starts as nothing: the first write creates the copy.
  if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES && !CopyFileA(path, copy.c_str(), FALSE)) {
    DeleteFileA(copy.c_str());
    return;
  }
  cables::OpenBatch b;
  b.field = n;
  b.file = std::move(file);
  cables::Batches().push_back(std::move(b));
  ok_ = owner_ = true;
}

CableFileWrites::~CableFileWrites() {
  if (!owner_ || done_) return;
  if (cables::OpenBatch* b = cables::BatchOf(field_)) b->file->Discard();
  cables::CloseBatch(field_);
}

bool CableFileWrites::Commit() {
  if (!ok_ || done_) return false;
  done_ = true;
  cables::OpenBatch* b = cables::BatchOf(field_);
  if (!b) return false;
  if (!owner_) return !b->failed;
  std::unique_ptr<AtomicFile> file = std::move(b->file);
  const bool failed = b->failed;
  cables::CloseBatch(field_);
  if (failed) {
    file->Discard();
    return false;
  }
  return file->Commit();
}

}  // namespace common

using common::CableFile;
using common::CableFileState;
namespace cables = common::cables;

void MakeCableFileName(char* outPath, int n) {
  if (!outPath) return;
  char extension[16];
  snprintf(extension, sizeof extension, ".%i", n);
  MakeFieldFilePath("Kabelok", extension, outPath);
}

int LoadPlaceCableTable(int n) {
  CableFileState& s = CableFile();
  s.current = n;
  s.cancelledBoxes = 0;
  memset(&s.table, 0, sizeof s.table);
  s.oldTable = false;
  s.converted = false;
  s.tableLoaded = false;
  char path[MAX_PATH];
  MakeCableFileName(path, n);
  cables::File file = cables::Open(n, false);
  if (!file) {
    // Only a file that is not there is created; one that cannot be opened stays as it is.
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
      s.tableLoaded = true;
      s.tableLoaded = SavePlaceCableTable() == 2;
    } else cables::ReportCableFileError(cables::CableFault::HeaderRead, -1, kCableHeaderSize, 0);
    return -1;
  }
  char header[kCableHeaderSize];
  int done = cables::ReadAt(file.get(), 0, header, sizeof header);
  if (done != static_cast<int>(sizeof header)) {
    cables::ReportCableFileError(cables::CableFault::HeaderRead, -1, sizeof header, done);
    return -1;
  }
  int tableBytes;
  if (memcmp(header, common::kCableFileHeader, sizeof header) == 0) {
    tableBytes = cables::kFileTableBytes - kCableHeaderSize;
  } else if (memcmp(header, common::kOldCableFileHeader, sizeof header) == 0) {
    s.oldTable = true;
    tableBytes = cables::kOldFileTableBytes;
  } else {
    return -1;
  }
  memcpy(s.table.header, header, sizeof header);
  done = cables::ReadAt(file.get(), kCableHeaderSize, s.table.entries, tableBytes);
  if (done != tableBytes) {
    cables::ReportCableFileError(cables::CableFault::TableRead, -1, tableBytes, done);
    return -1;
  }
  s.tableLoaded = true;
  return 2;
}

int SavePlaceCableTable(void) {
  CableFileState& s = CableFile();
  if (!cables::MayWrite() || !s.tableLoaded) return -1;
  if (s.oldTable && !cables::RewriteCableFile(s.current)) return -1;
  // A rewrite's own file is a temporary put in place whole; any other write goes into a batch.
  std::unique_ptr<common::CableFileWrites> own;
  if (!s.rewriting) {
    own.reset(new common::CableFileWrites(s.current));
    if (!own->ok()) {
      cables::ReportCableFileError(cables::CableFault::TableWrite, -1, cables::kTableBytes, 0);
      return -1;
    }
  }
  {
    cables::File file = cables::Open(s.current, true);
    if (!file) {
      cables::MarkCableFileBatchFailed(s.current);
      cables::ReportCableFileError(cables::CableFault::TableWrite, -1, cables::kTableBytes, 0);
      return -1;
    }
    memcpy(s.table.header, common::kCableFileHeader, sizeof s.table.header);
    int done = cables::WriteAt(file.get(), 0, &s.table, cables::kTableBytes);
    if (done != cables::kTableBytes) {
      cables::MarkCableFileBatchFailed(s.current);
      cables::ReportCableFileError(cables::CableFault::TableWrite, -1, cables::kTableBytes, done);
      return -1;
    }
  }
  if (own && !own->Commit()) {
    cables::ReportCableFileError(cables::CableFault::TableWrite, -1, cables::kTableBytes, cables::kTableBytes);
    return -1;
  }
  cables::MarkPlanChanged();
  return 2;
}

int ReadCableRecord(int cableIndex, int mode) {
  CableFileState& s = CableFile();
  common::FillCableRecordFromDefaults();
  s.converted = false;
  s.coresMissing = false;
  if (!cables::ValidIndex(cableIndex)) return -1;
  const CableTableEntry& entry = s.table.entries[cableIndex];
  if (!cables::CableExists(entry) || entry.record_offset <= 0) return -1;
  cables::File file = cables::Open(s.current, false);
  if (!file) {
    cables::ReportCableFileError(cables::CableFault::RecordRead, cableIndex, cables::kRecordSize, 0);
    return -1;
  }
  uint8_t raw[cables::kRecordSize];
  memset(raw, 0, sizeof raw);
  const int done = cables::ReadAt(file.get(), entry.record_offset, raw, sizeof raw);
  const bool current = cables::MarkerIs(raw, cables::kMarker);
  const bool v90 = cables::MarkerIs(raw, cables::kMarkerV90);
  const bool oldMarker = v90 || cables::MarkerIs(raw, cables::kMarkerV70);
  if (!current && cables::IsNewerMarker(raw)) return cables::RefuseNewerRecord();
  // Older records are shorter, so one at the end of its file reads short; it is usable as long
  // as its own layout was read whole.
  const int needed = current ? cables::kRecordSize : v90 ? cables::kV90RecordSize : cables::kV70RecordSize;
  if ((done < cables::kRecordSize && !oldMarker) || done < needed)
    cables::ReportCableFileError(cables::CableFault::RecordRead, cableIndex, cables::kRecordSize, done);
  if (done < needed) return -1;
  long coresAt = entry.record_offset + cables::kRecordSize;
  if (current) {
    // The current layout as it is.
  } else if (v90) {
    // The bytes behind the old record belong to its cores.
    memset(raw + cables::kV90RecordSize, 0, sizeof raw - cables::kV90RecordSize);
    cables::ConvertFromV90(raw);
    coresAt = entry.record_offset + cables::kV90RecordSize;
    s.converted = true;
  } else {
    memset(raw + cables::kV70RecordSize, 0, sizeof raw - cables::kV70RecordSize);
    cables::ConvertFromV70(raw);
    coresAt = entry.record_offset + cables::kV70RecordSize;
    s.converted = true;
  }
  memcpy(&s.record.record, raw, sizeof raw);
  CableRecord& record = s.record.record;
  record.core_count = std::min<uint8_t>(record.core_count, kCableCores);
  if (mode == 2) {
    const bool currentCores = common::SlotIs(record.core_tag, "V8.00");
    if (!currentCores && common::CompareVersionText(record.core_tag, sizeof record.core_tag, "V1.0") !=
                             common::VersionOrder::Unknown && !s.converted)
      return cables::RefuseNewerRecord();
    const int bytes = record.core_count * cables::kCoreSize;
    memset(s.record.cores, 0, sizeof s.record.cores);
    const int read = bytes > 0 ? cables::ReadAt(file.get(), coresAt, s.record.cores, bytes) : 0;
    // The last entry of an old table may stand at the end of its file without all its cores.
    if (read != bytes && (currentCores || cableIndex != kOldCableEntries)) {
      s.coresMissing = true;
      cables::ReportCableFileError(cables::CableFault::CoreRead, cableIndex, bytes, read);
      if (read < bytes) memset(reinterpret_cast<uint8_t*>(s.record.cores) + std::max(read, 0), 0,
                               static_cast<size_t>(bytes - std::max(read, 0)));
    }
    // Cores of the older layout keep their fields at the same places; they are written back with
    // the current tag.
  }
  return 2;
}

int WriteCableRecord(int cableIndex, int mode) {
  CableFileState& s = CableFile();
  if (!cables::ValidIndex(cableIndex) || !cables::CableExists(s.table.entries[cableIndex])) return -1;
  if (!cables::MayWrite() || !s.tableLoaded) return -1;
  if (s.oldTable && !cables::RewriteCableFile(s.current)) return -1;
  CableTableEntry& entry = s.table.entries[cableIndex];
  CableRecord& record = s.record.record;
  record.core_count = std::min<uint8_t>(record.core_count, kCableCores);
  const int size = cables::kRecordSize + (mode == 2 ? record.core_count * cables::kCoreSize : 0);
  memcpy(record.marker, cables::kMarker, sizeof record.marker);
  memcpy(record.core_tag, "V8.00", sizeof record.core_tag);
  // A rewrite's own file is a temporary put in place whole; any other write goes into a batch, so
  // that a record is never seen half written, whatever stops the write.
  std::unique_ptr<common::CableFileWrites> own;
  if (!s.rewriting) {
    own.reset(new common::CableFileWrites(s.current));
    if (!own->ok()) {
      cables::ReportCableFileError(cables::CableFault::RecordWrite, cableIndex, size, 0);
      return -1;
    }
  }
  cables::File file = cables::Open(s.current, true);
  if (!file) {
    cables::MarkCableFileBatchFailed(s.current);
    cables::ReportCableFileError(cables::CableFault::RecordWrite, cableIndex, size, 0);
    return -1;
  }
  const DWORD fileSize = GetFileSize(file.get(), nullptr);
  const long end = static_cast<long>(fileSize == INVALID_FILE_SIZE ? 0 : fileSize);
  long offset = entry.record_offset;
  // A record stays in its place only while what is written fits into what is stored there (or
  // nothing follows it): a record that grew by cores, or one stored in another layout, would
  // otherwise run over the record behind it. A record that moves takes its stored cores along
  // when only the record itself is written.
  cables::StoredRecord stored;
  const bool known = offset > 0 && cables::ReadStoredRecord(file.get(), offset, &stored);
  const bool fits = known && stored.current && (size <= stored.bytes || offset + stored.bytes >= end);
  const void* data = &s.record;
  std::unique_ptr<CableRecordBuffer> moved;
  int bytes = size;
  if (s.converted || !fits) {
    // Appended behind the table and the records already there.
    if (known && mode != 2 && record.core_count > 0) {
      moved.reset(new CableRecordBuffer);
      memset(moved.get(), 0, sizeof *moved);
      moved->record = record;
      const int coreBytes = record.core_count * cables::kCoreSize;
      cables::ReadAt(file.get(), stored.coresAt, moved->cores, std::min(coreBytes, stored.cores * cables::kCoreSize));
      data = moved.get();
      bytes = cables::kRecordSize + coreBytes;
    }
    offset = std::max<long>(end, cables::kTableBytes);
  }
  int done = cables::WriteAt(file.get(), offset, data, bytes);
  file.reset();
  if (done != bytes) {
    cables::MarkCableFileBatchFailed(s.current);
    cables::ReportCableFileError(cables::CableFault::RecordWrite, cableIndex, bytes, done);
    return -1;
  }
  if (own && !own->Commit()) {
    cables::ReportCableFileError(cables::CableFault::RecordWrite, cableIndex, bytes, bytes);
    return -1;
  }
  entry.record_offset = static_cast<int32_t>(offset);
  s.converted = false;
  cables::MarkPlanChanged();
  return 2;
}

int WasCableRecordConverted(void) { return CableFile().converted ? 1 : 0; }

void ConvertAllCableFiles(void) {
  common::PlanDataState& plan = common::PlanData();
  std::set<int> done;
  for (int i = 1; i <= plan.placeCount; ++i) {
    const MountingPlaceRecord* place = common::PlaceAt(i);
    if (!place || place->place_number < 1) continue;
    const int n = place->field_number;
    if (n < 1 || n > 254 || !done.insert(n).second) continue;
    if (LoadPlaceCableTable(n) != 2) continue;
    if (cables::RewriteCableFile(n)) SavePlaceCableTable();
  }
}
