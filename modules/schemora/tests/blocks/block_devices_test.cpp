// The designations of a block's devices in the target plan: gaps of the plan's numbers filled, a
// prefix without an entry given one, a full prefix moving on to the next, and the two refusals
// (no room for a prefix, no next prefix).
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include <testsupport/module_fixture.h>

#include "blocks/block_data.h"
#include "blocks/block_devices.h"
#include "blocks/block_state.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace {

using common::Devices;
constexpr int kUnit = common::kFieldStoreUnit;

class BlockDevices : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    ASSERT_EQ(DataBaseUnitOpen(kUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
    ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
    schemora::Blocks().settings.identified = 1;
    Devices().codeCount = 0;
    ASSERT_GE(WriteGroupIndexTable(kUnit), 0);
    hubrix_double::Reset();
  }
  void TearDown() override {
    schemora::FreeBlockDataRecords();
    Devices().codeCount = Devices().groupCount = 0;
    DataBaseUnitClose(kUnit);
    ModuleFixture::TearDown();
  }
  // A prefix of the plan with its designations, in a group element of its own.
  void PlanPrefix(const char* prefix, int element, const std::vector<std::string>& designations) {
    ASSERT_GE(ReadGroupIndexTable(kUnit), 0);
    common::DeviceModelState& s = Devices();
    s.codes[s.codeCount].groupElement = static_cast<int16_t>(element);
    strncpy(s.codes[s.codeCount].code, prefix, 3);
    ++s.codeCount;
    ASSERT_GE(WriteGroupIndexTable(kUnit), 0);
    ASSERT_GE(DataBaseSetSegmens(kUnit, 2, element, 2), 0);
    s.groupCount = 0;
    for (const std::string& d : designations) {
      DesignationGroupItem& item = s.group[s.groupCount++];
      memset(&item, 0, sizeof item);
      strncpy(item.designation, d.c_str(), sizeof item.designation - 1);
    }
    ASSERT_GE(WriteDeviceGroupItems(kUnit, element), 0);
  }
  static void BlockDevice(const char* prefix) {
    schemora::BlockDeviceEntry& e = *schemora::AppendBlockDevice();
    e.device = schemora::BlockData().devices->count;
    for (DeviceWorkRecord& w : e.work) strncpy(w.designationCode, prefix, 3);
  }
  static std::vector<std::string> Designations() {
    std::vector<std::string> out;
    const schemora::BlockDeviceTable& t = *schemora::BlockData().devices;
    for (int k = 0; k < t.count; ++k) out.push_back(t.entries[k]->work[0].designation);
    return out;
  }
  static std::vector<int> Messages() {
    std::vector<int> ids;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(static_cast<int>(c.numbers[2]));
    return ids;
  }
};

TEST_F(BlockDevices, NumbersFillTheGapsOfThePlansPrefix) {
  PlanPrefix("K", 5, {"K1", "K2", "K4", "KA7"});
  BlockDevice("K");
  BlockDevice("Q");
  BlockDevice("K");
  ASSERT_EQ(schemora::NumberBlockDevices(1), 0);
  EXPECT_EQ(Designations(), (std::vector<std::string>{"K3", "Q1", "K5"}));
  EXPECT_STREQ(schemora::BlockData().devices->entries[2]->work[1].designation, "K5") << "both copies";
  // The final numbering wrote both prefixes: numbering again goes on from there.
  for (int k = 0; k < 3; ++k) schemora::BlockData().devices->entries[k]->numbered = 0;
  ASSERT_EQ(schemora::NumberBlockDevices(0), 0);
  EXPECT_EQ(Designations(), (std::vector<std::string>{"K6", "Q2", "K7"}));
}

TEST_F(BlockDevices, AFullPrefixMovesOnToTheNext) {
  std::vector<std::string> all;
  for (int n = 1; n <= 256; ++n) all.push_back("K" + std::to_string(n));
  PlanPrefix("K", 5, all);
  BlockDevice("K");
  ASSERT_EQ(schemora::NumberBlockDevices(0), 0);
  EXPECT_EQ(Designations(), std::vector<std::string>{"KA1"});
  EXPECT_STREQ(schemora::BlockData().devices->entries[0]->work[0].designationCode, "KA");
}

TEST_F(BlockDevices, RefusesANewPrefixWhenThePlanHas256) {
  common::DeviceModelState& s = Devices();
  s.codeCount = 256;
  for (int i = 0; i < 256; ++i) snprintf(s.codes[i].code, 4, "P%02X", i);
  ASSERT_GE(WriteGroupIndexTable(kUnit), 0);
  BlockDevice("K");
  schemora::NumberBlockDevices(0);
  EXPECT_EQ(Messages(), std::vector<int>{schemora::kMsgNoFreePrefix});
  EXPECT_EQ(Designations(), std::vector<std::string>{""});
}

TEST(BlockDesignationPrefix, Advances) {
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {{"K", "KA"},     {"KA", "KAA"},  {"KAY", "KAZ"}, {"KAZ", "KBZ"}, {"K9Z", "L9Z"},
               {"Z99", "Z9A"},  {"ZZZ", "ZZa"}, {"Z9z", "ZAz"}, {"zz9", "zzA"}, {"zz-", "z0-"}};
  for (const Case& c : cases) {
    char prefix[8];
    strcpy(prefix, c.from);
    EXPECT_EQ(schemora::AdvanceDesignationPrefix(prefix), 0) << c.from;
    EXPECT_STREQ(prefix, c.to) << c.from;
  }
}

TEST(BlockDesignationPrefix, RefusesAPrefixWithoutANextOne) {
  hubrix_double::Reset();
  char prefix[8] = "-+-";
  EXPECT_EQ(schemora::AdvanceDesignationPrefix(prefix), 1);
  EXPECT_STREQ(prefix, "-+-");
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], schemora::kMsgPrefixNotAdvanced);
}

}  // namespace
