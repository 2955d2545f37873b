// The two small dialogs of the main dialog on their templates: the field cable identifier list
// (its opening row, the in-place copy, OK writing the copy back cut to 16 characters, Cancel
// keeping every identifier) and the default terminal position (a typed number outside the strip,
// the arrows at the ends, OK without a change leaving the record unmarked, 502 after a change).
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include <standin/ui_script.h>

#include "dialog/analysis_dialog_fixture.h"
#include "common/lists/field_groups.h"
#include "common/project/project_store.h"
#include "dialog/field_cable_list.h"
#include "dialog/terminal_position.h"
#include "records/project_settings_record.h"
#include "shell/analysis_module.h"

namespace analyra {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Drives two modal dialogs, and the main dialog that opens them, with scripted input.
// AnswerNextDialog has to come before the call that shows a dialog, because that call returns
// after the dialog has closed; texts read inside RunCode are therefore captured by reference and
// checked afterwards. The dialogs work on the settings record and the common stores, so the
// fixture fills both before a test starts, and several tests open a dialog again to build on what
// the previous OK stored.
class FieldDialogsTest : public AnalysisDialogFixture {
 protected:
  void SetUp() override {
    AnalysisDialogFixture::SetUp();
    memset(&common::Stores().fieldTable, 0, sizeof common::Stores().fieldTable);
    memset(&common::Stores().descriptions, 0, sizeof common::Stores().descriptions);
    common::fieldgroups::Groups() = common::fieldgroups::FieldGroupState();
    const char* names[] = {"Supply", "Motors", "Lighting"};
    // Entries count from 0 and the numbers in the texts from 1, so entry 1 is Motors with ME002
    // and =W2.
    for (int i = 0; i < 3; ++i) {
      common::Stores().descriptions.field_state[i] = 2;
      snprintf(common::Stores().descriptions.names[i], 37, "%s", names[i]);
      snprintf(common::Stores().fieldTable.field_ids[i], 17, "ME%03d", i + 1);
      snprintf(settings.cable_identifiers[i], 17, "=W%i", i + 1);
    }
    settings.field_sign = '=';
  }
  static std::string Text(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  // An entry of full length has no terminating zero, so the length is bounded by the field's size.
  static std::string Stored(const char* entry, size_t size) { return std::string(entry, strnlen(entry, size)); }
};

TEST_F(FieldDialogsTest, WithoutACurrentFieldTheListOpensOnRowZeroWithTheNoneTexts) {
  // Fields count from 1, which leaves 0 to mean that none is current; row 0 is then shown with the
  // none texts, though its identifier is still that of entry 0.
  settings.current_field = 0;
  std::string number, name, description, identifier, chosenName, chosenIdentifier;
  AnswerNextDialog("CabelAlfanumericIndentificBox", IDCANCEL,
                   {RunCode([&](HWND d) {
                      number = Text(d, 2021);
                      name = Text(d, 2022);
                      description = Text(d, 2023);
                      identifier = Text(d, 15050);
                    }),
                    PickRow(2025, 1), RunCode([&](HWND d) {
                      chosenName = Text(d, 2022);
                      chosenIdentifier = Text(d, 15050);
                    })});
  EXPECT_EQ(ShowFieldCableListDialog(mainWindow), 0);
  EXPECT_EQ(number, "?");
  EXPECT_EQ(name.rfind("Nincs", 0), 0u) << name;
  EXPECT_EQ(description, name);
  EXPECT_EQ(identifier, "=W1") << "row 0's identifier";
  EXPECT_EQ(chosenName, "Motors");
  EXPECT_EQ(chosenIdentifier, "=W2");
}

TEST_F(FieldDialogsTest, OkCopiesTheIdentifiersBackCutToSixteenCharacters) {
  settings.current_field = 2;
  memcpy(settings.cable_identifiers[2], "ABCDEFGHIJKLMNOPQ", 17);  // 17 characters, no end
  std::string opened;
  // The 17 characters typed into row 1 have to survive the move to row 0 and reach the settings on
  // OK. Row 2 is not picked at all, yet OK cuts it as well.
  AnswerNextDialog("CabelAlfanumericIndentificBox", IDOK,
                   {RunCode([&](HWND d) { opened = Text(d, 2022); }), PickRow(2025, 1),
                    TypeText(15050, "=K-MOTORS-123456X"), PickRow(2025, 0), TypeText(15050, "=S")});
  EXPECT_EQ(ShowFieldCableListDialog(mainWindow), 1);
  EXPECT_EQ(opened, "Motors") << "opens on the current field's row";
  EXPECT_EQ(Stored(settings.cable_identifiers[1], 17), "=K-MOTORS-123456");
  EXPECT_EQ(Stored(settings.cable_identifiers[0], 17), "=S");
  EXPECT_EQ(Stored(settings.cable_identifiers[2], 17), "ABCDEFGHIJKLMNOP") << "a stored 17 is cut too";
  EXPECT_EQ(Stored(settings.current_field_cable_identifier, 17), "=K-MOTORS-123456")
      << "the current field's identifier reloaded";

  // No row is picked here: the dialog opens on row 1 for field 2, so the text would land in
  // cable_identifiers[1] if Cancel stored it.
  AnswerNextDialog("CabelAlfanumericIndentificBox", IDCANCEL, {TypeText(15050, "=X")});
  EXPECT_EQ(ShowFieldCableListDialog(mainWindow), 0);
  EXPECT_EQ(Stored(settings.cable_identifiers[1], 17), "=K-MOTORS-123456") << "Cancel keeps them all";
}

TEST_F(FieldDialogsTest, AMainDialogButtonOpensTheListAndShowsTheCurrentIdentifier) {
  settings.current_field = 1;
  HWND main = CreateDialogParamA(resources, "ApplDialogBox", mainWindow, AnalysisDlgProc, 0);
  ASSERT_NE(main, nullptr);
  AnswerNextDialog("CabelAlfanumericIndentificBox", IDOK, {TypeText(15050, "=NEW")});
  // SendMessageA returns after the list dialog has been answered and closed, so control 1805 can
  // be read at once.
  SendMessageA(main, WM_COMMAND, 1512, 0);
  EXPECT_EQ(Text(main, 1805), "=NEW");
  DestroyWindow(main);
}

// A number typed outside 1..1022 and left: message 442 with the range, then the start or the end.
TEST_F(FieldDialogsTest, ATypedPositionOutsideTheStripGivesTheMessageAndAnEnd) {
  struct Case {
    const char* typed;
    const char* message;
    // 9999 stands for the end of the strip and 0 for its start, with radio buttons 501 and 500:
    // 1500 lies above 1022 and becomes 9999, while 0 lies below 1 and gives the start.
    int position;
    int radio;
  } cases[] = {
      {"1500", "1 -1500- 1022", 9999, 501},
      {"0", "1 -0- 1022", 0, 500},
  };
  for (const Case& c : cases) {
    settings.default_terminal_position = 5;
    // Clears the recorded calls, so that the search for 442 cannot find the message of the
    // previous case.
    hubrix_double::Reset();
    bool checked = false;
    // Moving the focus to 10207 takes it from edit 503, which sets off the range check before OK
    // is pressed.
    AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK,
                     {ClickOn(502), TypeText(503, c.typed), FocusOn(10207),
                      RunCode([&](HWND d) { checked = IsDlgButtonChecked(d, c.radio) == BST_CHECKED; })});
    ShowTerminalPositionDialog(mainWindow);
    std::string message;
    for (const auto& call : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (call.numbers[2] == 442) message = call.texts[0];
    EXPECT_EQ(message, c.message) << c.typed;
    EXPECT_TRUE(checked) << c.typed;
    EXPECT_EQ(settings.default_terminal_position, c.position) << c.typed;
  }
}

TEST_F(FieldDialogsTest, TheArrowsStepPastTheLastNumberToTheEndAndBack) {
  // At 1022 the up arrow is disabled; a held arrow's repeat still sends its command.
  settings.default_terminal_position = 1022;
  std::string afterUp;
  bool upAtLast = true, downAtOne = true;
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK, {RunCode([&](HWND d) {
                                                       upAtLast = IsWindowEnabled(GetDlgItem(d, 504)) != FALSE;
                                                       SendMessageA(d, WM_COMMAND, MAKEWPARAM(504, BN_CLICKED), 0);
                                                       afterUp = Text(d, 503);
                                                     })});
  EXPECT_EQ(ShowTerminalPositionDialog(mainWindow), 1);
  EXPECT_EQ(settings.default_terminal_position, 9999);
  EXPECT_EQ(afterUp, "v\xe9ge.........");
  EXPECT_FALSE(upAtLast);

  std::string afterDown;
  // Starts from the 9999 that the OK above stored; one step down from the end gives 1022, the last
  // number.
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK,
                   {ClickOn(505), RunCode([&](HWND d) { afterDown = Text(d, 503); })});
  EXPECT_EQ(ShowTerminalPositionDialog(mainWindow), 1);
  EXPECT_EQ(settings.default_terminal_position, 1022);
  EXPECT_EQ(afterDown, "1022");

  settings.default_terminal_position = 2;
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK, {ClickOn(505), RunCode([&](HWND d) {
                                                       afterDown = Text(d, 503);
                                                       downAtOne = IsWindowEnabled(GetDlgItem(d, 505)) != FALSE;
                                                     })});
  ShowTerminalPositionDialog(mainWindow);
  EXPECT_EQ(afterDown, "   1") << "a step down shows the number in four places";
  EXPECT_FALSE(downAtOne) << "position 1 cannot be stepped down";
}

TEST_F(FieldDialogsTest, OkWithoutAChangeLeavesTheRecordUnmarkedAndAChangeShowsIn502) {
  settings.default_terminal_position = 7;
  settings.default_terminal_strip = 3;
  HWND main = CreateDialogParamA(resources, "ApplDialogBox", mainWindow, AnalysisDlgProc, 0);
  ASSERT_NE(main, nullptr);
  // Set again after the main dialog is created, so that a change of the marker from here on comes
  // from the position dialog.
  settings.change_marker = 255;
  // Up to 8 and down to 7 again: OK is pressed after real steps, but the result equals the stored
  // position.
  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK, {ClickOn(504), ClickOn(505)});
  SendMessageA(main, WM_COMMAND, 503, 0);
  EXPECT_EQ(settings.change_marker, 255) << "the same choice again";

  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDCANCEL, {ClickOn(501), PickRow(10207, 9)});
  SendMessageA(main, WM_COMMAND, 503, 0);
  EXPECT_EQ(settings.default_terminal_position, 7) << "Cancel stores nothing";

  AnswerNextDialog("SzerelesSorkapocsKeszBox", IDOK, {ClickOn(501), PickRow(10207, 9)});
  SendMessageA(main, WM_COMMAND, 503, 0);
  EXPECT_EQ(settings.default_terminal_position, 9999);
  EXPECT_EQ(settings.default_terminal_strip, 9);
  EXPECT_EQ(settings.change_marker, 1);
  // Strip 9 is shown as 10, counting from 1. The literal is broken after \xe9 because the c that
  // follows is a hex digit and would be read into the escape.
  EXPECT_EQ(Text(main, 502), "10.l\xe9" "c...../v\xe9ge.........");
  DestroyWindow(main);
}

}  // namespace
}  // namespace analyra
