// The stamp dialog and the individual names dialog, driven through the UI script: what they show,
// what reaches the stored plan stamp data, and what never does.
#include "common/titleblock/stamp_dialogs.h"

#include "common/project/project_store.h"
#include "titleblock_fixture.h"

namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Runs the two stamp dialogs from scripts and compares the screen, the record in memory and the
// stored record. A script is queued before the dialog is shown; its actions run while the dialog
// is open, and the results are read after it has closed. Edits go to a working copy, which reaches
// the record and the store with OK and is dropped with Cancel. SetUp resets the record but stores
// nothing, so a stored record found later was written by the dialog.
class StampDialogTest : public commontest::TitleBlockFixture {
 protected:
  void SetUp() override {
    TitleBlockFixture::SetUp();
    common::StampLocation at;
    at.unit = common::kFieldStoreUnit;
    common::SetPlanStampLocation(at);
    ResetPlanStampData();
  }

  // The record as stored, false when nothing was stored.
  bool Stored(PlanStampData* out) {
    // Cleared first, so a failed read leaves zeros and not the contents of an earlier call.
    memset(out, 0, sizeof *out);
    int length = 0;
    return DataBaseSegmensRead(common::kFieldStoreUnit, 0, 5, 1, out, sizeof *out, &length) >= 0 && length > 0;
  }

  // The record in memory with entries marked "A", "B" ... and designers "d0", "d1" ...
  void WithEntries(int count) {
    // Fills the record in memory and leaves the store alone. It has to run before the dialog
    // opens, because the dialog edits its own working copy.
    PlanStampData& r = common::PlanStamp();
    r.change_count = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) {
      snprintf(r.changes[i].mark, sizeof r.changes[i].mark, "%c", 'A' + i);
      snprintf(r.changes[i].designer, sizeof r.changes[i].designer, "d%i", i);
      strcpy(r.changes[i].content, "content");
    }
  }

  // Queues the script first, since ShowPecsetDialogBox() returns only when the dialog has closed.
  // The result is 1 after OK and 0 after Cancel. Tests pass button 0 where the script itself
  // clicks the closing button.
  INT_PTR RunStamp(INT_PTR button, const std::vector<ControlAction>& actions) {
    standin::ui::AnswerNextDialog("PecsetDialogBox", button, actions);
    return ShowPecsetDialogBox(mainWindow, 0);
  }

  static std::string Text(HWND dialog, int id) {
    char text[128] = {0};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  static std::string Cell(HWND dialog, int row, int column) {
    char text[128] = {0};
    ListView_GetItemText(GetDlgItem(dialog, common::kStampChangeList), row, column, text, sizeof text);
    return text;
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
};

TEST_F(StampDialogTest, OkWithoutAChangeSavesNothingAndCancelDropsEdits) {
  EXPECT_EQ(RunStamp(IDOK, {}), 1);
  PlanStampData stored;
  EXPECT_FALSE(Stored(&stored)) << "nothing changed: nothing written";
  // The typed name must reach neither the store nor the record in memory, which still has the "?"
  // of the reset.
  EXPECT_EQ(RunStamp(0, {TypeText(12004, "Switchgear"), ClickOn(IDCANCEL)}), 0);
  EXPECT_FALSE(Stored(&stored));
  EXPECT_STREQ(common::PlanStamp().plan_name, "?");
}

TEST_F(StampDialogTest, HeaderTextsReachTheRecordWithOk) {
  EXPECT_EQ(RunStamp(IDOK, {TypeText(12001, "DN-7"), TypeText(12004, "Switchgear")}), 1);
  PlanStampData stored;
  ASSERT_TRUE(Stored(&stored));
  EXPECT_STREQ(stored.version, "V8.10");
  EXPECT_STREQ(stored.drawing_number, "DN-7");
  EXPECT_STREQ(stored.plan_name, "Switchgear");
  EXPECT_STREQ(stored.plan_kind, "?") << "untouched texts stay";
  EXPECT_STREQ(common::PlanStamp().plan_name, "Switchgear");
}

TEST_F(StampDialogTest, TheFirstNewEntryTakesMarkATheUserAndTheStaffNames) {
  std::string shownMark, shownContent;
  // The texts are picked up inside the script because the controls exist only while the dialog is
  // open. The captured locals outlive it, as RunStamp() returns after the close.
  RunStamp(IDOK, {ClickOn(common::kStampAdd), RunCode([&](HWND d) {
                    shownMark = Cell(d, 0, 0);
                    shownContent = Text(d, common::kStampContent);
                  })});
  EXPECT_EQ(shownMark, "A") << "the list shows the new row";
  EXPECT_EQ(shownContent, "?");
  PlanStampData stored;
  ASSERT_TRUE(Stored(&stored));
  ASSERT_EQ(stored.change_count, 1);
  const PlanChangeEntry& e = stored.changes[0];
  EXPECT_STREQ(e.mark, "A");
  // These names come from the fixture's staff: the user name becomes the designer, and no name
  // source was chosen here.
  EXPECT_STREQ(e.designer, "Designer");
  EXPECT_STREQ(e.boss, "Boss");
  EXPECT_STREQ(e.controller, "Checker");
  EXPECT_STREQ(e.content, "?");
  ASSERT_FALSE(hubrix_double::CallsOf("DateString").empty());
  EXPECT_EQ(hubrix_double::CallsOf("DateString").back().numbers[0], 4) << "today, in date form";
}

TEST_F(StampDialogTest, TheNameSourceDecidesWhereANewEntrysNamesComeFrom) {
  strcpy(common::Stores().header.text_219, "Facility boss");
  strcpy(common::Stores().header.text_126, "Facility checker");
  strcpy(common::Stores().header.text_157, "Facility lead designer");
  // A start value other than the expected 1, so the check below proves that choosing a source set
  // the marker.
  settings.change_marker = 255;
  // The source is chosen before Add, so it is already in force when the new entry gets its names.
  // With the staff as source, the boss would be "Boss" and not "Facility boss".
  RunStamp(IDOK, {ClickOn(common::kStampNameSource + 1), ClickOn(common::kStampAdd)});
  EXPECT_EQ(common::ChangeNameSource(), 1);
  EXPECT_EQ(settings.change_marker, 1) << "the project settings are to be written";
  PlanStampData stored;
  ASSERT_TRUE(Stored(&stored));
  EXPECT_STREQ(stored.changes[0].boss, "Facility boss");
  EXPECT_STREQ(stored.changes[0].controller, "Facility checker");
}

TEST_F(StampDialogTest, PickingARowStoresTheEditsOfTheRowBefore) {
  WithEntries(2);
  std::string shown, cell, placeholderRows;
  // Row 1 is picked, its designer edited, and then row 0 picked, which is the step that must take
  // the edit over. Entry 0 still having "d0" shows that the text went to the row left and not to
  // the row entered.
  RunStamp(IDOK, {PickRow(common::kStampChangeList, 1), RunCode([&](HWND d) { shown = Text(d, 12012); }),
                  TypeText(12012, "Changed"), RunCode([&](HWND d) { cell = Cell(d, 1, 2); }),
                  PickRow(common::kStampChangeList, 0)});
  EXPECT_EQ(shown, "d1") << "the picked entry is shown";
  EXPECT_EQ(cell, "Changed") << "typing shows in the row at once";
  PlanStampData stored;
  ASSERT_TRUE(Stored(&stored));
  EXPECT_STREQ(stored.changes[1].designer, "Changed");
  EXPECT_STREQ(stored.changes[0].designer, "d0");
}

TEST_F(StampDialogTest, AnEmptyListShowsItsPlaceholderAndAClickOnItBeeps) {
  std::string row;
  // Starts as the opposite of what is expected, so a script that never ran fails the test. The
  // flags in the tests below start the same way.
  bool deleteEnabled = true;
  RunStamp(IDCANCEL, {RunCode([&](HWND d) {
             row = Cell(d, 0, 0);
             deleteEnabled = Enabled(d, common::kStampDelete);
             // Called directly with the placeholder's item value: that row stands for no entry, so
             // selecting it must not lead to an index into the changes.
             ChangeListSelectionChanged(d, kListPlaceholderItem);
           })});
  // The escapes are single ANSI bytes. Each ends at the next character that is not a hex digit,
  // here "l" and "s", so the literal needs no splitting.
  EXPECT_EQ(row, "Nincsenek v\xe1ltoz\xe1sok megadva!!!");
  EXPECT_FALSE(deleteEnabled);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(StampDialogTest, TheDeleteButtonAsksFirst) {
  WithEntries(5);
  // Delete is clicked twice on the same row. The box answers are used in order: No leaves all five
  // entries and the selection, then Yes removes "B", and A, C, D, E remain.
  standin::ui::AnswerNextDialog("PecsetDialogBox", IDOK,
                                {PickRow(common::kStampChangeList, 1), ClickOn(common::kStampDelete),
                                 ClickOn(common::kStampDelete)});
  standin::ui::AnswerNextBox(IDNO);
  standin::ui::AnswerNextBox(IDYES);
  ShowPecsetDialogBox(mainWindow, 0);
  const auto questions = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0].numbers[2], 260);
  EXPECT_EQ(questions[0].texts[0], "B") << "the question names the entry's mark";
  PlanStampData stored;
  ASSERT_TRUE(Stored(&stored));
  ASSERT_EQ(stored.change_count, 4) << "No kept it, Yes removed it";
  const char* marks[4] = {"A", "C", "D", "E"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(stored.changes[i].mark, marks[i]);
  // Compares whole entries and not just marks, so a removal that left an old name or text behind
  // the count would show.
  const PlanChangeEntry zero = {};
  for (int i = 4; i < kPlanChangeEntries; ++i)
    EXPECT_EQ(memcmp(&stored.changes[i], &zero, sizeof zero), 0) << "entry " << i << " is cleared";
}

TEST_F(StampDialogTest, TheDeleteKeyAndADragOutOfTheListDeleteWithoutAQuestion) {
  struct Way {
    const char* why;
    std::function<void(HWND)> act;
  };
  const Way ways[] = {
      {"Delete key",
       [](HWND d) {
         NMLVKEYDOWN key;
         memset(&key, 0, sizeof key);
         key.hdr.hwndFrom = GetDlgItem(d, common::kStampChangeList);
         key.hdr.idFrom = common::kStampChangeList;
         key.hdr.code = LVN_KEYDOWN;
         key.wVKey = VK_DELETE;
         key.flags = 0x153;
         // SendMessage returns after the dialog has handled the notification, so a structure on
         // the stack lives long enough.
         SendMessageA(d, WM_NOTIFY, common::kStampChangeList, reinterpret_cast<LPARAM>(&key));
       }},
      {"drag out of the list",
       [](HWND d) {
         NMLISTVIEW drag;
         memset(&drag, 0, sizeof drag);
         drag.hdr.hwndFrom = GetDlgItem(d, common::kStampChangeList);
         drag.hdr.idFrom = common::kStampChangeList;
         drag.hdr.code = LVN_BEGINDRAG;
         drag.iItem = 0;
         SendMessageA(d, WM_NOTIFY, common::kStampChangeList, reinterpret_cast<LPARAM>(&drag));
         // The drag ends where the button is released: the point (2, 2) in the dialog lies outside
         // the list, and that turns the drag into a deletion.
         SendMessageA(d, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
       }},
  };
  for (const Way& w : ways) {
    // Both ways start from the same three entries; without the reset and refill the second would
    // go on with what the first left.
    ResetPlanStampData();
    WithEntries(3);
    // The call log keeps counting through the loop, so the count before the run is compared and
    // not zero.
    const int questions = hubrix_double::CountOf("StrovanBoxQuestion");
    RunStamp(IDOK, {PickRow(common::kStampChangeList, 0), RunCode(w.act)});
    PlanStampData stored;
    ASSERT_TRUE(Stored(&stored)) << w.why;
    EXPECT_EQ(stored.change_count, 2) << w.why;
    EXPECT_STREQ(stored.changes[0].mark, "B") << w.why;
    EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), questions) << w.why;
  }
}

TEST_F(StampDialogTest, WithoutEditingNothingCanBeChanged) {
  WithEntries(1);
  host->plan_writable = 0;
  bool ok = true, add = true, entry = true, header = true;
  RunStamp(IDCANCEL, {RunCode([&](HWND d) {
             ok = Enabled(d, IDOK);
             add = Enabled(d, common::kStampAdd);
             entry = Enabled(d, 12012);
             header = Enabled(d, 12001);
             // Calls the key's handler directly, because disabled controls alone do not prove that
             // the handler checks for itself whether editing is allowed.
             DeleteChangeEntryKey(d);
           })});
  EXPECT_FALSE(ok);
  EXPECT_FALSE(add);
  EXPECT_FALSE(entry);
  EXPECT_FALSE(header);
  // The working copy can still be read after the dialog has closed, and after Cancel it is the
  // place to see whether an edit was made.
  EXPECT_EQ(common::StampDialog().working.change_count, 1) << "the Delete key removes nothing either";
}

TEST_F(StampDialogTest, ThirtyTwoEntriesTakeNoMore) {
  WithEntries(kPlanChangeEntries);
  bool add = true;
  RunStamp(IDCANCEL, {RunCode([&](HWND d) {
             add = Enabled(d, common::kStampAdd);
             // Goes around the disabled button: the function has its own limit, beeps and leaves
             // the count at 32.
             AddPlanChangeEntry(d);
           })});
  EXPECT_FALSE(add);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(common::StampDialog().working.change_count, kPlanChangeEntries);
}

// Indexes count from 0 and must be below the count. Of the marks 1 to 5, index 5 is refused and
// index 1 takes out "2", leaving 1, 3, 4, 5. Index 3 is then the last entry, where nothing has to
// move up.
TEST(ChangeEntries, RemovingMovesTheFollowingEntriesUpAndClearsTheRest) {
  PlanStampData r;
  memset(&r, 0, sizeof r);
  r.change_count = 5;
  for (int i = 0; i < 5; ++i) snprintf(r.changes[i].mark, 4, "%i", i + 1);
  EXPECT_FALSE(common::RemoveChangeEntry(r, 5)) << "no entry there";
  ASSERT_TRUE(common::RemoveChangeEntry(r, 1));
  EXPECT_EQ(r.change_count, 4);
  EXPECT_STREQ(r.changes[1].mark, "3");
  EXPECT_STREQ(r.changes[3].mark, "5");
  EXPECT_EQ(r.changes[4].mark[0], 0);
  ASSERT_TRUE(common::RemoveChangeEntry(r, 3));
  EXPECT_EQ(r.change_count, 3) << "the last entry goes too";
}

TEST_F(StampDialogTest, TheNamesDialogOnAnEmptyBlockShowsTheStaffAndWaitsForAChange) {
  std::string designer, boss;
  bool facility = false, field = false, okAtFirst = true, okAfterEdit = false;
  // Two dialogs are nested: the click in the outer script opens the names dialog, which runs the
  // second script. Its OK hands the names to the outer dialog, and the outer OK stores them.
  standin::ui::AnswerNextDialog("PecsetDialogBox", IDOK, {ClickOn(common::kStampNamesDialog)});
  standin::ui::AnswerNextDialog("EgyediPecsetDialogBox", 0,
                                {RunCode([&](HWND d) {
                                   designer = Text(d, common::kNamesDesigner);
                                   boss = Text(d, common::kNamesBoss);
                                   facility = IsDlgButtonChecked(d, common::kNamesFacility) == BST_CHECKED;
                                   field = IsDlgButtonChecked(d, common::kNamesField) == BST_CHECKED;
                                   okAtFirst = Enabled(d, IDOK);
                                 }),
                                 TypeText(common::kNamesController, "Other checker"),
                                 RunCode([&](HWND d) { okAfterEdit = Enabled(d, IDOK); }), ClickOn(IDOK)});
  ShowPecsetDialogBox(mainWindow, 0);
  EXPECT_EQ(designer, "Designer");
  EXPECT_EQ(boss, "Boss");
  EXPECT_TRUE(facility && field) << "the four required names are there";
  // Filling the boxes from the staff does not count as a change, although the record's own block
  // is still empty.
  EXPECT_FALSE(okAtFirst) << "nothing changed yet";
  EXPECT_TRUE(okAfterEdit);
  PlanStampData stored;
  ASSERT_TRUE(Stored(&stored));
  EXPECT_EQ(stored.names.flags, 7);
  EXPECT_STREQ(stored.names.controller, "Other checker");
  // OK takes over the names shown and not just the edited one, so the lead designer from the staff
  // is stored too.
  EXPECT_STREQ(stored.names.first_designer, "Lead");
}

TEST_F(StampDialogTest, ClearingBothReplacementsEmptiesTheNamesButKeepsTheFurtherTexts) {
  StampNamesBlock& n = common::PlanStamp().names;
  n.flags = 7;
  strcpy(n.designer, "Own designer");
  strcpy(n.boss, "Own boss");
  strcpy(n.first_designer, "Own lead");
  strcpy(n.controller, "Own checker");
  strcpy(n.further[2], "Further 3");
  bool ownBoxEnabled = true;
  standin::ui::AnswerNextDialog("PecsetDialogBox", IDOK,
                                {ClickOn(common::kStampNamesDialog),
                                 RunCode([&](HWND d) { ownBoxEnabled = Enabled(d, common::kStampOwnNames); })});
  standin::ui::AnswerNextDialog("EgyediPecsetDialogBox", 0,
                                {ClickOn(common::kNamesFacility), ClickOn(common::kNamesField), ClickOn(IDOK)});
  ShowPecsetDialogBox(mainWindow, 0);
  EXPECT_FALSE(ownBoxEnabled) << "nothing to put in use any more";
  PlanStampData stored;
  ASSERT_TRUE(Stored(&stored));
  EXPECT_EQ(stored.names.flags, 0);
  EXPECT_STREQ(stored.names.designer, "");
  EXPECT_STREQ(stored.names.boss, "");
  EXPECT_STREQ(stored.names.controller, "");
  EXPECT_STREQ(stored.names.further[2], "Further 3");
}

TEST_F(StampDialogTest, TheOwnNamesBoxTakesTheNamesOutOfUse) {
  StampNamesBlock& n = common::PlanStamp().names;
  n.flags = 3;
  strcpy(n.boss, "Own boss");
  strcpy(n.further[0], "Further 1");
  RunStamp(IDOK, {ClickOn(common::kStampOwnNames)});
  PlanStampData stored;
  ASSERT_TRUE(Stored(&stored));
  // Taking the names out of use clears the lowest flag bit, so 3 becomes 2, and empties the names;
  // the further texts do not depend on that bit.
  EXPECT_EQ(stored.names.flags, 2);
  EXPECT_STREQ(stored.names.boss, "");
  EXPECT_STREQ(stored.names.further[0], "Further 1");
}

}  // namespace
