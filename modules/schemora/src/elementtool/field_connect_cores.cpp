// The cores of one field connect cable from the current field's "Kabelok.000".
#include "elementtool/field_connect_cores.h"

#include <stdint.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <windows.h>

#include "cables/cable_state.h"
#include "cables/field_connect_file.h"
#include "common/fieldfiles/cable_records.h"
#include "common/project/project_paths.h"

namespace schemora {

namespace {

// The index record's fields the reader uses.
constexpr int kCoreOffsetAt = 0, kFirstKeyAt = 4, kSecondKeyAt = 5, kCableNumberAt = 6;
// Byte offsets of the core count within an index record: the first for the current version, the
// second for both older ones.
constexpr int kCoreCountAt = 207, kOlderCoreCountAt = 148;
constexpr uint8_t kCoreAtPage = 2;

// Owns the file handle: opened for reading in the constructor, closed in the destructor, and not
// copyable because two owners would close it twice. Reads continue from the current position
// unless Seek moves it.
class FieldConnectCoresFile {
 public:
  explicit FieldConnectCoresFile(const char* path)
      : handle_(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~FieldConnectCoresFile() {
    if (open()) CloseHandle(handle_);
  }
  FieldConnectCoresFile(const FieldConnectCoresFile&) = delete;
  FieldConnectCoresFile& operator=(const FieldConnectCoresFile&) = delete;

  bool open() const { return handle_ != INVALID_HANDLE_VALUE; }
  // True when all bytes were read.
  bool Read(void* into, size_t bytes) {
    DWORD got = 0;
    // ReadFile also succeeds at the end of the file with fewer bytes, so the count has to be
    // compared too.
    return ReadFile(handle_, into, static_cast<DWORD>(bytes), &got, nullptr) && got == bytes;
  }
  bool Seek(int32_t offset) {
    // The offset comes from the file, so a negative one is refused. Windows lets the position go
    // past the end; the read that follows then comes up short and fails.
    return offset >= 0 && SetFilePointer(handle_, offset, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER;
  }
  size_t Size() const {
    const DWORD size = GetFileSize(handle_, nullptr);
    // A failed query gives 0, which the caller's size test refuses.
    return size == INVALID_FILE_SIZE ? 0 : size;
  }

 private:
  HANDLE handle_;
};

// Only writes the log line; the caller still has to return 0 itself.
void RefuseFieldConnectCores(const char* path, const char* problem) {
  const std::string line =
      std::string("File refused: ") + path + " (" + problem + "); the cable mark shows no cores";
  SystemLogMap(line.c_str(), nullptr);
}

}  // namespace

int ReadFieldConnectCableCores(int firstKey, int secondKey, int cableNumber) {
  char path[MAX_PATH] = {};
  MakeFieldFilePath("Kabelok", ".000", path);
  FieldConnectCoresFile file(path);
  if (!file.open()) return 0;

  // The header names the version, which sets the index record's width and where its core count is.
  char header[kFieldConnectHeaderSize + 1] = {};
  // The buffer is one byte longer than the header and zeroed, so the bytes read are terminated for
  // strcmp.
  if (!file.Read(header, kFieldConnectHeaderSize)) return 0;
  int recordSize = 0, coreCountAt = kOlderCoreCountAt;
  if (strcmp(header, kFieldConnectHeaderV840) == 0) {
    recordSize = kFieldConnectRecordV840;
  } else if (strcmp(header, kFieldConnectHeaderV900) == 0) {
    recordSize = kFieldConnectRecordV900;
  } else if (strcmp(header, kFieldConnectHeader) == 0) {
    recordSize = sizeof(FieldConnectRecord);
    coreCountAt = kCoreCountAt;
  } else {
    return 0;
  }
  int32_t count = 0;
  if (!file.Read(&count, sizeof count) || count <= 0) return 0;
  // The count comes from the file: bounded by the records the file can hold before anything is
  // sized from it.
  const size_t size = file.Size();
  // The size is compared first so that the unsigned subtraction cannot wrap, and dividing avoids
  // an overflowing product. With 1000 bytes left and records of 300 bytes, three fit and a count
  // of 4 is refused.
  if (size < static_cast<size_t>(kFieldConnectRecordsAt) ||
      static_cast<size_t>(count) > (size - kFieldConnectRecordsAt) / recordSize) {
    RefuseFieldConnectCores(path, "an index count the file cannot hold");
    return 0;
  }
  std::vector<uint8_t> index;
  try {
    index.resize(static_cast<size_t>(count) * recordSize);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  // Continues directly behind the count, without a seek.
  if (!file.Read(index.data(), index.size())) return 0;

  const uint8_t* found = nullptr;
  for (int32_t i = 0; i < count && !found; ++i) {
    const uint8_t* r = index.data() + static_cast<size_t>(i) * recordSize;
    int16_t number = 0;
    // Copied bytewise because a field inside a byte buffer need not be aligned.
    memcpy(&number, r + kCableNumberAt, sizeof number);
    // The keys are single bytes in the file, so an argument outside 0 to 255 matches no record.
    if (r[kFirstKeyAt] == firstKey && r[kSecondKeyAt] == secondKey && number == cableNumber) found = r;
  }
  if (!found) return 0;
  const int cores = found[coreCountAt];
  // The limit protects both the local block and the core table of the cable record, which are
  // filled by this count.
  if (cores > kCableCores) {
    RefuseFieldConnectCores(path, "a cable of more cores than a cable record holds");
    return 0;
  }
  int32_t blockAt = 0;
  memcpy(&blockAt, found + kCoreOffsetAt, sizeof blockAt);
  FieldConnectCore block[kCableCores];
  const size_t blockBytes = static_cast<size_t>(cores) * sizeof(FieldConnectCore);
  // A cable with no cores skips the seek and the read and still counts as found.
  if (cores > 0 && (!file.Seek(blockAt) || !file.Read(block, blockBytes))) return 0;

  // The shared record is touched only from here on, after the last step that can fail, which keeps
  // it unchanged for every return of 0.
  CableRecordBuffer& cable = WorkCable();
  cable.record.core_count = static_cast<uint8_t>(cores);
  // Clears the slots beyond this cable's cores too, so none keeps data of the cable read before.
  memset(cable.cores, 0, sizeof cable.cores);
  for (int k = 0; k < cores; ++k) {
    CableCoreRecord& slot = cable.cores[k];
    const FieldConnectCore& core = block[k];
    memcpy(slot.name, core.CoreName, sizeof slot.name);
    // A core without a page keeps its name and zeros in the other fields.
    if (core.Page <= 0) continue;
    slot.used = kCoreAtPage;
    slot.placed = static_cast<int8_t>(core.Used);
    slot.mark_page = core.Page;
    slot.mark_column = core.Column;
    slot.mark_row = core.Row;
  }
  return 1;
}

}  // namespace schemora
