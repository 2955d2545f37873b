// The single-line module's device services over the device dialogs' state: the number proposal
// and the code and number entries, the heading, the store of a placed equipment's device (with
// the store left clean on every failure) and the text of the placement check.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/singleline/equipment/single_line_devices.h"
#include "frame/frame_fixture.h"
#include "common/base/user_ini.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/typeless_settings_dialog.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "testsupport/scratch.h"

namespace linovatest {
namespace {

using schemora::DeviceDialog;
using schemora::DeviceDialogState;
using namespace linova;

// The services under test work on two global states: common::Devices(), with the code table and
// the listed group, and DeviceDialog(), with the entry in progress. Both are cleared before and
// after each test, because a leftover code or list entry would change the next proposal or store.
class SinglDevices : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    common::Devices() = common::DeviceModelState();
    schemora::ResetDeviceDialogState();
    standin::ui::ClearEvents();
  }
  void TearDown() override {
    // Zero lifts an armed write refusal. It comes first so that no write made during the teardown
    // can be refused.
    tabulon::testing::FailWrite(Unit(), 0);
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }
  static int Unit() { return common::Stores().fieldUnit; }

  // A new device "code" + "1" being entered at place 1 without panel.
  static void EnterNewDevice(const char* code) {
    // The order matters: emptying the model also drops the code table, so the table is read back
    // from the store before the dialog is filled. Codes filed by an earlier store are known again
    // this way.
    common::Devices() = common::DeviceModelState();
    ResetDeviceWorkRecords(1, 1, 1);
    ReadGroupIndexTable(Unit());
    DeviceDialogState& d = DeviceDialog();
    d = DeviceDialogState();
    d.device = schemora::kDeviceBeingEntered;
    snprintf(d.designationCode, sizeof d.designationCode, "%s", code);
    snprintf(d.designationNumber, sizeof d.designationNumber, "1");
    snprintf(d.designation, sizeof d.designation, "%s1", code);
    // With -1 in all three the code counts as not yet located, and the store has to find it in the
    // code table or file it as a new one.
    d.codeIndex = d.codeElement = d.slot = -1;
    d.cellPlace = 1;
    snprintf(d.name, sizeof d.name, "Main breaker");
    d.state = 1;
  }
  // The list of the dialog's code with devices numbered as given (code "Q").
  static void ListOfNumbers(const std::vector<int>& numbers) {
    DeviceDialogState& d = DeviceDialog();
    snprintf(d.designationCode, sizeof d.designationCode, "Q");
    d.deviceListCount = static_cast<int>(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
      DesignationGroupItem& e = d.deviceList[i];
      // Positive numbers stand for stored devices, which lets a test tell them from the entry of
      // the device being entered. The list is filled without a bound check, so callers pass at
      // most DESIGNATION_GROUP_ITEMS numbers.
      e.device = static_cast<int32_t>(10 + i);
      e.place = 1;
      snprintf(e.designation, sizeof e.designation, "Q%i", numbers[i]);
    }
  }
  // A failed query and an element without segments both give 0, which the tests read as "no such
  // element".
  static int Segments(int level, int element) {
    int count = 0;
    return DataBaseGetSegmens(Unit(), level, element, &count, nullptr, 0) >= 0 ? count : 0;
  }
  static void SystemMessagesOn() {
    if (common::Module().ond && common::Module().ond->system_state) common::Module().ond->system_state->system_messages = 1;
  }
  // The message boxes the central library was asked for: "id text".
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    // The third number of the recorded call is the message id and the first text its argument. A
    // message without a text ends in the space, as in "100 ".
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(std::to_string(c.numbers.size() > 2 ? c.numbers[2] : 0) + " " + (c.texts.empty() ? "" : c.texts[0]));
    return out;
  }
};

TEST_F(SinglDevices, TheProposalTakesTheFirstFreeNumberAndAFullListTakesNoEntry) {
  struct Case {
    std::vector<int> numbers;
    const char* proposed;
    const char* why;
  };
  // The lowest gap wins, not the highest number plus one: 1, 2 and 4 give 3, and 2 and 3 give 1.
  const Case cases[] = {
      {{1, 2, 4}, "3", "the first number no entry carries"},
      {{}, "1", "an empty code starts at 1"},
      {{2, 3}, "1", "a gap at the start"},
  };
  for (const Case& c : cases) {
    schemora::ResetDeviceDialogState();
    ListOfNumbers(c.numbers);
    schemora::ProposeDeviceDesignationNumber(nullptr, 1);
    const DeviceDialogState& d = DeviceDialog();
    EXPECT_STREQ(d.designationNumber, c.proposed) << c.why;
    EXPECT_EQ(d.device, schemora::kDeviceBeingEntered) << c.why;
    ASSERT_GE(d.currentListEntry, 0) << c.why;
    // The proposal also takes a place in the list: the current entry is marked as the device being
    // entered. That is why a full list, tested below, cannot be served.
    EXPECT_EQ(d.deviceList[d.currentListEntry].device, schemora::kDeviceBeingEntered) << c.why;
  }

  schemora::ResetDeviceDialogState();
  std::vector<int> full;
  // Every place is used and the numbers run without a gap, so there is neither a free number nor
  // room for another entry.
  for (int n = 1; n <= DESIGNATION_GROUP_ITEMS; ++n) full.push_back(n);
  ListOfNumbers(full);
  schemora::ProposeDeviceDesignationNumber(MainWindow(), 1);
  const DeviceDialogState& d = DeviceDialog();
  EXPECT_EQ(Messages(), std::vector<std::string>{"101 Q"}) << "message 101 names the code";
  EXPECT_STREQ(d.designationNumber, "???");
  EXPECT_EQ(d.deviceListCount, DESIGNATION_GROUP_ITEMS);
  for (int i = 0; i < DESIGNATION_GROUP_ITEMS; ++i) EXPECT_GT(d.deviceList[i].device, 0) << "no entry taken: " << i;
}

TEST_F(SinglDevices, TheCodeAndNumberEntriesTakeOnlyANewTextAndLimitTheNumber) {
  EnterNewDevice("KMA");
  // The number edit takes 16 less the code's length: 13 characters after "KMA".
  standin::ui::AnswerNextDialog("TervjelSorszamBox", IDOK, {standin::ui::TypeText(10404, "12345678901234567")});
  EXPECT_EQ(EnterDeviceDesignationNumber_Linova(MainWindow(), 10404), 1);
  EXPECT_STREQ(DeviceDialog().designationNumber, "1234567890123");

  // A code typed equal to the current one changes nothing and reads nothing.
  tabulon::testing::SetCallLogging(true);
  // The log is cleared right after logging starts, so the count of reads covers just the
  // confirmation of an unchanged code.
  tabulon::testing::ClearCallLog();
  standin::ui::AnswerNextDialog("TervjelMegadBox", IDOK, {standin::ui::TypeText(1511, "KMA")});
  EXPECT_EQ(EnterDeviceDesignationCode_Linova(MainWindow(), 1511), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensRead"), 0);
  // Another code is typed here and then cancelled; the answer is 0 as for an unchanged text, and
  // "KMA" has to survive both attempts.
  standin::ui::AnswerNextDialog("TervjelMegadBox", IDCANCEL, {standin::ui::TypeText(1511, "Q")});
  EXPECT_EQ(EnterDeviceDesignationCode_Linova(MainWindow(), 1511), 0) << "Cancel";
  tabulon::testing::SetCallLogging(false);
  EXPECT_STREQ(DeviceDialog().designationCode, "KMA");

  // A new code: its devices read, the first number proposed, the heading of a new device.
  standin::ui::AnswerNextDialog("TervjelMegadBox", IDOK, {standin::ui::TypeText(1511, "Q")});
  EXPECT_EQ(EnterDeviceDesignationCode_Linova(MainWindow(), 1511), 1);
  // No device of code Q is stored, so the number restarts at 1 and replaces the 13 digits left
  // from "KMA".
  EXPECT_STREQ(DeviceDialog().designation, "Q1");
  // The expected texts are single-byte Windows characters, not UTF-8. A hex escape takes in all
  // hex digits that follow it, so a letter from a to f or a digit right behind one would need a
  // split literal.
  EXPECT_EQ(SinglDeviceHeadingText(), "-Q1  :  \xdaj k\xe9sz\xfcl\xe9k..");
  // No device 4 has been stored, so the heading goes by the number in the dialog state alone:
  // anything but the device being entered is shown as an existing device.
  DeviceDialog().device = 4;
  EXPECT_EQ(SinglDeviceHeadingText(), "-Q1  :  Megl\xe9v\xf5 k\xe9sz\xfcl\xe9k..");
}

TEST_F(SinglDevices, ANewDeviceIsFiledUnderItsCodeWithAnElementOf499SegmentsAndTheSymbolName) {
  EnterNewDevice("Q");
  DeviceDialogState& d = DeviceDialog();
  // These entry fields come back from the stored record below: value35 as the symbol, value45 as
  // the page, and values47 as the placement, with x, y, the angle and the two label offsets in
  // that order.
  d.entry.value35 = 7;
  d.entry.value45 = 1;
  const double placement[5] = {100.0, 50.0, 0.0, 2.0, -3.0};
  memcpy(d.entry.values47, placement, sizeof placement);
  ASSERT_EQ(StoreSinglPlacedDevice(0, 0, 0, 0, 1, "QF"), 1);
  EXPECT_EQ(d.device, 1) << "the first free device element";
  EXPECT_EQ(Segments(DEVICE_LEVEL, 1), 499);

  // The model is emptied and read back, so the checks that follow see what reached the store and
  // not what the store call left in memory. The way leads from the code table to the code's group
  // element, from there to the listed device, and last to its record.
  common::Devices() = common::DeviceModelState();
  ASSERT_GE(ReadGroupIndexTable(Unit()), 0);
  ASSERT_EQ(common::Devices().codeCount, 1);
  EXPECT_STREQ(common::Devices().codes[0].code, "Q");
  const int group = common::Devices().codes[0].groupElement;
  EXPECT_EQ(Segments(2, group), 2) << "the code's group element";
  ASSERT_GE(ReadDeviceGroupItems(Unit(), group), 0);
  ASSERT_EQ(common::Devices().groupCount, 1);
  EXPECT_EQ(common::Devices().group[0].device, 1);
  EXPECT_EQ(common::Devices().group[0].place, 1);
  EXPECT_STREQ(common::Devices().group[0].designation, "Q1");

  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 0, 0), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_STREQ(w.version, "V10.0");
  EXPECT_EQ(w.singleLineSymbol, 7);
  // The 1 was set as the dialog's state by EnterNewDevice, as was the device name checked below.
  EXPECT_EQ(w.flags[3], 1) << "the state";
  EXPECT_EQ(w.equipmentPage, 1);
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[0], 100.0);
  EXPECT_DOUBLE_EQ(w.equipmentPlacement[4], -3.0);
  EXPECT_STREQ(w.deviceName, "Main breaker");
  // Two bytes are compared by length, so the check does not depend on a terminator behind the
  // name.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(w.symbolName), 2), "QF");
}

TEST_F(SinglDevices, TheStoredAngleIsBroughtIntoZeroTo360) {
  struct Case {
    double angle, stored;
  };
  // Whole turns are taken off only while the angle is above 360: 725 falls to 365 and then to 5,
  // but 720 stops at 360, and 360 stays as it is. A plain remainder would turn both into 0. A
  // negative angle is raised, -90 to 270.
  const Case cases[] = {{725, 5}, {-90, 270}, {720, 360}, {360, 360}, {0, 0}};
  for (const Case& c : cases) {
    EnterNewDevice("Q");
    DeviceDialog().entry.values47[2] = c.angle;
    ASSERT_EQ(StoreSinglPlacedDevice(0, 0, 0, 0, 1, "QF"), 1) << c.angle;
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), DeviceDialog().device, 0, 0), 0);
    EXPECT_DOUBLE_EQ(common::CurrentDevice().equipmentPlacement[2], c.stored) << c.angle;
  }
}

TEST_F(SinglDevices, AFailedStoreLeavesNoElementGroupOrEntryBehind) {
  // A full code table: system message 100 and nothing made.
  common::DeviceModelState& m = common::Devices();
  // Record number of the K1 device stored ahead of each round for code "K"; a store after it would
  // take the next element, d2 + 1.
  int d2 = 0;
  m.codeCount = DESIGNATION_CODES;
  for (int i = 0; i < DESIGNATION_CODES; ++i) {
    m.codes[i].groupElement = static_cast<int16_t>(i + 1);
    // The codes have two letters, AA, AB and so on, with BB at i = 27, so none of them equals the
    // single "Q" and the store would need a new place in the table.
    snprintf(m.codes[i].code, sizeof m.codes[i].code, "%c%c", 'A' + i / 26, 'A' + i % 26);
  }
  // The full table has to be written out, because EnterNewDevice empties the model and reads the
  // table from the store again.
  ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
  SystemMessagesOn();
  EnterNewDevice("Q");
  EXPECT_EQ(StoreSinglPlacedDevice(0, 0, 0, 0, 1, "QF"), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"100 "}) << "system message 100";
  EXPECT_EQ(Segments(DEVICE_LEVEL, 1), 0) << "no device element";
  ReadGroupIndexTable(Unit());
  EXPECT_EQ(common::Devices().codeCount, DESIGNATION_CODES);

  // Each write of the store refused in turn (a new code, then a new device of a known code): every
  // failed store leaves no listed device without its record, no element and no code behind.
  for (const char* code : {"Q", "K"}) {
    // The refused write moves on by one each round. Once k exceeds the number of writes a store
    // makes, nothing is refused, the store succeeds and the loop ends; the limit of 20 stops it if
    // that never happens.
    for (int k = 1;; ++k) {
      SCOPED_TRACE(std::string(code) + ": write " + std::to_string(k) + " refused");
      m = common::DeviceModelState();
      // Writing the empty table makes the store forget the codes of the round before.
      ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
      if (code[0] == 'K') {
        EnterNewDevice("K");
        ASSERT_EQ(StoreSinglPlacedDevice(0, 0, 0, 0, 1, "QF"), 1);
        snprintf(DeviceDialog().designation, sizeof DeviceDialog().designation, "K2");
        d2 = DeviceDialog().device;
      }
      EnterNewDevice(code);
      tabulon::testing::FailWrite(Unit(), k);
      const int stored = StoreSinglPlacedDevice(0, 0, 0, 0, 1, "QF");
      // The refusal is lifted before anything else touches the store, or it could strike a write
      // of the next round's preparation instead.
      tabulon::testing::FailWrite(Unit(), 0);
      ReadGroupIndexTable(Unit());
      const int codes = m.codeCount;
      for (int i = 0; i < codes; ++i) {
        ASSERT_GE(ReadGroupIndexTable(Unit()), 0);
        ASSERT_GE(ReadDeviceGroupItems(Unit(), m.codes[i].groupElement), 0);
        // The group is copied out, so the loop does not depend on what reading the records does to
        // the shared model.
        const std::vector<DesignationGroupItem> items(m.group, m.group + m.groupCount);
        for (const DesignationGroupItem& item : items)
          if (item.device > 0) { EXPECT_GE(ReadDeviceWorkRecord(Unit(), item.device, 0, 0), 0) << item.designation; }
      }
      // The break follows the check of the listed devices, so the store that succeeds is checked
      // as well.
      if (stored) break;
      // A failed store leaves the dialog on the device being entered, so the same entry can be
      // stored again.
      EXPECT_EQ(DeviceDialog().device, schemora::kDeviceBeingEntered);
      ReadGroupIndexTable(Unit());
      // For "K" the one code is that of K1, which was stored before the refusal and has to remain.
      EXPECT_EQ(m.codeCount, code[0] == 'K' ? 1 : 0) << "no code made by the failed store";
      EXPECT_EQ(Segments(DEVICE_LEVEL, code[0] == 'K' ? d2 + 1 : 1), 0) << "no element made by the failed store";
      ASSERT_LT(k, 20);
    }
  }
}

TEST_F(SinglDevices, ThePlacementCheckNamesThePageAndPositionOfAPlacedEquipment) {
  struct Case {
    int symbol, page, planKind;
    const char* text;
  };
  // The plan kind selects the plan's name in the text. Symbol 0 or page 0 means that the equipment
  // is not placed, and either is enough for an empty text.
  const Case cases[] = {
      {7, 1, 6, "Q1 -Egyvonalas- .... :1.lap..  (100.00, 50.00) "},
      {7, 3, 1, "Q1 -Fed\xf5lap- .... :3.lap..  (100.00, 50.00) "},
      {0, 1, 6, ""},
      {7, 0, 6, ""},
  };
  for (const Case& c : cases) {
    DeviceWorkRecord w{};
    snprintf(w.designation, sizeof w.designation, "Q1");
    w.singleLineSymbol = static_cast<int16_t>(c.symbol);
    w.equipmentPage = static_cast<int16_t>(c.page);
    w.equipmentPlanKind = static_cast<uint8_t>(c.planKind);
    const double at[2] = {100.0, 50.0};
    memcpy(w.equipmentPlacement, at, sizeof at);
    EXPECT_EQ(EquipmentPlacedText(w), c.text) << c.symbol << " " << c.page;
  }
}

TEST_F(SinglDevices, TheSymbolOrBoxSettingsDecideWithoutAQuestion) {
  struct Case {
    int project, user, answer;
    const char* why;
  };
  // Bit 1 is the switch, bits 2 and 4 the choice of symbol or box. Read against the cases, the
  // answer 6 means symbol and 7 means box: in the first, the project's symbol has no switch, so
  // the user's box counts and gives 7.
  constexpr int kOn = 0x1, kSymbol = 0x2, kBox = 0x4;
  const Case cases[] = {
      {kSymbol, kBox, 7, "the project's switch off: the user's part, whatever its switch"},
      {kBox, kSymbol | kOn, 6, "the project's part does not count while its switch is off"},
      {kOn | kSymbol, kBox | kOn, 6, "the project's switch on decides"},
      {kOn | kBox, kSymbol, 7, "the project's switch on decides"},
  };
  for (const Case& c : cases) {
    // The null path addresses the project's setting, the ini path the user's. Both are written in
    // each round, so no case inherits a value.
    WriteSymbolOrBoxSetting(nullptr, c.project);
    WriteSymbolOrBoxSetting(common::UserIniPath(), c.user);
    EXPECT_EQ(ChooseSinglSymbolOrBox(MainWindow()), c.answer) << c.why;
  }
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty());
  EXPECT_TRUE(standin::ui::Events().empty()) << "no question";
}

TEST_F(SinglDevices, ADeviceWithoutPartsBecomesTypelessWithoutAQuestionAndCancelChangesNothing) {
  DeviceWorkRecord& w = common::CurrentDevice();
  // Fills the work record with a type, two nominal values separated by a tab, and two attribute
  // names; the "?" marks the third attribute as unnamed. Only the part count varies, as it decides
  // whether a question is asked.
  auto typedDevice = [&w](int parts) {
    common::Devices() = common::DeviceModelState();
    w.typeReference = 12;
    w.nominalReference = 3;
    w.symbolPartCount = static_cast<int16_t>(parts);
    snprintf(w.typeName, sizeof w.typeName, "C16");
    snprintf(w.nominalText, sizeof w.nominalText, "16A\t230V");
    snprintf(w.attributeTexts[0], sizeof w.attributeTexts[0], "In");
    snprintf(w.attributeTexts[1], sizeof w.attributeTexts[1], "Un");
    snprintf(w.attributeTexts[2], sizeof w.attributeTexts[2], "?");
  };
  typedDevice(0);
  // The answer 0 means that the device was made typeless; 1, further down, that it was left as it
  // was.
  EXPECT_EQ(schemora::MakeDeviceTypeless(nullptr), 0);
  EXPECT_TRUE(hubrix_double::CallsOf("StrovanBoxQuestion").empty()) << "no question";
  EXPECT_STREQ(w.typeName, "T\xedpus n\xe9lk\xfcl");
  EXPECT_EQ(w.typeReference, -1);
  EXPECT_EQ(w.nominalReference, -1);
  EXPECT_STREQ(w.nominalText, "");
  for (const char* text : w.attributeTexts) EXPECT_TRUE(text[0] == 0 || strcmp(text, "?") == 0) << text;

  typedDevice(1);
  const DeviceWorkRecord before = w;
  // With one part the question does come, and the double answers it with Cancel.
  hubrix_double::SetResult("StrovanBoxQuestion", IDCANCEL);
  EXPECT_EQ(schemora::MakeDeviceTypeless(nullptr), 1);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(memcmp(&before, &w, sizeof w), 0) << "Cancel changes nothing";
}

// The typeless settings: with attribute 1 named and attribute 2 taken back to "?", only the first
// value stays in the nominal text; Cancel changes nothing.
TEST_F(SinglDevices, TheTypelessSettingsKeepAsManyValuesAsLeadingAttributeNames) {
  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = -1;
  snprintf(w.typeName, sizeof w.typeName, "T\xedpus n\xe9lk\xfcl");
  snprintf(w.attributeTexts[0], sizeof w.attributeTexts[0], "In");
  snprintf(w.attributeTexts[1], sizeof w.attributeTexts[1], "Un");
  snprintf(w.attributeTexts[2], sizeof w.attributeTexts[2], "?");
  snprintf(w.nominalText, sizeof w.nominalText, "16A\t230V");
  const DeviceWorkRecord before = w;
  // A value is typed before Cancel, so the comparison shows that typed text is dropped and not
  // just that an untouched dialog changes nothing.
  standin::ui::AnswerNextDialog("WithoutTypeDeviceSetBox", IDCANCEL, {standin::ui::TypeText(1665, "20A")});
  EXPECT_EQ(schemora::ShowWithoutTypeDeviceSetBox(nullptr), 0);
  EXPECT_EQ(memcmp(&before, &w, sizeof w), 0) << "Cancel changes nothing";

  // The second name becomes "?", so the leading names end after "In" and one value is kept: "20A"
  // replaces "16A", while "400V" is dropped although it was typed.
  standin::ui::AnswerNextDialog("WithoutTypeDeviceSetBox", IDOK,
                                {standin::ui::TypeText(1629, "?"), standin::ui::TypeText(1665, "20A"),
                                 standin::ui::TypeText(1666, "400V")});
  EXPECT_EQ(schemora::ShowWithoutTypeDeviceSetBox(nullptr), 1);
  EXPECT_STREQ(w.nominalText, "20A");
  EXPECT_STREQ(w.attributeTexts[0], "In");
  EXPECT_STREQ(w.attributeTexts[1], "?");
}

// A type of a maker's database whose unit does not open (11 or less) is refused: the type choice
// answers 0 and neither the work record nor the store changes.
TEST_F(SinglDevices, ATypeWhoseMakersDatabaseDoesNotOpenIsRefused) {
  // A double of the type picker is installed under the name the module loads, and its answer file
  // makes it pick type 3 without showing a dialog.
  std::ifstream library(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
  root->WriteFile("ZarvoWin32/Strovan/Pickora.Dll", std::string(std::istreambuf_iterator<char>(library), {}));
  root->WriteFile("PickoraAnswer.ini", "[SetKeszulekTipus]\nChosen=1\nType=3\nMakerName=ACME\n");
  // 11 is the highest unit number that still counts as not opened, so the case sits right on the
  // limit.
  hubrix_double::SetResult("GetSelectedQualifiedDataBase_ManufacturerUnit", 11);
  EnterNewDevice("Q");
  const DeviceWorkRecord before = common::CurrentDevice();
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  EXPECT_EQ(schemora::SelectDeviceTypeFromMaster(MainWindow(), 0, 0, 1), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 0);
  tabulon::testing::SetCallLogging(false);
  // This shows that the choice got as far as the maker's database; without it, the answer 0 and
  // the absence of writes could just as well come from a picker that never loaded.
  EXPECT_EQ(hubrix_double::CallsOf("GetSelectedQualifiedDataBase_ManufacturerUnit").size(), 1u)
      << "the picked maker's database was asked for";
  EXPECT_EQ(memcmp(&before, &common::CurrentDevice(), sizeof before), 0);
  // The picked type 3 must not stay behind in the dialog state either.
  EXPECT_EQ(DeviceDialog().typeNumber, 0);
}

}  // namespace
}  // namespace linovatest
