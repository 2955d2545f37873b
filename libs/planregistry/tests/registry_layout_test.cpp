// The registry's rows: the change rows of a title block, the groups of attached documents, and the
// layout into volumes (the page limit "above", breaks of the list, no empty volume, the section
// headers of layout and mounting plans together).
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/titleblock/stamp_data.h"
#include "libs/planregistry/document_store.h"
#include "registry_field_fixture.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_entries.h"
#include "libs/planregistry/registry_layout.h"
#include "libs/planregistry/registry_volumes.h"

namespace planregistry {
namespace {

// The rows a pass hands on, as text.
class RecordingRows : public RegistryRowSink {
 public:
  std::vector<std::string> rows;
  void VolumeTitleRow(int code, const char* title) override { rows.push_back(std::to_string(code) + " " + title); }
  void FieldRow(int field) override { rows.push_back("field " + std::to_string(field)); }
  void SectionHeaderRow(const char* text, int marker) override {
    rows.push_back("section " + std::to_string(marker) + " " + text);
  }
  // The index is the entry's position in the list, so it also shows which entries a pass left out.
  // The running page includes the entry's own pages.
  void EntryRow(int index, const RegistryEntry& e, int runningPage) override {
    rows.push_back("entry " + std::to_string(index) + " " + e.names.stamp1 + " p" + std::to_string(runningPage));
  }
};

// The tests compare rows as text. Limit 50, no section headers and no breaks are the starting
// point, and each test switches on what it needs.
class RegistryRowsTest : public RegistryFieldFixture {
 protected:
  void SetUp() override {
    RegistryFieldFixture::SetUp();
    PlansLists() = DefaultPlansListsSettings();
    PlansLists().MaxVolumePages = 50;
    PlansLists().TervtipusKulon = 0;
    VolumeBreaks().clear();
    VolumeCountShown() = true;
    ResetHighlightMarkerList();
  }
  void TearDown() override {
    ResetHighlightMarkerList();
    VolumeBreaks().clear();
    DialogModuleFixture::TearDown();
  }
  // The title is made from the kind, so a section header can be traced to its entry: kind 1 gives
  // "Section 1". A changeRow of 0 is a plan with a single row; 1, 2 and 3 mark the first, middle
  // and last of several.
  static void Add(int field, int kind, int pages, const char* name, int sortKey = 0, int changeRow = 0,
                  int pageNumber = 0) {
    RegistryEntry e;
    e.field = field;
    e.kind = kind;
    e.pageCount = pages;
    e.sortKey = sortKey;
    e.changeRow = changeRow;
    e.pageNumber = pageNumber;
    strcpy(e.names.stamp1, name);
    strcpy(e.title, ("Section " + std::to_string(kind)).c_str());
    AppendRegistryEntry(e);
  }
  // The volume count is needed beforehand because the titles show it, as in "1./2". A pass without
  // a sink, as in the tests below, returns that count.
  static std::vector<std::string> Rows(int volumes) {
    RecordingRows sink;
    LayOutRegistry(volumes, &sink);
    return sink.rows;
  }
};

TEST_F(RegistryRowsTest, ThePageLimitOpensAVolumeOnlyAboveIt) {
  struct Case {
    int third;
    int volumes;
  };
  // 20 + 20 + 11 = 51 is above 50 and opens a second volume; 20 + 20 + 10 = 50 only reaches the
  // limit. An undivided registry counts as 0 volumes, not 1.
  for (const Case& c : {Case{11, 2}, Case{10, 0}}) {
    ResetHighlightMarkerList();
    Add(1, 1, 20, "E 1");
    Add(1, 1, 20, "E 2");
    Add(1, 1, c.third, "E 3");
    EXPECT_EQ(LayOutRegistry(0, nullptr), c.volumes) << c.third;
  }
  ResetHighlightMarkerList();
  Add(1, 1, 20, "E 1");
  Add(1, 1, 20, "E 2");
  Add(1, 1, 11, "E 3");
  // The running page starts again in the second volume, so E 3 stands at p11 and not p51. The
  // field row isn't repeated there.
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"-2048 - 1./2 -", "field 1", "entry 0 E 1 p20", "entry 1 E 2 p40",
                                               "-2049 - 2./2 -", "entry 2 E 3 p11"}));
}

TEST_F(RegistryRowsTest, NothingBreaksWithoutBreaksAndWithoutThePageLimit) {
  PlansLists().AutomatikBreak = 0;
  // 800 pages are far above the limit of 50, so only the switch keeps the registry in one piece.
  Add(1, 1, 400, "E 1");
  Add(1, 1, 400, "E 2");
  EXPECT_EQ(LayOutRegistry(0, nullptr), 0);
  // A volume title such as "-2048 - 1./2 -" contains "- ", while field and entry rows don't, so
  // this search finds titles alone.
  for (const std::string& row : Rows(0)) EXPECT_EQ(row.find("- "), std::string::npos) << row;
}

// A break on an entry above the page limit opens one volume; a break on the very first entry none.
TEST_F(RegistryRowsTest, ABreakAndThePageLimitOnOneEntryOpenOneVolume) {
  Add(1, 1, 10, "E 1");
  Add(1, 6, 60, "G 1", 4);
  Add(1, 6, 1, "G 2", 5);
  // A break holds field, kind and sort key; {1, 6, 4} stands on G 1. There 10 + 60 would also pass
  // the limit, but the break has already opened volume 2, so no second one follows. G 1 stays
  // whole with its 60 pages, and G 2 would make 61, which opens volume 3.
  VolumeBreaks() = {{1, -1, -1}, {1, 6, 4}};
  EXPECT_EQ(LayOutRegistry(0, nullptr), 3) << "the break (volume 2), then the limit after the 60 pages (volume 3)";
  EXPECT_EQ(Rows(3), (std::vector<std::string>{"-2048 - 1./3 -", "field 1", "entry 0 E 1 p10", "-2051 - 2./3 -",
                                               "entry 1 G 1 p60", "-2049 - 3./3 -", "entry 2 G 2 p1"}));
}

TEST_F(RegistryRowsTest, ChangeRowsAndPageRowsFollowTheirSwitches) {
  Add(1, 1, 3, "E 1", 0, 1);
  Add(1, 1, 3, "E 1", 0, 2);
  Add(1, 1, 3, "E 1", 0, 3);
  Add(1, 2, 2, "L 1", 0, 0, 1);
  Add(1, 2, 2, "L 1", 0, 0, 2);
  PlansLists().MindenValtozas = 0;
  PlansLists().LeptekLapMeret = 0;
  // With both switches off only the last change row and the first page row remain. L 1 then counts
  // with all its pages: 3 + 2 = 5.
  EXPECT_EQ(Rows(0), (std::vector<std::string>{"field 1", "entry 2 E 1 p3", "entry 3 L 1 p5"}));
  PlansLists().MindenValtozas = 1;
  PlansLists().LeptekLapMeret = 1;
  // The first two change rows add no pages, so the plan's 3 are counted once, at its last row.
  // Each page row adds one: 4, then 5.
  EXPECT_EQ(Rows(0), (std::vector<std::string>{"field 1", "entry 0 E 1 p0", "entry 1 E 1 p0", "entry 2 E 1 p3",
                                               "entry 3 L 1 p4", "entry 4 L 1 p5"}));
}

TEST_F(RegistryRowsTest, LayoutAndMountingPlansShareOneHeader) {
  PlansLists().TervtipusKulon = 1;
  PlansLists().ElrendezSzerel = 1;
  strcpy(PlansLists().FittingPlans, "Fitting");
  Add(1, 1, 1, "E 1");
  Add(1, 3, 1, "M 1");
  Add(1, 2, 1, "L 1");
  Add(2, 2, 1, "L 2");
  // Kinds 3 and 2 stand under one header with marker 8 and the FittingPlans text. A new field
  // writes the header again, even for one kind alone, while the running page goes on across
  // fields.
  EXPECT_EQ(Rows(0), (std::vector<std::string>{"field 1", "section 1 Section 1", "entry 0 E 1 p1", "section 8 Fitting",
                                               "entry 1 M 1 p2", "entry 2 L 1 p3", "field 2", "section 8 Fitting",
                                               "entry 3 L 2 p4"}));
}

TEST_F(RegistryRowsTest, ACancelledPassGivesNoVolumes) {
  Add(1, 1, 40, "E 1");
  Add(1, 1, 40, "E 2");
  // 40 + 40 pages would give two volumes; with the run flag cleared the result must be 0. The
  // fixture sets the flag to 1 for the other tests.
  ond->OperationRunFlag = 0;
  EXPECT_EQ(LayOutRegistry(0, nullptr), 0);
}

TEST_F(RegistryRowsTest, ThreeChangeEntriesGiveThreeRowsMarkedFirstMiddleLast) {
  // AddRegistryEntryRows takes the plan's texts and changes from this shared current title block,
  // not from the source, so the test fills it directly and needs no store.
  PlanStampData& stamp = common::PlanStamp();
  memset(&stamp, 0, sizeof stamp);
  strcpy(stamp.drawing_number, "E 101");
  const char* marks[] = {"a", "b", "c"};
  struct Case {
    int count;
    std::vector<int> markers;
  };
  // One change and none both give a single row with marker 0. A count of -1 gives no entry at all.
  for (const Case& c : {Case{3, {1, 2, 3}}, Case{1, {0}}, Case{0, {0}}, Case{-1, {}}}) {
    ResetHighlightMarkerList();
    stamp.change_count = static_cast<int16_t>(c.count);
    // All three marks are filled whatever the count, so the number of rows can come only from
    // change_count.
    for (int i = 0; i < 3; ++i) strcpy(stamp.changes[i].mark, marks[i]);
    RegistryEntrySource source;
    source.field = 1;
    source.kind = 1;
    source.pageCount = 2;
    AddRegistryEntryRows(source);
    std::vector<int> markers;
    for (const RegistryEntry& e : RegistryEntries()) markers.push_back(e.changeRow);
    EXPECT_EQ(markers, c.markers) << c.count;
  }
  stamp.change_count = 3;
  ResetHighlightMarkerList();
  RegistryEntrySource page;
  page.pageNumber = 2;
  AddRegistryEntryRows(page);
  ASSERT_EQ(RegistryEntries().size(), 1u) << "a later page is one row";
  // Though the title block still has three changes, the row of page 2 carries no change mark.
  EXPECT_EQ(RegistryEntries()[0].changeMark[0], 0);
  ResetHighlightMarkerList();
  AddRegistryEntryRows(RegistryEntrySource{});
  ASSERT_EQ(RegistryEntries().size(), 3u);
  EXPECT_STREQ(RegistryEntries()[2].changeMark, "c");
  EXPECT_STREQ(RegistryEntries()[2].names.stamp1, "E 101");
}

// Documents "A", "A" in front and "B" in front, one at the end, one of 0 pages, and one of another
// record version: the groups take kinds 20 (two entries) and 21; the end continues with 22.
TEST_F(RegistryRowsTest, TheDocumentGroupsTakeKindsFromTwenty) {
  const char* store = "C:\\Projects\\Proj.All\\MEZO_1\\Document.Dat";
  const short levels[] = {1, kMaxDocuments, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(kDocumentUnit, store, levels), 0);
  DataBaseNameWrite(kDocumentUnit, 0, 1, kDocumentStoreSignature);
  struct Doc {
    const char* group;
    int position;
    int pages;
  };
  // Position 0 puts a document in front, 1 at the end. The two "A" documents are set apart on
  // purpose, to show that a group gathers its members.
  const Doc docs[] = {{"A", 0, 2}, {"B", 0, 1}, {"A", 0, 3}, {"C", 1, 1}, {"D", 0, 0}};
  // The order list holds element numbers; the loop below writes document i to element i + 1, so
  // the two must agree.
  const int16_t order[] = {1, 2, 3, 4, 5};
  const int16_t count = 5;
  DataBaseJellemzoWrite(kDocumentUnit, 0, 1, &count, 1);
  DataBaseSegmensWrite(kDocumentUnit, 0, 1, 1, order, sizeof order);
  for (int i = 0; i < 5; ++i) {
    DocumentRecord r;
    MakeNewDocumentRecord(r);
    strcpy(r.name, docs[i].group);
    r.position = static_cast<int16_t>(docs[i].position);
    r.page = static_cast<int16_t>(docs[i].pages);
    DataBaseSegmensWrite(kDocumentUnit, 1, i + 1, 1, &r, sizeof r);
  }
  // The collection works on the closed store, so it has to open the unit itself.
  DataBaseUnitClose(kDocumentUnit);
  // The front documents must be collected first: the kinds count on from call to call, which gives
  // the end group 22 after 20 and 21.
  CollectAttachedDocuments(0, 1);
  CollectAttachedDocuments(1, 1);
  std::vector<std::string> got;
  for (const RegistryEntry& e : RegistryEntries())
    got.push_back(std::to_string(e.kind) + " " + e.title + " " + std::to_string(e.sortKey) + " " +
                  std::to_string(e.pageCount));
  // The third value is the place in the document order: the second A keeps 2 although it now
  // stands before B with 1. D has 0 pages and leaves no entry.
  EXPECT_EQ(got, (std::vector<std::string>{"20 A 0 2", "20 A 2 3", "21 B 1 1", "22 C 3 1"}));
  // The not-open error shows that the collection closed the unit again.
  EXPECT_EQ(DataBaseUnitClose(kDocumentUnit), -TABULON_ERROR_NOT_OPEN);
}

}  // namespace
}  // namespace planregistry
