// The field plan list: a chosen page stored in the plan state and opened by its module's command,
// the facility without pages, an unfilled field filled once when selected, closing while the
// first filling runs, a chosen page the checks refuse, the window state's range, and the search
// for page files in the comparison folder.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include <tabulon.h>
#include <testsupport/plan_list_pages.h>

#include "common/base/user_ini.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "hubrix_double.h"
#include "libs/planlist/field_plan_list.h"
#include "core/field_page_search.h"
#include "planlist/field_plan_open.h"
#include "projexa_fixture.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::PickRowText;
using standin::ui::RunCode;

constexpr char kFieldPlanListFolder[] = "C:\\Projects\\Abc.All";

// A second field with its own store (state 2 in the register).
void AddField2(const std::string& all) {
  ASSERT_GE(DataBaseUnitOpen(9, (all + "\\Abc.Let").c_str(), 1), 0);
  FieldHeaderRecord f;
  memset(&f, 0, sizeof f);
  memcpy(f.version, "V7.00", 6);
  f.state = 2;
  strcpy(f.id, "ME002");
  strcpy(f.name, "Second field");
  DataBaseSetSegmens(9, 2, 2, 5);
  DataBaseSegmensWrite(9, 2, 2, 1, &f, sizeof f);
  ProjexaFixture::WriteRegister(9, {{1, 2, "ME001", "Main field"}, {2, 2, "ME002", "Second field"}});
  DataBaseUnitClose(9);
  CreateDirectoryA((all + "\\MEZO_2").c_str(), nullptr);
  const short levels[] = {256, 255, 255, 255, 513, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, (all + "\\MEZO_2\\Mezo.Dat").c_str(), levels), 0);
  DataBaseNameWrite(9, 0, 1, kFieldSignature);
  DataBaseSegmensWrite(9, 0, 1, 1, &f, sizeof f);
  DataBaseUnitClose(9);
}

// Pumps until the first filling has started and no filling runs.
standin::ui::ControlAction WaitForFill() {
  return RunCode([](HWND) {
    ASSERT_TRUE(planlist::PumpUntilFieldPlanListFilled(5000)) << "the first filling never started or never ended";
  });
}

class FieldPlanListTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    MakeFacility("Abc", "Abc", kCurrentSignature);
    hubrix_double::SetSharedString(281, "Nincs tervlap.");
    hubrix_double::SetSharedString(282, "%i tervlap.");
    planlist::PlanList().settingsLoaded = false;
    Enter();
  }

  // The main dialog with "Abc" chosen and 32103 pressed; the plan list played with the actions.
  // openAfter: whether the facility was still open when the plan list had returned.
  void RunPlanList(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button = 0) {
    openAfter = false;
    standin::ui::AnswerNextDialog(
        "ApplDialogBox", IDOK,
        {PickRowText(2006, "Abc"), ClickOn(32103), RunCode([&](HWND) { openAfter = projexa::State().facility.open; })});
    standin::ui::AnswerNextDialog("ExternalListingBox", button, actions);
    Command(21001);
  }
  bool openAfter = false;

  bool Posted(const std::vector<WPARAM>& commands, int command) {
    return std::find(commands.begin(), commands.end(), static_cast<WPARAM>(command)) != commands.end();
  }
};

TEST_F(FieldPlanListTest, ACircuitPageChosenIsStoredAndItsModuleCommandPosted) {
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kFieldPlanListFolder) + "\\MEZO_1\\Mezo.Dat", {0, 3}));
  std::vector<std::string> rows;
  RunPlanList(
      {WaitForFill(), RunCode([&](HWND d) { rows = testsupport::PlanListRowTexts(d); }), PickRow(1651, 1), ClickOn(7)});
  EXPECT_EQ(rows, (std::vector<std::string>{"(0)", "(1)", "(2)"}));
  EXPECT_EQ(plan.page_of_kind_2, 2);
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_FALSE(openAfter) << "the facility was closed for the module";
  std::vector<WPARAM> posted = PostedCommands();
  EXPECT_TRUE(Posted(posted, 32106));
  EXPECT_FALSE(Posted(posted, 21002)) << "the main dialog ended without closing the module";
}

TEST_F(FieldPlanListTest, AChartPageOfKind4SetsTheChartKind) {
  const std::string store = std::string(kFieldPlanListFolder) + "\\MEZO_1\\Mezo.Dat";
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(store, {0, 0, 0, 2}));
  RunPlanList({WaitForFill(), PickRow(1651, 1), ClickOn(7)});
  EXPECT_EQ(plan.page_of_kind_4, 2);
  EXPECT_EQ(plan.chart_kind, 4);
  EXPECT_TRUE(Posted(PostedCommands(), 32107));
}

TEST_F(FieldPlanListTest, AFacilityWithoutPagesShowsThePlaceholderRow) {
  std::string status;
  LPARAM data = 0;
  RunPlanList({WaitForFill(), RunCode([&](HWND d) {
                 char text[128] = {0};
                 GetDlgItemTextA(d, 1670, text, sizeof text);
                 status = text;
                 LVITEMA item;
                 memset(&item, 0, sizeof item);
                 item.mask = LVIF_PARAM;
                 ListView_GetItem(GetDlgItem(d, 1651), &item);
                 data = item.lParam;
               })},
              IDOK);
  EXPECT_EQ(status, "Nincs tervlap.");
  EXPECT_EQ(data, 32000);
  EXPECT_TRUE(openAfter) << "nothing chosen: the facility stays open";
}

TEST_F(FieldPlanListTest, AnUnfilledFieldIsFilledOnceWhenSelected) {
  const std::string all = kFieldPlanListFolder;
  AddField2(all);
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(all + "\\MEZO_1\\Mezo.Dat", {0, 3}));
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(all + "\\MEZO_2\\Mezo.Dat", {0, 2}));
  std::vector<std::string> before, after, again;
  LPARAM unfilled = 0, filled = 0;
  RunPlanList({WaitForFill(), RunCode([&](HWND d) {
                 before = testsupport::PlanListRowTexts(d);
                 planlist::FieldPlanListState& p = planlist::PlanList();
                 HWND tree = GetDlgItem(d, 8001);
                 auto param = [&](HTREEITEM item) {
                   TVITEMA t;
                   memset(&t, 0, sizeof t);
                   t.mask = TVIF_PARAM;
                   t.hItem = item;
                   SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&t));
                   return t.lParam;
                 };
                 unfilled = param(p.fieldItems[1]);
                 SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(p.fieldItems[1]));
                 planlist::WaitForFieldPlanFill(5000);
                 filled = param(p.fieldItems[1]);
                 after = testsupport::PlanListRowTexts(d);
                 // The field's node again, after another node: its pages are listed, nothing refills.
                 SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(p.fieldItems[0]));
                 SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(p.fieldItems[1]));
                 EXPECT_FALSE(p.running.load());
                 again = testsupport::PlanListRowTexts(d);
               })},
              IDOK);
  EXPECT_EQ(before.size(), 3u) << "only the current field is filled at first";
  EXPECT_EQ(unfilled, 2 | (1 << 28));
  EXPECT_EQ(filled, 2);
  EXPECT_EQ(after, (std::vector<std::string>{"(3)", "(4)"}));
  EXPECT_EQ(again, after);
}

TEST_F(FieldPlanListTest, CancelWhileTheFirstFillingRunsEndsTheDialog) {
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kFieldPlanListFolder) + "\\MEZO_1\\Mezo.Dat", {0, 3}));
  RunPlanList({ClickOn(IDCANCEL)});
  EXPECT_FALSE(planlist::PlanList().running.load());
  EXPECT_TRUE(openAfter);
  EXPECT_FALSE(Posted(PostedCommands(), 32106));
}

TEST_F(FieldPlanListTest, AChosenPageTheChecksRefuseOpensNothing) {
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kFieldPlanListFolder) + "\\MEZO_1\\Mezo.Dat", {0, 3}));
  struct Case {
    int field_index;
    int page;
  } cases[] = {{0, 513}, {4, 1}};
  for (const Case& c : cases) {
    RunPlanList({WaitForFill(), RunCode([&](HWND d) {
                   ExternalListPageEntry e;
                   memset(&e, 0, sizeof e);
                   e.field_index = static_cast<int16_t>(c.field_index);
                   e.list_kind = 2;
                   e.page = static_cast<int16_t>(c.page);
                   planlist::PlanList().selectedRow = common::AppendExternalPageEntry(e);
                   EnableWindow(GetDlgItem(d, 7), TRUE);
                 }),
                 ClickOn(7)},
                IDOK);
    EXPECT_TRUE(openAfter) << c.page;
    EXPECT_FALSE(Posted(PostedCommands(), 32106)) << c.page;
  }
}

TEST_F(FieldPlanListTest, TheSplitIsReadWithinItsRange) {
  int32_t old = 0;
  WriteUserIniInt("FieldPlanList", "Size", old, 5000);
  planlist::PlanList().settingsLoaded = false;
  planlist::LoadFieldPlanListSettings();
  EXPECT_EQ(planlist::PlanList().settings.split, 10000);
}

TEST_F(FieldPlanListTest, PageFilesInTheComparisonFolderMarkTheirFieldAndEverythingIsPutBack) {
  std::vector<char> block(2333, 0);
  strcpy(block.data(), "C:\\Compare");
  ond->designation_work_block = block.data();
  CreateDirectoryA("C:\\Compare", nullptr);
  CreateDirectoryA("C:\\Compare\\Alpha1.All", nullptr);
  CreateDirectoryA("C:\\Compare\\Alpha1.All\\MEZO_2", nullptr);
  HANDLE f = CreateFileA("C:\\Compare\\Alpha1.All\\MEZO_2\\Aram_1.Grf", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                         nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  CloseHandle(f);
  common::Stores().descriptions.field_state[1] = 2;
  strcpy(system.project_name, "Abc");
  settings.current_field = 1;
  plan.plan_kind = 6;
  ond->project_version_code = 39;
  const std::string projects = system.projects_folder;

  EXPECT_EQ(projexa::FindFieldPageFiles("Alpha1", 0, 31), 1);
  EXPECT_EQ(planlist::PlanList().pageFiles[1], 1);
  EXPECT_EQ(planlist::PlanList().pageFiles[0], 0);
  EXPECT_EQ(projects, system.projects_folder);
  EXPECT_STREQ(system.project_name, "Abc");
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_EQ(plan.plan_kind, 6);
  EXPECT_EQ(ond->project_version_code, 39);
  EXPECT_EQ(projexa::FindFieldPageFiles("Other", 0, 31), 0) << "no such facility in the comparison folder";
  ond->designation_work_block = nullptr;
}

}  // namespace
}  // namespace projexatest
