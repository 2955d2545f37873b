// The identity texts of the device dialogs and the designation number proposal of the device list.
#include <string.h>

#include <string>

#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"
#include "frame/circuit_state.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Runs the identity text functions inside a real KeszulekModositBox and the designation number
// proposal on a list built in memory. The two dialog probes do their work in WM_INITDIALOG: they
// call the function under test, copy the controls' texts and enabled states into a namespace-level
// record and end the dialog, so the test compares once DialogBoxParamA has returned. The proposal
// tests need no dialog: List() fills the shared dialog state, ProposeDeviceDesignationNumber
// changes it, and the expectations read it back. Device model and dialog state are shared between
// cases, so what a case depends on is set before its call.
struct ButtonSeen {
  int result = -1;
  std::string text;
  bool enabled = false;
};
// The probe has no way to return values through the dialog, so it leaves them here; a probe run
// overwrites the three fields together.
ButtonSeen seen;

// EndDialog is called while the dialog is still being initialised, so the modal loop ends at once
// and no user input is needed. The texts must be read before that, because the controls are gone
// when DialogBoxParamA returns.
INT_PTR CALLBACK TypeButtonProbe(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  seen.result = SetDeviceTypeButtonText(dialog);
  char text[64] = {};
  GetDlgItemTextA(dialog, 1690, text, sizeof text);
  seen.text = text;
  seen.enabled = IsWindowEnabled(GetDlgItem(dialog, 1690)) != 0;
  EndDialog(dialog, 0);
  return TRUE;
}

// The button offers the change while nothing of the device is placed: for the device being
// entered, and for device 5 with type 12 and no placed part. One placed part or one point on a box
// turns it into append, with result 0. Device 5 without a type but with a placed part gets "-" and
// a disabled button, and the result is 1 again, so the result alone does not tell change from "-".
TEST_F(DeviceStoreFixture, TheTypeButtonSaysChangeAppendOrNothing) {
  struct Case {
    int device, type;
    bool placedPart, pointOnBox;
    // The literals below are split after \xf3 and \xe1 because a hex escape takes in the hex
    // digits that follow it: unsplit, the d of "dos" and the f after \xe1 would become part of the
    // character.
    const char* text;
    bool enabled;
    int result;
  } cases[] = {
      {kDeviceBeingEntered, -1, false, false, "T\xedpus m\xf3" "dos\xedt..", true, 1},
      {5, 12, false, false, "T\xedpus m\xf3" "dos\xedt..", true, 1},
      {5, 12, false, true, "Hozz\xe1" "f\xfbz.....", true, 0},
      {5, 12, true, false, "Hozz\xe1" "f\xfbz.....", true, 0},
      {5, -1, true, false, "-", false, 1},
  };
  for (const Case& c : cases) {
    // Clears the placed part or box point of the case before, which would otherwise turn a change
    // case into an append case.
    common::Devices() = common::DeviceModelState();
    DeviceDialog().device = c.device;
    common::CurrentDevice().typeReference = static_cast<int16_t>(c.type);
    // Slot 3 and not the first one, so a check of the first part alone would miss it.
    if (c.placedPart) common::CurrentParts().parts[3].state = 2;
    if (c.pointOnBox) common::CurrentBoxes().points[0].ownerBox = 1;
    DialogBoxParamA(Resources(), "KeszulekModositBox", nullptr, TypeButtonProbe, 0);
    EXPECT_EQ(seen.text, c.text) << c.device << " " << c.type;
    EXPECT_EQ(seen.enabled, c.enabled) << c.text;
    EXPECT_EQ(seen.result, c.result) << c.text;
  }
}

struct TypelessSeen {
  std::string label, sign;
  bool typeless = false, subDevices = false, typeChange = false, nominal = false;
};
TypelessSeen typelessSeen;

// Calls both functions in one dialog run, since they write to different controls: the typeless
// button 10304 and the sign field 1511.
INT_PTR CALLBACK TypelessButtonProbe(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  // Every button in the opposite state first, so that each one is seen to be set.
  const bool typed = common::CurrentDevice().typeReference > 0;
  for (int id : {10305, 1640, 10214}) EnableWindow(GetDlgItem(dialog, id), typed ? FALSE : TRUE);
  // 10304 is expected enabled in all four cases, so its opposite state is disabled whatever the
  // type.
  EnableWindow(GetDlgItem(dialog, 10304), FALSE);
  ShowTypelessButton(dialog);
  ShowDesignationWithCode(dialog);
  char text[64] = {};
  GetDlgItemTextA(dialog, 10304, text, sizeof text);
  typelessSeen.label = text;
  GetDlgItemTextA(dialog, 1511, text, sizeof text);
  typelessSeen.sign = text;
  typelessSeen.typeless = IsWindowEnabled(GetDlgItem(dialog, 10304)) != 0;
  typelessSeen.subDevices = IsWindowEnabled(GetDlgItem(dialog, 10305)) != 0;
  typelessSeen.typeChange = IsWindowEnabled(GetDlgItem(dialog, 1640)) != 0;
  typelessSeen.nominal = IsWindowEnabled(GetDlgItem(dialog, 10214)) != 0;
  EndDialog(dialog, 0);
  return TRUE;
}

// Type 1 is the smallest reference that counts as a type; 0 and -1 both mean none and add ">>>" to
// the label. A device sign of 0 falls back to '-', so sign 0 with code "KA" shows "-KA", and an
// empty code leaves the bare sign.
TEST_F(DeviceStoreFixture, TheTypelessButtonFollowsTheTypeAndTheSignShowsTheCode) {
  struct Case {
    int type;
    char deviceSign;
    const char* code;
    const char* label;
    bool typedButtons;
    const char* sign;
  } cases[] = {
      {12, '-', "K", "T\xedpus n\xe9lk\xfcl", true, "-K"},
      {1, 0, "KA", "T\xedpus n\xe9lk\xfcl", true, "-KA"},
      {0, '=', "Q", "T\xedpus n\xe9lk\xfcl >>>", false, "=Q"},
      {-1, '-', "", "T\xedpus n\xe9lk\xfcl >>>", false, "-"},
  };
  for (const Case& c : cases) {
    common::Devices() = common::DeviceModelState();
    // Comes before the device and the code are set, so the reset cannot take them away again.
    ResetDeviceDialogState();
    DeviceDialog().device = 5;
    common::CurrentDevice().typeReference = static_cast<int16_t>(c.type);
    settings.device_sign = c.deviceSign;
    strcpy(DeviceDialog().designationCode, c.code);
    // Emptied so that a dialog which fails to open shows up as a mismatch instead of passing on
    // the previous case's values.
    typelessSeen = TypelessSeen();
    DialogBoxParamA(Resources(), "KeszulekModositBox", nullptr, TypelessButtonProbe, 0);
    EXPECT_EQ(typelessSeen.label, c.label) << c.type;
    EXPECT_TRUE(typelessSeen.typeless) << c.type;
    EXPECT_EQ(typelessSeen.subDevices, c.typedButtons) << c.type;
    EXPECT_EQ(typelessSeen.typeChange, c.typedButtons) << c.type;
    EXPECT_EQ(typelessSeen.nominal, c.typedButtons) << c.type;
    EXPECT_EQ(typelessSeen.sign, c.sign) << c.type;
  }
}

TEST(DeviceTypeNames, SubDeviceNamesStopOnceTheTextPasses217Characters) {
  common::Devices() = common::DeviceModelState();
  DeviceWorkRecord& w = common::CurrentDevice();
  strcpy(w.typeName, "BASE");
  // Fills the slots to the end, so the text length and not a free slot is what stops the list in
  // the first check.
  for (int i = 0; i < DEVICE_SUB_DEVICES; ++i) {
    w.subTypeReferences[i] = static_cast<int16_t>(i + 1);
    // "SUBTYPE-" gives 8 characters, the number 2, the dash 1 and the letters 22: the 33 used in
    // the sum below.
    snprintf(w.subTypeNames[i], sizeof w.subTypeNames[i], "SUBTYPE-%02d-%s", i, "ABCDEFGHIJKLMNOPQRSTUV");
  }
  const std::string text = DeviceTypeNamesText();
  // Each name adds 2 + 33 characters: after the sixth the text is 214, the seventh makes it 249.
  EXPECT_EQ(text.size(), 4u + 7 * 35);
  EXPECT_EQ(text.substr(0, 16), "BASE; SUBTYPE-00");
  // Freeing slot 2 keeps the names of slots 0 and 1, 4 + 70 = 74 characters, although the slots
  // behind it are still filled.
  w.subTypeReferences[2] = 0;
  EXPECT_EQ(DeviceTypeNamesText().size(), 4u + 2 * 35) << "the list ends at the first free slot";
  // This test has no fixture to clean up after it, so it empties the shared device model itself.
  common::Devices() = common::DeviceModelState();
}

class ProposedNumbers : public DeviceStoreFixture {
 protected:
  // Rebuilds the list from entry 0 with every entry at place 1, panel 2, the same cell the dialog
  // state gets below, so the entries compete for the same numbers. The typed designationNumber is
  // left alone: a test that depends on it sets it after this call.
  void List(std::initializer_list<std::pair<int, const char*>> entries) {
    DeviceDialogState& d = DeviceDialog();
    d.deviceListCount = 0;
    for (const auto& e : entries) {
      DesignationGroupItem& item = d.deviceList[d.deviceListCount++];
      item = DesignationGroupItem();
      item.device = e.first;
      item.place = 1;
      item.panel = 2;
      snprintf(item.designation, sizeof item.designation, "%s", e.second);
    }
    strcpy(d.designationCode, "K");
    d.cellPlace = 1;
    d.cellPanel = 2;
    // Set again on each call because a proposal may have made a listed device the current one.
    d.device = kDeviceBeingEntered;
  }
};

// With K1, K2 and K4 taken the gap 3 is proposed, and the device is filed in a new entry behind
// the three. Without a gap the number after the highest follows.
TEST_F(ProposedNumbers, TheFirstNumberNoDeviceCarries) {
  List({{5, "K1"}, {6, "K2"}, {7, "K4"}});
  ProposeDeviceDesignationNumber(nullptr, 1);
  EXPECT_STREQ(DeviceDialog().designationNumber, "3");
  EXPECT_STREQ(DeviceDialog().designation, "K3");
  EXPECT_EQ(DeviceDialog().currentListEntry, 3);
  EXPECT_EQ(DeviceDialog().deviceList[3].device, kDeviceBeingEntered);

  List({{5, "K1"}, {6, "K2"}, {7, "K3"}});
  ProposeDeviceDesignationNumber(nullptr, 1);
  EXPECT_STREQ(DeviceDialog().designationNumber, "4");

  // Device 0 marks a free entry. It carries no number, so 3 is proposed, and the device goes into
  // index 1 instead of a new index 3.
  List({{5, "K1"}, {0, ""}, {7, "K2"}});
  ProposeDeviceDesignationNumber(nullptr, 1);
  EXPECT_STREQ(DeviceDialog().designationNumber, "3");
  EXPECT_EQ(DeviceDialog().currentListEntry, 1) << "a free entry is taken first";
}

// With 0 as second argument the typed number is kept and looked up, where 1 searches for a free
// one. K2 is found at index 1 and its device 6 replaces the one being entered.
TEST_F(ProposedNumbers, ATypedDesignationOfAnotherDeviceMakesItTheCurrentOne) {
  List({{5, "K1"}, {6, "K2"}});
  strcpy(DeviceDialog().designationNumber, "2");
  ProposeDeviceDesignationNumber(nullptr, 0);
  EXPECT_EQ(DeviceDialog().device, 6);
  EXPECT_EQ(DeviceDialog().currentListEntry, 1);

  List({{5, "K1"}, {6, "K2"}});
  // The same text on another panel is a different designation, so the search passes this entry and
  // K2 is filed a second time at index 2.
  DeviceDialog().deviceList[1].panel = 3;  // another panel of the place
  strcpy(DeviceDialog().designationNumber, "2");
  ProposeDeviceDesignationNumber(nullptr, 0);
  EXPECT_EQ(DeviceDialog().device, kDeviceBeingEntered) << "filed under the typed number";
  EXPECT_STREQ(DeviceDialog().deviceList[2].designation, "K2");
}

TEST_F(ProposedNumbers, AFullListGivesNoNumber) {
  List({});
  DeviceDialogState& d = DeviceDialog();
  for (int i = 0; i < DESIGNATION_GROUP_ITEMS; ++i) {
    d.deviceList[i].device = 100 + i;
    snprintf(d.deviceList[i].designation, 17, "K%i", i + 1);
  }
  d.deviceListCount = DESIGNATION_GROUP_ITEMS;
  // Forgets earlier calls, so the count of one below belongs to this proposal.
  hubrix_double::Reset();
  ProposeDeviceDesignationNumber(nullptr, 1);
  EXPECT_STREQ(d.designationNumber, "???");
  EXPECT_EQ(d.currentListEntry, 0);
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 101);
}

}  // namespace
}  // namespace schemoratest
