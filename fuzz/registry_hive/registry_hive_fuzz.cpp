// Registry hives: the input is the machine hive's file. After the registry forgets what it read,
// every key the file names is opened and its values enumerated (into full and short buffers) and
// queried by name; then a value is set and deleted, which writes the hive back.
#include <windows.h>

#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

// The key paths a hive file names on its "[path]" lines, as written.
std::vector<std::string> KeyPaths(const std::string& text) {
  std::vector<std::string> paths;
  size_t pos = 0;
  while (pos < text.size() && paths.size() < 256) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() : nl + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') paths.push_back(line.substr(1, line.size() - 2));
  }
  return paths;
}

void ReadKey(HKEY key) {
  static BYTE data[65536];
  for (DWORD i = 0; i < 1024; ++i) {
    char name[256];
    DWORD nameLength = sizeof name, type = 0, dataLength = sizeof data;
    if (RegEnumValueA(key, i, name, &nameLength, nullptr, &type, data, &dataLength) == ERROR_NO_MORE_ITEMS) break;
    BYTE small[2];
    DWORD smallLength = sizeof small;
    nameLength = 4;
    RegEnumValueA(key, i, name, &nameLength, nullptr, &type, small, &smallLength);
    nameLength = sizeof name;
    if (RegEnumValueA(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
      dataLength = sizeof data;
      RegQueryValueExA(key, name, nullptr, &type, data, &dataLength);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile("ZarvoWin32/Registry/Machine.reg", data, size)) return 0;
  ZarvoRegistryReload();
  const std::string text(reinterpret_cast<const char*>(data), size);
  ReadKey(HKEY_LOCAL_MACHINE);
  for (const std::string& path : KeyPaths(text)) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) continue;
    ReadKey(key);
    RegCloseKey(key);
  }
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Fuzz", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
      ERROR_SUCCESS) {
    const DWORD one = 1;
    RegSetValueExA(key, "Written", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
    RegDeleteValueA(key, "Written");
    RegCloseKey(key);
  }
  return 0;
}

// Hives as the registry functions write them: keys made with RegCreateKeyEx, values of each kind
// set with RegSetValueEx.
void WriteSeeds(fuzz::Seeds& seeds) {
  ZarvoRegistryReload();
  fuzz::RemoveFile("ZarvoWin32/Registry/Machine.reg");
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Brinvexo\\Strovan", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                  nullptr);
  const char path[] = "C:\\ZarvoWin32\\Strovan";
  RegSetValueExA(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof path);
  const DWORD version = 800;
  RegSetValueExA(key, "Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&version), sizeof version);
  RegCloseKey(key);
  seeds.push_back({"one_key.reg", fuzz::ReadFile("ZarvoWin32/Registry/Machine.reg")});

  RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.grf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  const BYTE binary[] = {0, 1, 0x5b, 0x5d, 0x25, 0xff};
  RegSetValueExA(key, "", 0, REG_BINARY, binary, sizeof binary);
  const char multi[] = "one\0two\0";
  RegSetValueExA(key, "Names [with] \"marks\" %", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi), sizeof multi);
  RegCloseKey(key);
  seeds.push_back({"escaped_names.reg", fuzz::ReadFile("ZarvoWin32/Registry/Machine.reg")});
}
