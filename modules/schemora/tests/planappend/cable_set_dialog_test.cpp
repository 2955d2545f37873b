// The cable set dialog in the stand-in: its switches, OK and Cancel over the copied cables'
// choices, its layout and stored place, and the shared section of its two place lists.
#include <string.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cable_set_fixture.h"
#include "common/lists/list_control.h"
#include "common/project/project_store.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/cable_set_choices.h"
#include "planappend/cable_set_dialog.h"
#include "standin/ui_script.h"

namespace schemoratest {
namespace {

using namespace schemora;

class CableSetDialogTest : public CableSetFixture {
 protected:
  void SetUp() override {
    CableSetFixture::SetUp();
    // Gives one target's cable and one copy for each pair of places, so that a copied cable is
    // there to become current when the dialog opens.
    Build({{1, 1, 2}, {2, 1, 3}}, {{7, 1, 2}, {8, 1, 3}});
  }
  static bool On(HWND box, int id) { return IsWindowEnabled(GetDlgItem(box, id)) != 0; }
  static RECT RectOf(HWND box, int id) {
    // Zeroed first, because GetWindowRect leaves the rectangle untouched when the control does not
    // exist.
    RECT r{};
    GetWindowRect(GetDlgItem(box, id), &r);
    return r;
  }
  // Runs the dialog with `code` and then the answer.
  static INT_PTR Run(INT_PTR answer, std::function<void(HWND)> code) {
    // The answer has to be queued before the dialog is shown: the call below returns only after
    // the dialog has ended, so the code must run from within it.
    standin::ui::AnswerNextDialog("CableCopySetBox", answer, {standin::ui::RunCode(std::move(code))});
    return ShowCableCopySetBox(nullptr);
  }
};

TEST_F(CableSetDialogTest, TheNumberAndLetterSwitchesLockTheirControls) {
  struct Case {
    int fixing, breaks;
    bool numbers, letters;
  };
  // A setting of 1 locks its group of controls. The third case sets only one of the two, which
  // shows that numbers and letters are locked independently.
  for (const Case& c : {Case{1, 1, false, false}, Case{0, 0, true, true}, Case{0, 1, true, false}}) {
    AppendSettings().values.cableClearFixing = c.fixing;
    AppendSettings().values.cableClearBreak = c.breaks;
    Rebuild();
    // Filled while the dialog is open and checked after it has closed, when its controls no longer
    // exist.
    bool current = false, move = false, numbers[4] = {}, letters[3] = {}, ok = true;
    Run(IDCANCEL, [&](HWND box) {
      current = CurrentRowIsCopied();
      move = On(box, 23004);
      const int numberIds[4] = {22032, 1849, 1850, 22035};
      for (int i = 0; i < 4; ++i) numbers[i] = On(box, numberIds[i]);
      const int letterIds[3] = {22030, 22021, 22024};
      for (int i = 0; i < 3; ++i) letters[i] = On(box, letterIds[i]);
      ok = On(box, IDOK);
      // With the numbers locked the increment buttons do nothing.
      const int16_t before = CopyEntryOfSetRow(CableSetDialog().currentRow)->newNumber;
      // Sent straight to the dialog, the command arrives even if the button is disabled, so this
      // tests the handler's own lock and not just the greyed control. SendMessageA returns after
      // the handling, so the number can be compared at once.
      SendMessageA(box, WM_COMMAND, 1849, 0);
      EXPECT_EQ(CopyEntryOfSetRow(CableSetDialog().currentRow)->newNumber != before, c.numbers) << c.fixing;
    });
    EXPECT_TRUE(current) << "the first copied cable is current";
    EXPECT_TRUE(move);
    // Read before the increment command was sent, so no choice differs yet, whatever the switches
    // say.
    EXPECT_FALSE(ok) << "nothing chosen yet";
    EXPECT_EQ(numbers[0], c.numbers) << c.fixing;
    EXPECT_EQ(numbers[3], c.numbers) << c.fixing;
    EXPECT_EQ(numbers[1], c.numbers) << "a free number above exists";
    EXPECT_EQ(letters[0], c.letters) << c.breaks;
    EXPECT_EQ(letters[1], c.letters) << c.breaks;
    EXPECT_EQ(letters[2], c.letters) << c.breaks;
  }
}

TEST_F(CableSetDialogTest, OkIsOfferedOnlyWhileAChoiceDiffersAndCancelPutsThemBack) {
  // Made before the dialog opens, so 30 belongs to the state that OK is compared with and that
  // Cancel restores.
  Choice(8).newNumber = 30;
  Rebuild();
  std::vector<bool> ok;
  Run(IDCANCEL, [&](HWND box) {
    ok.push_back(On(box, IDOK));
    SendMessageA(box, WM_COMMAND, 1849, 0);
    ok.push_back(On(box, IDOK));
    SendMessageA(box, WM_COMMAND, 22027, 0);  // the selection's changes undone
    ok.push_back(On(box, IDOK));
    SendMessageA(box, WM_COMMAND, 1615, 0);  // every change, also the one of the opening
    ok.push_back(On(box, IDOK));
  });
  // Opening: no difference. Copy 7 gets a number: a difference. Its undo leads back to the
  // opening. Undoing everything also clears copy 8's 30, which differs from the opening again, so
  // OK is offered although no choice is left.
  EXPECT_EQ(ok, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(Choice(8).newNumber, 30) << "Cancel puts back the choices of the opening";
  EXPECT_EQ(Run(IDOK, [](HWND box) { SendMessageA(box, WM_COMMAND, 1850, 0); }), IDOK);
  EXPECT_GT(Choice(7).newNumber, 0) << "OK keeps the choice";
}

// A copied cable comes from another field; its number shows as changed only when the shown
// number (the field's first number plus the cable's minus 1) differs, not for the field change.
TEST_F(CableSetDialogTest, TheNumberShowsAsChangedOnlyWhenItDiffers) {
  Build({{1, 1, 2}, {2, 1, 3}}, {{3, 1, 2}, {1, 1, 2}});
  // Both fields start at 1, so the shown number is 1 + n - 1 = n and a change of field alone
  // cannot alter the text. Targets hold 1 and 2 and the other copy keeps 3, which leaves 4 for the
  // copy whose number was 1.
  common::Stores().fieldTable.field_numbers[0] = 1;
  common::Stores().fieldTable.field_numbers[kAppendSourceField - 1] = 1;
  struct Case {
    int sourceNumber;
    const char *oldText, *arrow, *newText;
  };
  const Case kCases[] = {
      {3, "3.", "", ""},        // the copy keeps number 3 in the open field
      {1, "1.", "(->)", "4."},  // 1 is taken there: the copy gets the next free one
  };
  for (const Case& c : kCases) {
    const int row = CopyRow(c.sourceNumber);
    ASSERT_GE(row, 0) << c.sourceNumber;
    ASSERT_NE(Row(row).field, Row(row).newField) << "copied from another field";
    int listIndex = 0;
    // The list control counts only the rows the filters let through, so the set list's row is
    // turned into a list index by counting the shown rows before it.
    for (int i = 0; i < row; ++i) listIndex += IsCableRowShown(i) ? 1 : 0;
    char oldText[32] = {}, arrow[32] = {}, newText[32] = {};
    standin::ui::AnswerNextDialog("CableCopySetBox", IDCANCEL,
                                  {standin::ui::PickRow(1828, listIndex), standin::ui::RunCode([&](HWND box) {
                                     // Confirms that the picked list index led to the intended
                                     // cable; otherwise the texts below would belong to another
                                     // row.
                                     EXPECT_EQ(CableSetDialog().currentRow, row);
                                     GetDlgItemTextA(box, 22035, oldText, sizeof oldText);
                                     GetDlgItemTextA(box, 22033, arrow, sizeof arrow);
                                     GetDlgItemTextA(box, 22034, newText, sizeof newText);
                                   })});
    ShowCableCopySetBox(nullptr);
    EXPECT_STREQ(oldText, c.oldText) << c.sourceNumber;
    EXPECT_STREQ(arrow, c.arrow) << c.sourceNumber;
    EXPECT_STREQ(newText, c.newText) << c.sourceNumber;
  }
}

TEST_F(CableSetDialogTest, TheFilterBoxesOfAPairNeverAllGoOff) {
  // The two start values are the failing ones, so the test cannot pass if the dialog's code never
  // runs.
  bool partner = false, headerShown = true;
  Run(IDCANCEL, [&](HWND box) {
    // The partner goes off first. Turning the second box off must then switch this one on again.
    SendMessageA(box, WM_COMMAND, kCableSetLeavingField, 0);
    SendMessageA(box, WM_COMMAND, kCableSetInsideField, 0);
    partner = IsDlgButtonChecked(box, kCableSetLeavingField) == BST_CHECKED;
    SendMessageA(box, WM_COMMAND, 32110, 0);  // the open field only
    headerShown = false;
    const int rows = static_cast<int>(SendDlgItemMessageA(box, 1828, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < rows; ++i) {
      LVITEMA item{};
      item.mask = LVIF_PARAM;
      item.iItem = i;
      SendDlgItemMessageA(box, 1828, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
      // The item's lParam holds the row in the set list, which differs from the list index as soon
      // as rows are filtered out.
      if (Row(static_cast<int>(item.lParam)).kind == kAppendCableFieldHeader) headerShown = true;
    }
  });
  EXPECT_TRUE(partner) << "turning 32107 off while 32108 is off turns 32108 on";
  EXPECT_FALSE(headerShown);
  // The view is shared and outlives the dialog, so the changed filters are set back for whatever
  // runs next.
  CableSetDialog() = CableSetView();
}

TEST_F(CableSetDialogTest, TheLayoutPutsTheGroupsWhereTheyFitAndKeepsTheDialogOnTheScreen) {
  const int screenW = GetSystemMetrics(SM_CXVIRTUALSCREEN), screenH = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // A reference to the live settings: what is written here is what the dialog reads when it opens,
  // and assigning a fresh value further down resets those same settings.
  PlanAppendSettings& p = AppendSettings().values;
  // The stored place lies 500 beyond the right and lower edges and the stored size is only 20 by
  // 20, so both the position and the size have to be corrected at opening.
  p.cableDialogX = screenW + 500;
  p.cableDialogY = screenH + 500;
  p.cableDialogW = 20;
  p.cableDialogH = 20;
  RECT opened{}, narrowGroup{}, narrowOk{}, wideGroup{}, wideOk{};
  int storedX = 0;
  Run(IDCANCEL, [&](HWND box) {
    GetWindowRect(box, &opened);
    // The same height with two widths, so the move of the groups between their own row and the
    // button row can come only from the width.
    LayoutCableCopySetBox(box, 0, 0, 600, 600);
    narrowGroup = RectOf(box, 32301);
    narrowOk = RectOf(box, IDOK);
    LayoutCableCopySetBox(box, 0, 0, screenW, 600);
    wideGroup = RectOf(box, 32301);
    wideOk = RectOf(box, IDOK);
    // The dialog handles the move before the call returns, so the stored X can be read on the next
    // line while the box is still open.
    MoveWindow(box, 40, 30, screenW, 600, TRUE);
    storedX = AppendSettings().values.cableDialogX;
  });
  EXPECT_GE(opened.left, GetSystemMetrics(SM_XVIRTUALSCREEN));
  EXPECT_LE(opened.right, GetSystemMetrics(SM_XVIRTUALSCREEN) + screenW) << "a stored place off the screen";
  EXPECT_LE(opened.bottom, GetSystemMetrics(SM_YVIRTUALSCREEN) + screenH);
  EXPECT_GT(opened.right - opened.left, 20) << "not below the template's size";
  EXPECT_LE(narrowGroup.bottom, narrowOk.top) << "a narrow dialog: the groups in their own row";
  EXPECT_GE(wideGroup.bottom, wideOk.top) << "a wide one: on the button row";
  EXPECT_EQ(storedX, 40) << "moving stores Kab-Point.X";
  // Unplaced keys keep the template's placement.
  p = PlanAppendSettings();
  RECT unplaced{}, again{};
  Run(IDCANCEL, [&](HWND box) { GetWindowRect(box, &unplaced); });
  Run(IDCANCEL, [&](HWND box) {
    // Without a stored X the size of 500 by 500 passed along is ignored too; the width must equal
    // that of a dialog opened with the default settings.
    LayoutCableCopySetBox(box, kAppendNotPlaced, 0, 500, 500);
    GetWindowRect(box, &again);
  });
  EXPECT_EQ(again.right - again.left, unplaced.right - unplaced.left);
}

TEST_F(CableSetDialogTest, ThePlaceListsLeaveOneConsistentSetOfWidthsInTheirSection) {
  // The mode with two places, so that both place lists are in use.
  CableSetDialog().placeMode = 2;
  Run(IDCANCEL, [&](HWND box) {
    // Each list gets a different column changed. Both save into one section, so a mix of the two
    // would show up as 77 next to 99.
    ListView_SetColumnWidth(GetDlgItem(box, 10402), 1, 77);  // the first list's column 1
    ListView_SetColumnWidth(GetDlgItem(box, 10201), 0, 99);  // the second list's column 0
  });
  const std::string ini = root->ReadFile("ZarvoWin32/UserSettings/UserList.ini");
  const size_t section = ini.find("[SetPlaceCable_Set]");
  ASSERT_NE(section, std::string::npos);
  // Cuts out this section up to the next bracket. If it is the last one, find gives npos and
  // substr stops at the end of the text.
  const std::string body = ini.substr(section, ini.find('[', section + 1) - section);
  EXPECT_NE(body.find("Button0=99"), std::string::npos) << body;
  // The section has to hold one list's widths as a whole: 99 and the untouched 56 both come from
  // the second list, and the first list's 77 must not remain.
  EXPECT_NE(body.find("Button1=56"), std::string::npos) << "the second list's own width, not the first's: " << body;
  EXPECT_EQ(body.find("=77"), std::string::npos) << body;
  CableSetDialog() = CableSetView();
}

}  // namespace
}  // namespace schemoratest
