// The append dialog run from the new-device dialogs: a device without sub-devices notes its own
// part and terminal point counts, Cancel gives back the records and the change flags, and a
// refused allocation changes nothing.
#include <string.h>

#include <standin/fault.h>
#include <standin/ui_script.h>

#include "../devices/device_store_fixture.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "newdevice/device_append_run.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;

// Fills the shared device records and change flags with recognisable values, runs the append
// dialog, and compares the shared state with a copy taken before. The run works on
// common::Devices() and DeviceDialog() themselves, so anything not put back shows up in
// SameRecords or FlagsAsSet. In both tests the expected copy differs from the start in the two
// noted counts only.
class DeviceAppendRun : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = 4;
    w.symbolPartCount = 3;
    w.terminalPointCount = 2;
    common::CurrentParts().parts[1].symbolNumber = 7;
    common::CurrentBoxes().points[0].ownerBox = 1;
    DeviceDialogState& d = DeviceDialog();
    d.device = 5;
    // Two of the four flags are set and two stay 0, so neither clearing all of them nor setting
    // all of them passes FlagsAsSet.
    d.symbolPartsChanged = 1;
    d.structureChanged = 1;
  }
  static bool SameRecords(const common::DeviceModelState& a) {
    // Only the work record, parts and boxes are compared; the rest of the state, such as the code
    // table, is left out.
    const common::DeviceModelState& b = common::Devices();
    return memcmp(&a.work, &b.work, sizeof a.work) == 0 && memcmp(&a.parts, &b.parts, sizeof a.parts) == 0 &&
           memcmp(&a.boxes, &b.boxes, sizeof a.boxes) == 0;
  }
  static bool FlagsAsSet() {
    const DeviceDialogState& d = DeviceDialog();
    return d.symbolPartsChanged == 1 && d.boxPartsChanged == 0 && d.subDevicesChanged == 0 && d.structureChanged == 1;
  }
};

TEST_F(DeviceAppendRun, CancelGivesBackTheRecordsWithTheOwnCountsNoted) {
  std::unique_ptr<common::DeviceModelState> expected(new common::DeviceModelState(common::Devices()));
  // The counts 3 and 2 are those of the device's own symbol parts and terminal points. Cancel does
  // not take them back.
  expected->work.subFirstPart = 3;
  expected->work.subFirstPoint = 2;
  // Stays -1 if the scripted code never runs, so a dialog that did not open fails the check for
  // 32.
  int shown = -1;
  AnswerNextDialog("KeszulekHozzafuzBox", IDCANCEL, {standin::ui::RunCode([&shown](HWND) {
                     // Packs both counts into one number: 3 * 10 + 2 = 32.
                     shown = common::CurrentDevice().subFirstPart * 10 + common::CurrentDevice().subFirstPoint;
                   })});
  EXPECT_EQ(RunDeviceAppendDialog(MainWindow(), 0), 0);
  EXPECT_EQ(shown, 32) << "the own counts as the dialog sees them";
  EXPECT_TRUE(SameRecords(*expected));
  EXPECT_TRUE(FlagsAsSet());
}

TEST_F(DeviceAppendRun, NoMemoryChangesNothing) {
  std::unique_ptr<common::DeviceModelState> before(new common::DeviceModelState(common::Devices()));
  // The counts are noted even when the allocation is refused, so they belong to the expected state
  // here as well.
  before->work.subFirstPart = 3;
  before->work.subFirstPoint = 2;
  // Armed only after the copy above is allocated, so the failure hits the run and not the test's
  // own allocation. It is disarmed before the checks for the same reason.
  standin::FailNthAllocation(1);
  EXPECT_EQ(RunDeviceAppendDialog(MainWindow(), 0), 0);
  standin::FailNthAllocation(0);
  EXPECT_TRUE(SameRecords(*before));
  EXPECT_TRUE(FlagsAsSet());
  // The run must not leave a part backup behind after the refusal.
  EXPECT_EQ(PartBackup(), nullptr);
}

}  // namespace
}  // namespace schemoratest
