// An own arrangement picture stored and deleted round after round by a child killed (SIGKILL) in
// the middle: whenever the kill lands, the type's reference and its two picture segments agree (an
// own picture whole, of one round, with the reference 5000; or both segments empty with -1), and
// the nominal datum's reference written on OK is one a round wrote.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include <tabulon.h>

#include "common/masterdata/masterdata_writers.h"
#include "devices/arrangement_pictures.h"
#include "devices_fixture.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

std::string PictureText(int round) {
  std::string text = "P" + std::to_string(round) + ":";
  text.append(static_cast<size_t>(100 + (round * 997) % 5000), 'p');
  return text;
}

class ArrangementKillTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    BuildTree({{1}});
    OpenDevicesForWriting();
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 12), 0);
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, 2, 3), 0);
    DataBaseUnitClose(kDeviceUnit);
  }

  // Odd rounds store a picture with its reference, even rounds delete it; every round also sets
  // the nominal datum's reference to 5000 + the round's symbol.
  static bool WriteRound(int round) {
    if (round % 2) {
      const std::string text = PictureText(round);
      if (DataBaseSegmensWrite(kDeviceUnit, 3, 1, 10, text.data(), static_cast<int>(text.size())) < 0) return false;
      if (DataBaseSegmensWrite(kDeviceUnit, 3, 1, 9, text.data(), 40) < 0) return false;
      if (WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 5000) < 0) return false;
      if (DataBaseUnitCloseOpen(kDeviceUnit) < 0) return false;
    } else if (datora::EraseOwnArrangementPicture(kDeviceUnit, 3, 1) < 0) {
      return false;
    }
    datora::ArrangementDialogState s = datora::StartArrangementState(5000, -1, true);
    s.nominalMode = true;
    s.nominalReference = 5000 + 1 + round % 2048;
    if (datora::StoreArrangementReferences(kDeviceUnit, 1, 2, s) < 0) return false;
    return DataBaseUnitCloseOpen(kDeviceUnit) >= 0;
  }

  static void Check() {
    OpenDevicesForReading();
    int16_t reference = 0;
    int length = 0;
    DataBaseSegmensRead(kReadUnit, 3, 1, 6, &reference, sizeof reference, &length);
    static char picture[8000], record[100];
    int pictureLength = 0, recordLength = 0;
    DataBaseSegmensRead(kReadUnit, 3, 1, 10, picture, sizeof picture, &pictureLength);
    DataBaseSegmensRead(kReadUnit, 3, 1, 9, record, sizeof record, &recordLength);
    if (length == 0 || reference == -1) {
      EXPECT_EQ(pictureLength, 0) << "no reference, no picture";
      EXPECT_EQ(recordLength, 0);
    } else {
      EXPECT_EQ(reference, 5000);
      int round = -1;
      ASSERT_EQ(sscanf(picture, "P%d:", &round), 1);
      const std::string text = PictureText(round);
      EXPECT_EQ(std::string(picture, static_cast<size_t>(pictureLength)), text) << "the picture whole";
      EXPECT_EQ(std::string(record, static_cast<size_t>(recordLength)), text.substr(0, 40)) << "of the same round";
    }
    int16_t nominal = 0;
    length = 0;
    DataBaseSegmensRead(kReadUnit, 4, 2, 6, &nominal, sizeof nominal, &length);
    if (length) { EXPECT_TRUE(nominal > 5000 && nominal <= 7048) << nominal; }
    DataBaseUnitClose(kReadUnit);
  }
};

TEST_F(ArrangementKillTest, AKilledStoreOrDeletionLeavesReferenceAndPictureInAgreement) {
  KillDeviceStoreWriters(10, WriteRound, Check);
}

}  // namespace
}  // namespace datoratest
