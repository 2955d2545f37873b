// The list page store of the workspace for the stand-in host's scripts and the end-to-end tests
// ("call ListoraFacility.Dll ..."): a store with the page count of a list kind written the way the
// lists module lays it out, and the read-backs of the store and of the list state the module left.
// Nothing of this is part of the system.
#include <stdint.h>
#include <string.h>

#include <string>

#include <tabulon.h>
#include <windows.h>

namespace {

constexpr int kUnit = 12;
constexpr int kListKinds = 6;
constexpr int kPageSegments = 5;
constexpr int kPageCountSegment = 2;
const char kSignature[] = "DataBaseLists for Brinvexo STROVAN V6.0";
const char kList[] = "C:\\ZarvoWin32\\Data\\List\\";

std::string StorePath() { return std::string(kList) + "DataList.Dat"; }

bool IsListKind(int32_t kind) { return kind >= 1 && kind <= kListKinds; }

}  // namespace

extern "C" {

// A list page store in the workspace's list subfolder whose list kind has this many (empty) pages:
// 0 when written, -1 otherwise. An earlier store is replaced.
__attribute__((visibility("default"))) int32_t ListoraWriteListStore(int32_t kind, int32_t pages) {
  if (!IsListKind(kind) || pages < 0 || pages > 2048) return -1;
  CreateDirectoryA(kList, nullptr);
  DeleteFileA(StorePath().c_str());
  const short levels[] = {1, kListKinds, 0, 0, 0, 0};
  if (DataBaseUnitNewOpen(kUnit, StorePath().c_str(), levels) < 0) return -1;
  int result = DataBaseNameWrite(kUnit, 0, 1, kSignature);
  for (int k = 1; k <= kListKinds && result >= 0; ++k) result = DataBaseSetSegmens(kUnit, 1, k, kPageSegments);
  int16_t counts[5] = {static_cast<int16_t>(pages), 0, 0, 0, 0};
  if (result >= 0) result = DataBaseSegmensWrite(kUnit, 1, kind, kPageCountSegment, counts, sizeof counts);
  DataBaseUnitClose(kUnit);
  return result < 0 ? -1 : 0;
}

// The page count of a list kind kept in the workspace's store, -1 without the store or the count.
__attribute__((visibility("default"))) int32_t ListoraStoredPageCount(int32_t kind) {
  if (!IsListKind(kind) || DataBaseUnitOpen(kUnit, StorePath().c_str(), 0) < 0) return -1;
  int16_t counts[5] = {0};
  int length = 0;
  const int result = DataBaseSegmensRead(kUnit, 1, kind, kPageCountSegment, counts, sizeof counts, &length);
  DataBaseUnitClose(kUnit);
  return result < 0 || length < 2 ? -1 : counts[0];
}

// The current page kept in the workspace's "DataList.Sta" (int16 at +3), -1 without a whole file.
__attribute__((visibility("default"))) int32_t ListoraStatePage(void) {
  const std::string path = std::string(kList) + "DataList.Sta";
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  char bytes[695];
  DWORD got = 0;
  const bool read = ReadFile(file, bytes, sizeof bytes, &got, nullptr) && got == sizeof bytes;
  CloseHandle(file);
  if (!read) return -1;
  int16_t page = 0;
  memcpy(&page, bytes + 3, sizeof page);
  return page;
}

}  // extern "C"
