// The device's designation refiled between two codes round after round (the new code's group made,
// the device filed there, the old code's emptied group removed with its code table entry, the
// record written) in a child killed (SIGKILL) in the middle: whenever the kill lands, the store
// opens, every code of the table names a group that reads, and the device is filed under at least
// one code (the old, the new or both), never under none. The record, written last, may still name
// the old code.
#include <unistd.h>

#include <stdio.h>
#include <string.h>

#include <set>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

class DesignationRefileKillTest : public DeviceStoreFixture {
 protected:
  const char* CodeOf(int round) { return round % 2 ? "B" : "A"; }

  // The device moved to the round's code (from wherever it is filed now), its record written.
  // The field store as the module opens it for each round (the child does not share the parent's
  // open store).
  bool Reopen() {
    DataBaseUnitClose(Unit());
    return DataBaseUnitOpen(Unit(), (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1) >= 0;
  }
  // A failed round tells why on the child's error output.
  static bool Failed(int round, const char* what) {
    fprintf(stderr, "round %d: %s\n", round, what);
    return false;
  }
  bool WriteRound(int round) {
    if (!Reopen()) return false;
    common::DeviceModelState& m = common::Devices();
    if (ReadDeviceWorkRecord(Unit(), 5, 1, 1) < 0 || ReadGroupIndexTable(Unit()) < 0) return Failed(round, "read");
    ResetDeviceDialogState();
    DeviceDialogState& d = DeviceDialog();
    d.device = 5;
    d.cellPlace = 1;
    d.cellPanel = 2;
    // The record names its code only once it is written last: a kill before that leaves the device
    // filed under the new code alone, so the start is where the device is filed.
    char code[4] = {};
    int index = -1;
    for (const char* c : {"A", "B"}) {
      d.startElement = FindPlanSignCode(c, &index);
      if (d.startElement > 0 && ReadDeviceGroupItems(Unit(), d.startElement) >= 0 && FindDeviceInTypeList(5) >= 0) {
        strcpy(code, c);
        break;
      }
      d.startElement = -1;
    }
    if (d.startElement <= 0) return Failed(round, "the device is filed nowhere");
    d.startCode = index;
    d.startSlot = FindDeviceInTypeList(5);
    const char* target = CodeOf(round);
    if (strcmp(target, code) == 0) return true;
    strcpy(d.designationCode, target);
    snprintf(d.designationNumber, sizeof d.designationNumber, "%i", round % 200 + 1);
    snprintf(d.designation, sizeof d.designation, "%s%s", target, d.designationNumber);
    d.codeElement = FindPlanSignCode(target, &index);
    d.codeIndex = d.codeElement > 0 ? index : -1;
    if (d.codeElement > 0) {
      ReadDeviceGroupItems(Unit(), d.codeElement);
      d.slot = m.groupCount;
    } else {
      d.slot = 0;
    }
    d.designationFirstChange = 0;
    RefileDeviceDesignation();
    return WriteDeviceWorkRecord(Unit(), 5, 1, 0, 0) >= 0 || Failed(round, "record write");
  }

  // The codes under which the device is filed; -1 in the set for a code whose group does not read.
  std::set<int> Filings() {
    std::set<int> out;
    EXPECT_TRUE(Reopen());
    common::DeviceModelState& m = common::Devices();
    EXPECT_GE(ReadGroupIndexTable(Unit()), 0);
    const int codes = m.codeCount;
    const DesignationCodeEntry table[2] = {m.codes[0], m.codes[1]};
    EXPECT_LE(codes, 2);
    for (int i = 0; i < codes && i < 2; ++i) {
      if (ReadDeviceGroupItems(Unit(), table[i].groupElement) < 0) {
        out.insert(-1);
        continue;
      }
      if (FindDeviceInTypeList(5) >= 0) out.insert(table[i].code[0]);
    }
    return out;
  }
};

TEST_F(DesignationRefileKillTest, AKilledRefileLeavesTheDeviceFiledUnderACodeThatReads) {
  StoreDevice(5, "A", "A1", 1);
  for (int i = 0; i < 12; ++i) {
    const int after = 2 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    DataBaseUnitClose(Unit());  // the child opens the store itself
    const int started = testsupport::KillWhileWriting([this](int round) { return WriteRound(round); }, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const std::set<int> filed = Filings();
    EXPECT_EQ(filed.count(-1), 0u) << "a code names a group that does not read";
    EXPECT_FALSE(filed.empty()) << "the device is filed nowhere";
    // The next child goes on from what was left: the device back under "A".
    ASSERT_TRUE(WriteRound(0));
  }
}

}  // namespace
}  // namespace schemoratest
