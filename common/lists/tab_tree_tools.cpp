// Tab controls from string resources and the level-by-level tree building.
#include "common/lists/tab_tree_tools.h"

#include <string.h>

namespace {

constexpr int kTreeLevels = 64;

// One record serves all trees, so a tree has to be completed before another is started; otherwise
// items of one tree would be taken as parents in the other.
struct TreeState {
  HTREEITEM lastOfLevel[kTreeLevels] = {};
  HTREEITEM last = nullptr;
};

TreeState& Tree() {
  static TreeState state;
  return state;
}

BOOL SetItem(HWND tree, TVITEMA& item) { return TreeView_SetItem(tree, &item); }

}  // namespace

namespace common {
HTREEITEM TreeViewLastItem() { return Tree().last; }
// Leaves the result of TreeViewLastItem unchanged. A level outside the table is ignored.
void TreeViewSetLevelItem(int level, HTREEITEM item) {
  if (level < 0 || level >= kTreeLevels) return;
  Tree().lastOfLevel[level] = item;
}
}  // namespace common

HWND CreateTabPageDialog(HWND tabControl, HINSTANCE resources, const char* templateName, DLGPROC proc) {
  HWND page = CreateDialogParamA(resources, templateName, tabControl, proc, 0);
  if (page) {
    // The tab control now holds the page's controls: dialog navigation (Tab, mnemonics) reaches
    // them only through a control parent.
    SetWindowLongA(tabControl, GWL_EXSTYLE, GetWindowLongA(tabControl, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    RECT r;
    GetClientRect(tabControl, &r);
    // With FALSE the macro shrinks the full client rectangle to the display area beside the tabs.
    // Only its left and top are used, since SWP_NOSIZE keeps the size given by the template.
    TabCtrl_AdjustRect(tabControl, FALSE, &r);
    SetWindowPos(page, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(page, SW_SHOW);
  }
  return page;
}

HWND FillTabControl(HWND dialog, HINSTANCE resources, int controlId, int count, int firstStringId) {
  HWND tab = GetDlgItem(dialog, controlId);
  if (!tab) return nullptr;
  for (int i = 0; i < count; ++i) {
    char title[260] = {0};
    // A string that is missing leaves the title empty but the tab is still inserted, so tab
    // indexes and string numbers stay in step: with firstStringId 500, tab 2 takes string 502.
    LoadStringA(resources, static_cast<UINT>(firstStringId + i), title, sizeof title);
    TCITEMA item;
    memset(&item, 0, sizeof item);
    item.mask = TCIF_TEXT;
    item.pszText = title;
    TabCtrl_InsertItem(tab, i, &item);
  }
  return tab;
}

void TabControlNotify(HWND* page, HINSTANCE resources, int tabIndex, const NMHDR* notification, int* selected,
                      TabPageFactory factory, int firstTooltipId) {
  if (!notification) return;
  if (notification->code == TCN_SELCHANGE) {
    if (page && *page) {
      // The old page goes before the factory runs, so two pages never overlap and *page is null
      // while the new one is being made. Without a factory it stays null.
      DestroyWindow(*page);
      *page = nullptr;
    }
    int index = TabCtrl_GetCurSel(notification->hwndFrom);
    if (selected) *selected = index;
    if (page && factory) *page = factory(notification->hwndFrom, index);
  } else if (notification->code == TTN_GETDISPINFOA) {
    NMTTDISPINFOA* tip = reinterpret_cast<NMTTDISPINFOA*>(const_cast<NMHDR*>(notification));
    // The text goes into the buffer inside the notification itself, so it stays valid for the
    // tooltip after this function returns. Longer strings are cut to that buffer.
    memset(tip->szText, 0, sizeof tip->szText);
    LoadStringA(resources, static_cast<UINT>(firstTooltipId + tabIndex), tip->szText, sizeof tip->szText);
    tip->lpszText = tip->szText;
  }
}

HTREEITEM TreeViewAddLevelItem(HWND tree, const char* text, int level, int image, int selectedImage,
                               LPARAM parameter) {
  if (!tree || level < 0 || level >= kTreeLevels) return nullptr;
  TreeState& t = Tree();
  // Levels 0, 1, 2, 1 put the fourth item under the first one, beside the second. Entries of
  // deeper levels are not cleared when a new branch starts, so levels must not be skipped on the
  // way down: a level 2 item straight after a new level 0 item would join the previous branch. A
  // level with no recorded item above it falls back to the root.
  HTREEITEM parent = level == 0 ? nullptr : t.lastOfLevel[level - 1];
  TVINSERTSTRUCTA insert;
  memset(&insert, 0, sizeof insert);
  insert.hParent = parent ? parent : TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
  insert.item.pszText = const_cast<char*>(text ? text : "");
  insert.item.iImage = image;
  insert.item.iSelectedImage = selectedImage;
  insert.item.lParam = parameter;
  HTREEITEM item = TreeView_InsertItem(tree, &insert);
  // A failed insertion leaves the records as they were, so later items still go under the last
  // item that exists.
  if (item) {
    t.lastOfLevel[level] = item;
    t.last = item;
  }
  return item;
}

BOOL TreeViewDeleteAll(HWND tree) {
  // The recorded handles die with the items, and a later insertion must not use them as parents.
  // This resets the shared record whichever tree is passed.
  Tree() = TreeState();
  return TreeView_DeleteAllItems(tree);
}

// Works all or nothing: the tree gets the new list only when every bitmap was loaded and added,
// and until then it keeps the list it has.
HWND TreeViewInitImageList(HWND dialog, HINSTANCE resources, const TreeViewImageDesc* images) {
  if (!images) return nullptr;
  HWND tree = GetDlgItem(dialog, images->control_id);
  if (!tree) return nullptr;
  int count = images->count < 0 ? 0 : images->count;
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24, count, 0);
  if (!list) return nullptr;
  int added = 0;
  for (int i = 0; i < count && images->names; ++i) {
    // A name may fill all 20 bytes without a terminator; the 21st byte stays zero and ends it.
    char name[21] = {0};
    memcpy(name, images->names[i], 20);
    HBITMAP picture = LoadBitmapA(resources, name);
    if (!picture) continue;
    if (ImageList_Add(list, picture, nullptr) >= 0) ++added;
    // ImageList_Add copies the picture, so the bitmap is freed whether or not it was added.
    DeleteObject(picture);
  }
  // A gap would shift the index of each later picture. With count 3 and the second bitmap missing,
  // added is 2 and the list is dropped. Null names with a positive count end here too.
  if (added < count) {
    ImageList_Destroy(list);
    return nullptr;
  }
  // The tree does not own its image list: a list it had from an earlier set-up goes here.
  HIMAGELIST previous = TreeView_SetImageList(tree, list, TVSIL_NORMAL);
  if (previous && previous != list) ImageList_Destroy(previous);
  return tree;
}

int TreeViewOnSelChanged(HWND window, int controlId, const NMHDR* notification, TreeSelectCallback callback) {
  if (controlId != kTreeViewControlId || !notification || notification->code != TVN_SELCHANGEDA || !callback)
    return 0;
  const NMTREEVIEWA* change = reinterpret_cast<const NMTREEVIEWA*>(notification);
  callback(window, change->itemNew.lParam, change->itemNew.hItem);
  return 0;
}

BOOL TreeViewSetItemImage(HWND tree, HTREEITEM item, int image, int selectedImage) {
  TVITEMA it;
  memset(&it, 0, sizeof it);
  // The mask limits the change to the two image indexes; the item's text and parameter stay as
  // they are.
  it.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  it.hItem = item;
  it.iImage = image;
  it.iSelectedImage = selectedImage;
  return SetItem(tree, it);
}

// The value set here is what TreeViewOnSelChanged later passes to its callback for this item.
BOOL TreeViewSetItemParam(HWND tree, HTREEITEM item, LPARAM parameter) {
  TVITEMA it;
  memset(&it, 0, sizeof it);
  it.mask = TVIF_HANDLE | TVIF_PARAM;
  it.hItem = item;
  it.lParam = parameter;
  return SetItem(tree, it);
}

BOOL TreeViewSetItemText(HWND tree, HTREEITEM item, const char* text) {
  TVITEMA it;
  memset(&it, 0, sizeof it);
  it.mask = TVIF_HANDLE | TVIF_TEXT;
  it.hItem = item;
  it.pszText = const_cast<char*>(text ? text : "");
  return SetItem(tree, it);
}

namespace common {
void TreeViewFreeImageList(HWND dialog, int controlId) {
  HWND tree = GetDlgItem(dialog, controlId);
  if (!tree) return;
  // The list is detached before it is destroyed, so the tree never refers to a freed list. A
  // second call gets null back and does nothing.
  HIMAGELIST list = TreeView_SetImageList(tree, nullptr, TVSIL_NORMAL);
  if (list) ImageList_Destroy(list);
}
}  // namespace common
