// The rules of the sign dialogs without a window: the name built from a page's choice (automatic
// numbering past the numbers other nets use, the 31-character bound), the number choices and
// their marks, the search panes' number box, the marks of the save list, the name status, the
// list that OK offers and the DC default choice.
#include <gtest/gtest.h>

#include <testsupport/potential_fixture.h>
#include "potentials/potential_lists.h"
#include "potentials/sign_dialog_state.h"
#include "records/appl_dll_vez_mu.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;

// Numbers run from `first` to `first + delta`, both included, so Sub(20, 3) stands for 20, 21, 22
// and 23. The tests hand such hand-built records straight to the rule functions, and just the
// status and DC default tests also go through the database.
Potencial_SubGroup Sub(int first, int delta) {
  Potencial_SubGroup s;
  s.first = first;
  s.delta = delta;
  return s;
}
Potencial_Alphabetic Series(const char* name) {
  Potencial_Alphabetic a;
  a.name = name;
  return a;
}
// `net` and `prefixCode` decide whether the entry can block a number: it has to belong to another
// net and carry the same designation. The default `prefixCode` of 0 agrees with the zeroed sign
// records the tests build.
Potencial Used(const char* name, int net, int number = 1, int prefixCode = 0) {
  Potencial p;
  p.name = name;
  p.potEqualId = net;
  p.number = number;
  p.prefixCode = prefixCode;
  return p;
}
// The length is bounded by the field, so a name that filled it without a terminator would still be
// read within the record.
std::string Name(const PotencialSignRecord& r) { return std::string(r.name, strnlen(r.name, sizeof r.name)); }

class SignDialogRules : public PotentialFixture {};

TEST_F(SignDialogRules, TheNameFollowsThePagesChoice) {
  PotencialSignRecord r{};
  // Net 5 is the sign's own net, so entries on net 5 in the table must not block a number while
  // those on net 6 do.
  r.equalId = 5;
  const Potencial_SubGroup sub = Sub(20, 3);
  const Potencial_Alphabetic series = Series("L");
  struct Case {
    int mainGroup, acNumber, dcNumber;
    std::vector<Potencial> used;
    Potencial_SubGroup sub;
    const char* expected;
    const char* why;
  };
  // A chosen entry n gives first + n - 1: AC entry 2 is 20 + 1 = 21 behind the series letter, DC
  // entry 3 is 20 + 2 = 22 without it. Number 0 asks for the automatic search, which starts at
  // `first` and falls back to it when the whole range is taken.
  const Case cases[] = {
      {1, 2, 0, {}, sub, "L21", "AC entry 2 is IFIRST + 1"},
      {1, 0, 0, {Used("L20", 6), Used("L21", 7)}, sub, "L22", "automatic: past the numbers of other nets"},
      {1, 0, 0, {Used("L20", 6), Used("L21", 6), Used("L22", 6), Used("L23", 6)}, sub, "L20",
       "every number taken by another net: IFIRST"},
      {1, 0, 0, {Used("L20", 5), Used("L21", 5)}, sub, "L20", "the sign's own net never blocks a number"},
      {1, 0, 0, {Used("L20", 6, 1, 1)}, sub, "L20", "another designation does not block"},
      {1, 0, 0, {Used("L20", 6)}, Sub(20, -1), "L20", "IDELTA -1: IFIRST"},
      {2, 0, 3, {}, sub, "22", "DC entry 3"},
      {2, 0, 0, {}, Sub(7, 0), "7", "DC with IDELTA below 1 and number below 2: IFIRST"},
      {2, 0, 0, {Used("7", 6)}, Sub(7, 2), "8", "DC automatic"},
      {5, 0, 0, {}, sub, "-Group Error-", "an unknown main group"},
  };
  // One record serves all cases, so the main group and both numbers are set again on each pass;
  // otherwise a number from the previous case would leak into the next.
  for (const Case& c : cases) {
    r.mainGroup = c.mainGroup;
    r.acNumber = c.acNumber;
    r.dcNumber = c.dcNumber;
    BuildPotencialName(&r, c.sub, series, c.used);
    EXPECT_EQ(Name(r), c.expected) << c.why;
  }
  r.mainGroup = 4;
  snprintf(r.uniqueName, sizeof r.uniqueName, "N7");
  BuildPotencialName(&r, sub, series, {});
  EXPECT_EQ(Name(r), "N7");
  // `uniqueName` still holds N7 here, which shows that a page takes its own field and not what
  // another page left behind.
  r.mainGroup = 3;
  snprintf(r.busWireName, sizeof r.busWireName, "SIN1");
  r.gostBusWireNumber = 12;
  BuildPotencialName(&r, sub, series, {});
  EXPECT_EQ(Name(r), "SIN1");
  // Both bus-wire fields are filled, so this flag alone decides between the wire name and the GOST
  // number.
  host->system_flags |= 0x10000;
  BuildPotencialName(&r, sub, series, {});
  EXPECT_EQ(Name(r), "12");
}

TEST_F(SignDialogRules, ANameFromTheDatabaseIsCutToTheRecordsField) {
  PotencialSignRecord r{};
  r.mainGroup = 1;
  r.acNumber = 1;
  memset(r.equalName, 'E', sizeof r.equalName);  // the field behind the name stays as it is
  // 40 letters and the nine digits of 123456789 make 49 characters; the cut to 31 falls inside the
  // series name, so no digit survives.
  BuildPotencialName(&r, Sub(123456789, 0), Series(std::string(40, 'S').c_str()), {});
  EXPECT_EQ(Name(r), std::string(31, 'S'));
  EXPECT_EQ(r.name[31], 0);
  EXPECT_EQ(r.equalName[0], 'E');
}

TEST_F(SignDialogRules, NumberEntriesCarryTheUsedMarksOfTheirDesignation) {
  PotencialSignRecord r{};
  r.mainGroup = 1;
  // Three entries for three outcomes: number 0, a number above 0, and the same kind of use under
  // another `prefixCode`, which must leave L4 unmarked.
  const std::vector<Potencial> used = {Used("L2", 9, 0), Used("L3", 9, 3), Used("L4", 9, 3, 1)};
  std::vector<NumberEntry> e = SignNumberEntries(r, Sub(1, 3), Series("L"), used);
  // The empty entry comes first, then 1 to 4. As the subgroup starts at 1, an entry's index here
  // equals its number, so e[2] is L2 and e[3] is L3.
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].number, 0);
  EXPECT_TRUE(e[2].usedWithoutNumber && !e[2].usedWithNumber) << "NUMBER 0: the green mark alone";
  EXPECT_TRUE(e[3].usedWithNumber && !e[3].usedWithoutNumber) << "NUMBER 3: the red mark";
  EXPECT_FALSE(e[4].usedWithNumber || e[4].usedWithoutNumber) << "another designation";
  EXPECT_EQ(SignNumberEntries(r, Sub(1, -1), Series("L"), used).size(), 1u) << "IDELTA -1: the empty entry only";
  EXPECT_EQ(SignNumberEntries(r, Sub(1, 0), Series("L"), used).size(), 2u) << "IDELTA 0: empty and one number";
  r.mainGroup = 2;
  EXPECT_EQ(SignNumberEntries(r, Sub(1, 0), Series(""), used).size(), 1u) << "DC: no empty entry below IDELTA 1";
  // The subgroup is the same as in the call before, so the second entry comes from the record's
  // own number: the list depends on the current choice as well as on IDELTA.
  r.dcNumber = 2;
  EXPECT_EQ(SignNumberEntries(r, Sub(1, 0), Series(""), used).size(), 2u);
}

TEST_F(SignDialogRules, TheSearchPanesNumberBoxOffersTheSubGroupsNumbers) {
  PotencialSignRecord r{};
  int selected = -1;
  std::string name;
  r.mainGroup = 2;
  r.dcNumber = 3;
  // The star takes index 0, so entry n sits at index n: dcNumber 3 is 10 + 3 - 1 = 12 at index 3.
  EXPECT_EQ(SearchNumberEntries(r, Sub(10, 4), Series(""), &selected, &name),
            std::vector<std::string>({"*", "10", "11", "12", "13", "14"}));
  EXPECT_EQ(selected, 3) << "index 3 selects 12";
  r.mainGroup = 1;
  r.acNumber = 3;
  SearchNumberEntries(r, Sub(20, 5), Series("K"), &selected, &name);
  EXPECT_EQ(name, "K22");
  EXPECT_EQ(selected, 3);
  r.acNumber = 0;
  // With IDELTA 0 the box shows a plain "1" and not the subgroup's 20, while the built name still
  // uses 20.
  EXPECT_EQ(SearchNumberEntries(r, Sub(20, 0), Series("K"), &selected, &name), std::vector<std::string>({"1"}));
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(name, "K20");
}

TEST_F(SignDialogRules, MarksToggleAndSkipTheUnmarkableItems) {
  std::vector<Potencial> list(3);
  list[0].state = 0;
  list[1].state = kMarkOwn;
  list[2].state = kMarkSame | kMarkOn;
  SetPotencialListMark(list, 0, true, true);
  EXPECT_EQ(list[0].state, kMarkOn);
  EXPECT_TRUE(AnyPotencialMarked(list));
  SetPotencialListMark(list, 0, true, true);
  EXPECT_EQ(list[0].state, kMarkOff);
  // list[2] still has kMarkOn set at this point; kMarkSame beside it keeps it from counting.
  EXPECT_FALSE(AnyPotencialMarked(list)) << "a row of the same text never counts";
  SetPotencialListMark(list, 1, true, true);
  EXPECT_EQ(list[1].state, kMarkOwn);
  SetPotencialListMark(list, 7, true, true);  // beyond the list: nothing
  EXPECT_TRUE(IsMarkColumnClick(10));
  EXPECT_FALSE(IsMarkColumnClick(25));
}

TEST_F(SignDialogRules, TheStatusSaysWhetherTheNameIsFree) {
  AddPotencial("L1", 5);  // id 1 of net 5
  Exec("UPDATE POT_POTENTIAL SET MAIN_GROUP_ID=1");
  PotencialSignRecord opening{}, r{};
  opening.mainGroup = r.mainGroup = 1;
  r.equalId = 5;
  // The id differs from the stored sign's 1, so L1 counts as a second sign and not as the record
  // itself.
  r.id = -1;
  snprintf(r.name, sizeof r.name, "L1");
  Potencial sameNet = Used("L1", 5);
  sameNet.id = 1;
  sameNet.mainGroupId = 1;
  bool ok = false;
  // Signs of the same net come in through the list argument. Use on other nets is looked up in the
  // database, which is why the later calls can pass an empty list.
  EXPECT_EQ(ComputeSignStatus(opening, r, {sameNet}, &ok), 2);
  EXPECT_TRUE(ok);
  EXPECT_STREQ(SignStatusIconName(2), "IconHand");
  Exec("UPDATE POT_POTENTIAL SET POT_EQUAL_ID=6");
  EXPECT_EQ(ComputeSignStatus(opening, r, {}, &ok), 3) << "used on another net with the same main group";
  EXPECT_TRUE(ok);
  EXPECT_STREQ(SignStatusIconName(3), "IconStop");
  snprintf(r.name, sizeof r.name, "FREE");
  EXPECT_EQ(ComputeSignStatus(opening, r, {}, &ok), 1);
  r.equalId = 0;
  EXPECT_EQ(ComputeSignStatus(opening, r, {}, &ok), 4) << "no net: not examined";
  r.mainGroup = 3;
  EXPECT_EQ(ComputeSignStatus(opening, r, {}, &ok), 3) << "a change to the bus-wire page";
  EXPECT_FALSE(ok);
  // The record still has no net, yet the answer is 1 and not 4: the bus-wire page is judged before
  // the missing net matters.
  host->system_flags |= 0x10000;
  EXPECT_EQ(ComputeSignStatus(opening, r, {}, &ok), 1) << "GOST without a bus-wire number";
  EXPECT_TRUE(ok);
}

TEST_F(SignDialogRules, OkOffersTheSignsOfTheNetWhoseTextWouldChange) {
  PotencialSignRecord r{};
  r.mainGroup = 4;
  snprintf(r.name, sizeof r.name, "N7");
  auto net = [](const char* name, int id) {
    Potencial p = Used(name, 5, 0);
    p.id = id;
    p.mainGroupId = 4;
    return p;
  };
  std::vector<Potencial> list;
  // The third argument is the id of the sign being edited; that row stays in the list but gets
  // kMarkOwn.
  EXPECT_TRUE(BuildSignSaveList(r, {net("N7", 1), net("N6", 2), net("N7", 3)}, 1, &list));
  ASSERT_EQ(list.size(), 3u);
  // The mask keeps the mark bits alone, so other bits in `state` cannot disturb the comparison.
  EXPECT_EQ(list[0].state & 0x1E0, kMarkOwn);
  EXPECT_EQ(list[1].state & 0x1E0, kMarkOn) << "its text would change: marked";
  EXPECT_EQ(list[2].state & 0x1E0, kMarkSame);
  Potencial renumbered = net("N7", 4);
  renumbered.number = 3;
  EXPECT_TRUE(BuildSignSaveList(r, {net("N7", 1), renumbered}, 1, &list));
  EXPECT_EQ(list[1].state & 0x1E0, kMarkOff) << "same text, other numbering: offered unmarked";
  EXPECT_FALSE(BuildSignSaveList(r, {net("N7", 1), net("N7", 2)}, 1, &list)) << "all the same: nothing to offer";
}

TEST_F(SignDialogRules, TheDcDefaultIsTheFirstGroupAndSubGroup) {
  SignEditorState& e = SignEditor();
  PotencialSignRecord r{};
  // The editor state is shared, so groups left by earlier use have to go before the empty case can
  // be tested.
  e.groups.clear();
  SelectFirstSubGroup(nullptr, &r);
  EXPECT_EQ(r.dcGroup, 0);
  EXPECT_EQ(r.dcSubGroup, 0);
  Exec("INSERT INTO POT_GROUPS (ID, NAME, MAIN_GROUP_ID) VALUES (70, 'D', 2)");
  // The row with SEQ 2 is inserted first, so taking the rows in insertion order would give 81 and
  // fail the test.
  Exec("INSERT INTO POT_SUB_GROUP (ID, NAME, SEQ, GROUPS_ID, IFIRST, IDELTA) VALUES (81, 'B', 2, 70, 1, 0), (80, 'A', 1, 70, 5, 0)");
  Potencial_Group g;
  e.groups = g.GetGroupsOfMainGroup(2);
  SelectFirstSubGroup(nullptr, &r);
  EXPECT_EQ(r.dcGroup, 70);
  EXPECT_EQ(r.dcSubGroup, 80) << "the first by SEQ";
  EXPECT_EQ(r.dcNumber, 1) << "IDELTA below 1";
}

}  // namespace
