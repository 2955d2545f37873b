// The projects of the projects folder in the choosing lists (see project_list.h).
#include "common/project/project_list.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/list_sorting.h>
#include <standin/path_map.h>
#include <tabulon.h>

#include "common/base/version_text.h"
#include "common/lists/list_control.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"

namespace common {

namespace {

constexpr int kLabelCount = 40;
// Labels of the version codes 0..39 and the end entry; the class of each beside it.
const char kVersionLabels[kLabelCount + 1][12] = {
    "Vx.xz",  "V?.??",  "V6.30L", "V6.42L", "V7.10L", "-",      "V6.00",  "V6.30",  "V6.42",  "V7.10",
    "-",      "V8.10L", "-",      "V8.10",  "-",      "V8.30L", "-",      "V8.30",  "-",      "V8.40L",
    "-",      "V8.40",  "-",      "V8.50L", "-",      "V8.50",  "-",      "V9.00L", "-",      "V9.00",
    "-",      "V9.10L", "-",      "V9.10",  "-",      "V10.1L", "-",      "V10.1",  "-",      "V10.1L",
    "!"};
const int kVersionClasses[kLabelCount] = {0, 4, 1, 1, 1, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1,
                                          3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 2, 3, 3, 3, 2};

constexpr int kCurrentCode = 39;
constexpr int kLastConvertedCode = 35;
constexpr int kToBeConvertedCode = 1;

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
  SetProjectListCell(list, row, 4, VersionLabel(code));
  return row;
}

}  // namespace

void SetProjectListCell(HWND list, int row, int column, const char* text) {
  char buffer[64];
  snprintf(buffer, sizeof buffer, "%s", text ? text : "");
  ListView_SetItemText(list, row, column, buffer);
}

int FillProjectListRows(HWND list, ListControlDesc* desc, ListColumnSortState* sort, const ProjectListFill& fill) {
  if (!list || !desc) return -1;
  ListView_DeleteAllItems(list);
  EnableWindow(list, TRUE);
  desc->item_count = 0;
  desc->current_item = -1;
  char pattern[MAX_PATH];
  snprintf(pattern, sizeof pattern, "%.*s*.All", static_cast<int>(strnlen(fill.projectsFolder, 64)), fill.projectsFolder);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
      char name[33];
      FacilityNameOfFolder(found.cFileName, name);
      if (!IsPlainFacilityName(name)) continue;
      int code = 0;
      ProjectHeaderRecord header;
      if (!ReadFacilityRow(name, fill.unit, code, header)) {
        if (fill.unreadable) fill.unreadable(name);
        continue;
      }
      if (fill.accept && !fill.accept(name, code)) continue;
      const int row = AddProjectListRow(list, desc->item_count, name, code, header, fill.noText);
      if (fill.decorate) fill.decorate(list, row, name, code);
      if (fill.current && fill.current[0] && strcmp(name, fill.current) == 0) desc->current_item = row;
      ++desc->item_count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  const int selected = desc->current_item;
  ListControlShowSelected(list, desc);
  if (desc->item_count == 0) SetProjectListCell(list, 0, 0, fill.placeholder);
  if (selected >= 0) ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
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
  char label[64] = "";
  ListView_GetItemText(list, row, 4, label, sizeof label);
  const UINT state = ListView_GetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED);
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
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
    if (!cell || !cell(dc, &rect, column, text, sizeof text)) {
      const int align = desc->alignments[column];
      const UINT format = align == 0 ? DT_LEFT : align == 1 ? DT_CENTER : DT_RIGHT;
      DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &rect, format);
    }
    rect.left = rect.right;
  }
}

bool ReadFacilityRow(const char* name, int unit, int& code, ProjectHeaderRecord& header) {
  char path[MAX_PATH];
  MakeProjectAllFilePath(name, ".Let", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(unit, path, 0) < 0) return false;
  // The header reader works only on an open project; the list's store counts as one for it.
  common::ProjectStoreState& stores = common::Stores();
  const bool wasOpen = stores.projectOpen;
  const ProjectHeaderRecord kept = stores.header;
  stores.projectOpen = true;
  code = GetProjectDataVersion(unit);
  ReadProjectHeader(unit);
  header = stores.header;
  stores.header = kept;
  stores.projectOpen = wasOpen;
  DataBaseUnitClose(unit);
  return true;
}

const char* VersionLabel(int code) { return code >= 0 && code < kLabelCount ? kVersionLabels[code] : kVersionLabels[0]; }

int VersionClassOfLabel(const char* label) {
  if (!label) return 0;
  for (int i = 0; i < kLabelCount && strcmp(kVersionLabels[i], "!") != 0; ++i)
    if (strncmp(label, kVersionLabels[i], 12) == 0) return kVersionClasses[i];
  return 0;
}

bool IsPlainFacilityName(const char* name) { return name && name[0] != '.' && standin::IsPlainName(name); }

void FacilityNameOfFolder(const char* folder, char (&name)[33]) {
  memset(name, 0, sizeof name);
  if (!folder || folder[0] == '.') return;
  size_t n = 0;
  while (folder[n] && n < 32 && !(n > 0 && folder[n] == '.')) ++n;
  memcpy(name, folder, n);
}

const char* VersionUpgradeNote(int code) {
  if (code == kCurrentCode) return "V10.1";
  if (code == kLastConvertedCode || code == kToBeConvertedCode) return "-->V10.1";
  if (code <= 0 || code >= kLabelCount) return "!";
  return kVersionClasses[code] == 1 ? "-->V10.1" : "-";
}

void RowColours(const RowLook& look, COLORREF& back, COLORREF& fore) {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const COLORREF red = RGB(255, 0, 0), black = RGB(0, 0, 0);
  back = window, fore = black;
  if (look.selected) {
    back = RGB(0, 0, 127), fore = RGB(255, 255, 255);
  } else if (look.focused) {
    back = RGB(127, 127, 127), fore = black;
  } else if (look.placeholder) {
    back = RGB(192, 192, 192), fore = red;
  } else if (look.versionClass == 0) {
    back = RGB(255, 230, 230), fore = red;
  } else if (look.versionClass == 2) {
    back = look.difference ? RGB(255, 230, 220) : window, fore = look.difference ? red : black;
  } else if (look.versionClass == 3) {
    back = window, fore = red;
  } else if (look.versionClass == 4) {
    back = RGB(230, 255, 230), fore = red;
  } else if (look.difference) {
    back = RGB(243, 233, 196), fore = RGB(255, 64, 0);
  } else {
    back = RGB(230, 255, 230), fore = RGB(0, 64, 0);
  }
}

}  // namespace common
