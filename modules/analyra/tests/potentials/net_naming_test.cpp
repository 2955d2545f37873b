// The names of the nets after their signs (the majority of equal texts, the earliest of equal
// counts, the differing signs marked and reported) and the report lines of one sign.
#include <gtest/gtest.h>

#include "potentials/net_naming.h"
#include "sign_records.h"

namespace analyra {
namespace {

using NamingTest = SignRunTest;

// Appends records that are zero apart from the name, which has to fit the name field because it is
// copied without a length. Signs refer to these nets counting from 1, so a sign with net 1 belongs
// to nets[0].
void LayNets(int count, const char* name = "") {
  for (int i = 0; i < count; ++i) {
    EqualNetRecord net;
    memset(&net, 0, sizeof net);
    strcpy(net.name, name);
    RunLists().nets.Append(net);
  }
}

TEST_F(NamingTest, TheNetTakesTheTextMostSignsShowAndMarksTheOthers) {
  struct Case {
    const char* why;
    std::vector<const char*> texts;
    const char* name;
    std::vector<int> flags;
  };
  // A text's count is the number of further signs that repeat it, and a later text wins only with
  // a higher count. For B, A, A the counts are B 0 and A 1, so A names the net and the B sign gets
  // flag 8; for A, B both are 0 and A stays.
  const Case cases[] = {
      {"A1, A1, A2: A1, the A2 sign marked", {"A1", "A1", "A2"}, "A1", {0, 0, 8}},
      {"B, A, A: A by one count against none, the B sign marked", {"B", "A", "A"}, "A", {8, 0, 0}},
      {"A, B: both counts 0, the first wins", {"A", "B"}, "A", {0, 8}},
      {"one sign names the net", {"Q7"}, "Q7", {0}},
      {"no sign: the net keeps its name", {}, "L1", {}},
  };
  for (const Case& c : cases) {
    ClearListsAtRunEnd();
    CloseErrorReport();
    OpenTestReport(settings);
    LayNets(1, "L1");
    // A sign of another net between them is not gathered.
    std::vector<SignSpec> signs;
    for (const char* t : c.texts) signs.push_back({4, 0, 0, 1, 0, 0, 0, t});
    // The foreign sign goes behind the first text, or to the front when there is none, so the
    // signs of net 1 are not adjacent in the list.
    signs.insert(signs.begin() + (signs.empty() ? 0 : 1), SignSpec{4, 0, 0, 2, 0, 0, 0, "Other"});
    LaySigns(signs);
    NameEqualNets();
    const std::vector<std::string> lines = Lines();
    EXPECT_STREQ(RunLists().nets[0].name, c.name) << c.why;
    EXPECT_EQ(RunLists().nets[0].signCount, static_cast<int>(c.texts.size())) << c.why;
    std::vector<int> flags = SignFlags();
    // Takes out the flag of the foreign sign at the position where it was inserted, so the rest
    // lines up with the texts of the case.
    flags.erase(flags.begin() + (c.texts.empty() ? 0 : 1));
    EXPECT_EQ(flags, c.flags) << c.why;
    int marked = 0;
    for (int f : c.flags) marked += f != 0;
    EXPECT_EQ(CountLines(lines, ":[2057]:"), marked) << c.why;
  }
}

TEST_F(NamingTest, TheNameIsClearedOverItsWholeFieldFirst) {
  LayNets(1, "A_LONG_BUS_WIRE_NAME");
  LaySigns({{4, 0, 0, 1, 0, 0, 0, "X"}});
  NameEqualNets();
  EXPECT_STREQ(RunLists().nets[0].name, "X");
  // The string comparison stops at the first zero and would miss remains of the longer old name,
  // so the bytes behind X are checked one by one.
  for (size_t i = 1; i < sizeof RunLists().nets[0].name; ++i) EXPECT_EQ(RunLists().nets[0].name[i], 0) << i;
}

TEST_F(NamingTest, AMarkedSignIsReportedWithItsHeadTextAndItsLocator) {
  LayNets(1);
  LaySigns({{4, 0, 0, 1, 0, 0, 0, "A1"}, {4, 0, 0, 1, 0, 0, 0, "A1"}, {4, 0, 0, 1, 0, 0, 0, "A2"}});
  NameEqualNets();
  const std::vector<std::string> lines = Lines();
  size_t at = 0;
  while (at < lines.size() && lines[at].find(":[2057]:") == std::string::npos) ++at;
  ASSERT_LT(at + 2, lines.size()) << ::testing::PrintToString(lines);
  char own[260] = {0};
  AnalysisModuleText(2018, own, sizeof own);
  // With an empty module text the search below would shrink to " : A2" and prove nothing about the
  // head.
  ASSERT_NE(own[0], 0) << "the module's text 2018";
  EXPECT_NE(lines[at + 1].find(std::string(own) + " : A2"), std::string::npos) << lines[at + 1];
  EXPECT_NE(lines[at + 2].find(" =ME001 [1.] "), std::string::npos) << lines[at + 2];
}

TEST_F(NamingTest, ReportHeadsFollowTheMainGroupAndShowWhatIsMissing) {
  char numbered[260] = {0}, series[260] = {0}, net[260] = {0};
  AnalysisModuleText(2016, numbered, sizeof numbered);
  AnalysisModuleText(2015, series, sizeof series);
  AnalysisModuleText(2017, net, sizeof net);
  struct Case {
    SignSpec sign;
    std::string head;
    const char* locator;
    const char* why;
  };
  // The first number of a sign picks the head: 1 takes text 2015, 2 takes 2016, 3 takes 2017, and
  // 0 gives a plain dash. The last number picks the field of the locator: 3 leads to ME003 [3.],
  // while 0 and 300 both fall back to ME001 [1.].
  const Case cases[] = {
      {{2, 999, 0, 1, 0, 0, 0, "5", 0}, std::string(numbered) + " / ??? / ??? : 5", " =ME001 [1.] ",
       "a missing sub-group shows ??? for the group and the sub-group; position field 0 counts as the first field"},
      {{1, 510, 999, 1, 0, 0, 0, "K9", 3}, std::string(series) + " / Control / ? / K : K9", " =ME003 [3.] ",
       "a missing series shows ?"},
      {{3, 0, 0, 1, 0, 0, 0, "L1", 2}, std::string(net) + " : L1", " =ME002 [2.] ", "main group 3"},
      {{0, 0, 0, 1, 0, 0, 0, "N", 300}, " - : N", " =ME001 [1.] ", "another main group; a field beyond 255"},
  };
  for (const Case& c : cases) {
    ClearListsAtRunEnd();
    CloseErrorReport();
    OpenTestReport(settings);
    LaySigns({c.sign});
    ReportPotencialSign(0);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(HasLine(lines, c.head)) << c.why << "\n" << ::testing::PrintToString(lines);
    EXPECT_TRUE(HasLine(lines, c.locator)) << c.why << "\n" << ::testing::PrintToString(lines);
  }
}

}  // namespace
}  // namespace analyra
