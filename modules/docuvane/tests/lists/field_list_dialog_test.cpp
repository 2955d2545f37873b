// The dialog "FieldList" in the module: opened from the main dialog (32102) on the fixture's
// facility, its preview filled from the stores, a page chosen in the tab control, Cancel keeping
// the user's settings file as it was and OK writing what changed, the text list written behind
// "ProjectListGenBox", and the page remembered for the module's life.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/ui_script.h>
#include <testsupport/dialog_pages.h>

#include "docuvane_fixture.h"
#include "lists/project_list_settings.h"

namespace docuvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

using testsupport::PageControl;

class FieldListDialogTest : public DocuvaneFixture {
 protected:
  void SetUp() override {
    DocuvaneFixture::SetUp();
    docuvane::ForgetProjectListSettings();
  }
  void TearDown() override {
    docuvane::ForgetProjectListSettings();
    DocuvaneFixture::TearDown();
  }
  // The module entered, the main dialog opened with 32102 pressed in it; "FieldList" plays the
  // actions and ends with the button; every "ProjectListGenBox" waits for its run.
  void OpenFieldList(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button, int runs = 0) {
    Enter();
    PostedCommands();
    standin::ui::AnswerNextDialog("ApplDialogBoxLog", IDOK, {ClickOn(32102)});
    standin::ui::AnswerNextDialog("FieldList", button, actions);
    for (int r = 0; r < runs; ++r) standin::ui::AnswerNextDialog("ProjectListGenBox", 0);
    Command(21001);
    Unload();
  }
  std::string UserIni() { return ReadAll(root->Host("ZarvoWin32/UserSettings/User.ini")); }
};

TEST_F(FieldListDialogTest, CancelKeepsTheFileAndOkWritesWhatChanged) {
  MakeFacility();
  std::string preview, iniAfterCancel;
  int firstPage = -1, secondPage = -1;
  // One module life: "FieldList" opened twice from the main dialog.
  Enter();
  PostedCommands();
  standin::ui::AnswerNextDialog("ApplDialogBoxLog", IDOK, {ClickOn(32102), ClickOn(32102)});
  standin::ui::AnswerNextDialog("FieldList", IDCANCEL,
                                {RunCode([&preview, &firstPage](HWND dialog) {
                                   char text[4096] = {0};
                                   GetDlgItemTextA(dialog, 1670, text, sizeof text);
                                   preview = text;
                                   firstPage = TabCtrl_GetCurSel(GetDlgItem(dialog, 1651));
                                 }),
                                 PickRow(1651, 4), ClickOn(32101)});
  standin::ui::AnswerNextDialog("FieldList", IDOK, {RunCode([this, &secondPage, &iniAfterCancel](HWND dialog) {
                                                       secondPage = TabCtrl_GetCurSel(GetDlgItem(dialog, 1651));
                                                       iniAfterCancel = UserIni();
                                                     })});
  Command(21001);
  Unload();
  EXPECT_NE(preview.find("Tervezett"), std::string::npos) << "the planned field in the preview: " << preview;
  EXPECT_EQ(firstPage, 0) << "a module load starts on page A";
  EXPECT_EQ(secondPage, 4) << "the page chosen stays while the module is loaded";
  EXPECT_EQ(iniAfterCancel.find("[ProjectList]"), std::string::npos) << "Cancel writes nothing";
  const std::string ini = UserIni();
  EXPECT_NE(ini.find("Space=0"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("FieldList="), std::string::npos) << "an unchanged key is not written";
}

TEST_F(FieldListDialogTest, PageEsButtonsMoveTheStopsByTheStep) {
  MakeFacility();
  int32_t stops[docuvane::kTabStops] = {0};
  bool minusGreyedAtFive = false;
  OpenFieldList({PickRow(1651, 4), ClickOn(32203), RunCode([&stops](HWND) {
                   memcpy(stops, docuvane::ProjectLists().live.TabStops, sizeof stops);
                 }),
                 ClickOn(32303), ClickOn(32303), ClickOn(32303), ClickOn(32303), RunCode([&minusGreyedAtFive](HWND dialog) {
                   HWND minus = PageControl(dialog, 32303);
                   minusGreyedAtFive = minus && !IsWindowEnabled(minus);
                 })},
                IDCANCEL);
  EXPECT_EQ(stops[0], 25) << "the first width 20 + the step 5";
  EXPECT_EQ(stops[1], 60) << "the later stops move with it";
  EXPECT_TRUE(minusGreyedAtFive) << "a width of 5 cannot shrink";
}

TEST_F(FieldListDialogTest, TheTextListIsWrittenBehindItsProgressDialog) {
  MakeFacility();
  OpenFieldList({ClickOn(1623)}, IDOK, 1);
  const std::string text = ReadAll(root->Host("Projects/Doc.All/FieldList.Txt"));
  ASSERT_GT(text.size(), 2u);
  EXPECT_EQ(text.substr(0, 2), "\r\n");
  EXPECT_NE(text.find("Tervezett"), std::string::npos) << text;
  EXPECT_EQ(ReadAll(root->Host("Projects/Doc.All/Cegjel.dat")), std::string(63, '\0'));
  EXPECT_EQ(docuvane::State().ModuleWorkerBusy, 0);
}

}  // namespace
}  // namespace docuvanetest
