// The terminal choice box and the commands on single connection points: placing with the
// remembered kind or the box, the preview, deleting and the modification pick, and the kind of a
// wire end.
#include <gtest/gtest.h>

#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "terminal_fixture.h"
#include "terminals/connect_points.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_commands.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// The last choice and the kind being placed are kept outside the fixture, so SetUp returns both to
// their defaults. The change marker starts at 0, so that a test finding 1 knows the settings were
// written during its own run.
class TerminalCommands : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    UseEntry(0, 1);
    UseEntry(1, 2);
    LastTerminalChoice() = LastTerminalChoiceState();
    PlaceKind() = TerminalPlaceKind();
    settings.strip_choice_options = 0;
    settings.change_marker = 0;
  }
  // The remembered kind is kept per field, with current_field counting from 1. In these tests 0
  // makes the command ask with the box, 2 is a screw point, and from 3 on it is the type code plus
  // one: 3 places type 2, which is entry 0.
  uint8_t& PlaceSlot() { return settings.per_field_slot_kind[0][settings.current_field - 1]; }
  bool Running() { return DrawcoreIsCommandRunning() != 0; }
};

TEST_F(TerminalCommands, TheChoiceIsPackedAndStoredOnlyWhenItChanged) {
  settings.strip_choice_kind = 3;  // entry 0
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDOK,
                                {PickRow(10410, 4), ClickOn(32106), ClickOn(32102), ClickOn(1511)});
  EXPECT_EQ(ShowSorkapocsValasztBox(MainWindow(), 0), 1);
  EXPECT_EQ(LastTerminalChoice().kind, 2);
  EXPECT_EQ(LastTerminalChoice().options, 0x8F);
  EXPECT_EQ(settings.strip_choice_options, 0x8F);
  EXPECT_EQ(settings.change_marker, 1);
  // The marker is cleared so that the second OK, given with the box untouched, can show that an
  // equal choice writes nothing.
  settings.change_marker = 0;
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDOK);
  EXPECT_EQ(ShowSorkapocsValasztBox(MainWindow(), 0), 1);
  EXPECT_EQ(settings.change_marker, 0) << "nothing changed, nothing written";
}

TEST_F(TerminalCommands, AJunctionChoiceOpensWithTheTerminalControlsOff) {
  settings.strip_choice_kind = 1;
  UseEntry(0, 1, true);
  // None of the expected values is -1, so the checks fail if the script inside the box never runs.
  // The current entry is expected to be 0 although no row of the list is selected.
  int shownEnabled = -1, selected = -1, current = -1;
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDCANCEL, {RunCode([&](HWND d) {
                                  shownEnabled = IsWindowEnabled(GetDlgItem(d, 1511)) ? 1 : 0;
                                  selected = ListView_GetSelectedCount(GetDlgItem(d, 1652));
                                  current = TerminalList().currentEntry;
                                })});
  EXPECT_EQ(ShowSorkapocsValasztBox(MainWindow(), 0), 0);
  EXPECT_EQ(shownEnabled, 0);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(current, 0);
}

TEST_F(TerminalCommands, TheTwoCellButtonsNeedAUsableSymbol) {
  settings.strip_choice_kind = 4;  // entry 1, without a symbol
  // The commands are sent straight to the dialog, which delivers them even if the buttons are
  // disabled, so the handler itself has to refuse them.
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDOK, {RunCode([](HWND d) {
                                  SendMessageA(d, WM_COMMAND, 10326, 0);
                                  SendMessageA(d, WM_COMMAND, 10330, 0);
                                })});
  ShowSorkapocsValasztBox(MainWindow(), 0);
  EXPECT_EQ(LastTerminalChoice().options & 0xC0600, 0);
  // Entry 0 has a symbol: the horizontal reversed form.
  UseEntry(0, 1, true);
  settings.strip_choice_kind = 3;
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDOK, {ClickOn(10330), ClickOn(10326), ClickOn(10326)});
  ShowSorkapocsValasztBox(MainWindow(), 0);
  // The mask takes bits 9, 10, 18 and 19. Without a symbol all four must stay 0, and here all four
  // must be set.
  EXPECT_EQ(LastTerminalChoice().options & 0xC0600, 0xC0600);
}

TEST_F(TerminalCommands, ARememberedScrewPointIsForgottenAndTheBoxAsked) {
  // The screw point is not placed from memory. The slot goes back to 0, the settings are marked as
  // changed and the box opens, and cancelling that box ends the command.
  PlaceSlot() = 2;
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDCANCEL);
  StartTerminalPlaceCommand();
  EXPECT_EQ(PlaceSlot(), 0);
  EXPECT_EQ(settings.terminal_slot_kind[0], 0);
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsValasztBox"}));
  EXPECT_FALSE(Running());
}

TEST_F(TerminalCommands, PointsPlaceTheChosenKindAndLinkedTerminalsAreLeftAlone) {
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDOK, {ClickOn(10303), PickRow(1652, 0)});
  StartTerminalPlaceCommand();
  ASSERT_TRUE(Running());
  Click(10, 9);
  Click(11, 9);
  // The mask picks the five type bits from bit 3, so type 2 reads as 0x10.
  EXPECT_EQ(Leir(10, 9) & 0xF8u, 2u << 3);
  EXPECT_EQ(Leir(11, 9) & 0xF8u, 2u << 3);
  // This terminal carries a link in its wire plane. The click on it must only beep, leaving the
  // link as it was and the command running for further points.
  Terminal(12, 9, 1u << 7);
  const int beeps = Beeps();
  Click(12, 9);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(Wire(12, 9), 1u << 7);
  EXPECT_TRUE(Running());
}

TEST_F(TerminalCommands, StepBackReadsTheRememberedKindAgain) {
  PlaceSlot() = 3;
  StartTerminalPlaceCommand();
  EXPECT_EQ(PlaceKind().type, 2);
  // The slot changes while the command is already running with type 2. Only the step back, sent as
  // key 200, makes it read the slot again, and 4 then gives type 3.
  PlaceSlot() = 4;
  DrawcoreQueueKey(200);
  DrawcoreRunScript();
  EXPECT_EQ(PlaceKind().type, 3);
  EXPECT_TRUE(Running());
}

TEST_F(TerminalCommands, ThePreviewRefusesSymbolCellsWithTheBadCursor) {
  TerminalPlaceRubber(0);
  ASSERT_FALSE(drawcore::RubberErrors().empty());
  EXPECT_EQ(drawcore::RubberErrors().back(), "030.013");
  // Windows creates a missing ini file on writing but not its folders, so these have to exist
  // before the animated cursors can be switched on.
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  ASSERT_TRUE(WritePrivateProfileStringA("AnimateCursor", "IsAnimate", "1", common::UserIniPath()));
  PlaceSlot() = 3;
  StartTerminalPlaceCommand();
  // Bit 0 in the halo plane makes this a symbol cell, where placing is refused. The cell two
  // columns on is left empty and must bring the good cursor back.
  Halo(20, 20) = 1u;
  DrawcoreQueueMove(X(20), Y(20));
  DrawcoreRunScript();
  EXPECT_EQ(DrawcorePointInputCursor(), LoadCursorA(Resources(), "BadCursor"));
  DrawcoreQueueMove(X(22), Y(20));
  DrawcoreRunScript();
  EXPECT_EQ(DrawcorePointInputCursor(), LoadCursorA(Resources(), "OkCursor"));
}

TEST_F(TerminalCommands, AWireEndTakesItsRememberedKindOrTheChoice) {
  const int field = settings.current_field;
  settings.per_field_slot_kind[2][field - 1] = 3;
  settings.terminal_slot_strip[2] = 4;
  settings.bus_wire_end_terminal_options = 0x21;
  // The mark on cell (5, 5) selects slot 2, whose kind 3 gives type 2, with the strip and options
  // remembered beside it and no box shown.
  Kieg(5, 5) = 1u << 4;
  int type = 0, strip = 0;
  uint32_t options = 0;
  EXPECT_EQ(ChooseTerminalKindForWire(&type, &strip, &options, 5, 5), 1);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(strip, 4);
  EXPECT_EQ(options, 0x21u);
  // Cell (6, 6) has no such mark and uses slot 1. Its screw point is forgotten and the box asked,
  // and on Cancel the three results from the first call are overwritten with -1, 0 and 0.
  settings.per_field_slot_kind[1][field - 1] = 2;
  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDCANCEL);
  EXPECT_EQ(ChooseTerminalKindForWire(&type, &strip, &options, 6, 6), 0);
  EXPECT_EQ(settings.per_field_slot_kind[1][field - 1], 0);
  EXPECT_EQ(type, -1);
  EXPECT_EQ(strip, 0);
  EXPECT_EQ(options, 0u);
  // One dialog for the two calls together, so the first call was answered from memory alone.
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsValasztBox"}));
}

TEST_F(TerminalCommands, TheDeleteAndModifyPicks) {
  StartTerminalDeleteCommand();
  Click(30, 30);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(Running()) << "the pick starts again";
  // The delete pick stays active after a miss, so it is ended with Escape before the modify
  // command starts. That one behaves differently: cancelling its box ends it without a new pick.
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  Terminal(10, 9);
  standin::ui::AnswerNextDialog("SorkapocsModositBox", IDCANCEL);
  StartTerminalModifyCommand();
  Click(10, 9);
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SorkapocsModositBox"}));
  EXPECT_FALSE(Running()) << "cancelled: the command ends";
}

}  // namespace
}  // namespace schemoratest
