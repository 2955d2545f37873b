// The difference display: the path written to the host INI only when it changed, with its bit of
// the page-state word; colours alone touch neither the INI nor the page tree; switching the
// display closes the page tree; the controls that follow the display switch; the comparison
// folder's chooser; the colour dialog with its custom colours; Cancel storing nothing.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <commdlg.h>

#include "difference/difference_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class DifferenceSettingsTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    Enter();
    PostedCommands();
    strcpy(ond->difference_path, "C:\\Compare\\");
    ond->difference_colour_first = 0x0000FF;
    ond->difference_colour_second = 0x00FF00;
    host->page_state_flags = setvane::kComparisonPathSet | setvane::kDifferenceDisplayOn;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
  }
  void Difference(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions) {
    standin::ui::AnswerNextDialog("SetElteresBox", button, actions);
    setvane::OpenDifferenceSettings(mainWindow);
  }
  // The answer of the colour dialog the next action opens.
  static standin::ui::ControlAction Colour(BOOL ok, const char* colour) {
    return RunCode([=](HWND) { standin::ui::AnswerNextCommonDialog(ok, colour, "ChooseColor"); });
  }
  std::string IniPath() {
    char value[128] = {0};
    GetPrivateProfileStringA("Diffrent", "Path", "<none>", value, sizeof value, host->settings_ini_path);
    return value;
  }
};

TEST_F(DifferenceSettingsTest, AnEmptiedPathClearsItsBitAndIsWrittenEmpty) {
  Difference(IDOK, {TypeText(15101, "")});
  EXPECT_EQ(host->page_state_flags & setvane::kComparisonPathSet, 0);
  EXPECT_EQ(IniPath(), "");
  EXPECT_STREQ(ond->difference_path, "");
  Difference(IDOK, {TypeText(15101, "D:\\Copy\\")});
  EXPECT_NE(host->page_state_flags & setvane::kComparisonPathSet, 0);
  EXPECT_EQ(IniPath(), "D:\\Copy\\");
}

TEST_F(DifferenceSettingsTest, ColoursAloneWriteNoIniAndLeaveThePageTreeOpen) {
  Difference(IDOK, {Colour(TRUE, "#102030"), ClickOn(32206)});
  EXPECT_EQ(ond->difference_colour_first, static_cast<int32_t>(RGB(0x10, 0x20, 0x30)));
  EXPECT_EQ(ond->difference_colour_second, 0x00FF00);
  EXPECT_EQ(IniPath(), "<none>");
  EXPECT_EQ(hubrix_double::CountOf("CloseProjectTreePages"), 0);
  // A cancelled colour choice changes nothing, nor does Cancel of the dialog.
  Difference(IDOK, {Colour(FALSE, ""), ClickOn(32108)});
  EXPECT_EQ(ond->difference_colour_second, 0x00FF00);
  Difference(IDCANCEL, {Colour(TRUE, "#FFFFFF"), ClickOn(32108), ClickOn(32101), TypeText(15101, "")});
  EXPECT_EQ(ond->difference_colour_second, 0x00FF00);
  EXPECT_STREQ(ond->difference_path, "C:\\Compare\\");
  EXPECT_NE(host->page_state_flags & setvane::kDifferenceDisplayOn, 0);
}

TEST_F(DifferenceSettingsTest, SwitchingTheDisplayClosesThePageTreeAndTheSwitchesFollowIt) {
  std::vector<int> enabledWhileOff;
  Difference(IDOK, {ClickOn(32101), RunCode([&](HWND d) {
                      for (int id : {15111, 32103, 32104, 32306, 32308, 32106, 32206, 32108, 32208, 32101, IDOK, IDCANCEL})
                        if (IsWindowEnabled(GetDlgItem(d, id))) enabledWhileOff.push_back(id);
                    })});
  EXPECT_EQ(enabledWhileOff, (std::vector<int>{32101, IDOK, IDCANCEL}));
  EXPECT_EQ(host->page_state_flags & setvane::kDifferenceDisplayOn, 0);
  EXPECT_EQ(CallOrder({"CloseSTROVANOwnerDrawMenu", "ClearProjectTreePagesState", "CloseProjectTreePages"}),
            (std::vector<std::string>{"CloseSTROVANOwnerDrawMenu", "ClearProjectTreePagesState -1", "CloseProjectTreePages"}));
  // On again, with the switches and the variant.
  Difference(IDOK, {ClickOn(32101), ClickOn(32306), ClickOn(32308), ClickOn(32103)});
  const int32_t all = setvane::kDifferenceDisplayOn | setvane::kDifferenceSwitchOne | setvane::kDifferenceSwitchTwo |
                      setvane::kDifferenceVariant;
  EXPECT_EQ(host->page_state_flags & all, all);
  Difference(IDOK, {ClickOn(32104)});
  EXPECT_EQ(host->page_state_flags & setvane::kDifferenceVariant, 0);
}

TEST_F(DifferenceSettingsTest, TheBrowseButtonChoosesTheComparisonFolderStartingInTheTemporaryFolder) {
  ond->difference_path[0] = 0;
  CreateDirectoryA("C:\\Chosen", nullptr);
  std::string title, start;
  standin::ui::Step step;
  step.kind = standin::ui::StepKind::CommonDialog;
  step.answer = TRUE;
  step.actions = {RunCode([&](HWND d) {
                    char text[200] = {0};
                    GetWindowTextA(d, text, sizeof text);
                    title = text;
                    start = Item(d, 15102);
                    SetDlgItemTextA(d, 1088, "C:\\Chosen");
                  }),
                  ClickOn(IDOK)};
  Difference(IDOK, {RunCode([&](HWND) { standin::ui::Queue(step); }), ClickOn(15111)});
  EXPECT_EQ(title.rfind("\xd6sszehasonl\xedt\xf3 mappa: ", 0), 0u) << title;
  EXPECT_EQ(start, std::string(host->install_root) + "ZarvoWin32\\Tmp\\");
  EXPECT_STREQ(ond->difference_path, "C:\\Chosen\\");
  EXPECT_EQ(IniPath(), "C:\\Chosen\\");
}

TEST_F(DifferenceSettingsTest, TheColourDialogOpensFullWithBothColoursAsCustomColours) {
  int32_t colour = 0x123456;
  standin::ui::AnswerNextCommonDialog(TRUE, "", "ChooseColor");
  EXPECT_EQ(setvane::SetColor_Setvane(mainWindow, &colour, 0x654321), 0);
  EXPECT_EQ(colour, 0x123456) << "the preset colour comes back when none other is picked";
  bool fullOpen = false;
  for (const standin::ui::Event& e : standin::ui::Events())
    if (e.name == "ChooseColor") fullOpen = (e.flags & CC_FULLOPEN) && (e.flags & CC_RGBINIT);
  EXPECT_TRUE(fullOpen);
  standin::ui::AnswerNextCommonDialog(FALSE, "", "ChooseColor");
  EXPECT_EQ(setvane::SetColor_Setvane(mainWindow, &colour, 0), 1);
}

}  // namespace
}  // namespace setvanetest
