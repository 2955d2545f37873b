// The picture editor's save repeated round after round by a child killed (SIGKILL) in the middle:
// whenever the kill lands, the type's record segment and drawing segment are of one round (the
// record's X size is the round the drawing names), or both are still empty.
#include <stdio.h>
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <tabulon.h>

#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "devices/arrangement_editor.h"
#include "devices/device_tree.h"
#include "devices_fixture.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

class ArrangementEditorKillTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    BuildTree({{1}});
    OpenDevicesForWriting();
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 12), 0);
    DataBaseUnitClose(kDeviceUnit);
    ond->edit_permission = 1;
  }

  // The round's drawing (its records bytes name the round, their length varies) and its record.
  static bool SaveRound(int round) {
    static char store[128000];
    datora::DeviceTree().unit = kDeviceUnit;
    datora::DeviceTree().selection.deviceType = 1;
    datora::ArrangementEditor().forType = true;
    datora::SymbolDrawBuffers& b = datora::DrawBuffers();
    b.data = store;
    const int used = snprintf(store + DC_STORE_PREFIX_BYTES, 64, "R%d:", round) + (round * 997) % 5000;
    memset(store + DC_STORE_PREFIX_BYTES + 16, 'r', static_cast<size_t>(used - 16 > 0 ? used - 16 : 0));
    b.state.usedLength = used;
    b.state.changed = 1;
    common::CurrentArrangement().dimensions[0] = static_cast<float>(round);
    return datora::SaveArrangementPicture() >= 0;
  }

  static void Check() {
    OpenDevicesForReading();
    static char picture[128000];
    ArrangementRecord record = {};
    int pictureLength = 0, recordLength = 0;
    DataBaseSegmensRead(kReadUnit, 3, 1, 10, picture, sizeof picture, &pictureLength);
    DataBaseSegmensRead(kReadUnit, 3, 1, 9, &record, sizeof record, &recordLength);
    DataBaseUnitClose(kReadUnit);
    if (pictureLength == 0) {
      EXPECT_EQ(recordLength, 0) << "a record without its drawing";
      return;
    }
    int round = -1;
    ASSERT_EQ(sscanf(picture + DC_STORE_PREFIX_BYTES, "R%d:", &round), 1);
    EXPECT_EQ(pictureLength, DC_STORE_PREFIX_BYTES + snprintf(nullptr, 0, "R%d:", round) + (round * 997) % 5000)
        << "the drawing whole";
    EXPECT_EQ(static_cast<int>(record.dimensions[0]), round) << "the record of the drawing's round";
  }
};

TEST_F(ArrangementEditorKillTest, AKilledSaveLeavesRecordAndDrawingOfOneRound) {
  KillDeviceStoreWriters(8, SaveRound, Check);
}

}  // namespace
}  // namespace datoratest
