// The symbol lists of a taken-over device type re-mapped by name into the target's symbol stores:
// the frame comparison with its messages and the point order it gives, the circuit list with its
// point names following the target frame, and the rebuilt single-line list, where certified
// symbols keep their numbers and places.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <hubrix/qualified.h>
#include <testsupport/hubrix_double/hubrix_double.h>
#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/device_symbol_remap.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

constexpr char kSourceFolder[] = "C:\\ZarvoWin32\\Forras\\";

// A frame of three points on the 5-unit grid; the points' pairs differ per view.
SymbolFrameRecord Frame() {
  SymbolFrameRecord f = {};
  f.connectPointCount = 3;
  for (int v = 0; v < 4; ++v) {
    f.frame.left[v] = 0;
    f.frame.lower[v] = 0;
    f.frame.right[v] = 20;
    f.frame.upper[v] = 30;
    for (int k = 0; k < 3; ++k) {
      f.connectPoints[k].position[v][0] = static_cast<float>(5 * k);
      f.connectPoints[k].position[v][1] = static_cast<float>(5 * v);
    }
  }
  return f;
}

// The same frame with its points in the order 2, 0, 1.
SymbolFrameRecord Turned() {
  const SymbolFrameRecord f = Frame();
  SymbolFrameRecord t = f;
  const int order[3] = {2, 0, 1};
  for (int k = 0; k < 3; ++k) t.connectPoints[k] = f.connectPoints[order[k]];
  return t;
}

TEST(SymbolRemapFrames, TheFirstDifferenceNamesTheMessageAndEqualFramesGiveThePointOrder) {
  struct Case {
    const char* what;
    void (*change)(SymbolFrameRecord&);
    int message;
  };
  const Case cases[] = {
      {"equal", [](SymbolFrameRecord&) {}, 0},
      {"a point fewer", [](SymbolFrameRecord& f) { f.connectPointCount = 2; }, 803},
      {"view 0 left", [](SymbolFrameRecord& f) { f.frame.left[0] = 5; }, 804},
      {"view 1 right", [](SymbolFrameRecord& f) { f.frame.right[1] = 25; }, 805},
      {"view 2 upper", [](SymbolFrameRecord& f) { f.frame.upper[2] = 35; }, 806},
      {"view 3 lower", [](SymbolFrameRecord& f) { f.frame.lower[3] = -5; }, 807},
      {"a point moved in view 0", [](SymbolFrameRecord& f) { f.connectPoints[1].position[0][0] = 50; }, 808},
      {"a point moved in view 3", [](SymbolFrameRecord& f) { f.connectPoints[2].position[3][1] = 50; }, 811},
  };
  for (const Case& c : cases) {
    SymbolFrameRecord target = Frame();
    c.change(target);
    int mapping[16];
    EXPECT_EQ(datora::CompareTakeOverFrames(Frame(), target, mapping), c.message) << c.what;
  }
  int mapping[16];
  ASSERT_EQ(datora::CompareTakeOverFrames(Frame(), Turned(), mapping), 0) << "the same points in another order";
  EXPECT_EQ(std::vector<int>(mapping, mapping + 3), (std::vector<int>{2, 0, 1}));
  DeviceConnectPoint item = {};
  item.pointCount = 3;
  strcpy(item.points[0].name, "A1");
  strcpy(item.points[1].name, "A2");
  strcpy(item.points[2].name, "PE");
  datora::ReorderPointNames(item, mapping);
  EXPECT_STREQ(item.points[0].name, "PE");
  EXPECT_STREQ(item.points[1].name, "A1");
  EXPECT_STREQ(item.points[2].name, "A2");
}

TEST(SymbolRemapFrames, ARebuiltSingleLineEntryIsTheNameCutTo28AndItsPosition) {
  EXPECT_EQ(datora::SingleLineEntryText("Motor", 1), "Motor - ( 1)");
  EXPECT_EQ(datora::SingleLineEntryText("A-very-long-single-line-symbol-name", 12), "A-very-long-single-line-symb - (12)");
}

class SymbolRemapTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    CreateDirectoryA(kSourceFolder, nullptr);
    OpenDevicesForWriting();
    for (int type : {1, 2}) ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, type, 12), 0);
    datora::SymbolRemapAsk() = datora::SymbolRemapAsking();
    run.sourceUnit = kDeviceUnit;
    run.sourceType = 2;
    run.sourceFolder = kSourceFolder;
    run.targetFolder = kDataFolder;
  }
  void TearDown() override {
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    for (int unit : {4, 5}) DataBaseUnitClose(unit);
    DevicesFixture::TearDown();
  }
  // A symbol store with the named symbols under their numbers; a circuit store gets frame 1 named
  // "K3" (the given record) and every symbol on it.
  static void Store(const char* folder, bool circuit, const std::vector<std::pair<int, const char*>>& symbols,
                    const SymbolFrameRecord* frame = nullptr) {
    const int unit = circuit ? 4 : 5;
    const short circuitLevels[] = {2, 2048, 1024, 0}, singleLevels[] = {1, 2048, 0};
    ASSERT_GE(CreateMasterDataFile(unit, folder, circuit ? "Radadevo" : "Egyvonal", circuit ? circuitLevels : singleLevels,
                                   circuit ? common::kCircuitSymbolSignature : common::kSingleLineSymbolSignature),
              0);
    if (frame) {
      ASSERT_GE(DataBaseSetSegmens(unit, 2, 1, 2), 0);
      ASSERT_GE(DataBaseNameWrite(unit, 2, 1, "K3"), 0);
      ASSERT_GE(DataBaseSegmensWrite(unit, 2, 1, 1, frame, sizeof *frame), 0);
    }
    common::MasterDataState& md = common::MasterData();
    md.symbolCount = static_cast<int>(symbols.size());
    ASSERT_EQ(AllocSymbolList(), 0);
    for (size_t i = 0; i < symbols.size(); ++i) {
      const int n = symbols[i].first;
      ASSERT_GE(DataBaseSetSegmens(unit, 1, n, 2), 0);
      ASSERT_GE(DataBaseNameWrite(unit, 1, n, symbols[i].second), 0);
      if (frame) {
        const int16_t one = 1;
        ASSERT_GE(DataBaseJellemzoWrite(unit, 1, n, &one, 1), 0);
      }
      md.symbolList[i].number = static_cast<int16_t>(n);
      strcpy(md.symbolList[i].name, symbols[i].second);
    }
    ASSERT_GE(WriteSymbolGroupList(unit, circuit ? 2 : 3, 0), 0);
    FreeSymbolList();
    DataBaseUnitClose(unit);
  }
  // The source type's list of the segment: (number, point names joined by ",").
  static void WriteList(bool circuit, const std::vector<std::pair<int, std::string>>& items) {
    DeviceConnectPointList& list = common::DeviceConnectPoints();
    memset(&list, 0, sizeof list);
    list.count = static_cast<int16_t>(items.size());
    memcpy(list.tag, "V9.00", 6);
    for (size_t i = 0; i < items.size(); ++i) {
      DeviceConnectPoint& item = list.items[i];
      item.symbol_number = static_cast<int16_t>(items[i].first);
      snprintf(item.name, sizeof item.name, "entry %i", static_cast<int>(i + 1));
      std::string names = items[i].second;
      int k = 0;
      for (size_t at = 0; !names.empty() && k < 16; ++k) {
        const size_t comma = names.find(',', at);
        strncpy(item.points[k].name, names.substr(at, comma - at).c_str(), 8);
        if (comma == std::string::npos) { ++k; break; }
        at = comma + 1;
      }
      item.pointCount = static_cast<int16_t>(k);
    }
    ASSERT_GE(circuit ? WriteDeviceSymbolConnectPoints(kDeviceUnit, 2, 1) : WriteDeviceSingleLineConnectPoints(kDeviceUnit, 2, 1), 0);
  }
  static std::vector<int> Messages() {
    std::vector<int> ids;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(static_cast<int>(c.numbers[2]));
    return ids;
  }
  datora::SymbolRemapRun run;
};

// The circuit list: a local symbol found by name gets the target's number and the target frame's
// point order, a certified one keeps its number.
TEST_F(SymbolRemapTest, CircuitSymbolsTakeTheTargetNumbersAndTheTargetFramesPointOrder) {
  const SymbolFrameRecord source = Frame(), target = Turned();
  Store(kSourceFolder, true, {{3, "Relay"}}, &source);
  Store(kDataFolder, true, {{9, "Relay"}}, &target);
  WriteList(true, {{3, "A1,A2,PE"}, {2050, "13,14"}});
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 20);
  ASSERT_EQ(datora::TakeOverCircuitSymbols(mainWindow, run), 0);
  const DeviceConnectPointList& list = common::DeviceConnectPoints();
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.items[0].symbol_number, 9);
  EXPECT_STREQ(list.items[0].points[0].name, "PE");
  EXPECT_STREQ(list.items[0].points[1].name, "A1");
  EXPECT_STREQ(list.items[0].points[2].name, "A2");
  EXPECT_EQ(list.items[1].symbol_number, 2050);
  EXPECT_STREQ(list.items[1].points[0].name, "13");
}

// A symbol missing by name, or on a frame that differs, stops the take-over after its message;
// a No to the frame message's question silences it, the symbol still fails.
TEST_F(SymbolRemapTest, AMissingSymbolOrADifferentFrameStopsTheTakeOver) {
  const SymbolFrameRecord source = Frame();
  SymbolFrameRecord wider = Frame();
  wider.frame.right[1] = 25;
  Store(kSourceFolder, true, {{3, "Relay"}, {4, "Lamp"}}, &source);
  Store(kDataFolder, true, {{9, "Relay"}}, &wider);
  WriteList(true, {{3, "A1,A2,PE"}, {4, "X1,X2,X3"}});
  standin::ui::AnswerNextBox(IDNO, "Tov\xe1\x62\x62i hiba");
  standin::ui::AnswerNextDialog("SzimbolListaBox", IDOK);
  EXPECT_EQ(datora::TakeOverCircuitSymbols(mainWindow, run), 1);
  EXPECT_EQ(Messages(), (std::vector<int>{-1, 814})) << "the frame of \"Relay\", then \"Lamp\" missing";
  EXPECT_FALSE(datora::SymbolRemapAsk().frameMismatch);
  EXPECT_TRUE(datora::SymbolRemapAsk().missingCircuit);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the failed symbols were listed";
  hubrix_double::Reset();
  standin::ui::AnswerNextDialog("SzimbolListaBox", IDOK);
  EXPECT_EQ(datora::TakeOverCircuitSymbols(mainWindow, run), 1);
  EXPECT_EQ(Messages(), (std::vector<int>{814})) << "the frame message stays silent";
}

// A certified circuit symbol keeps its number; its frame comes from the certified store, and a
// unit of that store outside 17..127 is logged and leaves the frame unset.
TEST_F(SymbolRemapTest, ACertifiedSymbolsFrameFromAWrongUnitIsLogged) {
  static QualifiedDataBaseTable table;
  memset(&table, 0, sizeof table);
  const int32_t wrongUnit = 5;
  memcpy(reinterpret_cast<uint8_t*>(&table) + 32, &wrongUnit, sizeof wrongUnit);
  ond->qualified_databases = &table;
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 20);
  WriteList(true, {{2050, "A1,A2"}});
  const int result = datora::TakeOverCircuitSymbols(mainWindow, run);
  ond->qualified_databases = nullptr;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 2050);
  const auto logs = hubrix_double::CallsOf("SystemLogMap");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].texts, (std::vector<std::string>{"\xc1ramutas szimb\xf3lum keret\xe9nek bet\xf6lt\xe9se: [2002]",
                                                      "'Min\xf5s\xedtett' szimb\xf3lum adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!"}));
}

TEST_F(SymbolRemapTest, ALocalCircuitSymbolIsNotCarriedIntoACertifiedTarget) {
  WriteList(true, {{3, "A1"}});
  run.certifiedTarget = true;
  EXPECT_EQ(datora::TakeOverCircuitSymbols(mainWindow, run), 1);
  EXPECT_EQ(Messages(), (std::vector<int>{820}));
  WriteList(true, {});
  EXPECT_EQ(datora::TakeOverCircuitSymbols(mainWindow, run), 0) << "a type without symbols passes at once";
}

// The single-line list rebuilt: the symbols found get the target numbers and "name - (n)" texts,
// a certified symbol keeps its number and its place, a missing one is left out after message 813.
TEST_F(SymbolRemapTest, TheRebuiltSingleLineListKeepsCertifiedSymbolsInTheirPlace) {
  Store(kSourceFolder, false, {{3, "Motor"}, {4, "Lamp"}, {5, "Gone"}});
  Store(kDataFolder, false, {{7, "Lamp"}, {9, "Motor"}});
  WriteList(false, {{3, "U"}, {2050, "N"}, {5, "L"}, {4, "V"}});
  datora::TakeOverSingleLineSymbols(mainWindow, run, kDeviceUnit, 1);
  EXPECT_EQ(Messages(), (std::vector<int>{813}));
  ReadDeviceSingleLineConnectPoints(kDeviceUnit, 1);
  const DeviceConnectPointList& list = common::DeviceConnectPoints();
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.items[0].symbol_number, 9);
  EXPECT_STREQ(list.items[0].name, "Motor - ( 1)");
  EXPECT_EQ(list.items[1].symbol_number, 2050);
  EXPECT_STREQ(list.items[1].name, "entry 2") << "the certified entry as it was";
  EXPECT_EQ(list.items[2].symbol_number, 7);
  EXPECT_STREQ(list.items[2].name, "Lamp - ( 3)");
  EXPECT_STREQ(list.items[2].points[0].name, "V");
}

TEST_F(SymbolRemapTest, WithoutLocalSymbolsTheSingleLineListIsCopiedAndIntoACertifiedTargetNotAtAll) {
  WriteList(false, {{2051, "N"}});
  datora::TakeOverSingleLineSymbols(mainWindow, run, kDeviceUnit, 1);
  ReadDeviceSingleLineConnectPoints(kDeviceUnit, 1);
  ASSERT_EQ(common::DeviceConnectPoints().count, 1);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 2051);

  WriteList(false, {{3, "U"}});
  ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 4), 0);
  run.certifiedTarget = true;
  datora::TakeOverSingleLineSymbols(mainWindow, run, kDeviceUnit, 1);
  EXPECT_EQ(Messages(), (std::vector<int>{821}));
  ReadDeviceSingleLineConnectPoints(kDeviceUnit, 1);
  EXPECT_EQ(common::DeviceConnectPoints().count, 0) << "nothing written";
}

}  // namespace
}  // namespace datoratest
