// The planning-time record of a field store and its list.
#include "panel/planning_time.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"

namespace projexa {

namespace {

constexpr size_t kEntriesAt = 7;
constexpr uint8_t kFirstName = 254;   // a 37-byte name follows
constexpr uint8_t kSecondName = 253;  // a 31-byte name follows
constexpr uint8_t kWorkPeriod = 252;  // year (16 bits), month, day, seconds (32 bits)
constexpr size_t kFirstNameBytes = 37;
constexpr size_t kSecondNameBytes = 31;
constexpr size_t kPeriodBytes = 8;

std::string Hours(long long seconds) { return std::to_string(seconds / 3600) + "h"; }
std::string Minutes(long long seconds) { return std::to_string(seconds / 60 % 60) + "'"; }
std::string Seconds(long long seconds) { return std::to_string(seconds % 60) + "''"; }

std::string Name(const uint8_t* at, size_t width, bool shifted) {
  char text[40] = {0};
  memcpy(text, at, width);
  if (shifted) UnshiftNameText(text, static_cast<int>(width));
  return std::string(text, strnlen(text, width));
}

}  // namespace

void UnshiftNameText(char* text, int length) {
  if (!text) return;
  int k = 0;
  for (int i = 0; i < length && text[i]; ++i) {
    text[i] = static_cast<char>(static_cast<uint8_t>(text[i]) - k + 32);
    k = k == 32 ? 0 : k + 1;
  }
}

std::vector<PlaningTimeRow> ReadPlaningTimeRows(const uint8_t* record, size_t size) {
  std::vector<PlaningTimeRow> rows;
  if (!record || size < kEntriesAt) return rows;
  const bool shifted = memcmp(record, "V8.00", 6) == 0;
  if (!shifted && memcmp(record, "V7.00", 6) != 0) return rows;
  std::string first, second;
  long long total = 0, last = 0;
  // Each entry is read only when its marker and its bytes lie within the record.
  for (size_t at = kEntriesAt; at < size;) {
    const uint8_t marker = record[at];
    const size_t width = marker == kFirstName    ? kFirstNameBytes
                         : marker == kSecondName ? kSecondNameBytes
                         : marker == kWorkPeriod ? kPeriodBytes
                                                 : 0;
    if (width == 0 || at + 1 + width > size) break;
    const uint8_t* body = record + at + 1;
    at += 1 + width;
    if (marker == kFirstName) {
      first = Name(body, width, shifted);
      continue;
    }
    if (marker == kSecondName) {
      second = Name(body, width, shifted);
      continue;
    }
    int16_t year;
    int32_t seconds;
    memcpy(&year, body, sizeof year);
    memcpy(&seconds, body + 4, sizeof seconds);
    char date[32];
    snprintf(date, sizeof date, "%4i.%2i.%2i.", year, body[2], body[3]);
    for (char* c = date; *c; ++c)
      if (*c == ' ') *c = '0';
    rows.push_back({{first, second, date, Hours(seconds), Minutes(seconds), Seconds(seconds)}});
    total += seconds;
    last = seconds;
  }
  if (total > last) {
    const std::string rule(18, '_');
    rows.push_back({{std::string(37, '_'), std::string(33, '_'), rule, rule, rule, rule}});
    rows.push_back({{"\xd6sszegzett tervez\xe9si id\xf5:", "", "", Hours(total), Minutes(total), Seconds(total)}});
  }
  return rows;
}

void FillPlaningTimeList(HWND list, int, ListControlDesc* desc) {
  void* block = nullptr;
  if (!ZarvoMemLock(&block, kPlaningTimeBytes)) return;
  int length = 0;
  const int read = DataBaseSegmensRead(common::Stores().fieldUnit, 0, 10, 1, block, kPlaningTimeBytes, &length);
  if (read >= 0 && desc) {
    desc->item_count = 0;
    desc->current_item = -1;
    if (list) {
      ListView_DeleteAllItems(list);
      const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
      const std::vector<PlaningTimeRow> rows = ReadPlaningTimeRows(static_cast<const uint8_t*>(block), size);
      for (const PlaningTimeRow& r : rows) {
        char text[64];
        snprintf(text, sizeof text, "%s", r.columns[0].c_str());
        LVITEMA item;
        memset(&item, 0, sizeof item);
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = desc->item_count;
        item.pszText = text;
        item.lParam = desc->item_count;
        const int row = ListView_InsertItem(list, &item);
        for (int column = 1; column < 6; ++column) {
          snprintf(text, sizeof text, "%s", r.columns[column].c_str());
          ListView_SetItemText(list, row, column, text);
        }
        ++desc->item_count;
      }
    }
  }
  ZarvoMemFree(&block);
}

}  // namespace projexa
