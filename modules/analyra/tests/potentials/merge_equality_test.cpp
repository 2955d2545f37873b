// The indexed stages of the merge against their literal forms on a generated field of 64 pages
// with its signs: the same point nets, net names and sign counts, numbers and flags, and the same
// report lines, in the same order.
#include <gtest/gtest.h>

#include <drawcore.h>
#include <testsupport/analysis_generator.h>

#include "common/project/plan_data_segments.h"
#include "generated_signs.h"
#include "literal_merge.h"
#include "potentials/connection_walk.h"
#include "potentials/merge_stages.h"
#include "sign_records.h"

namespace analyra {
namespace {

class MergeEquality : public SignRunTest {
 public:
  void SetUp() override {
    SignRunTest::SetUp();
    settings.current_field = 1;
    settings.connection_mark_radius = 1.0;
    Exec(GeneratedNumberingRows());
    testsupport::NameGeneratedBusWires(&common::PlanData().busWires);
  }
  void TearDown() override {
    DrawingDataAdress(1);
    grafik_layers_clear();
    memset(&common::PlanData().busWires, 0, sizeof common::PlanData().busWires);
    SignRunTest::TearDown();
  }
};

struct Outcome {
  std::vector<int> pointNets;
  std::vector<std::string> netNames;
  std::vector<int> signCounts;
  std::vector<std::string> signNames;
  std::vector<int> signFlags;
  std::vector<int> signNets;
  std::vector<std::string> report;
};

Outcome Take(std::vector<std::string> report) {
  Outcome o;
  const PotentialRunLists& l = RunLists();
  for (int i = 0; i < l.points.Count(); ++i) o.pointNets.push_back(l.points[i].net);
  for (int i = 0; i < l.nets.Count(); ++i) {
    o.netNames.push_back(l.nets[i].name);
    o.signCounts.push_back(l.nets[i].signCount);
  }
  for (int i = 0; i < l.signs.Count(); ++i) {
    o.signNames.push_back(l.signs[i].name);
    o.signFlags.push_back(l.signs[i].state);
    o.signNets.push_back(l.signs[i].equalId);
  }
  // The report's message lines and the lines that follow them (the run's time lines left out).
  for (const std::string& line : report)
    if ((line.find(":[") != std::string::npos || line.rfind("               ", 0) == 0) &&
        line.find("''") == std::string::npos)
      o.report.push_back(line);
  return o;
}

TEST_F(MergeEquality, TheIndexedStagesGiveWhatTheLiteralOnesGiveOnSixtyFourPages) {
  constexpr int kPages = 64;
  ClearListsAtRunStart();
  for (int page = 1; page <= kPages; ++page) {
    plan.current_page = static_cast<int16_t>(page);
    testsupport::GenerateAnalysisPage(page, kPages);
    const int first = RunLists().points.Count();
    AnalyzePagePotentials();
    AddGeneratedSigns(page, first);
  }
  ASSERT_GT(RunLists().signs.Count(), 600);
  const std::vector<potentials::PotencialSignRecord> signs(RunLists().signs.data(),
                                                           RunLists().signs.data() + RunLists().signs.Count());

  RunNetStages();
  const Outcome indexed = Take(Lines());

  // The same lists again, through the literal stages.
  for (int i = 0; i < RunLists().points.Count(); ++i) RunLists().points[i].net = -1;
  RunLists().nets.Clear();
  for (size_t i = 0; i < signs.size(); ++i) RunLists().signs[static_cast<int>(i)] = signs[i];
  OpenTestReport(settings);
  literal::BuildNets();
  SetSignNetNumbers();
  literal::NumberAll();
  literal::NameAll();
  const Outcome literal = Take(Lines());

  EXPECT_EQ(indexed.pointNets, literal.pointNets);
  EXPECT_EQ(indexed.netNames, literal.netNames);
  EXPECT_EQ(indexed.signCounts, literal.signCounts);
  EXPECT_EQ(indexed.signNames, literal.signNames);
  EXPECT_EQ(indexed.signFlags, literal.signFlags);
  EXPECT_EQ(indexed.signNets, literal.signNets);
  EXPECT_EQ(indexed.report.size(), literal.report.size());
  for (size_t i = 0; i < indexed.report.size() && i < literal.report.size(); ++i)
    if (indexed.report[i] != literal.report[i]) {
      ADD_FAILURE() << "report line " << i << ":\n" << indexed.report[i] << "\n" << literal.report[i];
      break;
    }
  // The field holds each fault the stages report.
  EXPECT_TRUE(HasLine(indexed.report, ":[2055]:"));
  EXPECT_TRUE(HasLine(indexed.report, ":[2057]:"));
}

}  // namespace
}  // namespace analyra
