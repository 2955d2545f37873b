// The clipboard. Its contents are kept in "ZarvoWin32\Tmp\Clipboard.dat" under the drive root,
// so that every process of one installation sees the same clipboard (the system pastes between
// two running copies). The file is replaced atomically when a process closes the clipboard
// after changing it, and read again whenever another process has replaced it. Opening the
// clipboard takes a lock file, so that one process at a time holds it open, as on Windows.
// Registered formats travel by name (each process numbers them in its own order); a handle
// that is not global memory (a bitmap) stays in its own process.
//
// File layout, little-endian: "ZCLIPBD1", the owner's process id and window (uint32 each), the
// number of formats, then per format: the standard format number (0 for a registered one), the
// name's length and bytes, the data's length and bytes.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "standin/path_map.h"
#include "user_window_table.h"

namespace {

constexpr char kMagic[8] = {'Z', 'C', 'L', 'I', 'P', 'B', 'D', '1'};
constexpr UINT kFirstRegistered = 0xC000;
constexpr size_t kMaxFormats = 1024;
constexpr size_t kMaxName = 255;

struct Entry {
  UINT format = 0;
  std::vector<uint8_t> data;
  bool shareable = true;    // global memory: its bytes go to the file
  HANDLE handle = nullptr;  // the clipboard's own handle of the data (given or made on request)
};

struct FileId {
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = -1;
  struct timespec mtime {};
  bool operator==(const FileId& o) const {
    return path == o.path && dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec;
  }
};

struct Clipboard {
  std::recursive_mutex mutex;
  pid_t pid = 0;                    // the process the state below belongs to
  std::map<std::string, UINT> ids;  // registered formats by folded name
  std::map<UINT, std::string> names;
  UINT next = kFirstRegistered;
  bool open = false;
  HWND openWindow = nullptr;
  int lockFd = -1;
  bool changed = false;
  bool emptied = false;
  HWND owner = nullptr;
  bool ownerHere = false;  // the owner is a window of this process
  std::vector<Entry> entries;
  FileId known;  // the file the entries were read from or written to
};

void FreeHandles(Clipboard& c);

// The clipboard of this process. A forked child starts from what the file holds, not from its
// parent's view (nor with the clipboard open).
Clipboard& State() {
  static Clipboard c;
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (c.pid != getpid()) {
    if (c.lockFd >= 0) close(c.lockFd);
    c.lockFd = -1;
    c.open = false;
    c.openWindow = nullptr;
    c.changed = c.emptied = false;
    c.owner = nullptr;
    c.ownerHere = false;
    c.entries.clear();
    c.known = FileId{};
    c.pid = getpid();
  }
  return c;
}

// Host path of a folder under the drive root, made when missing.
std::string Folder(const char* windowsPath) {
  std::string host = standin::MapPath(windowsPath);
  if (host.empty()) return host;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) {
    mkdir(host.c_str(), 0777);
    size_t slash = host.find_last_of('/');
    if (slash != std::string::npos) standin::ForgetFolderListing(host.substr(0, slash));
  }
  return host;
}

std::string ClipboardFolder() {
  if (Folder("\\ZarvoWin32").empty()) return "";
  return Folder("\\ZarvoWin32\\Tmp");
}

FileId Identify(const std::string& path) {
  FileId id;
  id.path = path;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = st.st_size;
    id.mtime = st.st_mtim;
  }
  return id;
}

// The clipboard owns the data it holds: global memory is freed, a bitmap deleted.
void FreeHandles(Clipboard& c) {
  for (Entry& e : c.entries) {
    if (!e.handle) continue;
    if (e.shareable)
      GlobalFree(e.handle);
    else
      DeleteObject(e.handle);
  }
  c.entries.clear();
}

UINT Register(Clipboard& c, const std::string& name) {
  std::string key;
  for (char ch : name) key += static_cast<char>(toupper(static_cast<unsigned char>(ch)));
  auto it = c.ids.find(key);
  if (it != c.ids.end()) return it->second;
  if (c.next > 0xFFFF) return 0;
  UINT id = c.next++;
  c.ids[key] = id;
  c.names[id] = name;
  return id;
}

// Reads the file; an unreadable or malformed one is an empty clipboard.
void ReadFile(Clipboard& c, const std::string& path) {
  FreeHandles(c);
  c.owner = nullptr;
  c.ownerHere = false;
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  close(fd);
  size_t at = 0;
  auto u32 = [&](uint32_t* v) {
    if (bytes.size() - at < 4) return false;
    memcpy(v, bytes.data() + at, 4);
    at += 4;
    return true;
  };
  uint32_t pid, window, count;
  if (bytes.size() < sizeof kMagic || memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return;
  at = sizeof kMagic;
  if (!u32(&pid) || !u32(&window) || !u32(&count) || count > kMaxFormats) return;
  std::vector<Entry> entries;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t format, nameLength, dataLength;
    if (!u32(&format) || !u32(&nameLength) || nameLength > kMaxName || bytes.size() - at < nameLength) return;
    std::string name(reinterpret_cast<const char*>(bytes.data() + at), nameLength);
    at += nameLength;
    if (!u32(&dataLength) || bytes.size() - at < dataLength) return;
    Entry e;
    e.format = name.empty() ? format : Register(c, name);
    if (!e.format || (name.empty() && format >= kFirstRegistered)) return;
    e.data.assign(bytes.begin() + static_cast<ptrdiff_t>(at), bytes.begin() + static_cast<ptrdiff_t>(at + dataLength));
    at += dataLength;
    entries.push_back(std::move(e));
  }
  c.entries = std::move(entries);
  c.ownerHere = pid == static_cast<uint32_t>(getpid());
  c.owner = c.ownerHere ? reinterpret_cast<HWND>(static_cast<uintptr_t>(window)) : nullptr;
}

// Takes in what another process put on the clipboard since this one last looked.
void Refresh(Clipboard& c) {
  std::string folder = ClipboardFolder();
  if (folder.empty()) return;
  std::string path = folder + "/Clipboard.dat";
  FileId now = Identify(path);
  if (now == c.known) return;
  ReadFile(c, path);
  c.known = now;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes the clipboard beside the file and renames it into place, so a reader finds the old
// contents or the new, never a part.
bool WriteFile(Clipboard& c) {
  std::string folder = ClipboardFolder();
  if (folder.empty()) return false;
  std::vector<uint8_t> bytes(kMagic, kMagic + sizeof kMagic);
  auto u32 = [&](uint32_t v) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
    bytes.insert(bytes.end(), p, p + 4);
  };
  std::vector<const Entry*> shared;
  for (const Entry& e : c.entries)
    if (e.shareable) shared.push_back(&e);
  u32(static_cast<uint32_t>(getpid()));
  u32(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(c.owner)));
  u32(static_cast<uint32_t>(shared.size()));
  for (const Entry* e : shared) {
    std::string name = e->format >= kFirstRegistered ? c.names[e->format] : std::string();
    u32(name.empty() ? e->format : 0);
    u32(static_cast<uint32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    u32(static_cast<uint32_t>(e->data.size()));
    bytes.insert(bytes.end(), e->data.begin(), e->data.end());
  }
  std::string path = folder + "/Clipboard.dat";
  std::string temporary = path + ".tmp" + std::to_string(getpid());
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  c.known = Identify(path);
  return true;
}

Entry* FindEntry(Clipboard& c, UINT format) {
  for (Entry& e : c.entries)
    if (e.format == format) return &e;
  return nullptr;
}

}  // namespace

BOOL OpenClipboard(HWND owner) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (c.open) return c.openWindow == owner && owner;  // the window that holds it may open it again
  std::string folder = ClipboardFolder();
  if (folder.empty()) return FALSE;
  int fd = open((folder + "/Clipboard.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return FALSE;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {  // another process holds it open
    close(fd);
    return FALSE;
  }
  c.lockFd = fd;
  Refresh(c);
  c.open = true;
  c.openWindow = owner;
  c.changed = false;
  c.emptied = false;
  return TRUE;
}

BOOL CloseClipboard(void) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!c.open) return FALSE;
  if (c.changed) WriteFile(c);
  c.open = false;
  c.openWindow = nullptr;
  c.changed = false;
  if (c.lockFd >= 0) {
    flock(c.lockFd, LOCK_UN);
    close(c.lockFd);
    c.lockFd = -1;
  }
  return TRUE;
}

BOOL EmptyClipboard(void) {
  Clipboard& c = State();
  HWND previous;
  {
    std::lock_guard<std::recursive_mutex> lock(c.mutex);
    if (!c.open) return FALSE;
    previous = c.ownerHere ? c.owner : nullptr;
    FreeHandles(c);
    c.owner = c.openWindow;
    c.ownerHere = true;
    c.changed = true;
    c.emptied = true;
  }
  if (previous && IsWindow(previous)) SendMessageA(previous, WM_DESTROYCLIPBOARD, 0, 0);
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  // An emptied clipboard without an owner window takes no data, as on Windows. Rendering on
  // request (a null handle) is not offered.
  if (!c.open || !format || !data || (c.emptied && !c.owner)) return nullptr;
  Entry e;
  e.format = format;
  e.handle = data;
  SIZE_T size = GlobalSize(data);
  void* p = size ? GlobalLock(data) : nullptr;
  if (p) {
    e.data.assign(static_cast<uint8_t*>(p), static_cast<uint8_t*>(p) + size);
    GlobalUnlock(data);
  } else {
    e.shareable = false;  // not global memory: a GDI handle that stays in this process
  }
  if (Entry* old = FindEntry(c, format)) {
    if (old->handle && old->handle != data) {
      Entry gone = std::move(*old);
      *old = std::move(e);
      if (gone.shareable)
        GlobalFree(gone.handle);
      else
        DeleteObject(gone.handle);
    } else {
      *old = std::move(e);
    }
  } else {
    c.entries.push_back(std::move(e));
  }
  c.changed = true;
  return data;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!c.open) return nullptr;
  Entry* e = FindEntry(c, format);
  if (!e) return nullptr;
  if (!e->handle) {
    // Data from another process: global memory of the clipboard's own, freed with the clipboard.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, e->data.size() ? e->data.size() : 1);
    void* p = h ? GlobalLock(h) : nullptr;
    if (!p) {
      if (h) GlobalFree(h);
      return nullptr;
    }
    if (!e->data.empty()) memcpy(p, e->data.data(), e->data.size());
    GlobalUnlock(h);
    e->handle = h;
  }
  return e->handle;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!c.open) Refresh(c);
  return FindEntry(c, format) != nullptr;
}

UINT RegisterClipboardFormatA(LPCSTR name) {
  if (!name || !*name || strlen(name) > kMaxName) return 0;
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  return Register(c, name);
}

int GetClipboardFormatNameA(UINT format, LPSTR name, int size) {
  if (!name || size <= 0) return 0;
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  auto it = c.names.find(format);
  if (it == c.names.end()) return 0;
  size_t n = std::min(it->second.size(), static_cast<size_t>(size - 1));
  memcpy(name, it->second.data(), n);
  name[n] = 0;
  return static_cast<int>(n);
}

int CountClipboardFormats(void) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!c.open) Refresh(c);
  return static_cast<int>(c.entries.size());
}

UINT EnumClipboardFormats(UINT format) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!c.open) return 0;
  if (format == 0) return c.entries.empty() ? 0 : c.entries.front().format;
  for (size_t i = 0; i + 1 < c.entries.size(); ++i)
    if (c.entries[i].format == format) return c.entries[i + 1].format;
  return 0;
}

HWND GetClipboardOwner(void) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!c.open) Refresh(c);
  // The owner is known as a window only inside its own process.
  return c.ownerHere && IsWindow(c.owner) ? c.owner : nullptr;
}

HWND GetOpenClipboardWindow(void) {
  Clipboard& c = State();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  return c.open ? c.openWindow : nullptr;
}
