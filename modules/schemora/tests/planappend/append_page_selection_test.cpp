// The choice of a plan append's source pages: the source's pages listed with its own titles, the
// marks inverted, set and cleared, OK storing them, and the open field's titles back afterwards.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "../frame/frame_fixture.h"
#include "common/pages/page_list_rows.h"
#include "planappend/append_state.h"
#include "planappend/page_selection.h"
#include "records/ond.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Runs the box for choosing a plan append's source pages by script and checks what it leaves in
// PlanAppend(). A test sets sourceField, sourcePageCount and perhaps marks, queues clicks and code
// with AnswerNextDialog where a box is expected, then calls ShowSourcePageSelection, which gives 0
// after OK and 1 when nothing was confirmed. Code queued for the open box copies what it sees into
// locals, and these are compared once the call has returned. SetUp gives field 2 a store with
// three titles while field 1 is the open one.
class AppendPageSelectionTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    MakeFieldStore(2, "FieldData for Brinvexo STROVAN V100L");
    // The titles go into the store that MakeFieldStore has just made, so the order of these two
    // lines matters.
    WriteTitles(FieldFolder(2), "Alpha\nBeta\nGamma");
    EnterForCommands();
    PlanAppend() = PlanAppendState();
    settings.current_field = 1;
    ond->project_version_code = 39;
    strcpy(ond->page_titles, "Own page");
    ond->page_title_length = 8;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }
  void TearDown() override {
    PlanAppend() = PlanAppendState();
    FrameFixture::TearDown();
  }
  static void WriteTitles(const std::string& folder, const std::string& titles) {
    ASSERT_GE(DataBaseUnitOpen(5, (folder + "\\Mezo.Dat").c_str(), 1), 0);
    // The text is stored without a terminator, so its length goes into a segment of its own before
    // it: 16 for the three titles of SetUp.
    const int32_t length = static_cast<int32_t>(titles.size());
    ASSERT_GE(DataBaseSegmensWrite(5, 0, 5, 5, &length, sizeof length), 0);
    ASSERT_GE(DataBaseSegmensWrite(5, 0, 5, 6, titles.data(), length), 0);
    DataBaseUnitClose(5);
  }
  static std::vector<int> SelectedRows(HWND box) {
    HWND list = GetDlgItem(box, kPageSelectionList);
    std::vector<int> rows;
    // Rows count from 0 as pageSelected does, so row 1 stands for page 2 and the result can be
    // compared with the marks directly.
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
      if (ListView_GetItemState(list, row, LVIS_SELECTED)) rows.push_back(row);
    return rows;
  }
  std::vector<int> Marks(int pages) const {
    return std::vector<int>(PlanAppend().pageSelected, PlanAppend().pageSelected + pages);
  }
};

TEST_F(AppendPageSelectionTest, TheSourcesPagesAreMarkedAndOkStoresTheMarks) {
  PlanAppendState& s = PlanAppend();
  s.sourceField = 2;
  s.sourcePageCount = 3;
  s.pageSelected[1] = 1;
  int rows = 0;
  std::vector<int> first, inverted, all, none;
  std::string title, number;
  standin::ui::AnswerNextDialog(
      "CLapKijelolBox", IDOK,
      {standin::ui::RunCode([&](HWND box) {
         rows = ListView_GetItemCount(GetDlgItem(box, kPageSelectionList));
         first = SelectedRows(box);
         // The title has to be read while the box is open, because the source's titles are
         // replaced again before the call returns.
         title = common::TitleLine(2);
         char text[64];
         PageSelectionRowText(2, text, sizeof text);
         number = text;
       }),
       standin::ui::ClickOn(2061), standin::ui::RunCode([&](HWND box) { all = SelectedRows(box); }),
       standin::ui::ClickOn(2063), standin::ui::RunCode([&](HWND box) { none = SelectedRows(box); }),
       standin::ui::ClickOn(2061), standin::ui::ClickOn(2063), standin::ui::RunCode([&](HWND box) {
         // The click on 2063 has left no row selected, so selecting row 1 alone makes the
         // inversion by 1614 give rows 0 and 2, which OK then stores.
         ListView_SetItemState(GetDlgItem(box, kPageSelectionList), 1, LVIS_SELECTED, LVIS_SELECTED);
       }),
       standin::ui::ClickOn(1614), standin::ui::RunCode([&](HWND box) { inverted = SelectedRows(box); }),
       standin::ui::ClickOn(IDOK)});
  EXPECT_EQ(ShowSourcePageSelection(mainWindow), 0);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(first, std::vector<int>({1}));
  EXPECT_EQ(title, "Beta") << "the source's own titles while the box is open";
  // first_page counts fields from 0, so field 2 has entry 1. With a first page of 5, the row of
  // page 2 reads "  6. lap...".
  EXPECT_EQ(number, std::to_string(common::Stores().pageOffsets.first_page[1] + 1).insert(0, "  ") + ". lap...")
      << "page 2 of a field whose first page is first_page";
  EXPECT_EQ(all, std::vector<int>({0, 1, 2}));
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(inverted, std::vector<int>({0, 2}));
  // Four marks are read for three pages, to show that the entry after the last page stays 0.
  EXPECT_EQ(Marks(4), std::vector<int>({1, 0, 1, 0}));
  EXPECT_EQ(common::TitleLine(1), "") << "the open field's titles are back";
  EXPECT_EQ(s.sourceFieldUnit, 0);

  // Cancel keeps the marks.
  standin::ui::AnswerNextDialog("CLapKijelolBox", IDCANCEL, {standin::ui::ClickOn(2063)});
  // The click on 2063 cleared the rows in the list, yet the marks are those of the earlier OK: the
  // list reaches pageSelected through OK and not through the clicks.
  EXPECT_EQ(ShowSourcePageSelection(mainWindow), 1);
  EXPECT_EQ(Marks(4), std::vector<int>({1, 0, 1, 0}));
}

TEST_F(AppendPageSelectionTest, ASourceWithoutPagesOffersNothingToConfirm) {
  PlanAppendState& s = PlanAppend();
  s.sourceField = 2;
  s.sourcePageCount = 0;
  std::vector<bool> enabled;
  // Starting at -1 tells a box whose code never ran from one with an empty list.
  int rows = -1;
  standin::ui::AnswerNextDialog("CLapKijelolBox", IDCANCEL, {standin::ui::RunCode([&](HWND box) {
                                  for (int id : {IDOK, 1614, 2061, 2063})
                                    enabled.push_back(IsWindowEnabled(GetDlgItem(box, id)) != 0);
                                  rows = ListView_GetItemCount(GetDlgItem(box, kPageSelectionList));
                                })});
  EXPECT_EQ(ShowSourcePageSelection(mainWindow), 1);
  EXPECT_EQ(enabled, std::vector<bool>({false, false, false, false}));
  // The list has a row even with no pages, so its row count must not be taken for the page count.
  EXPECT_EQ(rows, 1) << "only the placeholder";
}

TEST_F(AppendPageSelectionTest, NoSourceOrAnUnreadableOneOpensNoBox) {
  PlanAppendState& s = PlanAppend();
  s.sourceField = 0;
  EXPECT_EQ(ShowSourcePageSelection(mainWindow), 1);
  s.sourceField = 3;  // a field without store
  s.sourcePageCount = 2;
  EXPECT_EQ(ShowSourcePageSelection(mainWindow), 1);
  // No answer is queued here, and the events are searched after both calls, so a box opened by
  // either of them would be found.
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "CLapKijelolBox");
  EXPECT_EQ(s.sourceFieldUnit, 0);
}

}  // namespace
}  // namespace schemoratest
