// The registry: hives kept in files under the drive root (see win32/registry.h).
//
// A hive file is a text of Windows-1250 lines: a header, then each key as "[path]" followed by
// its values as "name"=type:hex-bytes, keys in creation order. Names are written with %XX for
// '%', '"', '[', ']', '\' and control bytes, so that any name survives.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <windows.h>

#include "kernel_internal.h"
#include "standin/kernel_objects.h"
#include "standin/path_map.h"

namespace standin::kernel {
namespace {

constexpr const char* kHeader = "ZarvoWin32 Registry V1";

struct RegValue {
  std::string name;
  DWORD type = REG_NONE;
  std::string data;
};

struct RegKey {
  std::string name;
  std::vector<RegValue> values;
  std::vector<std::unique_ptr<RegKey>> children;

  RegKey* Child(std::string_view n) {
    for (auto& c : children)
      if (EqualNoCase(c->name, n)) return c.get();
    return nullptr;
  }
  RegValue* Value(std::string_view n) {
    for (auto& v : values)
      if (EqualNoCase(v.name, n)) return &v;
    return nullptr;
  }
};

struct Hive {
  std::string host;
  RegKey root;
};

struct RegistryState {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<Hive>> hives;  // by host path
};

RegistryState& State() {
  static RegistryState* s = new RegistryState;
  return *s;
}

// An open key: the hive it lies in and its path there. A key deleted meanwhile is reported as
// such on the next call.
class KeyObject : public KernelObject {
 public:
  std::string hive;
  std::vector<std::string> path;
  REGSAM access = 0;
};

std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || strchr("%\"[]\\", u)) {
      char hex[4];
      snprintf(hex, sizeof hex, "%%%02X", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find('\\', i);
    if (j == std::string_view::npos) j = path.size();
    if (j > i) parts.emplace_back(path.substr(i, j - i));
    i = j + 1;
  }
  return parts;
}

void SerializeKey(const RegKey& key, const std::string& path, std::string& out) {
  if (!path.empty() || !key.values.empty()) out += "[" + path + "]\r\n";
  static const char* hex = "0123456789abcdef";
  for (const RegValue& v : key.values) {
    out += "\"" + Escape(v.name) + "\"=" + std::to_string(v.type) + ":";
    for (unsigned char b : v.data) {
      out += hex[b >> 4];
      out += hex[b & 15];
    }
    out += "\r\n";
  }
  for (const auto& child : key.children)
    SerializeKey(*child, path.empty() ? Escape(child->name) : path + "\\" + Escape(child->name), out);
}

std::string Serialize(const Hive& hive) {
  std::string out = std::string(kHeader) + "\r\n";
  SerializeKey(hive.root, "", out);
  return out;
}

RegKey* Walk(RegKey* key, const std::vector<std::string>& path, bool create, bool* created = nullptr) {
  for (const std::string& part : path) {
    RegKey* child = key->Child(part);
    if (!child) {
      if (!create) return nullptr;
      key->children.push_back(std::make_unique<RegKey>());
      child = key->children.back().get();
      child->name = part;
      if (created) *created = true;
    }
    key = child;
  }
  return key;
}

void Parse(const std::string& bytes, RegKey& root) {
  RegKey* current = &root;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t nl = bytes.find('\n', pos);
    std::string line = bytes.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? bytes.size() : nl + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      std::vector<std::string> parts;
      for (const std::string& p : SplitPath(line.substr(1, line.size() - 2))) parts.push_back(Unescape(p));
      current = Walk(&root, parts, true);
    } else if (!line.empty() && line.front() == '"') {
      size_t close = line.find('"', 1);
      size_t colon = close == std::string::npos ? std::string::npos : line.find(':', close);
      if (colon == std::string::npos || line.compare(close + 1, 1, "=") != 0) continue;
      RegValue v;
      v.name = Unescape(line.substr(1, close - 1));
      v.type = static_cast<DWORD>(strtoul(line.c_str() + close + 2, nullptr, 10));
      for (size_t i = colon + 1; i + 1 < line.size(); i += 2) {
        int hi = HexDigit(line[i]), lo = HexDigit(line[i + 1]);
        if (hi < 0 || lo < 0) break;
        v.data += static_cast<char>(hi * 16 + lo);
      }
      if (RegValue* old = current->Value(v.name)) *old = std::move(v);
      else current->values.push_back(std::move(v));
    }
  }
}

std::string HiveFile(HKEY predefined) {
  std::string name = predefined == HKEY_CURRENT_USER ? UserFileName() + ".reg" : std::string("Machine.reg");
  return MapPath(("C:\\ZarvoWin32\\Registry\\" + name).c_str());
}

// The machine's installed fonts, as a Windows installation lists them, for a machine hive that
// does not list any: a few faces by their display name and font file. A test replaces them with
// the ordinary value calls.
void AddInstalledFonts(RegKey& root) {
  RegKey* fonts = Walk(&root, {"Software", "Microsoft", "Windows NT", "CurrentVersion", "Fonts"}, true);
  if (!fonts->values.empty()) return;
  const char* const kFaces[][2] = {{"Arial (TrueType)", "arial.ttf"},
                                   {"Times New Roman (TrueType)", "times.ttf"},
                                   {"Courier New (TrueType)", "cour.ttf"}};
  for (const auto& face : kFaces) fonts->values.push_back(RegValue{face[0], REG_SZ, std::string(face[1]) + '\0'});
}

// The hive behind a host path, read from its file the first time. Call with the lock held.
Hive& HiveAt(RegistryState& s, const std::string& host) {
  auto& slot = s.hives[host];
  if (!slot) {
    slot = std::make_unique<Hive>();
    slot->host = host;
    std::string bytes;
    if (ReadWholeFile(host, bytes)) Parse(bytes, slot->root);
    if (host == HiveFile(HKEY_LOCAL_MACHINE)) AddInstalledFonts(slot->root);
  }
  return *slot;
}

// Writes a hive after a change; on failure the change is undone from the text it had before, so
// that what is read stays what is stored.
LONG Save(Hive& hive, const std::string& before) {
  MakeHostFolders(HostFolderOf(hive.host));
  if (WriteFileAtomically(hive.host, Serialize(hive))) return ERROR_SUCCESS;
  LONG error = static_cast<LONG>(GetLastError());
  hive.root = RegKey();
  Parse(before, hive.root);
  return error ? error : ERROR_WRITE_FAULT;
}

REGSAM Access(REGSAM sam) {
  REGSAM a = sam & 0xFFFF;
  if (sam & (GENERIC_READ | KEY_READ)) a |= KEY_READ & 0xFFFF;
  if (sam & GENERIC_WRITE) a |= KEY_WRITE & 0xFFFF;
  if (sam & (GENERIC_ALL | MAXIMUM_ALLOWED)) a |= KEY_ALL_ACCESS & 0xFFFF;
  return a;
}

struct Target {
  std::string hive;
  std::vector<std::string> path;
  REGSAM access = 0;
};

bool IsPredefined(HKEY h) {
  return h == HKEY_CURRENT_USER || h == HKEY_LOCAL_MACHINE || h == HKEY_CLASSES_ROOT;
}

// What a handle stands for; false for an unknown handle.
bool TargetOf(HKEY h, Target& t) {
  if (IsPredefined(h)) {
    t.hive = HiveFile(h == HKEY_CURRENT_USER ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE);
    t.path = h == HKEY_CLASSES_ROOT ? std::vector<std::string>{"Software", "Classes"} : std::vector<std::string>{};
    t.access = KEY_ALL_ACCESS & 0xFFFF;
    return !t.hive.empty();
  }
  auto key = LookupHandleAs<KeyObject>(reinterpret_cast<HANDLE>(h));
  if (!key) return false;
  t.hive = key->hive;
  t.path = key->path;
  t.access = key->access;
  return true;
}

// Opens or creates a subkey and hands out a handle to it.
LONG OpenKey(HKEY hKey, LPCSTR lpSubKey, REGSAM sam, bool create, PHKEY phkResult, LPDWORD disposition) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  if (lpSubKey && lpSubKey[0] == '\\') return ERROR_BAD_PATHNAME;
  Target t;
  if (!TargetOf(hKey, t)) return ERROR_INVALID_HANDLE;
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  Hive& hive = HiveAt(s, t.hive);
  RegKey* parent = Walk(&hive.root, t.path, IsPredefined(hKey));
  if (!parent) return ERROR_KEY_DELETED;
  std::vector<std::string> sub = SplitPath(lpSubKey ? lpSubKey : "");
  bool created = false;
  RegKey* key = nullptr;
  if (create) {
    if (!Walk(parent, sub, false) && !(t.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
    std::string before = Serialize(hive);
    key = Walk(parent, sub, true, &created);
    if (created)
      if (LONG err = Save(hive, before)) return err;
  } else {
    key = Walk(parent, sub, false);
    if (!key) return ERROR_FILE_NOT_FOUND;
  }
  auto object = std::make_shared<KeyObject>();
  object->hive = t.hive;
  object->path = t.path;
  object->path.insert(object->path.end(), sub.begin(), sub.end());
  object->access = Access(sam);
  *phkResult = reinterpret_cast<HKEY>(AddHandle(object));
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

// Runs fn(hive, key) on the key of a handle under the lock, after checking the access it needs.
template <class Fn>
LONG WithKey(HKEY hKey, REGSAM needed, Fn fn) {
  Target t;
  if (!TargetOf(hKey, t)) return ERROR_INVALID_HANDLE;
  if ((t.access & needed) != needed) return ERROR_ACCESS_DENIED;
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  Hive& hive = HiveAt(s, t.hive);
  // The root of a predefined key is there even when its hive has no key of that path yet.
  RegKey* key = Walk(&hive.root, t.path, IsPredefined(hKey));
  if (!key) return ERROR_KEY_DELETED;
  return fn(hive, *key);
}

// Copies value data out as RegQueryValueEx does: the size alone without a buffer, ERROR_MORE_DATA
// with the size needed when the buffer is too small.
LONG CopyData(const RegValue& v, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
  if (lpType) *lpType = v.type;
  if (!lpcbData) return ERROR_SUCCESS;
  DWORD size = static_cast<DWORD>(v.data.size());
  if (lpData && *lpcbData < size) {
    *lpcbData = size;
    return ERROR_MORE_DATA;
  }
  if (lpData) memcpy(lpData, v.data.data(), size);
  *lpcbData = size;
  return ERROR_SUCCESS;
}

}  // namespace
}  // namespace standin::kernel

using namespace standin::kernel;

LONG WINAPI RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM samDesired,
                            const LPSECURITY_ATTRIBUTES, PHKEY phkResult, LPDWORD lpdwDisposition) {
  return OpenKey(hKey, lpSubKey, samDesired, true, phkResult, lpdwDisposition);
}

LONG WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult) {
  return OpenKey(hKey, lpSubKey, samDesired, false, phkResult, nullptr);
}

LONG WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                             LPDWORD lpcbData) {
  return WithKey(hKey, KEY_QUERY_VALUE, [&](Hive&, RegKey& key) -> LONG {
    RegValue* v = key.Value(lpValueName ? lpValueName : "");
    if (!v) return ERROR_FILE_NOT_FOUND;
    return CopyData(*v, lpType, lpData, lpcbData);
  });
}

LONG WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
  if (!lpData && cbData) return ERROR_NOACCESS;
  return WithKey(hKey, KEY_SET_VALUE, [&](Hive& hive, RegKey& key) -> LONG {
    std::string before = Serialize(hive);
    std::string name = lpValueName ? lpValueName : "";
    std::string data(reinterpret_cast<const char*>(lpData), lpData ? cbData : 0);
    if (RegValue* v = key.Value(name)) {
      v->type = dwType;
      v->data = std::move(data);
    } else {
      key.values.push_back(RegValue{name, dwType, std::move(data)});
    }
    return Save(hive, before);
  });
}

LONG WINAPI RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
  return WithKey(hKey, KEY_SET_VALUE, [&](Hive& hive, RegKey& key) -> LONG {
    std::string name = lpValueName ? lpValueName : "";
    for (auto it = key.values.begin(); it != key.values.end(); ++it)
      if (EqualNoCase(it->name, name)) {
        std::string before = Serialize(hive);
        key.values.erase(it);
        return Save(hive, before);
      }
    return ERROR_FILE_NOT_FOUND;
  });
}

LONG WINAPI RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey) {
  if (!lpSubKey) return ERROR_INVALID_PARAMETER;
  Target t;
  if (!TargetOf(hKey, t)) return ERROR_INVALID_HANDLE;
  std::vector<std::string> path = t.path;
  for (const std::string& part : SplitPath(lpSubKey)) path.push_back(part);
  if (path.empty() || (IsPredefined(hKey) && path == t.path)) return ERROR_ACCESS_DENIED;
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  Hive& hive = HiveAt(s, t.hive);
  std::vector<std::string> parentPath(path.begin(), path.end() - 1);
  RegKey* parent = Walk(&hive.root, parentPath, false);
  RegKey* key = parent ? parent->Child(path.back()) : nullptr;
  if (!key) return ERROR_FILE_NOT_FOUND;
  if (!key->children.empty()) return ERROR_ACCESS_DENIED;
  std::string before = Serialize(hive);
  for (auto it = parent->children.begin(); it != parent->children.end(); ++it)
    if (it->get() == key) {
      parent->children.erase(it);
      break;
    }
  return Save(hive, before);
}

LONG WINAPI RegEnumValueA(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, LPDWORD lpcchValueName, LPDWORD,
                          LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  if (!lpValueName || !lpcchValueName) return ERROR_INVALID_PARAMETER;
  return WithKey(hKey, KEY_QUERY_VALUE, [&](Hive&, RegKey& key) -> LONG {
    if (dwIndex >= key.values.size()) return ERROR_NO_MORE_ITEMS;
    const RegValue& v = key.values[dwIndex];
    if (v.name.size() + 1 > *lpcchValueName) return ERROR_MORE_DATA;
    memcpy(lpValueName, v.name.c_str(), v.name.size() + 1);
    *lpcchValueName = static_cast<DWORD>(v.name.size());
    return CopyData(v, lpType, lpData, lpcbData);
  });
}

LONG WINAPI RegCloseKey(HKEY hKey) {
  if (IsPredefined(hKey) || hKey == HKEY_USERS) return ERROR_SUCCESS;
  if (!standin::LookupHandleAs<KeyObject>(reinterpret_cast<HANDLE>(hKey))) return ERROR_INVALID_HANDLE;
  standin::RemoveHandle(reinterpret_cast<HANDLE>(hKey));
  return ERROR_SUCCESS;
}

void ZarvoRegistryReload(void) {
  RegistryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.hives.clear();
}
