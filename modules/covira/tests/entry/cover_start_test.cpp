// The cover-page module entered in the test's process against the central library's recording
// double: the single-line code built with the cover-page description opens the cover pages on the
// remembered cover page, names only the cover-page help, leaves 103 without an action, shows its
// version, and answers the rows whose parts are not built as the single-line module does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/clock.h>
#include <windows.h>

#include <testsupport/drawing_module_fixture.h>

#include "common/entry/module_entry.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace {

class CoverStart : public testsupport::DrawingModuleFixture {
 protected:
  void SetUp() override {
    DrawingModuleFixture::SetUp();
    root->CopyInstallation();
    SYSTEMTIME day = {2024, 3, 0, 14, 9, 0, 0, 0};
    ZarvoClockSet(&day);
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    WriteFieldHeader(1, 2, "ME001", "Main field");
    DataBaseUnitClose(common::kProjectStoreUnit);
    common::Stores().projectOpen = false;
    settings.current_field = 1;
    // The plan state names a circuit page: the module opens its own remembered cover page.
    plan.plan_kind = 2;
    plan.current_page = 4;
    plan.page_of_kind_1 = 0;
    SetUpDrawingModule(32105);
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "Help");
    SetMenu(mainWindow, bar);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    standin::ClearCallLog();
  }
  void TearDown() override {
    if (entered) Close();
    ZarvoClockRun();
    DrawingModuleFixture::TearDown();
  }
  std::vector<std::string> HelpCalls() {
    std::vector<std::string> help;
    for (const std::string& e : standin::CallLog())
      if (e.rfind("HtmlHelp", 0) == 0) help.push_back(e);
    return help;
  }
  std::string MessageLine() {
    std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
    return log.empty() ? std::string() : log.back().text;
  }
};

TEST_F(CoverStart, TheCoverPagesOpenWithTheirHelpAndVersion) {
  Enter();
  EXPECT_EQ(plan.plan_kind, 1) << "the cover pages are the current plan";
  EXPECT_EQ(plan.current_page, 1) << "the remembered cover page, made at least 1";
  EXPECT_EQ(plan.page_of_kind_1, 1);
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  standin::ClearCallLog();

  EXPECT_EQ(Command(103), 0);
  EXPECT_TRUE(HelpCalls().empty()) << "103 does nothing in the cover-page module";
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_KEYDOWN, VK_F1, 0), 0);
  const std::vector<std::string> help = HelpCalls();
  ASSERT_EQ(help.size(), 1u);
  EXPECT_NE(help[0].find("CoverPage"), std::string::npos) << help[0];

  EXPECT_EQ(Command(32121), 0);
  ASSERT_EQ(hubrix_double::CountOf("BoxAbout"), 1);
  const hubrix_double::Call about = hubrix_double::CallsOf("BoxAbout")[0];
  ASSERT_FALSE(about.texts.empty());
  EXPECT_EQ(about.texts.back(), "V10.1.230228");
}

// The rows of the single-line build whose parts are not built answer alike in both modules.
TEST_F(CoverStart, RowsOfLaterPartsSayNotBuiltYetAsInTheSingleLineModule) {
  Enter();
  const struct {
    int id;
    const char* line;
  } kCases[] = {
      {10014, "10014: location entry - not built yet"},
      {22029, "22029: plan device list \"TervListaModBox\" - not built yet"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Command(c.id), 0) << c.id;
    EXPECT_EQ(MessageLine(), c.line);
  }
}

}  // namespace
