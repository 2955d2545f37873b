// The box picture settings dialog: each group's controls enabled as its switches allow, commands
// that do nothing where their group does not allow them, and a text style edited in the dialog
// leaving the host's text slot as it was.
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "../connect_command_fixture.h"
#include "common/devices/device_checks.h"
#include "common/masterdata/data_system_state.h"
#include "devices/box_picture_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "host/drawing_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "common/base/module_state.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Gives each test default option switches and an empty name block, both globals that the dialog
// edits directly, and puts the earlier values back afterwards. Tests that change other globals,
// such as the styles of the data system or the project settings, restore those themselves.
class BoxPictureDialog : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    saved = common::DeviceOptions();
    savedBlock = DeviceDialog().nameBlock;
    common::DeviceOptions() = common::DeviceOptionSwitches();
    DeviceDialog().nameBlock = DeviceTextBlock();
  }
  void TearDown() override {
    common::DeviceOptions() = saved;
    DeviceDialog().nameBlock = savedBlock;
    // Back to no answer and no style, so a later test does not inherit this one's pick, which was
    // a local variable of the test.
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserTextStyle(nullptr);
    ConnectCommandFixture::TearDown();
  }
  // These return pointers into the live switches, so writing through them changes at once what
  // BoxPictureControlState and ApplyBoxPictureCommand see.
  static bool* C() { return common::DeviceOptions().pointDescription; }
  static bool* D() { return common::DeviceOptions().pointSecondText; }
  common::DeviceOptionSwitches saved;
  DeviceTextBlock savedBlock{};
};

// Walks through the groups in the order their switches depend on each other.
// ApplyBoxPictureCommand returns 0 and changes nothing where the group does not allow the command,
// and 1 where it took effect.
TEST_F(BoxPictureDialog, APositionNeedsTheGroupShownAtAnIndividualPlace) {
  common::DeviceOptionSwitches& o = common::DeviceOptions();
  o.drawSign = true;
  o.signPlaced = false;
  EXPECT_EQ(ApplyBoxPictureCommand(32203), 0) << "designation not at an individual position";
  EXPECT_EQ(o.signPosition, 0);
  EXPECT_FALSE(BoxPictureControlState(32102).enabled) << "vertical needs the individual position";
  // Turns the individual position on, after which the same 32203 that was refused above is
  // accepted.
  EXPECT_EQ(ApplyBoxPictureCommand(32101), 1);
  EXPECT_EQ(ApplyBoxPictureCommand(32203), 1);
  EXPECT_EQ(o.signPosition, 2);
  EXPECT_TRUE(BoxPictureControlState(32102).enabled);
  o.drawSign = false;
  EXPECT_EQ(ApplyBoxPictureCommand(32101), 0) << "the designation is not shown";
  // Hiding the designation does not clear its placement; the switch is kept although its command
  // is refused.
  EXPECT_TRUE(o.signPlaced);
  // The device name: the type name only while shown, nominal data only with the type name.
  EXPECT_EQ(ApplyBoxPictureCommand(32426), 0);
  EXPECT_EQ(ApplyBoxPictureCommand(32425), 1);
  EXPECT_EQ(ApplyBoxPictureCommand(32326), 0);
  EXPECT_EQ(ApplyBoxPictureCommand(32426), 1);
  EXPECT_EQ(ApplyBoxPictureCommand(32326), 1);
  // Three accepted commands set one bit each: 1 + 2 + 4 = 7. The two refused attempts left no bit
  // behind.
  EXPECT_EQ(DeviceDialog().nameBlock.flags, 7);
  EXPECT_EQ(ApplyBoxPictureCommand(32432), 1);
  EXPECT_EQ(DeviceDialog().nameBlock.angle, 90.0f);
  EXPECT_EQ(ApplyBoxPictureCommand(32417), 1);
  EXPECT_EQ(DeviceDialog().nameBlock.positionCode, 16);
}

// The explanation and the function text may not stand at the same place, so what one occupies is
// disabled for the other. With both at kind 0 and the function at out 1, 32109 is off for the
// explanation and 32108 stays on.
TEST_F(BoxPictureDialog, TheMarkControlsFollowTheirEnablingTable) {
  // C and D as shown, kind, in, out, double; the controls checked for enabled.
  struct Case { std::vector<bool> c, d; int id; bool enabled; const char* why; };
  // Kind 0 goes with the out marks and kind 1 with the in marks; double takes both places of its
  // kind, so no single mark is left to choose.
  const Case kCases[] = {
      {{1, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, 32108, false, "explanation at kind 1: the out marks are off"},
      {{1, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, 32110, true, "its in marks are on"},
      {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 32108, true, "kind 0: out marks on"},
      {{1, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, 32109, false, "double: no out marks"},
      {{1, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, 32108, true, "the function at out 1 leaves out 0"},
      {{1, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, 32109, false, "out 1 is the function's"},
      {{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, 32107, false, "function at kind 1 takes kind 1"},
      {{1, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, 32106, false, "function double at kind 0 takes kind 0"},
      {{1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, 32111, false, "function at kind 1 takes the in marks"},
      {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 32112, false, "not shown"},
      {{0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, 32120, true, "function in marks at kind 1"},
      {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, 32120, false, "function kind 0"},
      {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, 32118, false, "function double"},
  };
  for (const Case& k : kCases) {
    // Copied one by one because std::vector<bool> packs its elements and has no bool array to copy
    // from.
    for (int i = 0; i < 5; ++i) {
      C()[i] = k.c[i];
      D()[i] = k.d[i];
    }
    EXPECT_EQ(BoxPictureControlState(k.id).enabled, k.enabled) << k.why;
  }
  // The last case leaves the function switches set, and these would block marks of the
  // explanation, so both rows are cleared first.
  for (int i = 0; i < 5; ++i) C()[i] = D()[i] = false;
  C()[0] = true;
  C()[1] = true;
  EXPECT_EQ(ApplyBoxPictureCommand(32108), 0) << "an out mark at kind 1 is refused";
  EXPECT_EQ(ApplyBoxPictureCommand(32111), 1);
  // The accepted command 32111 shows in the third switch, the in mark.
  EXPECT_TRUE(C()[2]);
}

// The chooser's pick must reach the edited style without staying in the host's current text style.
// Three heights keep the places apart: 7.5 in the host's slot, 4.0 in the pick, and whatever the
// designation had before.
TEST_F(BoxPictureDialog, AnEditedTextStyleLeavesTheHostsTextSlotAsItWas) {
  ApplDllVezMu* host = Host();
  ASSERT_TRUE(host && host->drawing_settings);
  TextStyleData before = host->drawing_settings->currentTextStyle;
  before.TextHeigth = 7.5;
  host->drawing_settings->currentTextStyle = before;
  TextStyleData picked = before;
  picked.TextHeigth = 4.0;
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserTextStyle(&picked);
  // TearDown does not restore the data system's styles, so the test does it at its end. The checks
  // in between are EXPECT, which go on after a failure, so the restore is still reached.
  const TextStyleData savedSign = common::DataSystemState().deviceSignStyle;
  // The click on 15338 edits the designation style at once, and closing with Cancel does not undo
  // it.
  AnswerNextDialog("BoxPeacePictureSet", IDCANCEL, {ClickOn(15338)});
  EXPECT_EQ(ShowBoxPictureSettingsDialog(MainWindow()), IDOK) << "Cancel ends with IDOK too";
  EXPECT_EQ(common::DataSystemState().deviceSignStyle.TextHeigth, 4.0) << "the designation style took the pick";
  EXPECT_EQ(host->drawing_settings->currentTextStyle.TextHeigth, 7.5);
  common::DataSystemState().deviceSignStyle = savedSign;
}

// The device name's two style buttons edit the styles the name block is drawn with: the plan's
// main label style and the nominal data's own fields, not the caption style of the data system.
TEST_F(BoxPictureDialog, TheNameStyleButtonsEditTheStylesTheNameIsDrawnWith) {
  ApplDllVezMu* host = Host();
  ProjectSettingsRecord* settings = common::Module().settings;
  ASSERT_TRUE(host && host->drawing_settings && settings);
  // The whole record is copied because each button changes several fields of it; the copy is also
  // what the untouched fields are compared with.
  const ProjectSettingsRecord kept = *settings;
  const TextStyleData caption = common::DataSystemState().freeTextStyle;
  host->drawing_settings->currentTextStyle.TextHeigth = 7.5;
  // Name, type name and nominal data are all shown, since nominal data is available only together
  // with the type name.
  DeviceDialog().nameBlock.flags = DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS | DEVICE_TEXT_BLOCK_ATTRIBUTES;
  TextStyleData picked{};
  // Four different values, so a value stored in the wrong field is noticed. One chooser answer
  // serves both passes of the loop.
  picked.TextColor = 5;
  picked.TextItalic = 1;
  picked.TextWidht = 2;
  picked.TextHeigth = 4;
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserTextStyle(&picked);
  // Each pass starts from the kept settings with the marker at 0. Without that, the main style
  // changed by 32433 would make the comparison for 32434 fail, and an old marker could pass for a
  // new one.
  for (int id : {32433, 32434}) {
    *settings = kept;
    settings->change_marker = 0;
    AnswerNextDialog("BoxPeacePictureSet", IDCANCEL, {ClickOn(id)});
    ShowBoxPictureSettingsDialog(MainWindow());
    EXPECT_EQ(settings->change_marker, 1) << id;
    if (id == 32433) {
      EXPECT_EQ(settings->text_block_main_style.TextColor, 5);
      EXPECT_EQ(settings->text_block_main_style.TextHeigth, 4);
      EXPECT_EQ(settings->attribute_line_height, kept.attribute_line_height) << "the nominal data stays";
    } else {
      // The nominal data has no style record of its own, so the pick is spread over single fields:
      // colour 5 to the line kind, italic 1 to the first value, width 2 and height 4 to the fields
      // of those names.
      EXPECT_EQ(settings->attribute_line_kind, 5);
      EXPECT_EQ(settings->attribute_line_values[0], 1);
      EXPECT_EQ(settings->attribute_line_width, 2);
      EXPECT_EQ(settings->attribute_line_height, 4);
      EXPECT_EQ(memcmp(&settings->text_block_main_style, &kept.text_block_main_style, sizeof(TextStyleData)), 0)
          << "the main style stays";
    }
    EXPECT_EQ(memcmp(&common::DataSystemState().freeTextStyle, &caption, sizeof caption), 0)
        << id << ": the caption style is not the name's";
    EXPECT_EQ(host->drawing_settings->currentTextStyle.TextHeigth, 7.5) << id << ": the host's slot put back";
  }
  *settings = kept;
}

TEST_F(BoxPictureDialog, TheNameComboTextIsTheNameOnlyWhileTheNameIsShownWithoutTheType) {
  // The script runs in order: "Hidden" is typed while the name is not shown and is ignored, 32425
  // then shows the name, and "Motor 1" is taken.
  AnswerNextDialog("BoxPeacePictureSet", IDOK, {TypeText(32428, "Hidden"), ClickOn(32425), TypeText(32428, "Motor 1")});
  ShowBoxPictureSettingsDialog(MainWindow());
  EXPECT_STREQ(DeviceDialog().nameBlock.text, "Motor 1");
  EXPECT_EQ(DeviceDialog().nameBlock.flags, DEVICE_TEXT_BLOCK_DRAW);
  // The name block carries over from the first dialog. Once 32426 shows the type name, typing
  // "Other" no longer changes the stored name.
  AnswerNextDialog("BoxPeacePictureSet", IDOK, {ClickOn(32426), TypeText(32428, "Other")});
  ShowBoxPictureSettingsDialog(MainWindow());
  EXPECT_STREQ(DeviceDialog().nameBlock.text, "Motor 1") << "the type name is shown instead";
}

// The direction buttons are captioned with the central library's two texts, cut to 20 characters,
// and with the built-in texts where the library has none.
TEST_F(BoxPictureDialog, TheDirectionButtonsTakeTheCentralLibrarysTexts) {
  // The expected captions are compared byte for byte with what GetDlgItemTextA returns, so
  // accented letters are written as single-byte escapes. In the last case the cut after 20
  // characters falls inside "left", leaving "lef".
  struct Case {
    const char* horizontal;
    const char* vertical;
    const char* shownHorizontal;
    const char* shownVertical;
  } cases[] = {
      {nullptr, nullptr, "V\xedzszintes ir\xe1ny\xfa..", "F\xfcgg\xf5leges ir\xe1ny\xfa.."},
      {"Across..", "Upright..", "Across..", "Upright.."},
      {"Across the page, left to right", "Up", "Across the page, lef", "Up"},
  };
  for (const Case& c : cases) {
    // Text 238 is the horizontal caption and 239 the vertical one. A null in the table becomes an
    // empty string here, which stands for a library without the text.
    hubrix_double::SetSharedString(238, c.horizontal ? c.horizontal : "");
    hubrix_double::SetSharedString(239, c.vertical ? c.vertical : "");
    common::DeviceOptionSwitches& o = common::DeviceOptions();
    o.drawSign = o.drawPageReference = true;
    o.signPlaced = o.referencePlaced = true;
    // The buttons show the direction in force, so the designation is set vertical, the page
    // reference horizontal and the name to 90 degrees. One dialog then shows both captions.
    o.signVertical = true;
    o.referenceVertical = false;
    DeviceDialog().nameBlock.angle = 90.0f;
    std::string sign, table, name;
    // The captions are read while the dialog is open, because its controls are gone once
    // ShowBoxPictureSettingsDialog returns. The strings outside the lambda carry them to the
    // checks.
    AnswerNextDialog("BoxPeacePictureSet", IDOK, {RunCode([&](HWND dialog) {
                       char text[64] = {};
                       GetDlgItemTextA(dialog, 32102, text, sizeof text);
                       sign = text;
                       GetDlgItemTextA(dialog, 32104, text, sizeof text);
                       table = text;
                       GetDlgItemTextA(dialog, 32432, text, sizeof text);
                       name = text;
                     })});
    ShowBoxPictureSettingsDialog(MainWindow());
    EXPECT_EQ(sign, c.shownVertical) << c.shownHorizontal;
    EXPECT_EQ(table, c.shownHorizontal);
    EXPECT_EQ(name, c.shownVertical) << "the device name's direction";
  }
}

// The pointer over the dialog or its frame takes the focus back from the example window (which
// takes it under the pointer) and from outside; a control of the dialog keeps it.
TEST_F(BoxPictureDialog, ThePointerOverTheDialogOrItsFrameTakesTheFocusBack) {
  // The three places the focus can be before the move: the example window inside the dialog, the
  // main window outside it, and one of the dialog's controls. With the client and frame messages
  // that makes six passes.
  enum From { kExampleWindow, kHost, kControl };
  for (UINT message : {static_cast<UINT>(WM_MOUSEMOVE), static_cast<UINT>(WM_NCMOUSEMOVE)}) {
    for (From from : {kExampleWindow, kHost, kControl}) {
      SCOPED_TRACE(testing::Message() << "message " << message << ", from " << from);
      HWND before = nullptr, after = nullptr, control = nullptr;
      bool inDialog = false;
      AnswerNextDialog("BoxPeacePictureSet", IDCANCEL, {RunCode([&](HWND dialog) {
                         control = GetDlgItem(dialog, 10413);
                         HWND example = FindWindowExA(dialog, nullptr, "BoxExample", nullptr);
                         SetFocus(from == kExampleWindow ? example : from == kHost ? MainWindow() : control);
                         // Read back rather than assumed: if SetFocus had failed, the check after
                         // the message would say nothing about where the focus came from.
                         before = GetFocus();
                         // SendMessageA returns only after the dialog has handled the message, so
                         // the focus read next is the result.
                         SendMessageA(dialog, message, 0, MAKELPARAM(5, 5));
                         after = GetFocus();
                         // The example window is a child of the dialog as well, so IsChild alone
                         // would accept a focus that never left it. This is worked out here
                         // because the windows no longer exist after the dialog closes.
                         inDialog = after && after != example && IsChild(dialog, after);
                       })});
      ShowBoxPictureSettingsDialog(MainWindow());
      ASSERT_NE(before, nullptr);
      EXPECT_TRUE(inDialog) << "the focus is on a control of the dialog";
      if (from == kControl) { EXPECT_EQ(after, control) << "a control keeps the focus"; }
    }
  }
}

}  // namespace
}  // namespace schemoratest
