// Tab controls filled from string resources and tree-view operations that the module dialogs
// share. The tree operations keep the last item inserted on each level, so that a tree is built
// top-down by level numbers alone.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <commctrl.h>

// Creates the page window of a tab (the tab control and the selected index).
typedef HWND (*TabPageFactory)(HWND tabControl, int index);
// Called on a selection change of tree 8001 with the window, the new item's parameter and item.
typedef void (*TreeSelectCallback)(HWND window, LPARAM parameter, HTREEITEM item);

// The pictures of a tree's image list: the tree control and the bitmap names, 20 bytes each.
struct TreeViewImageDesc {
  int32_t control_id;
  int32_t count;
  const char (*names)[20];
};

// The tree control whose selection changes TreeViewOnSelChanged reports.
constexpr int kTreeViewControlId = 8001;

WIN32_BEGIN_DECLS

// Inserts `count` tabs titled with the strings firstStringId .. firstStringId + count - 1.
// Returns the tab control window.
HWND FillTabControl(HWND dialog, HINSTANCE resources, int controlId, int count, int firstStringId);
// The modeless page of a tab: the template's dialog created inside the tab control, moved to the
// tab's display area and shown. Null when it cannot be created.
HWND CreateTabPageDialog(HWND tabControl, HINSTANCE resources, const char* templateName, DLGPROC proc);
// A selection change destroys the current page window, stores the new selection and asks the
// factory for the new page; a tooltip request gets string firstTooltipId + tabIndex (tabIndex:
// the tab the request is for).
void TabControlNotify(HWND* page, HINSTANCE resources, int tabIndex, const NMHDR* notification, int* selected,
                      TabPageFactory factory, int firstTooltipId);

// Inserts the item as the last child of the last item inserted on the level above (level 0: the
// root) and records it as the last of its level. Null for a level outside 0 .. 63.
HTREEITEM TreeViewAddLevelItem(HWND tree, const char* text, int level, int image, int selectedImage,
                               LPARAM parameter);
// Deletes every item and forgets the last items.
BOOL TreeViewDeleteAll(HWND tree);
// A 16 x 16, 24-bit image list of the descriptor's bitmaps, given to its tree as the normal image
// list (replacing and freeing the one an earlier call gave it; the caller frees the last one when
// the tree goes). The tree window, or null when a picture is missing.
HWND TreeViewInitImageList(HWND dialog, HINSTANCE resources, const TreeViewImageDesc* images);
// For control 8001 and a selection change: the callback with the new item's parameter. Returns 0.
int TreeViewOnSelChanged(HWND window, int controlId, const NMHDR* notification, TreeSelectCallback callback);
BOOL TreeViewSetItemImage(HWND tree, HTREEITEM item, int image, int selectedImage);
BOOL TreeViewSetItemParam(HWND tree, HTREEITEM item, LPARAM parameter);
BOOL TreeViewSetItemText(HWND tree, HTREEITEM item, const char* text);

WIN32_END_DECLS

namespace common {
// The last item inserted (null after TreeViewDeleteAll).
HTREEITEM TreeViewLastItem();
// Records an item that exists as the last of its level, so that the next items of the level
// below go under it (a branch rebuilt in place).
void TreeViewSetLevelItem(int level, HTREEITEM item);
// Takes the normal image list from the dialog's tree control and frees it: the call of a dialog's
// WM_DESTROY whose tree got its list from TreeViewInitImageList.
void TreeViewFreeImageList(HWND dialog, int controlId);
}  // namespace common
