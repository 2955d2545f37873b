// INI profile files with Windows' rules (see win32/kernel.h).
//
// A file is parsed once into its lines, grouped by section, and kept in a cache keyed by its host
// path; a read checks the file's identity, size and modification time with one stat and parses
// it again only when they moved. A write changes a copy of the parsed file, writes the whole file
// atomically and puts the copy into the cache. Lines the functions do not touch (comments, blank
// lines, lines before the first section) are written back as they were read.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "kernel_internal.h"
#include "standin/path_map.h"

namespace standin {
namespace {

using kernel::Fold;

constexpr const char* kBlanks = " \t\r\n\v\f";

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

struct Line {
  std::string raw;       // the line as it is written to the file
  std::string key;       // trimmed key of a key line
  std::string value;     // trimmed value of a key line with '='
  bool isKey = false;    // not a comment or blank line
  bool hasValue = false; // the line had an '='

  static Line KeyLine(std::string_view key, std::string_view value) {
    Line l;
    l.key = std::string(key);
    l.value = std::string(value);
    l.isKey = l.hasValue = true;
    l.raw = l.key + "=" + l.value;
    return l;
  }
};

Line ParseLine(std::string_view raw) {
  Line l;
  l.raw = std::string(raw);
  std::string_view t = Trim(raw);
  if (t.empty() || t[0] == ';') return l;
  l.isKey = true;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) {
    l.key = std::string(t);
  } else {
    l.key = std::string(Trim(t.substr(0, eq)));
    l.value = std::string(Trim(t.substr(eq + 1)));
    l.hasValue = true;
  }
  return l;
}

struct Section {
  std::string name;
  std::string header;
  std::vector<Line> lines;
  std::unordered_map<std::string, size_t> keys;  // folded key -> first line with it

  void Reindex() {
    keys.clear();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].isKey) keys.emplace(Fold(lines[i].key), i);
  }
  const Line* Find(std::string_view key) const {
    auto it = keys.find(Fold(key));
    return it == keys.end() ? nullptr : &lines[it->second];
  }
  // Where a new key goes: after the last line that is not blank, so that blank lines that part
  // this section from the next stay behind it.
  size_t InsertPosition() const {
    size_t pos = lines.size();
    while (pos > 0 && Trim(lines[pos - 1].raw).empty()) --pos;
    return pos;
  }
};

struct IniFile {
  std::vector<Line> preamble;  // lines before the first section, unreachable as keys
  std::vector<Section> sections;
  std::unordered_map<std::string, size_t> index;  // folded name -> first section with it

  void Reindex() {
    index.clear();
    for (size_t i = 0; i < sections.size(); ++i) index.emplace(Fold(sections[i].name), i);
  }
  const Section* Find(std::string_view name) const {
    auto it = index.find(Fold(name));
    return it == index.end() ? nullptr : &sections[it->second];
  }
  Section* Find(std::string_view name) { return const_cast<Section*>(static_cast<const IniFile*>(this)->Find(name)); }
  Section& FindOrAdd(std::string_view name) {
    if (Section* s = Find(name)) return *s;
    Section s;
    s.name = std::string(name);
    s.header = "[" + s.name + "]";
    sections.push_back(std::move(s));
    index.emplace(Fold(name), sections.size() - 1);
    return sections.back();
  }
};

IniFile Parse(std::string_view bytes) {
  IniFile f;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t nl = bytes.find('\n', pos);
    std::string_view raw = bytes.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? bytes.size() : nl + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view t = Trim(raw);
    if (!t.empty() && t[0] == '[') {
      Section s;
      size_t close = t.find(']');
      s.name = std::string(Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
      s.header = std::string(raw);
      f.sections.push_back(std::move(s));
    } else if (f.sections.empty()) {
      f.preamble.push_back(ParseLine(raw));
    } else {
      f.sections.back().lines.push_back(ParseLine(raw));
    }
  }
  for (Section& s : f.sections) s.Reindex();
  f.Reindex();
  return f;
}

std::string Serialize(const IniFile& f) {
  std::string out;
  for (const Line& l : f.preamble) out += l.raw + "\r\n";
  for (const Section& s : f.sections) {
    out += s.header + "\r\n";
    for (const Line& l : s.lines) out += l.raw + "\r\n";
  }
  return out;
}

// ---- The cache ----

struct Stamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = -1;
  struct timespec mtime {};
  bool operator==(const Stamp& o) const {
    return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec;
  }
};

Stamp StampOf(const struct stat& st) {
  Stamp s;
  s.dev = st.st_dev;
  s.ino = st.st_ino;
  s.size = st.st_size;
  s.mtime = st.st_mtim;
  return s;
}

struct Cached {
  Stamp stamp;
  std::shared_ptr<const IniFile> file;
};

// Where a Windows path was found on the host. For a file that did not exist, also the nearest
// folder on its path that did, with its modification time then: while that folder's entries stay
// as they were, nothing below it has appeared in any spelling and the file is still missing.
struct Mapped {
  std::string host;
  bool folderKnown = false;
  std::string folder;
  struct timespec folderTime {};
};

struct IniState {
  std::mutex mutex;
  std::unordered_map<std::string, Cached> byHost;
  // Drive root + Windows path -> host path, so that a read of a known file, present or missing,
  // costs no path mapping.
  std::unordered_map<std::string, Mapped> hostOf;
};

IniState& State() {
  static IniState* s = new IniState;
  return *s;
}

constexpr size_t kMaxCachedFiles = 256;

// The Windows path of a profile file: a bare name lies in the Windows folder, no name means
// "WIN.INI" there.
std::string WindowsIniPath(const char* fileName) {
  if (!fileName || !*fileName) return "C:\\Windows\\WIN.INI";
  if (!strpbrk(fileName, "\\/") && !(fileName[0] && fileName[1] == ':')) return std::string("C:\\Windows\\") + fileName;
  return fileName;
}

struct Resolved {
  std::string key;  // in the name cache
  std::string host;
  bool exists = false;
  struct stat st {};
};

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The nearest existing folder that holds a missing host file, and its modification time.
bool ExistingFolder(const std::string& host, std::string* folder, struct timespec* time) {
  std::string path = host;
  for (;;) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return false;
    path.resize(slash ? slash : 1);
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return false;
      *folder = path;
      *time = st.st_mtim;
      return true;
    }
    if (errno != ENOENT || slash == 0) return false;
  }
}

// Host path of a profile file, through the name cache; a cached name is mapped again only when
// its file has gone, or when it was missing and its folder changed since (another spelling may
// exist now). Call with the lock held.
bool Resolve(IniState& s, const char* fileName, Resolved& r) {
  // An absolute name is its own key; a relative one depends on the current folder.
  std::string windows = WindowsIniPath(fileName);
  bool absolute = (windows.size() >= 3 && windows[1] == ':' && (windows[2] == '\\' || windows[2] == '/')) ||
                  ((windows[0] == '\\' || windows[0] == '/') && windows[1] != '\\' && windows[1] != '/');
  if (!absolute) windows = NormalWindowsPath(windows.c_str());
  if (windows.empty()) return false;
  std::string key = kernel::DriveRoot();
  key += '|';
  key += windows;
  r.key = key;
  auto it = s.hostOf.find(key);
  if (it != s.hostOf.end()) {
    const Mapped& m = it->second;
    r.host = m.host;
    struct stat folder;
    if (m.folderKnown) {
      if (stat(m.folder.c_str(), &folder) == 0 && SameTime(folder.st_mtim, m.folderTime)) {
        r.exists = false;
        return true;
      }
    } else if (stat(r.host.c_str(), &r.st) == 0) {
      r.exists = S_ISREG(r.st.st_mode);
      return true;
    }
  }
  Mapped m;
  m.host = MapPath(windows.c_str());
  if (m.host.empty()) return false;
  r.host = m.host;
  r.exists = stat(r.host.c_str(), &r.st) == 0 && S_ISREG(r.st.st_mode);
  if (!r.exists) m.folderKnown = ExistingFolder(r.host, &m.folder, &m.folderTime);
  if (s.hostOf.size() > 4 * kMaxCachedFiles) s.hostOf.clear();
  s.hostOf[key] = std::move(m);
  return true;
}

// The parsed file, or null when it does not exist. Call with the lock held.
std::shared_ptr<const IniFile> Load(IniState& s, const Resolved& r) {
  if (!r.exists) return nullptr;
  Stamp stamp = StampOf(r.st);
  auto it = s.byHost.find(r.host);
  if (it != s.byHost.end() && it->second.stamp == stamp) return it->second.file;
  std::string bytes;
  if (!kernel::ReadWholeFile(r.host, bytes)) return nullptr;
  auto file = std::make_shared<const IniFile>(Parse(bytes));
  if (s.byHost.size() >= kMaxCachedFiles) s.byHost.clear();
  s.byHost[r.host] = Cached{stamp, file};
  return file;
}

// Reads a file for a lookup: the parsed file or null; never fails.
std::shared_ptr<const IniFile> Read(IniState& s, const char* fileName) {
  Resolved r;
  if (!Resolve(s, fileName, r)) return nullptr;
  return Load(s, r);
}

// Applies a change to a file: change(file) returns false when it changed nothing, and then
// nothing is written. A missing file starts empty and is created by the write.
template <class Change>
BOOL Modify(const char* fileName, Change change) {
  IniState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::string windows = WindowsIniPath(fileName);
  std::string checked;
  if (!kernel::MapForAccess(windows.c_str(), checked)) return FALSE;
  Resolved r;
  if (!Resolve(s, fileName, r)) return kernel::Fail(ERROR_PATH_NOT_FOUND, FALSE);
  std::shared_ptr<const IniFile> current = Load(s, r);
  IniFile next = current ? *current : IniFile{};
  if (!change(next)) return TRUE;
  if (!kernel::WriteFileAtomically(r.host, Serialize(next))) return FALSE;
  // The file exists now, whatever the folder's time says.
  auto mapped = s.hostOf.find(r.key);
  if (mapped != s.hostOf.end()) mapped->second.folderKnown = false;
  struct stat st;
  if (stat(r.host.c_str(), &st) == 0) {
    if (s.byHost.size() >= kMaxCachedFiles) s.byHost.clear();
    s.byHost[r.host] = Cached{StampOf(st), std::make_shared<const IniFile>(std::move(next))};
  }
  return TRUE;
}

// Copies a list of zero-terminated names with a final zero, as the NULL-section and NULL-key
// forms return them: a list that does not fit is cut and ends with two zeros, and the result
// is then nSize - 2.
DWORD CopyList(const std::vector<std::string>& items, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  std::string list;
  for (const std::string& item : items) {
    list += item;
    list += '\0';
  }
  if (list.size() + 1 <= size) {
    memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = 0;
    if (list.empty() && size >= 2) buffer[1] = 0;
    return static_cast<DWORD>(list.size());
  }
  if (size < 2) {
    buffer[0] = 0;
    return 0;
  }
  memcpy(buffer, list.data(), size - 2);
  buffer[size - 2] = 0;
  buffer[size - 1] = 0;
  return size - 2;
}

// A value read back: quotes around it, single or double, are stripped.
std::string_view Unquoted(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace
}  // namespace standin

using standin::kernel::Fail;

DWORD WINAPI GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                                      DWORD nSize, LPCSTR lpFileName) {
  if (!lpReturnedString || nSize == 0) return 0;
  standin::IniState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto file = standin::Read(s, lpFileName);
  if (!lpAppName) {
    std::vector<std::string> names;
    if (file)
      for (const auto& sec : file->sections) names.push_back(sec.name);
    return standin::CopyList(names, lpReturnedString, nSize);
  }
  const standin::Section* section = file ? file->Find(standin::Trim(lpAppName)) : nullptr;
  if (!lpKeyName) {
    std::vector<std::string> keys;
    if (section)
      for (const auto& line : section->lines)
        if (line.isKey) keys.push_back(line.key);
    return standin::CopyList(keys, lpReturnedString, nSize);
  }
  const standin::Line* line = section ? section->Find(standin::Trim(lpKeyName)) : nullptr;
  if (line && line->hasValue)
    return standin::kernel::CopyToBuffer(standin::Unquoted(line->value), lpReturnedString, nSize);
  // The default loses its trailing blanks, as Windows cuts them.
  std::string_view def = lpDefault ? lpDefault : "";
  size_t end = def.find_last_not_of(" \t");
  def = end == std::string_view::npos ? std::string_view() : def.substr(0, end + 1);
  return standin::kernel::CopyToBuffer(def, lpReturnedString, nSize);
}

UINT WINAPI GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName) {
  if (!lpAppName || !lpKeyName) return static_cast<UINT>(nDefault);
  char buffer[256];
  DWORD n = GetPrivateProfileStringA(lpAppName, lpKeyName, "", buffer, sizeof buffer, lpFileName);
  if (n == 0) return static_cast<UINT>(nDefault);
  // A leading sign and decimal digits, or "0x" and hex digits; the number ends at the first other
  // character, and no digits at all read as 0.
  const char* p = buffer;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  unsigned base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  uint32_t value = 0;
  for (;; ++p) {
    unsigned digit;
    if (*p >= '0' && *p <= '9') digit = static_cast<unsigned>(*p - '0');
    else if (base == 16 && *p >= 'a' && *p <= 'f') digit = static_cast<unsigned>(*p - 'a' + 10);
    else if (base == 16 && *p >= 'A' && *p <= 'F') digit = static_cast<unsigned>(*p - 'A' + 10);
    else break;
    value = value * base + digit;
  }
  return negative ? 0u - value : value;
}

DWORD WINAPI GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
  if (!lpReturnedString || nSize == 0) return 0;
  standin::IniState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto file = standin::Read(s, lpFileName);
  const standin::Section* section = file && lpAppName ? file->Find(standin::Trim(lpAppName)) : nullptr;
  std::vector<std::string> entries;
  if (section)
    for (const auto& line : section->lines)
      if (line.isKey) entries.push_back(line.hasValue ? line.key + "=" + line.value : line.key);
  return standin::CopyList(entries, lpReturnedString, nSize);
}

DWORD WINAPI GetPrivateProfileSectionNamesA(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName) {
  return GetPrivateProfileStringA(nullptr, nullptr, nullptr, lpszReturnBuffer, nSize, lpFileName);
}

BOOL WINAPI WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName) {
  if (!lpAppName) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  std::string section(standin::Trim(lpAppName));
  if (!lpKeyName) {
    // No key: the whole section goes, every copy of it.
    return standin::Modify(lpFileName, [&](standin::IniFile& f) {
      size_t before = f.sections.size();
      std::string folded = standin::Fold(section);
      std::vector<standin::Section> kept;
      for (auto& sec : f.sections)
        if (standin::Fold(sec.name) != folded) kept.push_back(std::move(sec));
      f.sections = std::move(kept);
      f.Reindex();
      return f.sections.size() != before;
    });
  }
  std::string key(standin::Trim(lpKeyName));
  if (!lpString) {
    // No value: the key goes.
    return standin::Modify(lpFileName, [&](standin::IniFile& f) {
      standin::Section* sec = f.Find(section);
      if (!sec) return false;
      auto it = sec->keys.find(standin::Fold(key));
      if (it == sec->keys.end()) return false;
      sec->lines.erase(sec->lines.begin() + static_cast<std::ptrdiff_t>(it->second));
      sec->Reindex();
      return true;
    });
  }
  std::string value(standin::Trim(lpString));
  return standin::Modify(lpFileName, [&](standin::IniFile& f) {
    standin::Section& sec = f.FindOrAdd(section);
    auto it = sec.keys.find(standin::Fold(key));
    if (it != sec.keys.end()) {
      standin::Line& line = sec.lines[it->second];
      if (line.hasValue && line.value == value) return false;
      // The key keeps the spelling it has in the file.
      line = standin::Line::KeyLine(line.key, value);
      return true;
    }
    sec.lines.insert(sec.lines.begin() + static_cast<std::ptrdiff_t>(sec.InsertPosition()),
                     standin::Line::KeyLine(key, value));
    sec.Reindex();
    return true;
  });
}

BOOL WINAPI WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName) {
  if (!lpAppName) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  if (!lpString) return WritePrivateProfileStringA(lpAppName, nullptr, nullptr, lpFileName);
  std::string section(standin::Trim(lpAppName));
  // The new keys: "key=value" entries of a double-zero-terminated list.
  std::vector<standin::Line> entries;
  for (const char* p = lpString; *p; p += strlen(p) + 1) {
    standin::Line line = standin::ParseLine(p);
    if (!line.isKey) continue;
    entries.push_back(line.hasValue ? standin::Line::KeyLine(line.key, line.value) : line);
    if (!line.hasValue) entries.back().raw = line.key;
  }
  return standin::Modify(lpFileName, [&](standin::IniFile& f) {
    // Every key of the section is replaced; its comments stay.
    standin::Section& sec = f.FindOrAdd(section);
    std::vector<standin::Line> kept;
    for (auto& line : sec.lines)
      if (!line.isKey) kept.push_back(std::move(line));
    sec.lines = std::move(kept);
    size_t pos = sec.InsertPosition();
    sec.lines.insert(sec.lines.begin() + static_cast<std::ptrdiff_t>(pos), entries.begin(), entries.end());
    sec.Reindex();
    return true;
  });
}

DWORD WINAPI GetProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                               DWORD nSize) {
  return GetPrivateProfileStringA(lpAppName, lpKeyName, lpDefault, lpReturnedString, nSize, "WIN.INI");
}

BOOL WINAPI WriteProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString) {
  return WritePrivateProfileStringA(lpAppName, lpKeyName, lpString, "WIN.INI");
}
