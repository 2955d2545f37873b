// The cable list of the cable edit dialog: the operations on several selected cables (each by its
// own orientation, skipped rows, the '*' texts that change nothing), Ctrl+A beside field header
// rows, the right-click menu's grey and checked states; and the designation renaming dialog (the
// empty table, the numbering switch, rename-all that changes nothing, Cancel and OK with User.ini,
// the step buttons beside a header row).
#include <standin/user_internal.h>

#include "cable_edit_fixture.h"
#include "cables/cable_edit_list.h"
#include "common/base/user_ini.h"

namespace schemoratest {
namespace {

// These helpers run inside callbacks that the scripted dialogs call while they are open, and they
// address the list by its control id 1828. In these tests a list item and its table row have the
// same number: 0 is the field header and 1 to 5 are the cables, row 1 being current when the
// dialog opens.
class CableEditListTest : public CableEditDialogTest {
 protected:
  void TearDown() override {
    // The renaming patterns live outside the dialogs and survive even a Cancel, so without this
    // reset the patterns typed in one test would fill the fields of the next.
    RenameSettings() = CableRenameSettings();
    CableEditDialogTest::TearDown();
  }
  // Selects the list items beside the current one and lets the dialog see the selection.
  static void Select(HWND dialog, std::initializer_list<int> items) {
    HWND list = GetDlgItem(dialog, 1828);
    // State and mask name the selection bit alone, so the focus and the items already selected
    // stay as they are and the current cable remains part of the selection.
    for (int item : items) ListView_SetItemState(list, item, LVIS_SELECTED, LVIS_SELECTED);
    // Setting item states is not enough for the tests: this call has to follow before the
    // operations on several cables are tried.
    ShowSelectedCablesSummary(dialog, 1);
  }
  static bool Selected(HWND dialog, int item) {
    return (ListView_GetItemState(GetDlgItem(dialog, 1828), item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
  }
  // The edit dialog played with its actions (1212 among them) and cancelled, the renaming dialog
  // it opens with its own and its button, and the renaming question answered Yes.
  void PlayRename(const std::vector<ControlAction>& edit, INT_PTR button, const std::vector<ControlAction>& rename) {
    // The dialogs are modal, so their answers must be queued before the call that opens them. The
    // renaming dialog opens from inside the edit dialog's own actions, and each answer finds its
    // dialog by template name.
    standin::ui::AnswerNextDialog("KabelListaModBox", IDCANCEL, edit);
    standin::ui::AnswerNextDialog("SetKabelGroupDlg", button, rename);
    standin::ui::AnswerNextBox(IDYES);
    OpenCableEditDialog();
    // Some runs end without the renaming question being asked. Clearing the queue drops the unused
    // Yes, which could otherwise answer a box of a later run.
    standin::ui::ClearQueue();
  }
  // A key of section "CablesSet" as User.ini holds it ("" when missing).
  static std::string Stored(const char* key) {
    char value[32] = {0}, fallback[32] = {0};
    ReadUserIniString("CablesSet", key, value, fallback, 17);
    return value;
  }
};

TEST_F(CableEditListTest, TheStartSwitchGoesToEverySelectedCableByItsOwnOrientation) {
  uint8_t flags[2][2] = {};
  int swapped[2] = {-1, -1}, multi = -1;
  Play({Check([&](HWND dialog) {
          // Both ends of both cables start at 1, so after the click the one flag that fell to 0
          // tells which end the switch took.
          for (int row : {1, 3}) Row(row).WorkImage.record.start_common = Row(row).WorkImage.record.end_common = 1;
          Select(dialog, {3});
          multi = EditTable().multiSelect;
        }),
        ClickOn(1653), Check([&](HWND) {
          // Read in a step of its own after the click and copied into locals, so that the
          // assertions can run once the dialog has closed.
          for (int i = 0; i < 2; ++i) {
            const CableEditEntry& e = Row(i == 0 ? 1 : 3);
            flags[i][0] = e.WorkImage.record.start_common;
            flags[i][1] = e.WorkImage.record.end_common;
            swapped[i] = e.EndsSwapped;
          }
        })});
  // These three are preconditions. With one cable selected, or with both cables running the same
  // way, the flags below could not tell a choice made for each cable from a choice made once for
  // all.
  ASSERT_EQ(multi, 1);
  ASSERT_EQ(swapped[0], 0);
  ASSERT_EQ(swapped[1], 1) << "K-3 runs from place 2 to 1";
  EXPECT_EQ(flags[0][0], 0) << "K-1: its start is the displayed start";
  EXPECT_EQ(flags[0][1], 1);
  EXPECT_EQ(flags[1][0], 1);
  EXPECT_EQ(flags[1][1], 0) << "K-3: its end is the displayed start";
}

TEST_F(CableEditListTest, ATypeGoesToTheSelectedCablesThatHaveAnotherOne) {
  std::string spares, type;
  // The arrays have four places so that a table row indexes them directly; place 0 belongs to the
  // header and is not used.
  int types[4] = {}, cores[4] = {}, kept = -1, spare1 = -1, spare2 = -1;
  bool makerKept = false;
  Play({Check([&](HWND dialog) {
          Row(1).WorkImage.record.core_setting = 3;  // not below the new count: becomes 2
          // A count of 1 is below the new type's 3 cores and stays, while row 1's 3 is cut to 3 -
          // 1 = 2. The two results differ on purpose, so that the spare count field has to show
          // its '*' text.
          Row(3).WorkImage.record.core_setting = 1;
          Row(2).WorkImage.record.core_setting = 3;  // a skipped cable keeps it
          // Row 2 gets the type, core count and construction that are about to be chosen, which
          // makes it the cable to skip. The names are zeroed before the copy so that no tail of a
          // longer old name stays behind the terminator.
          CableRecord& same = Row(2).WorkImage.record;
          same.type_index = 17;
          same.core_count = 3;
          memset(same.type_name, 0, sizeof same.type_name);
          strcpy(same.type_name, "NYM-J");
          memset(same.construction_name, 0, sizeof same.construction_name);
          strcpy(same.construction_name, "3x1.5");
          same.construction_index = 1;
          Select(dialog, {2, 3});
          CableRecord& chosen = WorkCable().record;
          // Copying the whole record makes the choice agree with row 2 in every type field; the
          // maker's first letter is changed afterwards and is the one intended difference.
          chosen = same;
          chosen.manufacturer.name[0] = 'M';  // the maker is not taken from the choice
          // A result of 1 says that the call dealt with the selection itself; with a single cable
          // selected these functions return 0 and change nothing.
          kept = SetTypeOfSelectedCables(dialog);
          for (int row = 1; row <= 3; ++row) {
            types[row] = Row(row).WorkImage.record.type_index;
            cores[row] = Row(row).WorkImage.record.core_count;
          }
          spares = Text(dialog, 1802);
          type = Text(dialog, 1107);
          spare2 = Row(2).WorkImage.record.core_setting;
          // The working image is compared with the stored one, so the check needs no knowledge of
          // which maker the fixture's cable has.
          makerKept = Row(1).WorkImage.record.manufacturer.name[0] == Row(1).StoredImage.record.manufacturer.name[0];
          spare1 = Row(1).WorkImage.record.core_setting;
        })});
  EXPECT_EQ(kept, 1);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(types[row], 17) << row;
    EXPECT_EQ(cores[row], 3) << row;
  }
  EXPECT_EQ(spares, "*.\xe9r.......") << "the changed cables' spare counts 2 and 1 differ";
  EXPECT_EQ(type, "NYM-J");
  EXPECT_EQ(spare2, 3) << "the cable that had the type was skipped";
  EXPECT_TRUE(makerKept);
  EXPECT_EQ(spare1, 2);
}

TEST_F(CableEditListTest, OneSelectedCableLeavesTheChangeToTheCurrentRowAndStarTextsChangeNothing) {
  // The results start at -1 because 0 is the expected answer, so a step that did not run cannot
  // pass as one that returned 0.
  int single[4] = {-1, -1, -1, -1};
  double lengths[3] = {-1, -1, -1};
  int spares[2] = {-1, -1}, storedSpares = -1, lengthFlags = -1;
  char mark = 0, storedMark = 0;
  Play({Check([&](HWND dialog) {
          // Nothing but the current row is selected yet, so these four calls must refuse. The mark
          // read at the end of the step shows that the first of them left the row alone.
          single[0] = SetMarkCharOfSelectedCables(dialog);
          single[1] = SetDeviceStateOfSelectedCables(dialog, 2);
          single[2] = SetLengthOfSelectedCables(dialog, "5", 5.0);
          single[3] = ToggleEndTargetOfSelectedCables(dialog, 1);
          Select(dialog, {4});
          // The number 5.0 goes along with the '*' text. Had the text been ignored, row 1 would
          // show a length of 5 instead of the 0 it started with. The result is still 1, as the
          // selection was handled, though with no change.
          EXPECT_EQ(SetLengthOfSelectedCables(dialog, "*", 5.0), 1);
          EXPECT_EQ(SetSpareCoresOfSelectedCables(dialog, "*.", 0, 0), 1);
          lengths[0] = CableLength(Row(1).WorkImage.record);
          spares[0] = Row(1).WorkImage.record.core_setting;
          SetLengthOfSelectedCables(dialog, "7", 7.0);
          lengths[1] = CableLength(Row(1).WorkImage.record);
          lengths[2] = CableLength(Row(4).WorkImage.record);
          // With an empty text and 1 as the last argument the count is stepped rather than set:
          // row 4 ends at its own stored count plus 1.
          SetSpareCoresOfSelectedCables(dialog, "", 0, 1);
          spares[1] = Row(4).WorkImage.record.core_setting;
          storedSpares = Row(4).StoredImage.record.core_setting;
          lengthFlags = Row(4).WorkImage.record.length_flags;
          mark = Row(1).WorkImage.record.mark;
          storedMark = Row(1).StoredImage.record.mark;
        })});
  for (int r : single) EXPECT_EQ(r, 0) << "one cable: the dialog's own path";
  EXPECT_EQ(mark, storedMark);
  EXPECT_EQ(lengths[0], 0.0) << "'*' marks differing values";
  // Row 1's count is compared with the stored count of row 4, so this relies on the fixture giving
  // both cables the same number of spares.
  EXPECT_EQ(spares[0], storedSpares);
  EXPECT_EQ(lengths[1], 7.0);
  EXPECT_EQ(lengths[2], 7.0);
  EXPECT_EQ(lengthFlags, 0) << "the computed length gives way";
  EXPECT_EQ(spares[1], storedSpares + 1);
}

TEST_F(CableEditListTest, CtrlASelectsTheCableRowsAndNotTheFieldHeader) {
  // Both start at the value that fails, so the test cannot pass without its step having run.
  bool header = true, cables = false;
  Play({Check([&](HWND dialog) {
    // The key as the list view reports it, Ctrl held.
    NMLVKEYDOWN key{};
    key.hdr.hwndFrom = GetDlgItem(dialog, 1828);
    key.hdr.idFrom = 1828;
    key.hdr.code = LVN_KEYDOWN;
    key.wVKey = 'A';
    key.flags = 30;
    // The notification carries the key but no modifier, so Ctrl has to be down in the key state
    // while the dialog handles it. SendMessageA returns after the handling, which makes it right
    // to release the key directly afterwards, before other steps could see it held.
    standin::user::SetKeyDown(VK_CONTROL, true);
    SendMessageA(dialog, WM_NOTIFY, 1828, reinterpret_cast<LPARAM>(&key));
    standin::user::SetKeyDown(VK_CONTROL, false);
    header = Selected(dialog, 0);
    cables = true;
    for (int item = 1; item <= 5; ++item) cables = cables && Selected(dialog, item);
  })});
  EXPECT_FALSE(header);
  EXPECT_TRUE(cables);
}

TEST_F(CableEditListTest, TheMenuGreysTheStateAllSelectedCablesHaveAndChecksTheCurrentOne) {
  struct Case {
    int second;         // the state of the second selected cable
    bool greyExisting;  // 32212
    const char* why;
  };
  // Row 1 has state 1 in both cases, and 32212 is the menu item for state 1. With states 1 and 1
  // choosing it would change nothing, so it is grey; with 1 and 3 it would still change row 2, so
  // it stays available. The check mark follows row 1 alone and is there both times.
  const Case cases[] = {{1, true, "both existing"}, {3, false, "one existing, one to be dismantled"}};
  for (const Case& c : cases) {
    UINT existing = 0, dismantled = 0, fresh = 0, undoSelected = 0, undoAll = 0;
    Play({Check([&](HWND dialog) {
      Row(1).WorkImage.record.zero_78 = 1;
      Row(2).WorkImage.record.zero_78 = static_cast<uint8_t>(c.second);
      Select(dialog, {2});
      // The menu is built but not shown, so its states can be read without a menu loop, and the
      // test has to destroy it. GetMenuState returns -1, all bits set, for an unknown id, so the
      // checks for cleared bits below also prove that those items exist.
      HMENU menu = BuildCableListMenu(dialog);
      existing = GetMenuState(menu, 32212, MF_BYCOMMAND);
      dismantled = GetMenuState(menu, 32214, MF_BYCOMMAND);
      fresh = GetMenuState(menu, 32211, MF_BYCOMMAND);
      undoSelected = GetMenuState(menu, 1615, MF_BYCOMMAND);
      undoAll = GetMenuState(menu, 1513, MF_BYCOMMAND);
      DestroyMenu(menu);
    })});
    EXPECT_EQ((existing & MF_GRAYED) != 0, c.greyExisting) << c.why;
    EXPECT_NE(existing & MF_CHECKED, 0u) << "the current cable's state: " << c.why;
    EXPECT_EQ(dismantled & (MF_GRAYED | MF_CHECKED), 0u) << c.why;
    EXPECT_EQ(fresh & (MF_GRAYED | MF_CHECKED), 0u) << c.why;
    EXPECT_EQ(undoSelected & MF_GRAYED, 0u) << "the selected cables changed";
    EXPECT_EQ(undoAll & MF_GRAYED, 0u);
  }
}

TEST_F(CableEditListTest, AStateChosenInTheRightClickMenuGoesToTheSelectedCables) {
  int states[2] = {-1, -1};
  Play({Check([&](HWND dialog) {
    Select(dialog, {2});
    // The menu's answer is queued first because showing the menu waits for a choice. Item 32213
    // stands for state 2, one above 32212 for state 1.
    standin::ui::Step step;
    step.kind = standin::ui::StepKind::Menu;
    step.answer = 32213;
    standin::ui::Queue(step);
    ShowCableListMenu(dialog);
    // A chosen menu command can arrive as a posted message. Emptying the message queue lets the
    // dialog handle it before the rows are read.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    states[0] = Row(1).WorkImage.record.zero_78;
    states[1] = Row(2).WorkImage.record.zero_78;
  })});
  EXPECT_EQ(states[0], 2);
  EXPECT_EQ(states[1], 2);
}

// ---- Renaming ----

TEST_F(CableEditListTest, AnEmptyTableOpensNoRenamingDialog) {
  // The fixture has a table filled, so it must be freed to get the empty case. The one beep is the
  // whole reply, and the event log is then searched for a dialog that must not be there.
  FreeCableEditTable();
  OpenCableRenameDialog(nullptr);
  EXPECT_EQ(Beeps(), 1);
  for (const auto& e : standin::ui::Events()) EXPECT_NE(e.name, "SetKabelGroupDlg");
}

TEST_F(CableEditListTest, TheNumberingSwitchAppendsAndRemovesTheNumberPlaces) {
  // One entry is added after each click of the switch: on gives "ABC" plus four places, off takes
  // them away again. The 15 letters typed last are cut to 12, so that with the four places the
  // pattern ends at 16 characters.
  std::vector<std::string> shown;
  auto note = [&](HWND dialog) { shown.push_back(Text(dialog, 32102)); };
  PlayRename({ClickOn(1212)}, IDCANCEL,
             {TypeText(32102, "ABC"), ClickOn(32103), RunCode(note), ClickOn(32103), RunCode(note),
              TypeText(32102, "ABCDEFGHIJKLMNO"), ClickOn(32103), RunCode(note)});
  EXPECT_EQ(shown, (std::vector<std::string>{"ABC????", "ABC", "ABCDEFGHIJKL????"}));
}

TEST_F(CableEditListTest, RenameAllWithOnlyStarsOrWithoutACurrentCableChangesNothing) {
  struct Case {
    const char* newPattern;
    bool noCurrent;
    const char* why;
  };
  const Case cases[] = {{"***", false, "a pattern of only '*'"}, {"X", true, "no current cable row"}};
  for (const Case& c : cases) {
    int changed = -1;
    std::vector<ControlAction> actions = {TypeText(32101, "K"), TypeText(32102, c.newPattern)};
    // Row 0 is the field header, so making it current while the renaming dialog is open leaves the
    // dialog without a current cable.
    if (c.noCurrent) actions.push_back(RunCode([](HWND) { EditTable().current = 0; }));  // the header
    actions.push_back(RunCode([](HWND dialog) {
      // The button is offered whenever a listed cable would change; press it as the menu would.
      SendMessageA(dialog, WM_COMMAND, 32109, 0);
    }));
    // The comparison runs back in the edit dialog, after the renaming dialog has closed with OK,
    // and returns 0 when no working image differs from its stored one. The -1 set above would show
    // that this step was not reached.
    PlayRename({ClickOn(1212), Check([&](HWND) { changed = CompareCableEdits(nullptr); })}, IDOK, actions);
    EXPECT_EQ(changed, 0) << c.why;
  }
}

TEST_F(CableEditListTest, RenameAllPutsTheNumberIntoEveryListedDesignation) {
  std::vector<std::string> names;
  PlayRename({ClickOn(1212), Check([&](HWND) {
                for (int row = 1; row <= 5; ++row) names.push_back(Row(row).WorkImage.record.field_id);
              })},
             IDOK, {TypeText(32101, "K-*"), ClickOn(32103), TypeText(32102, "W??"), ClickOn(32109)});
  // "K" matched and replaced, the number in the two places of the '?'.
  EXPECT_EQ(names, (std::vector<std::string>{"W01", "W02", "W03", "W04", "W05"}));
}

TEST_F(CableEditListTest, CancelKeepsThePatternsForTheRunAndOkWritesThem) {
  PlayRename({ClickOn(1212)}, IDCANCEL, {TypeText(32101, "K-*"), TypeText(32102, "W-"), ClickOn(32103)});
  EXPECT_STREQ(RenameSettings().OldIndent, "K-*");
  EXPECT_STREQ(RenameSettings().NewIndent, "W-????");
  EXPECT_EQ(RenameSettings().IsNumbering, 1);
  // Cancel has kept the patterns in memory but has left User.ini alone.
  EXPECT_EQ(Stored("OldIndent"), "");

  std::string shown;
  // Nothing is typed this time, so what the field shows can come from the kept settings alone, and
  // OK then writes exactly those patterns.
  PlayRename({ClickOn(1212)}, IDOK, {RunCode([&](HWND d) { shown = Text(d, 32101); })});
  EXPECT_EQ(shown, "K-*") << "the patterns of the run";
  EXPECT_EQ(Stored("OldIndent"), "K-*");
  EXPECT_EQ(Stored("NewIndent"), "W-????");
  EXPECT_EQ(Stored("IsNumbering"), "1");
}

TEST_F(CableEditListTest, TheStepButtonsPassOverTheFieldHeader) {
  int back = -1, forward = -1, item = -1, previousEnabled = -1;
  std::string number;
  PlayRename({ClickOn(1212)}, IDCANCEL,
             {RunCode([&](HWND dialog) {
                // The button state is read while row 1 is current, before any step is taken. The
                // step back then finds just the header and returns row 1 again.
                previousEnabled = IsWindowEnabled(GetDlgItem(dialog, 32206));
                back = StepToListedCable(-1);
              }),
              RunCode([&](HWND dialog) {
                SendMessageA(dialog, WM_COMMAND, 32306, 0);  // one press, not held
                // The list's current item and the table's current row are kept separately, so both
                // are read: the button moves the list, and the table must have followed.
                item = CableListDescriptor()->current_item;
                number = Text(dialog, 32106);
                forward = EditTable().current;
              })});
  EXPECT_FALSE(previousEnabled) << "only the header lies before the first cable";
  EXPECT_EQ(back, 1) << "the header is not a cable to step to";
  EXPECT_EQ(item, 2);
  EXPECT_EQ(forward, 2) << "the list's selection made the next cable current";
  EXPECT_EQ(number, "2");
}

}  // namespace
}  // namespace schemoratest
