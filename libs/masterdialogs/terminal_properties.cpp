// The terminal texts and the property list (see terminal_properties.h).
#include "libs/masterdialogs/terminal_properties.h"

#include <string.h>

#include "common/lists/place_list.h"
#include "common/masterdata/masterdata_files.h"
#include "libs/masterdialogs/terminal_records.h"
#include "records/ond.h"

namespace datora {

void LoadTerminalTexts(HINSTANCE resources, TerminalTexts& t) {
  struct Entry {
    int id;
    char* buffer;
    size_t size;
  };
  const Entry entries[] = {{1402, t.none, sizeof t.none},           {1401, t.all, sizeof t.all},
                           {1364, t.separable, sizeof t.separable}, {1365, t.shortable, sizeof t.shortable},
                           {1366, t.combable, sizeof t.combable},   {1367, t.railable, sizeof t.railable}};
  for (const Entry& entry : entries) {
    char text[64] = {0};
    if (LoadStringA(resources, static_cast<UINT>(entry.id), text, sizeof text) > 0)
      common::CopyFieldText(entry.buffer, entry.size, text, entry.size - 1);
  }
}

std::string TerminalTiersWord(const Ond* ond) {
  constexpr size_t kTiersWordAt = 5911, kTiersWordBytes = 16;
  if (!ond || !ond->common_texts) return std::string();
  const char* word = reinterpret_cast<const char*>(ond->common_texts) + kTiersWordAt;
  return std::string(word, strnlen(word, kTiersWordBytes));
}

void FillTerminalPropertyList(HWND list, const uint8_t* typeRecord, const TerminalTexts& texts, bool withBreakable) {
  if (!list) return;
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const char* names[] = {withBreakable ? texts.separable : "", texts.shortable, texts.combable, texts.railable};
  int rows = 0;
  for (int bit = 1; bit <= 4; ++bit)
    if (typeRecord && (typeRecord[kTypeProperties] & (1 << bit))) {
      const LRESULT row = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[bit - 1]));
      SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(row), bit);
      ++rows;
    }
  for (; rows < 4; ++rows) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
}

void DrawTerminalPropertyItem(const DRAWITEMSTRUCT* item) {
  if (!item || static_cast<int>(item->itemID) < 0) return;
  HBRUSH grey = CreateSolidBrush(RGB(218, 218, 218));
  FillRect(item->hDC, &item->rcItem, grey);
  DeleteObject(grey);
  const int bit = static_cast<int>(item->itemData);
  if (bit >= 1 && bit <= 4) DrawSorLecBitmap(item->hDC, item->rcItem.left + 1, item->rcItem.top, 0, item->rcItem.bottom, bit);
  char text[64] = {0};
  SendMessageA(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(text));
  SetBkMode(item->hDC, TRANSPARENT);
  TextOutA(item->hDC, item->rcItem.left + 19, item->rcItem.top + 1, text, static_cast<int>(strlen(text)));
}

}  // namespace datora
