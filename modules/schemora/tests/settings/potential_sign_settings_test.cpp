// The potential sign settings "SetPotencialSignBox" opened from the circuit plan settings: sizes
// clamped when the field is left, sizes not in use blank with their spins off, OK only after a
// real change, the placement groups' enabling, and the sample painted with the chosen text style.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "libs/circuitsettings/potential_sign_settings.h"
#include "settings_fixture.h"

namespace schemoratest {
namespace {

using namespace circuitsettings;
using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::FocusOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The tests play the dialog through scripts queued ahead: the fixture fills one settings block,
// the script acts on the controls while the dialog is open, and the lambdas copy what they see
// into locals. The expectations run after the command has returned, on those copies and on
// settings.potencial_sign_settings, which OK writes. The outer settings box has to be answered
// too, since its button opens the sign dialog. The placement rules are also checked directly,
// without a window.
constexpr int kSize3 = 32111, kSize1 = 32107;

class PotentialSignSettings : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    settings.mode_word = 1;  // potentials on: the sign settings button is usable
    PotencialSignSettings& s = settings.potencial_sign_settings;
    // Zeroed before the fields below are set, so every field a test doesn't name starts at 0, the
    // placement included.
    memset(&s, 0, sizeof s);
    s.flags = 0x1 | 0x10;  // frame line, fixed size
    s.gap = 1;
    s.fixed_width = 12;
    s.fixed_height = 4;
    s.sign_text_style.TextColor = 1;
    s.sign_text_style.TextWidht = 1;
    s.sign_text_style.TextHeigth = 2.5;
  }
  void TearDown() override {
    // Answer and style go back to 0 and null before the base fixture is taken down, so the choice
    // made by the sample test is not left standing for a later one.
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserTextStyle(nullptr);
    SettingsFixture::TearDown();
  }
  // The sign dialog opened from 10122's button, the actions played there, then closed with button.
  void Run(const std::vector<ControlAction>& actions, INT_PTR button) {
    // Both answers are queued before the command, since the dialogs run inside it. The outer box
    // comes first; its click on 32110 opens the sign dialog, which takes the second answer.
    AnswerNextDialog("SetAramTervBox", IDOK, {ClickOn(32110)});
    AnswerNextDialog("SetPotencialSignBox", button, actions);
    Command(10122);
    // Nothing pending means that both dialogs really opened; otherwise the checks after Run would
    // look at a script that was never played.
    EXPECT_EQ(standin::ui::Pending(), 0u);
  }
};

TEST_F(PotentialSignSettings, ATypedSizeIsClampedWhenTheFieldIsLeft) {
  std::string shown;
  // Beeps are compared as a difference, so beeps already in the log don't count.
  const int beeps = CountLogged("MessageBeep");
  // Typing alone doesn't clamp: the focus has to move to another edit first, and only then is the
  // text read. 60 comes back as 50.00 with one beep.
  Run({TypeText(kSize3, "60"), FocusOn(kSize1), RunCode([&](HWND d) { shown = Text(d, kSize3); })}, IDOK);
  EXPECT_EQ(shown, "50.00 [mm]");
  EXPECT_EQ(CountLogged("MessageBeep") - beeps, 1);
  EXPECT_DOUBLE_EQ(settings.potencial_sign_settings.fixed_width, 50.0) << "OK writes the block";
}

TEST_F(PotentialSignSettings, SizesNotInUseShowABlankAndTheirSpinsAreOff) {
  // 0x18 sets bits 3 and 4 only, so bits 0 to 2 and bit 6 are clear.
  settings.potencial_sign_settings.flags = 0x10 | 0x8;  // none of bits 0-2
  std::vector<std::string> texts;
  std::vector<bool> spins;
  Run({RunCode([&](HWND d) {
        for (int i = 0; i < kSignSizeCount; ++i) {
          const SignSize& z = PotencialSignSize(i);
          texts.push_back(Text(d, z.edit));
          // The two spin states are joined with "or", so a false entry proves that both the up and
          // the down button are off.
          spins.push_back(IsWindowEnabled(GetDlgItem(d, z.up)) || IsWindowEnabled(GetDlgItem(d, z.down)));
        }
      })},
      IDCANCEL);
  // Fatal, because the checks below index up to texts[6].
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[0], "1.00 [mm]") << "size 1 is always in use";
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(texts[i], " ") << "size " << i + 1;
    EXPECT_FALSE(spins[i]) << "size " << i + 1;
  }
  EXPECT_EQ(texts[6], " ") << "size 7 needs bit 6";
}

TEST_F(PotentialSignSettings, OkIsUsableOnlyWhileTheBlockDiffers) {
  // Each flag starts at the opposite of what is expected, so a script step that never ran fails
  // the test instead of passing it.
  bool afterChange = false, afterBack = true, atStart = true;
  // 32207 changes a value and 32307 takes the change back. OK has to compare the values
  // themselves: a mere "touched" flag would leave it enabled after the second click.
  Run({RunCode([&](HWND d) { atStart = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0; }), ClickOn(32207),
       RunCode([&](HWND d) { afterChange = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0; }), ClickOn(32307),
       RunCode([&](HWND d) { afterBack = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0; })},
      IDCANCEL);
  EXPECT_FALSE(atStart);
  EXPECT_TRUE(afterChange);
  EXPECT_FALSE(afterBack) << "a value changed and changed back";
}

TEST_F(PotentialSignSettings, ThePlacementGroupsFollowTheFirstGroup) {
  struct Case {
    int chosen;
    // One character for each id in order: "0111100" for 32502 enables 32505 to 32508, and
    // "0110011" for 32503 enables 32505, 32506, 32509 and 32510.
    const char* enabled;  // 32504 .. 32510
  } const kCases[] = {{32501, "1111111"}, {32502, "0111100"}, {32503, "0110011"}};
  for (const Case& c : kCases) {
    const int32_t p = ChoosePotencialSignPlacement(0, c.chosen);
    std::string enabled;
    for (int id = 32504; id <= 32510; ++id) enabled += PotencialSignPlacementEnabled(p, id) ? '1' : '0';
    EXPECT_EQ(enabled, c.enabled) << c.chosen;
  }
  std::string shown;
  // The same string is now read from the real controls, which shows that the dialog applies the
  // rule tested above.
  Run({ClickOn(32503), RunCode([&](HWND d) {
         for (int id = 32504; id <= 32510; ++id) shown += IsWindowEnabled(GetDlgItem(d, id)) ? '1' : '0';
       })},
      IDOK);
  EXPECT_EQ(shown, "0110011");
  EXPECT_EQ(PotencialSignPlacement(settings.potencial_sign_settings), 1 << 19);
}

TEST_F(PotentialSignSettings, TheSamplePaintsTheNameWithTheChosenTextStyle) {
  TextStyleData picked = settings.potencial_sign_settings.sign_text_style;
  // Only the height differs from the starting style (2.5), so a 4.25 found later can come only
  // from the chooser.
  picked.TextHeigth = 4.25;
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserTextStyle(&picked);
  std::vector<drawcore::DisplayItem> painted;
  Run({ClickOn(32301), RunCode([&](HWND d) {
         // Cleared right before drawing, so the list holds this one drawing of the sample; it is
         // copied while the dialog is still open.
         drawcore::ClearDisplayList();
         DrawPotencialSignSample(d);
         painted = drawcore::DisplayList();
       })},
      IDOK);
  EXPECT_DOUBLE_EQ(settings.potencial_sign_settings.sign_text_style.TextHeigth, 4.25);
  const drawcore::DisplayItem* name = nullptr;
  bool wire = false;
  for (const drawcore::DisplayItem& item : painted) {
    if (item.op == drawcore::DisplayOp::Text && item.text.find("A421") != std::string::npos) name = &item;
    // Two points that share x = 7 make a vertical line.
    if (item.op == drawcore::DisplayOp::Line && item.points.size() == 2 && item.points[0].x == 7 && item.points[1].x == 7)
      wire = true;
  }
  ASSERT_NE(name, nullptr) << "the sample's name is drawn";
  EXPECT_DOUBLE_EQ(name->height, 4.25) << "in the chosen text style";
  EXPECT_TRUE(wire) << "the vertical wire right of the middle (placement bit 1 clear)";
}

}  // namespace
}  // namespace schemoratest
