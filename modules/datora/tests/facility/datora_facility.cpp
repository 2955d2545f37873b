// Read-backs of the master stores for the stand-in host's scripts ("call DatoraFacility.Dll ...")
// and the end-to-end tests: what a store of a kind holds in the workspace, central and
// manufacturers folders of the installation. Nothing of this is part of the system.
#include <string.h>

#include <string>

#include <tabulon.h>
#include <windows.h>

namespace {

constexpr int kUnit = 11;

// The base names of the stores of kinds 1 to 9 (frames and circuit symbols share one store).
const char* BaseName(int kind) {
  static const char* const kBases[] = {"Keszulek", "Kabelek", "Sorkapoc", "Anyagok"};
  if (kind == 1 || kind == 2) return "Radadevo";
  if (kind == 4) return "Elrendez";
  if (kind == 5) return "Szekreny";
  return kind >= 6 && kind <= 9 ? kBases[kind - 6] : nullptr;
}

// The folder of a scope of the installation's default layout: 0 workspace, 1 central,
// 3 manufacturers.
const char* Folder(int scope) {
  switch (scope) {
    case 0: return "C:\\ZarvoWin32\\Data\\";
    case 1: return "C:\\ZarvoWin32\\Central\\";
    case 3: return "C:\\ZarvoWin32\\Manufacturers\\";
    default: return nullptr;
  }
}

// The store of the kind in the scope's folder; in the manufacturers folder the first maker's.
std::string StorePath(int scope, int kind) {
  const char* folder = Folder(scope);
  const char* base = BaseName(kind);
  if (!folder || !base) return "";
  if (scope != 3) return std::string(folder) + base + ".Msf";
  WIN32_FIND_DATAA found;
  const std::string pattern = std::string(folder) + "*-" + base + ".Msf";
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return "";
  FindClose(search);
  return std::string(folder) + found.cFileName;
}

template <typename Read>
int32_t WithStore(int scope, int kind, Read read) {
  const std::string path = StorePath(scope, kind);
  if (path.empty() || DataBaseUnitOpen(kUnit, path.c_str(), 0) < 0) return -1;
  const int32_t result = read();
  DataBaseUnitClose(kUnit);
  return result;
}

}  // namespace

extern "C" {

// The element capacity of a level of the store, -1 without the store.
__attribute__((visibility("default"))) int32_t DatoraStoreCapacity(int32_t scope, int32_t kind, int32_t level) {
  return WithStore(scope, kind, [&] {
    int capacity = -1;
    return GetHiearcElems(kUnit, level, &capacity) < 0 ? -1 : capacity;
  });
}

// The segment count of the store's header element, -1 without the store.
__attribute__((visibility("default"))) int32_t DatoraHeaderSegments(int32_t scope, int32_t kind) {
  return WithStore(scope, kind, [&] {
    int count = -1;
    return DataBaseGetSegmens(kUnit, 0, 1, &count, nullptr, 0) < 0 ? -1 : count;
  });
}

// The byte length of a segment of the store's header element, -1 without the store.
__attribute__((visibility("default"))) int32_t DatoraHeaderSegmentLength(int32_t scope, int32_t kind, int32_t segment) {
  return WithStore(scope, kind, [&] {
    static char buffer[64 * 1024];
    int length = -1;
    return DataBaseSegmensRead(kUnit, 0, 1, segment, buffer, sizeof buffer, &length) < 0 ? -1 : length;
  });
}

// Materials (level 3 of the material store of the scope): the byte length of a segment, -1
// without the store or the segment.
__attribute__((visibility("default"))) int32_t DatoraMaterialSegmentLength(int32_t scope, int32_t element,
                                                                           int32_t segment) {
  return WithStore(scope, 9, [&] {
    static char buffer[64 * 1024];
    int length = -1;
    return DataBaseSegmensRead(kUnit, 3, element, segment, buffer, sizeof buffer, &length) < 0 ? -1 : length;
  });
}

// The length of the zero-terminated text at the offset of a material's segment, -1 when it cannot
// be read.
__attribute__((visibility("default"))) int32_t DatoraMaterialTextLength(int32_t scope, int32_t element, int32_t segment,
                                                                        int32_t offset) {
  return WithStore(scope, 9, [&] {
    static char buffer[64 * 1024 + 1];
    int length = 0;
    if (offset < 0 || DataBaseSegmensRead(kUnit, 3, element, segment, buffer, sizeof buffer - 1, &length) < 0 ||
        offset >= length)
      return -1;
    buffer[length] = 0;
    return static_cast<int32_t>(strlen(buffer + offset));
  });
}

// The int32 at the offset of a material's segment, -1 when it cannot be read.
__attribute__((visibility("default"))) int32_t DatoraMaterialInt(int32_t scope, int32_t element, int32_t segment,
                                                                 int32_t offset) {
  return WithStore(scope, 9, [&] {
    static char buffer[64 * 1024];
    int length = 0;
    if (offset < 0 || DataBaseSegmensRead(kUnit, 3, element, segment, buffer, sizeof buffer, &length) < 0 ||
        offset + 4 > length)
      return -1;
    int32_t value = 0;
    memcpy(&value, buffer + offset, sizeof value);
    return value;
  });
}

// Devices (the device store of the scope): the byte length of a segment of an element, -1
// without the store or the segment.
__attribute__((visibility("default"))) int32_t DatoraDeviceSegmentLength(int32_t scope, int32_t level, int32_t element,
                                                                         int32_t segment) {
  return WithStore(scope, 6, [&] {
    static char buffer[64 * 1024];
    int length = -1;
    return DataBaseSegmensRead(kUnit, level, element, segment, buffer, sizeof buffer, &length) < 0 ? -1 : length;
  });
}

// Devices of the workspace: the int32 at the offset of a segment of an element, -1 without the
// store or the bytes.
__attribute__((visibility("default"))) int32_t DatoraDeviceSegmentInt(int32_t level, int32_t element, int32_t segment,
                                                                      int32_t offset) {
  return WithStore(0, 6, [&] {
    static char buffer[64 * 1024];
    int length = -1;
    if (DataBaseSegmensRead(kUnit, level, element, segment, buffer, sizeof buffer, &length) < 0 || offset < 0 ||
        offset + 4 > length)
      return -1;
    int32_t value = 0;
    memcpy(&value, buffer + offset, sizeof value);
    return value;
  });
}

// Terminals (the terminal store of the scope): the byte length of a segment of an element, -1
// without the store or the segment.
__attribute__((visibility("default"))) int32_t DatoraTerminalSegmentLength(int32_t scope, int32_t level,
                                                                           int32_t element, int32_t segment) {
  return WithStore(scope, 8, [&] {
    static char buffer[64 * 1024];
    int length = -1;
    return DataBaseSegmensRead(kUnit, level, element, segment, buffer, sizeof buffer, &length) < 0 ? -1 : length;
  });
}

// The byte at the offset of a terminal type's record (level 2, segment 3) in the terminal store of
// the scope, -1 when it cannot be read.
__attribute__((visibility("default"))) int32_t DatoraTerminalTypeByte(int32_t scope, int32_t element, int32_t offset) {
  return WithStore(scope, 8, [&] {
    static unsigned char buffer[64 * 1024];
    int length = 0;
    if (offset < 0 || DataBaseSegmensRead(kUnit, 2, element, 3, buffer, sizeof buffer, &length) < 0 ||
        offset >= length)
      return -1;
    return static_cast<int32_t>(buffer[offset]);
  });
}

// The byte at the offset of a terminal code's article code (level 3, segment 1) in the terminal
// store of the scope, -1 when it cannot be read.
__attribute__((visibility("default"))) int32_t DatoraTerminalArticleByte(int32_t scope, int32_t element, int32_t offset) {
  return WithStore(scope, 8, [&] {
    unsigned char code[15] = {0};
    int length = 0;
    if (offset < 0 || DataBaseSegmensRead(kUnit, 3, element, 1, code, sizeof code, &length) < 0 || offset >= length)
      return -1;
    return static_cast<int32_t>(code[offset]);
  });
}

// The installation made the owner of the makers' databases (on: the host settings INI names the
// stand-in host's installation code "ZRV911" as [Qualified] OwnerCode) or not again (off: the key
// removed); 1 when the INI was written.
__attribute__((visibility("default"))) int32_t DatoraOwnerInstallation(int32_t on) {
  return WritePrivateProfileStringA("Qualified", "OwnerCode", on ? "ZRV911" : nullptr, "C:\\ZarvoWin32\\Zarvo.ini") ? 1 : 0;
}

// The int16 at the offset of the workspace's device selection file "Keszulek.Sta", -1 when it
// cannot be read.
__attribute__((visibility("default"))) int32_t DatoraDeviceStateShort(int32_t offset) {
  HANDLE file = CreateFileA("C:\\ZarvoWin32\\Data\\Keszulek.Sta", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  char bytes[222] = {0};
  DWORD read = 0;
  const BOOL ok = ReadFile(file, bytes, sizeof bytes, &read, nullptr);
  CloseHandle(file);
  if (!ok || offset < 0 || static_cast<DWORD>(offset) + 2 > read) return -1;
  int16_t value = 0;
  memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// Cables (the cable store of the scope): the length of a type's (level 1) or construction's
// (level 2) name, -1 without the store or the element.
__attribute__((visibility("default"))) int32_t DatoraCableNameLength(int32_t scope, int32_t level, int32_t element) {
  return WithStore(scope, 7, [&] {
    char name[64] = {0};
    return DataBaseNameRead(kUnit, level, element, name, sizeof name - 1) < 0 ? -1 : static_cast<int32_t>(strlen(name));
  });
}

// A construction's CableTypeRecord: its written length (what = -1), its core count (what = 0), or
// the length of core n's name (what = n, 1..126) times 256 plus the name's first byte; -1 when it
// cannot be read.
__attribute__((visibility("default"))) int32_t DatoraCableRecord(int32_t scope, int32_t construction, int32_t what) {
  return WithStore(scope, 7, [&] {
    static unsigned char buffer[4216 + 1];
    int length = 0;
    if (DataBaseSegmensRead(kUnit, 2, construction, 1, buffer, sizeof buffer - 1, &length) < 0) return -1;
    if (what == -1) return static_cast<int32_t>(length);
    if (what == 0) {
      int16_t cores = 0;
      if (length < 53) return -1;
      memcpy(&cores, buffer + 51, sizeof cores);
      return static_cast<int32_t>(cores);
    }
    const int at = 184 + 32 * (what - 1);
    if (what < 1 || what > 126 || at + 32 > length) return -1;
    const char* name = reinterpret_cast<const char*>(buffer + at);
    return static_cast<int32_t>(strnlen(name, 16) * 256 + buffer[at]);
  });
}

// Symbols of the workspace: frames (kind 1, level 2), circuit symbols (2), arrangement (4) and
// cabinet symbols (5) on level 1; a segment read whole, -1 when it cannot be read.
static int32_t WithSymbolSegment(int32_t kind, int32_t element, int32_t segment, int32_t (*take)(const unsigned char*, int, int),
                          int offset) {
  if (kind != 1 && kind != 2 && kind != 4 && kind != 5) return -1;
  return WithStore(0, kind, [&] {
    static unsigned char buffer[200 * 1024];
    int length = -1;
    if (DataBaseSegmensRead(kUnit, kind == 1 ? 2 : 1, element, segment, buffer, sizeof buffer, &length) < 0) return -1;
    return take(buffer, length, offset);
  });
}

// The attribute value of a symbol of the workspace (a circuit symbol's frame number), -1 when it
// cannot be read.
__attribute__((visibility("default"))) int32_t DatoraSymbolAttribute(int32_t kind, int32_t element) {
  if (kind != 1 && kind != 2 && kind != 4 && kind != 5) return -1;
  return WithStore(0, kind, [&] {
    int16_t value = -1;
    return DataBaseJellemzoRead(kUnit, kind == 1 ? 2 : 1, element, &value, 1) < 0 ? -1 : static_cast<int32_t>(value);
  });
}

// The byte length of a symbol's segment.
__attribute__((visibility("default"))) int32_t DatoraSymbolSegmentLength(int32_t kind, int32_t element, int32_t segment) {
  return WithSymbolSegment(kind, element, segment, [](const unsigned char*, int length, int) { return static_cast<int32_t>(length); }, 0);
}

// The byte, int16 or int32 at the offset of a symbol's segment.
__attribute__((visibility("default"))) int32_t DatoraSymbolSegmentByte(int32_t kind, int32_t element, int32_t segment,
                                                                       int32_t offset) {
  return WithSymbolSegment(kind, element, segment, [](const unsigned char* b, int length, int at) {
    return at >= 0 && at < length ? static_cast<int32_t>(b[at]) : -1;
  }, offset);
}
__attribute__((visibility("default"))) int32_t DatoraSymbolSegmentShort(int32_t kind, int32_t element, int32_t segment,
                                                                        int32_t offset) {
  return WithSymbolSegment(kind, element, segment, [](const unsigned char* b, int length, int at) {
    int16_t v = 0;
    if (at < 0 || at + 2 > length) return -1;
    memcpy(&v, b + at, sizeof v);
    return static_cast<int32_t>(v);
  }, offset);
}
__attribute__((visibility("default"))) int32_t DatoraSymbolSegmentInt(int32_t kind, int32_t element, int32_t segment,
                                                                      int32_t offset) {
  return WithSymbolSegment(kind, element, segment, [](const unsigned char* b, int length, int at) {
    int32_t v = -1;
    if (at >= 0 && at + 4 <= length) memcpy(&v, b + at, sizeof v);
    return v;
  }, offset);
}

}  // extern "C"
