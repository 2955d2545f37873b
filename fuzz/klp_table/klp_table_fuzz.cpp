// The conversion tables of the Confix stand-in: the input is a ".klp" file of "\ZarvoWin32\",
// loaded as a dBase run loads it and used on a text. Whatever the file holds, a text keeps its
// length and its terminating zero, and a file that is no table converts nothing.
#include <string.h>

#include <string>

#include <confix/confix.h>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile("ZarvoWin32/fuzz.klp", data, size)) return 0;
  const int loaded = IniStringEkezetKonv("fuzz.klp");
  uint8_t table[256];
  if (loaded != (confix::ParseKlpTable(data, size, table) ? 1 : 0)) __builtin_trap();
  char text[128] = {0};
  for (int i = 0; i < 127; ++i) text[i] = static_cast<char>(1 + (i * 2 + 0x80) % 255);
  char before[128];
  memcpy(before, text, sizeof text);
  StringEkezetKonv(text);
  if (strlen(text) != 127 || text[127] != 0) __builtin_trap();
  if (!loaded && memcmp(before, text, sizeof text) != 0) __builtin_trap();
  return 0;
}

// The table the build makes from iconv, one cut short, one too long, an empty file.
void WriteSeeds(fuzz::Seeds& seeds) {
  std::string table;
  for (int b = 0; b < 256; ++b) table += static_cast<char>(b < 0x80 ? b : (b == 0xF5 ? 0x8B : '?'));
  seeds.push_back({"1250_852.klp", table});
  seeds.push_back({"short.klp", table.substr(0, 200)});
  seeds.push_back({"long.klp", table + table.substr(0, 10)});
  seeds.push_back({"empty.klp", ""});
}
