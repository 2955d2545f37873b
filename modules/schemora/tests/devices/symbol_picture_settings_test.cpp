// The symbol picture settings: the function switches and the device-name block changed by the
// dialog's commands, both closing buttons keeping the changes and putting the host's text style
// back, and a part index beyond the device's parts refused.
#include <string.h>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <standin/ui_script.h>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "device_store_fixture.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/symbol_picture_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// The function switches are shared options that outlive a test, so the fixture keeps a copy and
// starts with all terminal text switches off. The name block belongs to the dialog state, which is
// reset before each test.
class SymbolPictureSettings : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ResetDeviceDialogState();
    // The copy has to be taken before the loop clears the switches, or TearDown would put back the
    // cleared values.
    kept = common::DeviceOptions();
    for (bool& s : common::DeviceOptions().terminalTexts) s = false;
  }
  void TearDown() override {
    // The chooser's answer and style are set globally by the style test; without this reset a
    // later test would get a confirmed chooser with a style it did not ask for.
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserTextStyle(nullptr);
    common::DeviceOptions() = kept;
    // Drops steps that a failed test left unused, so that they do not answer the dialogs of the
    // next test.
    standin::ui::ClearQueue();
    DeviceStoreFixture::TearDown();
  }
  // Points into the live options, so each read after a command sees the current switch.
  static bool* Switches() { return common::DeviceOptions().terminalTexts; }
  static DeviceTextBlock& Name() { return DeviceDialog().nameBlock; }
  common::DeviceOptionSwitches kept;
};

// The commands are applied without opening the dialog. The return value tells whether something
// changed, which is separate from the state reached: setting a switch that is already on returns
// false.
TEST_F(SymbolPictureSettings, TheSwitchCommandsSetTheFunctionMarks) {
  struct Case {
    int id;
    int which;
    bool after;
    bool changed;
  };
  // The order of the rows matters, since each starts from the state the previous ones left. 32105
  // and 32104 set and clear one switch, as do 32109 and 32108, so the second 32105 changes
  // nothing; 32110 and 32101 toggle, so their second use turns the switch off again.
  const Case kCases[] = {
      {32101, kFunctionsShown, true, true},   {32105, kFunctionsUp, true, true},
      {32105, kFunctionsUp, true, false},     {32104, kFunctionsUp, false, true},
      {32109, kFunctionsCorner, true, true},  {32108, kFunctionsCorner, false, true},
      {32110, kFunctionsDouble, true, true},  {32110, kFunctionsDouble, false, true},
      {32101, kFunctionsShown, false, true},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ApplySymbolPictureCommand(c.id), c.changed) << c.id;
    EXPECT_EQ(Switches()[c.which], c.after) << c.id;
  }
}

// One sequence on a single name block: the refusals while the name is hidden come first, then
// 32425 shows it and the later steps build on that. Moving a step changes what the following ones
// may do.
TEST_F(SymbolPictureSettings, TheNameCommandsActOnlyWhileTheNameIsShown) {
  EXPECT_FALSE(ApplySymbolPictureCommand(32426)) << "type name: the name is not shown";
  EXPECT_FALSE(ApplySymbolPictureCommand(32405));
  EXPECT_FALSE(TakeSymbolPictureName("Pump"));
  ASSERT_TRUE(ApplySymbolPictureCommand(32425));
  EXPECT_TRUE(ApplySymbolPictureCommand(32405));
  EXPECT_EQ(Name().positionCode, 4);
  EXPECT_TRUE(ApplySymbolPictureCommand(32432));
  EXPECT_EQ(Name().angle, 90);
  EXPECT_FALSE(ApplySymbolPictureCommand(32326)) << "nominal data only with the type name";
  EXPECT_TRUE(TakeSymbolPictureName("Pump"));
  EXPECT_STREQ(Name().text, "Pump");
  EXPECT_FALSE(TakeSymbolPictureName("Pump")) << "the same text";
  // From here the name is shown as the type name. The typed text is refused but kept in the block,
  // so \"Pump\" is still there when the type name is switched off again.
  ASSERT_TRUE(ApplySymbolPictureCommand(32426));
  EXPECT_FALSE(TakeSymbolPictureName("Fan")) << "shown as the type name: no typed text";
  EXPECT_STREQ(Name().text, "Pump");
  EXPECT_TRUE(ApplySymbolPictureCommand(32326));
  // The flags are compared as a whole, so a stray extra flag fails as well as a missing one.
  EXPECT_EQ(Name().flags, DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS | DEVICE_TEXT_BLOCK_ATTRIBUTES);
  const std::string longName(80, 'n');
  // A second 32426 switches the type name off; without it the long text would be refused and the
  // length check would still see \"Pump\".
  ApplySymbolPictureCommand(32426);
  EXPECT_TRUE(TakeSymbolPictureName(longName.c_str()));
  // Of the 80 characters 72 are kept, and the cut text still counts as a change.
  EXPECT_EQ(strlen(Name().text), 72u);
}

// Cancel is no undo in this dialog: the two clicked switches stay on and the result is 1. Only the
// host's current text style returns to its value from before the dialog.
TEST_F(SymbolPictureSettings, CancelKeepsTheSwitchesAndPutsTheHostTextStyleBack) {
  DrawingSettingsBlock* host = common::Module().host->drawing_settings;
  host->currentTextStyle.TextHeigth = 2.5;
  int result = -1;
  // The last step overwrites the host's style with 7 while the dialog is open, so the 2.5 found
  // afterwards can only come from the dialog putting it back.
  AnswerNextDialog("SymbolPictureSet", IDCANCEL, {ClickOn(32101), ClickOn(32105), RunCode([&](HWND) {
                                                     host->currentTextStyle.TextHeigth = 7;
                                                   })});
  result = ShowSymbolPictureSetBox(nullptr);
  EXPECT_EQ(result, 1) << "both buttons close the same way";
  EXPECT_TRUE(Switches()[kFunctionsShown]);
  EXPECT_TRUE(Switches()[kFunctionsUp]);
  EXPECT_EQ(host->currentTextStyle.TextHeigth, 2.5);
}

// With two parts the valid indexes are 0 and 1, so 2 is the first one too high and -1 the nearest
// one too low.
TEST_F(SymbolPictureSettings, APartIndexBeyondThePartsIsRefused) {
  common::CurrentDevice().symbolPartCount = 2;
  // One answer is queued for three calls. It must still be pending after the two refused calls and
  // be used up by the accepted one, which is how the test sees whether a dialog opened.
  AnswerNextDialog("SymbolPictureSet", IDOK);
  for (int index : {2, -1}) {
    DeviceDialog().partIndex = index;
    EXPECT_EQ(ShowPartSymbolPictureSetBox(nullptr), 0) << index;
  }
  EXPECT_EQ(standin::ui::Pending(), 1u) << "the dialog was not opened";
  DeviceDialog().partIndex = 1;
  EXPECT_EQ(ShowPartSymbolPictureSetBox(nullptr), 1);
  EXPECT_EQ(standin::ui::Pending(), 0u);
}

// The three style buttons edit the plan's label styles in the host's chooser: the function texts'
// and the device name's whole styles, the nominal data field by field; a confirmed chooser marks
// the settings changed, a cancelled one changes nothing, and the host's own slot is put back.
TEST_F(SymbolPictureSettings, TheStyleButtonsEditThePlansLabelStyles) {
  DrawingSettingsBlock* host = common::Module().host->drawing_settings;
  host->currentTextStyle.TextHeigth = 2.5;
  // The name, its type texts and the nominal data are all switched on, because the style buttons
  // 32433 and 32434 are disabled otherwise and the clicks would reach nothing.
  Name().flags = DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS | DEVICE_TEXT_BLOCK_ATTRIBUTES;
  // The values differ from their neighbours where possible, so fields that change places on the
  // way to the chooser and back are noticed.
  settings.attribute_line_kind = 3;
  settings.attribute_line_values[0] = 1;
  settings.attribute_line_values[1] = 0;
  settings.attribute_line_values[2] = 1;
  settings.attribute_line_width = 0.75;
  settings.attribute_line_height = 3;
  settings.text_block_main_style.TextColor = 2;
  // Taken after the preparation above; the byte comparison then covers the change marker too, so a
  // cancelled chooser may not set it either.
  const ProjectSettingsRecord before = settings;

  // Cancelled: nothing changes.
  DrawcoreSetChooserAnswer(0);
  AnswerNextDialog("SymbolPictureSet", IDOK, {ClickOn(32111), ClickOn(32433), ClickOn(32434)});
  ShowSymbolPictureSetBox(nullptr);
  EXPECT_EQ(memcmp(&settings, &before, sizeof settings), 0);

  // Confirmed unchanged: each nominal field comes back to its own place.
  settings.change_marker = 0;
  // Confirmed with no style set for it, the chooser hands back the style it was given. The values
  // therefore make the full trip from the nominal fields into a text style and back.
  DrawcoreSetChooserAnswer(1);
  AnswerNextDialog("SymbolPictureSet", IDOK, {ClickOn(32434)});
  ShowSymbolPictureSetBox(nullptr);
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_EQ(settings.attribute_line_kind, 3);
  EXPECT_EQ(settings.attribute_line_values[0], 1);
  EXPECT_EQ(settings.attribute_line_values[1], 0);
  EXPECT_EQ(settings.attribute_line_values[2], 1);
  EXPECT_EQ(settings.attribute_line_width, 0.75);
  EXPECT_EQ(settings.attribute_line_height, 3);

  // A picked style goes to the button's own place.
  TextStyleData picked{};
  picked.TextColor = 5;
  picked.TextBold = 1;
  picked.TextWidht = 2;
  picked.TextHeigth = 4;
  DrawcoreSetChooserTextStyle(&picked);
  // The style pointers refer into the live settings, so they show the values after each dialog has
  // closed.
  struct Case {
    int id;
    const TextStyleData* style;  // the whole style expected picked, null for the nominal fields
  } cases[] = {{32111, &settings.terminal_description_text_style}, {32433, &settings.text_block_main_style}, {32434, nullptr}};
  for (const Case& c : cases) {
    // The copies are taken anew in each round, because the round before has already changed one of
    // the styles.
    const TextStyleData main = settings.text_block_main_style, functions = settings.terminal_description_text_style;
    // The dialog is closed with Cancel on purpose: a confirmed chooser writes its style to the
    // settings, and closing the dialog does not take that back.
    AnswerNextDialog("SymbolPictureSet", IDCANCEL, {ClickOn(c.id)});
    ShowSymbolPictureSetBox(nullptr);
    if (c.style) {
      EXPECT_EQ(c.style->TextColor, 5) << c.id;
      EXPECT_EQ(c.style->TextHeigth, 4) << c.id;
      const TextStyleData& other = c.id == 32111 ? settings.text_block_main_style : settings.terminal_description_text_style;
      EXPECT_EQ(memcmp(&other, c.id == 32111 ? &main : &functions, sizeof other), 0) << c.id << ": the other style stays";
    } else {
      // The nominal data has no whole text style of its own, so the picked one is spread over its
      // fields: colour 5 becomes the line kind, bold 1 the second value, width 2 and height 4 the
      // width and height. The first value was 1 and is now 0.
      EXPECT_EQ(settings.attribute_line_kind, 5);
      EXPECT_EQ(settings.attribute_line_values[0], 0);
      EXPECT_EQ(settings.attribute_line_values[1], 1);
      EXPECT_EQ(settings.attribute_line_width, 2);
      EXPECT_EQ(settings.attribute_line_height, 4);
      EXPECT_EQ(memcmp(&settings.text_block_main_style, &main, sizeof main), 0);
    }
    EXPECT_EQ(host->currentTextStyle.TextHeigth, 2.5) << c.id << ": the host's slot put back";
  }
}

// The name group follows the name block (the style buttons with it), and the two connection
// pictures show the one picture of the function switch.
TEST_F(SymbolPictureSettings, TheNameGroupAndTheConnectionPicturesFollowTheSwitches) {
  bool styleOff = true, nominalOff = true, nominalOn = false;
  LPARAM shownPicture = 0, hiddenPicture = 0, right = 0;
  // Returns the bitmap handle a picture control holds; equal handles mean the same picture.
  auto image = [](HWND d, int id) { return SendDlgItemMessageA(d, id, STM_GETIMAGE, IMAGE_BITMAP, 0); };
  AnswerNextDialog("SymbolPictureSet", IDOK,
                   {RunCode([&](HWND d) {
                      styleOff = !IsWindowEnabled(GetDlgItem(d, 32433));
                      hiddenPicture = image(d, 32103);
                    }),
                    ClickOn(32425), ClickOn(32426), RunCode([&](HWND d) {
                      // Read after the name is shown as the type name but before 32326, when the
                      // nominal data button must still be off.
                      nominalOff = !IsWindowEnabled(GetDlgItem(d, 32434));
                    }),
                    ClickOn(32326), ClickOn(32101), RunCode([&](HWND d) {
                      nominalOn = IsWindowEnabled(GetDlgItem(d, 32434)) != 0;
                      shownPicture = image(d, 32103);
                      right = image(d, 32107);
                    })});
  ShowSymbolPictureSetBox(nullptr);
  EXPECT_TRUE(styleOff) << "the name not shown";
  EXPECT_TRUE(nominalOff) << "the type name without nominal data";
  EXPECT_TRUE(nominalOn);
  // A control without a bitmap returns 0; these two checks keep the comparisons below from passing
  // on missing pictures.
  EXPECT_NE(hiddenPicture, 0);
  EXPECT_NE(shownPicture, 0);
  EXPECT_NE(shownPicture, hiddenPicture);
  EXPECT_EQ(right, shownPicture);
}

}  // namespace
}  // namespace schemoratest
