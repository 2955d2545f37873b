// The device store of the new-device dialogs: a new device's first placement (its element, its
// code group and code table entry), the placement values of the full flag, a store that fails at
// any write leaving nothing behind, a store killed in the middle, the full code table and the bound
// on device numbers; and the placed-parts query.
#include <string.h>
#include <unistd.h>

#include <string>

#include "testsupport/hubrix_double/hubrix_double.h"
#include <standin/ui_script.h>
#include <tabulon_testing.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "libs/devicedialogs/device_work_state.h"
#include "../devices/device_store_fixture.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_store.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

class NewDeviceStore : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    common::PlanData().numbers = DeviceNumberRegister();
  }

  // A new device "code" + "1" entered in the dialog with one typeless part to place at cell
  // (20, 24) of place 1 without panel.
  void EnterNewDevice(const char* code) {
    common::Devices() = common::DeviceModelState();
    ResetDeviceWorkRecords(1, 1, 1);
    ReadGroupIndexTable(Unit());
    DeviceDialogState& d = DeviceDialog();
    d = DeviceDialogState();
    d.device = kDeviceBeingEntered;
    snprintf(d.designationCode, sizeof d.designationCode, "%s", code);
    snprintf(d.designationNumber, sizeof d.designationNumber, "1");
    snprintf(d.designation, sizeof d.designation, "%s1", code);
    d.codeIndex = d.codeElement = d.slot = -1;
    d.cellPlace = 1;
    d.cellPanel = 0;
    d.partIndex = 0;
    d.gridEntries = 1;
    d.symbol = 1;
    snprintf(d.symbolName, sizeof d.symbolName, "Coil");
  }

  int CodeCount() {
    ReadGroupIndexTable(Unit());
    return common::Devices().codeCount;
  }
  int Segments(int level, int element) {
    int count = 0;
    return DataBaseGetSegmens(Unit(), level, element, &count, nullptr, 0) >= 0 ? count : 0;
  }
  bool NumberTaken(int number) {
    return (common::PlanData().numbers.taken[(number - 1) / 8] >> ((number - 1) % 8)) & 1;
  }
};

TEST_F(NewDeviceStore, TheFirstPlacementOfANewDeviceFilesItUnderItsCodeWithAnElementOf499Segments) {
  StoreDevice(1, "M", "M1", 1);
  EnterNewDevice("K");
  ASSERT_EQ(SaveDeviceRecordAndParts(20, 24, 1, 0, 0), 1);
  const DeviceDialogState& d = DeviceDialog();
  EXPECT_EQ(d.device, 2) << "the first empty element";
  EXPECT_EQ(Segments(DEVICE_LEVEL, 2), kDeviceElementSegments);
  EXPECT_TRUE(NumberTaken(2)) << "the number register hands out the same numbers";
  ASSERT_EQ(CodeCount(), 2);
  const DesignationCodeEntry& entry = common::Devices().codes[1];
  EXPECT_STREQ(entry.code, "K");
  EXPECT_EQ(entry.groupElement, d.codeElement);
  EXPECT_NE(entry.groupElement, common::Devices().codes[0].groupElement);
  ASSERT_GE(ReadDeviceGroupItems(Unit(), entry.groupElement), 0);
  ASSERT_EQ(common::Devices().groupCount, 1);
  const DesignationGroupItem& item = common::Devices().group[0];
  EXPECT_EQ(item.device, 2);
  EXPECT_EQ(item.place, 1);
  EXPECT_EQ(item.panel, 0);
  EXPECT_STREQ(item.designation, "K1");

  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 2, 1, 0), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_STREQ(w.designation, "K1");
  EXPECT_STREQ(w.designationCode, "K");
  const DevicePartRecord& p = common::CurrentParts().parts[0];
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.pageNumber, 1);
  EXPECT_EQ(p.column, 20);
  EXPECT_EQ(p.row, 24);
  EXPECT_EQ(p.symbolNumber, 1) << "a typeless part takes the placed symbol";
}

TEST_F(NewDeviceStore, TheFullFlagBringsTheAngleIntoZeroTo360) {
  struct Case {
    double angle, stored;
  };
  const Case cases[] = {{725, 5}, {-30, 330}, {360, 360}, {0, 0}};
  for (const Case& c : cases) {
    StoreDevice(3, "K", "K3", 1);
    DeviceDialogState& d = DeviceDialog();
    d.device = 3;
    snprintf(d.designationCode, sizeof d.designationCode, "K");
    snprintf(d.designation, sizeof d.designation, "K3");
    d.partIndex = 0;
    d.gridEntries = 1;
    d.entry.values47[2] = c.angle;
    ASSERT_EQ(SaveDeviceRecordAndParts(0, 0, 0, 0, 1), 1) << c.angle;
    EXPECT_DOUBLE_EQ(d.entry.values47[2], c.stored) << c.angle;
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 3, 0, 0), 0);
    EXPECT_DOUBLE_EQ(common::CurrentDevice().equipmentPlacement[2], c.stored) << c.angle;
  }
}

// Every write of the store failed in turn (counted in a good run first): a store that answers 0
// leaves no element, no group and no code table entry of its own; one that answers 1 (a write whose
// failure does not reach it) has filed the device whole.
TEST_F(NewDeviceStore, AStoreThatFailsAtAnyWriteTakesOutWhatItMade) {
  StoreDevice(1, "M", "M1", 1);
  ReadGroupIndexTable(Unit());
  const common::DeviceModelState before = common::Devices();
  const int group = groupElements + 1;
  auto putBack = [&]() {
    DataBaseDeleteElem(Unit(), DEVICE_LEVEL, 2);
    DataBaseDeleteElem(Unit(), 2, group);
    common::Devices().codeCount = before.codeCount;
    memcpy(common::Devices().codes, before.codes, sizeof before.codes);
    ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
    common::PlanData().numbers = DeviceNumberRegister();
  };
  EnterNewDevice("K");
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  ASSERT_EQ(SaveDeviceRecordAndParts(20, 24, 1, 0, 0), 1);
  int writes = 0;
  for (const auto& c : tabulon::testing::CallLog())
    writes += c.call.find("Read") == std::string::npos && c.call.find("Get") == std::string::npos &&
              c.call.find("FirstEmpty") == std::string::npos;
  tabulon::testing::SetCallLogging(false);
  putBack();
  int failed = 0;
  for (int k = 1; k <= writes; ++k) {
    EnterNewDevice("K");
    tabulon::testing::FailWrite(Unit(), k);
    const int stored = SaveDeviceRecordAndParts(20, 24, 1, 0, 0);
    tabulon::testing::FailWrite(Unit(), 0);
    if (stored) {
      EXPECT_TRUE(ElementExists(2)) << k;
      EXPECT_EQ(GroupDevices("K"), std::vector<int>{2}) << k;
      putBack();
      continue;
    }
    ++failed;
    EXPECT_EQ(DeviceDialog().device, kDeviceBeingEntered) << k;
    EXPECT_FALSE(ElementExists(2)) << k;
    EXPECT_FALSE(NumberTaken(2)) << k;
    EXPECT_EQ(CodeCount(), 1) << k;
    EXPECT_EQ(Segments(2, group), 0) << "no group element left at " << k;
  }
  EXPECT_GE(failed, 6) << "the group, the code table, the element, the group item and the record";
}

// The field store as the module opens it for each round (a killed child leaves the parent's open
// store behind).
class NewDeviceStoreKill : public NewDeviceStore {
 protected:
  bool Reopen() {
    DataBaseUnitClose(Unit());
    return DataBaseUnitOpen(Unit(), (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1) >= 0;
  }
  // One new device per round, its code one of six (a new code's group made in the early rounds,
  // the code's group found again later).
  bool StoreRound(int round) {
    if (!Reopen()) return false;
    const char code[2] = {static_cast<char>('A' + round % 6), 0};
    EnterNewDevice(code);
    DeviceDialogState& d = DeviceDialog();
    int index = -1;
    const int element = FindPlanSignCode(code, &index);
    if (element > 0) {
      d.codeElement = element;
      d.codeIndex = index;
    }
    if (SaveDeviceRecordAndParts(20, 24, 1, 0, 0) == 1) return true;
    fprintf(stderr, "round %d: the store answered 0\n", round);
    return false;
  }
  struct Filed {
    int whole = 0;     // filed with a record that names the designation it is filed under
    int unwritten = 0;  // filed, the element made, its record not yet written: it reads as no device
  };
  // The devices filed under the code table's groups; every code once, every group read and every
  // filed device's element there.
  Filed FiledDevices() {
    Filed out;
    EXPECT_TRUE(Reopen());
    common::DeviceModelState& m = common::Devices();
    if (ReadGroupIndexTable(Unit()) < 0) {
      ADD_FAILURE() << "the code table does not read";
      return out;
    }
    const int codes = m.codeCount;
    std::vector<DesignationCodeEntry> table(m.codes, m.codes + codes);
    for (int i = 0; i < codes; ++i) {
      for (int j = 0; j < i; ++j) EXPECT_STRNE(table[i].code, table[j].code) << "a code twice";
      if (ReadDeviceGroupItems(Unit(), table[i].groupElement) < 0) {
        ADD_FAILURE() << "the group of " << table[i].code << " does not read";
        continue;
      }
      std::vector<DesignationGroupItem> items(m.group, m.group + m.groupCount);
      for (const DesignationGroupItem& item : items) {
        if (item.device <= 0) continue;
        EXPECT_TRUE(ElementExists(item.device)) << item.designation;
        common::Devices() = common::DeviceModelState();
        if (ReadDeviceWorkRecord(Unit(), item.device, 0, 0) < 0 || !common::CurrentDevice().designation[0]) {
          ++out.unwritten;
          continue;
        }
        EXPECT_STREQ(common::CurrentDevice().designation, item.designation);
        ++out.whole;
      }
    }
    return out;
  }
};

// A child stores new devices round after round and is killed (SIGKILL) in the middle: whenever the
// kill lands, the store opens, the code table reads with each code once, each group reads, every
// device filed has its element and its record (a new device is filed only after its record is
// written), at most the device under way is lost and the next store goes on.
TEST_F(NewDeviceStoreKill, AKilledStoreLosesAtMostTheDeviceUnderWayAndTheNextStoreGoesOn) {
  Filed filed;
  int round = 1;
  for (int i = 0; i < 10; ++i) {
    const int after = 2 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    tabulon::testing::EndReads();
    DataBaseUnitClose(Unit());  // the child opens the store itself
    const int started = testsupport::KillWhileWriting([this](int r) { return StoreRound(r); }, after, pause, round);
    ASSERT_GE(started, after) << "the child ended before the kill";
    round += started;
    const Filed now = FiledDevices();
    EXPECT_GE(now.whole, filed.whole + started - 1) << "a stored device was lost";
    EXPECT_EQ(now.unwritten, 0) << "a device filed without its record";
    ASSERT_TRUE(StoreRound(round++)) << "the store does not go on after the kill";
    filed = FiledDevices();
    EXPECT_EQ(filed.whole, now.whole + 1);
  }
}

TEST_F(NewDeviceStore, AFullCodeTableRefusesANewCodeWithTheSystemMessage) {
  common::DeviceModelState& s = common::Devices();
  s.codeCount = DESIGNATION_CODES;
  for (int i = 0; i < DESIGNATION_CODES; ++i) {
    s.codes[i] = DesignationCodeEntry();
    s.codes[i].groupElement = static_cast<int16_t>(i + 1);
    snprintf(s.codes[i].code, sizeof s.codes[i].code, "%c%c", 'A' + i / 26, 'A' + i % 26);
  }
  ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
  EnterNewDevice("ZZZ");
  EXPECT_EQ(SaveDeviceRecordAndParts(20, 24, 1, 0, 0), 0);
  EXPECT_EQ(DeviceDialog().device, kDeviceBeingEntered);
  EXPECT_FALSE(ElementExists(1));
  EXPECT_EQ(CodeCount(), DESIGNATION_CODES);
}

TEST_F(NewDeviceStore, WithoutADeviceNothingIsStored) {
  for (int device : {0, -1}) {
    EnterNewDevice("K");
    DeviceDialog().device = device;
    EXPECT_EQ(SaveDeviceRecordAndParts(20, 24, 1, 0, 0), 0) << device;
    EXPECT_EQ(CodeCount(), 0) << device;
    EXPECT_FALSE(ElementExists(1)) << device;
  }
}

// The field store's device level is filled to its capacity (at most the 4090 numbers the cells
// hold): the next new device gets no number.
TEST_F(NewDeviceStore, WithEveryDeviceNumberTakenANewDeviceIsRefusedWithItsMessage) {
  int filled = 0;
  while (filled < kMaxDeviceNumber && DataBaseSetSegmens(Unit(), DEVICE_LEVEL, filled + 1, 1) >= 0) ++filled;
  ASSERT_GT(filled, 0);
  EnterNewDevice("K");
  standin::ui::SetStrict(false);
  EXPECT_EQ(SaveDeviceRecordAndParts(20, 24, 1, 0, 0), 0);
  EXPECT_EQ(DeviceDialog().device, kDeviceBeingEntered);
  EXPECT_EQ(CodeCount(), 0) << "the code's new group and entry go again";
  bool shown = false;
  for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) shown |= c.numbers[2] == kMsgNoFreeDeviceNumber;
  EXPECT_TRUE(shown);
}

TEST_F(NewDeviceStore, CheckDevicePartsPlacedByItsTwoModes) {
  struct Case {
    bool placed, assigned;
    int a, b, expected;
    const char* why;
  };
  const Case cases[] = {
      {true, false, 1, 0, 1, "placed symbols, mode a"},
      {false, true, 0, 1, 1, "assigned terminal points, mode b"},
      {false, true, 1, 0, 0, "mode a asks for symbols"},
      {true, false, 0, 1, 0, "mode b asks for terminal points"},
      {true, true, 1, 1, 0, "both: nothing to choose"},
      {false, false, 1, 1, 0, "neither"},
  };
  for (const Case& c : cases) {
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    w.symbolPartCount = 2;
    w.terminalPointCount = 3;
    common::CurrentParts().parts[1].state = c.placed ? 2 : 0;
    common::CurrentBoxes().points[2].ownerBox = c.assigned ? 1 : 0;
    EXPECT_EQ(CheckDevicePartsPlaced(c.a, c.b), c.expected) << c.why;
  }
}

}  // namespace
}  // namespace schemoratest
