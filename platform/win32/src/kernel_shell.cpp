// Shell operations: SHFileOperation, ShellExecute, ExtractIconEx and SHGetFolderPath.
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include <shellapi.h>
#include <shlobj.h>

#include "gdi_internal.h"
#include "kernel_files.h"
#include "standin/call_log.h"
#include "standin/codepage.h"
#include "standin/path_map.h"

namespace standin::kernel {
namespace {

const char* kRecycleBin = "C:\\ZarvoWin32\\RecycleBin";

std::vector<std::string> SplitList(const char* list) {
  std::vector<std::string> items;
  for (const char* p = list; p && *p; p += strlen(p) + 1) items.emplace_back(p);
  return items;
}

// Removes a file or folder; a folder with its contents unless noRecursion, when only an empty
// folder goes. Symbolic links are removed, never followed. Read-only files go too (the shell
// asks about them, and the flags the system passes answer yes).
DWORD RemoveTree(const std::string& host, bool noRecursion) {
  struct stat st;
  if (lstat(host.c_str(), &st) != 0) return PathErrorOfErrno(errno, host);
  if (S_ISDIR(st.st_mode)) {
    if (!noRecursion) {
      std::vector<std::string> children;
      if (DIR* d = opendir(host.c_str())) {
        while (dirent* e = readdir(d))
          if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) children.push_back(host + "/" + e->d_name);
        closedir(d);
      }
      for (const std::string& child : children)
        if (DWORD err = RemoveTree(child, false)) return err;
    }
    if (rmdir(host.c_str()) != 0) return errno == ENOTEMPTY || errno == EEXIST ? ERROR_DIR_NOT_EMPTY : ErrorOfErrno(errno);
    ForgetFolderListing(host);
  } else if (unlink(host.c_str()) != 0) {
    return ErrorOfErrno(errno);
  }
  ForgetFolderOf(host);
  return NO_ERROR;
}

// Copies a file or a folder with its contents onto a target; files already there are replaced
// (read-only ones too), folders already there are merged into.
DWORD CopyTree(const std::string& from, const std::string& to) {
  struct stat st;
  if (lstat(from.c_str(), &st) != 0) return PathErrorOfErrno(errno, from);
  if (S_ISLNK(st.st_mode)) {
    char target[4096];
    ssize_t n = readlink(from.c_str(), target, sizeof target - 1);
    if (n < 0) return ErrorOfErrno(errno);
    unlink(to.c_str());
    if (symlink(std::string(target, static_cast<size_t>(n)).c_str(), to.c_str()) != 0) return ErrorOfErrno(errno);
    ForgetFolderOf(to);
    return NO_ERROR;
  }
  if (!S_ISDIR(st.st_mode)) {
    struct stat dst;
    if (stat(to.c_str(), &dst) == 0 && !S_ISDIR(dst.st_mode) && IsReadOnlyMode(dst.st_mode))
      chmod(to.c_str(), (dst.st_mode & 07777) | S_IWUSR);
    return CopyHostFile(from, to, false) ? NO_ERROR : GetLastError();
  }
  if (mkdir(to.c_str(), 0777) != 0 && !(errno == EEXIST && IsHostFolder(to))) return PathErrorOfErrno(errno, to);
  ForgetFolderOf(to);
  std::vector<std::string> children;
  if (DIR* d = opendir(from.c_str())) {
    while (dirent* e = readdir(d))
      if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) children.push_back(e->d_name);
    closedir(d);
  }
  for (const std::string& child : children)
    if (DWORD err = CopyTree(from + "/" + child, to + "/" + child)) return err;
  return NO_ERROR;
}

// Moves onto a target: a rename where it can, else a copy and a removal (across file systems,
// or into a folder that is already there).
DWORD MoveTree(const std::string& from, const std::string& to) {
  struct stat src, dst;
  if (lstat(from.c_str(), &src) != 0) return PathErrorOfErrno(errno, from);
  bool exists = lstat(to.c_str(), &dst) == 0;
  if (!(exists && S_ISDIR(dst.st_mode) && S_ISDIR(src.st_mode))) {
    if (exists && !S_ISDIR(dst.st_mode) && IsReadOnlyMode(dst.st_mode)) chmod(to.c_str(), (dst.st_mode & 07777) | S_IWUSR);
    if (MoveHostPath(from, to, true)) return NO_ERROR;
    if (GetLastError() != ERROR_NOT_SAME_DEVICE && GetLastError() != ERROR_ACCESS_DENIED) return GetLastError();
  }
  if (DWORD err = CopyTree(from, to)) return err;
  return RemoveTree(from, false);
}

// Moves an item into the recycle-bin folder: "ZarvoWin32\RecycleBin\<n>\<name>", with its
// original Windows path in "<n>.Original", so that it can be put back.
DWORD Recycle(const std::string& host, const std::string& windowsPath) {
  static std::mutex mutex;
  static unsigned next = 0;
  std::string bin = MapPath(kRecycleBin);
  if (!MakeHostFolders(bin)) return ERROR_ACCESS_DENIED;
  if (host.compare(0, bin.size() + 1, bin + "/") == 0) return RemoveTree(host, false);  // already in the bin
  std::string slot;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (next == 0) {
      // Carry on after the highest number in the folder.
      if (DIR* d = opendir(bin.c_str())) {
        while (dirent* e = readdir(d)) next = std::max(next, static_cast<unsigned>(strtoul(e->d_name, nullptr, 10)));
        closedir(d);
      }
      ++next;
    }
    for (;; ++next) {
      slot = bin + "/" + std::to_string(next);
      if (mkdir(slot.c_str(), 0777) == 0) break;
      if (errno != EEXIST) return ErrorOfErrno(errno);
    }
    ++next;
  }
  ForgetFolderListing(bin);
  WriteFileAtomically(slot + ".Original", NormalWindowsPath(windowsPath.c_str()) + "\r\n");
  return MoveTree(host, slot + "/" + LastComponent(host));
}

struct Item {
  std::string windows;  // Windows path
  std::string host;
  size_t origin;        // index of the pFrom entry it came from
};

// The items of pFrom, with wildcards in the last component expanded (FOF_FILESONLY leaves
// folders out of wildcard matches). A missing item named without wildcards is an error.
DWORD ExpandSources(const std::vector<std::string>& from, FILEOP_FLAGS flags, std::vector<Item>& items) {
  for (size_t i = 0; i < from.size(); ++i) {
    const std::string& f = from[i];
    if (HasWildcard(LastComponent(f))) {
      std::vector<FoundEntry> found;
      DWORD error = NO_ERROR;
      if (!ListMatches(f.c_str(), found, error)) return error;
      std::string folder = f.substr(0, f.find_last_of("\\/") == std::string::npos ? 0 : f.find_last_of("\\/") + 1);
      for (const FoundEntry& e : found) {
        if (e.name == "." || e.name == "..") continue;
        if ((flags & FOF_FILESONLY) && S_ISDIR(e.times.mode)) continue;
        items.push_back(Item{folder + e.name, e.host, i});
      }
      continue;
    }
    std::string host;
    if (!MapForAccess(f.c_str(), host)) return GetLastError();
    struct stat st;
    if (lstat(host.c_str(), &st) != 0) return PathErrorOfErrno(errno, host);
    items.push_back(Item{f, host, i});
  }
  return NO_ERROR;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat x, y;
  return lstat(a.c_str(), &x) == 0 && lstat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool Inside(const std::string& host, const std::string& folder) {
  return host.compare(0, folder.size() + 1, folder + "/") == 0;
}

int FileOperation(SHFILEOPSTRUCTA& op) {
  op.fAnyOperationsAborted = FALSE;
  std::vector<std::string> from = SplitList(op.pFrom), to = SplitList(op.pTo);
  if (from.empty()) return ERROR_INVALID_PARAMETER;
  std::vector<Item> items;
  if (DWORD err = ExpandSources(from, op.fFlags, items)) return static_cast<int>(err);
  std::string root = DriveRoot();
  for (const Item& item : items)
    if (item.host == root) return ERROR_ACCESS_DENIED;  // the drive root itself never goes

  if (op.wFunc == FO_DELETE) {
    for (const Item& item : items) {
      DWORD err = (op.fFlags & FOF_ALLOWUNDO) ? Recycle(item.host, item.windows)
                                              : RemoveTree(item.host, (op.fFlags & FOF_NORECURSION) != 0);
      if (err) return static_cast<int>(err);
    }
    return 0;
  }
  if (to.empty()) return ERROR_INVALID_PARAMETER;
  if (op.wFunc == FO_RENAME) {
    if (items.size() != 1 || to.size() != 1) return ERROR_INVALID_PARAMETER;
    // A bare new name stays in the item's folder.
    std::string target = to[0].find_first_of("\\/:") == std::string::npos
                             ? items[0].windows.substr(0, items[0].windows.find_last_of("\\/") + 1) + to[0]
                             : to[0];
    std::string host;
    if (!MapForAccess(target.c_str(), host)) return static_cast<int>(GetLastError());
    if (SameFile(host, items[0].host)) host = HostFolderOf(host) + "/" + ToUtf8(LastComponent(target), CP_1250);
    if (host == items[0].host) return 0;
    return MoveHostPath(items[0].host, host, false) ? 0 : static_cast<int>(GetLastError());
  }
  if (op.wFunc != FO_COPY && op.wFunc != FO_MOVE) return ERROR_INVALID_PARAMETER;

  bool multiDest = (op.fFlags & FOF_MULTIDESTFILES) && to.size() == from.size();
  std::string destHost;
  if (!multiDest && !MapForAccess(to[0].c_str(), destHost)) return static_cast<int>(GetLastError());
  // One item named alone onto a name that is no folder: that name is the new item. Otherwise
  // the destination is a folder, created when missing.
  bool intoFolder = !multiDest && (IsHostFolder(destHost) || items.size() > 1 || HasWildcard(LastComponent(from[0])));
  if (intoFolder && !MakeHostFolders(destHost)) return ERROR_PATH_NOT_FOUND;
  for (const Item& item : items) {
    std::string target;
    if (multiDest) {
      if (!MapForAccess(to[item.origin].c_str(), target)) return static_cast<int>(GetLastError());
      if (IsHostFolder(target) && !SameFile(target, item.host)) target += "/" + LastComponent(item.host);
    } else {
      target = intoFolder ? destHost + "/" + LastComponent(item.host) : destHost;
    }
    if (SameFile(target, item.host)) return DE_SAMEFILE;
    if (Inside(target, item.host)) return ERROR_INVALID_PARAMETER;  // a folder into itself
    if (!IsHostFolder(HostFolderOf(target)) && !MakeHostFolders(HostFolderOf(target))) return ERROR_PATH_NOT_FOUND;
    DWORD err = op.wFunc == FO_COPY ? CopyTree(item.host, target) : MoveTree(item.host, target);
    if (err) return static_cast<int>(err);
  }
  return 0;
}

bool IsProgramName(const std::string& name) {
  std::string ext = Fold(name.substr(name.find_last_of('.') == std::string::npos ? name.size() : name.find_last_of('.')));
  return ext == ".EXE" || ext == ".COM" || ext == ".BAT" || ext == ".CMD";
}

}  // namespace
}  // namespace standin::kernel

using namespace standin::kernel;

int WINAPI SHFileOperationA(LPSHFILEOPSTRUCTA lpFileOp) {
  if (!lpFileOp) return ERROR_INVALID_PARAMETER;
  return FileOperation(*lpFileOp);
}

UINT WINAPI ExtractIconExA(LPCSTR lpszFile, int nIconIndex, HICON* phiconLarge, HICON* phiconSmall, UINT nIcons) {
  if (phiconLarge) *phiconLarge = nullptr;
  if (phiconSmall) *phiconSmall = nullptr;
  if (!lpszFile || !*lpszFile || nIcons == 0) return 0;
  standin::RecordCall("ExtractIconEx " + std::string(lpszFile) + "," + std::to_string(nIconIndex));
  struct stat st;
  if (stat(standin::MapPath(lpszFile).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
  UINT n = 0;
  if (phiconLarge) {
    *phiconLarge = standin::gdi::NewIcon(32, 32, false, false);
    ++n;
  }
  if (phiconSmall) {
    *phiconSmall = standin::gdi::NewIcon(16, 16, false, false);
    ++n;
  }
  return n;
}

HINSTANCE WINAPI ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                               INT) {
  auto result = [](UINT_PTR code) { return reinterpret_cast<HINSTANCE>(code); };
  if (!lpFile || !*lpFile) return result(SE_ERR_FNF);
  std::string verb = lpOperation && *lpOperation ? lpOperation : "open";
  std::string file = lpFile;
  // A web address goes to the browser, as the shell's handler would take it: recorded.
  if (file.compare(0, 8, "https://") == 0 || file.compare(0, 7, "http://") == 0) {
    standin::RecordCall("ShellExecute " + verb + " " + file);
    return result(42);
  }
  // A relative name is taken from the folder given, when there is one.
  if (lpDirectory && *lpDirectory && file.find_first_of("\\/:") == std::string::npos)
    file = std::string(lpDirectory) + "\\" + file;
  std::string host = standin::MapPath(file.c_str());
  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0)
    return result(!host.empty() && IsHostFolder(HostFolderOf(host)) ? SE_ERR_FNF : SE_ERR_PNF);
  std::string windows = standin::NormalWindowsPath(file.c_str());
  std::string params = lpParameters && *lpParameters ? lpParameters : "";
  if (EqualNoCase(verb, "open") && !S_ISDIR(st.st_mode) && IsProgramName(windows)) {
    StartRequest request;
    request.caller = "ShellExecute";
    request.commandLine = "\"" + windows + "\"" + (params.empty() ? "" : " " + params);
    request.currentDirectory = lpDirectory && *lpDirectory ? lpDirectory : nullptr;
    HANDLE process = nullptr;
    if (!StartProcess(request, &process, nullptr)) {
      DWORD err = GetLastError();
      return result(err == ERROR_ACCESS_DENIED ? SE_ERR_ACCESSDENIED
                    : err == ERROR_FILE_NOT_FOUND ? SE_ERR_FNF
                    : err == ERROR_PATH_NOT_FOUND ? SE_ERR_PNF
                                                  : ERROR_BAD_FORMAT);
    }
    CloseHandle(process);
    return result(42);
  }
  // A document (or any other verb): recorded, as the shell's handler would have taken it.
  standin::RecordCall("ShellExecute " + verb + " " + windows + (params.empty() ? "" : " " + params));
  return result(42);
}

HRESULT WINAPI SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, LPSTR pszPath) {
  if (!pszPath) return E_INVALIDARG;
  std::string user = "C:\\Users\\" + UserFileName();
  std::string path;
  switch (csidl & 0xFF) {
    case CSIDL_PERSONAL: path = user + "\\Documents"; break;
    case CSIDL_DESKTOPDIRECTORY: path = user + "\\Desktop"; break;
    case CSIDL_APPDATA: path = user + "\\AppData\\Roaming"; break;
    case CSIDL_LOCAL_APPDATA: path = user + "\\AppData\\Local"; break;
    case CSIDL_COMMON_APPDATA: path = "C:\\ProgramData"; break;
    case CSIDL_WINDOWS: path = "C:\\Windows"; break;
    case CSIDL_SYSTEM: path = "C:\\Windows\\System32"; break;
    case CSIDL_PROGRAM_FILES: path = "C:\\Program Files"; break;
    default: *pszPath = 0; return E_INVALIDARG;
  }
  if (csidl & CSIDL_FLAG_CREATE) MakeHostFolders(standin::MapPath(path.c_str()));
  CopyToBuffer(path, pszPath, MAX_PATH);
  return S_OK;
}
