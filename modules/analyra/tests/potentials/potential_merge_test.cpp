// The stages the merge adds around the net building, numbering and naming: the unnamed nets'
// names, the signs' names from their nets (with the GOST sub-groups), the duplicate net names
// against the comparison of every pair, the text clashes, and a stop that saves nothing.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "potentials/merge_stages.h"
#include "potentials/potential_merge.h"
#include "sign_records.h"

namespace analyra {
namespace {

class MergeTest : public SignRunTest {
 protected:
  static void Net(const std::string& name, int signs = 0, int kind = -1) {
    EqualNetRecord net;
    memset(&net, 0, sizeof net);
    strncpy(net.name, name.c_str(), sizeof net.name - 1);
    net.signCount = signs;
    net.nameState = kind;
    RunLists().nets.Append(net);
  }
  static std::vector<std::string> NetNames() {
    std::vector<std::string> out;
    for (int i = 0; i < RunLists().nets.Count(); ++i) out.push_back(RunLists().nets[i].name);
    return out;
  }
  static int Point(int net) {
    PotentialPoint p;
    memset(&p, 0, sizeof p);
    p.net = net;
    p.field = 3;
    p.page = 1;
    p.x = 5.0 * RunLists().points.Count();
    RunLists().points.Append(p);
    return RunLists().points.Count() - 1;
  }
};

TEST_F(MergeTest, UnnamedNetsAreNumberedWithALeadingZeroAndNamedOnesKeepTheirNameAsKindThree) {
  Net("L1");
  for (int i = 0; i < 9; ++i) Net("");
  Net("L2");
  Net("");  // the tenth unnamed
  NameUnnamedNets();
  const std::vector<std::string> names = NetNames();
  EXPECT_EQ(names[0], "L1");
  EXPECT_EQ(names[1], "01");
  EXPECT_EQ(names[9], "09");
  EXPECT_EQ(names[10], "L2");
  EXPECT_EQ(names[11], "010");
  for (int i = 0; i < RunLists().nets.Count(); ++i)
    EXPECT_EQ(RunLists().nets[i].nameState, i == 0 || i == 10 ? 3 : 0) << i;
}

// The duplicate-name stage as its description reads: every pair in list order.
void LiteralDuplicateNames() {
  PotentialRunLists& l = RunLists();
  for (int i = 0; i < l.nets.Count(); ++i)
    for (int j = i + 1; j < l.nets.Count(); ++j) {
      if (strcmp(l.nets[i].name, l.nets[j].name) != 0) continue;
      EqualNetRecord& marked = l.nets[j].signCount < l.nets[i].signCount ? l.nets[j] : l.nets[i];
      const size_t n = strlen(marked.name);
      if (n >= 64) marked.name[63] = '*';
      else marked.name[n] = '*';
    }
}

TEST_F(MergeTest, DuplicateNetNamesAreMarkedByTheirSignCounts) {
  const std::string long64(64, 'A');
  struct Case {
    const char* why;
    std::vector<std::pair<std::string, int>> nets;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"counts 5, 3, 1", {{"X", 5}, {"X", 3}, {"X", 1}}, {"X", "X*", "X**"}},
      {"equal counts: the earlier", {{"X", 2}, {"X", 2}}, {"X*", "X"}},
      {"a 64-character name keeps its length", {{long64, 1}, {long64, 1}}, {long64.substr(0, 63) + "*", long64}},
      {"a mark meets a later name", {{"Y", 1}, {"Y", 1}, {"Y*", 1}}, {"Y**", "Y", "Y*"}},
      {"different names stay", {{"A", 1}, {"B", 1}}, {"A", "B"}},
  };
  for (const Case& c : cases) {
    ClearListsAtRunEnd();
    for (const auto& n : c.nets) Net(n.first, n.second);
    MarkDuplicateNetNames();
    EXPECT_EQ(NetNames(), c.expected) << c.why;
  }
  // Random names of a few letters and stars, against every pair compared.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::pair<std::string, int>> nets;
    const int count = 2 + static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
      std::string name(1, static_cast<char>('A' + random() % 2));
      name += std::string(random() % 3, '*');
      if (random() % 8 == 0) name = std::string(63, 'Z') + (random() % 2 ? "*" : "Q");
      nets.push_back({name, static_cast<int>(random() % 3)});
    }
    ClearListsAtRunEnd();
    for (const auto& n : nets) Net(n.first, n.second);
    LiteralDuplicateNames();
    const std::vector<std::string> expected = NetNames();
    ClearListsAtRunEnd();
    for (const auto& n : nets) Net(n.first, n.second);
    MarkDuplicateNetNames();
    ASSERT_EQ(NetNames(), expected) << "round " << round;
  }
}

TEST_F(MergeTest, SignsTakeTheirNetsNamesAndASignOnNoPointHasNoNet) {
  Net("NET1");
  const int a = Point(0);
  const int b = Point(-1);
  // Net numbers are point indexes until the signs take their nets.
  LaySigns({{0, 0, 0, a, 0, 0, 0, "old0"}, {0, 0, 0, -1, 0, 0, 0, "keep"}, {3, 0, 0, a, 0, 0, 0, "old3"},
            {3, 0, 0, b, 0, 0, 0, "nonet"}});
  for (int s = 0; s < RunLists().signs.Count(); ++s) {
    RunLists().signs[s].firstEndPoint = -1;
    RunLists().signs[s].otherEndPoint = -1;
    RunLists().signs[s].state = 4;
  }
  // The third sign lies between two points of different nets.
  RunLists().signs[2].firstEndPoint = a;
  RunLists().signs[2].otherEndPoint = b;
  SetSignNetNumbers();
  NameSignsAfterNets(false, {});
  EXPECT_EQ(SignNames(), (std::vector<std::string>{"NET1", "keep", "NET1", "nonet"}));
  std::vector<int> nets;
  for (int s = 0; s < RunLists().signs.Count(); ++s) nets.push_back(RunLists().signs[s].equalId);
  EXPECT_EQ(nets, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(SignFlags(), (std::vector<int>{0, 0, 8, 0}));
}

TEST_F(MergeTest, UnderGostAMainGroupThreeSignTakesTheSubGroupNamedLikeItsNet) {
  Exec("INSERT INTO POT_GROUPS (ID, NAME, DESCRIPTION, MAIN_GROUP_ID) VALUES (600, 'G3', 'Three', 3), "
       "(601, 'G3b', 'Later', 3)");
  Exec("INSERT INTO POT_SUB_GROUP (ID, NAME, GROUPS_ID, IFIRST, IDELTA) VALUES (610, 'N1', 600, 100, 0), "
       "(611, 'N2', 601, 200, 0)");
  Net("N1");
  Net("N2");  // its sub-group is in the second group only
  LaySigns({{3, 0, 0, 1, 0, 0, 0, "x"}, {3, 0, 0, 2, 0, 0, 0, "y"}});
  RunLists().signs[0].state = 8;
  for (int s = 0; s < 2; ++s) RunLists().signs[s].firstEndPoint = RunLists().signs[s].otherEndPoint = -1;
  const std::vector<potentials::Potencial_Group> groups = potentials::Potencial_Group().GetGroupsOfMainGroup(3);
  ASSERT_EQ(groups.size(), 2u);
  NameSignsAfterNets(true, groups);
  const potentials::PotencialSignRecord& first = RunLists().signs[0];
  EXPECT_STREQ(first.name, "100");
  EXPECT_EQ(first.number, 100);
  EXPECT_EQ(first.subGroup, 610);
  EXPECT_EQ(first.state, 0);
  const potentials::PotencialSignRecord& second = RunLists().signs[1];
  EXPECT_STREQ(second.name, "N2");
  EXPECT_EQ(second.number, 1);
  EXPECT_EQ(second.subGroup, 1);
  // No group of main group 3: the net's name, sub-group 1 and number 1.
  RunLists().signs[0].number = 0;
  NameSignsAfterNets(true, {});
  EXPECT_STREQ(RunLists().signs[0].name, "N1");
  EXPECT_EQ(RunLists().signs[0].number, 1);
}

TEST_F(MergeTest, EqualTextsOnDifferentNetsClashUnlessGost) {
  for (bool gost : {false, true}) {
    ClearListsAtRunEnd();
    CloseErrorReport();
    OpenTestReport(settings);
    Net("A1");
    Net("B");
    // Signs 0 and 1 show "A1" on nets 1 and 2; sign 2 shows it on net 1 again.
    LaySigns({{0, 0, 0, 1, 0, 0, 0, "A1"}, {0, 0, 0, 2, 0, 0, 0, "A1"}, {0, 0, 0, 1, 0, 0, 0, "A1"}});
    MarkSignTextClashes(gost);
    const std::vector<std::string> lines = Lines();
    if (gost) {
      EXPECT_EQ(SignFlags(), (std::vector<int>{0, 0, 0}));
      EXPECT_EQ(CountLines(lines, ":[2056]:"), 0);
    } else {
      // Sign 0 names its net: only sign 1 is marked; sign 2 is compared with sign 1 no more (marked).
      EXPECT_EQ(SignFlags(), (std::vector<int>{0, 8, 0}));
      EXPECT_EQ(CountLines(lines, ":[2056]:"), 1);
    }
  }
}

TEST_F(MergeTest, AStopDuringTheMergeSendsNoStatementAndEmptiesTheLists) {
  StartPotentialLists();
  Net("N1");
  Point(0);
  AddPotentialConnection(kConnectionWire, 0, 0);
  LaySigns({{0, 0, 0, 0, 0, 0, 0, "x"}});
  StartStatementLog();
  ond->OperationRunFlag = 0;
  EXPECT_EQ(MergePotentialNumbers(), 1);
  StopStatementLog();
  EXPECT_TRUE(statementLog.empty());
  EXPECT_EQ(RunLists().nets.Count() + RunLists().points.Count() + RunLists().connections.Count() +
                RunLists().signs.Count(),
            0);
  EXPECT_FALSE(PotentialListsInUse());
}

}  // namespace
}  // namespace analyra
