// Dates, text comparisons with Hungarian case folding, the difference test of page elements, the
// sheet size text, the empty layer-order record and symbol numbers of the certified databases.
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <windows.h>

#include "core/core.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// Upper case of the 35 Hungarian letters in Windows-1250; every other byte stays as it is.
unsigned char HungarianUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 0xE1: return 0xC1;  // á
    case 0xE9: return 0xC9;  // é
    case 0xED: return 0xCD;  // í
    case 0xF3: return 0xD3;  // ó
    case 0xF6: return 0xD6;  // ö
    case 0xF5: return 0xD5;  // ő
    case 0xFA: return 0xDA;  // ú
    case 0xFC: return 0xDC;  // ü
    case 0xFB: return 0xDB;  // ű
    default: return c;
  }
}

std::string Folded(const char* text) {
  std::string s = text ? text : "";
  for (char& c : s) c = static_cast<char>(HungarianUpper(static_cast<unsigned char>(c)));
  return s;
}

struct SheetSize {
  int width, height;
  const char* name;
};
const SheetSize kSheetSizes[] = {
    {297, 210, "A4 297x210mm"},   {210, 297, "A4 210x297mm"},   {420, 297, "A3 420x297mm"},
    {297, 420, "A3 297x420mm"},   {594, 420, "A2 594x420mm"},   {420, 594, "A2 420x594mm"},
    {594, 840, "A1 594x840mm"},   {840, 594, "A1 840x594mm"},   {1188, 840, "A0 1188x840mm"},
    {840, 1188, "A0 840x1188mm"}, {0, 0, "............."},
};

}  // namespace

int DateString(char* buffer, SYSTEMTIME t, int flags) {
  if (!buffer || !(flags & (0x4 | 0x8 | 0x10))) return 0;
  int32_t languageBit = (flags & 1) ? hubrix::kFlagForeignFirst : hubrix::kFlagForeignSecond;
  bool dayFirst = hubrix::HasSystemFlag(languageBit);
  int a = dayFirst ? t.wDay : t.wYear, c = dayFirst ? t.wYear : t.wDay;
  const char* date = dayFirst ? "%02d.%02d.%04d." : "%04d.%02d.%02d.";
  char text[64];
  int n = snprintf(text, sizeof text, date, a, t.wMonth, c);
  if (flags & 0x4) {
    // the date alone
  } else if (flags & 0x8) {
    n += snprintf(text + n, sizeof text - static_cast<size_t>(n), " %02d:%02d", t.wHour, t.wMinute);
  } else {
    n += snprintf(text + n, sizeof text - static_cast<size_t>(n), " %02d:%02d:%02d':%03d''", t.wHour, t.wMinute,
                  t.wSecond, t.wMilliseconds);
  }
  memcpy(buffer, text, static_cast<size_t>(n) + 1);
  return n;
}

int IsTextInText(const char* text, const char* part, int exact) {
  if (!text || !part) return 1;
  if (exact) return strstr(text, part) ? 0 : 1;
  return Folded(text).find(Folded(part)) != std::string::npos ? 0 : 1;
}

int IsTextIndentical(const char* a, const char* b, int exact) {
  if (!a || !b) return 0;
  if (exact) return strcmp(a, b) == 0 ? 1 : 0;
  return Folded(a) == Folded(b) ? 1 : 0;
}

int IsDiffrent(int elementFlags) {
  int32_t page = hubrix::Host() ? hubrix::Host()->page_state_flags : 0;
  bool differenceMark = (elementFlags & page & 0x10000) != 0;
  if ((page & 0x6) != 0x6) return differenceMark ? 1 : 0;
  if (differenceMark || elementFlags == 0) return 1;
  return (elementFlags & page & 0x10) ? 1 : 0;
}

void WriteDrawigSizeText(char* buffer, int size) {
  if (!buffer || size <= 0) return;
  memset(buffer, 0, static_cast<size_t>(size));
  const ApplDllVezMu* host = hubrix::Host();
  if (!host || !host->drawing_size) return;
  const DrawingSizeBlock* block = host->drawing_size;
  for (const SheetSize& s : kSheetSizes)
    if (s.width == block->sheetWidth && s.height == block->sheetHeight) {
      strncpy(buffer, s.name, static_cast<size_t>(size - 1));
      return;
    }
  snprintf(buffer, static_cast<size_t>(size), "%ix%imm", block->sheetWidth, block->sheetHeight);
}

void Sort_grafik_layers_clear(void) {
  const ApplDllVezMu* host = hubrix::Host();
  if (!host || !host->current_drawing_record || !*host->current_drawing_record) return;
  unsigned char* record = static_cast<unsigned char*>(*host->current_drawing_record);
  memset(record, 0, 8);
  record[8] = 1;
  record_write(250);
}

int SymbolNumber_From_SymbolNumber(int symbolNumber) { return symbolNumber > 2048 ? symbolNumber - 2048 : symbolNumber; }
