// The writers of a nominal datum's extended data and of a cost record killed (SIGKILL) in the
// middle of their work: a child rewrites both on thirty data round after round, each round with
// texts of another length, the store flushed after each round. Whenever the kill lands, every
// datum reads back whole, and all of them with the texts of the same round: a round's writes reach
// the store together at its flush. A write the store refuses keeps the old record.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "devices_fixture.h"
#include "tabulon_testing.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

constexpr int kData = 30;
using Values = char[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES];

// Row `row` of round `round`: a number to tell the round, then a filling whose length changes from
// round to round (up to the 63 characters the reader keeps); the rows after a round's count empty.
std::string RowText(int round, int row) {
  if (row >= 8 + round % 50) return "";
  std::string text = "R" + std::to_string(round) + ":" + std::to_string(row) + ":";
  text.append(static_cast<size_t>((round * 7 + row) % 50), static_cast<char>('a' + row % 26));
  return text.substr(0, 63);
}

// The description of round `round`: its number first, its length changing from round to round.
std::string CostText(int round) {
  std::string text = "Round " + std::to_string(round) + " ";
  text.append(static_cast<size_t>((round * 131) % 700), 'k');
  return text;
}

class NominalCostKillTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    BuildTree({{1}});
    OpenDevicesForWriting();
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 12), 0);
    for (int e = 1; e <= kData; ++e) ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, e, 9), 0);
    ASSERT_TRUE(WriteRound(0));
    DataBaseUnitClose(kDeviceUnit);
  }

  static bool WriteRound(int round) {
    static Values values;
    memset(values, 0, sizeof values);
    for (int row = 0; row < DEVICE_DATA_ROWS; ++row) {
      const std::string text = RowText(round, row);
      memcpy(values[row], text.data(), text.size());
    }
    for (int e = 1; e <= kData; ++e) {
      if (WriteExtendedNominalData(kDeviceUnit, e, values) < 0) return false;
      if (ReadCostData(kDeviceUnit, 4, e, 3) < 0) return false;
      CostDataRecord& c = common::ElementRecords().cost;
      memset(c.text, 0, sizeof c.text);
      const std::string text = CostText(round);
      memcpy(c.text, text.data(), text.size());
      c.values[0] = round;
      for (int slot = 0; slot < 12; ++slot) c.lineValues[slot] = slot < round % 13 ? round : 0;
      if (WriteCostData(kDeviceUnit, 4, e, 3) < 0) return false;
    }
    return true;
  }

  // The round of datum e's extended data, -1 when its rows are not all of one round.
  static int ValuesRound(int e) {
    static Values values;
    if (ReadExtendedNominalData(kReadUnit, e, values) < 0) return -1;
    int round = -1;
    if (sscanf(values[0], "R%d:", &round) != 1) return -1;
    for (int row = 0; row < DEVICE_DATA_ROWS; ++row)
      if (RowText(round, row) != values[row]) return -1;
    return round;
  }

  // The round of datum e's cost record, -1 when its fields are not all of one round.
  static int CostRound(int e) {
    if (ReadCostData(kReadUnit, 4, e, 3) < 0) return -1;
    const CostDataRecord& c = common::ElementRecords().cost;
    const int round = static_cast<int>(c.values[0]);
    if (memcmp(c.tag, "CostData_V10.0", 15) != 0 || CostText(round) != c.text) return -1;
    for (int slot = 0; slot < 12; ++slot)
      if (c.lineValues[slot] != (slot < round % 13 ? round : 0)) return -1;
    return round;
  }

  static void Check() {
    OpenDevicesForReading();
    std::vector<int> values, costs;
    for (int e = 1; e <= kData; ++e) {
      values.push_back(ValuesRound(e));
      costs.push_back(CostRound(e));
      EXPECT_GE(values.back(), 0) << "the extended data of datum " << e << " read whole";
      EXPECT_GE(costs.back(), 0) << "the cost record of datum " << e << " reads whole";
    }
    DataBaseUnitClose(kReadUnit);
    // The writes of a round reach the store together at its flush, never a part of them.
    std::set<int> rounds(values.begin(), values.end());
    rounds.insert(costs.begin(), costs.end());
    EXPECT_EQ(rounds.size(), 1u) << "every record of one round";
  }
};

TEST_F(NominalCostKillTest, AKilledRewriteLeavesEveryDatumWholeFromOneRound) {
  // Each round written and the store closed and opened again.
  KillDeviceStoreWriters(10, [](int round) {
    const bool ok = WriteRound(round);
    return DataBaseUnitCloseOpen(kDeviceUnit) >= 0 && ok;
  }, Check);
}

void NominalCostKillQuietError(int, const char*) {}

TEST_F(NominalCostKillTest, ARefusedWriteKeepsTheRecordAsItWas) {
  struct Case {
    bool cost;
    const char* why;
  };
  const Case cases[] = {{false, "the extended data"}, {true, "the cost record"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    OpenDevicesForWriting();
    DataBaseSetErrorMapping(NominalCostKillQuietError);
    tabulon::testing::FailWrite(kDeviceUnit, 1);
    int result = 0;
    if (c.cost) {
      ASSERT_GE(ReadCostData(kDeviceUnit, 4, 5, 3), 0);
      const std::string text = CostText(77);
      memcpy(common::ElementRecords().cost.text, text.data(), text.size() + 1);
      common::ElementRecords().cost.values[0] = 77;
      result = WriteCostData(kDeviceUnit, 4, 5, 3);
    } else {
      static Values values;
      memset(values, 0, sizeof values);
      strcpy(values[0], "R77:0:");
      result = WriteExtendedNominalData(kDeviceUnit, 5, values);
    }
    tabulon::testing::FailWrite(kDeviceUnit, 0);
    DataBaseSetErrorMapping(nullptr);
    DataBaseUnitClose(kDeviceUnit);
    EXPECT_LT(result, 0) << "the refusal is reported";
    OpenDevicesForReading();
    EXPECT_EQ(ValuesRound(5), 0);
    EXPECT_EQ(CostRound(5), 0);
    DataBaseUnitClose(kReadUnit);
  }
}

}  // namespace
}  // namespace datoratest
