// Files and folders by name: delete, move, copy, folders, find, the current folder, the temporary
// and Windows folders, full path names and free space.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "kernel_files.h"
#include "standin/codepage.h"
#include "standin/kernel_objects.h"
#include "standin/path_map.h"

namespace standin::kernel {
namespace {

// Matches the pattern p against the name n, both folded; '*' takes any run, '?' one character.
bool Match(const std::string& p, size_t pi, const std::string& n, size_t ni) {
  // The loop handles plain characters and '?' in place; recursion happens just at a '*'. Both
  // strings must already be folded, because characters are compared byte for byte.
  while (pi < p.size()) {
    char c = p[pi];
    if (c == '*') {
      while (pi < p.size() && p[pi] == '*') ++pi;
      if (pi == p.size()) return true;
      // Tries the rest of the pattern at each later position of the name. For "a*b?" against
      // "axbbc" the tail "b?" fails at 'x', then at the first 'b' because "c" is left over, and
      // matches at "bc".
      for (size_t k = ni; k <= n.size(); ++k)
        if (Match(p, pi, n, k)) return true;
      return false;
    }
    if (ni >= n.size()) return false;
    if (c != '?' && c != n[ni]) return false;
    ++pi;
    ++ni;
  }
  // The pattern is used up, so the name must be too; otherwise "ab" would match "abc".
  return ni == n.size();
}

}  // namespace

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  // Folding both sides here is what makes the comparison in Match independent of letter case.
  std::string p = Fold(pattern), n = Fold(name);
  // "*.*" has to be taken out before Match, which would demand a dot and so reject a name like
  // "README".
  if (p == "*.*" || p == "*") return true;
  if (p.size() >= 2 && p.back() == '.' && p[p.size() - 2] == '*') {
    // "*." and the like: names without an extension.
    if (n.find('.') != std::string::npos) return false;
    // With the dot gone the rest is an ordinary pattern: "a*." becomes "a*", which takes "abc",
    // while "a.b" was already turned away for its dot. Left in place, the final dot could never
    // match a name that has none.
    p.pop_back();
  }
  return Match(p, 0, n, 0);
}

bool ListMatches(const char* windowsPattern, std::vector<FoundEntry>& out, DWORD& error) {
  out.clear();
  std::string pattern = windowsPattern ? windowsPattern : "";
  // Splits at the last separator of either kind: "C:\Docs\*.txt" gives the folder "C:\Docs\" and
  // the last component "*.txt".
  size_t sep = pattern.find_last_of("\\/");
  std::string folder = sep == std::string::npos ? std::string() : pattern.substr(0, sep + 1);
  std::string last = sep == std::string::npos ? pattern : pattern.substr(sep + 1);
  // A drive prefix without a separator is still a folder part: "C:*.txt" becomes the folder "C:"
  // and the pattern "*.txt".
  if (sep == std::string::npos && last.size() >= 2 && last[1] == ':') {
    folder = last.substr(0, 2);
    last = last.substr(2);
  }
  // A pattern that ends in a separator, such as "C:\Docs\", names nothing to look for. This is
  // reported before the folder itself is checked.
  if (last.empty()) {
    error = ERROR_FILE_NOT_FOUND;
    return false;
  }
  std::string windowsFolder = NormalWindowsPath(folder.empty() ? CurrentWindowsFolder().c_str() : folder.c_str());
  std::string hostFolder = MapPath(windowsFolder.c_str());
  if (hostFolder.empty() || !IsHostFolder(hostFolder)) {
    error = ERROR_PATH_NOT_FOUND;
    return false;
  }
  // Shared by both ways of listing. An entry whose times cannot be read is left out instead of
  // failing the whole listing.
  auto add = [&](const std::string& name, const std::string& host) {
    FoundEntry e;
    e.name = name;
    e.host = host;
    struct stat own;
    // The link flag needs its own lstat, because the times and mode in the entry describe the
    // link's target.
    e.link = lstat(host.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    if (StatTimes(host, -1, e.times)) out.push_back(std::move(e));
  };
  // Without wildcards there is at most one entry. A missing file is still a success with an empty
  // list, which FindFirstFileA turns into ERROR_FILE_NOT_FOUND. The name reported comes from the
  // mapped host path, not from the caller's spelling.
  if (!HasWildcard(last)) {
    std::string host = MapPath((windowsFolder + "\\" + last).c_str());
    struct stat st;
    if (!host.empty() && lstat(host.c_str(), &st) == 0) add(FromUtf8(LastComponent(host), CP_1250), host);
    return true;
  }
  if (DIR* d = opendir(hostFolder.c_str())) {
    while (dirent* e = readdir(d)) {
      // The dot entries are added after the sort, so that they stay in front and can be kept out
      // of the drive root.
      if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
      std::string name = FromUtf8(e->d_name, CP_1250);
      // The converted name must leave room for the closing zero in cFileName, which holds MAX_PATH
      // bytes. The host path keeps the unconverted name, since that is the one the file system
      // knows.
      if (name.size() < MAX_PATH && MatchesWildcard(last, name)) add(name, hostFolder + "/" + e->d_name);
    }
    closedir(d);
  }
  // readdir promises no order, so sorting makes the result of a search repeatable.
  std::sort(out.begin(), out.end(), [](const FoundEntry& a, const FoundEntry& b) { return Fold(a.name) < Fold(b.name); });
  // Every folder but the drive root lists itself and its parent first.
  if (hostFolder != DriveRoot()) {
    // The dot entries go through the same pattern test as the others: "*" lists both, while
    // "*.txt" and "*." list neither.
    std::vector<FoundEntry> dots;
    for (const char* dot : {".", ".."})
      if (MatchesWildcard(last, dot)) {
        FoundEntry e;
        e.name = dot;
        e.host = std::string(dot) == "." ? hostFolder : HostFolderOf(hostFolder);
        if (StatTimes(e.host, -1, e.times)) dots.push_back(std::move(e));
      }
    out.insert(out.begin(), dots.begin(), dots.end());
  }
  return true;
}

// All refusals come before the target is opened, because opening it with O_TRUNC already destroys
// its contents.
bool CopyHostFile(const std::string& from, const std::string& to, bool failIfExists) {
  struct stat src, dst;
  if (stat(from.c_str(), &src) != 0) return Fail(PathErrorOfErrno(errno, from), false);
  if (S_ISDIR(src.st_mode)) return Fail(ERROR_ACCESS_DENIED, false);
  bool exists = stat(to.c_str(), &dst) == 0;
  if (exists) {
    // Device and inode together identify a file, so this also catches a source reached by another
    // spelling or through a link. Truncating the target would otherwise empty the source before it
    // is read.
    if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino) return Fail(ERROR_SHARING_VIOLATION, false);
    if (failIfExists) return Fail(ERROR_FILE_EXISTS, false);
    if (S_ISDIR(dst.st_mode) || IsReadOnlyMode(dst.st_mode)) return Fail(ERROR_ACCESS_DENIED, false);
  }
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return Fail(ErrorOfErrno(errno), false);
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) {
    // close may change errno, so the reason for the failed open is saved first.
    int err = errno;
    close(in);
    return Fail(PathErrorOfErrno(err, to), false);
  }
  char buf[65536];
  int err = 0;
  for (;;) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      break;
    }
    if (n == 0) break;
    // write may take fewer bytes than asked for, so the inner loop continues from where it
    // stopped. With n at 65536 and a first write of 40000, the next one offers 25536.
    for (ssize_t done = 0; done < n && !err;) {
      ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      // A write that takes nothing without an error is treated as a full disk; retrying it could
      // loop forever.
      if (w <= 0) err = w < 0 ? errno : ENOSPC;
      else done += w;
    }
    if (err) break;
  }
  if (!err) {
    // Mode and times are set after the last write, since each write would move the modification
    // time again. Taking away write permission does not disturb the descriptor that is already
    // open.
    fchmod(out, src.st_mode & 07777);
    // The access time becomes the present, and the modification time is the source's.
    struct timespec times[2] = {{0, UTIME_NOW}, src.st_mtim};
    futimens(out, times);
  }
  close(in);
  close(out);
  if (err) {
    // Only a target that this call created is removed after a failure; one that existed before
    // keeps its name.
    if (!exists) unlink(to.c_str());
    return Fail(ErrorOfErrno(err), false);
  }
  ForgetFolderOf(to);
  return true;
}

bool MoveHostPath(const std::string& from, const std::string& to, bool replace) {
  struct stat src, dst;
  // lstat makes a symbolic link the thing that is moved, not its target.
  if (lstat(from.c_str(), &src) != 0) return Fail(PathErrorOfErrno(errno, from), false);
  // Tested after the lstat, so moving a missing file onto itself still reports an error.
  if (from == to) return true;
  if (!IsHostFolder(HostFolderOf(to))) return Fail(ERROR_PATH_NOT_FOUND, false);
  bool exists = lstat(to.c_str(), &dst) == 0;
  // On a host that ignores letter case, renaming "notes.txt" to "Notes.txt" finds the source under
  // the new name. That is no conflict, so the checks for an existing target are skipped.
  bool sameFile = exists && dst.st_dev == src.st_dev && dst.st_ino == src.st_ino;
  if (exists && !sameFile) {
    if (!replace) return Fail(ERROR_ALREADY_EXISTS, false);
    if (S_ISDIR(dst.st_mode) || S_ISDIR(src.st_mode) || IsReadOnlyMode(dst.st_mode))
      return Fail(ERROR_ACCESS_DENIED, false);
  }
  // The watch has to be taken before the rename, as it is handed to NoteFolderEntries together
  // with the changed names afterwards.
  const standin::FolderEntryWatch watch = standin::WatchFolderOf(from);
  int rc = rename(from.c_str(), to.c_str());
  // rename cannot cross file systems. Only regular files fall back to copying; a folder or a link
  // fails with the error for EXDEV.
  if (rc != 0 && errno == EXDEV && S_ISREG(src.st_mode)) {
    // CopyHostFile has already set the last error when it fails, and the source is deleted only
    // after a complete copy.
    if (!CopyHostFile(from, to, !replace)) return false;
    unlink(from.c_str());
    rc = 0;
  }
  if (rc != 0) return Fail(ErrorOfErrno(errno), false);
  // Within one folder, both the old and the new name are reported against the watch. A move
  // between folders touches two folders, which the single watch does not cover, so both are
  // forgotten.
  if (HostFolderOf(from) == HostFolderOf(to)) {
    const std::string names[2] = {from, to};
    standin::NoteFolderEntries(watch, names, 2);
  } else {
    ForgetFolderOf(from);
    ForgetFolderOf(to);
  }
  return true;
}

namespace {

// Host path of a move or copy target. A target that the layer maps onto the source itself in
// another letter case is a rename of the case: the new spelling is kept.
bool MapTarget(const char* windowsPath, const std::string& sourceHost, std::string& host) {
  if (!MapForAccess(windowsPath, host)) return false;
  struct stat a, b;
  if (lstat(host.c_str(), &b) == 0 && lstat(sourceHost.c_str(), &a) == 0 && a.st_dev == b.st_dev &&
      a.st_ino == b.st_ino) {
    // For the source "notes.txt" and the target "C:\Notes.txt" the mapping may return the host
    // path of "notes.txt". Putting the caller's last component back keeps the two paths different;
    // equal ones would make MoveHostPath return at once without renaming.
    std::string last = LastComponent(windowsPath);
    if (!last.empty()) host = HostFolderOf(host) + "/" + ToUtf8(last, CP_1250);
  }
  return true;
}

// The state behind a find handle: the full listing taken by FindFirstFileA and the index of the
// entry to hand out next. Files created later do not appear in a running search.
class FindObject : public KernelObject {
 public:
  std::vector<FoundEntry> entries;
  size_t next = 0;
};

void FillFindData(const FoundEntry& e, LPWIN32_FIND_DATAA data) {
  memset(data, 0, sizeof *data);
  // A symbolic link shows as a reparse point, as Windows shows one.
  data->dwFileAttributes = AttributesOf(e.times.mode) | (e.link ? FILE_ATTRIBUTE_REPARSE_POINT : 0);
  data->ftCreationTime = e.times.creation;
  data->ftLastAccessTime = e.times.access;
  data->ftLastWriteTime = e.times.write;
  // Folders report size zero, whatever the host gives for them. A file's size is split into two
  // halves: 0x100000005 gives 1 in the high part and 5 in the low part.
  uint64_t size = S_ISDIR(e.times.mode) ? 0 : e.times.size;
  data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  CopyToBuffer(e.name, data->cFileName, MAX_PATH);
}

// Copies a text for the functions that return the length without the zero when it fits, else
// the size needed with it.
DWORD CopyOrNeed(const std::string& text, LPSTR buffer, DWORD size) {
  // "C:\Windows" has 10 characters: a buffer of 11 is filled and 10 returned, while a buffer of 10
  // stays untouched and 11 is returned. A caller can thus tell the cases apart by comparing the
  // result with its buffer size.
  if (!buffer || text.size() + 1 > size) return static_cast<DWORD>(text.size() + 1);
  memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

}  // namespace
}  // namespace standin::kernel

using namespace standin::kernel;

BOOL WINAPI DeleteFileA(LPCSTR lpFileName) {
  std::string host;
  if (!MapForAccess(lpFileName, host)) return FALSE;
  struct stat st;
  // lstat looks at the name itself, so deleting a symbolic link removes the link and leaves its
  // target.
  if (lstat(host.c_str(), &st) != 0) return Fail(PathErrorOfErrno(errno, host), FALSE);
  if (S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED, FALSE);
  // The read-only test is skipped for links, whose own mode bits say nothing about the target's.
  if (!S_ISLNK(st.st_mode) && IsReadOnlyMode(st.st_mode)) return Fail(ERROR_ACCESS_DENIED, FALSE);
  const standin::FolderEntryWatch watch = standin::WatchFolderOf(host);
  if (unlink(host.c_str()) != 0) return Fail(ErrorOfErrno(errno), FALSE);
  standin::NoteFolderEntries(watch, &host, 1);
  return TRUE;
}

BOOL WINAPI MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
  if (dwFlags & MOVEFILE_DELAY_UNTIL_REBOOT) return Fail(ERROR_NOT_SUPPORTED, FALSE);
  std::string from, to;
  if (!MapForAccess(lpExistingFileName, from)) return FALSE;
  // The source must be mapped first, because MapTarget compares the target with it to recognise a
  // change of letter case.
  if (!MapTarget(lpNewFileName, from, to)) return FALSE;
  // The failure a test asks for comes after both paths are mapped and before anything on the disk
  // has changed.
  if (FileCallFails(standin::FileCall::Move)) return Fail(ERROR_ACCESS_DENIED, FALSE);
  if (!MoveHostPath(from, to, (dwFlags & MOVEFILE_REPLACE_EXISTING) != 0)) return FALSE;
  // Write-through: the call returns once the new name is on the disk, so the folder that holds it
  // is synchronised as well.
  if (dwFlags & MOVEFILE_WRITE_THROUGH) {
    const std::string folder = to.substr(0, to.find_last_of('/') == std::string::npos ? 0 : to.find_last_of('/'));
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
      fsync(fd);
      close(fd);
    }
  }
  return TRUE;
}

BOOL WINAPI MoveFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName) {
  // No replace flag is passed, so a target that is a different existing file fails with
  // ERROR_ALREADY_EXISTS.
  return MoveFileExA(lpExistingFileName, lpNewFileName, MOVEFILE_COPY_ALLOWED);
}

BOOL WINAPI CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists) {
  std::string from, to;
  if (!MapForAccess(lpExistingFileName, from) || !MapForAccess(lpNewFileName, to)) return FALSE;
  return CopyHostFile(from, to, bFailIfExists != FALSE) ? TRUE : FALSE;
}

BOOL WINAPI CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES) {
  std::string host;
  if (!MapForAccess(lpPathName, host)) return FALSE;
  if (mkdir(host.c_str(), 0777) != 0) {
    if (errno == EEXIST) return Fail(ERROR_ALREADY_EXISTS, FALSE);
    // For mkdir, ENOENT means that a parent folder is missing, which Windows reports as a missing
    // path and not as a missing file.
    return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorOfErrno(errno), FALSE);
  }
  ForgetFolderOf(host);
  return TRUE;
}

BOOL WINAPI RemoveDirectoryA(LPCSTR lpPathName) {
  std::string host;
  if (!MapForAccess(lpPathName, host)) return FALSE;
  struct stat st;
  if (lstat(host.c_str(), &st) != 0) return Fail(PathErrorOfErrno(errno, host), FALSE);
  if (!S_ISDIR(st.st_mode)) return Fail(ERROR_DIRECTORY, FALSE);
  if (host == DriveRoot()) return Fail(ERROR_ACCESS_DENIED, FALSE);
  // POSIX lets rmdir report a folder with contents by either of these two codes.
  if (rmdir(host.c_str()) != 0) return Fail(errno == ENOTEMPTY || errno == EEXIST ? ERROR_DIR_NOT_EMPTY : ErrorOfErrno(errno), FALSE);
  ForgetFolderOf(host);
  // Two listings are out of date now: the parent's, which named the folder, and the folder's own.
  standin::ForgetFolderListing(host);
  return TRUE;
}

HANDLE WINAPI FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData) {
  if (!lpFileName || !lpFindFileData) return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  auto find = std::make_shared<FindObject>();
  DWORD error = NO_ERROR;
  if (!ListMatches(lpFileName, find->entries, error)) return Fail(error, INVALID_HANDLE_VALUE);
  if (find->entries.empty()) return Fail(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
  FillFindData(find->entries[0], lpFindFileData);
  // Entry 0 has just been delivered, so FindNextFileA goes on with the second one.
  find->next = 1;
  SetLastError(NO_ERROR);
  return standin::AddHandle(find);
}

BOOL WINAPI FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData) {
  auto find = standin::LookupHandleAs<FindObject>(hFindFile);
  if (!find) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (!lpFindFileData) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  // The index does not move past the end, so repeated calls keep returning ERROR_NO_MORE_FILES.
  if (find->next >= find->entries.size()) return Fail(ERROR_NO_MORE_FILES, FALSE);
  FillFindData(find->entries[find->next++], lpFindFileData);
  return TRUE;
}

BOOL WINAPI FindClose(HANDLE hFindFile) {
  // Looking the handle up by type first keeps this function from closing an event or a file
  // handle.
  if (!standin::LookupHandleAs<FindObject>(hFindFile)) return Fail(ERROR_INVALID_HANDLE, FALSE);
  standin::RemoveHandle(hFindFile);
  return TRUE;
}

DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
  return CopyOrNeed(standin::CurrentWindowsFolder(), lpBuffer, nBufferLength);
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR lpPathName) {
  if (standin::SetCurrentWindowsFolder(lpPathName)) return TRUE;
  // The folder was not accepted; the rest only works out which error to report. A path that exists
  // gives ERROR_DIRECTORY, otherwise the error comes from the mapping or from stat.
  std::string host = standin::MapPath(lpPathName ? lpPathName : "");
  struct stat st;
  if (host.empty()) return Fail(ERROR_PATH_NOT_FOUND, FALSE);
  if (stat(host.c_str(), &st) == 0) return Fail(ERROR_DIRECTORY, FALSE);
  return Fail(PathErrorOfErrno(errno, host), FALSE);
}

DWORD WINAPI GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer) {
  static const std::string kTemp = "C:\\ZarvoWin32\\Tmp\\";
  // Done on each call, so the folder is recreated if it was removed in the meantime.
  MakeHostFolders(standin::MapPath(kTemp.c_str()));
  return CopyOrNeed(kTemp, lpBuffer, nBufferLength);
}

UINT WINAPI GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique, LPSTR lpTempFileName) {
  if (!lpPathName || !lpTempFileName) return Fail(ERROR_INVALID_PARAMETER, 0u);
  std::string folder = lpPathName;
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
  std::string hostFolder;
  if (!MapForAccess(folder.c_str(), hostFolder) || !IsHostFolder(hostFolder)) return Fail(ERROR_DIRECTORY, 0u);
  // At most three characters of the prefix are used, and a null prefix counts as an empty one.
  std::string base = folder + std::string(lpPrefixString ? lpPrefixString : "").substr(0, 3);
  auto nameOf = [&](UINT n) {
    char hex[8];
    // Only the low 16 bits count, so there are at most four digits and the buffer suffices:
    // 0x1A2B3 gives "A2B3.TMP".
    snprintf(hex, sizeof hex, "%X", n & 0xFFFFu);
    return base + hex + ".TMP";
  };
  // With a number from the caller the name is only composed; no file is created and no check is
  // made whether one exists.
  if (uUnique != 0) {
    std::string name = nameOf(uUnique);
    if (name.size() >= MAX_PATH) return Fail(ERROR_BUFFER_OVERFLOW, 0u);
    CopyToBuffer(name, lpTempFileName, MAX_PATH);
    return uUnique & 0xFFFFu;
  }
  // A number from the clock, counted on until a name is free; the file is created empty so that
  // the name stays taken.
  UINT n = (GetTickCount() & 0xFFFFu) ? (GetTickCount() & 0xFFFFu) : 1;
  // The step runs through 1 to 0xFFFF and wraps past zero, since a returned zero means failure: 5
  // becomes 6, and 0xFFFF becomes 1.
  for (int attempt = 0; attempt < 0xFFFF; ++attempt, n = n % 0xFFFFu + 1) {
    std::string name = nameOf(n);
    if (name.size() >= MAX_PATH) return Fail(ERROR_BUFFER_OVERFLOW, 0u);
    std::string host = standin::MapPath(name.c_str());
    // O_EXCL makes testing and taking the name a single step, so two callers cannot both get the
    // same file.
    int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      close(fd);
      ForgetFolderOf(host);
      CopyToBuffer(name, lpTempFileName, MAX_PATH);
      return n;
    }
    // Only a taken name is worth another try; a different error, such as a missing permission,
    // ends the search.
    if (errno != EEXIST) return Fail(ErrorOfErrno(errno), 0u);
  }
  return Fail(ERROR_FILE_EXISTS, 0u);
}

UINT WINAPI GetWindowsDirectoryA(LPSTR lpBuffer, UINT uSize) { return CopyOrNeed("C:\\Windows", lpBuffer, uSize); }

DWORD WINAPI GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart) {
  if (!lpFileName || !*lpFileName) return Fail(ERROR_INVALID_NAME, 0ul);
  std::string full = standin::NormalWindowsPath(lpFileName);
  if (full.empty()) return Fail(ERROR_INVALID_NAME, 0ul);
  char lastGiven = lpFileName[strlen(lpFileName) - 1];
  bool endsWithSeparator = lastGiven == '\\' || lastGiven == '/';
  // Puts back a final separator that the normal form may have dropped, since it tells the caller
  // that the path names a folder.
  if (endsWithSeparator && full.back() != '\\') full += '\\';
  DWORD n = CopyOrNeed(full, lpBuffer, nBufferLength);
  // CopyOrNeed returns exactly the text length only when it has copied the text. If the buffer was
  // too small, lpFilePart is left alone, as there is no text for it to point into.
  if (n == full.size() && lpFilePart)
    *lpFilePart = full.back() == '\\' ? nullptr : lpBuffer + full.find_last_of('\\') + 1;
  return n;
}

BOOL WINAPI GetDiskFreeSpaceExA(LPCSTR lpDirectoryName, PULARGE_INTEGER lpFreeBytesAvailableToCaller,
                                PULARGE_INTEGER lpTotalNumberOfBytes, PULARGE_INTEGER lpTotalNumberOfFreeBytes) {
  std::string host = lpDirectoryName ? standin::MapPath(lpDirectoryName) : DriveRoot();
  struct statvfs vfs;
  if (host.empty() || statvfs(host.c_str(), &vfs) != 0)
    return Fail(host.empty() ? ERROR_PATH_NOT_FOUND : PathErrorOfErrno(errno, host), FALSE);
  // The block counts are in units of f_frsize; f_bsize is used only when that is zero. With a unit
  // of 4096, 1000 available blocks make 4096000 bytes.
  uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  // f_bavail is what an ordinary user may still use, while f_bfree below also includes blocks
  // reserved for privileged users.
  if (lpFreeBytesAvailableToCaller) lpFreeBytesAvailableToCaller->QuadPart = unit * vfs.f_bavail;
  if (lpTotalNumberOfBytes) lpTotalNumberOfBytes->QuadPart = unit * vfs.f_blocks;
  if (lpTotalNumberOfFreeBytes) lpTotalNumberOfFreeBytes->QuadPart = unit * vfs.f_bfree;
  return TRUE;
}
