// The master-data writers killed (SIGKILL) in the middle of their work: a child writes, round
// after round, the box connection points, the cable type record and the attribute texts of one
// element with the round's text, the last write with the flush, and closes the store. Whenever the kill lands, the store
// opens and the three records are whole and all of one finished round (they are committed
// together by the flush), never older than the rounds finished before.
#include <unistd.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_writers.h"

namespace {

constexpr int kMasterdataWritersKillUnit = 8;
const char kStore[] = "C:\\Md\\Kill.Msf";

std::string RoundText(int round) {
  char text[16];
  snprintf(text, sizeof text, "R%06d", round);
  return text;
}

int RoundOf(const std::string& s) {
  if (s.size() != 7 || s[0] != 'R') return -1;
  return std::stoi(s.substr(1));
}

class MasterDataWritersKillTest : public testsupport::ModuleFixture {
 protected:
  static bool WriteRound(int round) {
    if (DataBaseUnitOpen(kMasterdataWritersKillUnit, kStore, 1) != 0) return false;
    const std::string text = RoundText(round);
    BoxConnectPointList& box = common::BoxConnectPoints();
    memset(&box, 0, sizeof box);
    box.count = 200;
    for (int i = 0; i < 200; ++i) strcpy(box.items[i].text, text.c_str());
    CableTypeRecord& cable = common::ElementRecords().cable;
    memset(&cable, 0, sizeof cable);
    strcpy(cable.texts[0], text.c_str());
    const int16_t cores = 126;
    cable.coreCount = cores;
    for (auto& core : cable.cores) strcpy(core[0], text.c_str());
    AttributeTexts& a = common::ElementRecords().attributes;
    for (auto& t : a.texts) strcpy(t, text.c_str());
    const bool ok = WriteDeviceBoxConnectPoints(kMasterdataWritersKillUnit, 4, 0) >= 0 && WriteCableTypeRecord(kMasterdataWritersKillUnit, 4) >= 0 &&
                    WriteAttributeTexts(kMasterdataWritersKillUnit, 5) >= 0 && WriteDeviceBoxConnectPoints(kMasterdataWritersKillUnit, 4, 1) >= 0;
    return DataBaseUnitClose(kMasterdataWritersKillUnit) >= 0 && ok;
  }

  // The round all three records hold (they must agree).
  int StoredRound() {
    EXPECT_GE(DataBaseUnitOpen(kMasterdataWritersKillUnit, kStore, 0), 0);
    ReadDeviceBoxConnectPoints(kMasterdataWritersKillUnit, 4);
    const BoxConnectPointList& box = common::BoxConnectPoints();
    EXPECT_EQ(+box.count, 200);
    const int round = RoundOf(box.items[0].text);
    EXPECT_EQ(RoundOf(box.items[199].text), round);
    ReadCableTypeRecord(kMasterdataWritersKillUnit, 4);
    const CableTypeRecord& cable = common::ElementRecords().cable;
    EXPECT_EQ(RoundOf(cable.texts[0]), round);
    EXPECT_EQ(RoundOf(cable.cores[125][0]), round);
    ReadAttributeTexts(kMasterdataWritersKillUnit, 5);
    EXPECT_EQ(RoundOf(common::ElementRecords().attributes.texts[2]), round);
    DataBaseUnitClose(kMasterdataWritersKillUnit);
    return round;
  }
};

TEST_F(MasterDataWritersKillTest, AKilledWriterLeavesWholeRecordsOfOneRound) {
  CreateDirectoryA("C:\\Md", nullptr);
  const short levels[] = {16, 16, 16, 16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(kMasterdataWritersKillUnit, kStore, levels), 0);
  ASSERT_GE(DataBaseUnitClose(kMasterdataWritersKillUnit), 0);
  const DWORD start = GetTickCount();
  ASSERT_TRUE(WriteRound(0));
  const DWORD roundMs = GetTickCount() - start + 1;
  int last = 0;
  constexpr int kKills = 16;
  for (int i = 0; i < kKills; ++i) {
    const useconds_t pause = static_cast<useconds_t>(i * roundMs * 1000 / kKills);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after a round started");
    const int started = testsupport::KillWhileWriting(WriteRound, 1 + i % 2, pause, last + 1);
    ASSERT_GE(started, 1) << "the child ended before the kill";
    const int round = StoredRound();
    ASSERT_GE(round, last);
    EXPECT_LE(round, last + started);
    last = round;
  }
}

}  // namespace
