// Writing a file whole or not at all: the bytes go to a temporary file beside the target, which is
// flushed and then renamed over it, so that a failure or a crash leaves the old file or the new one,
// never a part. Paths are Windows paths.
#pragma once

#include <stddef.h>

namespace common {

// True when the whole file was written and is in place.
bool WriteFileWhole(const char* path, const void* data, size_t size);

}  // namespace common
