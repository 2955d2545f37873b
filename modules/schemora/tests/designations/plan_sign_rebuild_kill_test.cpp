// The rebuild of every designation list in a child killed (SIGKILL) in the middle, round after
// round: whenever the kill lands, the store opens, every code of the table names a group that
// reads, and every device is listed under its code exactly once (the lists before the rebuild or
// after it, never a mixture without some devices).
#include <unistd.h>

#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

#include <tabulon.h>

#include "../devices/device_store_fixture.h"
#include "libs/devicedialogs/plan_sign_list.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

class PlanSignRebuildKillTest : public DeviceStoreFixture {
 protected:
  bool Reopen() {
    DataBaseUnitClose(Unit());
    return DataBaseUnitOpen(Unit(), (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1) >= 0;
  }
  bool RebuildRound(int round) {
    if (!Reopen() || ReadGroupIndexTable(Unit()) < 0) {
      fprintf(stderr, "round %d: open\n", round);
      return false;
    }
    schemora::RebuildPlanSignLists(nullptr);
    return true;
  }
  // Device -> how often it is listed under its own code; -1 for a code whose group does not read.
  std::map<int, int> Listed() {
    std::map<int, int> out;
    EXPECT_TRUE(Reopen());
    common::DeviceModelState& m = common::Devices();
    EXPECT_GE(ReadGroupIndexTable(Unit()), 0);
    const std::vector<DesignationCodeEntry> table(m.codes, m.codes + m.codeCount);
    for (const DesignationCodeEntry& e : table) {
      if (ReadDeviceGroupItems(Unit(), e.groupElement) < 0) {
        out[-1]++;
        continue;
      }
      for (int i = 0; i < m.groupCount; ++i)
        if (m.group[i].designation[0] == e.code[0]) out[m.group[i].device]++;
    }
    return out;
  }
};

TEST_F(PlanSignRebuildKillTest, AKilledRebuildLeavesEveryDeviceListedUnderItsCode) {
  const char* codes[3] = {"A", "B", "C"};
  for (int d = 1; d <= 24; ++d) {
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.designationCode, sizeof w.designationCode, "%s", codes[d % 3]);
    snprintf(w.designation, sizeof w.designation, "%s%d", codes[d % 3], d);
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), d, 1, 0, 0), 0);
    FileDevice(d, codes[d % 3], w.designation, 1, 0);
  }
  for (int i = 0; i < 8; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 30000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    DataBaseUnitClose(Unit());
    const int started = testsupport::KillWhileWriting([this](int round) { return RebuildRound(round); }, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const std::map<int, int> listed = Listed();
    EXPECT_EQ(listed.count(-1), 0u) << "a code names a group that does not read";
    for (int d = 1; d <= 24; ++d) EXPECT_EQ(listed.count(d) ? listed.at(d) : 0, 1) << d;
  }
}

}  // namespace
}  // namespace schemoratest
