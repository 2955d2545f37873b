// The registry pages written from a collected registry and read back from the field store: the
// title, the column headings and the rows with their texts in the columns; the text direction and
// the way the rows advance for each page direction; a series' page texts; the volume numbers of an
// automatic break; a new page with the column headings again when the rows no longer fit; the GOST
// layout's headings, rules and two rows per entry.
#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <testsupport/sheet_records.h>

#include "../frame/frame_fixture.h"
#include "common/pages/page_manager.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_entries.h"
#include "libs/planregistry/registry_volumes.h"
#include "pages/registry_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace planoratest {
namespace {

using PageRecord = testsupport::SheetRecord;

class RegistryPagesTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    ond->OperationRunFlag = 1;
    planregistry::ForgetPlansListsSettings();
    planregistry::PlansLists() = planregistry::DefaultPlansListsSettings();
    planregistry::ResetHighlightMarkerList();
  }
  void TearDown() override {
    planregistry::ResetHighlightMarkerList();
    planregistry::ForgetPlansListsSettings();
    FrameFixture::TearDown();
  }

  static planregistry::RegistryEntry Entry(int field, int kind, const char* number, int pages = 1, int page = 0) {
    planregistry::RegistryEntry e;
    e.field = field;
    e.kind = kind;
    snprintf(e.title, sizeof e.title, "Kind %i", kind);
    snprintf(e.names.stamp1, sizeof e.names.stamp1, "%s", number);
    snprintf(e.names.stamp4, sizeof e.names.stamp4, "Type %i", kind);
    e.pageCount = pages;
    e.pageNumber = page;
    return e;
  }

  planora::RegistryPagesResult Draw(bool gost = false) {
    planora::RegistryPageRun run;
    run.draw = true;
    run.firstPage = 1;
    run.gost = gost;
    run.volumeCount = planregistry::LayOutRegistry(0, nullptr);
    run.fieldHeadings[1] = "1.  =ME001  -  Main field";
    return planora::LayOutRegistryPages(run);
  }

  std::vector<PageRecord> Page(int page) {
    LoadPlanPage(page);
    return testsupport::ReadSheetRecords(host->drawing_settings);
  }
  static const PageRecord* Find(const std::vector<PageRecord>& page, const std::string& text) {
    for (const PageRecord& r : page)
      if (r.type == 5 && r.text == text) return &r;
    return nullptr;
  }
  static int Count(const std::vector<PageRecord>& page, const std::string& text) {
    return static_cast<int>(std::count_if(page.begin(), page.end(), [&](const PageRecord& r) { return r.type == 5 && r.text == text; }));
  }
};

TEST_F(RegistryPagesTest, TheTitleTheHeadingsAndOneRowPerPlan) {
  planregistry::AppendRegistryEntry(Entry(1, 1, "E 101"));
  planregistry::AppendRegistryEntry(Entry(1, 1, "E 102"));
  const planora::RegistryPagesResult result = Draw();
  EXPECT_EQ(result.pages, 1);
  EXPECT_FALSE(result.stopped);
  const std::vector<PageRecord> page = Page(1);
  const PageRecord* title = Find(page, "Dokument\xe1" "ci\xf3 jegyz\xe9k");
  ASSERT_NE(title, nullptr) << "the HeadLine";
  EXPECT_EQ(title->layer, 3);
  EXPECT_EQ(title->graphicType, 10001) << "with ContextName a page-title text";
  const PageRecord* field = Find(page, "1.  =ME001  -  Main field");
  ASSERT_NE(field, nullptr) << "the field heading";
  EXPECT_EQ(field->graphicType, 10001);
  for (const char* heading : {"Szerel\xe9sihely", "Tervsz\xe1m", "Tervk\xf3" "d", "Rajzlap"})
    EXPECT_EQ(Count(page, heading), 1) << heading;
  EXPECT_EQ(Find(page, "Rajzt\xedpus"), nullptr) << "column 15 is off";
  // The plan numbers in column 3 (at offset 70, without a place offset of its own) from the table's
  // left edge: the 402 mm of the default columns centred on the 390 mm between the margins. The
  // rows one "DataDist" apart, going down the page.
  const PageRecord* first = Find(page, "E 101");
  const PageRecord* second = Find(page, "E 102");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->graphicType, 0) << "a row's text is no page-title text";
  EXPECT_DOUBLE_EQ(first->points[0].x, -8 + 10 + (390 - 402) / 2.0 + 70);
  EXPECT_DOUBLE_EQ(first->points[0].y - second->points[0].y, 5.0);
  EXPECT_EQ(Count(page, "1 lap.."), 2) << "the page count of each plan";
  // One frame for the field heading, one for the column headings and one per row.
  EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const PageRecord& r) { return r.type == 2; }), 4);
}

// A landscape page: the title in the first row, the header distance below the area's top; the
// table centred between the margins, a narrow one and one wider than the room alike.
TEST_F(RegistryPagesTest, ALandscapeTableStartsBelowTheTopByTheHeaderDistanceAndIsCentred) {
  struct Case {
    double headerDist;
    double firstWidth;  // column 1's width: the table is 376 mm plus it
    const char* why;
  };
  const Case cases[] = {
      {15, 26, "the default columns, 12 mm wider than the room"},
      {6, 4, "a table narrower than the room"},
      {10, 100, "a table far wider than the room"},
  };
  for (const Case& c : cases) {
    planregistry::RegistryEntries().clear();
    planregistry::PlansLists().HeaderDist = c.headerDist;
    planregistry::PlansLists().columns[0].ColumnSize = c.firstWidth;
    planregistry::AppendRegistryEntry(Entry(1, 1, "E 101"));
    Draw();
    const std::vector<PageRecord> page = Page(1);
    const PageRecord* title = Find(page, "Dokument\xe1" "ci\xf3 jegyz\xe9k");
    ASSERT_NE(title, nullptr) << c.why;
    EXPECT_DOUBLE_EQ(title->points[0].y, 250 - c.headerDist) << c.why;
    // The frames of the table: as far from the area's left edge and margin as from its right ones.
    double left = 1e9, right = -1e9;
    for (const PageRecord& r : page)
      if (r.type == 2)
        for (const DrawPoint& p : r.points) left = std::min(left, p.x), right = std::max(right, p.x);
    EXPECT_DOUBLE_EQ(right - left, 376 + c.firstWidth) << c.why;
    EXPECT_NEAR(left - (-8 + 10), (-8 + 410 - 10) - right, 1e-9) << c.why;
  }
}

TEST_F(RegistryPagesTest, TheTextsFollowThePageDirection) {
  struct Case {
    int scape, step;
    bool gost;
    double angle;
    int rowsX;  // how the second row lies from the first: along x (+1 / -1) or 0 (down in y)
  };
  const Case cases[] = {{1, 0, false, 0, 0}, {0, 0, false, 90, 1}, {0, 1, false, -90, -1}, {0, 1, true, 0, 0}};
  for (const Case& c : cases) {
    planregistry::ResetHighlightMarkerList();
    planregistry::AppendRegistryEntry(Entry(1, 1, "E 101"));
    planregistry::AppendRegistryEntry(Entry(1, 1, "E 102"));
    planregistry::PlansLists().PageScape = c.scape;
    planregistry::PlansLists().PageStep = c.step;
    Draw(c.gost);
    const std::vector<PageRecord> page = Page(1);
    const PageRecord* first = Find(page, "E 101");
    const PageRecord* second = Find(page, "E 102");
    ASSERT_TRUE(first && second) << c.scape << c.step << c.gost;
    EXPECT_EQ(first->angle, c.angle) << c.scape << c.step << c.gost;
    const double dx = second->points[0].x - first->points[0].x, dy = second->points[0].y - first->points[0].y;
    if (c.rowsX == 0) {
      EXPECT_DOUBLE_EQ(dx, 0) << c.scape << c.step << c.gost;
      EXPECT_LT(dy, 0) << "the rows go down the page";
    } else {
      EXPECT_DOUBLE_EQ(dy, 0) << c.scape << c.step;
      EXPECT_GT(dx * c.rowsX, 0) << "the rows advance from the left edge at 90, from the right at -90";
    }
  }
}

TEST_F(RegistryPagesTest, ASeriesShowsItsPagesAndAOnePagePlanItsCount) {
  planregistry::PlansLists().LeptekLapMeret = 1;
  planregistry::AppendRegistryEntry(Entry(1, 2, "L 1", 1, 1));
  for (int page = 1; page <= 3; ++page) planregistry::AppendRegistryEntry(Entry(1, 2, "L 3", 3, page));
  Draw();
  const std::vector<PageRecord> page = Page(1);
  EXPECT_EQ(Count(page, "1 lap.."), 1) << "a one-page series shows no fraction";
  EXPECT_EQ(Count(page, "1/3"), 1);
  EXPECT_EQ(Count(page, "3/3"), 1);
  EXPECT_EQ(Count(page, "L 3"), 1) << "the plan's own columns only on its first page";
}

TEST_F(RegistryPagesTest, AnAutomaticBreakStartsTheNextVolume) {
  planregistry::PlansLists().AutomatikBreak = 1;
  planregistry::PlansLists().MaxVolumePages = 50;
  for (const char* number : {"A", "B", "C"}) planregistry::AppendRegistryEntry(Entry(1, 1, number, 30));
  Draw();
  const std::vector<PageRecord> page = Page(1);
  for (const char* volume : {"- 1./3 -", "- 2./3 -", "- 3./3 -"}) EXPECT_EQ(Count(page, volume), 1) << volume;
  const PageRecord* second = Find(page, "- 2./3 -");
  const PageRecord* a = Find(page, "A");
  const PageRecord* b = Find(page, "B");
  ASSERT_TRUE(second && a && b);
  EXPECT_TRUE(second->points[0].y < a->points[0].y && second->points[0].y > b->points[0].y)
      << "volume 2 begins before the plan that passes 50 pages";
}

// A break before field 2: with "NexVolumeNewPage" volume 2 starts page 2, its number in the first
// row and the field heading one header distance below it; without, both volumes share page 1.
TEST_F(RegistryPagesTest, AVolumeOnAPageOfItsOwnHasItsNumberAboveTheFieldHeading) {
  for (int ownPage : {0, 1}) {
    planregistry::ResetHighlightMarkerList();
    planregistry::VolumeBreaks() = {planregistry::VolumeBreak{2, -1, -1}};
    planregistry::PlansLists().NexVolumeNewPage = ownPage;
    planregistry::AppendRegistryEntry(Entry(1, 1, "E 101"));
    planregistry::AppendRegistryEntry(Entry(2, 1, "E 401"));
    planora::RegistryPageRun run;
    run.draw = true;
    run.firstPage = 1;
    run.volumeCount = planregistry::LayOutRegistry(0, nullptr);
    run.fieldHeadings[2] = "2.  =AE.02  -  Second field";
    const planora::RegistryPagesResult result = planora::LayOutRegistryPages(run);
    planregistry::VolumeBreaks().clear();
    EXPECT_EQ(result.pages, ownPage ? 2 : 1);
    const std::vector<PageRecord> page = Page(ownPage ? 2 : 1);
    const PageRecord* volume = Find(page, "- 2./2 -");
    const PageRecord* heading = Find(page, "2.  =AE.02  -  Second field");
    ASSERT_TRUE(volume && heading) << ownPage;
    EXPECT_EQ(Count(page, "E 401"), 1) << ownPage;
    if (ownPage) {
      const double headerDist = planregistry::PlansLists().HeaderDist;
      EXPECT_DOUBLE_EQ(volume->points[0].y, 250 - headerDist) << "the first row of the page";
      EXPECT_DOUBLE_EQ(heading->points[0].y, volume->points[0].y - headerDist - planregistry::PlansLists().FieldDist / 2);
      EXPECT_EQ(Count(page, "Tervsz\xe1m"), 1) << "the column headings under the field heading";
      EXPECT_EQ(Count(Page(1), "E 401"), 0);
    }
  }
}

TEST_F(RegistryPagesTest, RowsThatNoLongerFitGoOnTheNextPageUnderTheHeadings) {
  planregistry::PlansLists().DataDist = 40;
  for (int i = 0; i < 12; ++i) planregistry::AppendRegistryEntry(Entry(1, 1, ("N " + std::to_string(i)).c_str()));
  const planora::RegistryPagesResult result = Draw();
  ASSERT_GE(result.pages, 3);
  EXPECT_EQ(common::Pages().pageCount, result.pages);
  int rows = 0;
  for (int p = 1; p <= result.pages; ++p) {
    const std::vector<PageRecord> page = Page(p);
    EXPECT_EQ(Count(page, "Tervsz\xe1m"), 1) << "page " << p << " has the column headings";
    for (int i = 0; i < 12; ++i) rows += Count(page, "N " + std::to_string(i));
    // Every row lies inside the area, above its bottom edge.
    const double bottom = 250 - (p == 1 ? 247 : 274);
    for (const PageRecord& r : page)
      for (const DrawPoint& point : r.points) EXPECT_GE(point.y, bottom - 1e-9) << "page " << p;
  }
  EXPECT_EQ(rows, 12) << "each plan once";
  // The counting pass gives the same pages as the drawing pass.
  planora::RegistryPageRun count;
  count.firstPage = 1;
  EXPECT_EQ(planora::LayOutRegistryPages(count).pages, result.pages);
}

TEST_F(RegistryPagesTest, TheGostLayout) {
  planregistry::AppendRegistryEntry(Entry(1, 1, "G 1", 4));
  planregistry::RegistryEntry place = Entry(1, 2, "G 2", 2, 1);
  snprintf(place.placeSign, sizeof place.placeSign, "NE");
  snprintf(place.placeDescription, sizeof place.placeDescription, "Cabinet");
  planregistry::AppendRegistryEntry(place);
  planregistry::AppendRegistryEntry(Entry(1, 1, "G 3", 1));
  Draw(true);
  const std::vector<PageRecord> page = Page(1);
  const double left = -8;
  for (int i = 0; i < 3; ++i) {
    const PageRecord* heading = Find(page, planora::kGostHeadings[i]);
    ASSERT_NE(heading, nullptr) << i;
    EXPECT_DOUBLE_EQ(heading->points[0].x, left + planora::kGostHeadingAt[i]) << i;
  }
  // The column rules: vertical lines at 60 and 155 millimetres.
  for (double rule : planora::kGostRules) {
    const bool found = std::any_of(page.begin(), page.end(), [&](const PageRecord& r) {
      return r.type == 2 && r.points.size() == 2 && fabs(r.points[0].x - (left + rule)) < 1e-9 &&
             fabs(r.points[1].x - (left + rule)) < 1e-9;
    });
    EXPECT_TRUE(found) << rule;
  }
  // Two rows per entry: the plan number above, the plan type and the page count below; the place
  // plans after the others.
  const PageRecord* g1 = Find(page, "G 1");
  const PageRecord* g2 = Find(page, "G 2");
  const PageRecord* g3 = Find(page, "G 3");
  const PageRecord* pages = Find(page, "4 lap..");
  ASSERT_TRUE(g1 && g2 && g3 && pages);
  EXPECT_DOUBLE_EQ(g1->points[0].y - pages->points[0].y, 5.0);
  EXPECT_DOUBLE_EQ(pages->points[0].x, left + 170);
  EXPECT_GT(g3->points[0].y, g2->points[0].y) << "the place plan comes last";
  ASSERT_NE(Find(page, "+NE Cabinet"), nullptr) << "a place plan's description";
}

}  // namespace
}  // namespace planoratest
