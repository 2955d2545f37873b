// Writing a file whole or not at all in one call, through common::AtomicFile (atomic_file.h): a
// failure or a crash leaves the old file or the new one, never a part. Paths are Windows paths.
#pragma once

#include <stddef.h>

namespace common {

// True when the whole file was written and is in place.
bool WriteFileWhole(const char* path, const void* data, size_t size);

}  // namespace common
