// The sign-group list and the colour button (see sign_groups_and_swatches.h).
#include "libs/elementtool/sign_groups_and_swatches.h"

#include <string.h>

#include <commctrl.h>

#include "common/devices/device_model.h"

namespace elementtool {

// Fills a list view with sign-group codes and paints a colour button. The list side reads the
// group index for the field unit first, because the row count and codes come from the shared
// device state afterwards. It looks up the remembered code there, resets the list to that many
// rows, then sets each text by row index. The painting side works only from the item's rectangle
// and device context.
int FillSignGroupList(HWND list, ListControlDesc* desc, int fieldUnit, const char* rememberedCode) {
  if (!list || !desc) return -1;
  ReadGroupIndexTable(fieldUnit);
  const common::DeviceModelState& m = common::Devices();
  const int count = m.codeCount > 0 ? m.codeCount : 0;
  int selected = -1;
  for (int i = 0; i < count && rememberedCode; ++i)
    if (strncmp(m.codes[i].code, rememberedCode, sizeof m.codes[i].code) == 0) {
      selected = i;
      break;
    }
  ListControlResetItems(list, desc, count, selected);
  for (int i = 0; i < count; ++i) {
    // A code may fill its whole field without a closing zero, so the copy has one extra byte that
    // stays zero.
    char code[sizeof m.codes[i].code + 1] = {0};
    memcpy(code, m.codes[i].code, sizeof m.codes[i].code);
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = code;
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  return selected;
}

void DrawColorSwatchItem(const DRAWITEMSTRUCT* item, HWND, COLORREF colour, bool pressed) {
  if (!item || !item->hDC) return;
  RECT r = item->rcItem;
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FillRect(item->hDC, &r, face);
  DeleteObject(face);
  RECT frame = r;
  DrawEdge(item->hDC, &frame, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  // The colour inside the frame (two pixels wide), a pixel off it; one pixel further down and
  // right while pressed.
  const LONG shift = pressed ? 1 : 0;
  // A 40 by 20 item gives (3, 3, 37, 17) raised and (4, 4, 38, 18) pressed.
  r = {r.left + 3 + shift, r.top + 3 + shift, r.right - 3 + shift, r.bottom - 3 + shift};
  // An item six pixels wide or high, or smaller, has no inside left and keeps just face and edge.
  if (r.right <= r.left || r.bottom <= r.top) return;
  HBRUSH fill = CreateSolidBrush(colour);
  FillRect(item->hDC, &r, fill);
  DeleteObject(fill);
}

}  // namespace elementtool
