// The device editor's writers killed (SIGKILL) in the middle of a round, in a child that calls them
// round after round: the type copy leaves every listed type with its structures and every listed
// datum of it with its name and generated code; the box points and the box designation list are
// each a whole record of one round.
#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/box_designations.h"
#include "devices/type_copy.h"
#include "devices_fixture.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

constexpr char kDeviceWritersKillSymbolStore[] = "C:\\ZarvoWin32\\Data\\Radadevo.Msf";
constexpr int kDeviceWritersKillSymbolUnit = 4;

useconds_t Pause(int i) { return static_cast<useconds_t>((i * 15013) % 60000); }

// Eight kills, each after 1 to 3 started rounds and a pause of its own, of a child that opens the
// store once and then runs `round`; `before` runs ahead of each kill, `check` after it. Every
// kill's rounds are numbered from a thousand on past the last's.
void KillEightTimes(const char* store, int unit, bool (*round)(int), const std::function<void()>& before,
                    const std::function<void()>& check) {
  static const char* path = nullptr;
  static int storeUnit = 0;
  static bool (*write)(int) = nullptr;
  path = store;
  storeUnit = unit;
  write = round;
  for (int i = 0; i < 8; ++i) {
    if (before) before();
    SCOPED_TRACE("killed " + std::to_string(Pause(i)) + " us after round " + std::to_string(1 + i % 3));
    const int started = testsupport::KillWhileWriting(
        [](int r) {
          static bool opened = false;
          if (!opened && DataBaseUnitOpen(storeUnit, path, 1) < 0) return false;
          opened = true;
          return write(r);
        },
        1 + i % 3, Pause(i), 1 + 1000 * i);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    check();
  }
}

class DeviceWritersKillTest : public DevicesFixture {
 public:
  void SetUp() override {
    DevicesFixture::SetUp();
    BuildTree({{1}});
  }
  void TearDown() override {
    datora::DeviceTree() = datora::DeviceTreeState();
    DevicesFixture::TearDown();
  }

  // Type 1 "B16" below device name 1 with two box points and the nominal data "16A" and "20A".
  static void MakeType() {
    OpenDevicesForWriting();
    datora::DeviceTreeState& t = datora::DeviceTree();
    t.unit = kDeviceUnit;
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 12), 0);
    ASSERT_GE(DataBaseNameWrite(kDeviceUnit, 3, 1, "B16"), 0);
    ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 2, 1), 0);
    BoxConnectPointList& box = common::BoxConnectPoints();
    memset(&box, 0, sizeof box);
    box.count = 2;
    strcpy(box.items[0].name, "X1");
    strcpy(box.items[1].name, "X2");
    ASSERT_GE(WriteDeviceBoxConnectPoints(kDeviceUnit, 1, 1), 0);
    static datora::NominalList data;
    memset(&data, 0, sizeof data);
    const char* texts[] = {"16A", "20A"};
    for (int i = 0; i < 2; ++i) {
      const int element = 4 + i;
      ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, element, 3), 0);
      ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 4, element, 2, 1), 0);
      ASSERT_GE(DataBaseNameWrite(kDeviceUnit, 4, element, texts[i]), 0);
      data.entries[i].element = static_cast<int16_t>(element);
      strcpy(data.entries[i].text, texts[i]);
    }
    ASSERT_GE(datora::WriteDeviceListOf(datora::kNominals, 1, &data, 2), 0);
    static datora::DeviceTypeList types;
    memset(&types, 0, sizeof types);
    types.entries[0].element = 1;
    strcpy(types.entries[0].name, "B16");
    ASSERT_GE(datora::WriteDeviceListOf(datora::kDeviceTypes, 1, &types, 1), 0);
    DataBaseUnitClose(kDeviceUnit);
    datora::DeviceTree() = datora::DeviceTreeState();
  }

  // In the child: the editor's tree on type 1 of device name 1, its lists read from the store.
  static bool SelectSourceType() {
    static datora::DeviceTypeList types;
    static datora::NominalList nominals;
    datora::DeviceTreeState& t = datora::DeviceTree();
    t.unit = kDeviceUnit;
    t.types = &types;
    t.nominals = &nominals;
    t.selection.deviceName = 1;
    t.counts[datora::kDeviceTypes] = datora::ReadDeviceListOf(datora::kDeviceTypes, 1, &types);
    t.counts[datora::kNominals] = datora::ReadDeviceListOf(datora::kNominals, 1, &nominals);
    t.selection.deviceType = 1;
    strcpy(t.selection.typeName, "B16");
    return t.counts[datora::kDeviceTypes] >= 1 && t.counts[datora::kNominals] == 2;
  }

  // Every type the device name lists: its name, its two box points whole, and each datum it
  // lists with its name, its parent and its own generated code.
  static void CheckListedTypes() {
    OpenDevicesForReading();
    datora::DeviceTreeState& t = datora::DeviceTree();
    t.unit = kReadUnit;
    static datora::DeviceTypeList types;
    const int count = datora::ReadDeviceListOf(datora::kDeviceTypes, 1, &types);
    ASSERT_GE(count, 1);
    for (int i = 0; i < count; ++i) {
      const int type = types.entries[i].element;
      SCOPED_TRACE(types.entries[i].name);
      EXPECT_EQ(StoredName(3, type), types.entries[i].name);
      EXPECT_EQ(Segment(3, type, 3).size(), 2u * 123 + 8) << "the box points whole";
      static datora::NominalList data;
      const int rows = datora::ReadDeviceListOf(datora::kNominals, type, &data);
      EXPECT_EQ(rows, 2);
      for (int r = 0; r < rows; ++r) {
        const int element = data.entries[r].element;
        EXPECT_EQ(StoredName(4, element), data.entries[r].text);
        int16_t parent = 0;
        memcpy(&parent, Segment(4, element, 2).data(), sizeof parent);
        EXPECT_EQ(parent, type);
        if (type != 1) {
          char code[16];
          snprintf(code, sizeof code, "X-D-%05i", element);
          EXPECT_EQ(std::string(Segment(4, element, 1).c_str()), code);
        }
      }
    }
    DataBaseUnitClose(kReadUnit);
    datora::DeviceTree() = datora::DeviceTreeState();
  }
};

bool CopyRound(int round) {
  if (!DeviceWritersKillTest::SelectSourceType()) return false;
  // A device name holds at most 128 types: a full list only waits for the kill.
  if (datora::DeviceTree().counts[datora::kDeviceTypes] >= 120) return true;
  const std::string name = "C" + std::to_string(round);
  return datora::CopyDeviceTypeInStore(nullptr, name.c_str()) >= 1;
}

TEST_F(DeviceWritersKillTest, AKilledTypeCopyListsOnlyWholeTypesAndData) {
  MakeType();
  const std::string pristine = root->ReadFile("ZarvoWin32/Data/Keszulek.Msf");
  ASSERT_FALSE(pristine.empty());
  // Every kill on the same store: what the killed writer left beside it goes too.
  KillEightTimes(kDeviceStore, kDeviceUnit, CopyRound, [&] {
    for (const char* left : {"-journal", "-wal", "-shm"}) DeleteFileA((std::string(kDeviceStore) + left).c_str());
    root->WriteFile("ZarvoWin32/Data/Keszulek.Msf", pristine);
  }, CheckListedTypes);
}

// The record of a round: 1 + round % 37 points named "R<round>-<i>".
bool WriteBoxRound(int round) {
  BoxConnectPointList& box = common::BoxConnectPoints();
  memset(&box, 0, sizeof box);
  box.count = static_cast<int16_t>(1 + round % 37);
  for (int i = 0; i < box.count; ++i) snprintf(box.items[i].name, sizeof box.items[i].name, "R%i-%i", round, i);
  return WriteDeviceBoxConnectPoints(kDeviceUnit, 1, 1) >= 0;
}

TEST_F(DeviceWritersKillTest, AKilledBoxPointWriteLeavesOneRoundsWholeRecord) {
  MakeType();
  KillEightTimes(kDeviceStore, kDeviceUnit, WriteBoxRound, nullptr, [] {
    OpenDevicesForReading();
    const std::string raw = Segment(3, 1, 3);
    DataBaseUnitClose(kReadUnit);
    ASSERT_GE(raw.size(), 8u);
    int16_t count = 0;
    memcpy(&count, raw.data(), sizeof count);
    EXPECT_EQ(raw.size(), static_cast<size_t>(count) * 123 + 8) << "count x 123 + 8 bytes";
    if (raw.compare(8, 2, "X1") == 0) {
      EXPECT_EQ(count, 2) << "the record from before the first round";
      return;
    }
    int round = -1, index = -1;
    ASSERT_EQ(sscanf(raw.c_str() + 8, "R%d-%d", &round, &index), 2);
    for (int k = 0; k < count; ++k) {
      char name[16];
      snprintf(name, sizeof name, "R%i-%i", round, k);
      EXPECT_STREQ(raw.c_str() + 8 + 123 * k, name) << "every point of the same round";
    }
    EXPECT_EQ(count, 1 + round % 37) << "the count of that round";
  });
}

// 1 + round % 10 codes "<letter><two digits of the round>".
bool WriteDesignationRound(int round) {
  ElementIntList list = {};
  list.count = static_cast<int16_t>(1 + round % 10);
  for (int k = 0; k < list.count; ++k) snprintf(list.entries[k], sizeof list.entries[k], "%c%02u", 'A' + k, static_cast<unsigned>(round) % 100u);
  return datora::StoreBoxDesignationList(kDeviceWritersKillSymbolUnit, list) >= 0;
}

TEST_F(DeviceWritersKillTest, AKilledDesignationWriteLeavesOneRoundsWholeList) {
  const short levels[] = {2, 2048, 1024, 0};
  ASSERT_GE(CreateMasterDataFile(kDeviceWritersKillSymbolUnit, kDataFolder, "Radadevo", levels, common::kCircuitSymbolSignature), 0);
  DataBaseUnitClose(kDeviceWritersKillSymbolUnit);
  KillEightTimes(kDeviceWritersKillSymbolStore, kDeviceWritersKillSymbolUnit, WriteDesignationRound, nullptr, [] {
    ASSERT_GE(DataBaseUnitOpen(kReadUnit, kDeviceWritersKillSymbolStore, 0), 0);
    const std::string raw = Segment(0, 2, 2);
    DataBaseUnitClose(kReadUnit);
    if (raw.empty()) return;  // killed before the first round's list
    int16_t count = 0;
    memcpy(&count, raw.data(), sizeof count);
    ASSERT_GE(count, 1);
    EXPECT_EQ(raw.size(), static_cast<size_t>(count) * 4 + 2) << "count x 4 + 2 bytes";
    const std::string digits = raw.substr(3, 2);
    for (int k = 0; k < count; ++k) {
      const std::string code = std::string(1, static_cast<char>('A' + k)) + digits;
      EXPECT_STREQ(raw.c_str() + 2 + 4 * k, code.c_str()) << "every code of the same round";
    }
    EXPECT_EQ(count, 1 + std::stoi(digits) % 10) << "the count of that round";
  });
}

}  // namespace
}  // namespace datoratest
