// The device construction-state dialog over a field store with devices in two designation groups:
// the load (erroneous, not-loaded and left-out rows), the state filter, the pending-state
// operations, the change summary and the write of byte 40 of the work records.
#include <commctrl.h>
#include <stdio.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "../devices/device_store_fixture.h"
#include "common/base/user_ini.h"
#include "coststates/device_states.h"
#include "tabulon_testing.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Drives the device dialog from stored devices to written work records. A test files its devices,
// queues scripts by dialog name with AnswerNextDialog and then calls OpenDeviceCostCodeDialog,
// which runs the steps before it returns. RunCode steps look at controls and at the shared
// DeviceCostDialog() rows while the dialog is open, since the rows are freed when it closes;
// stored states and settings are checked afterwards. The ESC and list-bound tests skip the dialog
// and call LoadDeviceCostItems with a plain window.
class DeviceStatesTest : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    common::EnsureUserSettingsFolder();
    DeleteFileA(common::UserIniPath());
    ResetCostCodeSettings();
    // The remembered group code outlives a dialog, so one left by an earlier test is cleared
    // before it can influence which group comes up.
    RememberedDeviceCostCode()[0] = 0;
  }
  // The shared dialog state, the settings and the write failure are put back here because they
  // live outside the fixture object; the base fixture is taken down last, the reverse of SetUp.
  void TearDown() override {
    tabulon::testing::FailWrite(Unit(), 0);
    DeviceCostDialog() = DeviceCostDialogState();
    ResetCostCodeSettings();
    DeviceStoreFixture::TearDown();
  }
  // Devices 1 and 2 in group "K", the typeless device 3 in group "Q".
  void ThreeDevices() {
    StoreDevice(1, "K", "K1", 1);
    StoreDevice(2, "K", "K2", 1);
    StoreDevice(3, "Q", "Q1", 1, false);
  }
  // Reads the record again from the unit, so it shows what was written and not what the dialog
  // holds. The read fills the shared CurrentDevice(); -1 matches no state, so a failed read cannot
  // pass for one.
  int StoredState(int device) {
    if (ReadDeviceWorkRecord(Unit(), device, 0, 0) < 0) return -1;
    return common::CurrentDevice().flags[3];
  }
  static std::string Status(HWND dialog) {
    char text[256] = {0};
    GetDlgItemTextA(dialog, 1670, text, sizeof text);
    return text;
  }
  static std::string Done(int count) {
    // The literal is split after \xf3 because a hex escape takes in every hex digit that follows,
    // and the d of the next part is one. The text goes through CostText just to build the expected
    // start of the status line.
    return CostText(629, "M\xf3" "dos\xedtva:") + " " + std::to_string(count);
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  static int Listed(HWND dialog) { return ListView_GetItemCount(GetDlgItem(dialog, 1651)); }
  // Hands the dialog the notification a list view sends for a key press, so the test does not
  // depend on keyboard focus.
  static void Key(HWND dialog, WORD key) {
    NMLVKEYDOWN k{};
    k.hdr.hwndFrom = GetDlgItem(dialog, 1651);
    k.hdr.idFrom = 1651;
    k.hdr.code = LVN_KEYDOWN;
    k.wVKey = key;
    SendMessageA(dialog, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&k));
  }
  // Dialog names in the order of the recorded events, which shows both which boxes came up and
  // that no further one did.
  static std::vector<std::string> Dialogs() {
    std::vector<std::string> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Dialog) out.push_back(e.name);
    return out;
  }
  // Device rows listed in the main list (the placeholder row not counted).
  static int ListedDevices(HWND dialog) {
    HWND list = GetDlgItem(dialog, 1651);
    int n = 0;
    for (int i = 0; i < ListView_GetItemCount(list); ++i) {
      LVITEMA it{};
      it.mask = LVIF_PARAM;
      it.iItem = i;
      // lParam is checked against the number of rows, so a list line whose value is no row index,
      // like the placeholder, does not count.
      if (ListView_GetItem(list, &it) && it.lParam >= 0 && it.lParam < static_cast<LPARAM>(DeviceCostDialog().rows.size())) ++n;
    }
    return n;
  }
  static std::string Stored(const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA("AparatListKod", key, "<none>", text, sizeof text, common::UserIniPath());
    return text;
  }
};

TEST_F(DeviceStatesTest, TheChosenStateSetOnASelectedRowIsWrittenAndNothingIsLeftToApply) {
  ThreeDevices();
  int rows = -1;
  std::string afterApply;
  bool applyAfter = true;
  CostChangeCounters first, second;
  // Picks the second device, chooses state 3, sets it with 1828 and applies with button 1. That
  // click opens the summary, which is answered by the script queued under its own name below; both
  // must be queued before the dialog opens.
  AnswerNextDialog("AparatKoltsegKodDlgBox", 2,
                   {RunCode([&](HWND d) { rows = Listed(d); }), PickRow(1651, 1), PickRow(10410, 3), ClickOn(1828),
                    ClickOn(1), RunCode([&](HWND d) {
                      afterApply = Status(d);
                      applyAfter = Enabled(d, 1);
                      // Counted while the dialog is open, because after the close there would be
                      // no rows left to count.
                      second = CountDeviceCostStates();
                    })});
  AnswerNextDialog("QuestionForBarBox", 1, {RunCode([&](HWND) { first = CostSummaryCounters(); })});
  OpenDeviceCostCodeDialog();
  EXPECT_EQ(rows, 3) << "every device of both groups, in the order of the group index";
  EXPECT_EQ(first.total, 3);
  EXPECT_EQ(first.changed, 1);
  EXPECT_EQ(first.current[kStateNew], 3);
  EXPECT_EQ(first.changedTo[kStateDemolish], 1);
  EXPECT_EQ(afterApply, Done(1));
  EXPECT_EQ(StoredState(2), kStateDemolish) << "byte 40 of the second device's work record";
  EXPECT_EQ(StoredState(1), kStateNew);
  EXPECT_EQ(StoredState(3), kStateNew);
  EXPECT_FALSE(applyAfter) << "the written row is no longer changed";
  EXPECT_EQ(second.changed, 0) << "a second apply's summary finds nothing to change";
  EXPECT_EQ(second.current[kStateDemolish], 1);
  EXPECT_EQ(Stored("NewKod"), "3") << "the close button stores the chosen state";
}

TEST_F(DeviceStatesTest, CancelInTheSummaryClosesTheDialogWithoutWritingOrStoringTheSettings) {
  ThreeDevices();
  // Every listed row gets state 4 as pending before the apply. The summary's answer 2 then closes
  // this dialog as well, so no step follows the last click.
  AnswerNextDialog("AparatKoltsegKodDlgBox", 0, {PickRow(10410, 4), ClickOn(2061), ClickOn(1)});
  AnswerNextDialog("QuestionForBarBox", 2);
  OpenDeviceCostCodeDialog();
  for (int device : {1, 2, 3}) EXPECT_EQ(StoredState(device), kStateNew) << device;
  // State 4 had been chosen in the dialog, yet the key is still missing: this way out skips the
  // save of the settings.
  EXPECT_EQ(Stored("NewKod"), "<none>");
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"AparatKoltsegKodDlgBox", "QuestionForBarBox"}));
}

TEST_F(DeviceStatesTest, WithEveryShowSwitchOffOnlyTheErroneousRowIsListedAndNothingCanBeSet) {
  ThreeDevices();
  FileDevice(9, "K", "K9", 1, 2);  // an item without a device record
  int before = -1, after = -1;
  bool setAll = true, reset = true, apply = true;
  std::string text;
  // One click for each of the five show switches. The three devices are in state new and vanish
  // with its switch; the row of device 9 has no valid state to filter by and stays, so the list
  // goes from 4 to 1.
  AnswerNextDialog("AparatKoltsegKodDlgBox", 2,
                   {RunCode([&](HWND d) { before = Listed(d); }), ClickOn(32101), ClickOn(32102), ClickOn(32103),
                    ClickOn(32120), ClickOn(32121), RunCode([&](HWND d) {
                      after = ListedDevices(d);
                      setAll = Enabled(d, 2061);
                      reset = Enabled(d, 2063);
                      apply = Enabled(d, 1);
                    })});
  OpenDeviceCostCodeDialog();
  EXPECT_EQ(before, 4);
  EXPECT_EQ(after, 1);
  ASSERT_EQ(DeviceCostDialog().rows.size(), 0u) << "freed when the dialog closed";
  EXPECT_FALSE(setAll);
  EXPECT_FALSE(reset);
  EXPECT_FALSE(apply);
  EXPECT_EQ(Stored("NewKodIs"), "0");
}

TEST_F(DeviceStatesTest, DeleteResetsTheSelectedRowsAndADoubleClickOnAnEqualRowChangesNothing) {
  ThreeDevices();
  int pendingAfterSet = -1, pendingAfterDelete = -1, pendingAfterDouble = -1;
  bool applyAfterDelete = true;
  AnswerNextDialog("AparatKoltsegKodDlgBox", 2,
                   {PickRow(1651, 0), PickRow(10410, 2), ClickOn(1828), RunCode([&](HWND d) {
                      // Row 0 runs through pending 2 after the set, 0 after Delete, 2 after the
                      // first double click and still 2 after the second, which finds the row equal
                      // to the chosen state.
                      pendingAfterSet = DeviceCostDialog().rows[0].pending;
                      Key(d, VK_DELETE);
                      pendingAfterDelete = DeviceCostDialog().rows[0].pending;
                      applyAfterDelete = Enabled(d, 1);
                      NMHDR h{GetDlgItem(d, 1651), 1651, static_cast<UINT>(NM_DBLCLK)};
                      // SendMessageA returns after the dialog has handled the notification, so
                      // passing the address of the local header is valid.
                      SendMessageA(d, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&h));
                      SendMessageA(d, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&h));
                      pendingAfterDouble = DeviceCostDialog().rows[0].pending;
                    })});
  OpenDeviceCostCodeDialog();
  EXPECT_EQ(pendingAfterSet, kStateUsed);
  EXPECT_EQ(pendingAfterDelete, kStateNew);
  // After Delete no pending state differs from its current one, so there is nothing to apply.
  EXPECT_FALSE(applyAfterDelete);
  EXPECT_EQ(pendingAfterDouble, kStateUsed);
}

TEST_F(DeviceStatesTest, AWriteThatFailsIsNamedAndItsRowKeepsItsPendingState) {
  ThreeDevices();
  std::string text;
  bool applyStill = false;
  AnswerNextDialog("AparatKoltsegKodDlgBox", 2,
                   {PickRow(10410, 1), ClickOn(2061), RunCode([&](HWND) { tabulon::testing::FailWrite(Unit(), 1); }),
                    ClickOn(1), RunCode([&](HWND d) {
                      text = Status(d);
                      applyStill = Enabled(d, 1);
                    })});
  AnswerNextDialog("QuestionForBarBox", 1);
  OpenDeviceCostCodeDialog();
  EXPECT_EQ(StoredState(1), kStateNew) << "its write failed";
  EXPECT_EQ(StoredState(2), kStateExisting);
  EXPECT_EQ(StoredState(3), kStateExisting);
  // rfind with position 0 asks whether the text starts with the count; the name of the failed
  // device may follow it.
  EXPECT_EQ(text.rfind(Done(2), 0), 0u) << text;
  EXPECT_NE(text.find("K1"), std::string::npos) << "the first device not written is named: " << text;
  EXPECT_TRUE(applyStill) << "the failed row is still changed";
}

TEST_F(DeviceStatesTest, EscapeWhileReadingLeavesTheRestNotLoadedAndUnchangeable) {
  ThreeDevices();
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // The polls before both groups and the first device take the other keys, the second device's ESC.
  for (int i = 0; i < 3; ++i) PostMessageA(window, WM_KEYDOWN, 'A', 0);
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  // The result is 0 although ESC was pressed, because the rows had been gathered by then: device 1
  // is read, and devices 2 and 3 stay in the list as not loaded.
  ASSERT_EQ(LoadDeviceCostItems(window), 0);
  std::vector<DeviceCostItem>& rows = DeviceCostDialog().rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].status, kCostLoaded);
  EXPECT_STREQ(rows[0].masterType, "-") << "no master store for its type: listed, and it can be changed";
  // The braces pass the row's status, its current state and a pointer to its pending state, so an
  // accepted change lands in the row itself.
  EXPECT_TRUE(SetPendingState({rows[0].status, rows[0].current, &rows[0].pending}, kStateReplace));
  EXPECT_EQ(rows[1].status, kCostNotLoaded);
  EXPECT_EQ(rows[2].status, kCostNotLoaded);
  EXPECT_FALSE(SetPendingState({rows[1].status, rows[1].current, &rows[1].pending}, kStateReplace));
  // The row was never read, yet it has to pass the filter in each scope, or the user would not see
  // that a device is missing from the count.
  for (int scope : {0, 1, 2}) {
    CostCodes().now.deviceScope = scope;
    EXPECT_TRUE(DeviceCostItemFilter(rows[2])) << "listed in scope " << scope;
  }
  const CostChangeCounters c = CountDeviceCostStates();
  // The three rows split into two not loaded and one new; a row that was not loaded is left out of
  // the state counts.
  EXPECT_EQ(c.notLoaded, 2);
  EXPECT_EQ(c.current[kStateNew], 1);
  DestroyWindow(window);
}

TEST_F(DeviceStatesTest, AnEscapeWhileTheDevicesAreGatheredClosesTheDialog) {
  ThreeDevices();
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // With ESC as the first key, the first poll takes it while the groups are still being gathered,
  // and the load returns 1 instead of 0.
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(LoadDeviceCostItems(window), 1);
  DestroyWindow(window);
}

TEST_F(DeviceStatesTest, AFieldWithoutGroupsDisablesTheGroupListInEveryScope) {
  // One entry is added after each scope click. Starting from an empty vector, a step that did not
  // run would make the comparison fail too.
  std::vector<bool> groupList;
  int listed = -1;
  AnswerNextDialog("AparatKoltsegKodDlgBox", 2,
                   {ClickOn(32104), RunCode([&](HWND d) { groupList.push_back(Enabled(d, 10402)); }), ClickOn(32105),
                    RunCode([&](HWND d) {
                      groupList.push_back(Enabled(d, 10402));
                      listed = ListedDevices(d);
                    }),
                    ClickOn(32106), RunCode([&](HWND d) { groupList.push_back(Enabled(d, 10402)); })});
  OpenDeviceCostCodeDialog();
  EXPECT_EQ(groupList, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(listed, 0);
}

TEST_F(DeviceStatesTest, TheGroupAndPlaceScopesListTheirDevices) {
  ThreeDevices();
  std::vector<int> listed;
  std::string secondGroup;
  // Scope 32105 starts on the first group, K, with two devices; picking row 1 of the group list
  // moves to Q with one; scope 32106 lists all three, as they share place 1.
  AnswerNextDialog("AparatKoltsegKodDlgBox", 2,
                   {ClickOn(32105), RunCode([&](HWND d) {
                      listed.push_back(ListedDevices(d));
                      char text[16] = {0};
                      ListView_GetItemText(GetDlgItem(d, 10402), 1, 0, text, sizeof text);
                      secondGroup = text;
                    }),
                    PickRow(10402, 1), RunCode([&](HWND d) { listed.push_back(ListedDevices(d)); }), ClickOn(32106),
                    RunCode([&](HWND d) { listed.push_back(ListedDevices(d)); })});
  OpenDeviceCostCodeDialog();
  EXPECT_EQ(secondGroup, "Q");
  EXPECT_EQ(listed, (std::vector<int>{2, 1, 3})) << "group K, group Q, then every device of place 1";
  EXPECT_STREQ(RememberedDeviceCostCode(), "Q") << "the close hands the group code back";
}

// A field with more items than the list's bound: the list is full and the status line says how
// many it left out.
TEST_F(DeviceStatesTest, ItemsBeyondTheListsBoundAreCountedInTheStatusLine) {
  common::DeviceModelState& s = common::Devices();
  ReadGroupIndexTable(Unit());
  const int total = kDeviceCostRows + 3;
  // Adds groups until their items cover total. With 10 items to a group and a total of 23 it would
  // make groups 0, 1 and 2, the last one holding 3.
  for (int g = 0; g * DESIGNATION_GROUP_ITEMS < total; ++g) {
    s.codes[g] = DesignationCodeEntry();
    // Group elements count from 1, and the items of code g are written below under the same
    // number, g + 1.
    s.codes[g].groupElement = static_cast<int16_t>(g + 1);
    snprintf(s.codes[g].code, sizeof s.codes[g].code, "G%i", g);
    s.codeCount = g + 1;
  }
  ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
  for (int g = 0; g < s.codeCount; ++g) {
    s.groupCount = 0;
    for (int i = 0; i < DESIGNATION_GROUP_ITEMS && g * DESIGNATION_GROUP_ITEMS + i < total; ++i) {
      DesignationGroupItem& item = s.group[s.groupCount++];
      item = DesignationGroupItem();
      // Device numbers run on across the groups from 1 to total, so no device is filed twice. No
      // device records are stored for them; the bound applies to the items filed in the groups.
      item.device = g * DESIGNATION_GROUP_ITEMS + i + 1;
    }
    ASSERT_GE(WriteDeviceGroupItems(Unit(), g + 1), 0);
  }
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // The load is given just a window, so the status line is made as its child with id 1670.
  // Destroying the parent destroys it too.
  HWND note = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 100, 10, window,
                              reinterpret_cast<HMENU>(static_cast<intptr_t>(1670)), nullptr, nullptr);
  ASSERT_EQ(LoadDeviceCostItems(window), 0);
  EXPECT_EQ(DeviceCostDialog().rows.size(), static_cast<size_t>(kDeviceCostRows));
  // total is the bound plus 3, so the rows stop at kDeviceCostRows and the other 3 are counted
  // rather than dropped silently.
  EXPECT_EQ(DeviceCostDialog().leftOut, 3);
  char text[160] = {0};
  GetWindowTextA(note, text, sizeof text);
  EXPECT_NE(std::string(text).find('3'), std::string::npos) << text;
  DestroyWindow(window);
}

}  // namespace
}  // namespace schemoratest
