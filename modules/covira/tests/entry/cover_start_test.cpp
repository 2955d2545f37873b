// The cover-page module entered in the test's process against the central library's recording
// double: the single-line code built with the cover-page description opens the cover pages on the
// remembered cover page, names only the cover-page help, leaves 103 without an action, shows its
// version, answers the rows whose parts are not built as the single-line module does, and opens
// the single-line build's location entry and designation list.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/clock.h>
#include <standin/ui_script.h>
#include <windows.h>

#include <testsupport/drawing_module_fixture.h>

#include "common/entry/module_entry.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/titleblock/emblem_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace {

class CoverStart : public testsupport::DrawingModuleFixture {
 protected:
  void SetUp() override {
    DrawingModuleFixture::SetUp();
    // The plan state names a circuit page: the module opens its own remembered cover page.
    SetUpModuleOnProject(32105);
    plan.page_of_kind_1 = 0;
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

// The page tool's switch (8805, the page in the high word): the title block of page 1 is another
// than that of the later pages, so it is loaded again only when the switch crosses page 1.
TEST_F(CoverStart, ThePageToolReloadsTheTitleBlockOnlyAcrossPageOne) {
  Enter();
  ASSERT_EQ(plan.current_page, 1);
  struct Step {
    int to;
    bool reloads;
  };
  for (const Step& step : {Step{2, true}, Step{3, false}, Step{1, true}}) {
    SCOPED_TRACE(step.to);
    common::Emblem().loaded = false;
    plan.change_marker = 255;
    EXPECT_EQ(Command(8805, MAKELPARAM(0, step.to)), 0);
    EXPECT_EQ(plan.current_page, step.to);
    EXPECT_EQ(plan.plan_kind, 1) << "still the cover pages";
    EXPECT_EQ(common::Emblem().loaded, step.reloads);
    EXPECT_EQ(plan.change_marker, 1);
  }
}

// The cover pages have no facility base sheet: 1007 opens the page's drawing settings (4) at the
// facility level too. The log viewer's marks of the cover pages carry module code 2 (the plan kind
// is 1).
TEST_F(CoverStart, TheDrawingSizeIsThePagesAndTheLogMarksCarryModuleCodeTwo) {
  Enter();
  for (uint8_t field : {uint8_t{1}, uint8_t{255}}) {
    settings.current_field = field;
    const int before = DrawcoreDrawingDialogs(nullptr);
    EXPECT_EQ(Command(1007), 0) << int{field};
    int kind = 0;
    EXPECT_EQ(DrawcoreDrawingDialogs(&kind), before + 1) << int{field};
    EXPECT_EQ(kind, 4) << "the page's drawing settings, field " << int{field};
  }
  settings.current_field = 1;

  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  hubrix_double::SetResult("LogViewerGetPosition", 0);
  static char text[] = "Viewer A";
  EXPECT_EQ(Command(2051, reinterpret_cast<LPARAM>(text)), 1);
  const std::vector<hubrix_double::Call> marks = hubrix_double::CallsOf("ViewerAddSerchElem");
  ASSERT_EQ(marks.size(), 1u);
  ASSERT_EQ(marks[0].numbers.size(), 5u);
  EXPECT_EQ(marks[0].numbers[0], 'A');
  EXPECT_EQ(marks[0].numbers[1], 2) << "the cover-page module's code";
  EXPECT_EQ(marks[0].numbers[2], 1) << "the current field";
  EXPECT_EQ(marks[0].numbers[4], 1) << "the current cover page";
}

// The field's bus-wire table as the start reads it: each group remembers its first bus wire (order
// 1), the one the bus-wire dialogs show first when the group is chosen.
TEST_F(CoverStart, EachBusWireGroupStartsOnItsFirstBusWire) {
  Enter();
  BusWireTable& t = common::PlanData().busWires;
  memset(t.wire_group, 0, sizeof t.wire_group);
  memset(t.wire_order, 0, sizeof t.wire_order);
  memset(t.group_order, 0, sizeof t.group_order);
  t.group_order[0] = 1;
  t.group_order[1] = 2;
  const struct {
    int slot, group, order;
  } kWires[] = {{3, 1, 2}, {7, 1, 1}, {9, 2, 1}, {12, 0, 1}};
  for (const auto& w : kWires) {
    t.wire_group[w.slot] = static_cast<uint8_t>(w.group);
    t.wire_order[w.slot] = static_cast<uint8_t>(w.order);
  }
  ASSERT_GE(SaveBusWireTable(), 0);
  Close();
  buswires::BusWireSelectionState& selection = buswires::BusWireSelection();
  for (int& remembered : selection.remembered) remembered = 99;
  Enter();
  EXPECT_EQ(selection.remembered[0], 7) << "group 1: the bus wire of order 1";
  EXPECT_EQ(selection.remembered[1], 9);
  EXPECT_EQ(selection.remembered[32], 12) << "the bus wires without group";
}

// The location entry and the designation list of the single-line build open their dialogs from the
// cover-page module's resource library too.
TEST_F(CoverStart, TheLocationEntryAndTheDesignationListOpenTheirDialogs) {
  Enter();
  const struct {
    int id;
    const char* dialog;
  } kCases[] = {
      {10014, "SzerhelyMegadBox"},
      {22029, "TervListaModBox"},
  };
  for (const auto& c : kCases) {
    standin::ui::ClearEvents();
    standin::ui::AnswerNextDialog(c.dialog, IDCANCEL);
    EXPECT_EQ(Command(c.id), 0) << c.id;
    bool shown = false;
    for (const standin::ui::Event& e : standin::ui::Events()) shown = shown || e.name == c.dialog;
    EXPECT_TRUE(shown) << c.dialog;
  }
}

}  // namespace
