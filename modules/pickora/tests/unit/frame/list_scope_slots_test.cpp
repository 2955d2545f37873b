// The scope combo of a list face: a maker's row found by its certified slot in the item data (the
// combo is drawn without strings), the row of a scope, and the list slots of the maker entries.
#include <gtest/gtest.h>

#include <string>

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
  void SetUp() override {
    PickoraFixture::SetUp();
    combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 80, mainWindow,
                            reinterpret_cast<HMENU>(datascope::kScopeCombo), nullptr, nullptr);
    const LPARAM data[5] = {0, 1, 2, 3 + 7, 3 + 2};
    for (LPARAM value : data) {
      const LRESULT row = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
      SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(row), value);
    }
    datascope::ScopeComboState& c = datascope::ScopeCombo();
    c = datascope::ScopeComboState();
    const int positions[5] = {0, 1, kNotInCombo, 2, kNotInCombo};
    for (int i = 0; i < 5; ++i) c.positions[i] = positions[i];
    c.firstManufacturer = 3;
    c.names = {{"ACME", 7}, {"Beta", 2}};
    pickora::Scope() = pickora::PickerScope();
  }
  void TearDown() override {
    DestroyWindow(combo);
    datascope::ScopeCombo() = datascope::ScopeComboState();
    pickora::Scope() = pickora::PickerScope();
    PickoraFixture::TearDown();
  }
  HWND combo = nullptr;
};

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
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), c.row < 0 ? 0 : c.row) << c.why << ": the first row otherwise";
  }
  const int slots[6] = {-1, -1, -1, 7, 2, -1};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(pickora::MakerSlotOfComboRow(mainWindow, row), slots[row]) << row;
  EXPECT_EQ(pickora::MakerNameOfSlot(2), "Beta");
  EXPECT_EQ(pickora::MakerNameOfSlot(3), "");
}

TEST_F(ListScopeComboTest, TheMakerEntriesOfAFillFollowTheScope) {
  pickora::Scope().flags = pickora::kScopeAll | pickora::kAllowManufacturers;
  pickora::Scope().current = pickora::kScopeAll;
  std::vector<pickora::MakerListEntry> all = pickora::MakerListEntries(mainWindow);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].slot, 2);
  EXPECT_EQ(all[0].makerSlot, 7);
  EXPECT_STREQ(all[0].name, "ACME");
  EXPECT_EQ(all[1].slot, 3) << "the list slot follows the combo row";
  EXPECT_EQ(all[1].makerSlot, 2);

  pickora::Scope().current = pickora::kScopeManufacturer;
  SendMessageA(combo, CB_SETCURSEL, 4, 0);
  std::vector<pickora::MakerListEntry> one = pickora::MakerListEntries(mainWindow);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_STREQ(one[0].name, "Beta");

  pickora::Scope().current = pickora::kScopeCentral;
  EXPECT_TRUE(pickora::MakerListEntries(mainWindow).empty());
  pickora::Scope().current = pickora::kScopeAll;
  pickora::Scope().flags = pickora::kScopeAll;
  EXPECT_TRUE(pickora::MakerListEntries(mainWindow).empty()) << "makers not allowed";
}

}  // namespace
}  // namespace pickoratest
