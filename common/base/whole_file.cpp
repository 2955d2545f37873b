/*
 * Runs AtomicFile's create, write and commit in that order and stops at the first failure.
 */
#include "common/base/whole_file.h"

#include "common/base/atomic_file.h"

namespace common {

bool WriteFileWhole(const char* path, const void* data, size_t size) {
  if (!path || !path[0] || (!data && size)) return false;
  AtomicFile file(path);
  return file.Create() && file.Write(data, size) && file.Commit();
}

}  // namespace common
