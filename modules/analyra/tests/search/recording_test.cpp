// The recording run's page pass and cable-file pass: terminal numbers fixed, released,
// prioritised and deleted; the free cable data of the marks deleted with the given sequence and
// core kept; the places that are not chosen (a deleted place among them) left alone; and in the
// cable file only the free cables' entries cleared.
#include <gtest/gtest.h>

#include <string.h>

#include <commctrl.h>
#include <tabulon.h>

#include <string>
#include <vector>

#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/lists/list_control.h"
#include "common/project/plan_data_segments.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "search/recording_run.h"
#include "search_fixture.h"

#include "hubrix_double.h"

namespace analyratest {
namespace {

constexpr uint32_t kConnectPointBit = 1u << 16;

class RecordingTest : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    analyra::Recording() = analyra::RecordingChoices();
    Places({1, 2, 0});
  }
  void TearDown() override {
    analyra::Recording() = analyra::RecordingChoices();
    SearchFixture::TearDown();
  }
  // A connection point of drawing type `type` (0 junction, 1 screw, 2.. terminal) numbered
  // `number` in place `place`, with the LOG_Leir bits given.
  void Point(int c, int r, int type, int number, uint32_t bits = 0, int place = 1) {
    Halo(c, r) = kConnectPointBit | (static_cast<uint32_t>(place) << 2);
    Leir(c, r) = (static_cast<uint32_t>(type) << 3) | (static_cast<uint32_t>(number) << 8) | bits;
  }
  int Number(int c, int r) { return static_cast<int>((Leir(c, r) >> 8) & 0x3FF); }
  uint32_t Bits(int c, int r) { return Leir(c, r) & 3u; }
  void Mark(int c, int r, int cable, int sequence, int core, uint32_t given) {
    Halo(c, r) = 1u | (1u << 17) | (1u << 2);
    Leir(c, r) = 252u << 1;
    Wire(c, r) = given | (static_cast<uint32_t>(sequence) << 3) | (static_cast<uint32_t>(core) << 9) |
                 (static_cast<uint32_t>(cable) << 15);
  }
};

TEST_F(RecordingTest, FixingSetsTheFixedBitOfNumberedTerminalsAndReleasingClearsItEverywhere) {
  Point(1, 1, 2, 5);
  Point(2, 1, 2, 0);
  Point(3, 1, 0, 9, 2u);  // a junction point that carries the bit
  Point(4, 1, 1, 3, 2u);  // a screw point
  settings.task_fix_terminals = 1;
  analyra::RecordPageConnections();
  EXPECT_EQ(Bits(1, 1), 2u);
  EXPECT_EQ(Bits(2, 1), 0u) << "no number, nothing to fix";
  settings.task_fix_terminals = 0;
  settings.task_release_terminals = 1;
  analyra::RecordPageConnections();
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(Bits(c, 1), 0u) << c;
  EXPECT_EQ(Number(1, 1), 5);
}

TEST_F(RecordingTest, DeletingFreeNumbersKeepsPriorityAndFixedOnesAndWithPriorityChosenPrioritisesInstead) {
  Point(1, 1, 2, 7);
  Point(2, 1, 2, 8, 1u);
  Point(3, 1, 2, 9, 2u);
  Point(4, 1, 2, 10, 3u);
  settings.task_delete_free_terminal_numbers = 1;
  analyra::Recording().prioritiseTerminals = 1;
  analyra::RecordPageConnections();
  EXPECT_EQ(std::vector<int>({Number(1, 1), Number(2, 1), Number(3, 1), Number(4, 1)}), std::vector<int>({7, 8, 9, 10}));
  EXPECT_EQ(Bits(1, 1), 1u) << "prioritised, not deleted";
  analyra::Recording().prioritiseTerminals = 0;
  Point(1, 1, 2, 7);
  analyra::RecordPageConnections();
  EXPECT_EQ(std::vector<int>({Number(1, 1), Number(2, 1), Number(3, 1), Number(4, 1)}), std::vector<int>({0, 8, 9, 10}));
}

TEST_F(RecordingTest, DeletingFreeCableDataKeepsTheGivenPartsAndLeavesAFixedMark) {
  Mark(1, 2, 12, 3, 4, 2u);  // given sequence
  Mark(2, 2, 13, 5, 6, 4u);  // given core
  Mark(3, 2, 14, 7, 8, 1u);  // fixed cable
  Kieg(1, 2) = 0xFFu << 8;
  const uint32_t fixedWord = Wire(3, 2);
  settings.task_delete_free_cable_data = 1;
  analyra::RecordPageConnections();
  EXPECT_EQ(Wire(1, 2), 2u | (3u << 3)) << "cable and core cleared, sequence kept";
  EXPECT_EQ(Kieg(1, 2), 0u);
  EXPECT_EQ(Wire(2, 2), 4u | (6u << 9)) << "cable and sequence cleared, core kept";
  EXPECT_EQ(Wire(3, 2), fixedWord);
}

TEST_F(RecordingTest, ACellOfAPlaceThatIsNotChosenOrIsDeletedIsLeftAlone) {
  settings.task_fix_terminals = 1;
  analyra::Recording().selectionFlag = 1;
  analyra::Recording().selected[0] = 1;  // serial 1: place 1
  Point(1, 1, 2, 5, 0, 1);
  Point(2, 1, 2, 5, 0, 2);  // serial 2, not chosen
  Point(3, 1, 2, 5, 0, 3);  // deleted (serial 0): no selection byte of its own
  analyra::RecordPageConnections();
  EXPECT_EQ(std::vector<uint32_t>({Bits(1, 1), Bits(2, 1), Bits(3, 1)}), std::vector<uint32_t>({2u, 0u, 0u}));
  EXPECT_FALSE(analyra::RecordingPlaceChosen(3));
  analyra::Recording().selectionFlag = 0;
  EXPECT_TRUE(analyra::RecordingPlaceChosen(2)) << "all places without a restriction";
}

TEST_F(RecordingTest, DeletingFreeCableDataClearsOnlyTheFreeCablesEntriesBetweenChosenPlaces) {
  LoadPlaceCableTable(7);  // a missing file is created empty
  ASSERT_GE(LoadPlaceCableTable(7), 0);
  PlaceCableTable& table = common::CableFile().table;
  auto entry = [&](int i, int fixed) {
    CableTableEntry& e = table.entries[i];
    e.record_offset = 100 + i;
    e.start_place = 1;
    e.end_place = 2;
    e.sequence = static_cast<int16_t>(i + 1);
    e.r_mark = static_cast<uint8_t>(fixed);
  };
  entry(0, 0);
  entry(1, 1);
  ASSERT_EQ(SavePlaceCableTable(), 2);
  settings.task_delete_free_cable_data = 1;
  analyra::RecordPlaceCableTables();
  ASSERT_GE(LoadPlaceCableTable(7), 0);
  EXPECT_EQ(table.entries[0].record_offset, 0);
  EXPECT_EQ(table.entries[0].start_place, 0);
  EXPECT_EQ(table.entries[1].record_offset, 101) << "a fixed cable keeps its entry and record";
  EXPECT_EQ(table.entries[1].r_mark, 1);
}

TEST_F(RecordingTest, FixingAndReleasingCableDataSetTheEntriesFixedFlagAndRequestedSequence) {
  LoadPlaceCableTable(7);  // a missing file is created empty
  ASSERT_GE(LoadPlaceCableTable(7), 0);
  PlaceCableTable& table = common::CableFile().table;
  CableTableEntry& e = table.entries[3];
  e.record_offset = 40;
  e.start_place = 1;
  e.end_place = 2;
  e.sequence = 6;
  ASSERT_EQ(SavePlaceCableTable(), 2);
  settings.task_fix_cable_data = 1 | 4;
  analyra::RecordPlaceCableTables();
  ASSERT_GE(LoadPlaceCableTable(7), 0);
  EXPECT_EQ(table.entries[3].r_mark, 1);
  EXPECT_EQ(table.entries[3].manual_sequence, 6);
  settings.task_fix_cable_data = 0;
  settings.task_release_cable_data = 1 | 4;
  analyra::RecordPlaceCableTables();
  ASSERT_GE(LoadPlaceCableTable(7), 0);
  EXPECT_EQ(table.entries[3].r_mark, 0);
  EXPECT_EQ(table.entries[3].manual_sequence, 0);
}

}  // namespace
}  // namespace analyratest

namespace analyratest {
namespace {

class RecordingDialogTest : public RecordingTest {
 protected:
  void SetUp() override {
    RecordingTest::SetUp();
    root->CopyInstallation();
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\AnalyraHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
    dialog = CreateDialogParamA(resources, "RogzitesBox", mainWindow, RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    if (dialog && IsWindow(dialog)) DestroyWindow(dialog);
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    RecordingTest::TearDown();
  }
  void Press(int control) { SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(control), 0); }
  bool Ticked(int control) { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }
  HMODULE resources = nullptr;
  HWND dialog = nullptr;
};

TEST_F(RecordingDialogTest, OkWithoutATaskAsksAndItsFirstAnswerKeepsTheDialog) {
  hubrix_double::SetResult("StrovanBoxQuestion", 1);
  Press(IDOK);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].texts[0].rfind("Nincs v\xe9grehajt\xe1sra kijel\xf6lve egyetlen feladat sem!", 0), 0u);
  EXPECT_TRUE(IsWindow(dialog)) << "[Rendben] goes back to the dialog";
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  Press(IDOK);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 2u);
}

TEST_F(RecordingDialogTest, FixingTerminalsSwitchesOffReleasingAndDeletingFreeNumbers) {
  Press(29002);
  Press(29006);
  EXPECT_TRUE(Ticked(29002));
  EXPECT_TRUE(Ticked(29006));
  Press(29001);
  EXPECT_TRUE(Ticked(29001));
  EXPECT_FALSE(Ticked(29002));
  EXPECT_FALSE(Ticked(29006));
  EXPECT_EQ(settings.task_fix_terminals, 1);
  EXPECT_EQ(settings.task_release_terminals, 0);
  Press(29003);
  Press(29004);
  EXPECT_EQ(settings.task_fix_cable_data, 0) << "a release bit switches off every fix bit";
  EXPECT_EQ(settings.task_release_cable_data, 1);
}

TEST_F(RecordingDialogTest, TheAllButtonChoosesEveryPlaceAndNoneRestrictsTheSelection) {
  Press(2063);
  EXPECT_EQ(analyra::Recording().selectionFlag, 1);
  EXPECT_FALSE(analyra::RecordingPlaceChosen(1));
  Press(2062);
  EXPECT_TRUE(analyra::RecordingPlaceChosen(2));
  Press(2061);
  EXPECT_EQ(analyra::Recording().selectionFlag, 0);
  EXPECT_TRUE(analyra::RecordingPlaceChosen(1));
}

TEST_F(RecordingDialogTest, TheListsWidthsAreWrittenAtCloseAndReadAtTheNextOpening) {
  DestroyWindow(dialog);
  root->WriteFile("ZarvoWin32/UserSettings/UserList.ini", "[SetPlaceRogSel]\r\nButton0=100\r\n");
  analyra::RecordingPlaceListDesc().widths_loaded = 0;
  dialog = CreateDialogParamA(resources, "RogzitesBox", mainWindow, RecordingDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  HWND list = GetDlgItem(dialog, 2060);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 100);
  EXPECT_EQ(ListView_GetItemCount(list), 2) << "one row per active place";
  ListView_SetColumnWidth(list, 1, 77);
  DestroyWindow(dialog);
  dialog = nullptr;
  const std::string ini = root->ReadFile("ZarvoWin32/UserSettings/UserList.ini");
  EXPECT_NE(ini.find("Button1=77"), std::string::npos) << ini;
}

TEST_F(RecordingDialogTest, ARowClickFlipsItsPlaceAndRestrictsTheSelection) {
  analyra::Recording().selected[1] = 1;
  NMLISTVIEW change{};
  change.hdr.hwndFrom = GetDlgItem(dialog, 2060);
  change.hdr.idFrom = 2060;
  change.hdr.code = LVN_ITEMCHANGING;
  change.iItem = 1;
  change.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
  change.uChanged = LVIF_STATE;
  change.lParam = 1;
  SendMessageA(dialog, WM_NOTIFY, 2060, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(analyra::Recording().selectionFlag, 1);
  EXPECT_FALSE(analyra::RecordingPlaceChosen(2));
}


class ConnectionStateTest : public RecordingTest {
 protected:
  void SetUp() override {
    RecordingTest::SetUp();
    ASSERT_EQ(OpenConectPointFile(), -1);
    for (int element : {1, 2}) {
      const uint8_t marked[2] = {1, 1};
      DataBaseJellemzoWrite(kPointUnit, 1, element, marked, 1);
      DataBaseJellemzoWrite(kPointUnit, 3, element, marked, 1);
      DataBaseSetSegmens(kPointUnit, 1, element, 2);
    }
    common::fieldfiles::CloseListUnit(kPointUnit);
  }
  void TearDown() override {
    common::fieldfiles::CloseListUnit(kPointUnit);
    RecordingTest::TearDown();
  }
  static bool ListFileExists(const char* base) {
    return GetFileAttributesA(common::fieldfiles::FieldListPath(base, ".Inf").c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // The attribute of a place element on a level, read from the file as the next analysis opens it.
  std::vector<int> Attribute(int level, int element) {
    EXPECT_EQ(OpenConectPointFile(), -1);
    uint8_t bytes[2] = {9, 9};
    DataBaseJellemzoRead(kPointUnit, level, element, bytes, 1);
    common::fieldfiles::CloseListUnit(kPointUnit);
    return {bytes[0], bytes[1]};
  }
  static constexpr int kPointUnit = common::fieldfiles::kConectPointUnit;
};

TEST_F(ConnectionStateTest, BothSwitchesWithAdjustAndEveryPlannedPlaceChosenOnlyDeleteTheFile) {
  analyra::Recording().deleteModifiedData = analyra::Recording().deleteFormerPlaceData = 1;
  analyra::Recording().adjustToData = 1;
  analyra::DeleteConnectionStateData();
  EXPECT_FALSE(ListFileExists("ConectPoint"));
}

TEST_F(ConnectionStateTest, FormerPlaceDataAloneWithAdjustWritesZeroZeroOnEachChosenPlace) {
  analyra::Recording().deleteFormerPlaceData = 1;
  analyra::Recording().adjustToData = 1;
  analyra::DeleteConnectionStateData();
  EXPECT_EQ(Attribute(3, 1), std::vector<int>({0, 0}));
  EXPECT_EQ(Attribute(3, 2), std::vector<int>({0, 0}));
  EXPECT_EQ(Attribute(1, 1), std::vector<int>({1, 1})) << "the modified-connection data stay";
  analyra::Recording().adjustToData = 0;
  analyra::DeleteConnectionStateData();
  EXPECT_EQ(Attribute(3, 1), std::vector<int>({0, 1}));
}

TEST_F(ConnectionStateTest, BothSwitchesWithAPlannedPlaceLeftOutTakeThePerPlacePath) {
  analyra::Recording().deleteModifiedData = analyra::Recording().deleteFormerPlaceData = 1;
  analyra::Recording().adjustToData = 1;
  analyra::Recording().selectionFlag = 1;
  analyra::Recording().selected[0] = 1;  // place 1 only
  analyra::DeleteConnectionStateData();
  ASSERT_TRUE(ListFileExists("ConectPoint"));
  EXPECT_EQ(Attribute(1, 1), std::vector<int>({0, 0}));
  EXPECT_EQ(Attribute(1, 2), std::vector<int>({1, 1}));
  EXPECT_EQ(Attribute(3, 1), std::vector<int>({0, 0}));
}

TEST_F(ConnectionStateTest, DeletingFreeTerminalNumbersDeletesTheTerminalRecordsFile) {
  HANDLE file = CreateFileA(common::fieldfiles::FieldListPath("Conection", ".Inf").c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  settings.task_delete_free_terminal_numbers = 1;
  analyra::RecordPlaceCableTables();
  EXPECT_FALSE(ListFileExists("Conection"));
  EXPECT_TRUE(ListFileExists("ConectPoint"));
}

}  // namespace
}  // namespace analyratest
