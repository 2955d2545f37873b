// The element tools' rows (see tool_rows.h).
#include "libs/elementtool/tool_rows.h"

#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "libs/elementtool/element_tool_frame.h"
#include "records/appl_dll_vez_mu.h"

namespace elementtool {

// Supplies what the tools' lists are filled from: label texts, rows, the layer name and a list's
// total width. Labels are built as strings and handed to the row function, which inserts the row
// and then sets its value. The descriptor's item count is the next insert position, so it must
// match the rows already in the list.
std::string SharedToolText(int id, const char* tail) {
  char text[260] = {};
  VrSysString(id, text, sizeof text - 8);
  return std::string(text) + tail;
}

void AddToolRow(HWND list, ListControlDesc& desc, int parameter, const std::string& label, const std::string& value) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = desc.item_count;
  item.lParam = static_cast<LPARAM>(parameter);
  item.pszText = const_cast<char*>(label.c_str());
  // The value goes to the index the control returns, since a sorting list may place the row
  // elsewhere.
  const int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  LVITEMA second{};
  second.iSubItem = 1;
  second.pszText = const_cast<char*>(value.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&second));
  ++desc.item_count;
}

std::string CurrentRecordLayerName() {
  const ApplDllVezMu* host = common::Module().host;
  const int layer = get_record_layer();
  // Layers count from 1 and the names from 0.
  if (!host || !host->drawing_size || layer < 1 || layer > DC_LAYER_COUNT) return std::string();
  const char* name = host->drawing_size->layerNames[layer - 1];
  // The length is bounded because a name may fill its field without a zero.
  return std::string(name, strnlen(name, sizeof host->drawing_size->layerNames[0]));
}

int ToolListWidth(int which) {
  if (which < 0) return 0;
  const ListControlDesc& d = ToolListDescriptor(which);
  int w = 0;
  for (int i = 0; i < d.column_count; ++i) w += d.saved_widths[i];
  return w;
}

}  // namespace elementtool
