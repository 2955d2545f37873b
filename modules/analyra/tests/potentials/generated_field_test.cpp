// The walk over a generated field of 64 circuit pages: the lists its indexed finders built are the
// lists the literal linear scans would build, entry for entry, and every page gives its share.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <testsupport/analysis_generator.h>
#include <testsupport/sheet_fixture.h>

#include "common/project/plan_data_segments.h"
#include "literal_merge.h"
#include "potentials/connection_walk.h"
#include "records/ond.h"

namespace analyra {
namespace {

class GeneratedField : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    ClearListsAtRunEnd();
    ond->OperationRunFlag = 1;
    settings.current_field = 1;
    settings.connection_mark_radius = 1.0;
    testsupport::NameGeneratedBusWires(&common::PlanData().busWires);
  }
  void TearDown() override {
    DrawingDataAdress(1);
    grafik_layers_clear();
    ClearListsAtRunEnd();
    memset(&common::PlanData().busWires, 0, sizeof common::PlanData().busWires);
    testsupport::SheetFixture::TearDown();
  }
};

TEST_F(GeneratedField, TheIndexedListsAreTheListsOfTheLiteralScans) {
  constexpr int kPages = 64;
  std::vector<int> connectionsAfter;
  for (int page = 1; page <= kPages; ++page) {
    plan.current_page = page;
    testsupport::GenerateAnalysisPage(page, kPages);
    AnalyzePagePotentials();
    connectionsAfter.push_back(RunLists().connections.Count());
  }
  const PotentialRunLists& l = RunLists();
  ASSERT_FALSE(l.allocationFailed);
  EXPECT_EQ(connectionsAfter[0], testsupport::kGeneratedConnectionsPerPage);
  for (int page = 1; page < kPages; ++page)
    EXPECT_EQ(connectionsAfter[page] - connectionsAfter[page - 1], testsupport::kGeneratedConnectionsPerPage) << page;

  // Each point made anew is the first of its kind, and the finder answers it for itself and for
  // points around it as the scan does.
  // (every seventh point with its neighbourhood, the literal scan being quadratic)
  const double offsets[][2] = {{0.0, 0.0}, {0.05, 0.0}, {0.0, -0.05}, {0.099, 0.099}, {0.15, 0.0}, {-0.2, 0.05}};
  for (int i = 0; i < l.points.Count(); ++i) {
    ASSERT_EQ(literal::FindPointAmong(l, i, l.points[i]), -1) << "point " << i << " repeats an earlier one";
    if (i % 7) continue;
    for (const auto& [dx, dy] : offsets) {
        PotentialPoint q;
        memcpy(&q, &l.points[i], sizeof q);
        double x, y;
        memcpy(&x, &q.x, sizeof x);
        memcpy(&y, &q.y, sizeof y);
        x += dx;
        y += dy;
        memcpy(&q.x, &x, sizeof x);
        memcpy(&q.y, &y, sizeof y);
        ASSERT_EQ(FindPotentialPoint(q), literal::FindPointAmong(l, l.points.Count(), q)) << i << " " << dx << " " << dy;
    }
  }
  for (int i = 0; i < l.connections.Count(); ++i) {
    const PotentialConnection& c = l.connections[i];
    ASSERT_EQ(literal::FindConnectionAmong(l, i, c.first, c.end), -1) << "connection " << i << " repeats an earlier one";
    ASSERT_EQ(FindPotentialConnection(c.end, c.first), i);
    ASSERT_EQ(FindPotentialConnection(c.first, c.end + 1), literal::FindConnectionAmong(l, l.connections.Count(), c.first, c.end + 1));
  }
}

}  // namespace
}  // namespace analyra
