// The plan-kind choice of the cover-page contents and the steps it makes of the table: which
// kinds are scanned with which page offsets, and where the summary entries of kinds 3 and 4 stand.
#include <gtest/gtest.h>

#include <vector>

#include "contents/cover_contents.h"

namespace {

using covira::ContentsChoice;
using covira::ContentsPlan;
using covira::ContentsStep;

// Checks the choice rules and the step plan as plain values, with no dialog, host or project
// store. Choice builds the input in check box order, Ons makes a result comparable and printable,
// and ExpectSteps holds a plan against rows of kind, count, offset, page and plan text. In these
// rows a scan has page and text 0, and a summary has count and offset 0.
ContentsChoice Choice(int all, int cover, int circuit, int kind3, int kind4) {
  ContentsChoice c;
  c.on[0] = all;
  c.on[1] = cover;
  c.on[2] = circuit;
  c.on[3] = kind3;
  c.on[4] = kind4;
  return c;
}

std::vector<int> Ons(const ContentsChoice& c) { return std::vector<int>(c.on, c.on + 5); }

// Each row is one click on a fresh copy. The third row clicks the all choice off, which leaves
// nothing chosen.
TEST(CoverContentsChoice, TheAllChoiceExcludesTheSingleOnes) {
  struct Case {
    ContentsChoice before;
    int click;
    std::vector<int> after;
  };
  const Case cases[] = {
      {Choice(1, 0, 0, 0, 0), covira::kContentsCircuit, {0, 0, 1, 0, 0}},
      {Choice(0, 1, 1, 0, 1), covira::kContentsAll, {1, 0, 0, 0, 0}},
      {Choice(1, 0, 0, 0, 0), covira::kContentsAll, {0, 0, 0, 0, 0}},
      {Choice(0, 1, 1, 0, 0), covira::kContentsCover, {0, 0, 1, 0, 0}},
      {Choice(0, 0, 0, 0, 0), covira::kContentsKind4, {0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    ContentsChoice choice = c.before;
    covira::ToggleContentsChoice(choice, c.click);
    EXPECT_EQ(Ons(choice), c.after) << "click " << c.click;
  }
  ContentsChoice stored = Choice(1, 1, 0, 1, 0);  // as an older project may hold it
  covira::NormalizeContentsChoice(stored);
  EXPECT_EQ(Ons(stored), (std::vector<int>{1, 0, 0, 0, 0}));
  ContentsChoice singles = Choice(0, 1, 0, 1, 0);
  covira::NormalizeContentsChoice(singles);
  EXPECT_EQ(Ons(singles), (std::vector<int>{0, 1, 0, 1, 0}));
}

struct Expected {
  int kind, count, offset, page, planText;
};

void ExpectSteps(const ContentsPlan& plan, const std::vector<Expected>& want) {
  // A wrong number of steps ends the helper here, so the loop never indexes past the plan.
  ASSERT_EQ(plan.steps.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const ContentsStep& s = plan.steps[i];
    EXPECT_EQ(s.kind, want[i].kind) << i;
    EXPECT_EQ(s.count, want[i].count) << i;
    EXPECT_EQ(s.offset, want[i].offset) << i;
    EXPECT_EQ(s.page, want[i].page) << i;
    EXPECT_EQ(s.planText, want[i].planText) << i;
  }
}

TEST(CoverContentsPlan, AllScansCoverAndCircuitPagesWithSummariesAtFirstAndLastPages) {
  const int counts[4] = {2, 3, 2, 4};
  const ContentsPlan plan = covira::PlanCoverContents(Choice(1, 0, 0, 0, 0), counts);
  // Kind 3 on pages 6 and 7, kind 4 behind them on 8..11: summaries only, no scans of their pages.
  ExpectSteps(plan, {{1, 2, 0, 0, 0}, {2, 3, 2, 0, 0}, {3, 0, 0, 6, 7}, {3, 0, 0, 7, 7}, {4, 0, 0, 8, 6}, {4, 0, 0, 11, 6}});
  EXPECT_EQ(std::vector<int>(plan.summaryPages, plan.summaryPages + 4), (std::vector<int>{6, 7, 8, 11}));
}

// Kind 3 begins at 1 + 5 + 1 = 7, which is its last page too, so no second entry is made and slot
// 1 stays -1. The count of 0 leaves both slots of kind 4 at -1.
TEST(CoverContentsPlan, OnePageOfKind3AndNoneOfKind4GiveExactlyOneSummary) {
  const int counts[4] = {1, 5, 1, 0};
  const ContentsPlan plan = covira::PlanCoverContents(Choice(1, 0, 0, 0, 0), counts);
  ExpectSteps(plan, {{1, 1, 0, 0, 0}, {2, 5, 1, 0, 0}, {3, 0, 0, 7, 7}});
  EXPECT_EQ(std::vector<int>(plan.summaryPages, plan.summaryPages + 4), (std::vector<int>{7, -1, -1, -1}));
}

// The fourth row shows that kinds not chosen still count: kind 3 starts behind 2 + 3 = 5 pages and
// kind 4 behind 2 + 3 + 4 = 9, the same as in the last row, where the kinds before them are
// scanned.
TEST(CoverContentsPlan, SingleChoicesScanTheirKindsBehindTheKindsBeforeThem) {
  const int counts[4] = {2, 3, 4, 5};
  struct Case {
    ContentsChoice choice;
    std::vector<Expected> steps;
  };
  const Case cases[] = {
      {Choice(0, 0, 0, 0, 0), {}},
      {Choice(0, 0, 1, 0, 0), {{2, 3, 2, 0, 0}}},
      {Choice(0, 1, 0, 0, 0), {{1, 2, 0, 0, 0}}},
      {Choice(0, 0, 0, 1, 1), {{3, 4, 5, 0, 0}, {4, 5, 9, 0, 0}}},
      {Choice(0, 1, 1, 1, 1), {{1, 2, 0, 0, 0}, {2, 3, 2, 0, 0}, {3, 4, 5, 0, 0}, {4, 5, 9, 0, 0}}},
  };
  for (const Case& c : cases) {
    const ContentsPlan plan = covira::PlanCoverContents(c.choice, counts);
    ExpectSteps(plan, c.steps);
    // Summary pages belong to the all choice; a scan of kind 3 must not fill them.
    EXPECT_EQ(plan.summaryPages[0], -1);
  }
}

}  // namespace
