// The device store's writers killed (SIGKILL) in the middle of their work: a child moves a device
// name between two groups round after round and records its short code in the name-code index.
// Whenever the kill lands, the device name stands in the list of the group its parent link names
// (a move writes the target's list and the link before it takes the name out of the source), and
// the index reads whole with the name's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/device_name_data.h"
#include "devices_fixture.h"
#include "tabulon_testing.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

// The name-code index of the store as the shared reader loads it.
std::vector<NameCodeEntry> DeviceStoreKillLoadedNameCodes(int unit) {
  std::vector<NameCodeEntry> index;
  if (LoadNameCodeIndex(unit) >= 0) {
    const common::ElementRecordState& r = common::ElementRecords();
    index.assign(r.nameCodes, r.nameCodes + r.nameCodeCount);
  }
  FreeNameCodeIndex();
  return index;
}

class DeviceStoreKillTest : public DevicesFixture {
 protected:
  static bool WriteRound(int round) {
    datora::DeviceTreeState& t = datora::DeviceTree();
    t.unit = kDeviceUnit;
    // From the group its parent link names to the other one; after a move cut short between its
    // writes the other one may list it already, and the move goes on from there.
    int16_t parent = 0;
    int length = 0;
    if (DataBaseSegmensRead(kDeviceUnit, 2, 1, 2, &parent, sizeof parent, &length) < 0) return false;
    const int target = parent == 1 ? 2 : 1;
    if (datora::MoveDeviceElement(nullptr, datora::kDeviceNames, 1, "N1", parent, target) != 0) return false;
    const std::string code = std::to_string(round % 1000);
    if (RecordNameShortCode(kDeviceUnit, 1, code.c_str()) < 0) return false;
    return RecordNameShortCode(kDeviceUnit, 100 + round % 500, "X") >= 0;
  }

  static std::vector<int> Listed(int group) {
    std::vector<int> out;
    for (const std::string& entry : ListOf(1, group, 39)) out.push_back(std::stoi(entry));
    return out;
  }

  static void Check(bool withIndex = true) {
    OpenDevicesForReading();
    int16_t parent = 0;
    int length = 0;
    ASSERT_GE(DataBaseSegmensRead(kReadUnit, 2, 1, 2, &parent, sizeof parent, &length), 0);
    ASSERT_TRUE(parent == 1 || parent == 2);
    const std::vector<int> names = Listed(parent);
    EXPECT_NE(std::find(names.begin(), names.end(), 1), names.end()) << "the name stands in its parent's list";
    EXPECT_EQ(Count(1, parent), static_cast<int>(names.size()));
    const std::vector<NameCodeEntry> index = DeviceStoreKillLoadedNameCodes(kReadUnit);
    const int count = static_cast<int>(index.size());
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || index[i].element == 1;
    EXPECT_EQ(found, withIndex);
    DataBaseUnitClose(kReadUnit);
  }
};

TEST_F(DeviceStoreKillTest, AKilledMoveNeverLeavesTheNameOutsideItsParentsList) {
  BuildTree({{1, 0}});
  OpenDevicesForWriting();
  ASSERT_TRUE(WriteRound(0));
  DataBaseUnitClose(kDeviceUnit);
  int next = 1;
  for (int i = 0; i < 10; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 17011) % 120000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started = testsupport::KillWhileWriting(
        [](int round) {
          // The child opens the store once, at its first round.
          static bool opened = false;
          if (!opened && DataBaseUnitOpen(kDeviceUnit, kDeviceStore, 1) < 0) return false;
          opened = true;
          const bool ok = WriteRound(round);
          DataBaseUnitCloseOpen(kDeviceUnit);
          return ok;
        },
        1 + i % 3, pause, next);
    next += 1000;
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    Check();
  }
}

void QuietError(int, const char*) {}

TEST_F(DeviceStoreKillTest, AFailedWriteStopsTheMoveWithTheNameStillListed) {
  // Each write of the move failed in turn: the store reports it, the move stops, and the name is
  // listed by the group its parent link names; done, it is in the target alone.
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " failed");
    DataBaseUnitClose(kDeviceUnit);
    DeleteFileA(kDeviceStore);
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(kDeviceUnit, kDataFolder, "Keszulek", levels, common::kDeviceSignature), 0);
    DataBaseUnitClose(kDeviceUnit);
    BuildTree({{1, 0}});
    OpenDevicesForWriting();
    datora::DeviceTree().unit = kDeviceUnit;
    DataBaseSetErrorMapping(QuietError);
    tabulon::testing::FailWrite(kDeviceUnit, k);
    const int result = datora::MoveDeviceElement(nullptr, datora::kDeviceNames, 1, "N1", 1, 2);
    tabulon::testing::FailWrite(kDeviceUnit, 0);
    DataBaseSetErrorMapping(nullptr);
    DataBaseUnitClose(kDeviceUnit);
    Check(false);
    if (result == 0) {
      OpenDevicesForReading();
      EXPECT_EQ(Listed(1), std::vector<int>{});
      EXPECT_EQ(Listed(2), std::vector<int>{1});
      DataBaseUnitClose(kReadUnit);
    } else {
      EXPECT_EQ(result, -1);
    }
  }
}

}  // namespace
}  // namespace datoratest
