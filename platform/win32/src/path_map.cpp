#include "standin/path_map.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "standin/codepage.h"

namespace standin {
namespace {

struct Listing {
  struct timespec mtime {};
  // Folded Windows-1250 name -> name on disk.
  std::unordered_map<std::string, std::string> byFolded;
};

struct PathState {
  std::mutex mutex;
  std::string root;                 // host folder, no trailing slash
  std::string current = "C:\\";     // current Windows folder
  std::unordered_map<std::string, Listing> listings;
};

PathState& State() {
  static PathState s;
  static std::once_flag once;
  std::call_once(once, [] {
    const char* env = std::getenv("ZARVO_ROOT");
    if (env && *env) {
      s.root = env;
    } else {
      char buf[4096];
      s.root = getcwd(buf, sizeof buf) ? buf : ".";
    }
    while (s.root.size() > 1 && s.root.back() == '/') s.root.pop_back();
  });
  return s;
}

std::string Fold(const std::string& name1250) {
  std::string f(name1250);
  for (char& c : f) c = static_cast<char>(UpperCp1250(static_cast<unsigned char>(c)));
  return f;
}

// The folded Windows-1250 form of a name on disk (UTF-8): a name of ASCII letters alone, as most
// are, is folded as it stands.
std::string FoldedDiskName(const char* utf8) {
  std::string f(utf8);
  for (char& c : f) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80) return Fold(FromUtf8(utf8, CP_1250));
    if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 32);
  }
  return f;
}

// Splits a Windows path into its components after the drive, resolving "." and "..".
// Returns false for paths that cannot be mapped.
bool Components(const char* path, const std::string& current, std::vector<std::string>& out) {
  if (!path || !*path) return false;
  std::string p(path);
  for (char& c : p)
    if (c == '/') c = '\\';
  if (p.size() >= 2 && p[0] == '\\' && p[1] == '\\') {
    // "\\?\C:\..." is a long-path prefix; other double separators name network shares.
    if (p.rfind("\\\\?\\", 0) == 0) {
      p = p.substr(4);
    } else {
      return false;
    }
  }
  bool hasDrive = p.size() >= 2 && p[1] == ':' &&
                  ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
  if (hasDrive) p = p.substr(2);
  std::string full;
  if (!p.empty() && p[0] == '\\') {
    full = p;
  } else {
    // Relative to the current folder (a drive-relative "C:name" is taken the same way).
    full = current.substr(2) + (current.back() == '\\' ? "" : "\\") + p;
  }
  out.clear();
  size_t i = 0;
  while (i <= full.size()) {
    size_t j = full.find('\\', i);
    if (j == std::string::npos) j = full.size();
    std::string part = full.substr(i, j - i);
    // Windows drops trailing dots and spaces of a name.
    while (!part.empty() && part != "." && part != ".." && (part.back() == ' ' || part.back() == '.'))
      part.pop_back();
    if (part.empty() || part == ".") {
    } else if (part == "..") {
      if (!out.empty()) out.pop_back();
    } else {
      out.push_back(part);
    }
    i = j + 1;
  }
  return true;
}

// Name on disk of one component inside hostFolder, found in any letter case; cached per folder
// and read again when the folder's modification time moves.
std::string ResolveComponent(PathState& s, const std::string& hostFolder, const std::string& name1250) {
  std::string utf8 = ToUtf8(name1250, CP_1250);
  std::string candidate = hostFolder + "/" + utf8;
  struct stat st;
  if (lstat(candidate.c_str(), &st) == 0) return utf8;
  struct stat dst;
  if (stat(hostFolder.c_str(), &dst) != 0 || !S_ISDIR(dst.st_mode)) return utf8;
  Listing& l = s.listings[hostFolder];
  if (l.mtime.tv_sec != dst.st_mtim.tv_sec || l.mtime.tv_nsec != dst.st_mtim.tv_nsec ||
      l.byFolded.empty()) {
    l.byFolded.clear();
    l.mtime = dst.st_mtim;
    if (DIR* d = opendir(hostFolder.c_str())) {
      while (dirent* e = readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
        l.byFolded.emplace(FoldedDiskName(e->d_name), e->d_name);
      }
      closedir(d);
    }
  }
  auto it = l.byFolded.find(Fold(name1250));
  return it == l.byFolded.end() ? utf8 : it->second;
}

}  // namespace

std::string MapPath(const char* windowsPath) {
  PathState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::vector<std::string> parts;
  if (!Components(windowsPath, s.current, parts)) return std::string();
  std::string host = s.root;
  for (const std::string& part : parts) host += "/" + ResolveComponent(s, host, part);
  return host;
}

std::string NormalWindowsPath(const char* windowsPath) {
  PathState& s = State();
  std::vector<std::string> parts;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!Components(windowsPath, s.current, parts)) return std::string();
  }
  std::string out = "C:";
  for (const std::string& part : parts) out += "\\" + part;
  if (parts.empty()) out += "\\";
  return out;
}

std::string WindowsPathOf(const std::string& hostPath) {
  PathState& s = State();
  std::string root;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    root = s.root;
  }
  if (hostPath.compare(0, root.size(), root) != 0) return std::string();
  if (hostPath.size() > root.size() && hostPath[root.size()] != '/') return std::string();
  std::string rest = FromUtf8(hostPath.substr(root.size()), CP_1250);
  for (char& c : rest)
    if (c == '/') c = '\\';
  if (rest.empty()) rest = "\\";
  return "C:" + rest;
}

std::string CurrentWindowsFolder() {
  PathState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.current;
}

bool SetCurrentWindowsFolder(const char* windowsPath) {
  std::string normal = NormalWindowsPath(windowsPath);
  if (normal.empty()) return false;
  struct stat st;
  std::string host = MapPath(normal.c_str());
  if (stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  PathState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.current = normal;
  return true;
}

void ForgetFolderListing(const std::string& hostFolder) {
  PathState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.listings.erase(hostFolder);
}

namespace {
std::string FolderPartOf(const std::string& hostPath) {
  const size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : hostPath.substr(0, slash);
}
}  // namespace

FolderEntryWatch WatchFolderOf(const std::string& hostPath) {
  FolderEntryWatch watch;
  watch.folder = FolderPartOf(hostPath);
  struct stat st;
  if (stat(watch.folder.c_str(), &st) != 0) return watch;
  watch.beforeSec = st.st_mtim.tv_sec;
  watch.beforeNsec = st.st_mtim.tv_nsec;
  PathState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.listings.find(watch.folder);
  watch.held = it != s.listings.end() && !it->second.byFolded.empty() && it->second.mtime.tv_sec == st.st_mtim.tv_sec &&
               it->second.mtime.tv_nsec == st.st_mtim.tv_nsec;
  return watch;
}

void NoteFolderEntries(const FolderEntryWatch& watch, const std::string* hostPaths, int count) {
  PathState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.listings.find(watch.folder);
  if (it == s.listings.end()) return;
  Listing& l = it->second;
  struct stat dst;
  bool keep = watch.held && l.mtime.tv_sec == watch.beforeSec && l.mtime.tv_nsec == watch.beforeNsec &&
              watch.folder != "/" && stat(watch.folder.c_str(), &dst) == 0;
  for (int k = 0; keep && k < count; ++k) keep = FolderPartOf(hostPaths[k]) == watch.folder;
  if (!keep) {
    s.listings.erase(it);
    return;
  }
  for (int k = 0; k < count; ++k) {
    const std::string name = hostPaths[k].substr(watch.folder.size() + 1);
    const std::string folded = FoldedDiskName(name.c_str());
    struct stat st;
    if (lstat(hostPaths[k].c_str(), &st) == 0) {
      l.byFolded.emplace(folded, name);
    } else {
      auto entry = l.byFolded.find(folded);
      if (entry != l.byFolded.end() && entry->second == name) l.byFolded.erase(entry);
    }
  }
  l.mtime = dst.st_mtim;
}

bool IsPlainName(const char* name) {
  if (!name || !*name) return false;
  if (!strcmp(name, ".") || !strcmp(name, "..")) return false;
  for (const char* p = name; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c < 32 || strchr("\\/:<>\"|?*", c)) return false;
  }
  return true;
}

bool PathStaysInside(const char* folder, const char* path) {
  std::string f = NormalWindowsPath(folder);
  std::string p = NormalWindowsPath(path);
  if (f.empty() || p.empty()) return false;
  if (f.back() != '\\') f += '\\';
  std::string pf = Fold(p + (p.back() == '\\' ? "" : "\\"));
  return pf.compare(0, f.size(), Fold(f)) == 0;
}

}  // namespace standin

void ZarvoSetDriveRoot(const char* hostFolder) {
  standin::PathState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.root = hostFolder && *hostFolder ? hostFolder : ".";
  while (s.root.size() > 1 && s.root.back() == '/') s.root.pop_back();
  s.current = "C:\\";
  s.listings.clear();
}

const char* ZarvoGetDriveRoot(void) {
  standin::PathState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  static thread_local std::string copy;
  copy = s.root;
  return copy.c_str();
}
