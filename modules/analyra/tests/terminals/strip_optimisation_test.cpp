// The optimisation run of step 8 on strips collected from fixture pages: the field's lists are
// replaced only at the end (each strip exactly as long as its slots), the work lines and the
// circuit module's readers see the arranged numbers, the terminal wire list keeps only the places
// that exist, a panel not in use is skipped, a stopped run leaves the field's lists as they were
// and a second run writes the same bytes.
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"
#include "records/ond.h"
#include "strip_fixture.h"
#include "terminals/strip_optimisation.h"
#include "terminals/terminal_collection.h"
#include "terminals/terminal_lists.h"
#include "workfiles/page_work_files.h"
#include "testsupport/kill_rounds.h"

namespace analyratest {
namespace {

using namespace analyra;
using common::fieldfiles::kConectionUnit;
using common::fieldfiles::kConectPointUnit;

class StripOptimisation : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    UsePlaces();
    StripList().type_numbers[0] = 1;
    CreateDirectoryA("C:\\Work", nullptr);
    strcpy(host->work_folder, "C:\\Work\\");
  }
  void TearDown() override {
    AbandonTerminalLists();
    PageWrittenTable().clear();
    StripFixture::TearDown();
  }
  std::string Path(const char* file) { return FieldFolder(7) + "\\" + file; }
  void NewPage() {
    for (auto& p : planes) p.assign(kGridCells, 0);
  }
  void Cell(int c, int r, const char* label, int number = -1) {
    Halo(c, r) |= kConnectPoint;
    Leir(c, r) = 2u << 3;
    if (number >= 0) Leir(c, r) |= (1u << 1) | (static_cast<uint32_t>(number) << 8);
    uint32_t text = 0;
    for (int i = 0; i < 4 && label[i]; ++i) text |= static_cast<uint32_t>(static_cast<uint8_t>(label[i])) << (8 * i);
    Term(c, r) = text;
  }
  // Page 1: "C" and "A" unnumbered, "F" fixed at 2; page 2: a second appearance of "F" and "B".
  void CollectField() {
    ResetTerminalConnectionList(2);
    NewPage();
    Cell(30, 5, "C");
    Cell(10, 5, "A");
    Cell(50, 5, "F", 2);
    CollectPageTerminals(1);
    NewPage();
    Cell(50, 8, "F", 2);
    Cell(20, 8, "B");
    CollectPageTerminals(2);
  }
  // A field of many terminals: 48 rows of 16 on page 1, the first of each row fixed at its row.
  void CollectLargeField() {
    ResetTerminalConnectionList(2);
    NewPage();
    for (int row = 0; row < 48; ++row)
      for (int c = 0; c < 16; ++c) Cell(2 + 4 * c, row, "", c == 0 ? row + 1 : -1);
    CollectPageTerminals(1);
  }
  // The stored strip 1 of place 1 through the circuit module's reader ("" when unreadable).
  std::string StoredStrip() {
    if (OpenConectionFile(0, 0) != -1) return "";
    const std::string bytes = Segment(kConectionUnit, 1, 4, 1);
    DataBaseUnitClose(kConectionUnit);
    return bytes;
  }
  bool WireListReadable() {
    if (GetFileAttributesA(Path("ConectPoint.Inf").c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    const bool ok = OpenConectPointFile() == -1;
    DataBaseUnitClose(kConectPointUnit);
    return ok;
  }
  int SegmentLength(int unit, int element, int segment) {
    int count = 0, sizes[64] = {};
    if (DataBaseGetSegmens(unit, 1, element, &count, sizes, 64) < 0 || count < segment) return -1;
    return sizes[segment - 1];
  }
  std::string Segment(int unit, int level, int element, int segment) {
    std::vector<char> bytes(sizeof(TerminalStripBuffer));
    int length = 0;
    if (DataBaseSegmensRead(unit, level, element, segment, bytes.data(), static_cast<int>(bytes.size()), &length) < 0)
      return "";
    return std::string(bytes.data(), static_cast<size_t>(length));
  }
  int Elements(int unit, int level) {
    int n = 0;
    for (int e = 1; e <= 255; ++e) {
      int count = 0;
      n += DataBaseGetSegmens(unit, level, e, &count, nullptr, 0) >= 0;
    }
    return n;
  }
};

TEST_F(StripOptimisation, TheArrangedStripReplacesTheFieldsListWithItsExactLength) {
  CollectField();
  EXPECT_EQ(GetFileAttributesA(Path("Conection.Inf").c_str()), INVALID_FILE_ATTRIBUTES) << "not before the end";
  OptimizeTerminalStrips(2);
  EXPECT_EQ(GetFileAttributesA(Path("Conection.Wrk").c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  EXPECT_EQ(SegmentLength(kConectionUnit, 4, 1), 4 * 1162 + 12);
  LoadTerminalStrip(kConectionUnit, 1, 1);
  TerminalStripBuffer& s = common::StripBuffer();
  ASSERT_EQ(s.header.count, 4);
  const char* expected[] = {"A", "F", "C", "B"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(TerminalSlot(s.terminals[i]).LabelText(0), expected[i]) << i;
  EXPECT_EQ(TerminalSlot(s.terminals[1]).Page(0, 1), 2) << "the fixed terminal's second appearance";
  // The work lines: F is slot 2 on both pages.
  for (int page = 1; page <= 2; ++page) {
    const std::string file = root->ReadFile("Work/Lap" + std::to_string(page) + ".Tmp");
    EXPECT_NE(file.find("Sor=   2 \xc1ramut= 50"), std::string::npos) << page;
  }
  EXPECT_NE(root->ReadFile("Work/Lap2.Tmp").find("Sor=   4 \xc1ramut= 20"), std::string::npos);
}

TEST_F(StripOptimisation, ASecondRunWritesTheSameBytes) {
  CollectField();
  OptimizeTerminalStrips(2);
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  const std::string first = Segment(kConectionUnit, 1, 4, 1);
  DataBaseUnitClose(kConectionUnit);
  CollectField();
  OptimizeTerminalStrips(2);
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(Segment(kConectionUnit, 1, 4, 1) == first);
}

TEST_F(StripOptimisation, AStoppedRunLeavesTheFieldsListsAsTheyWere) {
  CollectField();
  OptimizeTerminalStrips(2);
  const std::string before = root->ReadFile("Projects/Proj.All/MEZO_7/Conection.Inf");
  ASSERT_FALSE(before.empty());
  CollectField();
  ond->OperationRunFlag = 0;
  OptimizeTerminalStrips(2);
  EXPECT_TRUE(root->ReadFile("Projects/Proj.All/MEZO_7/Conection.Inf") == before);
  EXPECT_EQ(GetFileAttributesA(Path("Conection.Wrk").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(StripOptimisation, AKilledRunLeavesEachListAsBeforeTheRunOrAsAfterIt) {
  ASSERT_EQ(OpenConectPointFile(), -1);
  DataBaseUnitClose(kConectPointUnit);
  CollectField();
  OptimizeTerminalStrips(2);
  const std::string before = StoredStrip();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(CopyFileA(Path("Conection.Inf").c_str(), Path("Conection.Old").c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(Path("ConectPoint.Inf").c_str(), Path("ConectPoint.Old").c_str(), FALSE));
  CollectLargeField();
  OptimizeTerminalStrips(2);
  const std::string after = StoredStrip();
  ASSERT_FALSE(after.empty());
  ASSERT_NE(after, before);
  int sawBefore = 0;
  for (useconds_t pause : {0u, 500u, 2000u, 5000u, 10000u, 20000u, 40000u, 80000u}) {
    ASSERT_TRUE(CopyFileA(Path("Conection.Old").c_str(), Path("Conection.Inf").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(Path("ConectPoint.Old").c_str(), Path("ConectPoint.Inf").c_str(), FALSE));
    // The child collects the large field, reports, and is killed during its optimisation run.
    const int rounds = testsupport::KillWhileWriting(
        [this](int round) {
          if (round == 1) CollectLargeField();
          else if (round == 2) OptimizeTerminalStrips(2);
          else ::pause();  // the run is over: the child waits for its kill
          return true;
        },
        1, pause, 1, testsupport::RoundReport::Finished);
    ASSERT_GE(rounds, 1) << pause;
    const std::string stored = StoredStrip();
    EXPECT_TRUE(stored == before || stored == after) << pause << ": " << stored.size() << " bytes, before " << before.size() << ", after " << after.size();
    sawBefore += stored == before;
    EXPECT_TRUE(WireListReadable()) << pause;
  }
  EXPECT_GT(sawBefore, 0) << "some kill fell inside the run";
}

TEST_F(StripOptimisation, TheWireListKeepsThePlacesThatExistAndLosesLevel2) {
  ASSERT_EQ(OpenConectPointFile(), -1);
  ASSERT_GE(SetDataNewHiearc(kConectPointUnit, 3, 255), 0);
  const char item[8] = {1, 0, 'V', '9', '.', '0', '0', 0};
  for (int element : {4, 5, 9}) {
    ASSERT_GE(DataBaseSegmensWrite(kConectPointUnit, 1, element, 3, item, 8), 0);
    ASSERT_GE(DataBaseSegmensWrite(kConectPointUnit, 3, element, 1, item, 4), 0);
  }
  ASSERT_GE(DataBaseSegmensWrite(kConectPointUnit, 2, 4, 1, item, 4), 0);
  DataBaseUnitClose(kConectPointUnit);
  places[1].place_number = 0;  // place 2 (element 5) is an empty slot
  CollectField();
  OptimizeTerminalStrips(2);
  EXPECT_EQ(GetFileAttributesA(Path("ConectPoint.Wrk").c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_EQ(OpenConectPointFile(), -1);
  int count = 0;
  EXPECT_GE(DataBaseGetSegmens(kConectPointUnit, 1, 4, &count, nullptr, 0), 0) << "place 1's element stays";
  EXPECT_LT(DataBaseGetSegmens(kConectPointUnit, 1, 5, &count, nullptr, 0), 0) << "the empty slot's goes";
  EXPECT_LT(DataBaseGetSegmens(kConectPointUnit, 3, 5, &count, nullptr, 0), 0);
  EXPECT_LT(DataBaseGetSegmens(kConectPointUnit, 1, 9, &count, nullptr, 0), 0) << "no place has element 9";
  EXPECT_LT(DataBaseGetSegmens(kConectPointUnit, 3, 9, &count, nullptr, 0), 0);
  EXPECT_EQ(Elements(kConectPointUnit, 2), 0);
}

// A panel whose name begins with "." is skipped entirely: its terminals are not collected, so the
// terminal connection list holds no strip of it; the panels in use are collected and arranged.
TEST_F(StripOptimisation, APanelNotInUseIsSkipped) {
  places[0].panel_kind = 2;
  strcpy(places[0].panel_names[0], "./A");
  CollectField();
  OptimizeTerminalStrips(2);
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  EXPECT_LE(SegmentLength(kConectionUnit, 4, 1), 0) << "no strip stored for the panel not in use";
  DataBaseUnitClose(kConectionUnit);
  EXPECT_EQ(root->ReadFile("Work/Lap1.Tmp").find("Kod=  2"), std::string::npos) << "no work lines";
  // The same terminals on panel 2, which is in use, make its strip.
  strcpy(places[0].panel_names[1], "B");
  ResetTerminalConnectionList(2);
  NewPage();
  Cell(10, 5, "A");
  Leir(10, 5) |= 1u << 18;  // the terminal's own panel 2
  CollectPageTerminals(1);
  OptimizeTerminalStrips(2);
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  EXPECT_GT(SegmentLength(kConectionUnit, 4, 2), 0) << "panel 2's strip stored";
  DataBaseUnitClose(kConectionUnit);
}

}  // namespace
}  // namespace analyratest
