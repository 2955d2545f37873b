// The chart module's table graphic settings from hub button 2000 on the open project: the
// all-fields cable options with a size typed reach the project's "UserSettings.ini" after OK;
// Cancel writes nothing; the mark dialogs open from the dialog.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include <hubrix/state_files.h>
#include <standin/ui_script.h>

#include "common/masterdata/project_folder.h"
#include "hosted/hosted_settings.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class HostedChartTableSettingsTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    EnterWithDefaultSettings();
    ond->project_writable = 1;
  }
  static std::string CableTableValue(const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA("CableTable", key, "<none>", text, sizeof text, common::GetProjectUserSettingsIni().c_str());
    return text;
  }
};

TEST_F(HostedChartTableSettingsTest, TheAllFieldsSizeReachesTheProjectAndCancelWritesNothing) {
  standin::ui::AnswerNextDialog("SetTablaGrafBox", IDCANCEL, {ClickOn(32114), TypeText(32310, "25")});
  EXPECT_EQ(setvane::OpenChartTableSettings(mainWindow), 0);
  EXPECT_EQ(CableTableValue("Size-All"), "<none>");

  bool marksOpened = false;
  standin::ui::AnswerNextDialog("SetTablaGrafBox", IDOK,
                                {ClickOn(32114), ClickOn(32110), TypeText(32310, "25"), RunCode([&](HWND d) {
                                   standin::ui::AnswerNextDialog("SetNewAparatMod", IDCANCEL,
                                                                 {RunCode([&](HWND) { marksOpened = true; })});
                                   SendMessageA(d, WM_COMMAND, MAKEWPARAM(32102, BN_CLICKED), 0);
                                 })});
  EXPECT_EQ(setvane::OpenChartTableSettings(mainWindow), 1);
  EXPECT_TRUE(marksOpened) << "the device marks dialog opens from the hub's table settings";
  EXPECT_EQ(CableTableValue("Valid"), "1");
  EXPECT_EQ(atof(CableTableValue("Size-All").c_str()), 25.0);
}

}  // namespace
}  // namespace setvanetest
