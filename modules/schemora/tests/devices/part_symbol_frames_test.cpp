// The symbol frame of a part: variant 0 of the frame work record copied into the part record,
// byte for byte as the part table lays it out, with the point count bounded by the part's slots;
// and the loader over the current device's parts.
#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <vector>

#include "common/devices/device_model.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/part_symbol_frames.h"

namespace {

using schemora::CopySymbolFrameToPart;

class PartSymbolFrames : public ::testing::Test {
 protected:
  void SetUp() override { common::Devices() = common::DeviceModelState(); }
  void TearDown() override { common::Devices() = common::DeviceModelState(); }

  // Frame bytes in one pattern, the part's in another, the frame's point count set.
  static void FillPartFrameBytes(int16_t points) {
    uint8_t* frame = reinterpret_cast<uint8_t*>(&common::FrameWorkRecord());
    for (size_t i = 0; i < sizeof(SymbolFrameRecord); ++i) frame[i] = static_cast<uint8_t>(i * 7 + 1);
    common::FrameWorkRecord().connectPointCount = points;
    uint8_t* part = reinterpret_cast<uint8_t*>(&common::CurrentParts().parts[1]);
    for (size_t i = 0; i < sizeof(DevicePartRecord); ++i) part[i] = static_cast<uint8_t>(i * 3 + 2);
  }
};

struct PartFrameMove {
  int from, to, width;
};

// Where the frame's fields land in the part: the fixed table and `points` point entries.
std::vector<PartFrameMove> PartFrameMoves(int points) {
  std::vector<PartFrameMove> moves = {{2, 12, 4},    {18, 16, 4},   {34, 20, 4},   {50, 24, 4},
                                      {66, 71, 4},   {70, 75, 4},   {74, 79, 4},   {78, 83, 2},
                                      {122, 581, 4}, {126, 585, 4}, {130, 589, 4}, {134, 593, 2},
                                      {1586, 595, 4}, {1590, 599, 4}, {1594, 603, 4}, {1598, 607, 2}};
  for (int i = 0; i < points; ++i) {
    const int f = 178 + 88 * i, p = 85 + 31 * i;
    for (const PartFrameMove& m : {PartFrameMove{f, p, 4}, {f + 4, p + 4, 4}, {f + 32, p + 8, 4}, {f + 36, p + 12, 4},
                                   {f + 40, p + 16, 4}, {f + 44, p + 20, 2}})
      moves.push_back(m);
  }
  return moves;
}

TEST_F(PartSymbolFrames, TheFrameLandsInThePartAsTheTableSaysAndNothingElseChanges) {
  // 5 points; then 20 announced, of which the part's 16 slots take 16 and the reference and
  // free-text placements behind the slots keep the frame's values.
  for (int16_t announced : {int16_t{5}, int16_t{20}}) {
    SCOPED_TRACE(announced);
    FillPartFrameBytes(announced);
    const DevicePartRecord before = common::CurrentParts().parts[1];
    const DevicePartRecord neighbour = common::CurrentParts().parts[2];
    CopySymbolFrameToPart(1);
    const int points = announced > 16 ? 16 : announced;
    const uint8_t* frame = reinterpret_cast<const uint8_t*>(&common::FrameWorkRecord());
    const uint8_t* part = reinterpret_cast<const uint8_t*>(&common::CurrentParts().parts[1]);
    const uint8_t* old = reinterpret_cast<const uint8_t*>(&before);
    std::vector<bool> moved(sizeof(DevicePartRecord), false);
    for (const PartFrameMove& m : PartFrameMoves(points)) {
      EXPECT_EQ(memcmp(part + m.to, frame + m.from, m.width), 0) << m.from << " -> " << m.to;
      for (int b = 0; b < m.width; ++b) moved[m.to + b] = true;
    }
    EXPECT_EQ(common::CurrentParts().parts[1].terminalCount, points);
    moved[10] = moved[11] = true;
    for (size_t i = 0; i < sizeof(DevicePartRecord); ++i)
      if (!moved[i]) { EXPECT_EQ(part[i], old[i]) << "byte " << i; }
    EXPECT_EQ(memcmp(&common::CurrentParts().parts[2], &neighbour, sizeof neighbour), 0);
  }
}

TEST_F(PartSymbolFrames, APartOutsideTheTableIsLeftAlone) {
  FillPartFrameBytes(3);
  const common::DeviceModelState before = common::Devices();
  CopySymbolFrameToPart(-1);
  CopySymbolFrameToPart(DEVICE_SYMBOL_PARTS);
  EXPECT_EQ(memcmp(&common::Devices().parts, &before.parts, sizeof before.parts), 0);
}

TEST_F(PartSymbolFrames, APartWithoutSymbolGetsSixteenPointsAndKeepsItsOtherFields) {
  common::CurrentDevice().symbolPartCount = 3;
  DevicePartTable& table = common::CurrentParts();
  for (DevicePartRecord& p : table.parts) {
    p.rotation = 2;
    p.terminalCount = 4;
    p.signX = 7.5f;
    strcpy(p.connectionList, "kept");
  }
  // Part 1 has no symbol; part 2 (index 1) has one, in a symbol store that is not open: the
  // default frame, the rotation cleared and, while it carries no data, its option bytes set;
  // part 4 lies beyond the count.
  table.parts[0].symbolNumber = 0;
  table.parts[1].symbolNumber = 5;
  table.parts[1].state = 0;
  table.parts[2].symbolNumber = -3;
  table.parts[3].symbolNumber = 0;
  const DevicePartRecord untouched = table.parts[3];
  common::FillDefaultSymbolFrame(&common::FrameWorkRecord());
  const int16_t defaultPoints = common::FrameWorkRecord().connectPointCount;
  schemora::LoadDevicePartSymbolFrames();
  for (int i : {0, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table.parts[i].terminalCount, 16);
    EXPECT_EQ(table.parts[i].rotation, 2);
    EXPECT_FLOAT_EQ(table.parts[i].signX, 7.5f);
    EXPECT_STREQ(table.parts[i].connectionList, "kept");
  }
  EXPECT_EQ(table.parts[1].rotation, 0);
  EXPECT_EQ(table.parts[1].terminalCount, defaultPoints);
  EXPECT_EQ(table.parts[1].optionA, 1);
  EXPECT_EQ(table.parts[1].optionB, 1);
  EXPECT_EQ(memcmp(&table.parts[3], &untouched, sizeof untouched), 0);
  EXPECT_EQ(schemora::CurrentPartFrames().numbers[0], 0);
  EXPECT_EQ(schemora::CurrentPartFrames().numbers[1], -1) << "no frame found";
}

}  // namespace
