#include "common/base/whole_file.h"

#include <string>

#include <windows.h>

namespace common {

bool WriteFileWhole(const char* path, const void* data, size_t size) {
  if (!path || !path[0] || (!data && size)) return false;
  std::string temporary = std::string(path) + ".~tmp";
  HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
  ok = FlushFileBuffers(file) && ok;
  CloseHandle(file);
  if (ok) ok = MoveFileExA(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  if (!ok) DeleteFileA(temporary.c_str());
  return ok;
}

}  // namespace common
