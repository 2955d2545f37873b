// The registry entries of a field's own plans: the listing conditions of the registry pages and the
// circuit plan, the order of the sections with the document groups, and the kept list's rule.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <standin/path_map.h>
#include <tabulon.h>
#include <testsupport/html_reader.h>

#include "common/pages/page_manager.h"
#include "common/project/plan_data_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "libs/planregistry/document_store.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_collect.h"
#include "libs/planregistry/registry_entries.h"
#include "libs/planregistry/registry_html.h"
#include "libs/planregistry/registry_layout.h"
#include "registry_field_fixture.h"

namespace planregistry {
namespace {

constexpr int kUnit = common::kFieldStoreUnit;

class RegistryCollectTest : public RegistryFieldFixture {
 protected:
  void SetUp() override {
    RegistryFieldFixture::SetUp();
    plan.plan_kind = 2;
    ASSERT_GE(DataBaseUnitOpen(kUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
    common::Stores().fieldOpen = true;
    common::PageCountLocation at;
    at.unit = kUnit;
    common::SetPlanPageCountLocation(1, at);
    PlansLists() = DefaultPlansListsSettings();
    for (int section = 2; section < kPlanTypes; ++section) PlansLists().planTypes[section].PlanTypeIs = 0;
    ResetHighlightMarkerList();
    MarkRegistryChanged();
  }
  void TearDown() override {
    SetRegistrySelectionSource(nullptr);
    ResetHighlightMarkerList();
    if (common::Stores().fieldOpen) DataBaseUnitClose(kUnit);
    common::Stores().fieldOpen = false;
    RegistryFieldFixture::TearDown();
  }
  // A plan of the field store's level 0 element: its page count (in its count slot) and plan number.
  static void Plan(int element, int slot, int pages, const char* number) {
    int16_t counts[5] = {0, 0, 0, 0, 0};
    counts[slot] = static_cast<int16_t>(pages);
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, element, 2, counts, sizeof counts), 0);
    PlanStampData stamp;
    memset(&stamp, 0, sizeof stamp);
    memcpy(stamp.version, "V8.10", 6);
    stamp.record_size = sizeof stamp;
    strcpy(stamp.drawing_number, number);
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, element, 1, &stamp, sizeof stamp), 0);
  }
  // Mounting places 1 and 2 ("+P1" at list element 1, "NE" at 2) with their layout (kind 10) and
  // mounting (kind 8) plans of the given page counts and plan numbers.
  static void Places(int layoutPages, int mountingPages) {
    std::vector<MountingPlaceRecord> places(2);
    memset(places.data(), 0, places.size() * sizeof(MountingPlaceRecord));
    const char* names[2] = {"P1", "NE"};
    for (int i = 0; i < 2; ++i) {
      places[static_cast<size_t>(i)].place_number = i + 1;
      places[static_cast<size_t>(i)].field_number = 1;
      places[static_cast<size_t>(i)].list_element = i + 1;
      strcpy(places[static_cast<size_t>(i)].designation, names[i]);
    }
    MountingPlaceHeader header;
    memset(&header, 0, sizeof header);
    header.count = 2;
    memcpy(header.version, "V10.0", 6);
    DataBaseSetSegmens(kUnit, 0, 2, 4);
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, 2, 1, &header, sizeof header), 0);
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, 2, 2, places.data(), static_cast<int>(places.size() * sizeof places[0])), 0);
    for (int element = 1; element <= 2; ++element) {
      DataBaseSetSegmens(kUnit, 1, element, 14);
      // Kind 10: counts in segment 6, title block in 7; kind 8: counts in 2, title block in 3.
      for (const int kind : {10, 8}) {
        int16_t counts[5] = {static_cast<int16_t>(kind == 10 ? layoutPages : mountingPages), 0, 0, 0, 0};
        ASSERT_GE(DataBaseSegmensWrite(kUnit, 1, element, kind == 10 ? 6 : 2, counts, sizeof counts), 0);
        PlanStampData stamp;
        memset(&stamp, 0, sizeof stamp);
        memcpy(stamp.version, "V8.10", 6);
        stamp.record_size = sizeof stamp;
        snprintf(stamp.drawing_number, sizeof stamp.drawing_number, "%s %i", kind == 10 ? "L" : "M", element);
        ASSERT_GE(DataBaseSegmensWrite(kUnit, 1, element, kind == 10 ? 7 : 3, &stamp, sizeof stamp), 0);
      }
    }
  }
  static std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (const RegistryEntry& e : RegistryEntries())
      out.push_back(std::to_string(e.kind) + " " + e.names.stamp1 + " " + std::to_string(e.pageCount));
    return out;
  }
};

TEST_F(RegistryCollectTest, TheCircuitPlanListsWithPagesAndANameOrMoreThanOnePage) {
  struct Case {
    int pages;
    const char* number;
    bool listed;
  };
  for (const Case& c : {Case{1, "?", false}, Case{1, "E 101", true}, Case{2, "?", true}, Case{0, "E 101", false}}) {
    ResetHighlightMarkerList();
    Plan(5, 1, c.pages, c.number);
    CollectFieldSection(1, 1, true);
    EXPECT_EQ(RegistryEntries().size(), c.listed ? 1u : 0u) << c.pages << " " << c.number;
  }
}

TEST_F(RegistryCollectTest, TheRegistryPagesListInTheHomeFieldEvenWithoutPages) {
  CollectFieldSection(0, 1, false);
  EXPECT_TRUE(RegistryEntries().empty()) << "another field";
  CollectFieldSection(0, 1, true);
  EXPECT_EQ(Entries(), std::vector<std::string>{"0 ? 0"}) << "a reset title block";
  EXPECT_STREQ(RegistryEntries()[0].title, PlansLists().planTypes[0].PlanTypeName);
}

// Documents in front come after the registry pages when those come first, else before everything.
TEST_F(RegistryCollectTest, TheDocumentGroupsStandAroundTheSections) {
  Plan(7, 0, 1, "R 1");
  Plan(5, 1, 2, "E 1");
  const short levels[] = {1, kMaxDocuments, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(kDocumentUnit, "C:\\Projects\\Proj.All\\MEZO_1\\Document.Dat", levels), 0);
  DataBaseNameWrite(kDocumentUnit, 0, 1, kDocumentStoreSignature);
  const int16_t order[] = {1, 2}, count = 2;
  DataBaseJellemzoWrite(kDocumentUnit, 0, 1, &count, 1);
  DataBaseSegmensWrite(kDocumentUnit, 0, 1, 1, order, sizeof order);
  for (int i = 0; i < 2; ++i) {
    DocumentRecord r;
    MakeNewDocumentRecord(r);
    strcpy(r.name, i == 0 ? "Front" : "End");
    r.position = static_cast<int16_t>(i);
    DataBaseSegmensWrite(kDocumentUnit, 1, i + 1, 1, &r, sizeof r);
  }
  DataBaseUnitClose(kDocumentUnit);
  CollectRegistrySections(1, true);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"0 R 1 1", "20 ? 1", "1 E 1 2", "21 ? 1"}));
  ResetHighlightMarkerList();
  PlansLists().planTypes[0].PlanTypeIs = 0;
  CollectRegistrySections(1, true);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"20 ? 1", "1 E 1 2", "21 ? 1"}));
  ResetHighlightMarkerList();
  PlansLists().planTypes[0].PlanTypeIs = 1;
  PlansLists().planTypes[0].PlanTypeSort = 1;  // the circuit plan first
  PlansLists().planTypes[1].PlanTypeSort = 0;
  CollectRegistrySections(1, true);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"20 ? 1", "1 E 1 2", "0 R 1 1", "21 ? 1"}));
}

// The field's plans collected, laid out and written as an HTML registry, read by a browser; a second
// collection with the same settings keeps the list.
TEST_F(RegistryCollectTest, TheCollectedFieldIsWrittenAsAnHtmlRegistry) {
  Plan(5, 1, 2, "E 101");
  PlansLists().TervtipusKulon = 1;
  CollectCurrentFieldRegistry(1, true);
  ASSERT_EQ(Entries(), (std::vector<std::string>{"0 ? 0", "1 E 101 2"}));
  Plan(5, 1, 3, "E 102");
  CollectCurrentFieldRegistry(1, true);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"0 ? 0", "1 E 101 2"})) << "the kept list";
  RegistryHtmlOptions options;
  options.fieldHeading = [](int) { return std::string("=AE.01, Hall"); };
  const char* path = "C:\\Projects\\Proj.All\\Reg1.Html";
  RegistryHtmlFile page(path, options);
  ASSERT_TRUE(page.Create());
  EXPECT_EQ(LayOutRegistryTo(page), 0);
  ASSERT_TRUE(page.Finish());
  std::string out;
  const int rc = testsupport::CheckPageInBrowser(standin::MapPath(path),
                                                 {"AE.01", "\xC3\x81ramutas tervek", "E 101", "2 lap.."}, &out);
  if (rc == 2) GTEST_SKIP() << out;
  EXPECT_EQ(rc, 0) << out;
}

// The places' sections in place order: each section on its own, or with ElrendezSzerel the first
// of the two in the order lists each place's other plan right after its own.
TEST_F(RegistryCollectTest, ThePlacesPlansStandInPlaceOrder) {
  Places(1, 1);
  PlansLists().planTypes[2].PlanTypeIs = PlansLists().planTypes[3].PlanTypeIs = 1;
  PlansLists().planTypes[0].PlanTypeIs = PlansLists().planTypes[1].PlanTypeIs = 0;
  // Section 3 ordered before section 2.
  PlansLists().planTypes[2].PlanTypeSort = 3;
  PlansLists().planTypes[3].PlanTypeSort = 2;
  struct Case {
    int together;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {0, {"3 M 1 1", "3 M 2 1", "2 L 1 1", "2 L 2 1"}},
      {1, {"3 M 1 1", "2 L 1 1", "3 M 2 1", "2 L 2 1"}},
  };
  for (const Case& c : cases) {
    ResetHighlightMarkerList();
    PlansLists().ElrendezSzerel = c.together;
    CollectRegistrySections(1, false);
    EXPECT_EQ(Entries(), c.entries) << "ElrendezSzerel " << c.together;
  }
  ASSERT_FALSE(RegistryEntries().empty());
  EXPECT_STREQ(RegistryEntries()[0].placeSign, "P1");
  EXPECT_EQ(RegistryEntries()[0].sortKey, 1);
  EXPECT_EQ(RegistryEntries()[2].sortKey, 2) << "the place's position in the place order";
}

// A layout plan of three pages: one row with its first page's number while the scale and size
// columns are off (no page loaded); with a shown scale column page 1 is loaded, and LeptekLapMeret
// lists every page as its own row.
TEST_F(RegistryCollectTest, ALayoutPlanListsPageByPageWithLeptekLapMeret) {
  Places(3, 0);
  for (int section = 0; section < kPlanTypes; ++section) PlansLists().planTypes[section].PlanTypeIs = section == 2;
  struct Case {
    int scaleShown, perPage;
    std::vector<int> pages;
  };
  for (const Case& c : {Case{0, 1, {0, 0}}, Case{1, 0, {1, 1}}, Case{1, 1, {1, 2, 3, 1, 2, 3}}}) {
    ResetHighlightMarkerList();
    PlansLists().columns[12].ColumnIs = c.scaleShown;
    PlansLists().columns[13].ColumnIs = 0;
    PlansLists().LeptekLapMeret = c.perPage;
    CollectRegistrySections(1, false);
    std::vector<int> pages;
    for (const RegistryEntry& e : RegistryEntries()) pages.push_back(e.pageNumber);
    EXPECT_EQ(pages, c.pages) << c.scaleShown << " " << c.perPage;
  }
}

// Under GOST the circuit plan's two chart kinds follow it as entry kinds 11 and 12 under its name.
TEST_F(RegistryCollectTest, UnderGostTheChartKindsFollowTheCircuitPlan) {
  Plan(5, 1, 2, "E 1");
  int16_t counts[5] = {0, 2, 1, 1, 0};
  ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, 5, 2, counts, sizeof counts), 0);
  for (const int segment : {11, 12}) {
    PlanStampData stamp;
    memset(&stamp, 0, sizeof stamp);
    memcpy(stamp.version, "V8.10", 6);
    stamp.record_size = sizeof stamp;
    snprintf(stamp.drawing_number, sizeof stamp.drawing_number, "G %i", segment);
    DataBaseSetSegmens(kUnit, 0, 5, 14);
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, 5, segment, &stamp, sizeof stamp), 0);
  }
  CollectFieldSection(1, 1, true);
  EXPECT_EQ(Entries(), std::vector<std::string>{"1 E 1 2"}) << "without GOST";
  ResetHighlightMarkerList();
  host->system_flags |= 0x10000;
  CollectFieldSection(1, 1, true);
  host->system_flags &= ~0x10000;
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1 E 1 2", "11 G 11 1", "12 G 12 1"}));
  ASSERT_EQ(RegistryEntries().size(), 3u);
  EXPECT_STREQ(RegistryEntries()[1].title, RegistryEntries()[0].title) << "the circuit plan's section name";
}

// Selection mode: each entry carries what the carrying module's page selection says of its list;
// later pages of a per-page plan take their own choice when the first page is chosen.
TEST_F(RegistryCollectTest, InSelectionModeTheEntriesCarryTheirPageChoice) {
  Plan(5, 1, 2, "E 1");
  settings.registry_flags = 1;
  struct Case {
    int state;
    std::vector<int> chosen;
    int selected, selectedPages;
    const char* why;
  };
  const Case cases[] = {
      {3, {1, 2}, 1, 2, "every page chosen"},
      {2, {2}, 0, 1, "some pages, not the first"},
      {2, {1}, 1, 1, "some pages with the first"},
      {1, {}, 0, 0, "no page chosen"},
  };
  for (const Case& c : cases) {
    SetRegistrySelectionSource([&c](int kind, int) {
      RegistryPageChoice choice;
      choice.state = kind == 2 ? c.state : 3;
      choice.chosen = [&c](int page) {
        for (int p : c.chosen)
          if (p == page) return true;
        return false;
      };
      return choice;
    });
    ResetHighlightMarkerList();
    CollectFieldSection(1, 1, true);
    ASSERT_EQ(RegistryEntries().size(), 1u) << c.why;
    EXPECT_EQ(RegistryEntries()[0].selected, c.selected) << c.why;
    EXPECT_EQ(RegistryEntries()[0].selectedPages, c.selectedPages) << c.why;
    EXPECT_EQ(RegistryEntries()[0].totalPages, 2) << c.why;
  }
  // The circuit plan sums its four page groups, each by its own record: group 1 all of 1 page,
  // group 2 page 2 of 2, group 3 without pages, group 4 none of 3; the flag is group 1's.
  const int16_t groups[5] = {1, 2, 0, 3, 0};
  ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, 5, 2, groups, sizeof groups), 0);
  SetRegistrySelectionSource([](int kind, int) {
    RegistryPageChoice choice;
    choice.state = kind == 1 ? 3 : kind == 2 ? 2 : 1;
    choice.chosen = [](int page) { return page == 2; };
    return choice;
  });
  ResetHighlightMarkerList();
  CollectFieldSection(1, 1, true);
  ASSERT_EQ(RegistryEntries().size(), 1u);
  EXPECT_EQ(RegistryEntries()[0].selectedPages, 2);
  EXPECT_EQ(RegistryEntries()[0].totalPages, 6);
  EXPECT_EQ(RegistryEntries()[0].selected, 1);
  // A layout plan of three pages listed page by page, pages 1 and 2 chosen.
  ResetHighlightMarkerList();
  Places(3, 0);
  for (int section = 0; section < kPlanTypes; ++section) PlansLists().planTypes[section].PlanTypeIs = section == 2;
  PlansLists().columns[12].ColumnIs = 1;
  PlansLists().LeptekLapMeret = 1;
  SetRegistrySelectionSource([](int, int) {
    RegistryPageChoice choice;
    choice.state = 2;
    choice.chosen = [](int page) { return page <= 2; };
    return choice;
  });
  CollectRegistrySections(1, false);
  std::vector<int> selected;
  for (const RegistryEntry& e : RegistryEntries()) selected.push_back(e.selected);
  EXPECT_EQ(selected, (std::vector<int>{1, 1, 0, 1, 1, 0})) << "each page its own choice";
}

TEST_F(RegistryCollectTest, AKeptListStaysCurrentWhileItsSettingsDo) {
  EXPECT_FALSE(RegistryListCurrent());
  RememberRegistrySettings();
  EXPECT_TRUE(RegistryListCurrent());
  PlansLists().planTypes[6].PlanTypeIs = 1;
  EXPECT_FALSE(RegistryListCurrent()) << "a section row changed";
  RememberRegistrySettings();
  PlansLists().ElrendezSzerel = !PlansLists().ElrendezSzerel;
  EXPECT_FALSE(RegistryListCurrent());
  RememberRegistrySettings();
  MarkRegistryChanged();
  EXPECT_FALSE(RegistryListCurrent()) << "the dialog's change mark";
}

}  // namespace
}  // namespace planregistry
