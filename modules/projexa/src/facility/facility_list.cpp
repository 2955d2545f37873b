// The facility list: one row per ".All" folder of the projects folder whose project store opens,
// with its title lines, owner and version label, and its owner-drawn rows.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/list_sorting.h>
#include <hubrix/messages.h>
#include <standin/path_map.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/pages/comparison_marks.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "core/later_parts.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "core/projexa_state.h"

namespace projexa {

namespace {

constexpr int kLabelCount = 40;
constexpr int kComparisonDisplay = 4;
constexpr int kListUnit = 20;
const char kDifferenceMarker[] = "\x0b\x0c\x0d";

// Labels of the version codes 0..39 and the end entry; the class of each beside it.
const char kVersionLabels[kLabelCount + 1][12] = {
    "Vx.xz",  "V?.??",  "V6.30L", "V6.42L", "V7.10L", "-",      "V6.00",  "V6.30",  "V6.42",  "V7.10",
    "-",      "V8.10L", "-",      "V8.10",  "-",      "V8.30L", "-",      "V8.30",  "-",      "V8.40L",
    "-",      "V8.40",  "-",      "V8.50L", "-",      "V8.50",  "-",      "V9.00L", "-",      "V9.00",
    "-",      "V9.10L", "-",      "V9.10",  "-",      "V10.1L", "-",      "V10.1",  "-",      "V10.1L",
    "!"};
const int kVersionClasses[kLabelCount] = {0, 4, 1, 1, 1, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1,
                                          3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 2, 3, 3, 3, 2};

void SetCell(HWND list, int row, int column, const char* text) {
  char buffer[64];
  snprintf(buffer, sizeof buffer, "%s", text ? text : "");
  ListView_SetItemText(list, row, column, buffer);
}

template <size_t N>
void Slot(char (&out)[N], const char* slot, size_t width) {
  size_t n = strnlen(slot, width);
  if (n >= N) n = N - 1;
  memcpy(out, slot, n);
  out[n] = 0;
}

int AddRow(HWND list, int index, const char* name, int code, const ProjectHeaderRecord& header) {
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
  Slot(line, header.name, sizeof header.name);
  SetCell(list, row, 1, line);
  Slot(line, header.second_name, sizeof header.second_name);
  SetCell(list, row, 2, line);
  char owner[32];
  Slot(owner, header.text_84, 31);
  SetCell(list, row, 3, owner[0] ? owner : State().texts.none);
  if (IsDiffrent(kComparisonDisplay) && FindFieldPageFiles(name, 1, code)) SetCell(list, row, 3, kDifferenceMarker);
  SetCell(list, row, 4, VersionLabel(code));
  return row;
}

}  // namespace

bool ReadFacilityRow(const char* name, int& code, ProjectHeaderRecord& header) {
  char path[MAX_PATH];
  MakeProjectAllFilePath(name, ".Let", path);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(kListUnit, path, 0) < 0) return false;
  // The header reader works only on an open project; the list's store counts as one for it.
  common::ProjectStoreState& stores = common::Stores();
  const bool wasOpen = stores.projectOpen;
  const ProjectHeaderRecord kept = stores.header;
  stores.projectOpen = true;
  code = GetProjectDataVersion(kListUnit);
  ReadProjectHeader(kListUnit);
  header = stores.header;
  stores.header = kept;
  stores.projectOpen = wasOpen;
  DataBaseUnitClose(kListUnit);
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

int FillProjectList(HWND list, ListControlDesc* desc, ListColumnSortState* sort, int select) {
  if (!list || !desc) return -1;
  ListView_DeleteAllItems(list);
  EnableWindow(list, TRUE);
  desc->item_count = 0;
  desc->current_item = -1;
  SystemStateBlock* system = SystemState();
  char pattern[MAX_PATH];
  snprintf(pattern, sizeof pattern, "%.*s*.All", static_cast<int>(system ? strnlen(system->projects_folder, 64) : 0),
           system ? system->projects_folder : "");
  const char* current = CurrentProjectName();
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
      if (!ReadFacilityRow(name, code, header)) continue;
      const int row = AddRow(list, desc->item_count, name, code, header);
      if (select && strcmp(name, current) == 0) desc->current_item = row;
      ++desc->item_count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  const int selected = desc->current_item;
  ListControlShowSelected(list, desc);
  if (desc->item_count == 0) {
    char text[64] = "";
    if (Resources()) LoadStringA(Resources(), 14901, text, sizeof text);
    SetCell(list, 0, 0, text);
  }
  // Selecting the row opens its facility through the list's notification.
  if (selected >= 0) ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  if (sort && desc->item_count > 0) {
    SetCompareListItemsHwnd(list);
    SetOnColumnClickColumn(list, desc, sort);
  }
  return selected;
}

int OpenFacilityRow(HWND list) {
  if (!list || !State().facility.open) return -1;
  return ListView_GetNextItem(list, -1, LVNI_SELECTED);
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

void DrawProjectListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW) return;
  if (!(item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS))) return;
  ReadListColumnWidths(item, desc);
  const int row = static_cast<int>(item->itemID);
  char label[64] = "";
  ListView_GetItemText(list, row, 4, label, sizeof label);
  char owner[64] = "";
  ListView_GetItemText(list, row, 3, owner, sizeof owner);
  const int cls = VersionClassOfLabel(label);
  const bool difference = IsDiffrent(kComparisonDisplay) && strcmp(owner, kDifferenceMarker) == 0;
  const UINT state = ListView_GetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED);
  const RowLook look = {cls, (state & LVIS_SELECTED) != 0, (state & LVIS_FOCUSED) != 0,
                        item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem), difference};
  COLORREF back = 0, fore = 0;
  RowColours(look, back, fore);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkColor(dc, back);
  SetTextColor(dc, fore);
  RECT cell = item->rcItem;
  if (item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)) {
    char text[260] = "";
    ListView_GetItemText(list, row, 0, text, sizeof text);
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell, DT_LEFT);
    return;
  }
  char name[64] = "";
  ListView_GetItemText(list, row, 0, name, sizeof name);
  const bool isCurrent = strcmp(name, CurrentProjectName()) == 0;
  const Ond* ond = TheOnd();
  for (int column = 0; column < desc->column_count && column < 5; ++column) {
    cell.right = cell.left + desc->current_widths[column];
    char text[260] = "";
    ListView_GetItemText(list, row, column, text, sizeof text);
    if (column == 3 && difference) {
      DrawDifferenceMarkText(dc, &cell);
    } else {
      if (column == 4 && isCurrent && ond && ond->project_version_code > 24) {
        if (ond->single_line_project_kind == 1) strcat(text, " Corvel/Taldor");
        if (ond->single_line_project_kind == 2) strcat(text, " Quarn Brasko");
      }
      const int align = desc->alignments[column];
      const UINT format = align == 0 ? DT_LEFT : align == 1 ? DT_CENTER : DT_RIGHT;
      DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell, format);
    }
    cell.left = cell.right;
  }
}

}  // namespace projexa
