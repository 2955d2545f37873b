// What the file functions of the kernel side share: the file object behind a file handle and
// the host's view of a file's times and attributes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel_internal.h"
#include "standin/fault.h"
#include "standin/kernel_objects.h"

namespace standin::kernel {

// Counts a call of the file function; true when it is the call a test told to fail.
bool FileCallFails(FileCall call);

class FileObject : public KernelObject {
 public:
  ~FileObject() override;
  int fd = -1;
  std::string hostPath;
  bool canRead = false;
  bool canWrite = false;
  bool deleteOnClose = false;
};

struct HostTimes {
  FILETIME creation{}, access{}, write{};
  uint64_t size = 0;
  mode_t mode = 0;
};

// Times, size and mode of a file (by descriptor when fd >= 0, else by path); false when the file
// cannot be read.
bool StatTimes(const std::string& host, int fd, HostTimes& out);
// Windows attributes of a host mode.
DWORD AttributesOf(mode_t mode);

// True when a Windows-1250 name matches a pattern with * and ? in any letter case; "*.*" matches
// every name, and a pattern ending in "." after a "*" ("*.") matches names without a dot.
bool MatchesWildcard(std::string_view pattern, std::string_view name);
bool HasWildcard(std::string_view name);

// One entry of a folder listing.

struct FoundEntry {
  std::string name;  // Windows-1250
  std::string host;  // host path
  HostTimes times;
  bool link = false;  // a symbolic link (its times and kind are its target's)
};
// The entries of a folder that match the last component of a Windows path (wildcards allowed),
// sorted by name in any letter case; "." and ".." come first in a folder below the drive root.
// False with the Windows error when the folder is missing.
bool ListMatches(const char* windowsPattern, std::vector<FoundEntry>& out, DWORD& error);

// Copies a file's bytes, read-only bit and modification time onto a target (created or
// replaced). Refuses a read-only target (ERROR_ACCESS_DENIED), an existing one when
// failIfExists (ERROR_FILE_EXISTS), and the file itself (ERROR_SHARING_VIOLATION). Sets the last
// error on failure.
bool CopyHostFile(const std::string& from, const std::string& to, bool failIfExists);
// Renames a file or folder; the target must not exist unless replace is set (then it must be a
// file that is not read-only). Files move across file systems by copy and delete. Sets the last
// error on failure.
bool MoveHostPath(const std::string& from, const std::string& to, bool replace);

}  // namespace standin::kernel
