// The Confix stand-in (see confix/confix.h).
#include "confix/confix.h"

#include <string.h>

#include <string>

#include <drawcore.h>

namespace confix {

ZARVO_EXPORT bool ParseKlpTable(const uint8_t* data, size_t size, uint8_t table[256]) {
  if (!data || size != 256) return false;
  memcpy(table, data, 256);
  // A byte that would become 0 would end the text early: it stays as it was.
  for (int b = 1; b < 256; ++b)
    if (table[b] == 0) table[b] = static_cast<uint8_t>(b);
  table[0] = 0;
  return true;
}

}  // namespace confix

namespace {

uint8_t g_table[256];
bool g_loaded = false;

void IdentityTable() {
  for (int b = 0; b < 256; ++b) g_table[b] = static_cast<uint8_t>(b);
  g_loaded = false;
}

// The table file's bytes (at most 257 read, so that a longer file shows as one); false when the file
// cannot be read.
bool ReadTableFile(const std::string& path, std::string* bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char buffer[257];
  DWORD read = 0;
  const BOOL ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr);
  CloseHandle(file);
  if (!ok) return false;
  bytes->assign(buffer, read);
  return true;
}

}  // namespace

WIN32_API int IniStringEkezetKonv(const char* tableName) {
  IdentityTable();
  if (!tableName || !tableName[0] || strpbrk(tableName, "\\/:") || strcmp(tableName, "..") == 0) return 0;
  char path[MAX_PATH] = {0};
  if (!InsertDriveName((std::string("\\ZarvoWin32\\") + tableName).c_str(), path, sizeof path)) return 0;
  std::string bytes;
  if (!ReadTableFile(path, &bytes)) return 0;
  uint8_t table[256];
  if (!confix::ParseKlpTable(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), table)) return 0;
  memcpy(g_table, table, sizeof table);
  g_loaded = true;
  return 1;
}

#if !CONFIX_WITHOUT_CONVERT
WIN32_API void StringEkezetKonv(char* text) {
  if (!text || !g_loaded) return;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) *p = g_table[*p];
}
#endif
