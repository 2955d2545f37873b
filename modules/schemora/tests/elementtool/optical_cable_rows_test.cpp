// The rows of an optical cable in the element tool's attribute list: how many there are for each
// combination of optical flags, their flag words, their labels, and the ends of the connector rows.
#include <commctrl.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "../cables/cable_fixture.h"
#include "cables/cable_state.h"
#include "common/fieldfiles/cable_records.h"
#include "common/lists/list_control.h"
#include "elementtool/optical_cable_rows.h"
#include "list_rows.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

using OpticalRow = ListRow;

// Rows() writes the flag byte into the shared work cable, refills one list window through
// AddOpticalCableRows and reads the rows back, so a test compares what really stands in the list.
// SetUp clears the cable and gives its two ends different connector codes. The hubrix double logs
// the requests for connector texts, and the order of the codes in that log shows which end each
// connector row was built from.
class OpticalCableRowsTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    for (int id : {1594, 1579, 1581, 1599, 1600, 1601, 412, 413})
      hubrix_double::SetSharedString(id, "T" + std::to_string(id));
    memset(&WorkCable(), 0, sizeof WorkCable());
    // The two ends' connectors, told apart by their codes.
    CableEndAccessories ends[2] = {};
    const int32_t codes[2] = {0x10001, 0x20002};
    // The four bytes of the number are copied to the start of JackCode; the tests expect the same
    // number, such as 0x10001, in the text request.
    for (int e = 0; e < 2; ++e) memcpy(ends[e].JackCode, &codes[e], sizeof codes[e]);
    memcpy(WorkCable().record.end_points, ends, sizeof ends);
    list_ = MakeTwoColumnList();
  }
  void TearDown() override {
    DestroyWindow(list_);
    CableFixture::TearDown();
  }

  std::vector<OpticalRow> Rows(int flags, int swapped) {
    WorkCable().record.flags = static_cast<uint8_t>(flags);
    ListView_DeleteAllItems(list_);
    ListControlDesc desc{};
    hubrix_double::Reset();
    // The texts are given again after Reset, so the labels do not depend on what SetUp set before
    // it.
    for (int id : {1594, 1579, 1581, 1599, 1600, 1601, 412, 413})
      hubrix_double::SetSharedString(id, "T" + std::to_string(id));
    AddOpticalCableRows(list_, desc, swapped);
    std::vector<OpticalRow> rows = ReadListRows(list_);
    EXPECT_EQ(desc.item_count, static_cast<int>(rows.size()));
    return rows;
  }
  // The codes of the connectors whose texts were asked for, in order.
  static std::vector<long long> ConnectorsAsked() {
    std::vector<long long> codes;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("GetOpticalJackTypeText")) codes.push_back(c.numbers[0]);
    return codes;
  }

  HWND list_ = nullptr;
};

// Bit 1 opens the list: 2 and 10 give no row. Adding 2 to it appends a connector group (4 rows
// become 7), and 8 changes that group's tail but does nothing without 2, so 9 equals 1.
TEST_F(OpticalCableRowsTest, TheOpticalFlagsChooseTheRowsAndTheirFlagWords) {
  struct Case {
    int flags;
    std::vector<uint32_t> rows;
  } cases[] = {
      {0, {}},
      {2, {}},
      {10, {}},
      {1, {0xC001, 0, 0, 2}},
      {3, {0xC001, 0, 0, 2, 0xC001, 0, 2}},
      {11, {0xC001, 0, 0, 2, 0xC001, 0, 0, 0xC002}},
      {9, {0xC001, 0, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    std::vector<uint32_t> flags;
    for (const OpticalRow& r : Rows(c.flags, 0)) flags.push_back(r.flags);
    EXPECT_EQ(flags, c.rows);
  }
}

TEST_F(OpticalCableRowsTest, LabelsAndValuesOfAnOpticalCableWithConnectors) {
  const std::vector<OpticalRow> rows = Rows(11, 0);
  ASSERT_EQ(rows.size(), 8u);
  const char* labels[] = {"T1594:", "", "T1579:", "T1581:", "T1599:", "T412 -T1601", "T413 -T1601", "T1600:"};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].label, labels[i]) << i;
  EXPECT_EQ(rows[0].value, "");
  // The escape ends before the m, which is no hex digit; byte 0xB5 is the micro sign in
  // Windows-1252.
  EXPECT_EQ(rows[2].value, "[\xb5m]") << "the double's empty fibre texts";
  EXPECT_EQ(rows[3].value, "[nm]");
  EXPECT_EQ(rows[5].value, "/") << "the double's empty connector texts joined";
  EXPECT_EQ(ConnectorsAsked(), (std::vector<long long>{0x10001, 0x20002}));
}

TEST_F(OpticalCableRowsTest, SwappedTheFirstConnectorRowShowsEndTwo) {
  const std::vector<OpticalRow> rows = Rows(3, 1);
  ASSERT_EQ(rows.size(), 7u);
  // The label stays that of the first row; the swap shows in the order of the codes asked for.
  EXPECT_EQ(rows[5].label, "T412 -T1601");
  EXPECT_EQ(ConnectorsAsked(), (std::vector<long long>{0x20002, 0x10001}));
}

TEST_F(OpticalCableRowsTest, NoListNoRows) {
  // With a list these flags would give seven rows.
  WorkCable().record.flags = 3;
  ListControlDesc desc{};
  AddOpticalCableRows(nullptr, desc, 0);
  EXPECT_EQ(desc.item_count, 0);
}

}  // namespace
}  // namespace schemoratest
