// The operations every picker dialog shares: the outdated question, the view switch, the list
// row keys and the search options box.
#include <gtest/gtest.h>

#include <string>

#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "records/system_state_block.h"
#include "pickora_fixture.h"

namespace pickoratest {
namespace {

// Runs the shared picker operations on entry 7 of the fixture's kind table, then checks the return
// value, the fields left in that entry and the calls recorded by the central library's double.
// Outdated flags, picker scope and scope combo are state of the process, so the two fixtures reset
// them around each test. The last two tests start from the scope of all databases and check what
// choosing a slot does to the kind's entry and to the open units.
constexpr int kSharedOperationsKind = 7;

class SharedOperationsTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    pickora::Outdated() = pickora::OutdatedFlags();
    // These tests call the operations without SetTorzsMain, which otherwise loads the resource
    // library, so the module's handle is filled here.
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  }
  void TearDown() override {
    pickora::Outdated() = pickora::OutdatedFlags();
    PickoraFixture::TearDown();
  }
};

TEST_F(SharedOperationsTest, AnOutdatedChoiceIsAskedAboutUnlessTheKindSaysNever) {
  struct Case {
    int lifeWay, item, subItem, answer, result;
    std::string text;  // empty: no question
    const char* why;
  };
  // In these texts a letter that is no hex digit follows each accented byte. A hex escape takes in
  // every hex digit after it, so a following a to f would become part of the byte; split the
  // literal there when changing the words.
  const std::string head = "A kiv\xe1lasztott elem m\xe1r nem aj\xe1nlott \xfajb\xf3li betervez\xe9sre!";
  const std::string tail = "\nEnnek ellen\xe9re m\xe9gis kiv\xe1lasztja?";
  const Case cases[] = {
      {1, 4, 0, 7, 1, "", "LifeWay set: taken without a question"},
      {0, 0, 0, 7, 1, "", "nothing outdated"},
      {0, 4, 1, 7, 7,
       head + "\n- Az elem m\xe1r elavult!\n- Az elem \xfajb\xf3li betervez\xe9sre nem aj\xe1nlott!" + tail,
       "item and nominal entry together: the obsolete line first, No keeps the dialog"},
      {0, 0, 2, 2, 2, head + "\n- Az elemet m\xe1r nem gy\xe1rtj\xe1k, nem forgalmazz\xe1k!" + tail,
       "the sub-item alone, Cancel"},
  };
  for (const Case& c : cases) {
    hubrix_double::Reset();
    // The double gives this answer if it is asked. The first two cases set 7 but expect 1, so a
    // result taken from the question would show at once.
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    table->kinds[kSharedOperationsKind].life_way = c.lifeWay;
    pickora::Outdated() = {c.item, c.subItem};
    EXPECT_EQ(pickora::ConfirmOutdatedChoice(mainWindow, kSharedOperationsKind), c.result) << c.why;
    const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
    if (c.text.empty()) {
      EXPECT_TRUE(asked.empty()) << c.why;
      continue;
    }
    ASSERT_EQ(asked.size(), 1u) << c.why;
    EXPECT_EQ(asked[0].texts[0], c.text) << c.why;
    EXPECT_EQ(asked[0].numbers[2], -1) << c.why;
    EXPECT_EQ(asked[0].numbers[3], 16) << c.why;
    EXPECT_EQ(asked[0].numbers[4], 3) << "Yes, No, Cancel";
  }
  char text[260];
  // 7 joins the flags 4, 2 and 1 used in the cases above, which asks for all the reasons in one
  // text. It must still fit the 260 bytes with its terminator.
  pickora::OutdatedQuestionText(7, text, sizeof text);
  EXPECT_LT(strlen(text), 260u);
}

TEST_F(SharedOperationsTest, TheViewSwitchChangesOnlyTheFaceNotShown) {
  struct Case {
    int select, command, result, selectAfter;
  };
  // Command 32231 stands for face 0 and 32232 for face 1. With face 0 shown, 32232 stores 1 and
  // returns 1, while 32231 finds its face already shown, returns 0 and leaves the entry alone.
  const Case cases[] = {{0, 32231, 0, 0}, {0, 32232, 1, 1}, {1, 32232, 0, 1}, {1, 32231, 1, 0}};
  for (const Case& c : cases) {
    table->kinds[kSharedOperationsKind].select = c.select;
    EXPECT_EQ(pickora::SwitchPickerView(c.command, nullptr, kSharedOperationsKind), c.result) << c.select << " " << c.command;
    EXPECT_EQ(table->kinds[kSharedOperationsKind].select, c.selectAfter) << c.select << " " << c.command;
  }
}

TEST(ListItemKey, RoundTripsAndRefusesKeysWithoutData) {
  struct Case {
    int slot, row;
  };
  for (const Case& c : {Case{0, 0}, Case{50, 32767}, Case{3, 1}, Case{17, 200}}) {
    // Slot 0 and row 0 are valid results, so both start at -1 to reveal a decode that wrote
    // nothing.
    int slot = -1, row = -1;
    const int key = pickora::EncodeListItemKey(c.slot, c.row);
    EXPECT_EQ(key & 1, 0);
    EXPECT_EQ(key & 0xfc00, 0) << "bits 10 to 15 stay clear";
    EXPECT_TRUE(pickora::DecodeListItemKey(key, &slot, &row)) << c.slot << " " << c.row;
    EXPECT_EQ(slot, c.slot);
    EXPECT_EQ(row, c.row);
  }
  // Encoding takes slot 51 without complaint; the limit is applied when decoding. Null outputs are
  // allowed when just the validity of a key is wanted.
  EXPECT_FALSE(pickora::DecodeListItemKey(pickora::EncodeListItemKey(51, 0), nullptr, nullptr)) << "slot above 50";
  EXPECT_FALSE(pickora::DecodeListItemKey(pickora::kRowWithoutData, nullptr, nullptr)) << "the placeholder row";
  // The optional array holds the row count of each slot from 0 to 50. Slot 4 has 3 rows here, so
  // rows 0 to 2 are valid and row 3 is the first one refused.
  int rows[51] = {};
  rows[4] = 3;
  EXPECT_TRUE(pickora::DecodeListItemKey(pickora::EncodeListItemKey(4, 2), nullptr, nullptr, rows));
  EXPECT_FALSE(pickora::DecodeListItemKey(pickora::EncodeListItemKey(4, 3), nullptr, nullptr, rows))
      << "a row outside its slot";
}

TEST_F(SharedOperationsTest, TheSearchOptionsTellWhetherTheListMustBeFilteredAgain) {
  using standin::ui::ClickOn;
  struct Case {
    std::vector<int> clicks;
    INT_PTR answer;
    int result, alphabetic, lifeWay;
    const char* why;
  };
  const Case cases[] = {
      {{32102, 32103}, IDCANCEL, 1, 0, 0, "cancelled: nothing changes"},
      {{32103}, IDOK, 1, 0, 1, "only LifeWay: stored, no refill"},
      {{32102}, IDOK, 0, 1, 0, "ABCabc changed: refill"},
      {{32102, 32102}, IDOK, 1, 0, 0, "toggled back: unchanged"},
  };
  for (const Case& c : cases) {
    // Both switches go back to 0 because an earlier case may have stored a 1, and each click
    // toggles from the stored value.
    table->kinds[kSharedOperationsKind].alphabetic = 0;
    table->kinds[kSharedOperationsKind].life_way = 0;
    std::vector<standin::ui::ControlAction> actions;
    for (int id : c.clicks) actions.push_back(ClickOn(id));
    // The clicks and the closing answer are queued first, since the box is opened and answered
    // inside the call below.
    standin::ui::AnswerNextDialog("ListasKivalasztasABCSet_Box", c.answer, actions);
    EXPECT_EQ(pickora::ShowListSearchOptions(mainWindow, 0, kSharedOperationsKind), c.result) << c.why;
    EXPECT_EQ(table->kinds[kSharedOperationsKind].alphabetic, c.alphabetic) << c.why;
    EXPECT_EQ(table->kinds[kSharedOperationsKind].life_way, c.lifeWay) << c.why;
  }
}

}  // namespace
}  // namespace pickoratest

namespace pickoratest {
namespace {

// A row chosen in the list of all databases: its slot's combo position decides the scope.
class ListChoiceScopeTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    pickora::Scope() = pickora::PickerScope();
    datascope::ScopeComboState& combo = datascope::ScopeCombo();
    combo = datascope::ScopeComboState();  // nothing left of an earlier test's combo
    combo.positions[0] = 0;
    combo.positions[1] = 1;
    combo.positions[2] = 2;
    combo.positions[3] = 3;
    combo.firstManufacturer = 4;
    strcpy(system.projects_folder, "C:\\");
    strcpy(system.project_name, "Demo");
    strcpy(system.data_folder, "C:\\Data\\");
  }
  void TearDown() override {
    for (int unit : {12, 20, 21}) DataBaseUnitClose(unit);
    datascope::ScopeCombo() = datascope::ScopeComboState();
    pickora::Scope() = pickora::PickerScope();
    PickoraFixture::TearDown();
  }
  // Puts the picker in the list of all databases: bit 1 is added to the allowed scopes and made
  // the current one. A refused choice therefore leaves the scope at 1.
  void AllShown(int flags) {
    pickora::Scope().flags = flags | 1;
    pickora::Scope().current = 1;
  }
};

TEST_F(ListChoiceScopeTest, TheChosenSlotBecomesTheScopeAndInTakeOverModeTheSource) {
  struct Case {
    int flags, slot, scope, qualified, selected, liftType, liftData;
    const char* why;
  };
  // The scope values are bits of the flags. 0x2e contains 4, so slot 1 moves the scope to the
  // workspace; 0x2a is the same without 4, so the scope stays 1. 0x12e adds 0x100, the take-over
  // mode, and only then do the lift fields change.
  const Case cases[] = {
      {0x2e, 1, 4, 0, 0, -1, -1, "the workspace row"},
      {0x2e, 4, 32, 1, 1, -1, -1, "the second maker database"},
      {0x12e, 4, 32, 1, 1, 4, 1, "take-over mode remembers the maker slot"},
      {0x12e, 2, 8, 0, 0, 2, -1, "take-over mode remembers the central source"},
      {0x2a, 1, 1, 0, 0, -1, -1, "the workspace not allowed: the scope stays"},
  };
  for (const Case& c : cases) {
    QualifiedKindState& k = table->kinds[7];
    memset(&k, 0, sizeof k);
    // 0 is a real slot number, so -1 marks the lift fields as not set.
    k.lift_type = k.lift_data = -1;
    AllShown(c.flags);
    EXPECT_EQ(pickora::ApplyListChoiceScope(7, 8, "Sorkapoc", "x", c.slot, "ACME", 0), 0) << c.why;
    EXPECT_EQ(pickora::Scope().current, c.scope) << c.why;
    EXPECT_EQ(k.qualified, c.qualified) << c.why;
    EXPECT_EQ(k.selected, c.selected) << c.why;
    if (c.scope == 32) {
      EXPECT_STREQ(k.name, "ACME") << c.why;
    }
    EXPECT_EQ(k.lift_type, c.liftType) << c.why;
    EXPECT_EQ(k.lift_data, c.liftData) << c.why;
  }
}

TEST_F(ListChoiceScopeTest, OnlyTheChosenLocalDatabaseStaysOpenAsUnitTwelve) {
  // The folders match the names set in SetUp: the projects folder with the project's name and
  // .All, and the data folder.
  CreateDirectoryA("C:\\Demo.All", nullptr);
  CreateDirectoryA("C:\\Data", nullptr);
  SymbolStore(12, "C:\\Demo.All\\Sorkapoc.Msf", nullptr, 0);
  SymbolStore(20, "C:\\Data\\Sorkapoc.Msf", nullptr, 0);
  SymbolStore(21, "C:\\Centre.Msf", nullptr, 0);
  AllShown(0x0e);
  // Each entry gives the unit on which that slot's store is open; the call uses them to decide
  // which units to close.
  pickora::Scope().scopeUnits[0] = 12;
  pickora::Scope().scopeUnits[1] = 20;
  pickora::Scope().scopeUnits[2] = 21;
  EXPECT_EQ(pickora::ApplyListChoiceScope(7, 8, "Sorkapoc", "x", 0, "", 1), 0);
  EXPECT_TRUE(UnitOpen(12)) << "already unit 12: not reopened";
  EXPECT_FALSE(UnitOpen(20));
  EXPECT_FALSE(UnitOpen(21));

  // The workspace row, whose store is no master database of the kind: the reopening fails.
  AllShown(0x0e);
  // Unit 12 is still open from the first half and again belongs to slot 0. Choosing slot 1 has to
  // give it up before the workspace store can take that number.
  pickora::Scope().scopeUnits[0] = 12;
  EXPECT_EQ(pickora::ApplyListChoiceScope(7, 8, "Sorkapoc", "SwichPointDataBase for Brinvexo STROVAN V9.1", 1, "", 1),
            1);
  EXPECT_FALSE(UnitOpen(12)) << "the project's unit was closed with the other local scopes";
}

}  // namespace
}  // namespace pickoratest
