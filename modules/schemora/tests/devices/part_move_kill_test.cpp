// A whole device moved into another device round after round (the source written back first when
// the last round moved it away, then the target with its own part alone, then the move: the
// target stored with the appended parts, the cells renumbered, the source taken off the plan) in
// a child killed (SIGKILL) in the middle: whenever the kill lands, the store opens, the target
// reads, and each moved part is still placed in the source, in the target or in both, never in
// neither.
#include <unistd.h>

#include <stdio.h>
#include <string.h>

#include <memory>
#include <set>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_move.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "device_store_fixture.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kSource = 5, kTarget = 6;
constexpr int kMovedColumns[2] = {10, 20};

class PartMoveKillTest : public DeviceStoreFixture {
 protected:
  bool Reopen() {
    DataBaseUnitClose(Unit());
    return DataBaseUnitOpen(Unit(), (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1) >= 0;
  }
  static bool Failed(int round, const char* what) {
    fprintf(stderr, "round %d: %s\n", round, what);
    return false;
  }
  // A device of `parts` placed parts on page 1 at (column + 10 i, row), written without filing.
  static bool WriteDevice(int device, const char* designation, int parts, int column, int row) {
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.designation, sizeof w.designation, "%s", designation);
    snprintf(w.designationCode, sizeof w.designationCode, "%s", "K");
    w.typeReference = 12;
    w.symbolPartCount = static_cast<int16_t>(parts);
    w.subFirstPart = static_cast<int16_t>(parts);
    w.placeNumber = 1, w.panelNumber = 2, w.panelPosition = -1;
    for (int i = 0; i < parts; ++i) {
      DevicePartRecord& p = common::CurrentParts().parts[i];
      p.symbolNumber = static_cast<int16_t>(3 + i);
      p.state = 2, p.placeNumber = 1, p.panelNumber = 2, p.pageNumber = 1;
      p.column = static_cast<int16_t>(column + 10 * i);
      p.row = static_cast<int16_t>(row);
      p.placedIndex = static_cast<uint8_t>(i + 1);
    }
    return WriteDeviceWorkRecord(Unit(), device, 1, 1, 1) >= 0;
  }
  bool Exists(int device) {
    int count = 0;
    return DataBaseGetSegmens(Unit(), DEVICE_LEVEL, device, &count, nullptr, 0) >= 0 && count > 0;
  }
  bool MoveRound(int round) {
    if (!Reopen()) return Failed(round, "open");
    if (!Exists(kSource) && !WriteDevice(kSource, "K3", 2, 10, 5)) return Failed(round, "source");
    if (!WriteDevice(kTarget, "K6", 1, 50, 7)) return Failed(round, "target");
    common::Devices() = common::DeviceModelState();
    if (ReadDeviceWorkRecord(Unit(), kSource, 1, 1) < 0) return Failed(round, "source read");
    MoveSource* source = new MoveSource();
    source->record = common::CurrentDevice();
    source->parts = common::CurrentParts();
    source->boxes = common::CurrentBoxes();
    source->mode = kMoveBaseDevice;
    source->subDevice = -2;
    SetMoveSource(source);
    common::Devices() = common::DeviceModelState();
    if (ReadDeviceWorkRecord(Unit(), kTarget, 1, 1) < 0) return Failed(round, "target read");
    ResetDeviceDialogState();
    DeviceDialog().device = kTarget;
    ApplyDevicePartMove(kMovedColumns[0], 5, kSource, 1);
    return true;
  }
  // The columns of row 5 on which a part of the device is placed; false when it does not read.
  bool PlacedColumns(int device, std::set<int>* columns) {
    common::Devices() = common::DeviceModelState();
    if (ReadDeviceWorkRecord(Unit(), device, 1, 1) < 0) return false;
    const DeviceWorkRecord& w = common::CurrentDevice();
    for (int i = 0; i < std::min<int>(w.symbolPartCount, DEVICE_SYMBOL_PARTS); ++i) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      if (p.state == 2 && p.pageNumber == 1 && p.row == 5) columns->insert(p.column);
    }
    return true;
  }
};

TEST_F(PartMoveKillTest, AKilledMoveLeavesEveryMovedPartPlacedInADevice) {
  StoreDevice(kSource, "K", "K3", 2);
  StoreDevice(kTarget, "K", "K6", 1);
  // One round unkilled: the parts go over and the source is gone.
  ASSERT_TRUE(MoveRound(0));
  std::set<int> moved;
  ASSERT_TRUE(PlacedColumns(kTarget, &moved));
  EXPECT_EQ(moved, (std::set<int>{10, 20}));
  EXPECT_FALSE(Exists(kSource));
  for (int i = 0; i < 10; ++i) {
    const int after = 2 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 30000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    DataBaseUnitClose(Unit());  // the child opens the store itself
    const int started = testsupport::KillWhileWriting([this](int round) { return MoveRound(round); }, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    ASSERT_TRUE(Reopen());
    std::set<int> columns;
    EXPECT_TRUE(PlacedColumns(kTarget, &columns)) << "the target reads";
    if (Exists(kSource)) { EXPECT_TRUE(PlacedColumns(kSource, &columns)) << "a source that is there reads"; }
    for (int c : kMovedColumns) EXPECT_EQ(columns.count(c), 1u) << "the part of column " << c << " is lost";
  }
}

}  // namespace
}  // namespace schemoratest
