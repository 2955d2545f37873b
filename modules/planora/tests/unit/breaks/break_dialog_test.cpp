// The volume breaks dialog "SetRegistryBreakBox" over a kept registry of two fields, played with the
// UI script: a double click on a plan row inserts the plan's break and the status counts two
// volumes, the same again beeps; the break before a plan type's group and the one before its
// sequence 0 are one break; 1614 inserts only and 1615 removes only; Cancel after three insertions
// leaves the break list as it was, OK keeps them; 1616 empties the list; the status icon for a
// volume above "MaxVolumePages".
#include <commctrl.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>

#include <stdio.h>
#include <string.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../frame/frame_fixture.h"
#include "breaks/break_dialog.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_collect.h"
#include "libs/planregistry/registry_entries.h"
#include "libs/planregistry/registry_layout.h"
#include "libs/planregistry/registry_volumes.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace planoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;

using Break = std::array<int, 3>;  // field, plan type, sequence
std::vector<Break> BreakList() {
  std::vector<Break> out;
  for (const planregistry::VolumeBreak& b : planregistry::VolumeBreaks()) out.push_back({b.field, b.planType, b.sequence});
  return out;
}

// The row of the break list selected alone, as a click selects it; the list.
HWND SelectBreakRow(HWND dialog, int at) {
  HWND list = GetDlgItem(dialog, planora::kBreakList);
  LVITEMA item = {};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
  return list;
}

class BreakDialogTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    ond->OperationRunFlag = 1;
    settings.registry_field_scope = 0;
    planregistry::ForgetPlansListsSettings();
    planregistry::PlansLists() = planregistry::DefaultPlansListsSettings();
    planregistry::VolumeBreaks().clear();
    // Field 1: two circuit plans of 30 pages; field 2: one of 30 pages.
    planregistry::ResetHighlightMarkerList();
    const int plans[][2] = {{1, 0}, {1, 1}, {2, 0}};
    for (const auto& p : plans) {
      planregistry::RegistryEntry e;
      e.field = p[0];
      e.kind = 1;
      e.sortKey = p[1];
      e.pageCount = 30;
      snprintf(e.title, sizeof e.title, "Circuit plans");
      snprintf(e.names.stamp1, sizeof e.names.stamp1, "E %i%i", p[0], p[1]);
      planregistry::AppendRegistryEntry(e);
    }
    planregistry::RememberRegistrySettings();
  }
  void TearDown() override {
    planregistry::VolumeBreaks().clear();
    planregistry::ResetHighlightMarkerList();
    planregistry::ForgetPlansListsSettings();
    FrameFixture::TearDown();
  }

  // The row of the list that the test picks: a plan row by its field and sequence, a field row, a
  // plan-type row of a field.
  static int PlanRow(int field, int sequence) {
    const auto& rows = planora::BreakDialog().rows;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].code >= 0 && rows[i].field == field && rows[i].sortKey == sequence) return static_cast<int>(i);
    return -1;
  }
  static int FieldRow(int field) {
    const auto& rows = planora::BreakDialog().rows;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].code == -field) return static_cast<int>(i);
    return -1;
  }
  static int GroupRow(int field) {
    const auto& rows = planora::BreakDialog().rows;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].code <= planregistry::kSectionHeaderRow && rows[i].code > planregistry::kFirstVolumeRow &&
          rows[i].field == field)
        return static_cast<int>(i);
    return -1;
  }
  // A row picked in the list, then a double click on it.
  static ControlAction DoubleClick(std::function<int()> row) {
    return RunCode([row](HWND dialog) {
      const int at = row();
      ASSERT_GE(at, 0);
      HWND list = SelectBreakRow(dialog, at);
      NMITEMACTIVATE activate = {};
      activate.hdr.hwndFrom = list;
      activate.hdr.idFrom = planora::kBreakList;
      activate.hdr.code = NM_DBLCLK;
      activate.iItem = at;
      SendMessageA(dialog, WM_NOTIFY, planora::kBreakList, reinterpret_cast<LPARAM>(&activate));
    });
  }
  static ControlAction Note(std::vector<std::string>* out) {
    return RunCode([out](HWND dialog) {
      char text[128] = {0};
      GetDlgItemTextA(dialog, planora::kBreakStatus, text, sizeof text);
      out->push_back(text);
    });
  }
  void Play(const std::vector<ControlAction>& actions, INT_PTR button = IDOK) {
    standin::ClearCallLog();
    standin::ui::AnswerNextDialog("SetRegistryBreakBox", button, actions);
    planora::SetRegistryBreaks(mainWindow);
  }
  int Beeps() { return CountLogged("MessageBeep"); }
};

TEST_F(BreakDialogTest, ADoubleClickOnAPlanInsertsItsBreakAndTheSameAgainBeeps) {
  std::vector<std::string> status;
  Play({Note(&status), DoubleClick([] { return PlanRow(1, 1); }), Note(&status),
        DoubleClick([] { return PlanRow(1, 1); })});
  EXPECT_EQ(BreakList(), (std::vector<Break>{{1, 1, 1}}));
  ASSERT_EQ(status.size(), 2u);
  EXPECT_EQ(status[0].rfind("Nincs tervjegyz\xe9k k\xf6tet t\xf6rdel\xe9s!", 0), 0u) << status[0];
  EXPECT_EQ(status[1].rfind("A tervjegyz\xe9k '2' k\xf6tetre t\xf6rdelve!", 0), 0u) << status[1];
  EXPECT_EQ(planora::BreakDialog().statusIcon, planora::kIconOk);
  EXPECT_EQ(Beeps(), 1) << "the plan's break is there already";
}

TEST_F(BreakDialogTest, TheRowsGiveTheirBreaksAndRefuseWhatIsThere) {
  // Each row asked again through 1614 (insert only): the break it stands for, or a beep.
  struct Case {
    std::function<int()> row;
    std::vector<Break> after;
    int beeps;
    const char* why;
  };
  const std::vector<Case> cases = {
      {[] { return FieldRow(2); }, {{2, -1, -1}}, 0, "a field row: the break before the field"},
      {[] { return GroupRow(1); }, {{2, -1, -1}, {1, 1, -1}}, 0, "a plan-type row: before the group of the plan below it"},
      {[] { return PlanRow(1, 0); }, {{2, -1, -1}, {1, 1, -1}}, 1, "sequence 0 is the group's break: refused"},
      {[] { return 0; }, {{2, -1, -1}, {1, 1, -1}}, 1, "the title row takes no break"},
  };
  for (const Case& c : cases) {
    std::vector<ControlAction> actions = {RunCode([&c](HWND dialog) {
      const int at = c.row();
      ASSERT_GE(at, 0) << c.why;
      SelectBreakRow(dialog, at);
    }), ClickOn(planora::kInsertBreak)};
    Play(actions);
    EXPECT_EQ(BreakList(), c.after) << c.why;
    EXPECT_EQ(Beeps(), c.beeps) << c.why;
  }
  // A sequence-0 break asked for before its group becomes the group's break.
  planregistry::VolumeBreaks() = {{1, 1, 0}};
  EXPECT_EQ(planora::ToggleRegistryBreak(planora::BreakDialog().rows, static_cast<size_t>(GroupRow(1)), true, true),
            planora::BreakToggle::Merged);
  EXPECT_EQ(BreakList(), (std::vector<Break>{{1, 1, -1}}));
  // 1615 removes only: on a plan row it beeps.
  EXPECT_EQ(planora::ToggleRegistryBreak(planora::BreakDialog().rows, static_cast<size_t>(PlanRow(2, 0)), false, true),
            planora::BreakToggle::Refused);
}

TEST_F(BreakDialogTest, CancelPutsTheBreaksBackAndOkKeepsThem) {
  planregistry::VolumeBreaks() = {{2, -1, -1}};
  const std::vector<ControlAction> three = {DoubleClick([] { return PlanRow(1, 1); }),
                                            DoubleClick([] { return GroupRow(1); }),
                                            DoubleClick([] { return FieldRow(1); })};
  Play(three, IDCANCEL);
  EXPECT_EQ(BreakList(), (std::vector<Break>{{2, -1, -1}})) << "as before the dialog";
  Play(three, IDOK);
  EXPECT_EQ(planregistry::VolumeBreaks().size(), 4u);
}

TEST_F(BreakDialogTest, RemovingEveryBreakAndAVolumeAboveTheLimit) {
  planregistry::PlansLists().MaxVolumePages = 50;
  planregistry::PlansLists().AutomatikBreak = 0;
  planregistry::VolumeBreaks() = {{2, -1, -1}};
  std::vector<std::string> status;
  std::vector<int> icons;
  const auto icon = RunCode([&icons](HWND) { icons.push_back(planora::BreakDialog().statusIcon); });
  Play({icon, ClickOn(planora::kRemoveAllBreaks), Note(&status), icon});
  EXPECT_TRUE(planregistry::VolumeBreaks().empty());
  EXPECT_EQ(icons, (std::vector<int>{planora::kIconStop, planora::kIconQuest}))
      << "field 1's volume holds 60 pages; without breaks there are no volumes";
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].rfind("Nincs tervjegyz\xe9k", 0), 0u) << status[0];
}

}  // namespace
}  // namespace planoratest

namespace planoratest {
namespace {

// What the pop-up menu offers on each kind of row.
TEST_F(BreakDialogTest, TheMenuOffersWhatTheRowAllows) {
  planregistry::VolumeBreaks() = {{2, -1, -1}};
  Play({});
  const auto& rows = planora::BreakDialog().rows;
  int userBreak = -1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].code <= planregistry::kBreakVolumeRow && rows[i].code > planregistry::kRegistryTitleRow) userBreak = static_cast<int>(i);
  ASSERT_GE(userBreak, 0) << "the break before field 2 has its row";
  struct Case {
    int row;
    int breaks;
    bool insert, remove, removeAll;
    const char* why;
  };
  const Case cases[] = {
      {PlanRow(1, 0), 1, true, false, true, "a plan row"},
      {FieldRow(1), 1, true, false, true, "a field row"},
      {GroupRow(1), 0, true, false, false, "a plan-type row; no break to remove"},
      {userBreak, 1, false, true, true, "a user break row"},
      {0, 1, false, false, true, "the title row"},
      {-1, 1, false, false, true, "nothing selected"},
  };
  for (const Case& c : cases) {
    const planora::BreakMenuState m = planora::RegistryBreakMenuState(rows, c.row, c.breaks);
    EXPECT_EQ(m.insert, c.insert) << c.why;
    EXPECT_EQ(m.remove, c.remove) << c.why;
    EXPECT_EQ(m.removeAll, c.removeAll) << c.why;
  }
}

// The dialog's place and size are stored at its close and taken at its next opening.
TEST_F(BreakDialogTest, ThePlaceAndSizeAreStoredAndTakenAgain) {
  Play({RunCode([](HWND dialog) { MoveWindow(dialog, 40, 30, 700, 500, TRUE); })});
  char text[32] = {0};
  GetPrivateProfileStringA("RegistryBreakDlg", "Size.X", "", text, sizeof text, "C:\\ZarvoWin32\\UserSettings\\User.ini");
  EXPECT_STREQ(text, "700");
  RECT shown = {};
  Play({RunCode([&shown](HWND dialog) { GetWindowRect(dialog, &shown); })});
  EXPECT_EQ(shown.right - shown.left, 700);
  EXPECT_EQ(shown.bottom - shown.top, 500);
}

}  // namespace
}  // namespace planoratest
