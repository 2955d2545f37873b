// The scope combo of a list face: a maker's row found by its certified slot in the item data (the
// combo is drawn without strings), the row of a scope, and the list slots of the maker entries.
#include <gtest/gtest.h>

#include <string>

#include <commctrl.h>

#include "frame/list_scope_slots.h"
#include "frame/picker_frame.h"
#include "frame/scope_preparation.h"
#include "frame/picker_kinds.h"
#include "libs/datascope/scope_combo.h"
#include "pickora_fixture.h"

namespace pickoratest {
namespace {

using datascope::kNotInCombo;

// Rows: all databases, project, central (no workspace), then the makers "ACME" (certified slot 7)
// and "Beta" (slot 2), each with the first maker row plus its slot as item data.
class ListScopeComboTest : public PickoraFixture {
 protected:
  // The three pieces built here have to agree: the real combo window, the shared ScopeCombo state
  // that says which row each scope has, and the names with their certified slots. The functions
  // under test read across them, so a change to the rows needs the matching change in positions,
  // firstManufacturer and names.
  void SetUp() override {
    PickoraFixture::SetUp();
    combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 80, mainWindow,
                            reinterpret_cast<HMENU>(datascope::kScopeCombo), nullptr, nullptr);
    // A maker row carries firstManufacturer plus its slot, so ACME has 3 + 7 = 10 and Beta 3 + 2 =
    // 5. The slot comes back by subtracting 3, and values below 3 mark rows that are not makers.
    const LPARAM data[5] = {0, 1, 2, 3 + 7, 3 + 2};
    for (LPARAM value : data) {
      // The row text is empty, so a lookup by string could not tell the rows apart. Without
      // CBS_SORT the rows also keep the order in which they are added, which the expected row
      // numbers rely on.
      const LRESULT row = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
      SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(row), value);
    }
    // The state is shared by the whole process, so it is reset before it is filled; otherwise
    // entries left by another test could survive in the members not set below.
    datascope::ScopeComboState& c = datascope::ScopeCombo();
    c = datascope::ScopeComboState();
    // The index runs over all, project, workspace, central and maker. The workspace has no row, so
    // central moves up to row 2. Makers have no single row either, and theirs is found through the
    // item data.
    const int positions[5] = {0, 1, kNotInCombo, 2, kNotInCombo};
    for (int i = 0; i < 5; ++i) c.positions[i] = positions[i];
    c.firstManufacturer = 3;
    c.names = {{"ACME", 7}, {"Beta", 2}};
    pickora::Scope() = pickora::PickerScope();
  }
  // The shared combo and scope states are put back to their defaults, so the next test does not
  // see this combo's rows or makers.
  void TearDown() override {
    DestroyWindow(combo);
    datascope::ScopeCombo() = datascope::ScopeComboState();
    pickora::Scope() = pickora::PickerScope();
    PickoraFixture::TearDown();
  }
  HWND combo = nullptr;
};

// A maker takes two steps: its name gives the certified slot, and the slot gives the row whose
// item data matches. Beta has slot 2, so the data sought is 3 + 2 = 5, which is on row 4.
TEST_F(ListScopeComboTest, AScopeIsFoundOnItsOwnRowAndAMakerByItsName) {
  struct Case { int scope; const char* maker; int row; const char* why; };
  const Case cases[] = {
      {pickora::kScopeAll, nullptr, 0, "all databases"},
      {pickora::kScopeProject, nullptr, 1, "project"},
      {pickora::kScopeWorkspace, nullptr, -1, "the workspace is not offered"},
      {pickora::kScopeCentral, nullptr, 2, "central"},
      {pickora::kScopeManufacturer, "Beta", 4, "the maker's row, not its certified slot"},
      {pickora::kScopeManufacturer, "ACME", 3, "the first maker row"},
      {pickora::kScopeManufacturer, "Gamma", -1, "a maker not offered"},
      {pickora::kScopeManufacturer, "", -1, "no maker named"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pickora::ComboRowOfListScope(mainWindow, c.scope, c.maker), c.row) << c.why;
    pickora::ShowListScopeInCombo(mainWindow, c.scope, c.maker);
    // A scope without a row selects row 0 rather than leaving the combo with no selection, so
    // CB_GETCURSEL never returns CB_ERR here.
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), c.row < 0 ? 0 : c.row) << c.why << ": the first row otherwise";
  }
  // The way back from row to slot: row 3 holds 10, giving 7, and row 4 holds 5, giving 2. The
  // fixed rows give -1, and so does row 5, which lies past the last one.
  const int slots[6] = {-1, -1, -1, 7, 2, -1};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(pickora::MakerSlotOfComboRow(mainWindow, row), slots[row]) << row;
  EXPECT_EQ(pickora::MakerNameOfSlot(2), "Beta");
  // A slot that no maker holds gives an empty name, not the name of a neighbouring one.
  EXPECT_EQ(pickora::MakerNameOfSlot(3), "");
}

// Three things decide the entries: the current scope, the flag that allows makers, and, in the
// maker scope, the selected combo row.
TEST_F(ListScopeComboTest, TheMakerEntriesOfAFillFollowTheScope) {
  pickora::Scope().flags = pickora::kScopeAll | pickora::kAllowManufacturers;
  pickora::Scope().current = pickora::kScopeAll;
  std::vector<pickora::MakerListEntry> all = pickora::MakerListEntries(mainWindow);
  ASSERT_EQ(all.size(), 2u);
  // The list slot is the combo row less one: ACME on row 3 gets 2 and Beta on row 4 gets 3. The
  // entries keep the combo's order, although ACME's certified slot 7 is higher than Beta's 2.
  EXPECT_EQ(all[0].slot, 2);
  EXPECT_EQ(all[0].makerSlot, 7);
  EXPECT_STREQ(all[0].name, "ACME");
  EXPECT_EQ(all[1].slot, 3) << "the list slot follows the combo row";
  EXPECT_EQ(all[1].makerSlot, 2);

  pickora::Scope().current = pickora::kScopeManufacturer;
  // CB_SETCURSEL sends no selection notification, so the scope has to be set by hand beside it.
  // With row 4 selected the fill is narrowed to Beta.
  SendMessageA(combo, CB_SETCURSEL, 4, 0);
  std::vector<pickora::MakerListEntry> one = pickora::MakerListEntries(mainWindow);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_STREQ(one[0].name, "Beta");

  pickora::Scope().current = pickora::kScopeCentral;
  EXPECT_TRUE(pickora::MakerListEntries(mainWindow).empty());
  pickora::Scope().current = pickora::kScopeAll;
  // The scope is back at all databases, which gave two entries above, so the missing
  // kAllowManufacturers flag alone empties the result.
  pickora::Scope().flags = pickora::kScopeAll;
  EXPECT_TRUE(pickora::MakerListEntries(mainWindow).empty()) << "makers not allowed";
}

// A list face opens with its empty-list row; the first drawing of one of the list's items posts
// the fill's start once, whatever else the dialog draws.
using ListFirstDrawingTest = PickoraFixture;

// The fill is armed first and started by a posted command, so the start waits in the queue and can
// be counted here without running the fill.
TEST_F(ListFirstDrawingTest, TheFirstDrawingOfAListsItemPostsItsFillOnce) {
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT | LVS_OWNERDRAWFIXED, 0, 0, 200, 100, mainWindow,
                              reinterpret_cast<HMENU>(1651), nullptr, nullptr);
  ASSERT_TRUE(list);
  ListControlDesc desc = {"TestList", 0, 1, 3, 2, 0, 1651, {0}, {100}, {100}};
  pickora::ListFill fill;
  pickora::FillAtFirstDrawing(fill, list, desc);
  ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 1);
  LVITEMA row = {};
  // The item index stays 0 from the initialiser, so this reads the first row, and LVIF_PARAM
  // limits the request to its item data.
  row.mask = LVIF_PARAM;
  SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&row));
  EXPECT_EQ(row.lParam, kListPlaceholderItem);
  // The placeholder row is in the control but not in the description: the list view reports one
  // item while item_count is 0 and no item is current.
  EXPECT_EQ(desc.item_count, 0);
  EXPECT_EQ(desc.current_item, -1);

  // Counting also removes the WM_COMMAND messages, so each call reports the starts posted since
  // the call before.
  auto posted = [this]() {
    int starts = 0;
    MSG m;
    while (PeekMessageA(&m, mainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE))
      if (LOWORD(m.wParam) == pickora::kStartListFill) ++starts;
    return starts;
  };
  DRAWITEMSTRUCT other = {};
  other.CtlType = ODT_LISTBOX;
  other.CtlID = 1111;
  // A drawing that belongs to another control must leave the fill armed, or the real first drawing
  // below would no longer start it.
  EXPECT_FALSE(pickora::FirstDrawingStartsFill(mainWindow, fill, &other, 1651)) << "another control's drawing";
  EXPECT_EQ(posted(), 0);
  DRAWITEMSTRUCT item = {};
  item.CtlType = ODT_LISTVIEW;
  item.CtlID = 1651;
  item.hwndItem = list;
  // For a list view, itemData of an owner-draw request carries the item's lParam, so this
  // describes the drawing of the placeholder row.
  item.itemData = static_cast<ULONG_PTR>(kListPlaceholderItem);
  EXPECT_TRUE(pickora::FirstDrawingStartsFill(mainWindow, fill, &item, 1651));
  EXPECT_FALSE(pickora::FirstDrawingStartsFill(mainWindow, fill, &item, 1651)) << "later drawings start nothing";
  EXPECT_EQ(posted(), 1);
  DestroyWindow(list);
}

}  // namespace
}  // namespace pickoratest
