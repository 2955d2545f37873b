// The renumbering dialogs: a run started after the question box with its end text, the settings
// kept by 7 and dropped by Cancel.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "../devices/device_store_fixture.h"
#include "common/base/user_ini.h"
#include "designations/plan_sign_order.h"
#include "designations/plan_sign_order_dialogs.h"
#include "devices/designation_groups.h"
#include "devices/device_work_state.h"

namespace schemoratest {
namespace {

using standin::ui::ClickOn;

class PlanSignOrderDialogsTest : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    schemora::ForgetPlanSignOrderSettings();
    WritePrivateProfileStringA("DevicePlanSignOrder", nullptr, nullptr, common::UserIniPath());
  }
  void TearDown() override {
    schemora::ForgetPlanSignOrderSettings();
    DeviceStoreFixture::TearDown();
  }
  void Current(const char* code) {
    ReadGroupIndexTable(Unit());
    schemora::DeviceDialogState& d = schemora::DeviceDialog();
    snprintf(d.designationCode, sizeof d.designationCode, "%s", code);
    int index = -1;
    d.codeElement = schemora::FindPlanSignCode(code, &index);
    d.codeIndex = index;
    ReadDeviceGroupItems(Unit(), d.codeElement);
  }
  std::string Key(const char* key) {
    char text[16];
    GetPrivateProfileStringA("DevicePlanSignOrder", key, "(none)", text, sizeof text, common::UserIniPath());
    return text;
  }
  // Reads a control's text while the dialog is open.
  static standin::ui::ControlAction Read(int control, std::string& out) {
    return standin::ui::RunCode([control, &out](HWND d) {
      char text[256] = {};
      GetDlgItemTextA(d, control, text, sizeof text);
      out = text;
    });
  }
};

TEST_F(PlanSignOrderDialogsTest, ARunAfterTheQuestionEndsWithItsCountsAndSevenKeepsTheSettings) {
  // Two devices of K in the wrong order of their designations (the parts at columns 10 and 20).
  StoreDevice(1, "K", "K7", 1);
  StoreDevice(2, "K", "K3", 1);
  Current("K");
  std::string status, cancel, preview;
  standin::ui::AnswerNextDialog("PlanSignOrderBox", 0,
                                {ClickOn(32101), ClickOn(32111), ClickOn(32112), Read(32119, preview), ClickOn(IDOK),
                                 Read(1670, status), Read(IDCANCEL, cancel), ClickOn(7)});
  standin::ui::AnswerNextDialog("PlanSignOrderQuestionBox", IDOK);
  EXPECT_EQ(schemora::ShowPlanSignOrderBox(nullptr), 1);
  EXPECT_EQ(preview, "SR1224") << "a page without an empty prefix's text";
  EXPECT_EQ(status, " .... elv\xe9gezve. 2 k\xe9sz\xfcl\xe9kb\xf5l 2 tervjel m\xf3" "dosult.");
  EXPECT_EQ(cancel, "Eldob");
  ReadDeviceWorkRecord(Unit(), 1, 0, 0);
  EXPECT_STREQ(common::CurrentDevice().designation, "K11");
  // 7 wrote the changed keys only; the empty prefix switched its flag off again.
  EXPECT_EQ(Key("PlaceRepeat"), "+");
  EXPECT_EQ(Key("PageInSign"), "+");
  EXPECT_EQ(Key("IsPrefix"), "(none)");
  EXPECT_EQ(Key("Horizontal"), "(none)");
}

TEST_F(PlanSignOrderDialogsTest, CancelDropsTheChangedSettingsAndTheQuestionsCancelStopsTheRun) {
  StoreDevice(1, "K", "K7", 1);
  Current("K");
  std::string status;
  standin::ui::AnswerNextDialog("PlanSignOrderBox", IDCANCEL, {ClickOn(32103), ClickOn(IDOK), Read(1670, status)});
  standin::ui::AnswerNextDialog("PlanSignOrderQuestionBox", IDCANCEL);
  EXPECT_EQ(schemora::ShowPlanSignOrderBox(nullptr), 0);
  EXPECT_EQ(status, "");
  EXPECT_EQ(Key("Horizontal"), "(none)");
  ReadDeviceWorkRecord(Unit(), 1, 0, 0);
  EXPECT_STREQ(common::CurrentDevice().designation, "K7");
  // The working copy starts again from the stored one.
  schemora::LoadPlanSignOrderSettings();
  EXPECT_EQ(schemora::WorkingPlanSignOrder().horizontal, 0);
}

}  // namespace
}  // namespace schemoratest
