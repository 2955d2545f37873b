// Renumbering the designations of a code in sheet order: the format, the position key, the
// reference part of a device, the runs over the stored devices and their lists, and the settings.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <records/ond.h>

#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "../devices/device_store_fixture.h"
#include "designations/plan_sign_order.h"
#include "frame/circuit_state.h"

namespace schemoratest {
namespace {

using schemora::PlanSignOrderSettings;
using schemora::WorkingPlanSignOrder;

// One symbol part for Device(). A triple such as {1, 5, 0} gives a placed part with a symbol, as
// state defaults to 2 and symbol to 3. The reference part cases pass state 0 for an unplaced part
// and symbol 0 for one without a symbol.
struct Part {
  int page, column, row;
  int state = 2;
  int symbol = 3;
};

// The settings, the page offset and the plan's places are shared by the whole process, so the
// fixture puts them into a known state and gives them back after each test.
class PlanSignOrderTest : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    schemora::ForgetPlanSignOrderSettings();
    schemora::LoadPlanSignOrderSettings();
    // Loading may bring in what the user's ini holds, so the working copy is set to the defaults
    // afterwards. Tests then change just the settings they are about.
    WorkingPlanSignOrder() = PlanSignOrderSettings();
    keptOffset = common::Pages().pageOffset;
  }
  void TearDown() override {
    common::Pages().pageOffset = keptOffset;
    // Only a test that called Places() has kept values to give back. Without the check the plan's
    // places would be overwritten with the null and 0 the members start with.
    if (placesInUse) {
      common::PlanData().places = keptPlaces;
      common::PlanData().placeCount = keptPlaceCount;
    }
    schemora::ForgetPlanSignOrderSettings();
    DeviceStoreFixture::TearDown();
  }

  // A device of code K with its symbol parts, filed at the end of the code's list.
  void Device(int number, const char* designation, const std::vector<Part>& parts, int place = 1) {
    // Starts from an empty model, so parts of the device built before cannot get into this one.
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.designation, sizeof w.designation, "%s", designation);
    snprintf(w.designationCode, sizeof w.designationCode, "K");
    w.typeReference = -1;
    w.symbolPartCount = static_cast<int16_t>(parts.size());
    w.placeNumber = static_cast<int16_t>(place);
    for (size_t i = 0; i < parts.size(); ++i) {
      DevicePartRecord& p = common::CurrentParts().parts[i];
      p.symbolNumber = static_cast<int16_t>(parts[i].symbol);
      p.state = static_cast<int16_t>(parts[i].state);
      p.pageNumber = static_cast<int16_t>(parts[i].page);
      p.column = static_cast<int16_t>(parts[i].column);
      p.row = static_cast<int16_t>(parts[i].row);
    }
    // A failed ASSERT leaves only this helper: the device is then not filed, and the calling test
    // goes on with its failure recorded.
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), number, 1, 1, 1), 0);
    // Record and list item get the same designation here. The order of the Device() calls is the
    // list order before a run, which matters for ties and for a stopped run.
    FileDevice(number, "K", designation, place, 0);
  }
  // Rereads the table and takes its first code, so K has to stand first in it. The test that also
  // stores M files its K devices before that.
  int Element() {
    ReadGroupIndexTable(Unit());
    return common::Devices().codes[0].groupElement;
  }
  // The stored list of K: "device:designation" per item.
  std::vector<std::string> StoredList() {
    // Goes back to the store for the table and the items, so the result shows what a run wrote and
    // not what it left in memory. It replaces the list in memory.
    std::vector<std::string> out;
    common::DeviceModelState& m = common::Devices();
    ReadDeviceGroupItems(Unit(), Element());
    for (int i = 0; i < m.groupCount; ++i)
      out.push_back(std::to_string(m.group[i].device) + ":" + m.group[i].designation);
    return out;
  }
  std::string RecordDesignation(int device) {
    ReadDeviceWorkRecord(Unit(), device, 0, 0);
    return common::CurrentDevice().designation;
  }
  // Does what a caller of the run has to do: read the code's items into memory, start the run,
  // then renumber with the working settings. The tests expect 1 when something changed, and 0 when
  // nothing differed or the run was stopped.
  int Renumber(HWND dialog = nullptr) {
    const int element = Element();
    ReadDeviceGroupItems(Unit(), element);
    schemora::StartPlanSignRun(dialog);
    const PlanSignOrderSettings& s = WorkingPlanSignOrder();
    return schemora::RenumberPlanSign(dialog, element, "K", s.placeRepeat, s.firstSymbol, s.horizontal);
  }
  // Mounting places numbered by the table: numbers[i] is the number of place position i + 1.
  void Places(const std::vector<int>& numbers) {
    common::PlanDataState& p = common::PlanData();
    // Keeps the plan's own pointer and count, so call this once per test: a second call would keep
    // the pointer into the test's vector instead.
    keptPlaces = p.places;
    keptPlaceCount = p.placeCount;
    placesInUse = true;
    places.assign(numbers.size(), MountingPlaceRecord{});
    for (size_t i = 0; i < numbers.size(); ++i) places[i].place_number = numbers[i];
    // The plan now points into the vector, which must not be resized while the test runs. TearDown
    // takes the pointer back before the vector is destroyed.
    p.places = places.data();
    p.placeCount = static_cast<int>(places.size());
  }

  int keptOffset = 0;
  bool placesInUse = false;
  MountingPlaceRecord* keptPlaces = nullptr;
  int keptPlaceCount = 0;
  std::vector<MountingPlaceRecord> places;
};

// The affixes enclose the page when it stands in the sign, otherwise the number. With page 24 and
// number 12 that gives SR-24/12 with the page after the class, SR12-24/ with it after the number,
// and SR-12/ without it.
TEST_F(PlanSignOrderTest, TheFormatPlacesPageAffixesAndNumberAndCutsAtSixteen) {
  const struct {
    int pageInSign, afterClass, isPrefix, isSufix;
    const char* code;
    int number, page;
    const char* expected;
  } cases[] = {
      {0, 0, 1, 1, "SR", 12, 24, "SR-12/"},
      {1, 1, 1, 1, "SR", 12, 24, "SR-24/12"},
      {1, 0, 1, 1, "SR", 12, 24, "SR12-24/"},
      {0, 1, 0, 0, "SR", 12, 24, "SR12"},          // affixes off, the page class alone is ignored
      {1, 0, 0, 1, "SR", 12, 24, "SR1224/"},
      {1, 0, 1, 1, "SRX", 1234567890, 24, "SRX1234567890-24"},  // 17 characters cut to 16
      {1, 1, 1, 1, "SRX", 7, 1234567890, "SRX-1234567890/7"},
  };
  for (const auto& c : cases) {
    PlanSignOrderSettings& s = WorkingPlanSignOrder();
    s.pageInSign = c.pageInSign, s.afterClass = c.afterClass, s.isPrefix = c.isPrefix, s.isSufix = c.isSufix;
    // The affix texts are set in each case, so the cases with a flag off prove that the flag
    // decides and not an empty text.
    strcpy(s.prefix, "-");
    strcpy(s.sufix, "/");
    // Room for 16 characters and the terminator. The fill of x means the terminator has to come
    // from the formatting itself, also in the case that is cut.
    char out[17];
    memset(out, 'x', sizeof out);
    schemora::FormatOrderedDesignation(c.code, c.number, c.page, out);
    EXPECT_STREQ(out, c.expected) << c.expected;
  }
}

TEST_F(PlanSignOrderTest, PositionKeysOrderPagesFirstThenRowsOrColumns) {
  using schemora::PlanSignPositionKey;
  // Row 3 column 40 against row 4 column 2 of one page.
  EXPECT_LT(PlanSignPositionKey(0, 1, 40, 3), PlanSignPositionKey(0, 1, 2, 4));
  // The same two positions with columns first: column 40 gives 14003 and column 2 gives 10204, so
  // the order turns round. With rows first they are 10340 and 10402.
  EXPECT_GT(PlanSignPositionKey(1, 1, 40, 3), PlanSignPositionKey(1, 1, 2, 4));
  // The last position tried on page 1 gives 17949 with columns first and 14979 with rows first,
  // both below the 20000 at which page 2 begins.
  for (int horizontal : {0, 1}) EXPECT_LT(PlanSignPositionKey(horizontal, 1, 79, 49), PlanSignPositionKey(horizontal, 2, 0, 0));
  EXPECT_EQ(PlanSignPositionKey(1, 3, 12, 7), 31207);
  EXPECT_EQ(PlanSignPositionKey(0, 3, 12, 7), 30712);
}

// With the switch off the first part decides if it is placed and has a symbol, else the earliest
// usable part does. With it on the earliest decides at once. In the third case page 1 column 70
// wins over page 3 column 10, as the page counts first.
TEST_F(PlanSignOrderTest, TheReferencePartFollowsTheFirstSymbolSwitch) {
  const struct {
    std::vector<Part> parts;
    int firstSymbol;
    int page, column, row, index;
  } cases[] = {
      {{{2, 30, 5}, {1, 10, 5}}, 0, 2, 30, 5, 0},               // the first part, placed, decides
      {{{2, 30, 5}, {1, 10, 5}}, 1, 1, 10, 5, 1},               // the earliest part decides
      {{{2, 30, 5, 0}, {3, 10, 5}, {1, 70, 9}}, 0, 1, 70, 9, 2}, // unplaced first part: the earliest
      {{{2, 30, 5, 2, 0}, {3, 10, 5}}, 0, 3, 10, 5, 1},          // a first part without a symbol
      {{{2, 30, 5, 0}, {1, 10, 5, 0}}, 0, 0, 0, 0, 0},           // nothing placed: page 0
  };
  for (const auto& c : cases) {
    Device(1, "K1", c.parts);
    // Reads the device back, so the position is worked out from the stored parts and not from what
    // Device() left in memory.
    ReadDeviceWorkRecord(Unit(), 1, 1, 1);
    schemora::PlanSignOrderEntry e;
    schemora::PlanSignReferencePosition(c.firstSymbol, 0, e);
    EXPECT_EQ(std::vector<int>({e.page, e.column, e.row, e.partIndex}),
              std::vector<int>({c.page, c.column, c.row, c.index}));
  }
}

// A and B share a position. C at column 3 changes places with A at the head of the list, which
// leaves C, B, A, and the tie of B and A is then left alone. So B becomes K2 and A K3, though A
// was filed first; a stable sort would give the opposite.
TEST_F(PlanSignOrderTest, OneSequenceSettlesTiesInExchangeOrderAndRewritesTheRecords) {
  WorkingPlanSignOrder().placeRepeat = 1;
  Device(11, "K7", {{1, 5, 0}});   // A
  Device(12, "K8", {{1, 5, 0}});   // B
  Device(13, "K9", {{1, 3, 0}});   // C
  EXPECT_EQ(Renumber(), 1);
  EXPECT_EQ(StoredList(), std::vector<std::string>({"13:K1", "12:K2", "11:K3"}));
  for (auto [device, text] : {std::pair{11, "K3"}, {12, "K2"}, {13, "K1"}}) EXPECT_EQ(RecordDesignation(device), text);
  const schemora::PlanSignRun& r = schemora::CurrentPlanSignRun();
  EXPECT_EQ(std::vector<int>({r.devices, r.changed, r.deviations}), std::vector<int>({3, 3, 0}));

  // Again: nothing differs, nothing is written or counted.
  EXPECT_EQ(Renumber(), 0);
  // The reference r follows the current run, so this is the count of the second run and not the 3
  // of the first.
  EXPECT_EQ(r.changed, 0);
}

// Device 11 becomes K1 and is both a change and a deviation, as its record said K99 and its list
// item K5. Device 12 at column 6 gets the K2 it already has and counts as neither.
TEST_F(PlanSignOrderTest, ARecordThatDifferedFromItsListCountsAsADeviation) {
  WorkingPlanSignOrder().placeRepeat = 1;
  Device(11, "K5", {{1, 5, 0}});
  Device(12, "K2", {{1, 6, 0}});
  // The record of 11 carries another designation than its list item.
  ReadDeviceWorkRecord(Unit(), 11, 1, 1);
  strcpy(common::CurrentDevice().designation, "K99");
  // Writes the record without filing the device again, which is what leaves the list item at K5.
  WriteDeviceWorkRecord(Unit(), 11, 1, 0, 0);
  EXPECT_EQ(Renumber(), 1);
  const schemora::PlanSignRun& r = schemora::CurrentPlanSignRun();
  EXPECT_EQ(std::vector<int>({r.devices, r.changed, r.deviations}), std::vector<int>({2, 1, 1}));
  EXPECT_EQ(RecordDesignation(11), "K1");
  EXPECT_EQ(RecordDesignation(12), "K2");
}

// placeRepeat keeps its default here, so numbering starts again at 1 for each numbered place. At
// position 2 device 15 (row 1) comes before 12 (row 4); at position 1 device 14 (column 20) comes
// before 11 (column 40). Two devices may therefore both be K1.
TEST_F(PlanSignOrderTest, PerPlaceRunsRestartNumbersAndKeepDevicesOfUnnumberedPlaces) {
  // Place positions 1 and 2 carry numbers 2 and 1; position 3 has none.
  Places({2, 1, 0});
  Device(11, "K1", {{1, 40, 3}}, 1);
  Device(12, "K2", {{1, 2, 4}}, 2);
  Device(13, "K3", {{1, 10, 3}}, 3);
  Device(14, "K4", {{1, 20, 3}}, 1);
  Device(15, "K5", {{1, 1, 1}}, 2);
  EXPECT_EQ(Renumber(), 1);
  // Number 1 (position 2) first, then number 2 (position 1), then the unnumbered device as it was.
  EXPECT_EQ(StoredList(), std::vector<std::string>({"15:K1", "12:K2", "14:K1", "11:K2", "13:K3"}));
  for (auto [device, text] : {std::pair{11, "K2"}, {12, "K2"}, {13, "K3"}, {14, "K1"}, {15, "K1"}})
    EXPECT_EQ(RecordDesignation(device), text) << device;
}

// The part lies on page 2 and the offset is 100, so the shown page is 102. Class K, prefix and
// page give K-102, and the number 1 follows directly: K-1021.
TEST_F(PlanSignOrderTest, ThePageInTheDesignationIsTheShownPageNumber) {
  PlanSignOrderSettings& s = WorkingPlanSignOrder();
  s.placeRepeat = 1, s.pageInSign = 1, s.afterClass = 1, s.isPrefix = 1;
  strcpy(s.prefix, "-");
  common::Pages().pageOffset = 100;
  Device(11, "K1", {{2, 5, 0}});
  EXPECT_EQ(Renumber(), 1);
  EXPECT_EQ(RecordDesignation(11), "K-1021");
}

// Device 13 at column 10 is first in sheet order and gets K1 before the stop. The two not reached
// keep K7 and K8 and follow it in their old order.
TEST_F(PlanSignOrderTest, AStopLeavesTheListAgreeingWithTheRecords) {
  WorkingPlanSignOrder().placeRepeat = 1;
  Device(11, "K7", {{1, 30, 0}});
  Device(12, "K8", {{1, 20, 0}});
  Device(13, "K9", {{1, 10, 0}});
  // The three collecting polls take other keys; the poll after the first numbered device the ESC.
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // Posted messages are taken in the order they were posted and each poll takes one. The three
  // fillers are used up by the three devices being collected, so the ESC cannot arrive before a
  // device is numbered.
  for (int i = 0; i < 3; ++i) PostMessageA(window, WM_KEYDOWN, 'A', 0);
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(Renumber(window), 0);
  EXPECT_TRUE(schemora::PlanSignRunStopped());
  const std::vector<std::string> list = StoredList();
  EXPECT_EQ(list, std::vector<std::string>({"13:K1", "11:K7", "12:K8"}));
  // Splits an item such as 13:K1 at the colon and compares the designation with that device's
  // record, so list and record cannot drift apart unnoticed.
  for (const std::string& item : list) {
    const size_t colon = item.find(':');
    EXPECT_EQ(RecordDesignation(std::stoi(item.substr(0, colon))), item.substr(colon + 1));
  }
  DestroyWindow(window);
}

TEST_F(PlanSignOrderTest, EveryCodeIsRenumberedAndTheCurrentListIsReadBack) {
  WorkingPlanSignOrder().placeRepeat = 1;
  Device(11, "K5", {{1, 30, 0}});
  Device(12, "K6", {{1, 20, 0}});
  StoreDevice(21, "M", "M4", 1);
  const int element = Element();
  ReadDeviceGroupItems(Unit(), element);
  schemora::StartPlanSignRun(nullptr);
  EXPECT_EQ(schemora::RenumberAllPlanSigns(nullptr, element, 1, 0, 0), 1);
  // The list in memory is K's again.
  ASSERT_EQ(common::Devices().groupCount, 2);
  // Device 12 at column 20 now stands before 11 at column 30, so the list read back is the
  // renumbered one and not the one from before the run.
  EXPECT_EQ(common::Devices().group[0].device, 12);
  // The count runs on over the codes: two devices of K and one of M.
  EXPECT_EQ(schemora::CurrentPlanSignRun().devices, 3);
  EXPECT_EQ(RecordDesignation(21), "M1");
  EXPECT_EQ(GroupDevices("M"), std::vector<int>({21}));
}

TEST_F(PlanSignOrderTest, SavingWritesOnlyTheKeysThatChanged) {
  WritePrivateProfileStringA("DevicePlanSignOrder", "Horizontal", "-", common::UserIniPath());
  // SetUp has already loaded the settings, and a further load would keep that copy. Forgetting it
  // first makes the load read the ini written above.
  schemora::ForgetPlanSignOrderSettings();
  schemora::LoadPlanSignOrderSettings();
  EXPECT_EQ(WorkingPlanSignOrder(), PlanSignOrderSettings());
  WorkingPlanSignOrder().placeRepeat = 1;
  strcpy(WorkingPlanSignOrder().prefix, "-");
  schemora::SavePlanSignOrderSettings();
  // Just large enough for the default text (none) with its terminator, which stands for a key that
  // was not written.
  char text[8];
  auto Key = [&](const char* key) {
    GetPrivateProfileStringA("DevicePlanSignOrder", key, "(none)", text, sizeof text, common::UserIniPath());
    return std::string(text);
  };
  EXPECT_EQ(Key("PlaceRepeat"), "+");
  EXPECT_EQ(Key("Prefix"), "-");
  EXPECT_EQ(Key("Horizontal"), "-");
  EXPECT_EQ(Key("FirstSymbol"), "(none)");
  EXPECT_EQ(Key("Sufix"), "(none)");
  // A load in the same module load keeps the stored copy.
  WritePrivateProfileStringA("DevicePlanSignOrder", "PlaceRepeat", "-", common::UserIniPath());
  schemora::LoadPlanSignOrderSettings();
  // The ini says - by now, yet the value saved before is still in force: only forgetting the
  // settings makes a load read the file again.
  EXPECT_EQ(WorkingPlanSignOrder().placeRepeat, 1);
}

// The empty prefix loses its flag while the suffix with a text keeps it. The result tells whether
// a flag was dropped, so the second call returns 0.
TEST_F(PlanSignOrderTest, EmptyAffixesSwitchTheirFlagsOff) {
  PlanSignOrderSettings s;
  s.isPrefix = s.isSufix = 1;
  strcpy(s.sufix, "/");
  EXPECT_EQ(schemora::DropEmptyPlanSignAffixes(s), 1);
  EXPECT_EQ(std::vector<int>({s.isPrefix, s.isSufix}), std::vector<int>({0, 1}));
  EXPECT_EQ(schemora::DropEmptyPlanSignAffixes(s), 0);
}

}  // namespace
}  // namespace schemoratest
