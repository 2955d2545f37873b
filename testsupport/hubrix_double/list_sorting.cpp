// The recording double of the exports of <hubrix/list_sorting.h>.
#include <hubrix/list_sorting.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

void LoadListContrlImageList(void) { Record("LoadListContrlImageList"); }

// Always gives a null window, whatever SetResult holds; the instance, the list description and the
// sort state leave no trace in the record.
HWND ListViewSetColumnWidhtIcon(HWND dialog, HINSTANCE, ListControlDesc*, ListSortState*, const char* iniName) {
  Record("ListViewSetColumnWidhtIcon", {Ptr(dialog)}, {Text(iniName)});
  return nullptr;
}

HWND ListViewSetColumnWidhtIconColumn(HWND dialog, HINSTANCE, ListControlDesc*, ListColumnSortState*,
                                      const char* iniName) {
  Record("ListViewSetColumnWidhtIconColumn", {Ptr(dialog)}, {Text(iniName)});
  return nullptr;
}

// Nothing is loaded: the state's direction comes back as the caller left it, or 0 for a null
// state, and SetResult has no effect here.
int LoadListControlSortSet(const char* section, ListSortState* state, const char* iniName) {
  Record("LoadListControlSortSet", {}, {Text(section), Text(iniName)});
  return state ? state->direction : 0;
}

// The ini name is the first text here, while in SaveListControlSortSetColumn it is the second,
// after the section.
void LoadListControlSortSetColumn(const ListControlDesc*, ListColumnSortState*, const char* iniName) {
  Record("LoadListControlSortSetColumn", {}, {Text(iniName)});
}

// Stores nothing, so a later load cannot return what was saved; the answer is the direction in the
// state passed in.
int SaveListControlSortSet(const char* section, ListSortState* state, const char* iniName) {
  Record("SaveListControlSortSet", {}, {Text(section), Text(iniName)});
  return state ? state->direction : 0;
}

void SaveListControlSortSetColumn(const char* section, ListColumnSortState*, const char* iniName) {
  Record("SaveListControlSortSetColumn", {}, {Text(section), Text(iniName)});
}

// A null click is recorded as column -1, which keeps it apart from a click on column 0. The sort
// state is not changed, so a test sees no toggled direction.
int OnColumnClick(const NMLISTVIEW* click, ListSortState*) {
  Record("OnColumnClick", {click ? click->iSubItem : -1});
  return static_cast<int>(Result("OnColumnClick"));
}

void OnColumnClickColumn(const NMLISTVIEW* click, const ListControlDesc*, ListColumnSortState*, int userClick) {
  Record("OnColumnClickColumn", {click ? click->iSubItem : -1, userClick});
}

int SetOnColumnClick(HWND list, int skip, ListSortState*) {
  Record("SetOnColumnClick", {Ptr(list), skip});
  return static_cast<int>(Result("SetOnColumnClick"));
}

void SetOnColumnClickColumn(HWND list, const ListControlDesc*, ListColumnSortState*) {
  Record("SetOnColumnClickColumn", {Ptr(list)});
}

// Returns the list just passed in, not one set earlier.
HWND SetCompareListItemsHwnd(HWND list) {
  Record("SetCompareListItemsHwnd", {Ptr(list)});
  return list;
}

void ListDrawSetColumnIcon(HWND list, int skip, int image) { Record("ListDrawSetColumnIcon", {Ptr(list), skip, image}); }

// The draw structure is neither read nor recorded, so a test can pass null for it.
void DrawListItemByItemId(const DRAWITEMSTRUCT*, HWND list, ListControlDesc*, int enabled) {
  Record("DrawListItemByItemId", {Ptr(list), enabled});
}
