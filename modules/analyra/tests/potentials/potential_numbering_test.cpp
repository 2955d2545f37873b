// The numbers of the potentials of main groups 1 and 2 from their sub-group ranges: the lowest
// free offset in sign-list order, stored numbers kept apart, one number per net, the fixed single
// number, a missing or unreadable row, and one range per prefix.
#include <gtest/gtest.h>

#include "potentials/potential_numbering.h"
#include "sign_records.h"

namespace analyra {
namespace {

using NumberingTest = SignRunTest;

// Checks potential numbering by laying sign records straight into the run lists, calling
// NumberPotentials and reading back names, flags and report lines; no page is walked. The ranges
// come from the fixture's rows: sub-group 510 starts at 100 with IDELTA 2, which gives the three
// numbers 100 to 102, and series 520 puts K in front. In the expected flags 4 goes with a number
// given by this run, 12 (4 | 8) with one that found no free offset, and 0 with a sign left as it
// was. The prefix comparison at the end works on two records alone and needs no database.
TEST_F(NumberingTest, RangesHandOutTheirNumbersInListOrder) {
  struct Case {
    const char* why;
    std::vector<SignSpec> signs;
    std::vector<std::string> names;
    std::vector<int> flags;
    int exhausted;  // messages 2055
  };
  const Case cases[] = {
      {"three potentials on three nets get the three numbers; a fourth fails with the last",
       {{1, 510, 520, 1}, {1, 510, 520, 2}, {1, 510, 520, 3}, {1, 510, 520, 4}},
       {"K100", "K101", "K102", "K102"},
       {4, 4, 4, 12},
       1},
      {"a stored NUMBER 2 holds K101: the others get K100 and K102, and the third fails",
       {{1, 510, 520, 1}, {1, 510, 520, 2, 2, 0, 0, "K101"}, {1, 510, 520, 3}, {1, 510, 520, 4}},
       {"K100", "K101", "K102", "K102"},
       {4, 0, 4, 12},
       1},
      {"two signs of one net share one number",
       {{1, 510, 520, 1}, {1, 510, 520, 2}, {1, 510, 520, 1}, {1, 510, 520, 3}},
       {"K100", "K101", "K100", "K102"},
       {4, 4, 4, 4},
       0},
      {"main group 2 with IDELTA 0: the first number, NUMBER 1, for every potential of it",
       {{2, 511, 0, 1}, {2, 511, 0, 2}},
       {"7", "7"},
       {4, 4},
       0},
      {"a sub-group id without a row: IFIRST and IDELTA 0, the text 0, nothing reported",
       {{2, 999, 0, 1}},
       {"0"},
       {4},
       0},
      {"prefixes of field 3 and of field 4 in front: each its own range",
       {{1, 510, 520, 1, 0, 1, 3}, {1, 510, 520, 2, 0, 1, 4}, {1, 510, 520, 3, 0, 1, 3}},
       {"K100", "K100", "K101"},
       {4, 4, 4},
       0},
      {"a prefix field outside 1..255 counts as the position field",
       {{1, 510, 520, 1, 0, 1, 0, "", 3}, {1, 510, 520, 2, 0, 1, 3, "", 1}},
       {"K100", "K101"},
       {4, 4},
       0},
      {"main groups other than 1 and 2 keep their texts",
       {{3, 510, 520, 1, 0, 0, 0, "L1"}, {4, 510, 520, 2, 0, 0, 0, "Own"}},
       {"L1", "Own"},
       {0, 0},
       0},
  };
  for (const Case& c : cases) {
    // Signs left from the case before would still hold their numbers and use up offsets of the
    // same range.
    ClearListsAtRunEnd();
    CloseErrorReport();
    OpenTestReport(settings);
    LaySigns(c.signs);
    NumberPotentials();
    // Reading the lines closes the report, so each case has to open its own first.
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(SignNames(), c.names) << c.why;
    EXPECT_EQ(SignFlags(), c.flags) << c.why;
    EXPECT_EQ(CountLines(lines, ":[2055]:"), c.exhausted) << c.why;
  }
}

TEST_F(NumberingTest, TheFixedSingleNumberIsStored) {
  LaySigns({{2, 511, 0, 1}});
  NumberPotentials();
  // The stored number is a 1-based offset: 1 stands for IFIRST itself, so the name is 7 + 1 - 1 =
  // 7.
  EXPECT_EQ(RunLists().signs[0].number, 1);
  EXPECT_TRUE(Lines().size() > 0);
}

TEST_F(NumberingTest, AFailedPotentialIsReportedWithItsGroupSeriesAndSubGroup) {
  LaySigns({{1, 510, 520, 1}, {1, 510, 520, 2}, {1, 510, 520, 3}, {1, 510, 520, 4}});
  NumberPotentials();
  const std::vector<std::string> lines = Lines();
  size_t at = 0;
  while (at < lines.size() && lines[at].find(":[2055]:") == std::string::npos) ++at;
  // Guards the two reads below: it fails both when no 2055 line was found and when the report ends
  // too soon after it.
  ASSERT_LT(at + 2, lines.size()) << ::testing::PrintToString(lines);
  // The group appears with its DESCRIPTION, Control, and not with its NAME, CTL.
  EXPECT_NE(lines[at + 1].find(" / Control / K / K : K102"), std::string::npos) << lines[at + 1];
  EXPECT_NE(lines[at + 2].find(" =ME001 [1.] "), std::string::npos) << lines[at + 2];
}

TEST_F(NumberingTest, AnUnreadableSubGroupIsReportedAndTheNumberingGoesOn) {
  Exec("ALTER TABLE POT_SUB_GROUP RENAME COLUMN IFIRST TO IFIRST_GONE");
  // One sign of each main group, because each reports the failed read under its own number.
  LaySigns({{2, 510, 0, 1}, {1, 510, 520, 2}});
  NumberPotentials();
  const std::vector<std::string> lines = Lines();
  EXPECT_TRUE(HasLine(lines, "Analyze Potential Numbers. [006]")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(HasLine(lines, "Analyze Potential Numbers. [005]")) << ::testing::PrintToString(lines);
  // The main group 2 sign is the bare first number 0; the other still gets its series text, K, in
  // front of it.
  EXPECT_EQ(SignNames(), (std::vector<std::string>{"0", "K0"})) << "numbered with IFIRST and IDELTA 0";
}

TEST(SamePrefix, FollowsTheSideAndTheOwnTextOrTheField) {
  struct Case {
    int codeA, fieldA, codeB, fieldB;
    const char* textA;
    const char* textB;
    bool same;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, 0, 5, "", "", true, "no prefix on either"},
      {1, 3, 1, 3, "", "", true, "in front, same field"},
      {1, 3, 1, 4, "", "", false, "in front, other field"},
      {2, 3, 2, 3, "", "", true, "behind, same field"},
      {1, 3, 2, 3, "", "", false, "in front against behind"},
      {1, 3, 0, 3, "", "", false, "one without a prefix"},
      {9, 0, 9, 0, "X", "X", true, "own texts equal"},
      {9, 0, 9, 0, "X", "Y", false, "own texts differ"},
      {9, 3, 1, 3, "X", "", false, "own text against a field"},
      {1, 0, 1, 2, "", "", true, "a field outside 1..255 counts as the position field (2)"},
  };
  for (const Case& c : cases) {
    // Position field 2 is what the last case needs: field 0 falls back to it and so equals the
    // explicit field 2.
    SignSpec a{1, 1, 1, 1, 0, c.codeA, c.fieldA, "", 2};
    SignSpec b{1, 1, 1, 1, 0, c.codeB, c.fieldB, "", 2};
    potentials::PotencialSignRecord ra = SignRecord(a), rb = SignRecord(b);
    // SignSpec carries no prefix text, so it is written into the finished records.
    strcpy(ra.prefix, c.textA);
    strcpy(rb.prefix, c.textB);
    EXPECT_EQ(HaveSamePrefix(ra, rb), c.same) << c.why;
    // The answer must not depend on which record comes first.
    EXPECT_EQ(HaveSamePrefix(rb, ra), c.same) << c.why;
  }
}

}  // namespace
}  // namespace analyra
