// The device qualification's candidates and run: each device type's state from its symbols and
// their stored assignments (a certified symbol whose frame does not fit is no replacement), one
// read per own symbol however many types use it, the filters and their counts, the replacement of
// a replaceable type's symbol lists in the device store, and a placed part taking the certified
// symbol with its frame's places (left whole when the certified frame is missing).
#include <gtest/gtest.h>

#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "devices/device_tree.h"
#include "qualification/device_qualification.h"
#include "qualification_fixture.h"

namespace datoratest {
namespace {

using datora::DeviceQualification;

constexpr int kDevices = 2;

class DeviceQualificationTest : public QualificationFixture {
 public:
  void SetUp() override {
    QualificationFixture::SetUp();
    common::MasterData().currentKind = 6;
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(kDevices, "C:\\ZarvoWin32\\Data\\", "Keszulek", levels, common::kDeviceSignature), 0);
    datora::DeviceTree() = datora::DeviceTreeState();
    DeviceQualification().ClearCaches();
    datora::DeviceQualificationState& q = DeviceQualification();
    q.deviceUnit = kDevices;
    q.circuitUnit = kOwnUnit;
    q.certifiedUnit = kCertifiedUnit;
    q.filter = 0;
    q.boxSwitch = true;
    // Own symbols 17 (frame 3) and 18 (frame 3); certified 305 (frame 3, fits) and 306 (frame 4,
    // another surface); 17 is assigned to 305, 18 to 306.
    AddFrame(kOwnUnit, 3, "K3", Frame(20, 0));
    AddFrame(kCertifiedUnit, 3, "K3", Frame(20, 0));
    AddFrame(kCertifiedUnit, 4, "K4", Frame(40, 0));
    AddSymbol(kOwnUnit, 2, 17, "S17", 3, TwoLines());
    AddSymbol(kOwnUnit, 2, 18, "S18", 3, TwoLines());
    AddSymbol(kCertifiedUnit, 2, 305, "C305", 3, TwoLines());
    AddSymbol(kCertifiedUnit, 2, 306, "C306", 4, TwoLines());
    WriteLists();
    Store(1, 17, 305, datora::AssignAutomatic);
    Store(1, 18, 306, datora::AssignAutomatic);
  }
  void TearDown() override {
    DeviceQualification().ClearCaches();
    DataBaseUnitClose(kDevices);
    QualificationFixture::TearDown();
  }
  static void WriteList(int level, int element, const char* tag, int itemSize, const std::vector<std::pair<int, std::string>>& items) {
    std::vector<uint8_t> b(static_cast<size_t>(15 + itemSize * 129), 0);
    for (size_t i = 0; i < items.size(); ++i) {
      uint8_t* at = b.data() + 15 + i * static_cast<size_t>(itemSize);
      const int16_t n = static_cast<int16_t>(items[i].first);
      memcpy(at, &n, 2);
      snprintf(reinterpret_cast<char*>(at + 2), 30, "%s", items[i].second.c_str());
    }
    DataNameListKI_Version(kDevices, level, itemSize, b.data(), element, static_cast<int>(items.size()), tag, 15);
  }
  // One main group, one group, one device name with the types, each with its circuit symbols and
  // box points.
  static void Types(const std::vector<std::pair<std::vector<int>, int>>& types) {
    WriteList(0, 1, "NameList_V10.0", 39, {{2, "M"}});
    WriteList(0, 2, "NameList_V10.0", 39, {{1, "G"}});
    WriteList(1, 1, "NameList_V10.0", 39, {{1, "N"}});
    std::vector<std::pair<int, std::string>> entries;
    for (size_t t = 0; t < types.size(); ++t) {
      const int element = static_cast<int>(t + 1);
      entries.push_back({element, "T" + std::to_string(element)});
      DataBaseSetSegmens(kDevices, 3, element, 12);
      DeviceConnectPointList& list = common::DeviceConnectPoints();
      memset(&list, 0, sizeof list);
      list.count = static_cast<int16_t>(types[t].first.size());
      for (size_t i = 0; i < types[t].first.size(); ++i) list.items[i].symbol_number = static_cast<int16_t>(types[t].first[i]);
      WriteDeviceSymbolConnectPoints(kDevices, element, 0);
      BoxConnectPointList& box = common::BoxConnectPoints();
      memset(&box, 0, sizeof box);
      box.count = static_cast<int16_t>(types[t].second);
      WriteDeviceBoxConnectPoints(kDevices, element, 0);
    }
    WriteList(2, 1, "TypeList_V10.0", 43, entries);
  }
  static std::vector<int> States() {
    datora::BuildDeviceTypeList(kDevices);
    std::vector<int> out;
    for (const datora::DeviceTypeCandidate& c : DeviceQualification().candidates) out.push_back(c.state);
    return out;
  }
};

TEST_F(DeviceQualificationTest, EachTypesStateFollowsWhatItsSymbolsCanBeReplacedBy) {
  Types({{{2049 + 304}, 0},   // certified 305 with its drawing: already replaced
         {{17}, 0},           // assigned to 305, which fits: replaceable
         {{18}, 0},           // assigned to 306, whose frame does not fit: not replaceable
         {{17, 18}, 0},       // one of two: partly
         {{}, 3},             // box points only: nothing to replace
         {{19}, 0}});         // no assignment
  EXPECT_EQ(States(), (std::vector<int>{4, 2, 0, 1, 4, 0}));
  const datora::DeviceQualificationState& q = DeviceQualification();
  EXPECT_EQ(q.circuit[18].certified, 0) << "an assignment whose frame does not fit is not kept";
  EXPECT_EQ(q.candidates[1].typeName, "T2");
  EXPECT_EQ(q.candidates[1].deviceNameText, "N");
  EXPECT_EQ(q.candidates[4].boxTerminalCount, 3);
  EXPECT_TRUE(datora::PassesDeviceFilter(q.candidates[4], 0, true));
  EXPECT_FALSE(datora::PassesDeviceFilter(q.candidates[4], 0, false)) << "a box-only type without the box switch";
  EXPECT_TRUE(datora::PassesDeviceFilter(q.candidates[2], 3, true));
  EXPECT_TRUE(datora::PassesDeviceFilter(q.candidates[3], 3, true));
  EXPECT_FALSE(datora::PassesDeviceFilter(q.candidates[1], 3, true));
  const std::vector<std::string> texts = datora::DeviceFilterTexts(DeviceQualification());
  EXPECT_EQ(texts[0], "Mind [6db 100%]");
  EXPECT_EQ(texts[1], "Csak azok, amelyek most helyettes\xedthet\xf5k [1db 17%]");
  EXPECT_EQ(texts[4], "A doboz fel\xe9p\xedt\xe9s\xfb" "ek is [1db 17%]");
}

TEST_F(DeviceQualificationTest, AnOwnSymbolUsedByManyTypesIsReadOnce) {
  std::vector<std::pair<std::vector<int>, int>> types(50, {{17}, 0});
  Types(types);
  const std::vector<int> states = States();
  EXPECT_EQ(states, std::vector<int>(50, 2));
  EXPECT_EQ(DeviceQualification().assignmentReads, 1);
  EXPECT_EQ(DeviceQualification().drawingReads, 2) << "the own drawing and its certified one";
}

TEST_F(DeviceQualificationTest, TheRunWritesTheCertifiedNumbersOfAReplaceableTypeOnly) {
  Types({{{17}, 0}, {{18}, 0}});
  ASSERT_EQ(States(), (std::vector<int>{2, 0}));
  datora::ReplaceDeviceTypeSymbols(kDevices, false);
  ReadDeviceSymbolConnectPoints(kDevices, 1);
  ASSERT_EQ(common::DeviceConnectPoints().count, 1);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 2353) << "own 17 becomes certified 305 + 2048";
  ReadDeviceSymbolConnectPoints(kDevices, 2);
  EXPECT_EQ(common::DeviceConnectPoints().items[0].symbol_number, 18) << "a type that is not replaceable stays";
  // The next list sees the replaced type as replaced.
  DeviceQualification().ClearCaches();
  DeviceQualification().certifiedUnit = kCertifiedUnit;
  EXPECT_EQ(States(), (std::vector<int>{4, 0})) << "the replaced type is replaced at the next opening";
}

TEST_F(DeviceQualificationTest, APlacedPartTakesTheCertifiedSymbolWithItsFramesPlacesOrStaysWhole) {
  Types({{{17}, 0}});
  States();
  datora::DeviceQualificationState& q = DeviceQualification();
  // The certified frame's places of rotation 0, recognisable.
  ASSERT_GE(q.drawingIndex[2048 + 305], 0);
  const int frame = q.certifiedDrawings[static_cast<size_t>(q.drawingIndex[2048 + 305])].framePosition;
  ASSERT_GE(frame, 0);
  SymbolFrameRecord& f = q.certifiedFrames[static_cast<size_t>(frame)].frame;
  f.connectPointCount = 1;
  f.deviceSign[0].x = 7.5f;
  f.connectPoints[0].position[0][0] = 2.5f;
  f.connectPoints[0].position[1][0] = 9.0f;
  DevicePartTable& parts = common::CurrentParts();
  memset(&parts, 0, sizeof parts);
  parts.parts[0].symbolNumber = 17;
  parts.parts[0].rotation = 7;  // read as rotation 0
  parts.parts[1].symbolNumber = 17;
  parts.parts[1].rotation = 1;
  parts.parts[2].symbolNumber = 18;  // no replacement
  datora::UpdateDevicePartSymbols(1, 0, 3);
  EXPECT_EQ(parts.parts[0].symbolNumber, 2353);
  EXPECT_FLOAT_EQ(parts.parts[0].signX, 7.5f);
  EXPECT_FLOAT_EQ(parts.parts[0].terminals[0].x, 2.5f);
  EXPECT_FLOAT_EQ(parts.parts[1].terminals[0].x, 9.0f) << "the places of the part's own rotation";
  EXPECT_EQ(parts.parts[2].symbolNumber, 18);

  // Without the certified frame the part is left whole, and the later parts are still done.
  q.certifiedDrawings[static_cast<size_t>(q.drawingIndex[2048 + 305])].framePosition = -1;
  memset(&parts, 0, sizeof parts);
  parts.parts[0].symbolNumber = 17;
  parts.parts[0].signX = 1.0f;
  datora::UpdateDevicePartSymbols(1, 0, 1);
  EXPECT_EQ(parts.parts[0].symbolNumber, 17);
  EXPECT_FLOAT_EQ(parts.parts[0].signX, 1.0f);
}

}  // namespace
}  // namespace datoratest
