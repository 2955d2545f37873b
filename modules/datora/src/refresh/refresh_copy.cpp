// The copy of one file of a data refresh (see refresh_copy.h).
#include "refresh/refresh_copy.h"

#include <string>

#include "libs/datascope/data_scope.h"

namespace datora {

namespace {

// Writes the copy under a temporary name and compares its byte count with the source before moving
// it over the target.
bool SizeOf(const char* path, unsigned long long* size) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD high = 0;
  const DWORD low = GetFileSize(file, &high);
  CloseHandle(file);
  *size = (static_cast<unsigned long long>(high) << 32) | low;
  return true;
}

}  // namespace

int CopyRefreshFile(HWND owner, const char* source, const char* target, int ask, bool* copied) {
  if (copied) *copied = false;
  const std::string temporary = std::string(target) + ".~tmp";
  // Removes a leftover of an interrupted run, which could otherwise be measured as this copy.
  DeleteFileA(temporary.c_str());
  const int answer = CopyFileWithBuffer(owner, source, temporary.c_str(), ask);
  unsigned long long wanted = 0, written = 0;
  const bool complete = SizeOf(source, &wanted) && SizeOf(temporary.c_str(), &written) && wanted == written;
  if (answer == 0 && complete &&
      MoveFileExA(temporary.c_str(), target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    if (copied) *copied = true;
    return 0;
  }
  DeleteFileA(temporary.c_str());
  // Also reached with answer 0 when the sizes differ or the move fails: the run goes on, and
  // copied stays false.
  return answer;
}

}  // namespace datora
