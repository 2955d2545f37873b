// The check run over a master store: the generated article codes, the rebuilt descriptions of
// internal-source cost records (and only of those), the stop flag, the error line, and the run
// through the device editor's button with its progress dialog.
#include <gtest/gtest.h>

#include <string.h>

#include <map>

#include <commctrl.h>
#include <drawcore/testing.h>
#include <hubrix/optical_terminals.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/check_runs.h"
#include "devices/device_lists.h"
#include "common/masterdata/connect_points.h"
#include "common/pages/page_runs.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "devices/worker_dialog.h"
#include "devices_fixture.h"
#include "records/ond.h"
#include "testsupport/kill_rounds.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"
#include "shell/qualified_identity.h"

namespace datoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class CheckRunsTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    datora::CheckRun() = datora::CheckRunState();
    datora::Application()->OperationRunFlag = 1;
  }
  // A cost record on the element with the given source and description.
  static void PutCost(int unit, int level, int element, int source, const char* text, const char* quantityUnit = "db") {
    ReadCostData(unit, level, element, 3);
    CostDataRecord& c = common::ElementRecords().cost;
    c.flag = static_cast<uint8_t>(source);
    strcpy(c.text, text);
    strcpy(c.quantityUnit, quantityUnit);
    ASSERT_GE(WriteCostData(unit, level, element, 3), 0);
  }
  static CostDataRecord CostOf(int level, int element) {
    CostDataRecord c = {};
    const std::string bytes = Segment(level, element, 3);
    memcpy(&c, bytes.data(), std::min(bytes.size(), sizeof c));
    return c;
  }
  static std::string CodeOf(int level, int element) { return Segment(level, element, 1).c_str(); }
  // Device name "Kismegszakító" (labels "In", "Pólus") > type "B16" > the nominal data given.
  static void MakeDevices(const std::vector<std::pair<int, const char*>>& nominals) {
    BuildTree({{1}});
    OpenDevicesForWriting();
    DataBaseNameWrite(kDeviceUnit, 2, 1, "Kismegszak\xedt\xf3");
    datora::DeviceTree().unit = kDeviceUnit;
    strcpy(datora::DeviceTree().storedLabels[0], "In");
    strcpy(datora::DeviceTree().storedLabels[1], "P\xf3lus");
    ASSERT_GE(datora::WriteNameAttributes(kDeviceUnit, 1), 0);
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 12), 0);
    DataBaseNameWrite(kDeviceUnit, 3, 1, "B16");
    const int16_t name = 1, type = 1;
    DataBaseSegmensWrite(kDeviceUnit, 3, 1, 2, &name, 2);
    for (const auto& n : nominals) {
      ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, n.first, 3), 0);
      DataBaseNameWrite(kDeviceUnit, 4, n.first, n.second);
      DataBaseSegmensWrite(kDeviceUnit, 4, n.first, 2, &type, 2);
    }
    DataBaseUnitClose(kDeviceUnit);
    datora::DeviceTree() = datora::DeviceTreeState();
  }
  static void RunDevicePass() {
    OpenDevicesForWriting();
    common::MasterData().currentUnit = kDeviceUnit;
    datora::CheckDeviceData();
    DataBaseUnitClose(kDeviceUnit);
  }
};

TEST_F(CheckRunsTest, DeviceCodesFollowTheElementAndTypedOnesStay) {
  MakeDevices({{7, "16A\t1P"}, {8, "10A\t3P"}, {42, "20A\t1P"}});
  OpenDevicesForWriting();
  AnyagSzamKI(kDeviceUnit, 4, 8, "M-123");
  AnyagSzamKI(kDeviceUnit, 4, 42, "X-D-00017");
  PutCost(kDeviceUnit, 4, 8, 0, "typed by hand");
  DataBaseUnitClose(kDeviceUnit);
  RunDevicePass();
  OpenDevicesForReading();
  EXPECT_EQ(CodeOf(4, 7), "X-D-00007");
  EXPECT_EQ(CodeOf(4, 8), "M-123");
  EXPECT_EQ(CodeOf(4, 42), "X-D-00042");
  EXPECT_STREQ(CostOf(4, 7).text, "Kismegszak\xedt\xf3:B16\r\n      In   =16A\r\n      P\xf3lus=1P");
  EXPECT_STREQ(CostOf(4, 8).text, "typed by hand") << "a manual record is left alone";
  EXPECT_EQ(CostOf(4, 8).flag, 0);
}

TEST_F(CheckRunsTest, AManufacturerStoreGivesItsMakerCodeAndNameToItsData) {
  MakeDevices({{7, "16A\t1P"}});
  OpenDevicesForWriting();
  datora::IdentityRecord identity = {};
  memcpy(identity.tag, "V10.0", 6);
  strcpy(identity.articlePrefix, "ABC");
  strcpy(identity.costMaker, "Brinvexo Gyar");
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 0, 1, datora::kIdentitySegment, &identity, sizeof identity), 0);
  DataBaseUnitClose(kDeviceUnit);
  const int scope = datora::Scope();
  datora::SetScope(datascope::kScopeQualified, false);
  RunDevicePass();
  datora::SetScope(scope, false);
  OpenDevicesForReading();
  EXPECT_EQ(CodeOf(4, 7), "X-ABC-00007");
  EXPECT_STREQ(CostOf(4, 7).text798, "Brinvexo Gyar");
  EXPECT_EQ(CostOf(4, 7).flag, 1);
}

TEST_F(CheckRunsTest, CabinetSymbolsGetTheirCostSegmentCodeAndSizes) {
  constexpr int kCabinetUnit = 9;
  const short levels[] = {4, 64, 0};
  ASSERT_GE(DataBaseUnitNewOpen(kCabinetUnit, "C:\\ZarvoWin32\\Data\\Szekreny.Msf", levels), 0);
  // The list: symbol 3 with two segments and its sizes, symbol 5 with a typed code and a manual
  // cost record.
  const int16_t listed = 2;
  DataBaseSetSegmens(kCabinetUnit, 0, 1, 1);
  DataBaseJellemzoWrite(kCabinetUnit, 0, 1, &listed, 1);
  SymbolListItem items[2] = {{3, "SZ-600"}, {5, "SZ-800"}};
  DataBaseSegmensWrite(kCabinetUnit, 0, 1, 1, items, sizeof items);
  ASSERT_GE(DataBaseSetSegmens(kCabinetUnit, 1, 3, 2), 0);
  std::vector<uint8_t> arrangement(sizeof(ArrangementRecord), 0);
  const float sizes[3] = {600, 2000, 400.5f};
  memcpy(arrangement.data() + 16, sizes, sizeof sizes);
  const int32_t protection = 0x0504;
  memcpy(arrangement.data() + 4206, &protection, sizeof protection);
  DataBaseSegmensWrite(kCabinetUnit, 1, 3, 2, arrangement.data(), static_cast<int>(arrangement.size()));
  ASSERT_GE(DataBaseSetSegmens(kCabinetUnit, 1, 5, 5), 0);
  datora::WriteSymbolArticleCode(kCabinetUnit, 1, 5, "K-1");
  ReadCostData(kCabinetUnit, 1, 5, 5);
  common::ElementRecords().cost.flag = 0;
  strcpy(common::ElementRecords().cost.text, "by hand");
  WriteCostData(kCabinetUnit, 1, 5, 5);

  common::MasterData().currentUnit = kCabinetUnit;
  EXPECT_EQ(datora::EnsureCabinetCostSegment(3), 1) << "not a cabinet store";
  common::MasterData().currentKind = 5;
  datora::CheckCabinetData();
  int count = 0;
  DataBaseGetSegmens(kCabinetUnit, 1, 3, &count, nullptr, 0);
  EXPECT_EQ(count, 5);
  auto segment = [](int element, int number) {
    std::vector<char> bytes(4096, 0);
    int length = 0;
    DataBaseSegmensRead(kCabinetUnit, 1, element, number, bytes.data(), static_cast<int>(bytes.size()), &length);
    return std::string(bytes.data(), static_cast<size_t>(length));
  };
  EXPECT_STREQ(segment(3, 4).c_str(), "X-B-00003");
  EXPECT_STREQ(segment(5, 4).c_str(), "K-1");
  char ip[16] = {0};
  IPTextSet(protection, ip, sizeof ip);
  CostDataRecord cost = {};
  std::string bytes = segment(3, 5);
  memcpy(&cost, bytes.data(), std::min(bytes.size(), sizeof cost));
  EXPECT_EQ(cost.flag, 1);
  EXPECT_EQ(std::string(cost.text), std::string("Szekr\xe9ny: SZ-600"
                                                "\r\n          Sz\xe9less\xe9g:   600.0 [mm]"
                                                "\r\n          Magass\xe1g:   2000.0 [mm]"
                                                "\r\n          M\xe9lys\xe9g:     400.5 [mm]"
                                                "\r\n          IP v\xe9" "detts\xe9g:") +
                                        ip);
  bytes = segment(5, 5);
  memcpy(&cost, bytes.data(), std::min(bytes.size(), sizeof cost));
  EXPECT_STREQ(cost.text, "by hand");
  EXPECT_EQ(common::MasterData().symbolList, nullptr) << "the list is given back";
  DataBaseUnitClose(kCabinetUnit);
}

// The graphics refresh over types made through the editor: their circuit structures hold the
// two-point symbol 1 of the workspace's circuit store, which has no drawing (so each part is laid
// out 30 mm wide).
class GraphicsRefreshTest : public CheckRunsTest {
 protected:
  void SetUp() override {
    CheckRunsTest::SetUp();
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 40);
  }
  void TearDown() override {
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", -1);
    CheckRunsTest::TearDown();
  }
  // Types under one device name, each with its parts and terminal-strip property.
  struct TypeShape {
    const char* name;
    int parts;
    bool strip = false;
  };
  void MakeTypes(const std::vector<TypeShape>& types) {
    BuildTree({{1}});
    RunDevices(std::vector<standin::ui::ControlAction>(types.size(), ClickOn(1634)), [&] {
      for (const TypeShape& t : types) Name(t.name);
    });
    OpenDevicesForWriting();
    for (size_t i = 0; i < types.size(); ++i) {
      DeviceConnectPointList& list = common::DeviceConnectPoints();
      memset(&list, 0, sizeof list);
      list.count = static_cast<int16_t>(types[i].parts);
      for (int p = 0; p < types[i].parts; ++p) {
        list.items[p].symbol_number = 1;
        strcpy(list.items[p].points[0].name, "13");
        strcpy(list.items[p].points[1].name, "14");
      }
      const int type = static_cast<int>(i) + 1;
      ASSERT_GE(WriteDeviceSymbolConnectPoints(kDeviceUnit, type, 0), 0);
      if (types[i].strip) { ASSERT_GE(SetDeviceTerminalProperty(kDeviceUnit, type, 1), 0); }
    }
    DataBaseUnitClose(kDeviceUnit);
  }
  static void MakeCircuitStore() { MakeSymbolStore(2, {{"Ny\xedt\xf3", {{0, 10}, {0, -10}}}}); }
  // The pass as the worker runs it, inside the editor's drawing store.
  static void RunRefreshPass() {
    OpenDevicesForWriting();
    common::MasterData().currentUnit = kDeviceUnit;
    datora::DeviceTree().unit = kDeviceUnit;
    ASSERT_EQ(datora::CreateSymbolDrawBuffers(), 1);
    datora::RefreshAllDeviceTypeGraphics();
    DataBaseUnitClose(kDeviceUnit);
  }
  static std::string TypeSegment(int type, int segment) {
    OpenDevicesForReading();
    std::vector<char> bytes(200000);
    int length = 0;
    std::string out;
    if (DataBaseSegmensRead(kReadUnit, 3, type, segment, bytes.data(), static_cast<int>(bytes.size()), &length) >= 0)
      out.assign(bytes.data(), static_cast<size_t>(length));
    DataBaseUnitClose(kReadUnit);
    return out;
  }
  static int16_t StoredWidth(int type) {
    const std::string list = TypeSegment(type, 4);
    int16_t width = 0;
    if (list.size() >= 4) memcpy(&width, list.data() + 2, 2);
    return width;
  }
};

TEST_F(GraphicsRefreshTest, WithoutItsSymbolStoresThePassWritesNothing) {
  MakeTypes({{"B16", 1}});
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", -1);
  RunRefreshPass();
  datora::FreeSymbolDrawBuffers();
  EXPECT_EQ(TypeSegment(1, 7), "") << "the certified stores did not open";
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 40);
  RunRefreshPass();
  datora::FreeSymbolDrawBuffers();
  EXPECT_EQ(TypeSegment(1, 7), "") << "the scope has no circuit store";
  // A single-line store that is there but cannot be read ends the pass too.
  MakeCircuitStore();
  const std::string singlePath = std::string(datora::State().scopeFolder) + datora::FindStoreKind(3)->baseName + ".Msf";
  root->WriteFile("ZarvoWin32/Data/Egyvonal.Msf", "not a store");
  RunRefreshPass();
  datora::FreeSymbolDrawBuffers();
  EXPECT_EQ(TypeSegment(1, 7), "");
  EXPECT_EQ(DataBaseCheck(4, 0, 1), -TABULON_ERROR_NOT_OPEN) << "the circuit store is closed again";
  // Without a single-line store the pictures are made without single-line symbols.
  DeleteFileA(singlePath.c_str());
  RunRefreshPass();
  datora::FreeSymbolDrawBuffers();
  const std::string picture = TypeSegment(1, 7);
  ASSERT_GT(picture.size(), 13u);
  EXPECT_NE(picture.find("13"), std::string::npos) << "the point names are drawn";
  EXPECT_EQ(DataBaseCheck(4, 0, 1), -TABULON_ERROR_NOT_OPEN);
  EXPECT_EQ(DataBaseCheck(5, 0, 1), -TABULON_ERROR_NOT_OPEN);
}

// 72 cells of 5 mm fit the sheet; the plain row stores its cells + 2 as the width, the wired one
// its cells. A wider layout marks the structure in memory (-1) before it is drawn; the refresh
// does not write the structure, whose stored width stays.
TEST_F(GraphicsRefreshTest, ALayoutOfMoreThan72CellsMarksTheTypeOverWideBeforeItIsDrawn) {
  MakeCircuitStore();
  struct Case {
    TypeShape type;
    int16_t width;  // in memory after the refresh
  };
  const Case cases[] = {{{"B11", 11}, 6 * 11 + 1 + 2},
                        {{"B12", 12}, -1},  // 360 mm: 73 cells
                        {{"S12", 12, true}, 72},
                        {{"S13", 13, true}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.name);
    MakeTypes({c.type});
    RunRefreshPass();
    EXPECT_EQ(common::DeviceConnectPoints().second, c.width);
    EXPECT_EQ(StoredWidth(1), 0) << "the structure is not written";
    const std::string picture = TypeSegment(1, 7);
    EXPECT_GT(picture.size(), 13u);
    if (c.type.strip && c.width < 0) {
      // The wired row's three rails run over all 78 cells, whatever the width field says.
      const std::string svg = drawcore::SvgText(DC_SVG_SHEET);
      size_t rails = 0;
      for (size_t at = svg.find("points=\"0,"); at != std::string::npos; at = svg.find("points=\"0,", at + 1))
        if (svg.compare(svg.find(' ', at) + 1, 4, "390,") == 0) ++rails;
      EXPECT_EQ(rails, 3u) << svg;
    }
    datora::FreeSymbolDrawBuffers();
    ASSERT_TRUE(DeleteFileA(kDeviceStore));
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(kDeviceUnit, kDataFolder, "Keszulek", levels, common::kDeviceSignature), 0);
    DataBaseUnitClose(kDeviceUnit);
  }
}

// Button 1238 through "ThreadKepBox": every type of the tree gets its picture, the progress runs
// over the types, and the editor's preview shows the current type's picture again afterwards.
TEST_F(GraphicsRefreshTest, TheEditorsButtonRefreshesEveryTypeAndShowsTheCurrentOneAgain) {
  MakeCircuitStore();
  MakeTypes({{"B16", 1}, {"C16", 3}});
  std::string preview;
  int total = 0;
  RunDevices({PickRow(datora::kTypeList, 0), ClickOn(1238), RunCode([&](HWND) {
                total = common::PageRun().total;
                const datora::SymbolDrawBuffers& b = datora::DrawBuffers();
                preview.assign(b.data, static_cast<size_t>(b.state.usedLength + DC_STORE_PREFIX_BYTES));
              })},
             [] {
               standin::ui::AnswerNextBox(IDOK);
               AnswerNextDialog("ThreadKepBox", 0);
             });
  EXPECT_EQ(total, 2);
  const std::string first = TypeSegment(1, 7), second = TypeSegment(2, 7);
  ASSERT_GT(first.size(), 13u);
  ASSERT_GT(second.size(), first.size()) << "three parts against one";
  EXPECT_EQ(preview, first) << "the current type's picture read again";
  EXPECT_EQ(datora::WorkerRunning().load(), 0);
}

// The graphics refresh killed (SIGKILL) in the middle: a child gives the type another number of
// parts and refreshes the pictures round after round, the store committed after each. Whenever
// the kill lands, the stored picture is the one of the stored structure: the refresh writes inside
// the store's own batch, and a commit takes the structure and its picture together.
class GraphicsRefreshKillTest : public GraphicsRefreshTest {
 protected:
  static void WriteParts(int parts) {
    DeviceConnectPointList& list = common::DeviceConnectPoints();
    memset(&list, 0, sizeof list);
    list.count = static_cast<int16_t>(parts);
    for (int p = 0; p < parts; ++p) {
      list.items[p].symbol_number = 1;
      strcpy(list.items[p].points[0].name, "13");
      strcpy(list.items[p].points[1].name, "14");
    }
    WriteDeviceSymbolConnectPoints(kDeviceUnit, 1, 0);
  }
};

TEST_F(GraphicsRefreshKillTest, AKilledRefreshLeavesThePictureOfTheStoredStructure) {
  MakeCircuitStore();
  MakeTypes({{"B16", 1}});
  // The picture's length for 1 to 4 parts, and the store starting with the picture of one part.
  std::map<int, size_t> lengths;
  for (int parts : {2, 3, 4, 1}) {
    OpenDevicesForWriting();
    WriteParts(parts);
    DataBaseUnitClose(kDeviceUnit);
    RunRefreshPass();
    datora::FreeSymbolDrawBuffers();
    lengths[parts] = TypeSegment(1, 7).size();
  }
  ASSERT_EQ(lengths.size(), 4u);
  ASSERT_LT(lengths[1], lengths[2]);
  int next = 1;
  for (int i = 0; i < 6; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 30000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 2));
    const int started = testsupport::KillWhileWriting(
        [](int round) {
          static bool opened = false;
          if (!opened) {
            if (DataBaseUnitOpen(kDeviceUnit, kDeviceStore, 1) < 0 || datora::CreateSymbolDrawBuffers() != 1) return false;
            common::MasterData().currentUnit = kDeviceUnit;
            datora::DeviceTree().unit = kDeviceUnit;
            opened = true;
          }
          WriteParts(1 + round % 4);
          datora::RefreshAllDeviceTypeGraphics();
          return DataBaseUnitCloseOpen(kDeviceUnit) >= 0;
        },
        1 + i % 2, pause, next);
    next += 1000;
    ASSERT_GE(started, 1 + i % 2) << "the child ended before the kill";
    const std::string list = TypeSegment(1, 4);
    ASSERT_GE(list.size(), 4u);
    int16_t parts = 0;
    memcpy(&parts, list.data(), 2);
    ASSERT_TRUE(lengths.count(parts)) << parts;
    EXPECT_EQ(TypeSegment(1, 7).size(), lengths[parts]) << parts << " parts stored";
  }
}

TEST_F(CheckRunsTest, AClearedRunFlagVisitsNothing) {
  MakeDevices({{1, "16A\t1P"}});
  datora::Application()->OperationRunFlag = 0;
  RunDevicePass();
  OpenDevicesForReading();
  EXPECT_EQ(Segment(4, 1, 1), "");
  EXPECT_EQ(Segment(4, 1, 3), "");
}

// The stop button clears the run flag while the pass runs (here: when the bar has moved past the
// second element): the pass ends at its next element, and what it wrote stays.
LRESULT CALLBACK StoppingBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PBM_SETPOS && common::PageRun().counter >= 2) datora::Application()->OperationRunFlag = 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(CheckRunsTest, TheStopEndsThePassAtItsNextElementAndKeepsWhatWasWritten) {
  MakeDevices({{1, "16A\t1P"}, {2, "20A\t1P"}, {3, "25A\t1P"}});
  WNDCLASSA type = {};
  type.lpfnWndProc = StoppingBarProc;
  type.lpszClassName = "StoppingBar";
  RegisterClassA(&type);
  HWND bar = CreateWindowExA(0, "StoppingBar", "", WS_POPUP, 0, 0, 100, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(bar, nullptr);
  common::PageRun().bar = bar;
  RunDevicePass();
  common::PageRun().bar = nullptr;
  DestroyWindow(bar);
  OpenDevicesForReading();
  EXPECT_EQ(CodeOf(4, 1), "X-D-00001");
  EXPECT_EQ(CodeOf(4, 2), "X-D-00002");
  EXPECT_EQ(CodeOf(4, 3), "") << "not visited";
  EXPECT_EQ(Segment(4, 3, 3), "");
  EXPECT_EQ(common::PageRun().counter, 2);
}

TEST_F(CheckRunsTest, MaterialsGetTheirCodeAndGroupedDescription) {
  Build(42);
  OpenForWriting();
  AnyagSzamKI(kMaterialUnit, 3, 42, "X-M-00017");
  AnyagSzamKI(kMaterialUnit, 3, 41, "M-123");
  common::MasterData().currentUnit = kMaterialUnit;
  datora::CheckMaterialData();
  CloseStore();
  OpenForReading();
  EXPECT_EQ(CodeOf(3, 42), "X-M-00042");
  EXPECT_EQ(CodeOf(3, 41), "M-123");
  EXPECT_STREQ(CostOf(3, 42).text, "S\r\n   M42") << "the name of the material's group";
}

TEST_F(CheckRunsTest, AnInternalCableRecordGetsTheUnitMAndAManualOneIsNotWritten) {
  constexpr int kCableUnit = 8;
  const short levels[] = {1, 128, 8192, 0};
  common::MasterData().currentKind = 7;
  ASSERT_GE(CreateMasterDataFile(kCableUnit, kDataFolder, "Kabelek", levels, common::kCableSignature), 0);
  DataBaseNameWrite(kCableUnit, 1, 1, "NYM");
  const int16_t group = 1;
  for (int cable : {1, 2}) {
    DataBaseNameWrite(kCableUnit, 2, cable, cable == 1 ? "3x1,5" : "5x2,5");
    DataBaseSetSegmens(kCableUnit, 2, cable, 3);
    DataBaseSegmensWrite(kCableUnit, 2, cable, 2, &group, 2);
  }
  PutCost(kCableUnit, 2, 1, 1, "old");
  PutCost(kCableUnit, 2, 2, 0, "manual");
  common::MasterData().currentUnit = kCableUnit;
  datora::CheckCableData();
  DataBaseUnitClose(kCableUnit);
  ASSERT_GE(DataBaseUnitOpen(kReadUnit, "C:\\ZarvoWin32\\Data\\Kabelek.Msf", 0), 0);
  const CostDataRecord internal = CostOf(2, 1), manual = CostOf(2, 2);
  EXPECT_STREQ(internal.quantityUnit, "m");
  EXPECT_STREQ(internal.text, "K\xe1" "bel:  NYM / 3x1,5");
  EXPECT_STREQ(manual.quantityUnit, "db");
  EXPECT_STREQ(manual.text, "manual");
  EXPECT_STREQ(Segment(2, 1, 1).c_str() + 6, "X-C-00001") << "the code field of the cable type record";
}

TEST_F(CheckRunsTest, TheErrorLineHasItsLabelCodeAndText) {
  EXPECT_EQ(datora::CheckErrorLine(5, "Segment missing"), "      :[   5]: Segment missing");
  EXPECT_EQ(datora::CheckErrorLine(0, "text"), "             text");
  EXPECT_EQ(datora::CheckErrorLine(-1234, "x"), "      :[-1234]: x");
  const size_t before = drawcore::MessageLog().size();
  const int beeps = Beeps();
  datora::ShowCheckErrorLine(5, "shown");
  ASSERT_EQ(drawcore::MessageLog().size(), before + 1);
  EXPECT_EQ(drawcore::MessageLog().back().text, "      :[   5]: shown");
  EXPECT_EQ(Beeps(), beeps + 1);
  datora::CheckRun().errors = 0;
  datora::ShowCheckErrorLine(5, "quiet");
  EXPECT_EQ(drawcore::MessageLog().size(), before + 1) << "errors switched off";
  EXPECT_EQ(Beeps(), beeps + 1);
}

TEST_F(CheckRunsTest, TheEditorsButtonRunsTheCheckBehindItsProgressDialog) {
  RunDevices({ClickOn(1603), ClickOn(1303), ClickOn(1623), TypeText(1628, "In"), ClickOn(1634), ClickOn(1657)}, [] {
    Name("M");
    Name("G");
    Name("N");
    Name("T");
    AnswerNextDialog("SetAdat1Box", IDOK, {TypeText(1665, "16A")});
  });
  OpenDevicesForWriting();
  AnyagSzamKI(kDeviceUnit, 4, 1, "X-Q");
  DataBaseUnitClose(kDeviceUnit);
  standin::ui::ClearEvents();
  RunDevices({ClickOn(1231)}, [] {
    standin::ui::AnswerNextBox(IDOK);
    AnswerNextDialog("ThreadBox", 0);
  });
  OpenDevicesForReading();
  EXPECT_EQ(CodeOf(4, 1), "X-D-00001");
  EXPECT_EQ(datora::WorkerRunning().load(), 0);
  DataBaseUnitClose(kReadUnit);

  // While a run is going the button only beeps.
  datora::WorkerRunning() = 1;
  int beeps = 0;
  standin::ui::ClearEvents();
  RunDevices({standin::ui::RunCode([&](HWND) { beeps = Beeps(); }), ClickOn(1231),
              standin::ui::RunCode([&](HWND) { beeps = Beeps() - beeps; })},
             [] { standin::ui::AnswerNextBox(IDOK); });
  datora::WorkerRunning() = 0;
  EXPECT_EQ(beeps, 1);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "ThreadBox");
}

// The check run killed (SIGKILL) in the middle of a pass: a child renames the device name and runs
// the device pass round after round, the store flushed after each. Whenever the kill lands, every
// datum's description follows the device name as the store keeps it: the pass's writes reach the
// store together with the rename, never a part of them.
class CheckRunsKillTest : public CheckRunsTest {};

TEST_F(CheckRunsKillTest, AKilledPassLeavesEveryDescriptionWithTheStoredName) {
  std::vector<std::pair<int, const char*>> data;
  for (int e = 1; e <= 60; ++e) data.push_back({e, "16A\t1P"});
  MakeDevices(data);
  int next = 1;
  for (int i = 0; i < 6; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 2));
    const int started = testsupport::KillWhileWriting(
        [](int round) {
          static bool opened = false;
          if (!opened && DataBaseUnitOpen(kDeviceUnit, kDeviceStore, 1) < 0) return false;
          opened = true;
          common::MasterData().currentUnit = kDeviceUnit;
          datora::DeviceTree().unit = kDeviceUnit;
          const std::string name = "Name" + std::to_string(round);
          if (DataBaseNameWrite(kDeviceUnit, 2, 1, name.c_str()) < 0) return false;
          datora::CheckDeviceData();
          return DataBaseUnitCloseOpen(kDeviceUnit) >= 0;
        },
        1 + i % 2, pause, next);
    next += 1000;
    ASSERT_GE(started, 1 + i % 2) << "the child ended before the kill";
    OpenDevicesForReading();
    char name[40] = {0};
    ASSERT_GE(DataBaseNameRead(kReadUnit, 2, 1, name, sizeof name), 0);
    const std::string head = std::string(name) + ":B16\r\n";
    for (int e = 1; e <= 60; ++e) {
      const std::string text = CostOf(4, e).text;
      if (std::string(name).rfind("Name", 0) != 0) {
        // Killed before the first round's commit: no datum has a description yet.
        EXPECT_EQ(text, "") << e;
        continue;
      }
      ASSERT_EQ(text.rfind(head, 0), 0u) << e << ": " << text;
      EXPECT_EQ(CodeOf(4, e), "X-D-" + std::string(5 - std::to_string(e).size(), '0') + std::to_string(e));
    }
    DataBaseUnitClose(kReadUnit);
  }
}

}  // namespace
}  // namespace datoratest
