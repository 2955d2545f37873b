// The page set dialog shows page 1 of a chosen set at once and stores it before OK; the text view
// chooses a text list and opens its cost or element list of the scope's list folder (the cabinets
// have no element list), or says that the file is missing.
#include <stdint.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "hubrix_double.h"
#include "listora_fixture.h"
#include "store/list_state.h"
#include "viewdialogs/view_dialogs.h"

namespace listoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

class ViewDialogs : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    WriteScopeChoice(0);
    Enter();
  }
};

TEST_F(ViewDialogs, AChosenPageSetIsShownOnItsFirstPageAtOnce) {
  plan.current_page = 3;
  int kindBefore = 0, pageBefore = 0, planKind = 0, marker = 0, setBefore = 0;
  std::vector<std::string> names;
  AnswerNextDialog("DataListsGrafSet", IDCANCEL, {PickRow(listora::kListChoiceCombo, 3), RunCode([&](HWND d) {
                                                    setBefore = listora::State().listKind;
                                                    marker = listora::State().marker;
                                                    kindBefore = plan.technical_plan_number;
                                                    pageBefore = plan.current_page;
                                                    planKind = plan.plan_kind;
                                                    (void)d;
                                                  })});
  EXPECT_EQ(Command(13752), 0);
  EXPECT_EQ(setBefore, 4) << "stored before the dialog closes";
  EXPECT_EQ(marker, listora::kStateChanged);
  EXPECT_EQ(kindBefore, 4);
  EXPECT_EQ(pageBefore, 1);
  EXPECT_EQ(planKind, listora::kListPlanKind);
  EXPECT_EQ(listora::State().listKind, 4) << "Cancel keeps the shown set";
  EXPECT_EQ(listora::State().page, 1);
}

TEST_F(ViewDialogs, TheCabinetTextListHasOnlyItsCostList) {
  bool elementEnabled = true;
  AnswerNextDialog("DataListsTextWiew", IDOK,
                   {PickRow(listora::kListChoiceCombo, 4), RunCode([&](HWND d) {
                      elementEnabled = IsWindowEnabled(GetDlgItem(d, listora::kElementListButton)) != 0;
                    }),
                    ClickOn(listora::kCostListButton)});
  hubrix_double::Reset();
  EXPECT_EQ(Command(13754), 0);
  EXPECT_FALSE(elementEnabled);
  EXPECT_EQ(listora::State().textList, 5);
  EXPECT_EQ(listora::State().marker, listora::kStateChanged);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u) << "the missing file is named";
  EXPECT_NE(boxes[0].texts[0].find("C:\\ZarvoWin32\\Data\\List\\SzekrenyKoltseg.txt"), std::string::npos)
      << boxes[0].texts[0];

  // An element list that is there opens in the log viewer.
  root->WriteFile("ZarvoWin32/Data/List/KabelElem.txt", "list\r\n");
  hubrix_double::Reset();
  AnswerNextDialog("DataListsTextWiew", IDOK, {PickRow(listora::kListChoiceCombo, 1), ClickOn(listora::kElementListButton)});
  EXPECT_EQ(Command(13754), 0);
  const std::vector<hubrix_double::Call> opened = hubrix_double::CallsOf("OpenLogFile");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].texts[0], "C:\\ZarvoWin32\\Data\\List\\KabelElem.txt");
}

}  // namespace
}  // namespace listoratest
