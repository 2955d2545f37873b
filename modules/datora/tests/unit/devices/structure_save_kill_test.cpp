// The save of a device type's structure killed (SIGKILL) in the middle: a child writes the
// structure (segment 4, flushed) and then the mounting picture (segment 7, flushed) round after
// round, each round with another item count and picture length. Whenever the kill lands, both
// segments read back whole: the structure of one round, and the picture of that round or of the
// round before (the two flushes are apart, so the picture may lag by one save; the next save or
// graphics refresh builds it again).
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_writers.h"
#include "devices/mounting_picture.h"
#include "devices_fixture.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

int Items(int round) { return 1 + round % 40; }
int PictureBytes(int round) { return 200 + (round * 997) % 60000; }

class StructureSaveKillTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    BuildTree({{1}});
    OpenDevicesForWriting();
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 12), 0);
    DataBaseUnitClose(kDeviceUnit);
  }
  static std::vector<char>& Picture() {
    static std::vector<char> data(datora::kSymbolStoreBytes, 0);
    return data;
  }
  // One save as the structure editor makes it.
  static bool SaveRound(int round) {
    DeviceConnectPointList& list = common::DeviceConnectPoints();
    memset(&list, 0, sizeof list);
    list.count = static_cast<int16_t>(Items(round));
    for (int i = 0; i < list.count; ++i) {
      list.items[i].symbol_number = static_cast<int16_t>(round % 2000 + 1);
      snprintf(list.items[i].name, sizeof list.items[i].name, "R%d", round);
    }
    if (WriteDeviceSymbolConnectPoints(kDeviceUnit, 1, 1) < 0) return false;
    datora::SymbolDrawBuffers& b = datora::DrawBuffers();
    b.data = Picture().data();
    b.state.usedLength = PictureBytes(round);
    memset(b.data, 0, DC_STORE_PREFIX_BYTES);
    memcpy(b.data, &round, sizeof round);
    memset(b.data + DC_STORE_PREFIX_BYTES, 'a' + round % 26, static_cast<size_t>(b.state.usedLength));
    const int stored = datora::StoreDeviceMountingPicture(kDeviceUnit, 1);
    b.data = nullptr;
    return stored >= 0 && DataBaseUnitCloseOpen(kDeviceUnit) >= 0;
  }
  // The structure's round, -1 when it is not whole.
  static int StructureRound() {
    std::vector<char> bytes(sizeof(DeviceConnectPointList));
    int length = 0;
    if (DataBaseSegmensRead(kReadUnit, 3, 1, 4, bytes.data(), static_cast<int>(bytes.size()), &length) < 0) return -1;
    const auto* list = reinterpret_cast<const DeviceConnectPointList*>(bytes.data());
    int round = -1;
    if (length < 10 || sscanf(list->items[0].name, "R%d", &round) != 1) return -1;
    if (list->count != Items(round) || length != 10 + 346 * list->count || memcmp(list->tag, "V9.00", 6) != 0)
      return -1;
    for (int i = 0; i < list->count; ++i)
      if (std::string(list->items[i].name) != "R" + std::to_string(round)) return -1;
    return round;
  }
  // The picture's round, -1 when it is not whole.
  static int PictureRound() {
    std::vector<char> bytes(datora::kSymbolStoreBytes);
    int length = 0;
    if (DataBaseSegmensRead(kReadUnit, 3, 1, 7, bytes.data(), static_cast<int>(bytes.size()), &length) < 0) return -1;
    int round = -1;
    if (length < DC_STORE_PREFIX_BYTES) return -1;
    memcpy(&round, bytes.data(), sizeof round);
    if (round < 0 || length != PictureBytes(round) + DC_STORE_PREFIX_BYTES) return -1;
    for (int i = DC_STORE_PREFIX_BYTES; i < length; ++i)
      if (bytes[static_cast<size_t>(i)] != 'a' + round % 26) return -1;
    return round;
  }
};

TEST_F(StructureSaveKillTest, AKilledSaveLeavesAWholeStructureAndAWholePictureAtMostOneSaveBehind) {
  int next = 0;
  for (int i = 0; i < 10; ++i) {
    // A whole save first, so that the child's first round follows the stored one.
    OpenDevicesForWriting();
    ASSERT_TRUE(SaveRound(next++));
    DataBaseUnitClose(kDeviceUnit);
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started =
        testsupport::KillWhileWriting(RoundsOnceOpened(OpenDeviceStoreForWriting, SaveRound), 1 + i % 3, pause, next);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    OpenDevicesForReading();
    const int structure = StructureRound();
    const int picture = PictureRound();
    DataBaseUnitClose(kReadUnit);
    EXPECT_GE(structure, next - 1) << "the structure reads whole";
    EXPECT_TRUE(picture == structure || picture == structure - 1)
        << "structure of round " << structure << ", picture of round " << picture;
    next = structure + 1000;
  }
}

TEST_F(StructureSaveKillTest, TypeZeroStoresNoPicture) {
  OpenDevicesForWriting();
  std::vector<char> data(64, 'x');
  datora::DrawBuffers().data = data.data();
  datora::DrawBuffers().state.usedLength = 20;
  EXPECT_EQ(datora::StoreDeviceMountingPicture(kDeviceUnit, 0), 0);
  EXPECT_GE(datora::StoreDeviceMountingPicture(kDeviceUnit, 1), 0);
  datora::DrawBuffers().data = nullptr;
  DataBaseUnitClose(kDeviceUnit);
  OpenDevicesForReading();
  EXPECT_EQ(Segment(3, 1, 7).size(), 20u + 13u) << "the records and the 13-byte prefix";
  DataBaseUnitClose(kReadUnit);
}

}  // namespace
}  // namespace datoratest
