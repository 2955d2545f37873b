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

namespace schemoratest {
namespace {

// What a static's colour message leaves in a device context: the text and background colours,
// or none when the dialog leaves the static to the defaults.
struct StaticColours {
  bool coloured = false;
  COLORREF text = 0, back = 0;
};
standin::ui::ControlAction ColoursOf(int control, StaticColours& out) {
  return standin::ui::RunCode([control, &out](HWND d) {
    HWND c = GetDlgItem(d, control);
    HDC dc = GetDC(c);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    out.coloured = SendMessageA(d, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(c)) != 0;
    out.text = GetTextColor(dc);
    out.back = GetBkColor(dc);
    ReleaseDC(c, dc);
  });
}

// The preview and its label are red, the status line only after a stop, the question's text red.
TEST_F(PlanSignOrderDialogsTest, ThePreviewItsLabelTheQuestionAndAStoppedStatusLineAreRed) {
  StoreDevice(1, "K", "K7", 1);
  StoreDevice(2, "K", "K8", 1);
  Current("K");
  StaticColours preview, label, statusBefore, statusStopped, question;
  // The question box cancelled, then asked no more (32105); the ESC pressed with the run's start
  // stops it at its first poll.
  standin::ui::AnswerNextDialog("PlanSignOrderBox", IDCANCEL,
                                {ColoursOf(32119, preview), ColoursOf(32104, label), ColoursOf(1670, statusBefore),
                                 ClickOn(IDOK), ClickOn(32105), standin::ui::RunCode([](HWND d) {
                                   PostMessageA(d, WM_KEYDOWN, VK_ESCAPE, 0);
                                   SendMessageA(d, WM_COMMAND, IDOK, 0);
                                 }),
                                 ColoursOf(1670, statusStopped)});
  standin::ui::AnswerNextDialog("PlanSignOrderQuestionBox", IDCANCEL, {ColoursOf(32101, question)});
  schemora::ShowPlanSignOrderBox(nullptr);
  const COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255), face = GetSysColor(COLOR_BTNFACE);
  EXPECT_TRUE(preview.coloured);
  EXPECT_EQ(preview.text, red);
  EXPECT_EQ(preview.back, white);
  EXPECT_TRUE(label.coloured);
  EXPECT_EQ(label.text, red);
  EXPECT_EQ(label.back, face);
  EXPECT_TRUE(question.coloured);
  EXPECT_EQ(question.text, red);
  EXPECT_EQ(question.back, face);
  EXPECT_FALSE(statusBefore.coloured);
  EXPECT_TRUE(schemora::PlanSignRunStopped());
  EXPECT_TRUE(statusStopped.coloured);
  EXPECT_EQ(statusStopped.text, red);
  EXPECT_EQ(statusStopped.back, white);
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

// The two direction pictures: the chosen direction's button shows its highlighted picture, the
// other its plain one, and a choice swaps them.
TEST_F(PlanSignOrderDialogsTest, TheChosenDirectionsPictureIsTheHighlightedOne) {
  StoreDevice(1, "K", "K7", 1);
  Current("K");
  struct Shown {
    LRESULT no = 0, yes = 0;
  } vertical, horizontal, back;
  auto Images = [](Shown& out) {
    return standin::ui::RunCode([&out](HWND d) {
      out.no = SendDlgItemMessageA(d, 10327, BM_GETIMAGE, IMAGE_BITMAP, 0);
      out.yes = SendDlgItemMessageA(d, 10329, BM_GETIMAGE, IMAGE_BITMAP, 0);
    });
  };
  standin::ui::AnswerNextDialog("PlanSignOrderBox", IDCANCEL,
                                {Images(vertical), ClickOn(10329), Images(horizontal), ClickOn(32102), Images(back)});
  schemora::ShowPlanSignOrderBox(nullptr);
  for (LRESULT image : {vertical.no, vertical.yes, horizontal.no, horizontal.yes}) EXPECT_NE(image, 0);
  // Four different pictures: vertical highlighted, horizontal plain; then horizontal highlighted,
  // vertical plain.
  EXPECT_NE(vertical.no, horizontal.no);
  EXPECT_NE(vertical.yes, horizontal.yes);
  EXPECT_NE(vertical.no, vertical.yes);
  EXPECT_NE(horizontal.no, horizontal.yes);
  EXPECT_EQ(back.no, vertical.no);
  EXPECT_EQ(back.yes, vertical.yes);
}

}  // namespace
}  // namespace schemoratest
