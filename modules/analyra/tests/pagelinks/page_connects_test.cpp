// Step 2 of the analysis on small fields: the elements collected from a page with their labels
// and far-end texts, numbered, paired and checked, the work lines and the "PageWire.Inf" written,
// and a second identical run that changes nothing.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "../connect/connect_fixture.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "pagelinks/page_connects.h"
#include "records/ond.h"
#include "workfiles/page_work_files.h"

namespace analyratest {
namespace {

using namespace analyra;
using pageconnect::PageConnectRecord;

// Drives the page connection step from two ends. Some tests put hand-made records into
// PageConnectList() and call FinishPageConnects(3) or MatchPageConnects(), others draw elements
// into the plan grid and let AnalysePageConnections(1) collect them. Results are read back from
// PageWire.Inf, the work file of a page, the report and the list itself. The list, its input
// hooks, the table of written pages and the open field store outlive a single test, so SetUp
// prepares them and TearDown puts them back.
class PageConnects : public ConnectFixture {
 protected:
  // The field store must exist before the unit is opened on its Mezo.Dat, and C:\Work before
  // ResetPageWorkFiles(3) creates the work files of the three pages. The run flag has to be 1,
  // since a stopped run writes neither work lines nor PageWire.Inf.
  void SetUp() override {
    ConnectFixture::SetUp();
    MakeFieldStore(7, "FieldData for Brinvexo STROVAN V100L");
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(7) + "\\Mezo.Dat").c_str(), 1), 0);
    CreateDirectoryA("C:\\Work", nullptr);
    strcpy(host->work_folder, "C:\\Work\\");
    ond->OperationRunFlag = 1;
    ond->field_store_writable = 1;
    common::Stores().fieldOpen = true;
    ASSERT_EQ(ResetPageWorkFiles(3), -1);
    DrawingDataAdress(1);
    ResetPageConnectList();
  }
  void TearDown() override {
    DataBaseUnitClose(common::kFieldStoreUnit);
    common::Stores().fieldOpen = false;
    PageConnectList().clear();
    // Restores the default input functions, because a test may have put its own cableMarkEnds in
    // place and the next one would otherwise still call it.
    PageConnectInputs() = PageConnectSources();
    PageWrittenTable().clear();
    ConnectFixture::TearDown();
  }
  // An element record as the collection makes it: at (page, column, row) with its number, To,
  // target and label.
  static PageConnectRecord Record(int page, int column, int row, int number, const char* label, int to = 0,
                                  int targetField = 0, int targetPage = 0, int targetColumn = 0, int targetRow = 0) {
    PageConnectRecord r =
        pageconnect::MakePageConnectRecord(page, column, row, targetField, targetPage, targetColumn, targetRow);
    r.own_number = static_cast<int16_t>(number);
    r.partner_number = static_cast<int16_t>(to);
    r.kind = kWireEndJunction;
    strcpy(r.connection_name, label);
    return r;
  }
  std::vector<PageConnectRecord> File() {
    char path[MAX_PATH];
    PageWireFilePath(7, path, sizeof path);
    std::vector<PageConnectRecord> records;
    EXPECT_EQ(pageconnect::ReadPageConnectFile(path, false, &records), pageconnect::kPageConnectRead);
    return records;
  }
  std::string FileBytes() {
    return root->ReadFile("Projects/Proj.All/MEZO_7/PageWire.Inf");
  }
  std::string WorkFile(int page) { return root->ReadFile("Work/Lap" + std::to_string(page) + ".Tmp"); }
  // The search resumes one character after each hit, so overlapping matches count too.
  static int Lines(const std::string& file, const char* kind) {
    int n = 0;
    for (size_t at = file.find(kind); at != std::string::npos; at = file.find(kind, at + 1)) ++n;
    return n;
  }
  // A page connection element at the cell with a wire to a junction point two cells right, and
  // its label written beside it.
  void WiredElement(int column, int row, const char* label, uint32_t number = 0, uint32_t to = 0) {
    PageConnection(column, row, 0, 0, 0, 0);
    Leir(column, row) |= number << 9;
    Kieg(column, row) |= to << 17;
    Across(column, column + 2, row);
    Halo(column + 2, row) |= kConnectPoint;
    if (!label[0]) return;
    TextStyleData style{};
    style.TextHeigth = style.TextWidht = 2.5;
    // Cells are 5 units wide and y grows upwards while rows count downwards. Column 10, row 5
    // gives x = 10 * 5 + 1 = 51 and y = 44 * 5 + 2 = 222, just inside the cell's lower left
    // corner.
    const DrawPoint at{column * 5.0 + 1, (49 - row) * 5.0 + 2};
    SetText(&style, static_cast<int>(strlen(label)), &at, label);
    // The graphic type applies to the record written next, so it is set back to 0 afterwards to
    // keep later records from inheriting it.
    SetWriteGrafikType(20004);
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
    SetWriteGrafikType(0);
  }
};

TEST_F(PageConnects, AFieldWithoutElementsGetsTheHeaderAlone) {
  FinishPageConnects(3);
  // The file is written even for an empty list: 53 bytes of header and no record.
  EXPECT_EQ(FileBytes().size(), 53u);
  int count = 0;
  EXPECT_NE(DataBaseGetSegmens(common::kFieldStoreUnit, 0, 11, &count, nullptr, 0), 0) << "no register element";
}

TEST_F(PageConnects, TwoElementsLabelledAlikeBecomeAPairWithWorkLines) {
  // Neither record has a number or a To. The equal label "L1" alone makes them partners, across
  // two pages.
  PageConnectList() = {Record(1, 10, 5, 0, "L1"), Record(2, 20, 6, 0, "L1")};
  FinishPageConnects(3);
  const std::vector<PageConnectRecord> file = File();
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file[0].own_number, 1);
  EXPECT_EQ(file[1].own_number, 2);
  EXPECT_EQ(file[0].partner_number, 2);
  EXPECT_EQ(file[1].partner_number, 1);
  EXPECT_EQ(file[0].target_page, 2);
  EXPECT_EQ(file[0].target_column, 20);
  EXPECT_EQ(file[1].target_row, 5);
  EXPECT_EQ(file[0].target_field, 7);
  EXPECT_EQ(file[0].changed, 0);
  // 53 bytes of header plus two records of 240 bytes, 533 in all.
  EXPECT_EQ(FileBytes().size(), 53u + 2 * 240u);
  EXPECT_EQ(Lines(WorkFile(1), "Kod=  3"), 1);
  EXPECT_EQ(Lines(WorkFile(2), "Kod=  3"), 1);
  // In the work line "Row=" carries the record's column and "Column=" its row: the element at
  // column 10, row 5 reads Row= 10 Column=  5, and its partner at 20, 6 likewise. A change to the
  // line format has to keep this order.
  EXPECT_NE(WorkFile(1).find("Number=   1 Row= 10 Column=  5 To=    2 ToField=   7  ToPage=   2 ToRow= 20 ToColumn=  6"),
            std::string::npos);
  EXPECT_EQ(PageWrittenTable()[2], -1) << "page 3 got nothing";
  int count = 0, sizes[2] = {};
  ASSERT_EQ(DataBaseGetSegmens(common::kFieldStoreUnit, 0, 11, &count, sizes, 2), 0);
  EXPECT_EQ(sizes[0], 518) << "the register saved";
}

TEST_F(PageConnects, AThirdElementOfOneNameIsReportedAndStarred) {
  PageConnectList() = {Record(1, 1, 1, 0, "X"), Record(1, 2, 1, 0, "X"), Record(1, 3, 1, 0, "X")};
  FinishPageConnects(3);
  const std::vector<PageConnectRecord> file = File();
  ASSERT_EQ(file.size(), 3u);
  EXPECT_STREQ(file[0].connection_name, "X");
  EXPECT_STREQ(file[1].connection_name, "X");
  // The star makes the third name differ from "X", so the surplus element drops out of the pairing
  // while the first two stay partners.
  EXPECT_STREQ(file[2].connection_name, "X*");
  EXPECT_EQ(file[0].partner_number, file[1].own_number) << "the first two still pair";
  EXPECT_EQ(Messages(Report(), 720), 1);
}

TEST_F(PageConnects, NumbersAreKeptRenumberedOrReported) {
  // 17 occurs twice and 5000 lies above the highest number, 4095. The second and third elements
  // are therefore renumbered with the lowest free numbers, 1 and 2, in list order.
  PageConnectList() = {Record(1, 1, 1, 17, ""), Record(1, 2, 1, 17, ""), Record(1, 3, 1, 5000, "")};
  FinishPageConnects(3);
  const std::vector<PageConnectRecord> file = File();
  EXPECT_EQ(file[0].own_number, 17) << "the first keeps its number";
  EXPECT_EQ(file[1].own_number, 1) << "the lowest free";
  EXPECT_EQ(file[2].own_number, 2);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 704), 1);
  EXPECT_EQ(Messages(lines, 703), 1);
  EXPECT_EQ(Messages(lines, 713), 3) << "none has a target";
}

TEST_F(PageConnects, AFullRegisterGivesNoNumberAndNoElementNumberedZeroOrFourThousandNinetySix) {
  common::PlanData().numbers.taken[0] = 0;
  PageConnectList() = {Record(1, 1, 1, 0, "")};
  // Every number 1..4095 taken by elements of the field.
  for (int n = 1; n <= 4095; ++n) PageConnectList().push_back(Record(2 + (n - 1) / 4000, n % 80, (n / 80) % 50, n, ""));
  PageConnectList().resize(4096);
  FinishPageConnects(3);
  EXPECT_EQ(Messages(Report(), 705), 1);
  const std::vector<PageConnectRecord> file = File();
  ASSERT_EQ(file.size(), 4096u);
  EXPECT_EQ(file[0].own_number, 0) << "keeps no number";
  EXPECT_EQ(Lines(WorkFile(1), "Number=4096"), 0);
  EXPECT_EQ(Lines(WorkFile(1), "Number=   0"), 1) << "its work line carries no number";
}

TEST_F(PageConnects, ToWithoutAnElementAndAPartnerPointingElsewhereAreReported) {
  // Q and R: a pair by target; P points at Q, which points at R; S's To names no element.
  PageConnectList() = {Record(1, 1, 1, 1, "", 2, 7, 1, 2, 1),   // P -> Q
                       Record(1, 2, 1, 2, "", 3, 7, 1, 3, 1),   // Q -> R
                       Record(1, 3, 1, 3, "", 2, 7, 1, 2, 1),   // R -> Q
                       Record(1, 4, 1, 4, "", 99, 7, 1, 9, 9)};  // S -> nothing
  MatchPageConnects();
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 708), 1) << "at P";
  EXPECT_EQ(Messages(lines, 715), 1);
  // Clearing the To of S leaves it without a target, so the same element is reported a second time
  // under this number.
  EXPECT_EQ(Messages(lines, 710), 1) << "S after its To was cleared";
  EXPECT_EQ(Messages(lines, 706), 1) << "Q is pointed at by P besides R";
  EXPECT_EQ(PageConnectList()[3].partner_number, 0);
}

TEST_F(PageConnects, AStoppedRunWritesNoWorkLineAndNoFile) {
  PageConnectList() = {Record(1, 10, 5, 0, "L1"), Record(2, 20, 6, 0, "L1")};
  // Stopped after SetUp has created the work files, so page 1's file still holds its header and
  // page title but gains no line.
  ond->OperationRunFlag = 0;
  FinishPageConnects(3);
  EXPECT_FALSE(root->Exists("Projects/Proj.All/MEZO_7/PageWire.Inf"));
  EXPECT_EQ(WorkFile(1), std::string(kWorkFileHeader) + "1. Page");
}

TEST_F(PageConnects, TheCollectionRecordsEachWiredElementWithItsLabel) {
  WiredElement(10, 5, "L1");
  WiredElement(30, 5, "L1");
  PageConnection(50, 5, 0, 0, 0, 0);  // no wire: no record
  AnalysePageConnections(1);
  ASSERT_EQ(PageConnectList().size(), 2u);
  EXPECT_STREQ(PageConnectList()[0].connection_name, "L1");
  EXPECT_EQ(PageConnectList()[0].kind, kWireEndJunction);
  EXPECT_EQ(PageConnectList()[1].column, 30);
}

TEST_F(PageConnects, ACableCoreEndingAtADeviceConnectionGivesTheFarEndText) {
  // Replaces the lookup of a cable mark's two ends with a fixed answer. The end of kind -3
  // supplies name and text, which are joined as "-" + "K1" + ":" + "13".
  PageConnectInputs().cableMarkEnds = [](int, int, CableCoreEnds* ends) {
    ends->start.kind = -5;
    ends->end.kind = -3;
    strcpy(ends->end.name, "K1");
    strcpy(ends->end.text, "13");
    return true;
  };
  PageConnection(10, 5, 0, 0, 0, 0);
  Across(10, 16, 5);
  CableMark(12, 5, 4, 1, 2);
  Terminal(16, 5, 3);
  AnalysePageConnections(1);
  ASSERT_EQ(PageConnectList().size(), 1u);
  const PageConnectRecord& r = PageConnectList()[0];
  EXPECT_EQ(r.kind, kWireEndCable);
  EXPECT_STREQ(r.far_end_text, "-K1:13");
  // The literal is split after \xe1 because the letters b and e are hex digits and would otherwise
  // be read as part of the escape.
  EXPECT_STREQ(r.element_text, "K\xe1""bel......: (A)");
  EXPECT_STREQ(r.detail_text, "4/2");
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&r);
  // Seven bytes are compared for six characters, so the terminating zero is checked as well. The
  // offset is part of the record layout that goes into the file.
  EXPECT_EQ(memcmp(bytes + 115, "-K1:13", 7), 0) << "at offset 115";
}

TEST_F(PageConnects, ASecondIdenticalRunChangesNothing) {
  WiredElement(10, 5, "L1");
  WiredElement(30, 5, "L1");
  // Both "L2" elements start with number 17, so the first run has to renumber one of them. The
  // second run can stay unchanged only if that new number was written back into the grid.
  WiredElement(10, 20, "L2", 17);
  WiredElement(30, 20, "L2", 17);
  // The order matters: empty work files and list, collect, finish, then apply page 1's work lines
  // to the grid. A failing ASSERT inside the lambda leaves just the lambda, not the test.
  auto run = [] {
    ASSERT_EQ(ResetPageWorkFiles(3), -1);
    ResetPageConnectList();
    AnalysePageConnections(1);
    FinishPageConnects(3);
    ApplyPageWorkFile(1);
  };
  run();
  const std::string first = FileBytes(), lines = WorkFile(1);
  // Copies of the planes, taken after the first run has applied its numbers, so the second run is
  // compared with the updated grid and not with the drawn one.
  const std::vector<uint32_t> grid[3] = {planes[1], planes[2], planes[3]};
  ASSERT_EQ(first.size(), 53u + 4 * 240u);
  // Own number and To are 12-bit fields, hence the mask 0xFFF after the shift.
  EXPECT_EQ((Leir(10, 20) >> 9) & 0xFFF, 17u) << "the stored number kept";
  EXPECT_EQ((Kieg(10, 20) >> 17) & 0xFFF, (Leir(30, 20) >> 9) & 0xFFF) << "To is the partner's number";
  run();
  EXPECT_EQ(FileBytes(), first);
  EXPECT_EQ(planes[1], grid[0]);
  EXPECT_EQ(planes[2], grid[1]);
  EXPECT_EQ(planes[3], grid[2]);
  EXPECT_EQ(WorkFile(1), lines) << "the same lines, which change nothing";
}

}  // namespace
}  // namespace analyratest
