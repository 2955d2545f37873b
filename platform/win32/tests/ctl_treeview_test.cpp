// Tree views: inserting, navigating with the TVGN_* codes, expanding (which a dialog may
// refuse), the caret selection and its notifications, sorting and deleting.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The window procedure has no access to the fixture, so it reaches the running test's log through
// this pointer. SetUp sets it once both windows exist, and TearDown clears it before destroying
// them, so items deleted during teardown are not recorded.
std::vector<std::string>* gCtlTreeviewLog = nullptr;
bool gRefuseExpand = false;

LRESULT CALLBACK CtlTreeviewParentProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_NOTIFY) {
    // The cast is made for every notification, but only hdr is common to them all. The item fields
    // are read just in the cases whose codes carry an NMTREEVIEWA.
    auto* nm = reinterpret_cast<NMTREEVIEWA*>(l);
    switch (nm->hdr.code) {
      case TVN_SELCHANGEDA:
        if (gCtlTreeviewLog) gCtlTreeviewLog->push_back("selchanged " + std::to_string(nm->itemNew.lParam));
        return 0;
      case TVN_ITEMEXPANDINGA:
        if (gCtlTreeviewLog) gCtlTreeviewLog->push_back("expanding " + std::to_string(nm->itemNew.lParam));
        // A nonzero result vetoes the expansion.
        return gRefuseExpand;
      case TVN_DELETEITEMA:
        // A deleted item is described by itemOld, while the two cases above use itemNew. The
        // lParam is the id given to Add.
        if (gCtlTreeviewLog) gCtlTreeviewLog->push_back("deleted " + std::to_string(nm->itemOld.lParam));
        return 0;
      default: return 0;
    }
  }
  return DefWindowProcA(h, msg, w, l);
}

struct Trees : ::testing::Test {
  std::vector<std::string> log;
  HWND parent = nullptr, tree = nullptr;
  void SetUp() override {
    InitCommonControls();
    WNDCLASSA wc{};
    wc.lpfnWndProc = CtlTreeviewParentProc;
    wc.lpszClassName = "TreeParent";
    RegisterClassA(&wc);
    parent = CreateWindowExA(0, "TreeParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, 0, 0, 200, 200, parent,
                           reinterpret_cast<HMENU>(7), nullptr, nullptr);
    gCtlTreeviewLog = &log;
  }
  void TearDown() override {
    gCtlTreeviewLog = nullptr;
    // The flag is global, so it is reset here for the next test even when an assertion ended this
    // one early.
    gRefuseExpand = false;
    DestroyWindow(parent);
  }
  HTREEITEM Add(HTREEITEM under, const char* text, LPARAM id, HTREEITEM after = TVI_LAST) {
    TVINSERTSTRUCTA ins{};
    ins.hParent = under;
    ins.hInsertAfter = after;
    ins.item.mask = TVIF_TEXT | TVIF_PARAM;
    ins.item.pszText = const_cast<char*>(text);
    ins.item.lParam = id;
    return TreeView_InsertItem(tree, &ins);
  }
  std::string Text(HTREEITEM item) {
    char t[32] = {};
    TVITEMA it{};
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = t;
    // The size includes the terminator, so at most 31 characters come back. The zeroed buffer
    // gives an empty string if nothing is written.
    it.cchTextMax = sizeof t;
    TreeView_GetItem(tree, &it);
    return t;
  }
};

TEST_F(Trees, InsertionAndNavigation) {
  HTREEITEM field = Add(TVI_ROOT, "Field", 1);
  HTREEITEM p2 = Add(field, "Page 2", 12);
  // TVI_FIRST puts this ahead of Page 2, which already exists, so the pages inserted as 12, 11, 13
  // stand as 11, 12, 13.
  HTREEITEM p1 = Add(field, "Page 1", 11, TVI_FIRST);
  HTREEITEM p3 = Add(field, "Page 3", 13, p2);
  HTREEITEM other = Add(TVI_ROOT, "Other", 2);
  EXPECT_EQ(TreeView_GetCount(tree), 5u);
  EXPECT_EQ(TreeView_GetRoot(tree), field);
  EXPECT_EQ(TreeView_GetChild(tree, field), p1);
  EXPECT_EQ(TreeView_GetNextSibling(tree, p1), p2);
  EXPECT_EQ(TreeView_GetNextSibling(tree, p2), p3);
  EXPECT_EQ(TreeView_GetPrevSibling(tree, p1), nullptr);
  EXPECT_EQ(TreeView_GetParent(tree, p3), field);
  EXPECT_EQ(TreeView_GetParent(tree, field), nullptr);
  EXPECT_EQ(TreeView_GetNextSibling(tree, field), other);
  // Visible items: the pages only while the field is open.
  EXPECT_EQ(TreeView_GetNextVisible(tree, field), other);
  ASSERT_TRUE(TreeView_Expand(tree, field, TVE_EXPAND));
  EXPECT_EQ(TreeView_GetNextVisible(tree, field), p1);
  EXPECT_EQ(TreeView_GetNextVisible(tree, p3), other);
  EXPECT_EQ(TreeView_GetPrevVisible(tree, other), p3);
  EXPECT_EQ(TreeView_GetLastVisible(tree), other);
  EXPECT_EQ(TreeView_GetItemState(tree, field, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
  EXPECT_EQ(TreeView_GetNextItem(tree, reinterpret_cast<HTREEITEM>(0x1234), TVGN_NEXT), nullptr)
      << "a handle that is not an item finds nothing";
  EXPECT_EQ(log, (std::vector<std::string>{"expanding 1"}));
}

TEST_F(Trees, SelectionExpandingAndDeleting) {
  HTREEITEM field = Add(TVI_ROOT, "Field", 1);
  HTREEITEM page = Add(field, "Page", 11);
  gRefuseExpand = true;
  EXPECT_FALSE(TreeView_Expand(tree, field, TVE_EXPAND)) << "the parent refused it";
  EXPECT_EQ(TreeView_GetItemState(tree, field, TVIS_EXPANDED), 0u);
  gRefuseExpand = false;
  log.clear();
  ASSERT_TRUE(TreeView_SelectItem(tree, page));
  EXPECT_EQ(TreeView_GetSelection(tree), page);
  EXPECT_EQ(TreeView_GetItemState(tree, field, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED))
      << "the selected item's parents open";
  // The log was cleared after the refused attempt, so this also shows that opening the parent for
  // the selection logged no "expanding 1".
  EXPECT_EQ(log, (std::vector<std::string>{"selchanged 11"}));
  log.clear();
  TreeView_DeleteItem(tree, field);
  // Deleting an item takes its subtree along, children first. The selected page goes too, yet no
  // "selchanged" is logged.
  EXPECT_EQ(log, (std::vector<std::string>{"deleted 11", "deleted 1"}));
  EXPECT_EQ(TreeView_GetSelection(tree), nullptr);
  EXPECT_EQ(TreeView_GetCount(tree), 0u);
}

TEST_F(Trees, SortingByTextKeepsAccentsWithTheirLetters) {
  Add(TVI_ROOT, "b", 1);
  Add(TVI_ROOT, "\xe1", 2);  // á
  Add(TVI_ROOT, "a", 3);
  Add(TVI_ROOT, "c", 4, TVI_SORT);
  // By byte value 0xE1 would come after "c" (0x63). The expected order needs a comparison by
  // letter, giving a, á, b, c.
  TreeView_SortChildren(tree, TVI_ROOT, FALSE);
  HTREEITEM i = TreeView_GetRoot(tree);
  std::string order;
  for (; i; i = TreeView_GetNextSibling(tree, i)) order += Text(i);
  // The literal is split because a hex escape takes every hex digit that follows: "\xe1bc" would
  // be read as one escape.
  EXPECT_EQ(order, "a\xe1" "bc");
}

}  // namespace
