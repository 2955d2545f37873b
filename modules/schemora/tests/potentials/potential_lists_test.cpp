// The potential lists: which query a filter chooses (the table of filter words, main groups, All
// bits and number indexes), what the queries load from a real project database (the values
// bound, an apostrophe in a name, the sort orders), the prefix match, the list fill and the kind
// and net-name columns.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <testsupport/potential_fixture.h>
#include "potentials/potential_lists.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;

// The query as text: the condition, its values and the order.
std::string PlanText(const PotencialQueryPlan& plan) {
  // A plan with load false has no usable condition or order, so it is reported by a fixed word and
  // the rest of the plan is not read.
  if (!plan.load) return "<nothing>";
  std::string out = plan.tail.Text() + " |";
  // Values follow in binding order, texts in quotes and the others as integers. A quote inside a
  // text is not doubled, so O'Brien prints as 'O'Brien', which shows that the raw name reaches the
  // binding.
  for (const SqlValue& v : plan.tail.values().all())
    out += " " + (v.kind == SqlValue::Kind::Text ? "'" + v.text + "'" : std::to_string(v.integer));
  // The separator is written even when the order is empty, which is why the expected text of the
  // lookup by id ends in "| ".
  return out + " | " + EntityOrderText(plan.order);
}

// Fills each id with a different number, so an expected text shows which field was bound: "5 1" is
// the AC group and main group 1, "8 2" the DC group and main group 2, and 17 the record's own id.
// Numbers, name and net stay zero for the caller to set.
PotencialSignRecord Record(int mainGroup) {
  PotencialSignRecord r{};
  r.mainGroup = mainGroup;
  r.acGroup = 5;
  r.acSubGroup = 6;
  r.acSeries = 7;
  r.dcGroup = 8;
  r.dcSubGroup = 9;
  r.id = 17;
  return r;
}

// Shared by the AC and DC group forms. The group's placeholder comes before the main group's, so
// the values must be bound in that order, and any further condition binds its value after these
// two.
const char kJoin[] =
    "INNER JOIN POT_SUB_GROUP T1 ON SUB_GROUP_ID=T1.ID INNER JOIN POT_GROUPS T2 ON T1.GROUPS_ID=T2.ID WHERE "
    "T1.GROUPS_ID=? AND T0.MAIN_GROUP_ID=?";

TEST(PotentialQueryChoice, EachFilterTakesItsQueryAndOrder) {
  // One row is a filter situation: the record's main group, the filter word, the index within the
  // series, the record's name, and the plan expected from them.
  struct Case {
    int mainGroup, word, number;
    const char* name;
    std::string expected;
    const char* why;
  };
  // A std::string copy lets the rows append further conditions with +, which two plain character
  // arrays do not allow.
  const std::string j = kJoin;
  const Case cases[] = {
      {1, 0, 0, "", "ID=? | 17 | ", "filter 0 without a net: the record's id, no order"},
      {1, 512, 0, "L1", "NAME=? | 'L1' | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "by name"},
      {1, 1 | 2 | 4, 3, "", "MAIN_GROUP_ID=? | 1 | SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "AC group-wide wins"},
      {1, 2 | 4 | 8, 0, "", j + " | 5 1 | SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "the AC group"},
      {1, 2 | 4, 3, "", j + " AND T0.NAME LIKE ? | 5 1 '%3' | SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "names ending in the number"},
      {1, 2 | 4, 0, "", j + " AND T0.NUMBER=? | 5 1 0 | SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "unnumbered ones"},
      {1, 2 | 8, 0, "", "MAIN_GROUP_ID=? AND SUB_GROUP_ID=? | 1 6 | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "sub-group by place"},
      {1, 4 | 8, 0, "", "MAIN_GROUP_ID=? AND SUB_GROUP_ID=? | 1 6 | ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "sub-group by series"},
      {1, 4, 2, "", "MAIN_GROUP_ID=? AND SUB_GROUP_ID=? AND NAME LIKE ? | 1 6 '%2' | ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "all series, one number"},
      {1, 2, 0, "", j + " AND T0.NUMBER=? AND T0.ALPHABETIC_ID=? | 5 1 0 7 | SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "all sub-groups, one series"},
      {1, 8, 0, "", "MAIN_GROUP_ID=? AND SUB_GROUP_ID=? AND ALPHABETIC_ID=? | 1 6 7 | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "all numbers of the series"},
      {1, 16, 0, "", "NAME LIKE ? AND MAIN_GROUP_ID=? | 'L1%' 1 | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "no AC bit: series L and IFIRST 12 give L1%"},
      {1, 16, 4, "L15", "NAME LIKE ? AND MAIN_GROUP_ID=? | 'L15%' 1 | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "the name's start"},
      {2, 16 | 32, 4, "", "MAIN_GROUP_ID=? | 2 | SUB_GROUP_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "DC group-wide wins"},
      {2, 32, 4, "", std::string(kJoin) + " AND T0.NAME LIKE ? | 8 2 '%13%' | SUB_GROUP_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC",
       "DC 32 only, index 4, IFIRST 10: names containing 13"},
      {2, 32, 0, "", std::string(kJoin) + " | 8 2 | SUB_GROUP_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "the DC group"},
      {2, 64, 4, "", "MAIN_GROUP_ID=? AND SUB_GROUP_ID=? | 2 9 | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "the DC sub-group"},
      {2, 1, 4, "13", "NAME LIKE ? AND MAIN_GROUP_ID=? | '13%' 2 | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "no DC bit"},
      {3, 128, 0, "", "MAIN_GROUP_ID=? | 3 | NAME, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "all bus wires"},
      {3, 1, 0, "O'Brien", "NAME=? | 'O'Brien' | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "one bus wire, the name bound"},
      {4, 256, 0, "", "MAIN_GROUP_ID=? | 4 | NAME, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC", "all unique names"},
      {7, 1, 0, "", "<nothing>", "an unknown main group loads nothing"},
  };
  for (const Case& c : cases) {
    PotencialSignRecord r = Record(c.mainGroup);
    // Only main group 1 takes its index from the AC field. The other cases put it in the DC field
    // and leave the AC number at zero, so a plan that read the wrong field would lose the number.
    if (c.mainGroup == 1) r.acNumber = c.number;
    else r.dcNumber = c.number;
    snprintf(r.name, sizeof r.name, "%s", c.name);
    // IFIRST is 10 for the DC cases and 12 otherwise. DC index 4 counts from IFIRST, 10 + 4 - 1 =
    // 13, giving '%13%'. Without an AC bit the last digit of 12 is replaced by the wildcard behind
    // the letters L, giving 'L1%'.
    EXPECT_EQ(PlanText(ChoosePotencialQuery(r, c.word, c.mainGroup == 2 ? 10 : 12, "L")), c.expected) << c.why;
  }
  // With filter word 0 a net id takes precedence over the record's own id: the plan binds net 4
  // and not id 17, and unlike the lookup by id it has an order, because a net can hold several
  // potentials.
  PotencialSignRecord net = Record(2);
  net.equalId = 4;
  EXPECT_EQ(PlanText(ChoosePotencialQuery(net, 0, 1, "")),
            "POT_EQUAL_ID=? | 4 | MAIN_GROUP_ID, SUB_GROUP_ID, ALPHABETIC_ID, POS_FIELD, POS_PAGE, POS_X, POS_Y DESC");
  // The series' letters with IFIRST 100: the last digit becomes the wildcard.
  EXPECT_EQ(PlanText(ChoosePotencialQuery(Record(1), 16, 100, "L")),
            "NAME LIKE ? AND MAIN_GROUP_ID=? | 'L10%' 1 | POS_FIELD, POS_PAGE, POS_X, POS_Y DESC");
}

// Runs the queries against a project database in which the potential table holds just the rows a
// test inserts. The tests call Row to add potentials, load them through a filter, and read the
// shared loaded list back with Names.
class PotentialLists : public PotentialFixture {
 protected:
  // Inserts one logical potential and returns its id. The defaults give it a place on field 3,
  // page 12 and no net (-1), so a test names only the columns it is about.
  static int Row(const std::string& name, int mainGroup, int subGroup, int number, int field = 3, int page = 12,
                 double x = 0, double y = 0, int net = -1) {
    std::string quoted;
    // The name goes into an SQL literal here, so each apostrophe is doubled: O'Brien is sent as
    // 'O''Brien' and stored with one. Without this the insert itself would fail before the filter
    // was tested.
    for (char ch : name) quoted += ch == '\'' ? std::string("''") : std::string(1, ch);
    Exec("INSERT INTO POT_POTENTIAL (NAME, PLANTYPE, MAIN_GROUP_ID, SUB_GROUP_ID, NUMBER, POS_FIELD, POS_PAGE, POS_X, "
         "POS_Y, POT_EQUAL_ID) VALUES ('" + quoted + "', 'LOGICAL', " + std::to_string(mainGroup) + ", " +
         std::to_string(subGroup) + ", " + std::to_string(number) + ", " + std::to_string(field) + ", " +
         std::to_string(page) + ", " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(net) + ")");
    // Reads the id back as the largest in the table, which is the new row as long as ids are
    // handed out in ascending order.
    return static_cast<int>(Int("SELECT MAX(ID) FROM POT_POTENTIAL"));
  }
  // Keeps the order of the loaded list, so comparing the result with an expected vector checks the
  // sort order as well as the selection.
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const Potencial& p : LoadedPotencials()) out.push_back(p.name);
    return out;
  }
  void SetUp() override {
    PotentialFixture::SetUp();
    // Potentials already in the project would turn up in the main-group queries and in the row
    // counts, so the table is emptied after the base fixture has set up the database.
    Exec("DELETE FROM POT_POTENTIAL");
    // Group 50 and its sub-groups 60 and 61 are the rows the joins need: a potential reaches its
    // group only through its sub-group.
    Exec("INSERT INTO POT_GROUPS (ID, NAME, MAIN_GROUP_ID) VALUES (50, 'G', 1)");
    Exec("INSERT INTO POT_SUB_GROUP (ID, NAME, GROUPS_ID, IFIRST, IDELTA) VALUES (60, 'S1', 50, 1, 9), (61, 'S2', 50, 1, 9)");
  }
};

TEST_F(PotentialLists, FilterZeroLoadsAtMostTheRecordsOwnPotential) {
  // Twenty rows that differ only in name make sure that a lookup by id which returned its
  // neighbours as well would be noticed.
  for (int i = 0; i < 20; ++i) Row("P" + std::to_string(i), 1, 60, 0);
  const int id = static_cast<int>(Int("SELECT ID FROM POT_POTENTIAL WHERE NAME='P16'"));
  PotencialSignRecord r{};
  r.id = id;
  ASSERT_TRUE(LoadPotencialsByFilter(nullptr, r, 0));
  EXPECT_EQ(Names(), std::vector<std::string>({"P16"}));
  // Id 0 matches no row. That is a successful load with an empty list, not a failure, and P16 from
  // the load before must be gone.
  r.id = 0;
  ASSERT_TRUE(LoadPotencialsByFilter(nullptr, r, 0));
  EXPECT_TRUE(LoadedPotencials().empty());
}

TEST_F(PotentialLists, TheGroupFormsListTheGroupsPotentialsByNumberOrNameInSubGroupOrder) {
  // L13 is inserted first but lies in sub-group 61, behind L23 in 60, so the expected order cannot
  // come from the order of insertion.
  Row("L13", 1, 61, 3);
  Row("L23", 1, 60, 3);
  Row("L14", 1, 60, 4);
  Row("L0", 1, 60, 0);
  // X3 also ends in 3 and has main group 1 and number 3, so the join to group 50 is what keeps it
  // out of the result.
  Row("X3", 1, 99, 3);  // a sub-group of another group
  PotencialSignRecord r{};
  r.mainGroup = 1;
  r.acGroup = 50;
  r.acNumber = 3;
  // Bits 2 and 4 together choose the group join with NAME LIKE '%3'. L13 and L23 match, while L14
  // and L0 fail on the last digit.
  ASSERT_TRUE(LoadPotencialsByFilter(nullptr, r, 2 | 4));
  EXPECT_EQ(Names(), std::vector<std::string>({"L23", "L13"}));
  // Index 0 switches the condition from the name's ending to NUMBER=0, which leaves L0 alone.
  r.acNumber = 0;
  ASSERT_TRUE(LoadPotencialsByFilter(nullptr, r, 2 | 4));
  EXPECT_EQ(Names(), std::vector<std::string>({"L0"}));
}

// Five potentials of one name are inserted out of order, so the result depends on the place
// columns alone. Each step through the expected list is decided by another key: 50 before 5 by Y
// downwards, then X 10 before 20, page 1 before 2 and field 1 before 2.
TEST_F(PotentialLists, PlacesSortByFieldPageXAndYDownwards) {
  Row("A", 3, 0, 0, 2, 1, 10, 5);
  Row("A", 3, 0, 0, 1, 2, 10, 5);
  Row("A", 3, 0, 0, 1, 1, 20, 5);
  Row("A", 3, 0, 0, 1, 1, 10, 5);
  Row("A", 3, 0, 0, 1, 1, 10, 50);
  PotencialSignRecord r{};
  r.mainGroup = 3;
  snprintf(r.name, sizeof r.name, "A");
  // Word 1 lacks the All bit 128 of the bus wires, so the load goes by the exact name and sorts by
  // place.
  ASSERT_TRUE(LoadPotencialsByFilter(nullptr, r, 1));
  std::vector<std::string> places;
  for (const Potencial& p : LoadedPotencials())
    places.push_back(std::to_string(p.field) + "/" + std::to_string(p.page) + "/" + std::to_string(int(p.x)) + "/" +
                     std::to_string(int(p.y)));
  EXPECT_EQ(places, std::vector<std::string>({"1/1/10/50", "1/1/10/5", "1/1/20/5", "1/2/10/5", "2/1/10/5"}));
}

TEST_F(PotentialLists, ABusWireNameWithAnApostropheFindsExactlyThatPotential) {
  Row("O'Brien", 3, 0, 0);
  // The pieces on both sides of the apostrophe are potentials of their own, so a name cut or split
  // at the apostrophe would find one of them.
  Row("O", 3, 0, 0);
  Row("Brien", 3, 0, 0);
  PotencialSignRecord r{};
  r.mainGroup = 3;
  snprintf(r.name, sizeof r.name, "O'Brien");
  ASSERT_TRUE(LoadPotencialsByFilter(nullptr, r, 1));
  EXPECT_EQ(Names(), std::vector<std::string>({"O'Brien"}));
  // The load must leave all three rows in the table, whatever the name contains.
  EXPECT_EQ(Count("POT_POTENTIAL"), 3);
}

TEST_F(PotentialLists, AFailedQueryShowsItsBoxAndLeavesTheListEmpty) {
  Row("A", 3, 0, 0);
  PotencialSignRecord r{};
  r.mainGroup = 3;
  snprintf(r.name, sizeof r.name, "A");
  // This first load puts one potential in the list, so that the empty list after the failure
  // proves it was cleared and not just never filled.
  ASSERT_TRUE(LoadPotencialsByFilter(nullptr, r, 1));
  ASSERT_EQ(LoadedPotencials().size(), 1u);
  Exec("DROP TABLE POT_POTENTIAL");
  // The table exists again but has only an ID column, so the query fails on its missing columns.
  Exec("CREATE TABLE POT_POTENTIAL (ID INTEGER)");
  EXPECT_FALSE(LoadPotencialsByFilter(nullptr, r, 1));
  EXPECT_TRUE(LoadedPotencials().empty());
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), "STROVAN System Error!\nCan not load all Potencial! [SEARCH:S001]");
}

TEST_F(PotentialLists, PrefixesMatchBySideAndFieldOrOwnText) {
  // The first three values belong to the record and the next four to the potential. posField is
  // the field of the sheet the potential lies on, which replaces its prefix field when that is 0;
  // a record's field 0 means the current field, 3 here.
  struct Case {
    int recordCode, recordField;
    const char* recordText;
    int code, field, posField;
    const char* text;
    bool match;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, "", 0, 0, 3, "", true, "neither shows a prefix"},
      {0, 0, "", 1, 0, 3, "", false, "only the potential shows one"},
      {1, 3, "", 1, 0, 3, "", true, "in front, field 3 against an unset field on a sheet of field 3"},
      {1, 3, "", 1, 0, 4, "", false, "an unset field on a sheet of field 4"},
      {1, 0, "", 1, 3, 9, "", true, "the record's unset field is the current field 3"},
      {1, 3, "", 2, 3, 3, "", false, "the other side"},
      {3, 3, "", 2, 3, 3, "", true, "both sides set: behind matches"},
      {9, 0, "X", 9, 0, 3, "X", true, "the same own text"},
      {9, 0, "X", 9, 0, 3, "x", false, "own texts compare case-sensitively"},
      {9, 0, "X", 1, 3, 3, "X", false, "own text against a field"},
      {1, 3, "", 9, 3, 3, "", false, "a field against an own text"},
  };
  for (const Case& c : cases) {
    PotencialSignRecord r{};
    r.prefixCode = static_cast<int16_t>(c.recordCode);
    r.prefixField = static_cast<int16_t>(c.recordField);
    snprintf(r.prefix, sizeof r.prefix, "%s", c.recordText);
    // A new potential for each case, so no prefix or field is carried over from the row before.
    Potencial p;
    p.prefixCode = c.code;
    p.prefixField = c.field;
    p.field = c.posField;
    p.prefix = c.text;
    // Bit 1 puts the prefix in front, bit 2 behind, and bit 8 marks an own text. Record code 3
    // against code 2 matches because they share the side behind, and code 9 against 1 fails
    // although both are in front, because own text and field are different kinds.
    EXPECT_EQ(PotencialPrefixMatches(p, r), c.match) << c.why;
  }
}

// Fills the shared list by hand, without a query, so the test covers just the step from the loaded
// potentials to the rows of the control.
TEST_F(PotentialLists, TheListHoldsTheMatchingPrefixesWithIndexesIntoTheLoadedList) {
  std::vector<Potencial>& loaded = LoadedPotencials();
  loaded.assign(3, Potencial());
  loaded[0].id = 1;
  loaded[0].prefixCode = 1;
  loaded[1].id = 2;
  loaded[2].id = 3;
  loaded[2].prefixCode = 0;
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 100, 100, mainWindow, nullptr, nullptr,
                              nullptr);
  ListControlDesc desc{};
  PotencialSignRecord r{};
  // Id 3 is the third potential, at index 2. Keeping ids and indexes apart by one shows which of
  // the two a row carries.
  r.id = 3;
  // The last argument false keeps only potentials whose prefix matches the record, here those
  // without one: indexes 1 and 2.
  FillPotencialList(list, &desc, r, false);
  ASSERT_EQ(desc.item_count, 2);
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = 1;
  SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(item.lParam, 2);  // the third potential, skipping the one with a prefix
  // Filling also sets state bit 16 on the potential whose id is the record's, which the row
  // colours use to pick it out.
  EXPECT_TRUE(loaded[2].state & 16);
  EXPECT_FALSE(loaded[1].state & 16);
  // With true the prefix is not compared and all three appear. The count is 3 and not 5, so the
  // second fill replaces the first rows.
  FillPotencialList(list, &desc, r, true);
  EXPECT_EQ(desc.item_count, 3);
  DestroyWindow(list);
}

TEST_F(PotentialLists, RowColumnsShowTheNetNameAndTheKind) {
  Exec("INSERT INTO POT_EQUAL (ID, NAME, MAIN_GROUP_ID) VALUES (4, 'NET4', 1)");
  Potencial withNet, without, missing;
  withNet.potEqualId = 4;
  without.potEqualId = 0;
  missing.potEqualId = 99;
  EXPECT_EQ(GetEqualPotencialName(withNet), "NET4");
  // Renaming the net behind the cache shows where the next answer comes from: a second query would
  // return CHANGED.
  Exec("UPDATE POT_EQUAL SET NAME='CHANGED'");
  EXPECT_EQ(GetEqualPotencialName(withNet), "NET4");  // cached with the potential
  EXPECT_EQ(GetEqualPotencialName(without), "- ? -");
  // Net 99 has no row, so the text is empty, unlike the "- ? -" for a potential that has no net at
  // all.
  EXPECT_EQ(GetEqualPotencialName(missing), "");
  EXPECT_TRUE(missing.equalNameCache.empty());  // the next call tries again
  EXPECT_EQ(PotencialKindText(7), " -");
  EXPECT_EQ(PotencialKindText(0), " -");
  EXPECT_NE(PotencialKindText(1), " -");
  // State bit 8 gives the marked background and bit 16 the colours of the record's own potential.
  // With all three flags set as well, the text turns red even on a marked row.
  const PotencialRowColours marked = PotencialListRowColours(false, false, false, 8);
  EXPECT_EQ(marked.background, RGB(255, 206, 206));
  const PotencialRowColours own = PotencialListRowColours(false, true, false, 16);
  EXPECT_EQ(own.background, RGB(0, 0, 127));
  EXPECT_EQ(own.text, RGB(206, 255, 206));
  EXPECT_EQ(PotencialListRowColours(true, true, true, 8).text, RGB(255, 0, 0));
  // The picture depends on which bits meet: with 256 set, adding 32 gives 3 and adding 64 gives 1,
  // while 64 alone gives 2. Bit 8 selects no picture of its own and gives 0.
  EXPECT_EQ(PotencialRowPicture(32 | 256), 3);
  EXPECT_EQ(PotencialRowPicture(256 | 64), 1);
  EXPECT_EQ(PotencialRowPicture(64), 2);
  EXPECT_EQ(PotencialRowPicture(8), 0);
}

}  // namespace
