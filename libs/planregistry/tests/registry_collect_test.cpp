// The registry entries of a field's own plans: the listing conditions of the registry pages and the
// circuit plan, the order of the sections with the document groups, and the kept list's rule.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <standin/path_map.h>
#include <tabulon.h>
#include <testsupport/html_reader.h>

#include "common/pages/page_manager.h"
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
