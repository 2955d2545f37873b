// File handles: CreateFile, ReadFile, WriteFile, file pointer, size and times.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "kernel_files.h"
#include "standin/kernel_objects.h"
#include "standin/path_map.h"

namespace standin {
namespace {

// Carries out the Windows file calls on host file descriptors. CreateFileA maps the path, opens
// the file and wraps the descriptor in a FileObject behind a handle; the calls that take a handle
// find that object through FileOf and share ownership of it while they run. ReadFile and WriteFile
// first pass through TransferFile, which checks rights and buffer and lets FileCallFails force an
// error. The counters behind those forced errors are shared by all handles. The two attribute
// calls work on a path and need no handle.
constexpr int kFileCalls = 4;
// Indexed by the value of FileCall, so kFileCalls has to stay above the largest one.
std::atomic<unsigned> g_fileCalls[kFileCalls];
// The number of the call that is to fail, or 0 for none; calls are numbered from 1.
std::atomic<unsigned> g_fileFailAt[kFileCalls];

int Index(FileCall call) { return static_cast<int>(call); }

}  // namespace

unsigned FileCallCount(FileCall call) { return g_fileCalls[Index(call)].load(); }

// n counts from now: after 5 calls, n = 2 stores 7, so the second call from here fails. An n of 0
// cancels a pending failure.
void FailNthFileCall(FileCall call, unsigned n) {
  g_fileFailAt[Index(call)] = n == 0 ? 0 : g_fileCalls[Index(call)].load() + n;
}

void ResetFileFaults() {
  for (int i = 0; i < kFileCalls; ++i) {
    g_fileCalls[i] = 0;
    g_fileFailAt[i] = 0;
  }
}

// The increment gives each concurrent call its own number, and the exchange succeeds only for the
// number stored. It puts 0 back in the same step, so one request causes one failure.
bool kernel::FileCallFails(FileCall call) {
  const unsigned n = ++g_fileCalls[Index(call)];
  // A failed exchange overwrites its expected value, so it works on a copy of n.
  unsigned failAt = n;
  return g_fileFailAt[Index(call)].compare_exchange_strong(failAt, 0);
}

}  // namespace standin

namespace standin::kernel {

// Runs when the last shared pointer goes, so a call still using the file keeps the descriptor open
// even if the handle is gone by then.
FileObject::~FileObject() {
  if (fd >= 0) close(fd);
  if (deleteOnClose) {
    // The watch is taken before the entry disappears and handed over afterwards, the same order
    // that CreateFileA keeps around its open.
    const FolderEntryWatch watch = WatchFolderOf(hostPath);
    unlink(hostPath.c_str());
    NoteFolderEntries(watch, &hostPath, 1);
  }
}

// With a descriptor, the open file itself is asked and host is ignored, so the answer holds even
// after a rename or unlink. On failure out is untouched and errno tells the reason.
bool StatTimes(const std::string& host, int fd, HostTimes& out) {
  struct statx sx;
  int rc = fd >= 0 ? statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx)
                   : statx(AT_FDCWD, host.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx);
  if (rc != 0) return false;
  auto ts = [](const struct statx_timestamp& t) {
    struct timespec s;
    s.tv_sec = static_cast<time_t>(t.tv_sec);
    s.tv_nsec = static_cast<long>(t.tv_nsec);
    return s;
  };
  out.write = FileTimeOf(ts(sx.stx_mtime));
  out.access = FileTimeOf(ts(sx.stx_atime));
  // A file system without birth times gives the modification time as the creation time.
  out.creation = (sx.stx_mask & STATX_BTIME) ? FileTimeOf(ts(sx.stx_btime)) : out.write;
  out.size = sx.stx_size;
  out.mode = sx.stx_mode;
  return true;
}

// A directory gets the directory attribute alone, whatever its write permissions are.
DWORD AttributesOf(mode_t mode) {
  if (S_ISDIR(mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return FILE_ATTRIBUTE_ARCHIVE | (IsReadOnlyMode(mode) ? FILE_ATTRIBUTE_READONLY : 0);
}

}  // namespace standin::kernel

using standin::kernel::Fail;
using standin::kernel::FileCallFails;
using standin::kernel::FileObject;

namespace {

// Callers treat a null result as ERROR_INVALID_HANDLE.
std::shared_ptr<FileObject> FileOf(HANDLE h) { return standin::LookupHandleAs<FileObject>(h); }

// An access of 0 asks for neither reading nor writing; such a handle still serves for size and
// times, but ReadFile and WriteFile refuse it.
bool WantsRead(DWORD access) { return access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA); }
bool WantsWrite(DWORD access) {
  return access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA);
}

}  // namespace

HANDLE WINAPI CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD, LPSECURITY_ATTRIBUTES,
                          DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes, HANDLE) {
  std::string host;
  if (!standin::kernel::MapForAccess(lpFileName, host)) return INVALID_HANDLE_VALUE;
  bool read = WantsRead(dwDesiredAccess), write = WantsWrite(dwDesiredAccess);
  struct stat st;
  // Looked up before the open, because an open with O_CREAT does not tell whether the file was
  // already there. The error checks, the folder watch and the final last-error value all depend on
  // it.
  bool exists = stat(host.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
  int flags = O_CLOEXEC;
  switch (dwCreationDisposition) {
    case CREATE_NEW:
      if (exists) return Fail(ERROR_FILE_EXISTS, INVALID_HANDLE_VALUE);
      // O_EXCL makes the host refuse if the file appears between the check above and the open.
      flags |= O_CREAT | O_EXCL;
      break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING:
      // Unlike CREATE_ALWAYS, this disposition demands write access from the caller.
      if (!write) return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
      flags |= O_TRUNC;
      break;
    default: return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  }
  if (!exists && (dwCreationDisposition == OPEN_EXISTING || dwCreationDisposition == TRUNCATE_EXISTING))
    return Fail(standin::kernel::PathErrorOfErrno(ENOENT, host), INVALID_HANDLE_VALUE);
  // A read-only file refuses to be opened for writing or replaced (the host would let root do
  // both).
  bool replacing = dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == TRUNCATE_EXISTING;
  // This has to be settled before the open, since O_TRUNC empties the file at once.
  if (exists && (write || replacing) && standin::kernel::IsReadOnlyMode(st.st_mode))
    return Fail(ERROR_ACCESS_DENIED, INVALID_HANDLE_VALUE);
  // Writing a file that is created or replaced needs write access to it on the host even when
  // the caller asked for none.
  flags |= write ? (read ? O_RDWR : O_WRONLY) : (replacing ? O_WRONLY : O_RDONLY);
  // Opening an existing file adds no folder entry, so an empty watch will do. For a new file the
  // watch has to be taken before the open creates it.
  const standin::FolderEntryWatch watch = exists ? standin::FolderEntryWatch() : standin::WatchFolderOf(host);
  int fd = open(host.c_str(), flags, 0666);
  if (fd < 0) return Fail(standin::kernel::PathErrorOfErrno(errno, host), INVALID_HANDLE_VALUE);
  if (!exists) {
    standin::NoteFolderEntries(watch, &host, 1);
    // Changing the mode after the open leaves this descriptor writable, so the creator can still
    // fill a file that is read-only from the start.
    if (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY) fchmod(fd, 0444);
  }
  if (!write && replacing) {
    // The file was only to be emptied; the handle itself neither reads nor writes.
    close(fd);
    fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  }
  auto file = std::make_shared<FileObject>();
  file->fd = fd;
  file->hostPath = host;
  // The rights come from the request, not from the descriptor: a file replaced with no access
  // asked for has a readable descriptor, yet ReadFile refuses it.
  file->canRead = read;
  file->canWrite = write;
  // Acted on by the destructor of FileObject.
  file->deleteOnClose = (dwFlagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0;
  HANDLE h = standin::AddHandle(file);
  // The handle is valid in this case too; the error value only tells the caller that the file was
  // there before. It is set last so that no earlier step can overwrite it.
  bool reportExisting = exists && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS);
  SetLastError(reportExisting ? ERROR_ALREADY_EXISTS : NO_ERROR);
  return h;
}

namespace {

// The file of a ReadFile or WriteFile call after the checks both make: null, with the error set,
// when the handle is no file, the file is not open for that call, the buffer is missing or the
// call is made to fail.
std::shared_ptr<FileObject> TransferFile(HANDLE hFile, const void* buffer, DWORD bytes, standin::FileCall call) {
  const bool read = call == standin::FileCall::Read;
  auto file = FileOf(hFile);
  if (!file) return Fail(ERROR_INVALID_HANDLE, nullptr);
  if (!(read ? file->canRead : file->canWrite)) return Fail(ERROR_ACCESS_DENIED, nullptr);
  if (!buffer && bytes) return Fail(ERROR_NOACCESS, nullptr);
  // Asked last, so a call turned down by the checks above is not counted and does not use up a
  // planned failure.
  if (FileCallFails(call)) return Fail(read ? ERROR_READ_FAULT : ERROR_WRITE_FAULT, nullptr);
  return file;
}

// With an OVERLAPPED the transfer starts at its offset (the handle works synchronously); -1
// without one (at the file pointer).
off_t OverlappedPosition(const OVERLAPPED* overlapped) {
  // The high half is widened before the shift, which would not fit in 32 bits: OffsetHigh 1 and
  // Offset 0x10 give 0x100000010.
  return overlapped ? static_cast<off_t>((static_cast<uint64_t>(overlapped->OffsetHigh) << 32) | overlapped->Offset)
                    : -1;
}

}  // namespace

BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
                     LPOVERLAPPED lpOverlapped) {
  // Cleared first, so a call that fails reports 0 bytes.
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
  auto file = TransferFile(hFile, lpBuffer, nNumberOfBytesToRead, standin::FileCall::Read);
  if (!file) return FALSE;
  const off_t position = OverlappedPosition(lpOverlapped);
  DWORD done = 0;
  // The host may deliver less than was asked for, so the loop goes on until the request is filled
  // or the file ends.
  while (done < nNumberOfBytesToRead) {
    char* at = static_cast<char*>(lpBuffer) + done;
    // pread does not advance the file offset, so the progress is added by hand: an offset of 100
    // with 30 bytes done continues at 130.
    ssize_t n = position >= 0 ? pread(file->fd, at, nNumberOfBytesToRead - done, position + done)
                              : read(file->fd, at, nNumberOfBytesToRead - done);
    // A signal interrupted the call before it moved any bytes, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(standin::kernel::ErrorOfErrno(errno), FALSE);
    if (n == 0) break;  // end of file: success with fewer bytes
    done += static_cast<DWORD>(n);
  }
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = done;
  if (lpOverlapped) lpOverlapped->InternalHigh = done;
  // Only a read with an OVERLAPPED treats the end of the file as an error; without one it is a
  // success with 0 bytes.
  if (lpOverlapped && done == 0 && nNumberOfBytesToRead) return Fail(ERROR_HANDLE_EOF, FALSE);
  return TRUE;
}

BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
                      LPOVERLAPPED lpOverlapped) {
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
  auto file = TransferFile(hFile, lpBuffer, nNumberOfBytesToWrite, standin::FileCall::Write);
  if (!file) return FALSE;
  const off_t position = OverlappedPosition(lpOverlapped);
  DWORD done = 0;
  while (done < nNumberOfBytesToWrite) {
    const char* at = static_cast<const char*>(lpBuffer) + done;
    ssize_t n = position >= 0 ? pwrite(file->fd, at, nNumberOfBytesToWrite - done, position + done)
                              : write(file->fd, at, nNumberOfBytesToWrite - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A failure midway still reports the bytes that were written before it.
      if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
      return Fail(n < 0 ? standin::kernel::ErrorOfErrno(errno) : ERROR_DISK_FULL, FALSE);
    }
    done += static_cast<DWORD>(n);
  }
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
  if (lpOverlapped) lpOverlapped->InternalHigh = done;
  return TRUE;
}

// The high part is both input and output. A high part of -1 with a low part of -16 makes the
// distance -16; afterwards it holds the upper half of the new position.
DWORD WINAPI SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod) {
  auto file = FileOf(hFile);
  if (!file) return Fail(ERROR_INVALID_HANDLE, INVALID_SET_FILE_POINTER);
  // Without a high part the distance is a signed 32-bit value; with one, the two make a signed
  // 64-bit value.
  int64_t distance = lpDistanceToMoveHigh
                         ? static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(*lpDistanceToMoveHigh)) << 32) |
                                                static_cast<uint32_t>(lDistanceToMove))
                         : static_cast<int64_t>(lDistanceToMove);
  int whence = dwMoveMethod == FILE_BEGIN ? SEEK_SET : dwMoveMethod == FILE_CURRENT ? SEEK_CUR
             : dwMoveMethod == FILE_END   ? SEEK_END
                                          : -1;
  if (whence < 0) return Fail(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
  off_t base = whence == SEEK_SET ? 0 : lseek(file->fd, 0, whence);
  // Checked here so that a target before the start gets its own error: moving by -20 from position
  // 10 would end at -10.
  if (base < 0 || base + distance < 0) return Fail(ERROR_NEGATIVE_SEEK, INVALID_SET_FILE_POINTER);
  off_t at = lseek(file->fd, static_cast<off_t>(base + distance), SEEK_SET);
  if (at < 0) return Fail(standin::kernel::ErrorOfErrno(errno), INVALID_SET_FILE_POINTER);
  if (lpDistanceToMoveHigh) *lpDistanceToMoveHigh = static_cast<LONG>(static_cast<uint64_t>(at) >> 32);
  // A low part of 0xFFFFFFFF is valid with a high part: the caller tells by NO_ERROR.
  SetLastError(NO_ERROR);
  return static_cast<DWORD>(static_cast<uint64_t>(at) & 0xFFFFFFFFu);
}

// Cuts or extends the file at the current position: with the pointer at 100, a file of 40 bytes
// grows to 100, and the added part reads as zeros.
BOOL WINAPI SetEndOfFile(HANDLE hFile) {
  auto file = FileOf(hFile);
  if (!file) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (!file->canWrite) return Fail(ERROR_ACCESS_DENIED, FALSE);
  off_t at = lseek(file->fd, 0, SEEK_CUR);
  if (at < 0 || ftruncate(file->fd, at) != 0) return Fail(standin::kernel::ErrorOfErrno(errno), FALSE);
  return TRUE;
}

// A size of 5 GiB is 0x140000000, returned as high part 1 and low part 0x40000000.
DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  auto file = FileOf(hFile);
  if (!file) return Fail(ERROR_INVALID_HANDLE, INVALID_FILE_SIZE);
  struct stat st;
  if (fstat(file->fd, &st) != 0) return Fail(standin::kernel::ErrorOfErrno(errno), INVALID_FILE_SIZE);
  uint64_t size = static_cast<uint64_t>(st.st_size);
  if (lpFileSizeHigh) *lpFileSizeHigh = static_cast<DWORD>(size >> 32);
  // A low part of 0xFFFFFFFF equals INVALID_FILE_SIZE, so the caller needs NO_ERROR to tell a real
  // size from a failure.
  SetLastError(NO_ERROR);
  return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

BOOL WINAPI FlushFileBuffers(HANDLE hFile) {
  auto file = FileOf(hFile);
  if (!file) return Fail(ERROR_INVALID_HANDLE, FALSE);
  // A planned failure returns before fsync, so nothing is forced to disk by that call.
  if (FileCallFails(standin::FileCall::Flush)) return Fail(ERROR_WRITE_FAULT, FALSE);
  if (fsync(file->fd) != 0) return Fail(standin::kernel::ErrorOfErrno(errno), FALSE);
  return TRUE;
}

BOOL WINAPI GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                        LPFILETIME lpLastWriteTime) {
  auto file = FileOf(hFile);
  if (!file) return Fail(ERROR_INVALID_HANDLE, FALSE);
  standin::kernel::HostTimes t;
  if (!standin::kernel::StatTimes(file->hostPath, file->fd, t)) return Fail(standin::kernel::ErrorOfErrno(errno), FALSE);
  if (lpCreationTime) *lpCreationTime = t.creation;
  if (lpLastAccessTime) *lpLastAccessTime = t.access;
  if (lpLastWriteTime) *lpLastWriteTime = t.write;
  return TRUE;
}

BOOL WINAPI SetFileTime(HANDLE hFile, const FILETIME* lpCreationTime, const FILETIME* lpLastAccessTime,
                        const FILETIME* lpLastWriteTime) {
  auto file = FileOf(hFile);
  if (!file) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (!file->canWrite) return Fail(ERROR_ACCESS_DENIED, FALSE);
  (void)lpCreationTime;  // the host keeps no settable creation time
  struct timespec times[2];
  // UTIME_OMIT makes futimens leave a time as it is, so a null argument keeps the old value.
  times[0].tv_nsec = times[1].tv_nsec = UTIME_OMIT;
  if (lpLastAccessTime) times[0] = standin::kernel::TimespecOf(*lpLastAccessTime);
  if (lpLastWriteTime) times[1] = standin::kernel::TimespecOf(*lpLastWriteTime);
  if (futimens(file->fd, times) != 0) return Fail(standin::kernel::ErrorOfErrno(errno), FALSE);
  return TRUE;
}

DWORD WINAPI GetFileAttributesA(LPCSTR lpFileName) {
  std::string host = standin::MapPath(lpFileName ? lpFileName : "");
  if (host.empty()) return Fail(ERROR_PATH_NOT_FOUND, INVALID_FILE_ATTRIBUTES);
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return Fail(standin::kernel::PathErrorOfErrno(errno, host), INVALID_FILE_ATTRIBUTES);
  return standin::kernel::AttributesOf(st.st_mode);
}

BOOL WINAPI SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes) {
  std::string host = standin::MapPath(lpFileName ? lpFileName : "");
  if (host.empty()) return Fail(ERROR_PATH_NOT_FOUND, FALSE);
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return Fail(standin::kernel::PathErrorOfErrno(errno, host), FALSE);
  // Only the read-only attribute is kept, as the write permission of a file.
  if (S_ISDIR(st.st_mode)) return TRUE;
  // Drops the file type bits and keeps only the permissions, which is what chmod takes.
  mode_t mode = st.st_mode & 07777;
  if (dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
    // Write permission goes for everyone: 0644 becomes 0444.
    mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  } else if (standin::kernel::IsReadOnlyMode(mode)) {
    // Only the owner gets write permission back: 0444 becomes 0644. A file that is already
    // writable keeps its mode unchanged.
    mode |= S_IWUSR;
  }
  if (chmod(host.c_str(), mode) != 0) return Fail(standin::kernel::ErrorOfErrno(errno), FALSE);
  return TRUE;
}
