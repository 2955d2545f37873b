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
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_work_state.h"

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

namespace schemoratest {
namespace {

// Cancel reaching the dialog while the run stands at a device (sent when the status line names
// the second device being ordered) ends the run at its next check, before that device is
// numbered; an ESC pressed there ends it at the poll after it. Either way the devices numbered
// before the stop keep their new designations, the dialog stays open with the stop text and
// "Eldob", and both the dialog's own device list and the opener's show what the records carry.
WNDPROC status_proc = nullptr;
int ordering_lines = 0;
bool stop_by_escape = false;
LRESULT CALLBACK StopAtSecondDevice(HWND status, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT && strstr(reinterpret_cast<const char*>(lParam), "rendez") && ++ordering_lines == 2) {
    if (stop_by_escape) PostMessageA(GetParent(status), WM_KEYDOWN, VK_ESCAPE, 0);
    else SendMessageA(GetParent(status), WM_COMMAND, IDCANCEL, 0);
  }
  return CallWindowProcA(status_proc, status, message, wParam, lParam);
}

std::string FirstRow(HWND list) {
  std::string row;
  for (int column = 0; column < 12; ++column) {
    char text[64] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    row += text;
    row += '|';
  }
  return row;
}

TEST_F(PlanSignOrderDialogsTest, CancelOrEscapeDuringARunStopsItAndTheListsShowWhatWasWritten) {
  // Each case on its own code and devices, numbered 7, 8, 9 in list order.
  struct Case {
    bool escape;
    const char* code;
    int first;
    std::vector<std::string> designations;
  };
  for (const Case& c : {Case{false, "K", 1, {"K1", "K8", "K9"}}, Case{true, "M", 4, {"M1", "M2", "M9"}}}) {
    SCOPED_TRACE(c.escape ? "ESC" : "Cancel");
    for (int i = 0; i < 3; ++i) StoreDevice(c.first + i, c.code, (c.code + std::to_string(7 + i)).c_str(), 1);
    Current(c.code);
    schemora::ForgetPlanSignOrderSettings();
    ordering_lines = 0;
    stop_by_escape = c.escape;
    std::string status, cancel, ownRow;
    BOOL cancelEnabled = FALSE, okEnabled = FALSE;
    standin::ui::AnswerNextDialog(
        "PlanSignOrderBox", 0,
        // One sequence, and no question before the run.
        {ClickOn(32101), ClickOn(32105), standin::ui::RunCode([](HWND d) {
           status_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
               GetDlgItem(d, 1670), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StopAtSecondDevice)));
         }),
         ClickOn(IDOK), Read(1670, status), Read(IDCANCEL, cancel), standin::ui::RunCode([&](HWND d) {
           cancelEnabled = IsWindowEnabled(GetDlgItem(d, IDCANCEL));
           okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
           ownRow = FirstRow(GetDlgItem(d, 10408));
           SetWindowLongPtrA(GetDlgItem(d, 1670), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(status_proc));
         }),
         ClickOn(IDCANCEL)});
    EXPECT_EQ(schemora::ShowPlanSignOrderBox(nullptr), 1) << "the opener refills its list";
    EXPECT_EQ(ordering_lines, 2) << "the run went on past the stop";
    EXPECT_EQ(status, "A folyamatot a felhaszn\xe1l\xf3 megszak\xedtotta!!!");
    EXPECT_EQ(cancel, "Eldob");
    EXPECT_TRUE(cancelEnabled);
    EXPECT_TRUE(okEnabled);
    for (int i = 0; i < 3; ++i) {
      ReadDeviceWorkRecord(Unit(), c.first + i, 0, 0);
      EXPECT_EQ(common::CurrentDevice().designation, c.designations[i]) << i;
    }
    ReadDeviceGroupItems(Unit(), schemora::DeviceDialog().codeElement);
    ASSERT_EQ(common::Devices().groupCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::string(common::Devices().group[i].designation), c.designations[i]) << i;
    EXPECT_NE(ownRow.find("-" + c.designations[0] + "|"), std::string::npos) << ownRow;
    EXPECT_EQ(ownRow.find(c.code + std::string("7")), std::string::npos) << ownRow;
  }
}

}  // namespace
}  // namespace schemoratest
