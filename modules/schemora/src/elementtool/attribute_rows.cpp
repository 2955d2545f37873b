// The rows of the element tool's attribute list (see attribute_rows.h).
#include "elementtool/attribute_rows.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/messages.h>

#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

void AddAttributeRow(HWND list, ListControlDesc& desc, uint32_t flags, const char* label, const char* value) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = desc.item_count;
  item.lParam = static_cast<LPARAM>(flags);
  item.pszText = const_cast<char*>(label ? label : "");
  const int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  LVITEMA second{};
  second.iSubItem = 1;
  second.pszText = const_cast<char*>(value ? value : "");
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&second));
  ++desc.item_count;
}

void SharedRowText(int id, char* out, int size) {
  if (size < 1) return;
  out[0] = 0;
  VrSysString(id, out, size);
}

void SharedRowLabel(int id, char* out, int size) {
  if (size < 2) return;
  SharedRowText(id, out, size - 1);
  strcat(out, ":");
}

std::string SharedRowString(int id) {
  char text[260];
  SharedRowText(id, text, sizeof text);
  return text;
}

std::string SharedRowLabelString(int id) { return SharedRowString(id) + ":"; }

std::string RowNumberText(const char* format, int value) {
  char text[32];
  snprintf(text, sizeof text, format, value);
  return text;
}

std::string RecordFieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

const char* ConstructionStateRowText(int state) {
  static const char* const kStates[] = {"Megl\xe9v\xf5.......", "Felhaszn\xe1lt.......", "Bontand\xf3........",
                                        "Cser\xe9lend\xf5........"};
  return state >= 1 && state <= 4 ? kStates[state - 1] : nullptr;
}

const char* MakerRowLabel(bool certified) { return certified ? "Gy\xe1rt\xf3:" : "Adatb\xe1zis:"; }

}  // namespace schemora
