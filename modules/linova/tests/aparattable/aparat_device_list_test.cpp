// The device list of the main apparatus tables: which rows the filters list (group Z with the rows
// without a group, rows without a text hidden), the bulk buttons, a row assigned and unassigned by
// two clicks, and the dialog: "IsListNoText" disabling the colour controls, Cancel giving every row
// back, OK writing only the changed rows.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/ui_script.h>
#include <windows.h>

#include "libs/singleline/aparattable/aparat_device_list.h"
#include "libs/singleline/aparattable/aparat_dialog.h"
#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/devices/device_model.h"
#include "equipment/equipment_dialog_fixture.h"
#include "equipment/stored_devices.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

// Drives the device list of the apparatus tables over rows held in memory, partly by direct calls
// and partly through the real dialog answered by a queued script. Rows, list state and table
// settings are global, so the fixture clears them before and after a test. Group numbers come in
// two bases: a row and the filter count from 1 with 0 for none, while the assignment group counts
// from 0, so assignment group 1 puts 2 (B) into a row. A dialog's script has to be queued before
// the call that opens it, because that call returns only when the dialog has closed.
class AparatDeviceList : public EquipmentDialogFixture {
 protected:
  void SetUp() override {
    EquipmentDialogFixture::SetUp();
    linova::ForgetAparatTableSettings();
    linova::ReadAparatTableSettings();
    linova::AparatList() = linova::AparatListState();
    linova::AparatRows() = linova::MainAparatRows();
  }
  // The module's state is cleared before the base fixture is torn down, the reverse of the order
  // in SetUp.
  void TearDown() override {
    linova::AparatRows() = linova::MainAparatRows();
    linova::AparatList() = linova::AparatListState();
    linova::ForgetAparatTableSettings();
    EquipmentDialogFixture::TearDown();
  }
  // Rows with the groups (0 none) and texts given.
  static void Rows(const std::vector<int>& groups, const std::vector<const char*>& texts) {
    // The stored group and text are set equal to the current ones, so the rows start out as
    // unchanged. The texts are read by the index of the groups, so there must be at least as many
    // of them. Devices are numbered from 1: {26, 0} gives device 1 in Z and device 2 without a
    // group.
    std::vector<linova::MainAparatRow>& rows = linova::AparatRows().rows;
    rows.assign(groups.size(), linova::MainAparatRow());
    for (size_t i = 0; i < groups.size(); ++i) {
      memset(&rows[i], 0, sizeof rows[i]);
      rows[i].device = static_cast<int16_t>(i + 1);
      rows[i].tableGroup = rows[i].storedTableGroup = static_cast<uint8_t>(groups[i]);
      snprintf(rows[i].text, sizeof rows[i].text, "%s", texts[i]);
      snprintf(rows[i].storedText, sizeof rows[i].storedText, "%s", texts[i]);
    }
  }
  // The current groups in row order, not the stored ones, so a test sees an assignment before it
  // is saved.
  static std::vector<int> Groups() {
    std::vector<int> out;
    for (const linova::MainAparatRow& r : linova::AparatRows().rows) out.push_back(r.tableGroup);
    return out;
  }
};

TEST_F(AparatDeviceList, TheFiltersListTheirRows) {
  Rows({26, 0, 3, 26}, {"a", "", "c", "d"});
  struct Case {
    int filterGroup, noText;
    std::vector<int> listed;
    const char* why;
  };
  // The numbers listed are row indices, not devices. Row 1 has neither group nor text, so it tells
  // the two filters apart: filter 26 expects it beside rows 0 and 3, and hiding the rows without a
  // text takes it out, leaving {0, 3}. The case for C expects it as well, next to row 2.
  const Case cases[] = {
      {0, 0, {0, 1, 2, 3}, "no filter"},
      {26, 0, {0, 1, 3}, "group Z lists Z and the rows without a group"},
      {3, 0, {1, 2}, "group C"},
      {0, 1, {0, 2, 3}, "rows without a text hidden"},
      {26, 1, {0, 3}, "both"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    linova::AparatList().filterGroup = c.filterGroup;
    linova::AparatTables().mod.listNoText = c.noText;
    EXPECT_EQ(linova::ListedAparatRows(), c.listed);
  }
}

TEST_F(AparatDeviceList, TheBulkButtonsAndTheClickAssignTheListedRows) {
  struct Case {
    int filterGroup, assignGroup, button;
    std::vector<int> groups;
    const char* why;
  };
  // From the start groups {26, 0, 3, 1}: assignment group 1 is stored as 2, and 1828 passes over
  // row 1, whose text is empty, which leaves its 0. Clearing takes its rows from the filter and
  // not from the assignment group: without a filter all four become 0, with filter C row 2 alone
  // goes from 3 to 0.
  const Case cases[] = {
      {0, 1, linova::kAssignAllButton, {2, 2, 2, 2}, "2061: every listed row to B"},
      {0, 1, linova::kAssignWithTextButton, {2, 0, 2, 2}, "1828: the rows with a text"},
      {0, 1, linova::kClearGroupsButton, {0, 0, 0, 0}, "2063 without a filter group: every listed row"},
      {3, 2, linova::kClearGroupsButton, {26, 0, 0, 1}, "2063 with filter C: only C's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Built anew for each case, since the button before has changed the groups.
    Rows({26, 0, 3, 1}, {"a", "", "c", "d"});
    linova::AparatList().filterGroup = c.filterGroup;
    linova::AparatList().assignGroup = c.assignGroup;
    linova::AssignRowsToGroup(c.button);
    EXPECT_EQ(Groups(), c.groups);
  }
  Rows({0}, {"a"});
  // The last case left filter C set; the click is tried with a fresh list state. Assignment group
  // 4 is stored as 5, and a click on a row already in that group puts it back to 0.
  linova::AparatList() = linova::AparatListState();
  linova::AparatList().assignGroup = 4;
  linova::ToggleAparatRowAssignment(0);
  EXPECT_EQ(Groups(), std::vector<int>{5}) << "the first click assigns E";
  linova::ToggleAparatRowAssignment(0);
  EXPECT_EQ(Groups(), std::vector<int>{0}) << "the second takes it out again";
}

// "IsListNoText" hides the rows without a text and disables the colour check and button.
TEST_F(AparatDeviceList, HidingRowsWithoutTextDisablesTheColourControls) {
  Rows({0, 0}, {"a", ""});
  // The starting values are the opposite of what is expected, so a script that never ran fails the
  // test.
  bool before[2] = {false, false}, after[2] = {true, true};
  int rowsBefore = 0, rowsAfter = 0;
  standin::ui::AnswerNextDialog(
      "MainAparatListBox", IDCANCEL,
      {RunCode([&](HWND dialog) {
         before[0] = IsWindowEnabled(GetDlgItem(dialog, 32102)) != 0;
         before[1] = IsWindowEnabled(GetDlgItem(dialog, 32103)) != 0;
         rowsBefore = ListView_GetItemCount(GetDlgItem(dialog, linova::kAparatListControl));
       }),
       ClickOn(32101), RunCode([&](HWND dialog) {
         after[0] = IsWindowEnabled(GetDlgItem(dialog, 32102)) != 0;
         after[1] = IsWindowEnabled(GetDlgItem(dialog, 32103)) != 0;
         rowsAfter = ListView_GetItemCount(GetDlgItem(dialog, linova::kAparatListControl));
       })});
  // Both readings are taken inside this call, one before and one after the click on 32101, as the
  // dialog's controls are gone once it returns.
  linova::OpenMainAparatList(nullptr);
  EXPECT_TRUE(before[0] && before[1]);
  EXPECT_FALSE(after[0] || after[1]);
  EXPECT_EQ(rowsBefore, 2);
  EXPECT_EQ(rowsAfter, 1);
  linova::AparatTables().mod.listNoText = 0;
}

// The in-place editor's steps: the dialog's message loop runs them while the editor is open.
std::string& AparatEditTyped() {
  static std::string typed;
  return typed;
}
LRESULT CALLBACK AparatEditStepProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_APP) return DefWindowProcA(window, message, wParam, lParam);
  // The search goes over the top-level windows of the editor's class and stops at the first that
  // has a child, which is taken as the edit control. If none is open, the step does nothing.
  HWND popup = nullptr;
  for (HWND w = FindWindowExA(nullptr, nullptr, "ListControlTextWnd", nullptr); w && !popup;
       w = FindWindowExA(nullptr, w, "ListControlTextWnd", nullptr))
    if (GetWindow(w, GW_CHILD)) popup = w;
  HWND edit = popup ? GetWindow(popup, GW_CHILD) : nullptr;
  if (!edit) return 0;
  SetWindowTextA(edit, AparatEditTyped().c_str());
  // Posted rather than sent, so that Return passes through the running message loop like a real
  // key press and is handled after this procedure has returned.
  PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
  return 0;
}

// A click inside the text column opens the editor over the cell: what is typed there becomes the
// row's text (and shows in 10409), at most 30 characters; a click elsewhere assigns the row.
TEST_F(AparatDeviceList, AClickInTheTextColumnEditsTheTextInPlace) {
  Rows({0}, {"old"});
  WNDCLASSA wc{};
  wc.lpfnWndProc = AparatEditStepProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "AparatEditSteps";
  // The result is not looked at: in a repeated run within one process the class already exists,
  // and the window creation checked below is what matters.
  RegisterClassA(&wc);
  HWND steps = CreateWindowExA(0, "AparatEditSteps", "", 0, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(steps, nullptr);
  // 35 characters, of which the first 30 end exactly after "long".
  AparatEditTyped() = "Feeder to the motor room, long text";
  std::string rowText, mirror;
  int groupAfterClick = -1;
  // Sends the dialog the notification the list would send for a click on row 0. The point lies 2
  // pixels inside the column: for column 2 the widths of columns 0 and 1 are added to 2 and to the
  // row's left edge. The subitem is left at 0, so the point alone tells the column.
  auto clickAt = [](HWND dialog, int column) {
    HWND list = GetDlgItem(dialog, linova::kAparatListControl);
    int x = 2;
    for (int c = 0; c < column; ++c) x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
    RECT item{};
    // The message reads the wanted kind of rectangle from the left field and then overwrites it
    // with the result.
    item.left = LVIR_BOUNDS;
    SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = linova::kAparatListControl;
    click.hdr.code = NM_CLICK;
    click.iItem = 0;
    click.ptAction.x = item.left + x;
    click.ptAction.y = item.top + 2;
    SendMessageA(dialog, WM_NOTIFY, linova::kAparatListControl, reinterpret_cast<LPARAM>(&click));
  };
  standin::ui::AnswerNextDialog(
      "MainAparatListBox", IDCANCEL,
      {RunCode([&](HWND dialog) {
         // Posted before the click, because the click returns only after the editor has closed.
         // The message waits in the queue until the editor's loop fetches it; posted afterwards,
         // it would come too late to type anything.
         PostMessageA(steps, WM_APP, 0, 0);
         clickAt(dialog, 5);
         // Copied while the dialog is open, since Cancel puts "old" back into the row.
         rowText = linova::AparatRows().rows[0].text;
         char text[64] = {0};
         GetDlgItemTextA(dialog, 10409, text, sizeof text);
         mirror = text;
         clickAt(dialog, 2);
         groupAfterClick = linova::AparatRows().rows[0].tableGroup;
       })});
  linova::OpenMainAparatList(nullptr);
  DestroyWindow(steps);
  EXPECT_EQ(rowText, "Feeder to the motor room, long") << "the typed text, cut at 30 characters";
  EXPECT_EQ(mirror, rowText);
  EXPECT_EQ(groupAfterClick, 1) << "a click on the designation assigns the row to A";
  EXPECT_STREQ(linova::AparatRows().rows[0].text, "old") << "Cancel gives the text back";
}

// Cancel gives every row back as it was; OK writes only the rows whose group or text changed.
TEST_F(AparatDeviceList, CancelRestoresTheRowsAndOkWritesOnlyTheChangedOnes) {
  const int first = StoreSingleLineDevice(1, 1, 10, 10);
  const int second = StoreSingleLineDevice(2, 1, 20, 10);
  ASSERT_EQ(linova::CollectMainAparatRows(nullptr), 0);
  ASSERT_EQ(linova::AparatRows().rows.size(), 2u);
  standin::ui::AnswerNextDialog("MainAparatListBox", IDCANCEL, {ClickOn(linova::kAssignAllButton)});
  EXPECT_EQ(linova::OpenMainAparatList(nullptr), 0);
  EXPECT_EQ(Groups(), (std::vector<int>{0, 0})) << "Cancel: every row as before";

  // Changed outside the dialog while the stored group stays 0, so OK finds this one row different.
  linova::AparatRows().rows[1].tableGroup = 1;
  // The click on OK ends the dialog before the scripted Cancel is needed, as the returned 1 shows.
  standin::ui::AnswerNextDialog("MainAparatListBox", IDCANCEL, {ClickOn(IDOK)});
  EXPECT_EQ(linova::OpenMainAparatList(nullptr), 1);
  // Reading a device fills the shared current device, so each check of the flag has to follow its
  // own read.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), second, 0, 0), 0);
  EXPECT_EQ(common::CurrentDevice().flags[2], 1) << "the changed row written";
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), first, 0, 0), 0);
  EXPECT_EQ(common::CurrentDevice().flags[2], 0);
  // A save straight after OK returns 0: the stored values have caught up with the current ones.
  EXPECT_EQ(linova::SaveMainAparatRows(), 0) << "nothing left unwritten";
}

// The assignment group renamed from the list (1603): the name taken into the group and the working
// title; a group renamed to nothing shows "-" in the combos, and its next edit starts from the title.
TEST_F(AparatDeviceList, ARenamedGroupShowsItsNameAndAnEmptyOneADash) {
  Rows({0}, {"a"});
  linova::AparatList().assignGroup = 2;
  snprintf(linova::AparatTables().working.title, sizeof linova::AparatTables().working.title, "Main title");
  struct Case {
    const char* typed;
    const char* shown;
    const char* why;
  };
  // The order of the cases matters: the second expects to be offered "Feeders", the name left by
  // the first. Cancelling the list afterwards does not undo a renaming.
  for (const Case& c : {Case{"Feeders", "Feeders", "a name"}, Case{"", "-", "an empty name"}}) {
    SCOPED_TRACE(c.why);
    std::string offered, comboItem;
    standin::ui::AnswerNextDialog("MainAparatListBox", IDCANCEL, {ClickOn(1603), RunCode([&comboItem](HWND dialog) {
                                    char text[96] = {0};
                                    SendDlgItemMessageA(dialog, 1611, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text));
                                    comboItem = text;
                                  })});
    // Queued up front as well: the click on 1603 opens this box from within the list's own script.
    // The offered name is read before the new one is typed over it.
    standin::ui::AnswerNextDialog("GroupNameBox", IDOK, {RunCode([&offered](HWND name) {
                                    char text[80] = {0};
                                    GetDlgItemTextA(name, 1617, text, sizeof text);
                                    offered = text;
                                  }),
                                                         standin::ui::TypeText(1617, c.typed)});
    linova::OpenMainAparatList(nullptr);
    EXPECT_EQ(comboItem, std::string("C  ") + c.shown);
    EXPECT_EQ(linova::AparatGroupShownName(2), c.shown);
    EXPECT_STREQ(linova::AparatTables().working.title, c.typed) << "the working title follows";
    if (c.typed[0] == 0) { EXPECT_EQ(offered, "Feeders") << "the name before"; }
  }
  // Set again because the renaming to nothing has emptied the working title too.
  snprintf(linova::AparatTables().working.title, sizeof linova::AparatTables().working.title, "Main title");
  std::string offered;
  standin::ui::AnswerNextDialog("GroupNameBox", IDCANCEL, {RunCode([&offered](HWND name) {
                                  char text[80] = {0};
                                  GetDlgItemTextA(name, 1617, text, sizeof text);
                                  offered = text;
                                })});
  EXPECT_EQ(linova::EditGroupName(nullptr, 0, 2), 0);
  EXPECT_EQ(offered, "Main title") << "an empty name: the working title is edited";
}

}  // namespace
}  // namespace linovatest
