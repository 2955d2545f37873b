// "ListaSorSet": the lines per page kept within 10..256, a pair stored only on OK and only when it
// changed, the list state then marked changed.
#include <stddef.h>
#include <stdint.h>

#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "listora_fixture.h"
#include "settings/line_settings_dialog.h"
#include "store/list_state.h"

namespace listoratest {
namespace {

// Calls the dialog directly, without the hub, and checks the return value together with the state:
// 1 means that a pair was stored and the state marked changed, 0 that nothing was touched.
// Scripted answers must be queued before Open, which returns only when the dialog has closed.
class LineSettingsDialog : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    WriteScopeChoice(0);
    Enter();
    // Gives each test 80 lines, form feed on and an unchanged mark; the expectations below rely on
    // these values.
    listora::ResetListState();
  }
  // The dialog learns which list it edits only from the two offsets into the state, so they must
  // belong to the same pair.
  static int Open() {
    return ListaSorSetDlg(nullptr, listora::kLinesEdit, offsetof(ListState, deviceLines),
                          offsetof(ListState, deviceFormFeed));
  }
};

TEST_F(LineSettingsDialog, TypedLinesAreKeptWithinTheirRange) {
  struct Case {
    const char* typed;
    int32_t kept;
  } cases[] = {{"9", 10}, {"300", 256}, {"60", 60}, {"256", 256}, {"10", 10}};
  for (const Case& c : cases) {
    // Clears the mark left by the previous round; otherwise the check for a changed state would
    // pass without a new store.
    listora::ResetListState();
    standin::ui::AnswerNextDialog("ListaSorSet", IDOK, {standin::ui::TypeText(listora::kLinesEdit, c.typed)});
    EXPECT_EQ(Open(), 1) << c.typed;
    EXPECT_EQ(listora::State().deviceLines, c.kept) << c.typed;
    EXPECT_EQ(listora::State().deviceFormFeed, 1) << c.typed;
    EXPECT_EQ(listora::State().marker, listora::kStateChanged) << c.typed;
  }
}

TEST_F(LineSettingsDialog, OnlyAChangedPairIsStoredAndOnlyOnOk) {
  // Typing the default again is no change, even though the edit field was touched.
  standin::ui::AnswerNextDialog("ListaSorSet", IDOK, {standin::ui::TypeText(listora::kLinesEdit, "80")});
  EXPECT_EQ(Open(), 0) << "the same pair";
  EXPECT_EQ(listora::State().marker, listora::kStateUnchanged);

  standin::ui::AnswerNextDialog("ListaSorSet", IDCANCEL,
                                {standin::ui::TypeText(listora::kLinesEdit, "60"),
                                 standin::ui::ClickOn(listora::kFormFeedBox)});
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(listora::State().deviceLines, 80);
  EXPECT_EQ(listora::State().deviceFormFeed, 1);
  EXPECT_EQ(listora::State().marker, listora::kStateUnchanged) << "Cancel stores nothing";

  // Only the form feed differs now, which is enough for the pair to count as changed.
  standin::ui::AnswerNextDialog("ListaSorSet", IDOK, {standin::ui::ClickOn(listora::kFormFeedBox)});
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(listora::State().deviceLines, 80);
  EXPECT_EQ(listora::State().deviceFormFeed, 0);
  EXPECT_EQ(listora::State().marker, listora::kStateChanged);
  EXPECT_EQ(listora::State().cableFormFeed, 1) << "the other lists keep theirs";
}

// From 11 one step down reaches 10, where the down button is disabled, and two steps up give 12.
// From 255 two steps up give 256, so the second has no effect.
TEST_F(LineSettingsDialog, TheSpinButtonsStepByOneAndStopAtTheBounds) {
  listora::State().deviceLines = 11;
  const auto press = [](int button) {
    return standin::ui::RunCode([button](HWND d) {
      // Sends the click straight to the dialog, which works even for a disabled button. The
      // handler must therefore keep the bound itself and cannot rely on the button being grey.
      SendMessageA(d, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, button)));
    });
  };
  standin::ui::AnswerNextDialog("ListaSorSet", IDOK,
                                {press(listora::kLinesDown), standin::ui::RunCode([](HWND d) {
                                   EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, listora::kLinesDown)));
                                   EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, listora::kLinesUp)));
                                 }),
                                 press(listora::kLinesUp), press(listora::kLinesUp)});
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(listora::State().deviceLines, 12);

  listora::State().deviceLines = 255;
  standin::ui::AnswerNextDialog("ListaSorSet", IDOK, {press(listora::kLinesUp), press(listora::kLinesUp)});
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(listora::State().deviceLines, 256);
}

}  // namespace
}  // namespace listoratest
