// The device dialogs' record operations: the nominal data fitted to the type and labelled, the
// designation check, the used-part warning and the write-back that writes only what changed.
#include <string.h>

#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Drives the record operations through the shared dialog state: a test sets fields there, calls an
// operation and checks its result, the questions shown and the segments written. The nominal data
// tests need no store; Names gives them the type's three value names, which must fit their fields.
// The RecordOps tests start from a stored device whose values are copied into the dialog, so that
// dialog and record agree until a test changes something. What was saved is checked by reading the
// device from the store again.
void Names(const char* a, const char* b, const char* c) {
  DeviceDialogState& d = DeviceDialog();
  strcpy(d.nominalNames[0], a);
  strcpy(d.nominalNames[1], b);
  strcpy(d.nominalNames[2], c);
}

TEST(NominalData, TheTextKeepsOnlyTheValuesTheTypeNames) {
  struct Case {
    const char *n1, *n2, *n3, *text, *expected;
    const char* why;
  } cases[] = {
      {"U", "?", "I", "230\t10\t5", "230", "a missing second name ends the named values"},
      {"U", "I", "", "230\t10", "230\t10", "fewer values than allowed: untouched"},
      {"U", "I", "P", "230\t10\t5", "230\t10\t5", "all three named"},
      {"", "I", "P", "230\t10", "", "no first name: no value"},
      {"U", "", "", "230\t?\t", "230\t?\t", "a \"?\" value counts as empty: untouched"},
  };
  for (const Case& c : cases) {
    Names(c.n1, c.n2, c.n3);
    char text[63] = {};
    strcpy(text, c.text);
    FitNominalDataToType(text);
    EXPECT_STREQ(text, c.expected) << c.why;
  }
  // The names live in the shared dialog state and would reach the next test.
  ResetDeviceDialogState();
}

// Without a usable first name all three labels fall back to the numbered ones. Otherwise a name
// gets " =" added, and the first missing name turns its own label and the following ones into "-":
// U, nothing, P gives "U =", "-", "-".
TEST(NominalData, LabelsFromTheTypesNames) {
  struct Case {
    const char *n1, *n2, *n3, *l1, *l2, *l3;
  } cases[] = {
      {"", "", "", "Adat 1:", "Adat 2:", "Adat 3:"},
      {"?", "I", "P", "Adat 1:", "Adat 2:", "Adat 3:"},
      {"U", "", "P", "U =", "-", "-"},
      {"U", "I", "?", "U =", "I =", "-"},
      {"U", "I", "P", "U =", "I =", "P ="},
      {"ABCDEFGHIJKLMNOPQRST", "I", "P", "ABCDEFGHIJKLMNOPQRST =", "I =", "P ="},
  };
  for (const Case& c : cases) {
    const char names[3][21] = {{0}, {0}, {0}};
    char (*n)[21] = const_cast<char (*)[21]>(names);
    strcpy(n[0], c.n1), strcpy(n[1], c.n2), strcpy(n[2], c.n3);
    // The longest name has 20 characters; with " =" and the terminator it takes 23 of the 24
    // bytes.
    char labels[3][24];
    NominalDataLabelTexts(names, labels);
    EXPECT_STREQ(labels[0], c.l1);
    EXPECT_STREQ(labels[1], c.l2);
    EXPECT_STREQ(labels[2], c.l3);
  }
}

// After SetUp nothing differs between dialog and record, so a write seen in a test comes from the
// field that the test changed.
class RecordOps : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(5, "K", "K1", 2);
    // The working record is read from the store again, so the dialog starts from what was really
    // saved.
    ReadDeviceWorkRecord(Unit(), 5, 1, 1);
    // The dialog's working values as read from the record.
    DeviceDialogState& d = DeviceDialog();
    const DeviceWorkRecord& w = common::CurrentDevice();
    d.device = 5;
    d.state = w.flags[3];
    d.nominalNumber = w.nominalReference;
    d.panelPosition = -1;
    d.panelNumber = w.panelNumber;
    // These are the values the write-back settles on without the terminal type switch: no
    // position, and the device's own panel. Any others would count as a change in every test.
    common::CurrentDevice().panelPosition = -1;
    common::CurrentDevice().panelByte = static_cast<uint8_t>(w.panelNumber);
    memcpy(d.labelTable, w.block_13498, sizeof d.labelTable);
    memcpy(d.attributes, w.costAmounts, sizeof d.attributes);
    // Both logs are cleared last, because storing the device has already written segments.
    hubrix_double::Reset();
    tabulon::testing::SetCallLogging(true);
    tabulon::testing::ClearCallLog();
  }
  void TearDown() override {
    tabulon::testing::SetCallLogging(false);
    DeviceStoreFixture::TearDown();
  }
  int SegmentWrites() { return tabulon::testing::CountCalls("DataBaseSegmensWrite"); }
};

TEST_F(RecordOps, NothingChangedWritesAndAsksNothing) {
  // With messages switched on a question would be shown, so the empty log means that no change was
  // found.
  system.system_messages = 1;
  EXPECT_EQ(ApplyDeviceDialogToRecord(nullptr, 1), 0);
  EXPECT_EQ(SegmentWrites(), 0);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
}

TEST_F(RecordOps, ADeclinedConfirmationLeavesTheRecordUnwritten) {
  system.system_messages = 1;
  strcpy(DeviceDialog().name, "Main contactor");
  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  // Declining returns 1 and writes nothing, but the new name stays in the dialog; the second call,
  // answered with yes, therefore stores the name together with the state.
  EXPECT_EQ(ApplyDeviceDialogToRecord(nullptr, 1), 1);
  EXPECT_EQ(SegmentWrites(), 0);
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 127);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].texts[0], "K1");

  hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  DeviceDialog().state = 3;
  EXPECT_EQ(ApplyDeviceDialogToRecord(nullptr, 1), 0);
  // Reading the record again replaces the one in memory, so the two checks see stored values.
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_STREQ(common::CurrentDevice().deviceName, "Main contactor");
  EXPECT_EQ(common::CurrentDevice().flags[3], 3);
}

// The write-back asks by the system-messages switch alone; the confirmation switch does not count.
TEST_F(RecordOps, TheQuestionFollowsTheMessagesSwitch) {
  struct Case { int32_t confirm, messages; bool asks; };
  // The rows cover the four combinations of the switches; the expected question equals the
  // messages column in each of them.
  const Case kCases[] = {{1, 0, false}, {0, 1, true}, {1, 1, true}, {0, 0, false}};
  int state = 0;
  for (const Case& c : kCases) {
    system.confirm_questions = c.confirm;
    system.system_messages = c.messages;
    hubrix_double::Reset();
    // With No as the prepared answer the two paths differ: a question gives 1 and no write, no
    // question gives 0 and a write.
    hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
    tabulon::testing::ClearCallLog();
    // The states run 1, 2, 3, 0, so each call brings a value that no earlier one used, whether the
    // call before was stored or declined.
    DeviceDialog().state = static_cast<uint8_t>(++state % 4);  // a change each time
    const int result = ApplyDeviceDialogToRecord(nullptr, 1);
    const std::string why = "confirm " + std::to_string(c.confirm) + ", messages " + std::to_string(c.messages);
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), c.asks ? 1u : 0u) << why;
    EXPECT_EQ(result, c.asks ? 1 : 0) << why;
    EXPECT_EQ(SegmentWrites() > 0, !c.asks) << why << ": without the question the change is stored";
    if (!c.asks) {
      // The stored state is compared only where no question was asked, because a declined change
      // is not in the store.
      ReadDeviceWorkRecord(Unit(), 5, 1, 1);
      EXPECT_EQ(common::CurrentDevice().flags[3], state % 4) << why;
    }
  }
}

TEST_F(RecordOps, OnlyTheMarkedTablesAreWrittenWithTheRecord) {
  system.system_messages = 0;
  DeviceDialog().cableable = 1;
  // This flag marks the part table for writing; the box table gets no mark and its segment must
  // not appear.
  DeviceDialog().symbolPartsEdited = 1;
  common::CurrentParts().parts[1].state = 0;  // the part table as edited
  EXPECT_EQ(ApplyDeviceDialogToRecord(nullptr, 1), 0);
  std::vector<int> segments;
  for (const auto& c : tabulon::testing::CallLog())
    if (c.call == "DataBaseSegmensWrite") segments.push_back(c.segment);
  EXPECT_EQ(segments, (std::vector<int>{1, 2})) << "the record and the part table, no box table";
  ReadDeviceWorkRecord(Unit(), 5, 1, 1);
  EXPECT_EQ(common::CurrentDevice().flags[0], 1);
  EXPECT_EQ(common::CurrentParts().parts[1].state, 0);
  // The fixture stored part 0 with ordinal 1, so the 0 was put there by the write-back.
  EXPECT_EQ(common::CurrentParts().parts[0].placedIndex, 0) << "the ordinals are cleared";
}

TEST_F(RecordOps, WithoutTheTerminalTypeSwitchThePanelPositionIsNone) {
  DeviceDialogState& d = DeviceDialog();
  d.terminalType = 0;
  // Position 4 and panel 9 are entered although the switch is off; the write-back must replace
  // them with -1 and 2 in the dialog itself.
  d.panelPosition = 4;
  d.panelNumber = 9;
  // A 3 in the record shows that the -1 is really written over an older position.
  common::CurrentDevice().panelPosition = 3;
  EXPECT_EQ(ApplyDeviceDialogToRecord(nullptr, 1), 0);
  EXPECT_EQ(d.panelPosition, -1);
  EXPECT_EQ(d.panelNumber, 2) << "the device's own panel";
  EXPECT_EQ(common::CurrentDevice().panelPosition, -1);
  d.terminalType = 1;
  // The first call has overwritten both dialog fields, so they are entered again for the run with
  // the switch on.
  d.panelPosition = 4;
  d.panelNumber = 9;
  EXPECT_EQ(ApplyDeviceDialogToRecord(nullptr, 1), 0);
  EXPECT_EQ(common::CurrentDevice().panelPosition, 4);
  EXPECT_EQ(common::CurrentDevice().panelByte, 9);
}

TEST_F(RecordOps, TheDesignationIsRefusedOnlyForAnotherDeviceAtTheSamePlaceAndPanel) {
  DeviceDialogState& d = DeviceDialog();
  // The place and panel that the designation is checked for; an entry of the list counts as a
  // clash only if both are equal.
  d.cellPlace = 1, d.cellPanel = 2;
  // The fields are device, place, panel and designation. The number is joined to the code K: 2
  // gives K2, which device 6 has at place 1 panel 2, while 3 gives K3, which device 7 has on panel
  // 3.
  const DesignationGroupItem list[] = {{5, 1, 2, "K1"}, {6, 1, 2, "K2"}, {7, 1, 3, "K3"}};
  memcpy(d.deviceList, list, sizeof list);
  d.deviceListCount = 3;
  // Entry 0 is the device being edited; an accepted number is written into it as well.
  d.currentListEntry = 0;
  struct Case {
    const char* number;
    int expected;
    const char* why;
  } cases[] = {
      {"1", 0, "the device's own designation"},
      {"3", 0, "another device on another panel of the place"},
      {"2", 1, "another device at the same place and panel"},
  };
  for (const Case& c : cases) {
    hubrix_double::Reset();
    EXPECT_EQ(CheckDesignationUnique(c.number, nullptr), c.expected) << c.why;
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), c.expected ? 1u : 0u);
  }
  EXPECT_STREQ(d.designationNumber, "3") << "the last accepted number is kept";
  EXPECT_STREQ(d.designation, "K3");
  EXPECT_STREQ(d.deviceList[0].designation, "K3");
}

TEST_F(RecordOps, AUsedPartIsWarnedAbout) {
  // The symbol that an unplaced part is compared with when the check is asked for.
  DeviceDialog().symbol = 3;
  struct Case {
    int index, check, message;
    const char* why;
  } cases[] = {
      {0, 0, 102, "a placed part"},
      {2, 1, 0, "an empty part"},
      {3, 1, 106, "an unplaced part with another symbol"},
      {3, 0, 0, "without the symbol check"},
      {4, 1, 0, "an unplaced part with the dialog's symbol"},
  };
  // The fixture filled parts 0 and 1 only, so part 2 stays empty, part 3 differs from the dialog's
  // symbol 3 and part 4 matches it.
  common::CurrentParts().parts[3].symbolNumber = 8;
  common::CurrentParts().parts[4].symbolNumber = 3;
  for (const Case& c : cases) {
    hubrix_double::Reset();
    EXPECT_EQ(WarnDeviceAlreadyUsed(nullptr, c.index, c.check), c.message ? 1 : 0) << c.why;
    const auto calls = hubrix_double::CallsOf("StrovanBoxQuestion");
    if (c.message) {
      ASSERT_EQ(calls.size(), 1u) << c.why;
      EXPECT_EQ(calls[0].numbers[2], c.message) << c.why;
    }
  }
}

}  // namespace
}  // namespace schemoratest
