// Last error, errno mapping, path and file helpers of the kernel side.
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "kernel_internal.h"
#include "standin/codepage.h"
#include "standin/path_map.h"

namespace standin::kernel {
namespace {
thread_local DWORD t_lastError = 0;
}

DWORD ErrorOfErrno(int err) {
  switch (err) {
    case 0: return NO_ERROR;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EBUSY:
    case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case ENOEXEC: return ERROR_BAD_EXE_FORMAT;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EPIPE: return ERROR_BROKEN_PIPE;
    case EIO: return ERROR_GEN_FAILURE;
    default: return ERROR_GEN_FAILURE;
  }
}

DWORD PathErrorOfErrno(int err, const std::string& hostPath) {
  if (err == ENOENT || err == ENOTDIR)
    return IsHostFolder(HostFolderOf(hostPath)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  return ErrorOfErrno(err);
}

bool MapForAccess(const char* windowsPath, std::string& host) {
  if (!windowsPath || !*windowsPath) return Fail(ERROR_PATH_NOT_FOUND, false);
  std::string_view p(windowsPath);
  if (p.substr(0, 4) == "\\\\?\\") p.remove_prefix(4);
  if (p.size() >= 2 && p[1] == ':') p.remove_prefix(2);
  for (char c : p) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || strchr("<>:\"|?*", u)) return Fail(ERROR_INVALID_NAME, false);
  }
  host = MapPath(windowsPath);
  if (host.empty()) return Fail(ERROR_BAD_NETPATH, false);
  return true;
}

std::string HostFolderOf(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return hostPath.substr(0, slash);
}

std::string LastComponent(const std::string& path) {
  size_t end = path.size();
  while (end > 0 && (path[end - 1] == '\\' || path[end - 1] == '/')) --end;
  size_t start = path.find_last_of("\\/", end ? end - 1 : 0);
  start = start == std::string::npos ? 0 : start + 1;
  if (start > end) start = end;
  std::string last = path.substr(start, end - start);
  if (last.size() == 2 && last[1] == ':') return std::string();
  return last;
}

void ForgetFolderOf(const std::string& hostPath) { ForgetFolderListing(HostFolderOf(hostPath)); }

bool IsHostFolder(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeHostFolders(const std::string& hostPath) {
  if (hostPath.empty() || IsHostFolder(hostPath)) return !hostPath.empty();
  std::string parent = HostFolderOf(hostPath);
  if (parent != hostPath && !IsHostFolder(parent) && !MakeHostFolders(parent)) return false;
  if (mkdir(hostPath.c_str(), 0755) != 0 && errno != EEXIST) return false;
  ForgetFolderOf(hostPath);
  return IsHostFolder(hostPath);
}

std::string DriveRoot() { return ZarvoGetDriveRoot(); }

namespace {

// Opens the target's one temporary and takes its lock: a writer of the same target, in this process
// or another, waits for the one before it. A writer that got the lock after the one before it had
// renamed the temporary over the target holds a file of no name any more, and opens the name afresh.
// A leftover of a killed write is taken over; where the target is new it is made afresh instead, so
// that the new file gets its own mode. -1 with errno set when the temporary cannot be had.
int LockTemporary(const std::string& temporary, bool targetExists, mode_t newFileMode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    bool created = true;
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, targetExists ? 0600 : newFileMode);
    if (fd < 0 && errno == EEXIST) {
      created = false;
      fd = open(temporary.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0 && errno == ENOENT) continue;  // renamed by the writer before this one meanwhile
    }
    if (fd < 0) return -1;
    int rc;
    while ((rc = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat held, named;
    if (rc == 0 && fstat(fd, &held) == 0 && stat(temporary.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      if (created || targetExists) return fd;
      unlink(temporary.c_str());  // a leftover beside a new file: made afresh with the new file's mode
    } else if (rc != 0) {
      const int err = errno;
      close(fd);
      errno = err;
      return -1;
    }
    close(fd);
  }
  errno = EBUSY;
  return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& hostPath, std::string_view bytes, mode_t newFileMode) {
  struct stat old;
  bool existed = stat(hostPath.c_str(), &old) == 0;
  if (existed && (S_ISDIR(old.st_mode) || IsReadOnlyMode(old.st_mode))) return Fail(ERROR_ACCESS_DENIED, false);
  std::string folder = HostFolderOf(hostPath);
  if (!IsHostFolder(folder)) return Fail(ERROR_PATH_NOT_FOUND, false);
  // One temporary per target, "<file>.~tmp": a write killed before its rename leaves that one file
  // beside the target, and the next write of the target takes it over, so that killed writes never
  // pile up. It stays locked while it is filled and renamed.
  const std::string temporary = hostPath + ".~tmp";
  int fd = LockTemporary(temporary, existed, newFileMode);
  if (fd < 0) return Fail(ErrorOfErrno(errno), false);
  bool ok = ftruncate(fd, 0) == 0;
  int err = ok ? 0 : errno;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      err = n < 0 ? errno : ENOSPC;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  if (ok && ((existed && fchmod(fd, old.st_mode & 07777) != 0) || fdatasync(fd) != 0)) {
    ok = false;
    err = errno;
  }
  // Renamed while the lock is held, so that the writer after this one finds the name gone.
  if (ok && rename(temporary.c_str(), hostPath.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) unlink(temporary.c_str());
  close(fd);
  if (!ok) return Fail(ErrorOfErrno(err), false);
  ForgetFolderListing(folder);
  return true;
}

bool ReadWholeFile(const std::string& hostPath, std::string& bytes) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buf[16384];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}

namespace {
// UpperCp1250 as a table: folding runs on every INI lookup.
const unsigned char* UpperTable() {
  static const auto table = [] {
    static unsigned char t[256];
    for (int b = 0; b < 256; ++b) t[b] = UpperCp1250(static_cast<unsigned char>(b));
    return t;
  }();
  return table;
}
}  // namespace

std::string Fold(std::string_view text) {
  const unsigned char* upper = UpperTable();
  std::string f(text);
  for (char& c : f) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
  return f;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const unsigned char* upper = UpperTable();
  for (size_t i = 0; i < a.size(); ++i)
    if (upper[static_cast<unsigned char>(a[i])] != upper[static_cast<unsigned char>(b[i])]) return false;
  return true;
}

DWORD CopyToBuffer(std::string_view text, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  DWORD n = static_cast<DWORD>(text.size() < size ? text.size() : size - 1);
  // An empty view may carry a null data pointer, which memcpy must not get even for 0 bytes.
  if (n) memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return n;
}

// FILETIME counts 100 ns since 1601-01-01 UTC; the host counts from 1970.
constexpr uint64_t kEpochDifferenceSeconds = 11644473600ULL;

uint64_t Ticks100nsOf(const FILETIME& ft) {
  return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

FILETIME FileTimeOfTicks(uint64_t ticks) {
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
  ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  return ft;
}

FILETIME FileTimeOf(const struct timespec& ts) {
  int64_t seconds = static_cast<int64_t>(ts.tv_sec) + static_cast<int64_t>(kEpochDifferenceSeconds);
  if (seconds < 0) seconds = 0;
  return FileTimeOfTicks(static_cast<uint64_t>(seconds) * 10000000ULL + static_cast<uint64_t>(ts.tv_nsec) / 100);
}

struct timespec TimespecOf(const FILETIME& ft) {
  uint64_t ticks = Ticks100nsOf(ft);
  struct timespec ts;
  int64_t seconds = static_cast<int64_t>(ticks / 10000000ULL) - static_cast<int64_t>(kEpochDifferenceSeconds);
  ts.tv_sec = static_cast<time_t>(seconds);
  ts.tv_nsec = static_cast<long>((ticks % 10000000ULL) * 100);
  return ts;
}

}  // namespace standin::kernel

DWORD WINAPI GetLastError(void) { return standin::kernel::t_lastError; }

void WINAPI SetLastError(DWORD dwErrCode) { standin::kernel::t_lastError = dwErrCode; }
