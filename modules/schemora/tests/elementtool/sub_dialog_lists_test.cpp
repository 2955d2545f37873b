// The sub-dialogs' core list of a cable (state letters, reserve cores, the current core's row) and
// the handlers that choose, confirm and name the locate button.
#include <gtest/gtest.h>

#include <commctrl.h>
#include <drawcore/host_blocks.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "../cables/cable_fixture.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_records.h"
#include "common/lists/list_control.h"
#include "elementtool/attribute_list.h"
#include "elementtool/element_kinds.h"
#include "elementtool/element_tool_window.h"
#include "elementtool/sub_dialog_lists.h"
#include "list_rows.h"
#include "numbered_texts.h"

namespace schemoratest {
namespace {

using namespace schemora;

class SubDialogListsTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    NumberedTexts::SetShared(100, 520);
    settings.cable_sign_mode = 0;
    // Ten cores, the last two reserve; cores 1-8 used, 1-4 reaching a page, core 6 not used.
    CableRecordBuffer& b = WorkCable();
    memset(&b, 0, sizeof b);
    b.record.core_count = 10;
    b.record.core_setting = 2;
    for (int k = 0; k < 10; ++k) {
      snprintf(b.cores[k].name, sizeof b.cores[k].name, "C%i", k + 1);
      b.cores[k].used = k == 5 ? 0 : 1;
      b.cores[k].placed = k < 4 ? 1 : 0;
      b.cores[k].mark_page = 3;
      b.cores[k].mark_column = 4;
      b.cores[k].mark_row = 5;
    }
    AttributeList().currentCore = 3;
    ElementTool().kind = kKindCableMark;
    windows_.Make(6);
    dialog_ = windows_.dialog;
    list_ = windows_.list;
    button_ = windows_.button;
    SubDialogSelected() = SubDialogSelection();
  }
  void TearDown() override {
    DestroyWindow(dialog_);
    AttributeList() = AttributeListState();
    ElementTool().kind = 0;
    CableFixture::TearDown();
  }
  std::string Text(int row, int column) const { return windows_.Text(row, column); }
  uint32_t Flags(int row) const { return windows_.Flags(row); }
  void Pick(int row) {
    ListControlSetSingleSelection(list_, &desc_, row, 1);
    SelectSubDialogItem(dialog_, list_, desc_);
  }
  bool Posted() {
    MSG msg{};
    bool ok = false;
    while (PeekMessageA(&msg, dialog_, WM_COMMAND, WM_COMMAND, PM_REMOVE)) ok = ok || msg.wParam == IDOK;
    return ok;
  }

  SubDialogWindowsForTest windows_;
  HWND dialog_ = nullptr, list_ = nullptr, button_ = nullptr;
  ListControlDesc desc_{};
};

TEST_F(SubDialogListsTest, TheCoresOfACable) {
  FillCableCoreList(list_, desc_);
  ASSERT_EQ(desc_.item_count, 10);
  EXPECT_EQ(Text(0, 0), "1.");
  EXPECT_EQ(Text(0, 1), "P") << "without core names the state follows the number";
  EXPECT_EQ(Text(4, 1), "f");
  EXPECT_EQ(Text(5, 1), "") << "a core not in use";
  EXPECT_EQ(Text(5, 2), "");
  EXPECT_EQ(Text(7, 1), "f");
  EXPECT_EQ(Text(8, 1), "f-T472");
  EXPECT_EQ(Text(9, 1), "f-T472");
  EXPECT_EQ(Text(0, 2), "3");
  EXPECT_EQ(Flags(0), kCoreRowPlaced);
  EXPECT_EQ(Flags(2), kCoreRowCurrent | kCoreRowPlaced);
  EXPECT_EQ(Flags(4), 0u);
  EXPECT_EQ(desc_.current_item, 2);
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_SELECTED), 2);

  settings.cable_sign_mode = 0x1000;
  FillCableCoreList(list_, desc_);
  EXPECT_EQ(Text(0, 1), "C1") << "with core names";
  EXPECT_EQ(Text(0, 2), "P");
  EXPECT_EQ(Text(0, 3), "3");
}

TEST_F(SubDialogListsTest, ChoosingACore) {
  FillCableCoreList(list_, desc_);
  struct Case {
    const char* what;
    int kind, row;
    int item, kinds;
  } cases[] = {
      {"the current core again", kKindCableMark, 2, -1, 0},
      {"another used core", kKindCableMark, 4, 4, kPickCableCore},
      {"of a field cable mark", kKindFieldCableMark, 4, 4, kPickFieldCableCore},
      {"a core not in use", kKindCableMark, 5, -1, 0},
      {"another kind", kKindSymbol, 4, -1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ElementTool().kind = k.kind;
    Pick(k.row);
    EXPECT_EQ(SubDialogSelected().item, k.item);
    EXPECT_EQ(SubDialogSelected().kinds, k.kinds);
    EXPECT_EQ(IsWindowEnabled(button_) != 0, k.kinds != 0);
  }
}

TEST_F(SubDialogListsTest, ConfirmingBeepsWithoutASelection) {
  const int before = Beeps();
  ConfirmSubDialogItem(dialog_);
  EXPECT_EQ(Beeps(), before + 1);
  EXPECT_FALSE(Posted());
  FillCableCoreList(list_, desc_);
  Pick(4);
  ConfirmSubDialogItem(dialog_);
  EXPECT_EQ(Beeps(), before + 1);
  EXPECT_TRUE(Posted());
}

TEST_F(SubDialogListsTest, TheTextsOffsetInTheDrawingsUnit) {
  NumberedTexts texts;
  host->text_table = texts.HostTable();
  ASSERT_TRUE(host->drawing_size);
  snprintf(host->drawing_size->unitText, sizeof host->drawing_size->unitText, "mm");
  TextOffsetShown() = {2.5, -1.25};
  ListControlDesc desc{};
  FillTextGeometryList(list_, desc);
  host->text_table = nullptr;
  ASSERT_EQ(desc.item_count, 2);
  EXPECT_EQ(Text(0, 0), "H3213 X:");
  EXPECT_EQ(Text(0, 1), " 2.50 [mm]");
  EXPECT_EQ(Text(1, 0), "H3213 Y:");
  EXPECT_EQ(Text(1, 1), " -1.25 [mm]");
  TextOffsetShown() = SubDialogTextOffset();
}

// The locate button of each kind's sub-dialog reads the module's text of its kind; a kind
// without one reads "???". The button starts disabled.
TEST_F(SubDialogListsTest, TheLocateButtonsCaption) {
  struct Case {
    int kind, id;
    const char* caption;
  } cases[] = {{kKindCableMark, 4822, "Ugr\xe1s a k\xe1" "beljelhez"},
               {kKindFieldCableMark, 4822, "Ugr\xe1s a k\xe1" "beljelhez"},
               {kKindConnectPoint, 4823, "Ugr\xe1s a csatlakoz\xe1si ponthoz"},
               {kKindDeviceSymbol, 4824, "Ugr\xe1s a k\xe9sz\xfcl\xe9khez"},
               {kKindPotentialSign, 1125, "Ugr\xe1s a potenci\xe1lhoz"},
               {kKindSymbol, 0, "???"},
               {kKindWire, 0, "???"}};
  ASSERT_NE(Resources(), nullptr);
  for (const Case& k : cases) {
    EXPECT_EQ(SubDialogOkCaptionId(k.kind), k.id) << k.kind;
    if (HWND old = GetDlgItem(dialog_, IDOK)) DestroyWindow(old);
    ElementTool().kind = k.kind;
    CreateSubDialogOkButton(dialog_, 0);
    HWND button = GetDlgItem(dialog_, IDOK);
    ASSERT_TRUE(button) << k.kind;
    char caption[80] = {};
    GetWindowTextA(button, caption, sizeof caption);
    EXPECT_STREQ(caption, k.caption) << k.kind;
    EXPECT_FALSE(IsWindowEnabled(button)) << k.kind;
  }
}

}  // namespace
}  // namespace schemoratest
