// Linking two page connection elements of one field on one page: by pointing after the link
// dialog, straight from the connection list, from command 27102; the source itself refused, an
// empty cell asked about, a pair on page 512 (which the cell cannot hold) left alone, and the
// page shown again when the direct mode is left.
#include "page_connect_fixture.h"
#include "pageconnect/connect_list.h"
#include "pageconnect/page_link.h"

namespace schemoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Each test starts with two unlinked elements on page 3, (20, 20) with own number 42 and (30, 20)
// with 43, present both as cells and as records in the field's file. A test queues its dialog
// answers, runs the command, clicks a partner if the mode needs pointing, and then checks both
// sides. A link must appear in both cells and both records, or in none of them, so the stored
// bytes are compared with the copy in before.
class PageLinkTest : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    // The link dialog changes these settings and keeps them, so each test sets its own starting
    // point.
    system.show_linked = 0;
    system.link_list_mode = 0;
    Element(20, 20, 0, 42);
    Element(30, 20, 0, 43);
    PageConnectRecord a = Record(3, 20, 20, 42, "A"), b = Record(3, 30, 20, 43, "B");
    // The two marks are bytes that linking has no business with; they let the byte comparison
    // notice a record that was rebuilt instead of patched.
    a.kind = b.kind = 4;
    a.end_name[3] = b.end_name[3] = 0x33;
    before = PageWireOf({a, b});
    StorePageWire(before);
    host->logical_page_state = 2;
    ASSERT_EQ(SaveCurrentPlanPage(3), 1) << "the page as stored: loaded again it keeps both elements";
  }
  // The element dialog of (20, 20) answered with OK (connect by pointing), then the link dialog.
  int LinkFromElementDialog(std::vector<standin::ui::ControlAction> linkSteps) {
    // Both dialogs open within the edit call below, in this order, so their answers must be
    // waiting before it. The call returns 0 when pointing goes on by clicks and 1 when the pick
    // can restart.
    standin::ui::AnswerNextDialog("LapKapcsolatBox", 0, {ClickOn(IDOK)});
    standin::ui::AnswerNextDialog("MezoLapKijelolBox", 0, linkSteps);
    return EditPageConnectElement(20, 20, 1, 1);
  }
  // Builds the expected wire word. Field 1, page 3, column 30, row 20 give 1 + 3 * 128 = 0x181 in
  // the low half and 0x141E in the high half, so 0x141E0181. The field is not masked, so it must
  // stay below 128.
  static uint32_t Target(int field, int page, int column, int row) {
    return static_cast<uint32_t>(field) | (static_cast<uint32_t>(page) << 7) | (static_cast<uint32_t>(column) << 16) |
           (static_cast<uint32_t>(row) << 24);
  }
  // Only the partner number (+7, +8) and the target (+9 to +13) of each record may change.
  void ExpectOnlyLinksChanged() {
    const std::string now = PageWire();
    ASSERT_EQ(now.size(), before.size());
    for (size_t i = 0; i < now.size(); ++i) {
      // Header bytes get 999, outside the skipped range, so they are compared too. Byte 60 gives
      // (60 - 53) % 240 = 7 and is skipped, as is byte 300 in the second record.
      const size_t at = i < 53 ? 999 : (i - 53) % 240;
      if (at >= 7 && at <= 13) continue;
      EXPECT_EQ(now[i], before[i]) << "byte " << at << " of record " << (i - 53) / 240;
    }
  }
  std::string before;
};

// The dialog only chooses the mode; the link is made by the later click. Each cell then names the
// other one, and each record carries the other's place and own number.
TEST_F(PageLinkTest, PointingAtThePartnerOnTheSamePageLinksBothCellsAndBothRecords) {
  bool showLinked = false;
  EXPECT_EQ(LinkFromElementDialog({RunCode([&](HWND) { showLinked = ConnectList().showLinked != 0; }),
                                   ClickOn(10601), ClickOn(IDOK)}),
            0)
      << "the pointing runs: the pick does not restart";
  EXPECT_TRUE(showLinked) << "the link dialog lists the linked elements too";
  EXPECT_EQ(system.link_list_mode, 1) << "the mode is kept";
  EXPECT_EQ(system.change_marker, 1);
  Click(30, 20);
  EXPECT_EQ(Wire(20, 20), Target(1, 3, 30, 20));
  EXPECT_EQ(Wire(30, 20), Target(1, 3, 20, 20));
  const PageConnectRecord a = StoredRecord(0), b = StoredRecord(1);
  EXPECT_EQ(a.target_field, 1);
  EXPECT_EQ(a.target_page, 3);
  EXPECT_EQ(a.target_column, 30);
  EXPECT_EQ(a.target_row, 20);
  EXPECT_EQ(a.partner_number, 43);
  EXPECT_EQ(b.target_column, 20);
  EXPECT_EQ(b.partner_number, 42);
  ExpectOnlyLinksChanged();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(PageConnect().runningCommand, kPickPageConnectCommand) << "the element pick is back";
}

// In this mode the chosen row supplies the place and own number of the partner, so no click
// follows and the link is complete when the dialog closes.
TEST_F(PageLinkTest, TheChosenRowIsTheTargetExactly) {
  // Row 0 is the source (the first on the current page), row 1 the partner.
  EXPECT_EQ(LinkFromElementDialog({ClickOn(10602), PickRow(kConnectListControl, 1), ClickOn(IDOK)}), 1)
      << "linked without pointing: the pick asks for the next element";
  EXPECT_EQ(Wire(20, 20), Target(1, 3, 30, 20));
  EXPECT_EQ(Wire(30, 20), Target(1, 3, 20, 20));
  EXPECT_EQ(StoredRecord(0).partner_number, 43);
  EXPECT_EQ(StoredRecord(1).target_column, 20);
  ExpectOnlyLinksChanged();
}

TEST_F(PageLinkTest, TheSourceItselfIsRefusedInBothModes) {
  EXPECT_EQ(LinkFromElementDialog({ClickOn(10602), PickRow(kConnectListControl, 0), ClickOn(IDOK)}), 1);
  EXPECT_EQ(Messages(), (std::vector<int>{134}));
  // In pointing mode the dialog has nothing to refuse yet, so the call returns 0 and the second
  // message 134 comes only with the click on the source.
  EXPECT_EQ(LinkFromElementDialog({ClickOn(10601), ClickOn(IDOK)}), 0);
  Click(20, 20);
  EXPECT_EQ(Messages(), (std::vector<int>{134, 134}));
  EXPECT_EQ(Wire(20, 20), 0u);
  EXPECT_EQ(PageWire(), before);
}

// The three answers to message 409 lead to different states: No keeps the pointing alive, Yes
// returns to the link dialog, and Cancel ends the command so that later clicks link nothing.
TEST_F(PageLinkTest, AnEmptyCellAsksWhetherToGoBackPointAgainOrStop) {
  // No: point again, then the partner.
  ASSERT_EQ(LinkFromElementDialog({ClickOn(10601), ClickOn(IDOK)}), 0);
  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  Click(40, 40);
  EXPECT_EQ(Messages(), (std::vector<int>{409}));
  Click(30, 20);
  EXPECT_EQ(Wire(20, 20), Target(1, 3, 30, 20));

  // Yes: the link dialog again (cancelled here); Cancel: the command ends unlinked.
  Wire(20, 20) = Wire(30, 20) = 0;
  // The cells were zeroed by hand just before, so a nonzero word from here on would mean a new
  // link. The stored records still hold the first one, which is why only cells are checked below.
  ASSERT_EQ(LinkFromElementDialog({ClickOn(10601), ClickOn(IDOK)}), 0);
  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  standin::ui::AnswerNextDialog("MezoLapKijelolBox", IDCANCEL);
  Click(40, 40);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the link dialog came again";
  EXPECT_EQ(Wire(20, 20), 0u);
  ASSERT_EQ(LinkFromElementDialog({ClickOn(10601), ClickOn(IDOK)}), 0);
  hubrix_double::SetResult("StrovanBoxQuestion", IDCANCEL);
  Click(40, 40);
  // This click hits a valid partner, so only the ended command can explain a cell that stays 0.
  Click(30, 20);
  EXPECT_EQ(Wire(20, 20), 0u) << "cancel ended the pointing";
}

// No element dialog takes part: the command waits for a click on the source and then opens the
// link dialog, whose answer is therefore queued before the start.
TEST_F(PageLinkTest, Command27102PicksTheSourceAndLinksFromTheList) {
  standin::ui::AnswerNextDialog("MezoLapKijelolBox", 0, {ClickOn(10602), PickRow(kConnectListControl, 1), ClickOn(IDOK)});
  StartConnectPageConnect(27102);
  Click(20, 20);
  EXPECT_EQ(Wire(20, 20), Target(1, 3, 30, 20));
  EXPECT_EQ(Wire(30, 20), Target(1, 3, 20, 20));
  EXPECT_EQ(PageConnect().runningCommand, 27102) << "the command picks the next source";
}

// The file could hold page 512 but the cell's nine bits cannot. The page must be checked before
// either side is written, otherwise the records would be linked while the cells are not.
TEST_F(PageLinkTest, APairOnPage512IsNotLinkedAtAll) {
  plan.current_page = 512;
  StorePageWire(PageWireOf({Record(512, 20, 20, 42), Record(512, 30, 20, 43)}));
  // The comparison copy is taken again because the records now lie on page 512 instead of 3.
  before = PageWire();
  const int beeps = Beeps();
  EXPECT_EQ(LinkFromElementDialog({ClickOn(10602), PickRow(kConnectListControl, 1), ClickOn(IDOK)}), 1);
  EXPECT_GT(Beeps(), beeps);
  EXPECT_EQ(Wire(20, 20), 0u);
  EXPECT_EQ(Wire(30, 20), 0u);
  EXPECT_EQ(PageWire(), before) << "cells and file stay in step";
}

TEST_F(PageLinkTest, LeavingTheDirectModeForPointingShowsTheCurrentPageInTheTemporaryDisplay) {
  system.link_list_mode = 2;
  // Each flag starts opposite to its expected value, so a step that never ran would fail the
  // check.
  bool openBefore = true, openAfter = false;
  // The steps run in order inside the open dialog: the first looks at mode 2 before 10601 is
  // clicked, the later one sees the effect of the change. The value put into cell (50, 40) is a
  // probe that vanishes only if the page is loaded again.
  EXPECT_EQ(LinkFromElementDialog({RunCode([&](HWND) {
                                     openBefore = TemporaryDisplayOpen();
                                     Wire(50, 40) = 5;  // not stored: the page loaded again has none
                                   }),
                                   ClickOn(10601),
                                   RunCode([&](HWND) { openAfter = TemporaryDisplayOpen(); }), ClickOn(IDOK)}),
            0);
  EXPECT_FALSE(openBefore) << "the direct mode shows no page";
  EXPECT_TRUE(openAfter);
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_EQ(Wire(50, 40), 0u) << "the current page is loaded into the display";
  Click(30, 20);
  EXPECT_EQ(Wire(20, 20), Target(1, 3, 30, 20));
  EXPECT_EQ(Wire(30, 20), Target(1, 3, 20, 20));
  ExpectOnlyLinksChanged();
}

}  // namespace
}  // namespace schemoratest
