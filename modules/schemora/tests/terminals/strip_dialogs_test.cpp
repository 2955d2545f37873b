// The strip-wide edit commands through their dialogs: the units opened, the place loaded, the
// user's steps in the lists and buttons, the summary box and the result on the page and in the
// stored strips.
#include <gtest/gtest.h>

#include <standin/ui_script.h>

#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"
#include "strip_work_fixture.h"
#include "terminals/strip_edit_dialogs.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace standin::ui;

class StripDialogs : public StripWorkFixture {
 protected:
  void SetUp() override {
    StripWorkFixture::SetUp();
    OpenUnits();
    keptPages = common::Pages().pageCount;
    common::Pages().pageCount = 2;
    StoreStrip(1, {OnSheet(10, 9, 1, 0), OnSheet(11, 9, 2, 0), OnSheet(12, 9, 3, 0)});
    sheet::MarkLogicalPageChanged();
    sheet::SaveLogicalPage(1);
    plan.current_page = 1;
    // The commands open the units themselves.
    DataBaseUnitClose(10);
    DataBaseUnitClose(13);
    unitsOpen = false;
  }
  void TearDown() override {
    common::Pages().pageCount = keptPages;
    StripWorkFixture::TearDown();
  }
  int CellNumber(int c, int r) { return static_cast<int>((Leir(c, r) >> 8) & 0x3FF); }
  int keptPages = 0;
};

TEST_F(StripDialogs, AnEmptyPositionInsertedAndAppliedRenumbersTheStrip) {
  bool okBefore = true;
  AnswerNextDialog("SorkapocsLecSorszamBox", IDCANCEL,
                   {RunCode([&](HWND d) { okBefore = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE; }), PickRow(1652, 0),
                    ClickOn(1614), ClickOn(IDOK)});
  AnswerNextDialog("QuestionForBarBox", 1);
  TerminalRenumberCommand();
  EXPECT_FALSE(okBefore) << "nothing planned yet";
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsLecSorszamBox", "QuestionForBarBox"}));
  EXPECT_EQ(CellNumber(10, 9), 2);
  EXPECT_EQ(CellNumber(12, 9), 4);
  EXPECT_EQ(Leir(10, 9) & 1u, 1u);
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  EXPECT_EQ(StoredStrip(1).size(), 4u);
  EXPECT_EQ(FlagMask(3), 1u);
  DataBaseUnitClose(13);
}

}  // namespace
}  // namespace schemoratest
