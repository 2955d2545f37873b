// The terminal area modification: the rectangle's common strip and numbering tables, the numbers
// written from the start with the remembered next start, the start checks, the ticked settings,
// Cancel, and the rubber rectangle.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <gtest/gtest.h>

#include "common/base/user_ini.h"
#include "terminal_fixture.h"
#include "terminals/terminal_area.h"
#include "terminals/terminal_state.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The area settings live outside the fixture and are remembered from one dialog to the next, so
// they are reset both before and after each test.
class TerminalAreaTest : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    ResetTerminalAreaSettings();
    UseEntry(0, 1);
    UseEntry(1, 2);
    RebuildTerminalStripOrder();
  }
  void TearDown() override {
    ResetTerminalAreaSettings();
    TerminalFixture::TearDown();
  }
  // A terminal of entry 0 on the strip index.
  void Put(int c, int r, int strip = 0, int level = 0) {
    Terminal(c, r);
    // The strip index and the level are only ORed in, so Put is meant for a cell that holds
    // neither yet.
    Leir(c, r) |= static_cast<uint32_t>(strip) << 18;
    Halo(c, r) |= static_cast<uint32_t>(level) << 20;
  }
  int Number(int c, int r) { return static_cast<int>((Leir(c, r) >> 8) & 0x3FFu); }
  // A missing key gives -5, which lies at the bottom of the accepted range and is not a value the
  // tests expect.
  int IniInt(const char* key) {
    int32_t value = -5, fallback = -5;
    ReadUserIniInt("TerminalArea", key, &value, &fallback, -5, 5000);
    return value;
  }
  // The questions pile up in the call log, so a test that runs several cases has to compare the
  // count before and after each.
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) out.push_back(c.texts[0]);
    return out;
  }
};

TEST_F(TerminalAreaTest, TenTerminalsAreNumberedFromTheStartAndTheNextStartKept) {
  for (int c = 10; c < 20; ++c) Put(c, 9);
  // With 5 typed as the start, column 10 gets 5 and column 19 gets 14, so 15 is kept as the next
  // start.
  AnswerNextDialog("SorkapocsTerModBox", IDOK, {ClickOn(10211), TypeText(10308, "5")});
  EXPECT_EQ(ModifyTerminalArea(10, 9, 19, 9), 1);
  for (int c = 10; c < 20; ++c) {
    EXPECT_EQ(Number(c, 9), c - 5) << c;
    EXPECT_EQ(Leir(c, 9) & 1u, 1u) << c;
  }
  EXPECT_EQ(IniInt("NumberingStart"), 15);
  char sign[4] = {};
  char fallback[4] = "-";
  ReadUserIniString("TerminalArea", "Numbering", sign, fallback, sizeof sign);
  EXPECT_STREQ(sign, "+");
}

TEST_F(TerminalAreaTest, TwoStripsTakeTheSettingsButNoNumbers) {
  Put(10, 9, 0);
  Put(11, 9, 1);
  AnswerNextDialog("SorkapocsTerModBox", IDOK, {ClickOn(10211), ClickOn(10307), ClickOn(32108)});
  // The first cell already carries number 4 and the priority bit. The number must survive, as
  // numbering is dropped for a mixed rectangle, while the priority setting still applies to both
  // strips.
  Leir(10, 9) |= 1u | (4u << 8);
  EXPECT_EQ(ModifyTerminalArea(10, 9, 11, 9), 1);
  EXPECT_EQ(AreaRun().commonStrip, 0);
  EXPECT_EQ(Number(10, 9), 4) << "numbering needs one strip";
  EXPECT_EQ(Number(11, 9), 0);
  EXPECT_EQ(Leir(10, 9) & 1u, 0u) << "priority cleared";
}

TEST_F(TerminalAreaTest, TheLevelsOfAMultiLevelTerminalShareOneNumberAlongARow) {
  common::PlanData().strips.level_data[0][0] = 3;
  Put(10, 9, 0, 0);
  Put(11, 9, 0, 1);
  Put(12, 9, 0, 2);
  Put(13, 9, 0, 0);
  // BuildAreaNumbering is called without the dialog, so the rectangle has to be set here by hand.
  AreaRun() = TerminalAreaRun();
  AreaRun().firstColumn = 10;
  AreaRun().lastColumn = 13;
  AreaRun().firstRow = AreaRun().lastRow = 9;
  BuildAreaNumbering();
  // The first index is the direction, 0 along the rows and 1 down the columns, followed by row and
  // column. Levels 0, 1, 2 share number 1 and the second level 0 opens number 2. Down the columns
  // each column has a single cell, which makes 4.
  EXPECT_EQ(AreaRun().order[0][9][10], 1);
  EXPECT_EQ(AreaRun().order[0][9][11], 1);
  EXPECT_EQ(AreaRun().order[0][9][12], 1);
  EXPECT_EQ(AreaRun().order[0][9][13], 2) << "a repeated level starts the next number";
  EXPECT_EQ(AreaRun().count[0], 2);
  EXPECT_EQ(AreaRun().count[1], 4) << "down the columns each is its own";
}

TEST_F(TerminalAreaTest, TheStartChecksCorrectTheStart) {
  // The last number may be at most 1022. Five terminals from 1020 would end at 1024, so the start
  // falls back to 1018, which ends exactly at 1022. A start of 0 is raised to 1. A correction also
  // refuses the OK, with one message, so the corrected start can be seen first.
  const struct {
    int terminals, start, corrected;
    bool refused;
  } cases[] = {{1, 1022, 1022, false}, {5, 1020, 1018, true}, {5, 1018, 1018, false}, {1, 0, 1, true}, {1, 1023, 1022, true}};
  for (const auto& c : cases) {
    AreaRun() = TerminalAreaRun();
    AreaRun().count[0] = c.terminals;
    TerminalArea() = TerminalAreaState();
    TerminalArea().numbering = 1;
    TerminalArea().numberingStart = c.start;
    const size_t before = Boxes().size();
    EXPECT_EQ(CheckAreaStart(nullptr), c.refused ? 0 : 1) << c.start;
    EXPECT_EQ(TerminalArea().numberingStart, c.corrected) << c.start;
    EXPECT_EQ(Boxes().size(), before + (c.refused ? 1 : 0)) << c.start;
  }
  // The first case passes without a message, so the first box belongs to the second case with its
  // five terminals.
  EXPECT_EQ(Boxes()[0].rfind("A számozandó sorkapcsok száma: [5.]", 0), 0u) << Boxes()[0];
}

TEST_F(TerminalAreaTest, AnEmptyRectangleBeepsAndCancelForgetsTheChangeFlags) {
  EXPECT_EQ(ModifyTerminalArea(10, 9, 19, 9), 1);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(Dialogs().empty());

  Put(10, 9);
  AnswerNextDialog("SorkapocsTerModBox", IDOK, {ClickOn(32108), ClickOn(32109)});
  EXPECT_EQ(ModifyTerminalArea(10, 9, 10, 9), 1);
  EXPECT_EQ(TerminalArea().constructionChange, 1);
  AnswerNextDialog("SorkapocsTerModBox", IDCANCEL);
  EXPECT_EQ(ModifyTerminalArea(10, 9, 10, 9), 0);
  // The starting -1 tells a script that never ran from a flag that was cleared. The value is read
  // while the third dialog is open, since the second one's Cancel is what should have cleared it.
  int change = -1;
  AnswerNextDialog("SorkapocsTerModBox", IDCANCEL, {RunCode([&](HWND) { change = TerminalArea().constructionChange; })});
  ModifyTerminalArea(10, 9, 10, 9);
  EXPECT_EQ(change, 0) << "Cancel without the five boxes ticked cleared the remembered flags";
}

TEST_F(TerminalAreaTest, TheRememberedSideDirectionAndStripAreWholeValues) {
  Put(10, 9);
  AnswerNextDialog("SorkapocsTerModBox", IDOK, {ClickOn(32102), ClickOn(32106), standin::ui::PickRow(10207, 40)});
  EXPECT_EQ(ModifyTerminalArea(10, 9, 10, 9), 1);
  EXPECT_EQ(IniInt("Direction"), 2);
  EXPECT_EQ(IniInt("PlanSignMode"), 3);
  EXPECT_EQ(IniInt("Block"), 40);
  EXPECT_EQ((Leir(10, 9) >> 18) & 0x3Fu, 40u);
  // The reset wipes the settings in memory, so what the next dialog shows must come from the user
  // ini. Mind the names there: the 2 under "Direction" comes back as side, and the 3 under
  // "PlanSignMode" as direction.
  ResetTerminalAreaSettings();
  ReadTerminalAreaSettings();
  AnswerNextDialog("SorkapocsTerModBox", IDCANCEL, {RunCode([](HWND) {
                     EXPECT_EQ(TerminalArea().side, 2);
                     EXPECT_EQ(TerminalArea().direction, 3);
                     EXPECT_EQ(TerminalArea().block, 40);
                   })});
  ModifyTerminalArea(10, 9, 10, 9);
}

TEST_F(TerminalAreaTest, TheRubberNeedsADrawOrEraseFlag) {
  TerminalAreaRubber(0);
  ASSERT_FALSE(drawcore::RubberErrors().empty());
  EXPECT_EQ(drawcore::RubberErrors().back(), "030.014");
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

TEST_F(TerminalAreaTest, TheCommandTakesTwoCornersAndOpensTheDialog) {
  Put(10, 9);
  Put(11, 9);
  // The dialog's answer and both clicks are queued first, because DrawcoreRunScript plays the
  // whole command through. The corners lie outside the two terminals, so the rectangle encloses
  // both.
  AnswerNextDialog("SorkapocsTerModBox", IDOK, {ClickOn(10211)});
  StartTerminalAreaCommand();
  DrawcoreQueueClick(X(9), Y(8));
  DrawcoreQueueClick(X(13), Y(10));
  DrawcoreRunScript();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsTerModBox"}));
  EXPECT_EQ(Number(10, 9), 1);
  EXPECT_EQ(Number(11, 9), 2);
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the command starts again";
  // The command waits for a new first corner, so Escape ends it before the next test.
  DrawcoreQueueEscape();
  DrawcoreRunScript();
}

}  // namespace
}  // namespace schemoratest
