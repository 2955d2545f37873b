// Sorting and row drawing of the report lists: the sort image list, the columns with their sort
// arrow, the sort state kept in the lists' INI file, header clicks that sort the rows by the texts
// held in the list, and the owner-drawn rows.
#include <hubrix/list_sorting.h>

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <windows.h>

#include <commctrl.h>

#include "common/lists/list_control.h"
#include "core/core.h"
#include "list_sorting_images.h"

namespace {

constexpr int kTextSize = 260;

struct SortingState {
  HIMAGELIST images = nullptr;  // the three sort arrows, made on first use
  HWND compareList = nullptr;   // the list whose texts CompareListItemTexts reads
};

SortingState& State() {
  static SortingState state;
  return state;
}

int ColumnsOf(const ListControlDesc* desc) {
  if (!desc || desc->column_count < 0) return 0;
  return desc->column_count > LIST_SORT_MAX_COLUMNS ? LIST_SORT_MAX_COLUMNS : desc->column_count;
}

std::string IniPath(const char* iniName) {
  char path[MAX_PATH];
  hubrix::InstallationPath(iniName, path, sizeof path);
  return path;
}

std::string SectionOf(const ListControlDesc* desc) {
  return std::string(desc->section, strnlen(desc->section, sizeof desc->section));
}

std::string ReadKey(const char* section, const char* key, const char* iniName) {
  char value[20] = {0};
  GetPrivateProfileStringA(section ? section : "", key, "*", value, sizeof value, IniPath(iniName).c_str());
  return value;
}

void WriteKey(const char* section, const char* key, const char* value, const char* iniName) {
  WritePrivateProfileStringA(section ? section : "", key, value, IniPath(iniName).c_str());
}

// The number a stored text starts with; false when it starts with none.
bool NumberOf(const std::string& text, long* number) {
  char* end = nullptr;
  *number = strtol(text.c_str(), &end, 10);
  return end != text.c_str();
}

int ColumnImage(HWND list, int column) {
  LVCOLUMNA c;
  memset(&c, 0, sizeof c);
  c.mask = LVCF_IMAGE;
  if (!ListView_GetColumn(list, column, &c)) return LIST_SORT_IMAGE_NONE;
  return c.iImage;
}

// Shows the image on the right side of the column's title, keeping its alignment.
void SetColumnImage(HWND list, int column, int image) {
  LVCOLUMNA c;
  memset(&c, 0, sizeof c);
  c.mask = LVCF_FMT;
  if (!ListView_GetColumn(list, column, &c)) return;
  c.mask = LVCF_FMT | LVCF_IMAGE;
  c.fmt |= LVCFMT_IMAGE | LVCFMT_BITMAP_ON_RIGHT;
  c.iImage = image;
  ListView_SetColumn(list, column, &c);
}

// The image a column is created with: the arrow opposite to the stored direction, which the first
// application of the stored sort turns round while it sorts.
int CreationImage(int direction) {
  return direction == LIST_SORT_DESCENDING ? LIST_SORT_IMAGE_UP
         : direction == LIST_SORT_ASCENDING ? LIST_SORT_IMAGE_DOWN
                                             : LIST_SORT_IMAGE_NONE;
}

int CALLBACK CompareListItemTexts(LPARAM first, LPARAM second, LPARAM parameter);

void SortRows(HWND list, int parameter) { (void)ListView_SortItems(list, CompareListItemTexts, parameter); }

NMLISTVIEW ClickOn(HWND list, int column) {
  NMLISTVIEW click;
  memset(&click, 0, sizeof click);
  click.hdr.hwndFrom = list;
  click.hdr.code = LVN_COLUMNCLICK;
  click.iItem = -1;
  click.iSubItem = column;
  return click;
}

// The column texts of the row with the item parameter, upper-cased; empty when there is none.
std::string UpperText(HWND list, LPARAM parameter, int column) {
  LVFINDINFOA find;
  memset(&find, 0, sizeof find);
  find.flags = LVFI_PARAM;
  find.lParam = parameter;
  int row = ListView_FindItem(list, -1, &find);
  char text[kTextSize] = {0};
  if (row >= 0) ListView_GetItemText(list, row, column, text, kTextSize - 1);
  for (char* c = text; *c; ++c) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
  return text;
}

// The list of the descriptor, its columns created through the framework's column set-up (widths
// from the INI file), the sort image list set.
HWND CreateColumns(HWND dialog, HINSTANCE resources, ListControlDesc* desc, const char* iniName) {
  HWND list = InitListControlColumns(dialog, resources, desc, iniName);
  if (!list) return nullptr;
  LoadListContrlImageList();
  (void)ListView_SetImageList(list, State().images, LVSIL_SMALL);
  return list;
}

// The compare callback of the sorts: the texts of column |parameter| - 1 of the two rows, upper-cased
// and compared byte-wise; reversed for a negative parameter. 0 while no list is chosen.
int CALLBACK CompareListItemTexts(LPARAM first, LPARAM second, LPARAM parameter) {
  HWND list = State().compareList;
  if (!list || parameter == 0 || !IsWindow(list)) return 0;
  int column = static_cast<int>(parameter < 0 ? -parameter : parameter) - 1;
  int c = strcmp(UpperText(list, first, column).c_str(), UpperText(list, second, column).c_str());
  int result = c < 0 ? -1 : c > 0 ? 1 : 0;
  return parameter < 0 ? -result : result;
}

}  // namespace

void hubrix::FreeListSortImages() {
  SortingState& s = State();
  if (s.images) ImageList_Destroy(s.images);
  s.images = nullptr;
}

void LoadListContrlImageList(void) {
  SortingState& s = State();
  if (s.images) return;
  s.images = ImageList_Create(10, 10, ILC_COLOR | ILC_MASK, 3, 0);
  if (!s.images) return;
  for (const char* name : {"ButtonNoSortIco", "ButtonUpIco", "ButtonDownIco"}) {
    HICON icon = static_cast<HICON>(LoadImageA(hubrix::Resources(), name, IMAGE_ICON, 10, 10, 0));
    ImageList_AddIcon(s.images, icon);
    if (icon) DestroyIcon(icon);
  }
}

int LoadListControlSortSet(const char* section, ListSortState* state, const char* iniName) {
  if (!state) return LIST_SORT_NONE;
  if (!state->loaded) {
    long number = 0;
    if (NumberOf(ReadKey(section, "Sorting", iniName), &number) && (number == 1 || number == 2))
      state->direction = static_cast<int32_t>(number);
    state->lastDirection = state->direction;
    state->loaded = 1;
  }
  return state->direction;
}

void LoadListControlSortSetColumn(const ListControlDesc* desc, ListColumnSortState* state, const char* iniName) {
  if (!desc || !state || state->loaded) return;
  std::string section = SectionOf(desc);
  long number = 0;
  if (NumberOf(ReadKey(section.c_str(), "SortColumn", iniName), &number) && number >= 0 &&
      number < ColumnsOf(desc) && state->sortable[number] == 1)
    state->column = static_cast<uint8_t>(number);
  std::string sorting = ReadKey(section.c_str(), "Sorting", iniName);
  if (sorting == "+")
    state->direction = LIST_SORT_ASCENDING;
  else if (sorting == "-")
    state->direction = LIST_SORT_DESCENDING;
  else if (!sorting.empty() && sorting != "*")
    state->direction = LIST_SORT_NONE;
  state->lastColumn = state->column;
  state->lastDirection = state->direction;
  state->loaded = 1;
}

int SaveListControlSortSet(const char* section, ListSortState* state, const char* iniName) {
  if (!state) return LIST_SORT_NONE;
  if (state->direction != state->lastDirection) {
    WriteKey(section, "Sorting", std::to_string(state->direction).c_str(), iniName);
    state->lastDirection = state->direction;
  }
  return state->direction;
}

void SaveListControlSortSetColumn(const char* section, ListColumnSortState* state, const char* iniName) {
  if (!state) return;
  if (state->column != state->lastColumn) {
    WriteKey(section, "SortColumn", std::to_string(state->column).c_str(), iniName);
    state->lastColumn = state->column;
  }
  if (state->direction != state->lastDirection) {
    const char* text = state->direction == LIST_SORT_ASCENDING    ? "+"
                       : state->direction == LIST_SORT_DESCENDING ? "-"
                                                                  : "?";
    WriteKey(section, "Sorting", text, iniName);
    state->lastDirection = state->direction;
  }
}

HWND ListViewSetColumnWidhtIcon(HWND dialog, HINSTANCE resources, ListControlDesc* desc, ListSortState* state,
                                const char* iniName) {
  if (!desc || !state || !GetDlgItem(dialog, desc->control_id)) return nullptr;
  if (!desc->widths_loaded) LoadListControlSortSet(desc->section, state, iniName);
  HWND list = CreateColumns(dialog, resources, desc, iniName);
  if (!list) return nullptr;
  // The arrow sits on the right of column 0's title, which only a left-aligned title leaves room for.
  if (ColumnsOf(desc) > 0 && desc->alignments[0] == 0) SetColumnImage(list, 0, CreationImage(state->direction));
  return list;
}

HWND ListViewSetColumnWidhtIconColumn(HWND dialog, HINSTANCE resources, ListControlDesc* desc,
                                      ListColumnSortState* state, const char* iniName) {
  if (!desc || !state || !GetDlgItem(dialog, desc->control_id)) return nullptr;
  if (desc->column_count > LIST_SORT_MAX_COLUMNS) desc->column_count = LIST_SORT_MAX_COLUMNS;
  if (!desc->widths_loaded) LoadListControlSortSetColumn(desc, state, iniName);
  HWND list = CreateColumns(dialog, resources, desc, iniName);
  if (!list) return nullptr;
  for (int c = 0; c < ColumnsOf(desc); ++c) {
    if (state->sortable[c] != 1 || (c == 0 && desc->alignments[0] != 0)) continue;
    SetColumnImage(list, c, c == state->column ? CreationImage(state->direction) : LIST_SORT_IMAGE_NONE);
  }
  return list;
}

int OnColumnClick(const NMLISTVIEW* click, ListSortState* state) {
  if (!click || !state || click->iSubItem != 0) return 0;
  HWND list = click->hdr.hwndFrom;
  bool descending = ColumnImage(list, 0) == LIST_SORT_IMAGE_UP;
  int image = descending ? LIST_SORT_IMAGE_DOWN : LIST_SORT_IMAGE_UP;
  SetColumnImage(list, 0, image);
  SortRows(list, descending ? -1 : 1);
  state->direction = image;
  return image;
}

int SetOnColumnClick(HWND list, int skip, ListSortState* state) {
  if (!list || !state || state->direction == LIST_SORT_NONE || skip) return 0;
  // The click turns the arrow round; showing the opposite arrow first makes it apply the stored
  // direction however often the list is refilled.
  SetColumnImage(list, 0, CreationImage(state->direction));
  NMLISTVIEW click = ClickOn(list, 0);
  return OnColumnClick(&click, state);
}

void OnColumnClickColumn(const NMLISTVIEW* click, const ListControlDesc* desc, ListColumnSortState* state,
                         int userClick) {
  if (!click || !desc || !state) return;
  int column = click->iSubItem;
  // A column that cannot be sorted carries no arrow, and a click on it leaves the order.
  if (column < 0 || column >= ColumnsOf(desc) || state->sortable[column] != 1) return;
  HWND list = click->hdr.hwndFrom;
  bool descending;
  if (column == state->column && userClick)
    descending = ColumnImage(list, column) == LIST_SORT_IMAGE_UP;
  else
    descending = state->direction == LIST_SORT_DESCENDING;
  int image = descending ? LIST_SORT_IMAGE_DOWN : LIST_SORT_IMAGE_UP;
  SetColumnImage(list, column, image);
  for (int c = 0; c < ColumnsOf(desc); ++c)
    if (c != column && state->sortable[c] == 1) SetColumnImage(list, c, LIST_SORT_IMAGE_NONE);
  SortRows(list, descending ? -(column + 1) : column + 1);
  state->column = static_cast<uint8_t>(column);
  state->direction = static_cast<uint8_t>(image);
}

void SetOnColumnClickColumn(HWND list, const ListControlDesc* desc, ListColumnSortState* state) {
  if (!list || !state) return;
  NMLISTVIEW click = ClickOn(list, state->column);
  OnColumnClickColumn(&click, desc, state, 0);
}

HWND SetCompareListItemsHwnd(HWND list) {
  State().compareList = list;
  return list;
}

void ListDrawSetColumnIcon(HWND list, int skip, int image) {
  if (!list || skip) return;
  LoadListContrlImageList();
  (void)ListView_SetImageList(list, State().images, LVSIL_SMALL);
  SetColumnImage(list, 0, image);
}

void DrawListItemByItemId(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int enabled) {
  // The framework's row drawing: state colours, the placeholder row across the whole row, every
  // column's text fitted into its current width.
  DrawListControlItem(item, list, desc, enabled);
}
