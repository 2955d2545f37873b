// The main apparatus table dialog: its six tabs titled by strings 800..805 with their pages, the
// measured widths disabling every width field and its spins, a group's own settings given back
// after a visit to the common ones, OK following the placement mode, and a stored position off the
// screen.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <standin/ui_script.h>
#include <windows.h>

#include "libs/singleline/aparattable/aparat_box.h"
#include "libs/singleline/aparattable/aparat_device_list.h"
#include "libs/singleline/aparattable/aparat_dialog.h"
#include "libs/singleline/aparattable/aparat_drawing.h"
#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/lists/example_window.h"
#include "common/pages/page_manager.h"
#include "equipment/equipment_dialog_fixture.h"
#include "equipment/stored_devices.h"
#include "libs/singleline/frame/linova_state.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class AparatBoxDialog : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    linova::ForgetAparatTableSettings();
    linova::ReadAparatTableSettings();
    linova::ResetTableGroups();
    linova::AparatRows() = linova::MainAparatRows();
    linova::AparatBox().pageIndex = 0;
  }
  void TearDown() override {
    linova::AparatRows() = linova::MainAparatRows();
    linova::ResetTableGroups();
    linova::AparatBox().pageIndex = 0;
    linova::ForgetAparatTableSettings();
    EquipmentDialogFixture::TearDown();
  }
  // The dialog run with the actions, answered with the button.
  static INT_PTR RunBox(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions) {
    standin::ui::AnswerNextDialog("MainAparatBox", button, actions);
    return DialogBoxParamA(linova::Resources(), "MainAparatBox", nullptr, linova::MainAparatBoxProc, 0);
  }
  static bool Enabled(HWND dialog, int id) {
    HWND page = linova::AparatBox().page;
    HWND control = page ? GetDlgItem(page, id) : nullptr;
    if (!control) control = GetDlgItem(dialog, id);
    return control && IsWindowEnabled(control);
  }
};

TEST_F(AparatBoxDialog, TheTabsAreTitledByTheStrings800To805AndOpenTheirPages) {
  std::vector<std::string> titles;
  // A control only the page of each tab has.
  const int only[linova::kAparatBoxPages] = {1611, 32107, 12011, 32134, 12019, 32302};
  std::vector<bool> found;
  std::vector<standin::ui::ControlAction> actions{RunCode([&titles](HWND dialog) {
    HWND tabs = GetDlgItem(dialog, linova::kAparatBoxTabs);
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[64] = {0};
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      titles.push_back(text);
    }
  })};
  for (int page = linova::kAparatBoxPages - 1; page >= 0; --page) {
    actions.push_back(PickRow(linova::kAparatBoxTabs, page));
    actions.push_back(RunCode([&found, &only, page](HWND) {
      HWND p = linova::AparatBox().page;
      found.push_back(p && GetDlgItem(p, only[page]) && linova::AparatBox().pageIndex == page);
    }));
  }
  EXPECT_EQ(RunBox(IDCANCEL, actions), 0);
  ASSERT_EQ(titles.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    char expected[64] = {0};
    ASSERT_GT(LoadStringA(linova::Resources(), static_cast<UINT>(linova::kAparatBoxTabTitles + i), expected, sizeof expected), 0);
    EXPECT_EQ(titles[i], expected) << "tab " << i;
  }
  EXPECT_EQ(found, std::vector<bool>(6, true)) << "each tab shows its own page";
  EXPECT_EQ(linova::AparatBox().pageIndex, 0) << "the page shown last is kept for the next run";
  EXPECT_EQ(linova::CreateMainAparatPage(nullptr, 6), nullptr);
}

// The OK button's tips of the seven placement modes are the module's (380 + mode): the device
// dialogs the module carries give 386 another text, which the module's own script settles.
TEST_F(AparatBoxDialog, TheOkTipsOfThePlacementModesAreTheModules) {
  const char* const kTips[] = {
      "\xdaj t\xe1" "bl\xe1zatok elhelyez\xe9se, a megl\xe9v\xf5k friss\xedt\xe9se",
      "Minden t\xe1" "bl\xe1zat \xe1thelyez\xe9se",
      "A megl\xe9v\xf5 t\xe1" "bl\xe1zatok friss\xedt\xe9se",
      "Csak az \xfaj t\xe1" "bl\xe1zatok elhelyez\xe9se",
      "Az aktu\xe1lis csoport t\xe1" "bl\xe1zat\xe1nak \xe1thelyez\xe9se",
      "Az aktu\xe1lis csoport t\xe1" "bl\xe1zat\xe1nak friss\xedt\xe9se",
      "Az aktu\xe1lis csoport t\xe1" "bl\xe1zata m\xe9g egyszer",
  };
  for (int mode = 0; mode < 7; ++mode) {
    char text[128] = {0};
    EXPECT_GT(LoadStringA(linova::Resources(), static_cast<UINT>(380 + mode), text, sizeof text), 0) << mode;
    EXPECT_STREQ(text, kTips[mode]) << "mode " << mode;
  }
}

// Page A's buttons show their icons: the renaming button the module's own, the two buttons that
// exchange the group's settings with the common ones the host's (its installed resource library).
TEST_F(AparatBoxDialog, PageAsButtonsShowTheirIconsFromTheModuleAndTheHost) {
  HMODULE hostResources = LoadLibraryA("C:\\ZarvoWin32\\HostHunRc.dll");
  ASSERT_NE(hostResources, nullptr) << "the installation holds the host's resource library";
  host->resource_instance = hostResources;
  struct Shown {
    int id;
    bool icon;
  };
  std::vector<Shown> shown;
  EXPECT_EQ(RunBox(IDCANCEL, {RunCode([&shown](HWND) {
                      HWND page = linova::AparatBox().page;
                      for (int id : {1602, 12014, 12015})
                        shown.push_back({id, page && SendDlgItemMessageA(page, id, BM_GETIMAGE, IMAGE_ICON, 0) != 0});
                    })}),
            0);
  host->resource_instance = nullptr;
  FreeLibrary(hostResources);
  ASSERT_EQ(shown.size(), 3u);
  for (const Shown& s : shown) EXPECT_TRUE(s.icon) << "button " << s.id << " has no icon";
}

// With the widths measured every width field and its spins are disabled; fixed, those of the
// columns that are on come back (the name column is off here).
TEST_F(AparatBoxDialog, MeasuredWidthsDisableEveryWidthFieldAndItsSpins) {
  linova::AparatTables().common.nameShown = 0;
  linova::AparatTables().common.placeShown = 1;
  linova::AparatTables().common.valuesShown = 1;
  linova::AparatTables().common.attributesShown = 1;
  linova::AparatTables().common.textShown = 1;
  linova::ReadAparatTableSettings();  // the working block from the common one, as each run starts
  const int widths[] = {32103, 32112, 32116, 32120, 32124, 32128, 32132};
  std::vector<int> measured, fixed;
  auto enabledWidths = [&widths](HWND dialog, std::vector<int>* out) {
    for (int id : widths)
      for (int control : {id, id + 100, id + 200})
        if (Enabled(dialog, control)) out->push_back(control);
  };
  RunBox(IDCANCEL, {PickRow(linova::kAparatBoxTabs, 2), ClickOn(12014), PickRow(linova::kAparatBoxTabs, 3),
                    RunCode([&](HWND dialog) { enabledWidths(dialog, &measured); }), PickRow(linova::kAparatBoxTabs, 2),
                    ClickOn(12015), PickRow(linova::kAparatBoxTabs, 3),
                    RunCode([&](HWND dialog) { enabledWidths(dialog, &fixed); })});
  EXPECT_TRUE(measured.empty()) << measured.size() << " width controls enabled, the first " << measured[0];
  const std::vector<int> expected = {32103, 32203, 32303, 32112, 32212, 32312, 32120, 32220, 32320,
                                     32124, 32224, 32324, 32128, 32228, 32328, 32132, 32232, 32332};
  EXPECT_EQ(fixed, expected) << "every width but the name's, which is off";
}

// A group with own settings visits the common ones (12010) and comes back (12009): its own
// settings are given back from memory, not taken from the common block.
TEST_F(AparatBoxDialog, TheCommonSettingsAndBackRestoreTheGroupsOwn) {
  const double common = linova::AparatTables().common.rowHeight;
  double whileOwn = 0, whileCommon = 0, back = 0;
  RunBox(IDCANCEL, {ClickOn(12009), PickRow(linova::kAparatBoxTabs, 4), TypeText(12027, "7.5"),
                    RunCode([&whileOwn](HWND) { whileOwn = linova::AparatTables().working.rowHeight; }),
                    PickRow(linova::kAparatBoxTabs, 0), ClickOn(12010),
                    RunCode([&whileCommon](HWND) { whileCommon = linova::AparatTables().working.rowHeight; }),
                    ClickOn(12009), RunCode([&back](HWND) { back = linova::AparatTables().working.rowHeight; })});
  EXPECT_DOUBLE_EQ(whileOwn, 7.5);
  EXPECT_DOUBLE_EQ(whileCommon, common) << "the common settings were not touched by the own edit";
  EXPECT_DOUBLE_EQ(back, 7.5) << "the group's own settings given back";
  EXPECT_DOUBLE_EQ(linova::AparatTables().common.rowHeight, common);
}

// OK follows the placement mode: nothing placed and no device in a group leaves every mode
// unable to run; a device in group A makes mode 3 (place the new tables) possible, mode 2 (rebuild
// the placed ones) still not.
TEST_F(AparatBoxDialog, OkIsEnabledOnlyForAModeThatCanRun) {
  ASSERT_GT(StoreSingleLineDevice(1, 1, 10, 10), 0);
  linova::AparatTables().mod.placeMode = 0;
  bool noGroup = true, modeThree = false, modeTwo = true;
  int rows = 0;
  const INT_PTR result = RunBox(
      IDCANCEL, {RunCode([&](HWND dialog) {
                   rows = static_cast<int>(linova::AparatRows().rows.size());
                   noGroup = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                   if (rows > 0) linova::AparatRows().rows[0].tableGroup = 1;
                 }),
                 PickRow(linova::kAparatBoxTabs, 1), ClickOn(32104),
                 RunCode([&modeThree](HWND dialog) { modeThree = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0; }),
                 RunCode([&modeTwo](HWND) {
                   modeTwo = IsWindowEnabled(GetDlgItem(linova::AparatBox().page, 32103)) != 0;
                 })});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(rows, 1) << "the rows are built when the dialog shows";
  EXPECT_FALSE(noGroup);
  EXPECT_TRUE(modeThree);
  EXPECT_FALSE(modeTwo) << "no table is placed: the rebuild mode is disabled";
  EXPECT_EQ(linova::AparatTables().mod.placeMode, 3);
}

// A table placed on page 3 while page 1 is shown is found when the dialog shows: page A names its
// page and position, and page 1 stays the shown one.
TEST_F(AparatBoxDialog, ATableOnAnotherPageIsShownWithItsPage) {
  common::Pages().pageCount = 3;
  host->drawing_settings->scaleX = host->drawing_settings->scaleY = 1.0;
  LoadPlanPage(3);
  linova::SelectTableGroup(0);
  DrawingDataAdress(0);
  grafik_layers_clear();
  const linova::AparatTableLayout l = linova::DrawMainAparatTableOf(0);
  linova::WrapTableGroup(l.width, l.height, 0);
  linova::PasteTableGroupAt(40, 150, false, 3);
  SaveCurrentPlanPage(3);
  LoadPlanPage(1);
  linova::ResetTableGroups();
  std::string place, count;
  RunBox(IDCANCEL, {RunCode([&place, &count](HWND) {
    char text[96] = {0};
    GetDlgItemTextA(linova::AparatBox().page, 32105, text, sizeof text);
    place = text;
    GetDlgItemTextA(linova::AparatBox().page, 32103, text, sizeof text);
    count = text;
  })});
  EXPECT_EQ(place, " 3.lap.., X=  40.00, Y= 150.00");
  EXPECT_NE(count.find("Nincs"), std::string::npos) << count << ": the group has no devices now";
  EXPECT_EQ(common::CurrentPlanPage(), 1);
  EXPECT_EQ(linova::AparatTables().groups[0].page, 3);
}

// Page F: the defaults button gives the command's settings and both blocks their built-in values;
// the spin step typed there is taken, clamped to 0.05..100, when the page closes.
TEST_F(AparatBoxDialog, TheDefaultsAndTheSpinStepOfTheLastPage) {
  linova::AparatTablesState& t = linova::AparatTables();
  t.mod.placeMode = 3;
  t.mod.pointX = 500;
  t.mod.listColour = 0;
  t.common.rowHeight = 9;
  linova::ReadAparatTableSettings();
  double rowHeight = 0;
  RunBox(IDCANCEL, {PickRow(linova::kAparatBoxTabs, 5), ClickOn(32101),
                    RunCode([&rowHeight](HWND) { rowHeight = linova::AparatTables().working.rowHeight; }),
                    TypeText(32102, "0.01"), PickRow(linova::kAparatBoxTabs, 0)});
  EXPECT_EQ(t.mod.placeMode, 0);
  EXPECT_EQ(t.mod.pointX, 76);
  EXPECT_EQ(t.mod.listColour, 1);
  EXPECT_DOUBLE_EQ(rowHeight, 3.5) << "the working block from the built-in defaults";
  EXPECT_DOUBLE_EQ(t.common.rowHeight, 3.5);
  EXPECT_DOUBLE_EQ(t.mod.valueDelta, 0.05) << "the typed step clamped when the page closed";
}

// The placement icon of a group's combo item by devices, placement and own settings.
TEST_F(AparatBoxDialog, TheGroupComboShowsThePlacementIconOfEachState) {
  struct Case {
    int devices, page, own, icon;
  };
  const Case cases[] = {{2, 1, 1, 6}, {2, 1, 0, 5}, {2, 0, 1, 7}, {2, 0, 0, 3},
                        {0, 3, 1, 9}, {0, 3, 0, 2}, {0, 0, 1, 8}, {0, 0, 0, -1}};
  for (const Case& c : cases) {
    linova::TableGroupRecord& g = linova::AparatTables().groups[4];
    g.deviceCount = static_cast<int16_t>(c.devices);
    g.page = static_cast<int16_t>(c.page);
    g.ownSettings = c.own;
    EXPECT_EQ(linova::GroupPlacementIcon(4), c.icon) << c.devices << " devices, page " << c.page << ", own " << c.own;
  }
  EXPECT_EQ(linova::GroupPlacementIcon(26), -1);
}

// The preview window stands over control 1673 while the dialog is open and frames the current
// group's table: a device given to group A makes the table longer, and the frame, which still was
// the previous table's extent, follows it at the next repaint (here after the switch to the common
// settings).
TEST_F(AparatBoxDialog, ThePreviewFramesTheCurrentGroupsTable) {
  ASSERT_GT(StoreSingleLineDevice(7, 1, 10, 10), 0);
  bool window = false;
  double before[4] = {0, 0, 0, 0}, after[4] = {0, 0, 0, 0};
  double height = 0, width = 0;
  RunBox(IDCANCEL, {RunCode([&](HWND) {
                      window = common::example::BoxExample().window != nullptr;
                      memcpy(before, common::example::BoxExample().view, sizeof before);
                      linova::AparatRows().rows[0].tableGroup = 1;
                    }),
                    ClickOn(12010), RunCode([&](HWND) {
                      memcpy(after, common::example::BoxExample().view, sizeof after);
                      height = linova::LastAparatTableLayout().height;
                      width = linova::LastAparatTableLayout().width;
                    })});
  EXPECT_TRUE(window) << "the preview window over control 1673";
  EXPECT_LT(after[1], before[1]) << "the frame reaches down to the new row";
  EXPECT_LE(after[1], height);
  EXPECT_GE(after[2], width);
  EXPECT_GT(after[3], 0);
  EXPECT_LT(after[0], 0);
  EXPECT_EQ(common::example::BoxExample().window, nullptr) << "the preview goes with the dialog";
}

// A stored position beyond the screen opens the dialog at (76, 82) from the virtual screen's corner.
TEST_F(AparatBoxDialog, APositionOffTheScreenOpensAtTheCorner) {
  linova::AparatTables().mod.pointX = 100000;
  linova::AparatTables().mod.pointY = -100000;
  RECT at{0, 0, 0, 0};
  RunBox(IDCANCEL, {RunCode([&at](HWND dialog) { GetWindowRect(dialog, &at); })});
  EXPECT_EQ(at.left, GetSystemMetrics(SM_XVIRTUALSCREEN) + 76);
  EXPECT_EQ(at.top, GetSystemMetrics(SM_YVIRTUALSCREEN) + 82);
}

}  // namespace
}  // namespace linovatest
