// Step 1 of the analysis on small sheets: each cable mark assigned to a cable and a core between
// the places its wire ends in, the cables numbered in place order with fixed numbers kept, the
// identifiers completed, the files of unused fields deleted and the work lines that put the
// numbers back into the marks.
#include <string.h>

#include <string>
#include <vector>

#include "../connect/connect_fixture.h"
#include "cable_run_setting.h"
#include "cables/cable_steps.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "workfiles/page_work_files.h"

namespace analyratest {
namespace {

using namespace analyra;

constexpr int kField = 7;

class CableCollection : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    GivePlaces(3);
    for (auto& p : placeBlock) p.field_number = kField;
    placeBlock[0].panel_kind = 2;  // place 1 has panels; panel 2 is not in use
    for (int k = 0; k < 62; ++k) snprintf(placeBlock[0].panel_names[k], 17, "%c", 'A' + k % 26);
    strcpy(placeBlock[0].panel_names[1], "./B");
    GiveCableRunSetting(host, ond, settings, kField);
    ASSERT_EQ(ResetPageWorkFiles(1), -1);
  }
  void TearDown() override {
    CommitCollectedCables();
    PageWrittenTable().clear();
    ConnectFixture::TearDown();
  }

  // A cable mark at (c, r) on a wire from (c - 3, r) to (c + 3, r); the left end in (place,
  // panel) a, the right one in b. Flags are LOG_Wire bits 0-2.
  void Mark(int c, int r, int aPlace, int aPanel, int bPlace, int bPanel, uint32_t flags = 0, int cable = 0,
            int sequence = 0, int core = 0) {
    Across(c - 3, c + 3, r);
    CableMark(c, r, cable, sequence, core);
    Leir(c, r) = 504u;
    Wire(c, r) |= flags;
    Halo(c - 3, r) |= (static_cast<uint32_t>(aPlace) << 2) | (static_cast<uint32_t>(aPanel) << 10);
    Halo(c + 3, r) |= (static_cast<uint32_t>(bPlace) << 2) | (static_cast<uint32_t>(bPanel) << 10);
  }
  void Collect() {
    ResetCables(1);
    CollectPageCableMarks(1);
    ASSERT_TRUE(CommitCollectedCables());
  }
  void Run() {
    ResetCables(1);
    CollectPageCableMarks(1);
    ResetPageWorkFiles(1);
    ASSERT_EQ(NumberCables(1), 0);
  }
  static CableTableEntry Entry(int j) {
    EXPECT_EQ(LoadPlaceCableTable(kField), 2);
    return common::CableFile().table.entries[j];
  }
  static CableRecordBuffer Cable(int j) {
    EXPECT_EQ(LoadPlaceCableTable(kField), 2);
    EXPECT_EQ(ReadCableRecord(j, 2), 2);
    return common::CableFile().record;
  }
  static int Cables() {
    EXPECT_EQ(LoadPlaceCableTable(kField), 2);
    int n = 0;
    for (int j = 0; j < kCableEntries; ++j) n += common::CableFile().table.entries[j].start_place > 0;
    return n;
  }
  std::string WorkFile() { return root->ReadFile("Work/Lap1.Tmp"); }
};

TEST_F(CableCollection, OneMarkInOnePlaceStartsAtTheLowerPanel) {
  // The wire is first followed to the right, where panel 3 is.
  Mark(10, 5, 1, 1, 1, 3);
  Collect();
  const CableTableEntry e = Entry(0);
  EXPECT_EQ(e.start_place, 1);
  EXPECT_EQ(e.start_position, 1);
  EXPECT_EQ(e.end_place, 1);
  EXPECT_EQ(e.end_position, 3);
  EXPECT_EQ(e.sequence, kCableInUse);
  const CableCoreRecord core = Cable(0).cores[0];
  EXPECT_EQ(core.used, 2);
  EXPECT_EQ(core.mark_column, 10);
  EXPECT_EQ(core.end_a_column, 13);  // the end cells stay as found
  EXPECT_EQ(core.end_b_column, 7);
  EXPECT_EQ(Messages(Report(), kMessageCableOutOfRange), 0);
}

TEST_F(CableCollection, TwoMarksOfOneCoreTakeTwoCores) {
  struct Case {
    uint32_t firstFlags, secondFlags;
    int firstCore, secondCore;  // the cores each mark ends on
    int given;                  // the given-core flag of core 1
  };
  const Case cases[] = {{0, 0, 1, 2, 0}, {0, 4, 2, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondFlags);
    for (auto& p : planes) p.assign(kGridCells, 0);
    Mark(10, 5, 1, 1, 2, 0, c.firstFlags, 1, 0, 1);
    Mark(10, 9, 1, 1, 2, 0, c.secondFlags, 1, 0, 1);
    Collect();
    const CableRecordBuffer cable = Cable(0);
    EXPECT_EQ(cable.cores[c.firstCore - 1].mark_row, 5);
    EXPECT_EQ(cable.cores[c.secondCore - 1].mark_row, 9);
    EXPECT_EQ(cable.cores[0].placed, c.given);
    EXPECT_EQ(Cables(), 1);
  }
}

TEST_F(CableCollection, AFullCableOpensAFurtherOneBetweenTheSameEnds) {
  settings.cable_core_count = 5;
  settings.cable_current_core = 2;  // the reserved cores
  for (int r = 2; r <= 8; r += 2) Mark(10, r, 1, 1, 3, 0);
  Collect();
  EXPECT_EQ(Cables(), 2);
  EXPECT_EQ(Entry(0).value_22, kCableFull);
  EXPECT_EQ(Entry(1).value_22, 0);
  const CableRecordBuffer first = Cable(0), second = Cable(1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(first.cores[k].used, 2);
  EXPECT_EQ(first.cores[3].used, 0);
  EXPECT_EQ(second.cores[0].mark_row, 8);
  EXPECT_EQ(Entry(1).start_place, 1);
  EXPECT_EQ(Entry(1).end_place, 3);
}

TEST_F(CableCollection, AFixedNumberAboveTheTableIsClampedToItsLastCable) {
  Mark(10, 5, 1, 1, 2, 0, 1, 1023);
  Collect();
  EXPECT_EQ(Messages(Report(), kMessageCableOutOfRange), 1);
  const CableTableEntry e = Entry(1021);
  EXPECT_EQ(e.start_place, 1);
  EXPECT_EQ(e.r_mark, kCableFixed);
  EXPECT_EQ(Entry(1022).start_place, 0);  // the spare stays the spare
}

TEST_F(CableCollection, AMarkOfAFieldWithoutPlaceGoesToTheCurrentField) {
  Mark(10, 5, 1, 1, 2, 0);
  Wire(10, 5) |= 9u << 25;
  Collect();
  const std::vector<std::string> report = Report();
  EXPECT_EQ(Messages(report, kMessageCableFieldWithoutPlace), 1);
  EXPECT_EQ(CountLines(report, "Nincs olyan szerel\xe9shely, amely az eredeti mez\xf5h\xf6z lenne rendelve!"), 1);
  EXPECT_EQ(Entry(0).end_place, 2);
}

TEST_F(CableCollection, GivenCoreErrors) {
  // Core 5 of a 3-core cable; then core 1 given twice.
  Mark(10, 5, 1, 1, 2, 0, 4, 0, 0, 5);
  Mark(20, 5, 1, 1, 2, 0, 4, 0, 0, 1);
  Mark(30, 5, 1, 1, 2, 0, 4, 0, 0, 1);
  Collect();
  const std::vector<std::string> report = Report();
  EXPECT_EQ(Messages(report, kMessageCoreAboveCount), 1);
  EXPECT_EQ(Messages(report, kMessageCoreGiven), 1);
  EXPECT_EQ(Cable(0).cores[0].mark_column, 20);
}

TEST_F(CableCollection, CablesAreNumberedInPlaceOrderAndFixedOnesKeepTheirNumbers) {
  // Drawn first: a cable between place 1 panel A and place 3, then one to place 2; a fixed
  // cable number 2 between place 1 and place 3 as well.
  Mark(10, 5, 1, 1, 3, 0);
  Mark(10, 10, 2, 0, 1, 1);
  Mark(10, 15, 3, 0, 1, 1, 1, 2);
  Run();
  EXPECT_EQ(Cables(), 3);
  EXPECT_EQ(Entry(0).end_place, 2);
  EXPECT_EQ(Entry(1).end_place, 3);
  EXPECT_EQ(Entry(1).r_mark, kCableFixed);
  EXPECT_EQ(Cable(1).cores[0].mark_row, 15);
  EXPECT_EQ(Entry(2).end_place, 3);  // the counter passed over the fixed cable
  EXPECT_EQ(Cable(2).cores[0].mark_row, 5);
  // Between the same ends the fixed cable, earlier in the table, has sequence 1.
  EXPECT_EQ(Entry(1).sequence, 1);
  EXPECT_EQ(Entry(2).sequence, 2);

  // The kind-1 lines, and the numbers in the marks once the page's file is applied.
  const std::string work = WorkFile();
  EXPECT_NE(work.find(CableWorkLine(kField, 1, 1, 1, 10, 10)), std::string::npos);
  EXPECT_NE(work.find(CableWorkLine(kField, 3, 2, 1, 10, 5)), std::string::npos);
  ApplyPageWorkFile(1);
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(10, 5)), 3);
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(10, 10)), 1);
  EXPECT_EQ((Wire(10, 5) >> 3) & 63, 2u);
  EXPECT_EQ(sheet::GetCellCableCore(10, 5), 1);
}

TEST_F(CableCollection, TheSecondCableBetweenTheSameEndsGetsTheNextSequence) {
  settings.cable_core_count = 1;
  Mark(10, 5, 1, 1, 2, 0);
  Mark(10, 10, 1, 1, 2, 0);
  Run();
  EXPECT_EQ(Entry(0).sequence, 1);
  EXPECT_EQ(Entry(1).sequence, 2);
}

TEST_F(CableCollection, CablesOfAPanelNotInUseAreNotNumbered) {
  Mark(10, 5, 1, 2, 2, 0);  // panel 2 of place 1 is "./B"
  Mark(10, 10, 1, 1, 2, 0);
  Run();
  EXPECT_EQ(Entry(0).start_position, 1);
  EXPECT_EQ(Entry(0).sequence, 1);
  EXPECT_EQ(Entry(1).start_position, 2);
  EXPECT_EQ(Entry(1).sequence, kCableInUse);
}

// A fixed cable between cells of a panelled place outside its panels is not numbered, so the run
// puts the in-use sequence into its mark; the next run finds the mark's sequence other than the
// cable's and moves the cable aside. The number keeps the cable the user made: its type, its
// designation without completion and its core names, with the mark's core placed again.
TEST_F(CableCollection, AFixedCableMovedAsideByItsOwnMarkKeepsItsDataUnderItsNumber) {
  Mark(10, 5, 1, 0, 1, 0, 1 | 4, 1, 0, 1);
  Run();
  ASSERT_EQ(Entry(0).sequence, kCableInUse);
  ASSERT_EQ(LoadPlaceCableTable(kField), 2);
  ASSERT_EQ(ReadCableRecord(0, 2), 2);
  CableRecord& r = common::CableFile().record.record;
  r.mark = ' ';
  memset(r.field_id, 0, sizeof r.field_id);
  memcpy(r.field_id, "-W1", 3);
  snprintf(r.cable_name, sizeof r.cable_name, "NYY");
  r.core_count = 4;
  snprintf(common::CableFile().record.cores[3].name, 16, "GNYE");
  ASSERT_EQ(WriteCableRecord(0, 2), 2);
  ASSERT_EQ(SavePlaceCableTable(), 2);
  ApplyPageWorkFile(1);
  ASSERT_EQ((Wire(10, 5) >> 3) & 63, static_cast<uint32_t>(kCableInUse));

  Run();
  EXPECT_EQ(Cables(), 1);
  EXPECT_EQ(Entry(0).r_mark, kCableFixed);
  const CableRecordBuffer cable = Cable(0);
  EXPECT_EQ(std::string(cable.record.field_id), "-W1");
  EXPECT_EQ(std::string(cable.record.cable_name), "NYY");
  EXPECT_EQ(cable.record.core_count, 4);
  EXPECT_EQ(std::string(cable.cores[3].name), "GNYE");
  EXPECT_EQ(cable.cores[0].used, 2);
  EXPECT_EQ(cable.cores[0].mark_row, 5);
  EXPECT_EQ(Messages(Report(), kMessageCableFixedTaken), 0);
}

TEST_F(CableCollection, AnEntryNoMarkReachedDisappearsAndUnusedFieldsLoseTheirFile) {
  ASSERT_EQ(LoadPlaceCableTable(kField), -1);  // made with an empty table
  CableTableEntry& stale = common::CableFile().table.entries[4];
  stale.start_place = 1, stale.start_position = 1, stale.end_place = 2;
  stale.sequence = 3;
  ASSERT_EQ(SavePlaceCableTable(), 2);
  char other[MAX_PATH];
  MakeCableFileName(other, 8);
  HANDLE file = CreateFileA(other, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  CloseHandle(file);
  Mark(10, 5, 1, 1, 3, 0);
  Run();
  EXPECT_EQ(Cables(), 1);
  EXPECT_EQ(Entry(4).start_place, 0);
  EXPECT_EQ(GetFileAttributesA(other), INVALID_FILE_ATTRIBUTES);
  char own[MAX_PATH];
  MakeCableFileName(own, kField);
  EXPECT_NE(GetFileAttributesA(own), INVALID_FILE_ATTRIBUTES);
}

TEST_F(CableCollection, IdentifiersMarkedForCompletionTakeTheCableNumber) {
  Mark(10, 5, 1, 1, 2, 0, 1, 7);
  Mark(10, 10, 1, 1, 3, 0);
  Run();
  for (int j : {6, 0}) {
    ASSERT_EQ(LoadPlaceCableTable(kField), 2);
    ASSERT_EQ(ReadCableRecord(j, 2), 2);
    CableRecord& r = common::CableFile().record.record;
    r.mark = j == 6 ? '*' : ' ';
    memcpy(r.field_id, "ME\0\0\0xyz", 8);
    ASSERT_EQ(WriteCableRecord(j, 2), 2);
  }
  ASSERT_EQ(CompleteCableIdentifiers(), 0);
  EXPECT_EQ(std::string(Cable(6).record.field_id, 8), "ME   007");
  EXPECT_EQ(std::string(Cable(0).record.field_id, 8), std::string("ME\0\0\0xyz", 8));
}

TEST_F(CableCollection, ACollectionThatIsDroppedLeavesTheFileAsItWas) {
  Mark(10, 5, 1, 1, 3, 0);
  Run();
  const std::string before = root->ReadFile("Projects/Proj.All/MEZO_7/Kabelok.7");
  ASSERT_FALSE(before.empty());
  Mark(10, 10, 1, 1, 2, 0);
  CollectPageCableMarks(1);
  DropCollectedCables();
  EXPECT_EQ(root->ReadFile("Projects/Proj.All/MEZO_7/Kabelok.7"), before);
  EXPECT_EQ(Cables(), 1);
}

TEST_F(CableCollection, SwapsGoThroughTheSpareAndLeaveTheSpareIndexAlone) {
  ASSERT_EQ(LoadPlaceCableTable(kField), -1);
  CableTableEntry* e = common::CableFile().table.entries;
  e[0].start_place = 1;
  e[1021].start_place = 2;
  SwapCableEntries(0, 1021);
  EXPECT_EQ(e[0].start_place, 2);
  EXPECT_EQ(e[1021].start_place, 1);
  SwapCableEntries(0, 1022);
  EXPECT_EQ(e[0].start_place, 2);
}

}  // namespace
}  // namespace analyratest
