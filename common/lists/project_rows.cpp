// The projects folder's list rows (see project_rows.h).
#include "common/lists/project_rows.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/list_sorting.h>

#include "common/base/version_text.h"
#include "common/lists/list_control.h"

namespace common {

namespace {

// The name goes into column 0 with the insertion; the other cells need an existing row and follow
// through SetProjectListCell.
int AddProjectListRow(HWND list, int index, const char* name, int code, const ProjectHeaderRecord& header,
                      const char* noText) {
  char text[64];
  snprintf(text, sizeof text, "%s", name);
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = index;
  item.pszText = text;
  item.lParam = index;
  const int row = ListView_InsertItem(list, &item);
  char line[38];
  SlotText(line, header.name, sizeof header.name);
  SetProjectListCell(list, row, 1, line);
  SlotText(line, header.second_name, sizeof header.second_name);
  SetProjectListCell(list, row, 2, line);
  char third[32];
  SlotText(third, header.text_84, 31);
  SetProjectListCell(list, row, 3, third[0] ? third : noText);
  // Column 4 is more than display: DrawProjectListRow reads this label back to choose the row's
  // colours.
  SetProjectListCell(list, row, 4, VersionLabel(code));
  return row;
}

}  // namespace

// A null text clears the cell. The copy is needed because the list-view macro takes a non-const
// pointer; it cuts the text at 63 characters.
void SetProjectListCell(HWND list, int row, int column, const char* text) {
  char buffer[64];
  snprintf(buffer, sizeof buffer, "%s", text ? text : "");
  ListView_SetItemText(list, row, column, buffer);
}

int FillProjectListRows(HWND list, ListControlDesc* desc, ListColumnSortState* sort, const ProjectListFill& fill) {
  if (!list || !desc) return -1;
  ListView_DeleteAllItems(list);
  // Enabled again on each refill, as an earlier empty result may have left the list disabled.
  EnableWindow(list, TRUE);
  desc->item_count = 0;
  desc->current_item = -1;
  char pattern[MAX_PATH];
  // At most 64 bytes of the folder are read, so it may be an unterminated slot. The mask is
  // appended directly: without the final separator the folder's name would become part of the
  // pattern.
  snprintf(pattern, sizeof pattern, "%.*s*.All", static_cast<int>(strnlen(fill.projectsFolder, 64)), fill.projectsFolder);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // The mask also matches plain files, which are no projects.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
      char name[33];
      FacilityNameOfFolder(found.cFileName, name);
      if (!IsPlainFacilityName(name)) continue;
      int code = 0;
      ProjectHeaderRecord header;
      if (!ReadFacilityRow(name, fill.unit, code, header)) {
        // An unreadable store is reported before accept is asked, so accept sees only stores that
        // were read, along with their code.
        if (fill.unreadable) fill.unreadable(name);
        continue;
      }
      if (fill.accept && !fill.accept(name, code)) continue;
      // item_count doubles as the next insert index. It grows only after a row is added, so
      // skipped folders leave no gaps.
      const int row = AddProjectListRow(list, desc->item_count, name, code, header, fill.noText);
      if (fill.decorate) fill.decorate(list, row, name, code);
      // The comparison is case-sensitive, and an empty or null current name matches no row.
      if (fill.current && fill.current[0] && strcmp(name, fill.current) == 0) desc->current_item = row;
      ++desc->item_count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  const int selected = desc->current_item;
  ListControlShowSelected(list, desc);
  // No row was inserted in this function, so row 0 is the placeholder and exists only once
  // ListControlShowSelected has run; the text can't be set earlier.
  if (desc->item_count == 0) SetProjectListCell(list, 0, 0, fill.placeholder);
  if (selected >= 0) ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // An empty list is not sorted, its single row being the placeholder.
  if (sort && desc->item_count > 0) {
    SetCompareListItemsHwnd(list);
    SetOnColumnClickColumn(list, desc, sort);
  }
  return selected;
}

void DrawProjectListRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, bool difference,
                        const std::function<bool(HDC dc, RECT* cell, int column, char* text, int size)>& cell) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW) return;
  if (!(item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS))) return;
  ReadListColumnWidths(item, desc);
  const int row = static_cast<int>(item->itemID);
  // The version class comes from the row's own cell, so the colours stay right after rows are
  // sorted into another order.
  char label[64] = "";
  ListView_GetItemText(list, row, 4, label, sizeof label);
  const UINT state = ListView_GetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED);
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  // Filled by position, so the order of these values must match the field order of RowLook.
  const RowLook look = {VersionClassOfLabel(label), (state & LVIS_SELECTED) != 0, (state & LVIS_FOCUSED) != 0,
                        placeholder, difference};
  COLORREF back = 0, fore = 0;
  RowColours(look, back, fore);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkColor(dc, back);
  SetTextColor(dc, fore);
  RECT rect = item->rcItem;
  // The placeholder uses the full row rectangle and skips the cell callback.
  if (placeholder) {
    char text[260] = "";
    ListView_GetItemText(list, row, 0, text, sizeof text);
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &rect, DT_LEFT);
    return;
  }
  for (int column = 0; column < desc->column_count && column < 5; ++column) {
    rect.right = rect.left + desc->current_widths[column];
    char text[260] = "";
    ListView_GetItemText(list, row, column, text, sizeof text);
    // The callback gets the writable buffer, and the length is taken after it returns, so a text
    // it changes is drawn at its new length.
    if (!cell || !cell(dc, &rect, column, text, sizeof text)) {
      const int align = desc->alignments[column];
      // Alignment 0 is left and 1 is centre; any other value draws to the right.
      const UINT format = align == 0 ? DT_LEFT : align == 1 ? DT_CENTER : DT_RIGHT;
      DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &rect, format);
    }
    // Advances even when the callback painted the cell. The callback holds a pointer to this
    // rectangle, so a changed right edge would shift the columns after it.
    rect.left = rect.right;
  }
}

}  // namespace common
