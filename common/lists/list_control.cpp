// Report lists: column set-up with the widths kept in "UserList.ini", and the row, selection and
// scrolling operations.
#include "common/lists/list_control.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/lists/list_internal.h"
#include "records/appl_dll_vez_mu.h"

namespace common {

void InstallRootPath(const char* relative, char* out, int size) {
  if (!out || size <= 0) return;
  std::string root;
  if (const ApplDllVezMu* host = Module().host) {
    const void* end = memchr(host->install_root, 0, sizeof host->install_root);
    root.assign(host->install_root, end ? static_cast<const char*>(end) - host->install_root
                                        : sizeof host->install_root);
  }
  snprintf(out, static_cast<size_t>(size), "%s%s", root.c_str(), relative ? relative : "");
}

namespace lists {

std::string SectionOf(const ListControlDesc* desc) {
  return std::string(desc->section, strnlen(desc->section, sizeof desc->section));
}

int ColumnsOf(const ListControlDesc* desc) {
  if (desc->column_count < 0) return 0;
  return desc->column_count > kListMaxColumns ? kListMaxColumns : desc->column_count;
}

int RowHeight(HWND list) {
  RECT rc;
  int top = ListView_GetTopIndex(list);
  if (!ListView_GetItemRect(list, top, &rc, LVIR_BOUNDS) && !ListView_GetItemRect(list, 0, &rc, LVIR_BOUNDS)) return 0;
  return rc.bottom - rc.top;
}

LPARAM ItemDataOf(HWND list, int row) {
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (!ListView_GetItem(list, &item)) return -1;
  return item.lParam;
}

void RedrawRow(HWND list, int row) {
  if (row >= 0) ListView_RedrawItems(list, row, row);
}

int InsertCallbackRow(HWND list, int row, LPARAM data, UINT state) {
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
  item.iItem = row;
  item.pszText = LPSTR_TEXTCALLBACKA;
  item.cchTextMax = 260;
  item.lParam = data;
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = state;
  int at = ListView_InsertItem(list, &item);
  // The further columns are marked as callback texts too, so that every cell is asked of the
  // owner whether or not the list view takes unset sub-items for callbacks.
  int columns = Header_GetItemCount(ListView_GetHeader(list));
  for (int column = 1; at >= 0 && column < columns; ++column)
    ListView_SetItemText(list, at, column, LPSTR_TEXTCALLBACKA);
  return at;
}

void SetHostFlag(int32_t bits) {
  if (ApplDllVezMu* host = Module().host) host->host_flags |= bits;
}

}  // namespace lists

ListControlDesc MakeListControlDesc(const char* section, int columns, int firstTitleId, int controlId,
                                    const int32_t* widths) {
  ListControlDesc d;
  memset(&d, 0, sizeof d);
  snprintf(d.section, sizeof d.section, "%s", section);
  d.column_count = columns;
  d.current_item = -1;
  d.first_title_id = firstTitleId;
  d.control_id = controlId;
  for (int i = 0; i < columns && i < kListMaxColumns; ++i) d.saved_widths[i] = d.current_widths[i] = widths[i];
  return d;
}

}  // namespace common

namespace {

using common::lists::ColumnsOf;
using common::lists::SectionOf;

std::string ButtonKey(int column) { return "Button" + std::to_string(column); }

std::string IniPath(const char* relative) {
  char path[MAX_PATH];
  common::InstallRootPath(relative, path, sizeof path);
  return path;
}

// A stored width: a decimal number of pixels, at least 0 and below the maximum tracking width.
// Anything else (missing, empty, "*", not a number) leaves the descriptor's width.
bool ParseStoredWidth(const char* text, int maxTrack, int32_t* width) {
  if (!text[0] || text[0] == '*') return false;
  char* end = nullptr;
  long value = strtol(text, &end, 10);
  if (end == text || value < 0 || value >= maxTrack) return false;
  *width = static_cast<int32_t>(value);
  return true;
}

// The text of the row that stands for an empty list: the central library's string 142, taken
// once it could be read.
const char* EmptyListText() {
  static char text[260] = {0};
  if (!text[0]) VrSysString(142, text, sizeof text);
  return text;
}

UINT SelectedState(bool select) { return select ? (LVIS_SELECTED | LVIS_FOCUSED) : 0; }

// The placeholder row goes when the first real row comes, so that it never stands beside data.
void RemovePlaceholder(HWND list, const ListControlDesc* desc) {
  if (desc->item_count > 0) return;
  for (int row = ListView_GetItemCount(list) - 1; row >= 0; --row)
    if (common::lists::ItemDataOf(list, row) == kListPlaceholderItem) ListView_DeleteItem(list, row);
}

}  // namespace

HWND InitListControlColumns(HWND dialog, HINSTANCE resources, ListControlDesc* desc, const char* iniRelativePath) {
  if (!desc) return nullptr;
  HWND list = GetDlgItem(dialog, desc->control_id);
  if (!list) return nullptr;
  if (desc->column_count > kListMaxColumns) desc->column_count = kListMaxColumns;
  int columns = ColumnsOf(desc);
  if (!desc->widths_loaded) {
    std::string path = IniPath(iniRelativePath);
    std::string section = SectionOf(desc);
    int maxTrack = GetSystemMetrics(SM_CXMAXTRACK);
    for (int i = 0; i < columns; ++i) {
      char value[260] = {0};
      GetPrivateProfileStringA(section.c_str(), ButtonKey(i).c_str(), "*", value, sizeof value, path.c_str());
      ParseStoredWidth(value, maxTrack, &desc->saved_widths[i]);
    }
  }
  for (int i = 0; i < columns; ++i) {
    desc->current_widths[i] = desc->saved_widths[i];
    char title[260] = {0};
    LoadStringA(resources, static_cast<UINT>(desc->first_title_id + i), title, sizeof title);
    LVCOLUMNA column;
    memset(&column, 0, sizeof column);
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = desc->alignments[i] == 0 ? LVCFMT_LEFT : desc->alignments[i] == 1 ? LVCFMT_CENTER : LVCFMT_RIGHT;
    column.cx = desc->saved_widths[i];
    column.pszText = title;
    column.iSubItem = i;
    if (ListView_InsertColumn(list, i, &column) < 0) return nullptr;
  }
  desc->widths_loaded = 1;
  return list;
}

void CloseListControl(HWND* list, ListControlDesc* desc, const char* iniRelativePath) {
  if (!list || !*list || !desc) return;
  int columns = ColumnsOf(desc);
  int32_t widths[kListMaxColumns] = {0};
  bool laidOut = false;
  for (int i = 0; i < columns; ++i) {
    widths[i] = ListView_GetColumnWidth(*list, i);
    if (widths[i] > 0) laidOut = true;
  }
  if (laidOut) {
    std::string path = IniPath(iniRelativePath);
    std::string section = SectionOf(desc);
    int maxTrack = GetSystemMetrics(SM_CXMAXTRACK);
    for (int i = 0; i < columns; ++i) {
      if (widths[i] == desc->saved_widths[i] || widths[i] >= maxTrack) continue;
      desc->saved_widths[i] = widths[i];
      WritePrivateProfileStringA(section.c_str(), ButtonKey(i).c_str(), std::to_string(widths[i]).c_str(),
                                 path.c_str());
    }
  }
  DestroyWindow(*list);
  *list = nullptr;
  common::lists::SetHostFlag(0x200);
}

void SetListControlColumnWidths(HWND list, ListControlDesc desc, const int32_t* widths) {
  if (!list || !widths) return;
  for (int i = 0; i < ColumnsOf(&desc); ++i) ListView_SetColumnWidth(list, i, widths[i] & 0xFFFF);
}

void ReadListColumnWidths(const DRAWITEMSTRUCT* item, ListControlDesc* desc) {
  if (!item || !desc) return;
  for (int i = 0; i < ColumnsOf(desc); ++i) desc->current_widths[i] = ListView_GetColumnWidth(item->hwndItem, i);
}

void ListControlResetItems(HWND list, ListControlDesc* desc, int count, int current) {
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  desc->item_count = count;
  desc->current_item = current;
  for (int row = 0; row < count; ++row) common::lists::InsertCallbackRow(list, row, row, SelectedState(row == current));
  ListControlShowSelected(list, desc);
}

void ListControlAddItem(HWND list, ListControlDesc* desc, int select) {
  if (!list || !desc) return;
  RemovePlaceholder(list, desc);
  int row = desc->item_count < 0 ? 0 : desc->item_count;
  if (select) desc->current_item = row;
  common::lists::InsertCallbackRow(list, row, row, SelectedState(select != 0));
  desc->item_count = row + 1;
  ListControlShowSelected(list, desc);
}

void ListControlAppendItem(HWND list, ListControlDesc* desc, LPARAM itemData) {
  if (!list || !desc) return;
  RemovePlaceholder(list, desc);
  int row = desc->item_count < 0 ? 0 : desc->item_count;
  common::lists::InsertCallbackRow(list, row, itemData, 0);
  desc->item_count = row + 1;
  ListControlShowSelected(list, desc);
}

void ListControlShowSelected(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return;
  if (desc->current_item >= 0) {
    RECT row, first, client;
    int top = ListView_GetTopIndex(list);
    if (ListView_GetItemRect(list, desc->current_item, &row, LVIR_BOUNDS) &&
        ListView_GetItemRect(list, top, &first, LVIR_BOUNDS) && GetClientRect(list, &client)) {
      int height = first.bottom - first.top;
      if (row.top < first.top)
        ListView_Scroll(list, 0, row.top - (client.top + 2 * height));
      else if (row.bottom >= client.bottom)
        ListView_Scroll(list, 0, row.bottom - (client.bottom - height));
    }
  }
  if (desc->item_count <= 0) {
    // One placeholder row at most, however often an empty list is shown.
    if (ListView_GetItemCount(list) == 0) {
      char text[260];
      snprintf(text, sizeof text, "%s", EmptyListText());
      LVITEMA item;
      memset(&item, 0, sizeof item);
      item.mask = LVIF_TEXT | LVIF_PARAM;
      item.pszText = text;
      item.lParam = kListPlaceholderItem;
      ListView_InsertItem(list, &item);
    }
    EnableWindow(list, FALSE);
  } else {
    EnableWindow(list, TRUE);
  }
}

void ListControlSelectCurrent(HWND list, ListControlDesc* desc) {
  if (!list || !desc || desc->current_item < 0) return;
  ListView_SetItemState(list, desc->current_item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListControlSetSingleSelection(HWND list, ListControlDesc* desc, int item, int flag) {
  if (!list || !desc) return;
  int rows = ListView_GetItemCount(list);
  for (int row = 0; row < rows; ++row) {
    if (row == item) continue;
    ListView_SetItemState(list, row, 0, LVIS_SELECTED | LVIS_FOCUSED);
  }
  if (flag && item >= 0 && item < rows)
    ListView_SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListControlSelectAll(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return;
  int rows = ListView_GetItemCount(list);
  for (int row = 0; row < rows; ++row)
    if (!(ListView_GetItemState(list, row, LVIS_SELECTED) & LVIS_SELECTED))
      ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
}

int ListControlIsMultiSelect(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return 0;
  int selected = 0;
  for (int row = 0; row < desc->item_count; ++row)
    if ((ListView_GetItemState(list, row, LVIS_SELECTED) & LVIS_SELECTED) && ++selected > 1) return 1;
  return 0;
}

void ListControlKeyScroll(HWND list, int item, int key) {
  if (!list || (key != VK_DOWN && key != VK_UP)) return;
  RECT row, first, client;
  int top = ListView_GetTopIndex(list);
  if (!ListView_GetItemRect(list, item, &row, LVIR_BOUNDS) || !ListView_GetItemRect(list, top, &first, LVIR_BOUNDS) ||
      !GetClientRect(list, &client))
    return;
  int height = first.bottom - first.top;
  if (key == VK_DOWN && row.bottom > client.bottom) ListView_Scroll(list, 0, height);
  if (key == VK_UP && row.top < first.top) ListView_Scroll(list, 0, -height);
}

void RedrawListVisibleItems(HWND list) {
  if (!list) return;
  int first = ListView_GetTopIndex(list);
  ListView_RedrawItems(list, first, first + ListView_GetCountPerPage(list));
}
