// The box device dialog: the terminal list offers the device's points that belong to no box
// part; OK marks the selected ones for placing and takes the name; the untyped button ends with
// outcome 2 even with a device filled in; Cancel leaves the outcome and the points alone. With
// the new-device dialog's designation code registered, the dialog opens on the plan's code with
// a device being entered, a listed device or another code refreshes it, and a box part placed
// again takes its former points back.
#include <string.h>

#include <memory>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "devices/box_device_dialog.h"
#include "devices/box_device_geometry.h"
#include "devices/box_terminal_list.h"
#include "devices/box_terminal_sequence.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "device_store_fixture.h"
#include "frame/feature_steps.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Control id of the list view with the terminal points. With the fixture's device loaded all four
// points are listed in table order, so row i is point i and the tests use one number for both.
constexpr int kTerminalList = 10412;

// Every test starts from device 5 with four points, of which X1, X3 and X4 (indices 0, 2, 3) are
// free and X2 is taken. The dialog works on global state, so SetUp and TearDown both put that
// state back to its defaults.
class BoxDeviceDialog : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    // The device is stored first and then read into the work record; the names, owners and box
    // states set below change the record in memory and not the stored one.
    StoreDevice(5, "A", "A1", 0);
    ReadDeviceWorkRecord(Unit(), 5, 1, 1);
    DeviceBoxTable& t = common::CurrentBoxes();
    common::CurrentDevice().terminalPointCount = 4;
    const char* names[4] = {"X1", "X2", "X3", "X4"};
    for (int i = 0; i < 4; ++i) snprintf(t.points[i].name, sizeof t.points[i].name, "%s", names[i]);
    t.points[1].ownerBox = 2;  // X2 is on box part 2 already
    t.boxes[0].state = 2;      // part 1 placed: the first free box part is 2
    t.boxes[1].state = 0;
    DeviceDialog().device = 5;
    DeviceDialog().entry.selectedPart = -1;
    // The tests read outcome, device and part from this global after the dialog has closed, so a
    // value left by an earlier test would be taken for a result.
    BoxCommand() = BoxCommandState();
    // The registered services are copied before the next line empties them; in the other order
    // TearDown would restore an empty set.
    designation = BoxDesignation();
    BoxDesignation() = BoxDesignationServices();  // the terminal list alone, the device as given
  }
  void TearDown() override {
    BoxDesignation() = designation;
    // The state holds a bare pointer to a test's old table. Left in place, it would make a later
    // dialog take former points back.
    BoxPartAgain() = BoxPartPlacedAgain();
    BoxCommand() = BoxCommandState();
    DeviceStoreFixture::TearDown();
  }
  // Reads column 0 of each row from top to bottom. The buffer holds 15 characters and the
  // terminator, so a longer name would come back cut.
  static std::vector<std::string> ListedNames(HWND dialog) {
    HWND list = GetDlgItem(dialog, kTerminalList);
    std::vector<std::string> names;
    const int n = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[16] = {};
      LVITEMA item = {};
      item.iSubItem = 0;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
      names.emplace_back(text);
    }
    return names;
  }
  // Exactly these rows selected.
  static void SelectRows(HWND dialog, std::initializer_list<int> rows) {
    HWND list = GetDlgItem(dialog, kTerminalList);
    // With the mask on the selected bit and a state of 0, this item clears the selection; row -1
    // in the message below applies it to all rows at once.
    LVITEMA none = {};
    none.stateMask = LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    for (int row : rows) {
      LVITEMA state = {};
      state.stateMask = LVIS_SELECTED;
      state.state = LVIS_SELECTED;
      // The list view notifies its dialog of each state change, so this also drives the code that
      // follows a selection, which the CTRL mode test depends on.
      SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    }
  }
  // The index counts from 0. The result is 0 for a free point, kMarkedForPlacing for one chosen in
  // the dialog, or the number of the box part that holds it, such as 2 for X2.
  static int Owner(int i) { return common::CurrentBoxes().points[i].ownerBox; }
  static std::string Text(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  // The services found at the start of the test, held until TearDown puts them back.
  BoxDesignationServices designation;
};

// The dialog over the stored devices: A1 (device 5, its points as above), B1 (device 6, no
// points); opened for a new box with nothing chosen yet.
class BoxDeviceDialogDesignation : public BoxDeviceDialog {
 protected:
  void SetUp() override {
    BoxDeviceDialog::SetUp();
    // Stores the points and box states that the base SetUp made in memory. Picking A1 in the
    // dialog loads the stored record, which would otherwise lack X1 to X4.
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
    StoreDevice(6, "B", "B1", 0);
    // Empties the work record, so points that appear after a pick must have come from the store
    // and not from what SetUp left in memory.
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceDialog().device = kDeviceBeingEntered;
    // Must follow the base SetUp, which empties BoxDesignation(); the base TearDown puts the
    // former services back.
    InstallBoxDeviceStore();
  }
  static int ListRows(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, LVM_GETITEMCOUNT, 0, 0));
  }
};

// One run covers two states: the dialog as it opens with a device being entered, and the same
// dialog after A1 is picked. The second scripted step then selects row 2, which is X3, and OK has
// to mark that point alone.
TEST_F(BoxDeviceDialogDesignation, AListedDeviceShowsItsPointsAndOkPlacesTheChosenFreeOnesOnItsFreeBoxPart) {
  std::string code, number;
  std::vector<std::string> atOpen, listed;
  int rows = 0;
  bool okAtOpen = false;
  AnswerNextDialog("DobozMegadBox", IDOK,
                   {RunCode([&](HWND dialog) {
                      // The values at opening are taken before the pick below, which replaces the
                      // device and its points.
                      code = DeviceDialog().designationCode;
                      atOpen = ListedNames(dialog);
                      okAtOpen = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                      rows = ListRows(dialog, 10408);
                      // Row 0 under code A is device 5. Its designation A1 splits into the code A
                      // and the number 1, and the number field is read below.
                      SelectBoxDeviceListEntry(dialog, 0);
                      listed = ListedNames(dialog);
                      number = Text(dialog, 10404);
                    }),
                    RunCode([](HWND dialog) { SelectRows(dialog, {2}); })});
  EXPECT_EQ(RunBoxDeviceDialog(), IDOK);
  EXPECT_EQ(code, "A") << "the plan's first code when the box allows any";
  // An ASSERT, because the next check reads element 0 and the vector is empty if the script did
  // not run.
  ASSERT_EQ(atOpen.size(), static_cast<size_t>(DEVICE_TERMINAL_POINTS)) << "a typeless device being entered";
  EXPECT_EQ(atOpen[0], "1");
  EXPECT_TRUE(okAtOpen);
  EXPECT_GE(rows, 1);
  EXPECT_EQ(listed, (std::vector<std::string>{"X1", "X2", "X3", "X4"})) << "every point, the placed X2 too";
  EXPECT_EQ(number, "1");
  EXPECT_EQ(BoxCommand().device, 5);
  // Box part 1 has state 2 and part 2 has state 0 in the stored record, so the search for a free
  // part stops at 2.
  EXPECT_EQ(BoxCommand().part, 2) << "the device's first free box part";
  EXPECT_EQ(Owner(2), kMarkedForPlacing);
  EXPECT_EQ(Owner(0), 0);
}

// Row 40 lies past the end of the short list and row -1 means no row; both have to be refused with
// one beep each and leave the device alone. The second half changes the code and picks from the
// new list.
TEST_F(BoxDeviceDialogDesignation, ARowWithoutADeviceBeepsAndAnotherCodeTakesItsDevices) {
  int beeps = 0, device = 0;
  std::string code;
  AnswerNextDialog("DobozMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     // The counter is compared with its value just before the two calls, so beeps
                     // from opening the dialog do not count.
                     const int before = Beeps();
                     SelectBoxDeviceListEntry(dialog, 40);
                     SelectBoxDeviceListEntry(dialog, -1);
                     beeps = Beeps() - before;
                     device = DeviceDialog().device;
                     // Code B is the plan's second code.
                     SendDlgItemMessageA(dialog, 10402, LB_SETCURSEL, 1, 0);
                     // LB_SETCURSEL moves the selection without notifying the parent, so the test
                     // sends the LBN_SELCHANGE that a user's click would cause.
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(10402, LBN_SELCHANGE),
                                  reinterpret_cast<LPARAM>(GetDlgItem(dialog, 10402)));
                     code = DeviceDialog().designationCode;
                     // The same row 0 now means device 6, because the list was refilled for code
                     // B.
                     SelectBoxDeviceListEntry(dialog, 0);
                   })});
  RunBoxDeviceDialog();
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(device, kDeviceBeingEntered) << "a refused row keeps the device";
  EXPECT_EQ(code, "B");
  EXPECT_EQ(DeviceDialog().device, 6);
  EXPECT_STREQ(DeviceDialog().designation, "B1");
}

// The old table has X4 at index 0 and X3 at index 3, while the device has them at 3 and 2.
// Matching by position first would take X1 at index 0; matching by name takes indices 2 and 3.
TEST_F(BoxDeviceDialogDesignation, ABoxPartPlacedAgainTakesItsFormerPointsBack) {
  // Before the move box part 2 had X3 and X4 (now at other places of the table); both are free.
  static DeviceBoxTable old;
  // BoxPartAgain() keeps a pointer to this table, so it must outlive the dialog. Being static it
  // also keeps its contents between uses, hence the clearing before it is filled.
  old = DeviceBoxTable();
  snprintf(old.points[0].name, sizeof old.points[0].name, "X4");
  snprintf(old.points[3].name, sizeof old.points[3].name, "X3");
  old.points[0].ownerBox = old.points[3].ownerBox = 2;
  BoxPartAgain().old = &old;
  // Four entries cover indices 0 to 3, so X3 in the last one is still looked at.
  BoxPartAgain().oldCount = 4;
  DeviceDialog().part = 2;  // the part placed again
  std::vector<int> owners;
  AnswerNextDialog("DobozMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     // The former points are taken back when the device is loaded by this pick, so
                     // the owners are read right after it, while the dialog is open.
                     SelectBoxDeviceListEntry(dialog, 0);
                     for (int i = 0; i < 4; ++i) owners.push_back(Owner(i));
                   })});
  RunBoxDeviceDialog();
  int marked = 0;
  for (int o : owners) marked += o == kMarkedForPlacing;
  EXPECT_EQ(marked, 2) << "as many free points as the part had";
  EXPECT_EQ(owners[0], 0) << "X1 at the old position of X4 is not taken: the names come first";
  EXPECT_EQ(owners[1], 2) << "a point on another box part stays there";
  EXPECT_EQ(owners[2], kMarkedForPlacing) << "X3 found by name";
  EXPECT_EQ(owners[3], kMarkedForPlacing) << "X4 found by name";
}

// The rows of the points taken back read as marked lines with the name they take back: by name
// with no note, by position with the old name and " *", any free point with "-" and " !". They
// are selected, and in CTRL mode that selection does not take their marks off again.
TEST_F(BoxDeviceDialogDesignation, ThePointsTakenBackShowTheirMarkLinesSelected) {
  // The description has to reach the store, since the pick in the dialog loads the record again; a
  // change in memory alone would be lost at the reset in the loop.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 5, 1, 1), 0);
  snprintf(common::CurrentBoxes().points[3].description, sizeof common::CurrentBoxes().points[3].description, "Feed");
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 5, 1, 1, 1), 0);
  // Box part 2 had X3 (now at index 2), ZZ at index 3 (free now) and YY at index 1 (X2 of
  // another part now).
  static DeviceBoxTable old;
  old = DeviceBoxTable();
  snprintf(old.points[0].name, sizeof old.points[0].name, "X3");
  snprintf(old.points[1].name, sizeof old.points[1].name, "YY");
  snprintf(old.points[3].name, sizeof old.points[3].name, "ZZ");
  // Three former points lead to three kinds of match. X3 is found by name at index 2. ZZ has no
  // namesake, but its position 3 is free, so X4 takes it with " *". YY has neither, as position 1
  // is X2 on another part, so the remaining free point X1 is used with "-" and " !".
  old.points[0].ownerBox = old.points[1].ownerBox = old.points[3].ownerBox = 2;
  const std::string mark = "-Kijel\xf6lt........ -> [";
  // Each line lists the five columns of a row: name, description, mark and two that stay empty.
  // The entry for row 1 is a placeholder, as that row is checked by its name alone.
  const std::vector<std::vector<std::string>> lines = {{"X1", "", mark + "-] !", "", ""},
                                                       {},
                                                       {"X3", "", mark + "X3]", "", ""},
                                                       {"X4", "Feed", mark + "ZZ] *", "", ""}};
  for (int ctrl = 0; ctrl <= 1; ++ctrl) {
    SCOPED_TRACE(ctrl ? "CTRL mode" : "normal mode");
    // The round before left device 5 loaded with marked points. Without the reset the second round
    // could pass on those old marks.
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceDialog().device = kDeviceBeingEntered;
    DeviceDialog().part = 2;
    BoxPartAgain().old = &old;
    BoxPartAgain().oldCount = 4;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> owners, selected;
    AnswerNextDialog("DobozMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                       // Set here and not before the run, because opening the dialog overwrites
                       // the switch with the stored value.
                       BoxConnectCtrlMode() = ctrl;  // the dialog read the stored switch
                       SelectBoxDeviceListEntry(dialog, 0);
                       HWND list = GetDlgItem(dialog, kTerminalList);
                       for (int row = 0; row < 4; ++row) {
                         rows.emplace_back();
                         for (int column = 0; column < 5; ++column) {
                           char text[128] = {};
                           ListView_GetItemText(list, row, column, text, sizeof text);
                           rows.back().emplace_back(text);
                         }
                         owners.push_back(Owner(row));
                         // The macro returns the state bits asked for by the mask; a nonzero
                         // result means the row is selected.
                         if (ListView_GetItemState(list, row, LVIS_SELECTED) & LVIS_SELECTED) selected.push_back(row);
                       }
                     })});
    RunBoxDeviceDialog();
    // Guards the indexing below: if the script did not run, rows and owners are empty.
    ASSERT_EQ(rows.size(), 4u);
    for (int row : {0, 2, 3}) {
      EXPECT_EQ(rows[row], lines[row]) << "row " << row;
      EXPECT_EQ(owners[row], kMarkedForPlacing) << "row " << row;
    }
    EXPECT_EQ(rows[1][0], "X2") << "the point on another part keeps its row";
    EXPECT_EQ(owners[1], 2);
    EXPECT_EQ(selected, (std::vector<int>{0, 2, 3}));
  }
  // The switch is global and the last round left it at 1, which would put later tests into CTRL
  // mode.
  BoxConnectCtrlMode() = 0;
}

// Rows 0, 1 and 3 are selected, but row 1 is X2 on part 2. OK must mark X1 and X4, leave X2 with
// its owner, and leave the unselected X3 at 0.
TEST_F(BoxDeviceDialog, OkMarksTheSelectedFreePointsAndTakesTheName) {
  std::vector<std::string> listed;
  AnswerNextDialog("DobozMegadBox", IDOK,
                   {RunCode([&](HWND dialog) { listed = ListedNames(dialog); }),
                    RunCode([](HWND dialog) { SelectRows(dialog, {0, 1, 3}); }), TypeText(10409, "Control box")});
  EXPECT_EQ(RunBoxDeviceDialog(), IDOK);
  EXPECT_EQ(listed, (std::vector<std::string>{"X1", "X2", "X3", "X4"}));
  EXPECT_EQ(Owner(0), kMarkedForPlacing);
  EXPECT_EQ(Owner(1), 2) << "a point on another box part stays there";
  EXPECT_EQ(Owner(2), 0);
  EXPECT_EQ(Owner(3), kMarkedForPlacing);
  EXPECT_EQ(BoxCommand().outcome, kBoxOutcomeConfirmed);
  EXPECT_EQ(BoxCommand().device, 5);
  EXPECT_EQ(BoxCommand().part, 2) << "the first free box part";
  EXPECT_STREQ(DeviceDialog().name, "Control box");
}

TEST_F(BoxDeviceDialog, OkOfABoxPartMovedInChecksTheDevicesFreePoints) {
  // Box part 7 of the source device moves in as part 2 and had three points; the device has three
  // free points, none of them marked yet.
  struct Case {
    // Compared with the three free points X1, X3 and X4: 4 is one too many and brings the warning,
    // while 3 just fits and brings the question about points not yet marked.
    int needed;    // the source points of the part
    int answer;    // to the warning or the question
    bool open;     // the dialog still open after OK
    int outcome;
    const char* why;
  };
  const Case cases[] = {
      {4, IDOK, true, kBoxOutcomeNone, "too few free points, the warning accepted: the dialog stays"},
      {4, IDCANCEL, false, kBoxOutcomeNone, "too few, cancelled: the dialog ends as Cancel"},
      {3, IDNO, true, kBoxOutcomeNone, "No to the unmarked points: the dialog stays"},
      {3, IDYES, false, kBoxOutcomeConfirmed, "Yes: OK goes on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto source = std::make_unique<MoveSource>();
    source->record.terminalPointCount = static_cast<int16_t>(c.needed);
    // These points count as needed because their owner is 7, the number the part had in the source
    // device.
    for (int k = 0; k < c.needed; ++k) source->boxes.points[k].ownerBox = 7;
    // Entry 1 stands for box part 2 of the receiving device; oldNumber links it to part 7, whose
    // points were set just above.
    source->boxes.boxes[1].oldNumber = 7;
    SetMoveSource(source.get());
    static DeviceBoxTable old;
    // An empty old table gives no former points to take back, so all three free points are still
    // unmarked when OK is pressed.
    old = DeviceBoxTable();
    BoxPartAgain().old = &old;
    BoxPartAgain().oldCount = 4;
    DeviceDialog().part = 2;
    BoxCommand() = BoxCommandState();
    hubrix_double::Reset();
    // Reset drops the calls of the round before, so the count of one below belongs to this round;
    // the answer is set after it.
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    bool open = false;
    // The second action runs only while the dialog is still open.
    AnswerNextDialog("DobozMegadBox", IDCANCEL,
                     {RunCode([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDOK, 0); }),
                      RunCode([&](HWND) { open = true; })});
    RunBoxDeviceDialog();
    // When OK ends the dialog the second scripted action is left unplayed. Clearing what the
    // script noted about it keeps an expected end from failing the test.
    standin::ui::ClearFailures();
    // The source is owned by this round's unique_ptr, so the global pointer must be dropped before
    // the round ends and frees it.
    SetMoveSource(nullptr);
    // Each case asks exactly once: too few points bring the warning without the question about
    // unmarked points after it.
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
    EXPECT_EQ(BoxCommand().outcome, c.outcome);
    EXPECT_EQ(open, c.open);
  }
}

// Device 0 stands for no device chosen. The test checks both the greyed button and the command
// handler behind it.
TEST_F(BoxDeviceDialog, OkWithoutADeviceIsGreyedAndKeepsTheDialogOpen) {
  DeviceDialog().device = 0;
  bool stillOpen = false, okEnabled = true;
  AnswerNextDialog("DobozMegadBox", IDCANCEL,
                   {RunCode([](HWND dialog) { SelectRows(dialog, {0}); }), RunCode([&](HWND dialog) {
                      okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                      // A message sent straight to the dialog gets past the greyed button, so it
                      // is the handler's own check that has to refuse here.
                      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
                      stillOpen = Owner(0) == 0 && BoxCommand().outcome == kBoxOutcomeNone;
                    })});
  EXPECT_EQ(RunBoxDeviceDialog(), 0);
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(Owner(0), 0);
}

// X4 belongs to a sub-device prefixed "S1" and its long name loses characters when composed: the
// name question comes at OK, and "back" (its first button) keeps the dialog open with nothing
// marked; OK again, answered "go on", marks the chosen points.
TEST_F(BoxDeviceDialog, OkWithTruncatedNamesAnsweredBackKeepsTheDialogOpenAndMarksNothing) {
  // Index 3 is X4, the point that is selected together with X1 below.
  OneSubDevicePoint(3, "S1");
  snprintf(common::CurrentBoxes().points[3].name, sizeof common::CurrentBoxes().points[3].name, "LONGNAME");
  bool openAfterBack = false;
  std::vector<int> ownersAfterBack;
  AnswerNextDialog("DobozMegadBox", IDCANCEL,
                   {RunCode([](HWND dialog) { SelectRows(dialog, {0, 3}); }), RunCode([&](HWND dialog) {
                      // The answer must be set before OK is sent: SendMessage returns only after
                      // the question has been shown and closed, so a later answer would come too
                      // late.
                      AnswerNextDialog("QuestionForDeviceErrorBox", 1);
                      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
                      openAfterBack = BoxCommand().outcome == kBoxOutcomeNone;
                      ownersAfterBack = {Owner(0), Owner(3)};
                      AnswerNextDialog("QuestionForDeviceErrorBox", 2);
                      SendMessageA(dialog, WM_COMMAND, IDOK, 0);
                    })});
  // IDOK, and not the script's closing IDCANCEL, shows that the second OK ended the dialog itself.
  EXPECT_EQ(RunBoxDeviceDialog(), IDOK);
  EXPECT_TRUE(openAfterBack);
  EXPECT_EQ(ownersAfterBack, (std::vector<int>{0, 0})) << "back marks nothing";
  EXPECT_EQ(Owner(0), kMarkedForPlacing);
  EXPECT_EQ(Owner(3), kMarkedForPlacing);
  EXPECT_EQ(BoxCommand().outcome, kBoxOutcomeConfirmed);
}

// A device with a placed point has 1690 in append mode: it runs the sub-device append dialog;
// after an append the marks are gone and the points listed again, after its Cancel they stay.
TEST_F(BoxDeviceDialog, TheAppendButtonRunsTheSubDeviceAppendAndAnAppendClearsTheMarks) {
  // owner is the expected owner of X1 and X4 after the run: 0 when the append dropped the marks,
  // kMarkedForPlacing when it was cancelled.
  struct Case {
    int answer;
    int owner;
    const char* why;
  } cases[] = {{IDOK, 0, "appended: no mark left"}, {IDCANCEL, kMarkedForPlacing, "cancelled: the marks stay"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // X1 and X4 are freed so that both rounds start without marks, whatever the round before left.
    common::CurrentBoxes().points[0].ownerBox = 0;
    common::CurrentBoxes().points[3].ownerBox = 0;
    BoxCommand().part = 2;
    bool appendMode = false, opened = false;
    int rows = -1;
    AnswerNextDialog("DobozMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                       // Mode 0 is the append mode; the device has it because X2 is already
                       // placed.
                       appendMode = DeviceDialog().entry.typeButtonMode == 0;
                       // The marks are set after the dialog has opened, so they are there when
                       // button 1690 is pressed.
                       common::CurrentBoxes().points[0].ownerBox = kMarkedForPlacing;
                       common::CurrentBoxes().points[3].ownerBox = kMarkedForPlacing;
                       AnswerNextDialog("KeszulekHozzafuzBox", c.answer, {RunCode([&](HWND) { opened = true; })});
                       SendMessageA(dialog, WM_COMMAND, 1690, 0);
                       // Read after the append dialog has closed: four rows show that the list was
                       // filled again and not left empty or doubled.
                       rows = static_cast<int>(SendDlgItemMessageA(dialog, kTerminalList, LVM_GETITEMCOUNT, 0, 0));
                     })});
    RunBoxDeviceDialog();
    EXPECT_TRUE(appendMode);
    EXPECT_TRUE(opened);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(Owner(0), c.owner);
    EXPECT_EQ(Owner(3), c.owner);
    EXPECT_EQ(Owner(1), 2) << "a placed point keeps its part";
    EXPECT_EQ(BoxCommand().part, 2) << "the box part in hand";
  }
}

// Both switches start on and just 10413 is clicked. 10405 must keep its check, and the options
// must change at the click, as the dialog is left by Cancel and not by OK.
TEST_F(BoxDeviceDialog, TheDesignationAndTableSwitchesToggleTheWorkingCopy) {
  common::DeviceOptions().drawSign = true;
  common::DeviceOptions().drawPageReference = true;
  UINT shown[2] = {}, after[2] = {};
  AnswerNextDialog("DobozMegadBox", IDCANCEL,
                   {RunCode([&](HWND dialog) {
                      shown[0] = IsDlgButtonChecked(dialog, 10405);
                      shown[1] = IsDlgButtonChecked(dialog, 10413);
                    }),
                    ClickOn(10413), RunCode([&](HWND dialog) {
                      after[0] = IsDlgButtonChecked(dialog, 10405);
                      after[1] = IsDlgButtonChecked(dialog, 10413);
                    })});
  RunBoxDeviceDialog();
  EXPECT_EQ(shown[0], BST_CHECKED);
  EXPECT_EQ(shown[1], BST_CHECKED);
  EXPECT_EQ(after[0], BST_CHECKED);
  EXPECT_EQ(after[1], BST_UNCHECKED);
  EXPECT_TRUE(common::DeviceOptions().drawSign);
  EXPECT_FALSE(common::DeviceOptions().drawPageReference);
}

// The first run moves the window and closes it with Cancel, the second one reads where it opens.
// Position is therefore kept without OK.
TEST_F(BoxDeviceDialog, TheDialogOpensWhereItWasLastClosed) {
  AnswerNextDialog("DobozMegadBox", IDCANCEL, {RunCode([](HWND dialog) {
                     RECT r{};
                     GetWindowRect(dialog, &r);
                     // The size is passed on unchanged, so the move alone makes the difference.
                     MoveWindow(dialog, 120, 90, r.right - r.left, r.bottom - r.top, TRUE);
                   })});
  RunBoxDeviceDialog();
  int32_t x = 0, y = 0, dx = -1, dy = -1;
  // The fallback of -1 differs from the expected 120 and 90, so a missing entry cannot pass for a
  // stored one.
  ReadUserIniInt("Dialog-Positions", "BoxDevice.Point.X", &x, &dx, -20000, 20000);
  ReadUserIniInt("Dialog-Positions", "BoxDevice.Point.Y", &y, &dy, -20000, 20000);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 90);
  RECT opened{};
  AnswerNextDialog("DobozMegadBox", IDCANCEL, {RunCode([&](HWND dialog) { GetWindowRect(dialog, &opened); })});
  RunBoxDeviceDialog();
  EXPECT_EQ(opened.left, 120);
  EXPECT_EQ(opened.top, 90);
}

TEST_F(BoxDeviceDialog, TheUntypedButtonEndsWithOutcome2AndCancelWith0) {
  AnswerNextDialog("DobozMegadBox", 0, {RunCode([](HWND dialog) { SelectRows(dialog, {0}); }), ClickOn(10411)});
  // The return value is IDOK here as well as for a confirmed box, so a caller has to look at the
  // outcome to tell the two apart.
  EXPECT_EQ(RunBoxDeviceDialog(), IDOK);
  EXPECT_EQ(BoxCommand().outcome, kBoxOutcomeUntyped);
  EXPECT_EQ(Owner(0), 0) << "nothing is marked for an untyped box";

  // Without this the outcome of the first half would still be there when the Cancel half checks
  // for none.
  BoxCommand() = BoxCommandState();
  AnswerNextDialog("DobozMegadBox", IDCANCEL, {RunCode([](HWND dialog) { SelectRows(dialog, {0}); })});
  EXPECT_EQ(RunBoxDeviceDialog(), 0);
  EXPECT_EQ(BoxCommand().outcome, kBoxOutcomeNone);
  EXPECT_EQ(Owner(0), 0);
}

TEST_F(BoxDeviceDialog, InCtrlModeClickedRowsAreMarkedAndOkKeepsTheMode) {
  BoxConnectCtrlMode() = 0;
  AnswerNextDialog("DobozMegadBox", IDOK, {RunCode([](HWND dialog) {
                     // X4 is selected before the mode is switched on, and the switch turns the
                     // existing selection into marks. Selecting row 2 afterwards clears row 3, yet
                     // X4 keeps its mark, which is how marks differ from a plain selection.
                     SelectRows(dialog, {3});
                     SendMessageA(dialog, WM_COMMAND, 32103, 0);  // X4 selected: marked
                     SelectRows(dialog, {2});                     // X3 clicked: marked too
                   })});
  EXPECT_EQ(RunBoxDeviceDialog(), IDOK);
  EXPECT_EQ(Owner(2), kMarkedForPlacing);
  EXPECT_EQ(Owner(3), kMarkedForPlacing);
  EXPECT_EQ(Owner(0), 0);
  int32_t stored = 0, fallback = 0;
  // The fallback is 0, so reading 1 proves that the mode was written to the user's settings.
  ReadUserIniInt("BoxConnectCTRL", "CTRLMode", &stored, &fallback, 0, 1);
  EXPECT_EQ(stored, 1);
  BoxConnectCtrlMode() = 0;
}

// Two dialogs are scripted before the run: the click on 1663 in the first opens the picture
// settings, which take the second script. The change must show in the outer dialog's own switch
// once the inner one has closed.
TEST_F(BoxDeviceDialog, ThePictureButtonEditsTheWorkingCopyAndTheSwitchesFollow) {
  common::DeviceOptions().drawPageReference = true;
  // Starts as checked, so the final comparison fails if the script never reads the button.
  UINT table = BST_CHECKED;
  AnswerNextDialog("DobozMegadBox", IDCANCEL,
                   {ClickOn(1663), RunCode([&](HWND dialog) { table = IsDlgButtonChecked(dialog, 10413); })});
  AnswerNextDialog("BoxPeacePictureSet", IDOK, {ClickOn(10413)});
  RunBoxDeviceDialog();
  EXPECT_FALSE(common::DeviceOptions().drawPageReference);
  EXPECT_EQ(table, static_cast<UINT>(BST_UNCHECKED));
  // The options are global, so the switch turned off by the test is set on again.
  common::DeviceOptions().drawPageReference = true;
}

TEST_F(BoxDeviceDialog, TheOptionSwitchesToggleAndTheResetItemTakesTheDialogBack) {
  // All three options start at 0, so one click on each button has to give 1 and a checked box.
  DeviceDialog().cableable = 0;
  DeviceDialog().terminalType = 0;
  DeviceDialog().options1501 = 0;
  UINT checks[3] = {};
  RECT opened{}, moved{}, reset{};
  AnswerNextDialog("DobozMegadBox", IDCANCEL,
                   {ClickOn(10406), ClickOn(1108), ClickOn(1501), RunCode([&](HWND dialog) {
                      checks[0] = IsDlgButtonChecked(dialog, 10406);
                      checks[1] = IsDlgButtonChecked(dialog, 1108);
                      checks[2] = IsDlgButtonChecked(dialog, 1501);
                      GetWindowRect(dialog, &opened);
                      MoveWindow(dialog, opened.left + 40, opened.top + 30, opened.right - opened.left,
                                 opened.bottom - opened.top, TRUE);
                      GetWindowRect(dialog, &moved);
                      // Sends the system menu's item 1006 as if the user had chosen it. The window
                      // was moved 40 to the right and 30 down just before, so an item without
                      // effect would leave reset equal to moved.
                      SendMessageA(dialog, WM_SYSCOMMAND, 1006, 0);
                      GetWindowRect(dialog, &reset);
                    })});
  RunBoxDeviceDialog();
  EXPECT_EQ(DeviceDialog().cableable, 1);
  EXPECT_EQ(DeviceDialog().terminalType, 1);
  EXPECT_EQ(DeviceDialog().options1501, 1);
  EXPECT_EQ(checks[0], static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(checks[1], static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(checks[2], static_cast<UINT>(BST_CHECKED));
  EXPECT_NE(moved.left, reset.left) << "back to the first position of this session";
}

TEST_F(BoxDeviceDialog, APaintShowsTheDesignationAndTableSwitchesOfTheWorkingCopy) {
  // All four combinations, ordered so that each step changes at least one switch; a paint that did
  // not refresh the buttons would show the values of the step before.
  const struct {
    bool sign, table;
  } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
  std::vector<std::pair<bool, bool>> shown;
  AnswerNextDialog("DobozMegadBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     for (const auto& c : cases) {
                       // The picture settings changed the working copy behind the dialog.
                       common::DeviceOptions().drawSign = c.sign;
                       common::DeviceOptions().drawPageReference = c.table;
                       // Sent directly, so the handler has run by the time the buttons are read,
                       // without waiting for the window to need painting.
                       SendMessageA(dialog, WM_PAINT, 0, 0);
                       shown.emplace_back(IsDlgButtonChecked(dialog, 10405) == BST_CHECKED,
                                          IsDlgButtonChecked(dialog, 10413) == BST_CHECKED);
                     }
                   })});
  RunBoxDeviceDialog();
  // Makes sure that each case left one entry, since shown and cases are compared by the same
  // index.
  ASSERT_EQ(shown.size(), 4u);
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].first, cases[i].sign) << i;
    EXPECT_EQ(shown[i].second, cases[i].table) << i;
  }
}

}  // namespace
}  // namespace schemoratest
