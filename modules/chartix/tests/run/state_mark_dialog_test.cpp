// The construction-state mark dialogs "SetNewAparatMod" and "SetNewKabelMod": one element always
// stays on, the flag word keeps only its bits, Cancel after style changes leaves the record byte for
// byte, a cable mark style comes back with text position 3, a text edit changes only its text, and
// the sample's hit test picks texts and fills but nothing on a row boundary or in a hidden row.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "chart_fixture.h"
#include "libs/chartsettings/state_mark_settings.h"
#include "records/ond.h"

namespace chartixtest {
namespace {

using chartsettings::MarkTable;
using chartsettings::StateMarkFlags;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class StateMarkDialog : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    EnterForCommands();
    settings.device_state_marking = 1;
    settings.cable_state_marking = 1;
  }
  void TearDown() override {
    DrawcoreSetChooserTextStyle(nullptr);
    DrawcoreSetChooserAnswer(1);
    ChartFixture::TearDown();
  }
  // The dialog opened from the chart dialog's button, the actions played, ended with the button.
  void Run(int button, const char* name, std::vector<standin::ui::ControlAction> actions, INT_PTR end) {
    standin::ui::AnswerNextDialog("AramTablaBox", IDCANCEL,
                                  {RunCode([button](HWND d) { SendMessageA(d, WM_COMMAND, button, 0); })});
    standin::ui::AnswerNextDialog(name, end, std::move(actions));
    Command(13501);
  }
};

TEST_F(StateMarkDialog, OneElementAlwaysStaysOn) {
  struct Case { int onRow; bool onFill; int row; bool fill; bool text0, fill0; const char* why; };
  const Case kCases[] = {
      {3, true, 3, true, true, false, "the row 3 fill, the last: the row 0 text comes on"},
      {0, false, 0, false, false, true, "the row 0 text, the last: the row 0 fill comes on"},
  };
  for (const Case& c : kCases) {
    StateMarkFlags f;
    (c.onFill ? f.fill : f.text)[c.onRow] = true;
    chartsettings::ToggleStateMarkElement(f, c.row, c.fill);
    EXPECT_EQ(f.text[0], c.text0) << c.why;
    EXPECT_EQ(f.fill[0], c.fill0) << c.why;
  }
  StateMarkFlags two;
  two.text[1] = two.fill[2] = true;
  chartsettings::ToggleStateMarkElement(two, 1, false);
  EXPECT_FALSE(two.text[0]) << "another stays on: nothing more";
  EXPECT_TRUE(two.fill[2]);
}

TEST_F(StateMarkDialog, TheFlagWordKeepsOnlyItsBits) {
  struct Case { MarkTable table; int32_t word, back; const char* why; };
  const Case kCases[] = {
      {MarkTable::Devices, 0x30C3, 0x30C3, "the device defaults"},
      {MarkTable::Devices, 0x30C3 | 0x0100 | 0x4000, 0x30C3, "bits 8 and 14 are no device bits"},
      {MarkTable::Cables, 0x70C3 | 0x0E00, 0x70C3 | 0x0E00, "cables: the sample rows too"},
      {MarkTable::Cables, 0x0100 | 0x8000, 0, "bits 8 and 15 are nobody's"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(chartsettings::JoinStateMarkWord(chartsettings::SplitStateMarkWord(c.word, c.table), c.table), c.back)
        << c.why;
}

// A style dialog answers a style of text position 1; the dialogs put their own position over it.
TEST_F(StateMarkDialog, CancelAfterStyleChangesLeavesTheRecordAndOkKeepsTheMarksPosition) {
  TextStyleData picked = settings.device_new_mark_text_style;
  picked.TextPosition = 1;
  picked.TextHeigth = 6;
  DrawcoreSetChooserTextStyle(&picked);
  DrawcoreSetChooserAnswer(1);
  settings.device_state_mark_flags = 0x30C3;
  settings.cable_state_mark_flags = 0x70C3;
  settings.device_new_mark_text_style.TextPosition = 0;  // not yet the dialog's 5
  settings.change_marker = 255;
  const ProjectSettingsRecord before = settings;
  Run(32107, "SetNewAparatMod", {ClickOn(32105), ClickOn(32125), TypeText(32106, "Uj!"), ClickOn(32102)}, IDCANCEL);
  EXPECT_EQ(memcmp(&settings, &before, sizeof settings), 0) << "styles, positions, texts, flags and mark as before";
  Run(32108, "SetNewKabelMod", {ClickOn(32125)}, IDOK);
  EXPECT_EQ(settings.cable_replace_mark_text_style.TextPosition, 3) << "row 4 of the cables: position 3";
  EXPECT_EQ(settings.cable_replace_mark_text_style.TextHeigth, 6);
  EXPECT_EQ(settings.change_marker, 1);
}

TEST_F(StateMarkDialog, ATextEditChangesOnlyItsText) {
  settings.device_state_mark_flags = 0x30C3;
  strcpy(settings.device_existing_mark_text, "Megl");
  Run(32107, "SetNewAparatMod", {TypeText(32121, "Bont")}, IDOK);
  EXPECT_STREQ(settings.device_demolish_mark_text, "Bont");
  EXPECT_STREQ(settings.device_existing_mark_text, "Megl");
  EXPECT_EQ(settings.device_state_mark_flags, 0x30C3);
}

// The sample in millimetres: rows of 10 mm from y 30 down, row r's middle at 25 - 10 r; the device
// mark texts end at 58 (position 5), the cable ones start at 77.
TEST_F(StateMarkDialog, TheSampleIsPickedByItsElements) {
  strcpy(settings.device_new_mark_text, "New");
  settings.device_new_mark_text_style.TextHeigth = 2.5;
  settings.device_new_mark_text_style.TextWidht = 2;
  StateMarkFlags f;
  f.text[0] = true;
  f.fill[1] = f.fill[2] = true;
  struct Case { MarkTable table; double x, y; int id; const char* why; };
  StateMarkFlags hidden = chartsettings::SplitStateMarkWord(0x0020 | 0x0400, MarkTable::Cables);  // row 2 fill, shown
  StateMarkFlags hiddenOff = chartsettings::SplitStateMarkWord(0x0020, MarkTable::Cables);        // not shown
  const Case kCases[] = {
      {MarkTable::Devices, 57, 25, 32105, "the row 0 text: its style button"},
      {MarkTable::Devices, 50, 15, 32108, "the row 1 fill"},
      {MarkTable::Devices, 50, 10, 0, "on the boundary of rows 1 and 2: nothing"},
      {MarkTable::Devices, 50, -15, 0, "row 4 without a fill"},
      {MarkTable::Devices, 121, 15, 0, "outside the sample"},
  };
  for (const Case& c : kCases) EXPECT_EQ(chartsettings::PickStateMarkElement(c.table, f, c.x, c.y), c.id) << c.why;
  EXPECT_EQ(chartsettings::PickStateMarkElement(MarkTable::Cables, hidden, 50, 5), 32113) << "cable row 2 shown";
  EXPECT_EQ(chartsettings::PickStateMarkElement(MarkTable::Cables, hiddenOff, 50, 5), 0) << "hidden: not picked";
}

}  // namespace
}  // namespace chartixtest
