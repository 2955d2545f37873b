// The device type picker through its export and the tree face: the outputs only on a choice, the
// host values given back, the cascade of the lists, the symbol and sign filters, the position
// record of the store.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix_double.h>
#include <tabulon.h>

#include "devices/device_picker_state.h"
#include "devices/device_tree_face.h"
#include "common/lists/example_window.h"
#include "libs/masterdialogs/device_selection.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "device_store_fixture.h"
#include "pickora_fixture.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Runs the real picker dialog through its exports with scripted answers. A test first queues its
// answer with AnswerNextDialog, then calls Bind, then the export, which returns only after the
// script has picked rows, clicked or run code inside the dialog and closed it. What the code steps
// see is stored in locals and checked after the return. The fixture puts a small store into a
// project folder, where TYPE-A is type 1 without nominal data and TYPE-B is type 2 with some.
constexpr char kProjectFolder[] = "C:\\Projects\\Proj.All\\";
constexpr int kDeviceTypePickerDevices = 5;

// Prepares the project and its device store for each test. Bind must come before every export
// call, a second one in the same test included, since the library is freed each time.
class DeviceTypePickerTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    WriteDeviceStore(12, kProjectFolder);
    // A result of 0 here makes the picker use the project's local store, which is what these tests
    // expect.
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 0);
  }
  void TearDown() override {
    // A chosen local store stays open as unit 12 after the picker returns, so it is closed here.
    DataBaseUnitClose(12);
    pickora::ResetDevicePicker();
    PickoraFixture::TearDown();
  }
  // The resource library as SetTorzsMain loads it; every export frees it at its end.
  static void Bind() {
    // Loads only when nothing is loaded, so a repeated Bind does not add a second reference to the
    // library.
    if (!common::Module().resources)
      common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  }
  // Joins the rows of a list box with commas, so one string comparison checks both content and
  // order. An empty list gives an empty string.
  static std::string Names(HWND dialog, int control) {
    std::string out;
    const int count = static_cast<int>(SendDlgItemMessageA(dialog, control, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[64] = {0};
      // LB_GETTEXT takes no buffer size, so a row's text with its terminator must fit the 64
      // bytes.
      SendDlgItemMessageA(dialog, control, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      out += std::string(i ? "," : "") + text;
    }
    return out;
  }
};

TEST_F(DeviceTypePickerTest, OkOnATypeAndNominalGivesThemAndWritesThePositionFile) {
  // Rows count from 0 and elements from 1, so row 1 of each list leads to type 2 and nominal 2.
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDOK, {PickRow(1633, 1), PickRow(1652, 1)});
  // Starts both outputs at a value the store does not offer, which shows that the export wrote
  // them.
  int32_t type = 99, nominal = 99;
  uint8_t record[34];
  // A non-zero fill, so the zeros expected below must have been written by the export.
  memset(record, 0x5A, sizeof record);
  Bind();
  ASSERT_EQ(SetKeszulekTipus(mainWindow, "K", -1, &type, &nominal, record, 0x22, ""), 1);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(nominal, 2);
  EXPECT_EQ(record[0], 0) << "TYPE-B is no terminal-strip device";
  for (int i = 1; i < 34; ++i) EXPECT_EQ(record[i], 0) << "a local store: no maker reference";
  const std::string state = root->ReadFile("Projects/Proj.All/Keszulek.Sta");
  ASSERT_EQ(state.size(), 222u);
  int16_t stored = 0;
  // Type and nominal lie at the odd offsets 7 and 9 of the file, so they are copied out and not
  // read through an int16_t pointer.
  memcpy(&stored, state.data() + 7, 2);
  EXPECT_EQ(stored, 2);
  memcpy(&stored, state.data() + 9, 2);
  EXPECT_EQ(stored, 2);
  // The value texts start at byte 159 and take 21 bytes each, so the second one is at 180.
  EXPECT_STREQ(state.data() + 159 + 21, "16A");
  int16_t ignored = 0;
  EXPECT_GE(DataBaseJellemzoRead(12, 0, 1, &ignored, 1), 0) << "the chosen local store stays open as unit 12";
}

// Most of this can be seen only while the dialog is open, so the script collects it in flags that
// start false. The window and the tooltip cleanup are checked once the export has returned.
TEST_F(DeviceTypePickerTest, TheTreeFaceKeepsThePickerDialogsLookAndGivesTabulonsWindowBack) {
  HWND before = GetDatabaseHwnd();
  bool tookWindow = false, painted = false, propertyOff = false;
  size_t tips = 0;
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDCANCEL,
                                {standin::ui::RunCode([&](HWND d) {
                                  tookWindow = GetDatabaseHwnd() == d;
                                  HDC dc = GetDC(d);
                                  // The answer to WM_CTLCOLORDLG is the background brush; 0 would
                                  // mean the dialog leaves the colour to the system.
                                  painted = SendMessageA(d, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                                         reinterpret_cast<LPARAM>(d)) != 0;
                                  ReleaseDC(d, dc);
                                  propertyOff = !IsWindowEnabled(GetDlgItem(d, 4103));
                                  // Calls are recorded as they happen, so the tooltips set while
                                  // the dialog was being prepared are already here.
                                  for (const auto& call : hubrix_double::CallsOf("SetToolTipWindow"))
                                    if (call.numbers[2] == 4103 || call.numbers[2] == 32135) ++tips;
                                })});
  int32_t type = 2;
  Bind();
  EXPECT_EQ(SetKeszulekTipus(mainWindow, nullptr, -1, &type, nullptr, nullptr, 0x22, nullptr), 0);
  EXPECT_TRUE(tookWindow) << "the face takes Tabulon's messages";
  EXPECT_TRUE(painted) << "the scope colour paints the face";
  EXPECT_TRUE(propertyOff) << "a local store has no maker's properties";
  EXPECT_EQ(tips, 2u);
  // The caller's window must be back, or Tabulon would go on using the handle of a destroyed
  // dialog.
  EXPECT_EQ(GetDatabaseHwnd(), before);
  EXPECT_EQ(hubrix_double::CallsOf("DestroyToolTipWindow").size(), 1u);
}

// The host values start at unusual numbers, so a restored value differs from one that was merely
// reset to 0 or 1.
TEST_F(DeviceTypePickerTest, CancelLeavesTheCallerWithoutAChoiceAndTheHostAsItWas) {
  host->plan_writable = 7;
  ond->edit_permission = 3;
  // Only a marker to compare by; it points to no function, so calling it during the dialog would
  // crash.
  HostPageRedrawCallback callback = reinterpret_cast<HostPageRedrawCallback>(0x1234);
  host->page_redraw_callback = callback;
  host->redraw_hook = callback;
  const double scale = host->drawing_size->drawingScale = 0.25;
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDCANCEL,
                                {standin::ui::RunCode([&](HWND) {
                                  EXPECT_EQ(host->plan_writable, 0);
                                  EXPECT_EQ(host->page_redraw_callback, nullptr);
                                  EXPECT_EQ(host->drawing_size->drawingScale, 1.0);
                                  // Changed while the dialog is open: finding 3 afterwards proves
                                  // the old value was saved and written back, not just left alone.
                                  ond->edit_permission = 9;
                                })});
  int32_t type = 2;
  Bind();
  EXPECT_EQ(SetKeszulekTipus(mainWindow, nullptr, -1, &type, nullptr, nullptr, 0x22, nullptr), 0);
  // The caller passed type 2, yet Cancel gives -1: the start value does not count as a choice.
  EXPECT_EQ(type, -1);
  EXPECT_EQ(host->plan_writable, 7);
  EXPECT_EQ(ond->edit_permission, 3);
  EXPECT_EQ(host->page_redraw_callback, callback);
  EXPECT_EQ(host->redraw_hook, callback);
  EXPECT_EQ(host->drawing_size->drawingScale, scale);
  EXPECT_FALSE(root->Exists("Projects/Proj.All/Keszulek.Sta")) << "no choice: no position written";
}

// The export has to test each output pointer before writing through it; the return value still
// reports the choice.
TEST_F(DeviceTypePickerTest, NullPointersGetAWorkingPickerAndOnlyTheResult) {
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDOK, {PickRow(1633, 0)});
  Bind();
  EXPECT_EQ(SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr), 1);
}

// Each case opens the dialog anew and reads the type list before cancelling, because the list box
// is gone once the export returns.
TEST_F(DeviceTypePickerTest, TheSymbolFilterKeepsTheTypesOfTheSymbolOrWithBoxPoints) {
  struct Case { int symbol; const char* types; const char* why; };
  // With nothing to show, the list holds one message row instead of staying empty. The \xed escape
  // ends before the p, which is no hexadecimal digit.
  const Case cases[] = {
      {2, "TYPE-A,TYPE-B", "both carry symbol 2"},
      {0, "Nincsenek t\xedpusok!!!", "symbol 0: no type has box points"},
      {-1, "TYPE-A,TYPE-B", "no symbol: no filter"},
  };
  for (const Case& c : cases) {
    hubrix_double::SetResult("LoadQualifiedDataBaseState_Property_State", 1);
    std::string shown;
    standin::ui::AnswerNextDialog("KeszulekSelectBox", IDCANCEL,
                                  {standin::ui::RunCode([&](HWND d) { shown = Names(d, 1633); })});
    // Needed in every pass, as the previous call freed the library.
    Bind();
    SetKeszulekTipus(mainWindow, nullptr, c.symbol, nullptr, nullptr, nullptr, 0x22, nullptr);
    EXPECT_EQ(shown, c.types) << c.why;
  }
}

// Makes two calls with the same buffers: a choice that fills them and a Cancel that must clear
// them to their last byte.
TEST_F(DeviceTypePickerTest, TakeOverGivesTheNamesAndClosesTheStoreOrZeroFillsOnCancel) {
  char name[37], v1[21], v2[21], v3[21];
  int32_t type = -1, nominal = -1;
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDOK, {PickRow(1633, 1), PickRow(1652, 0)});
  Bind();
  ASSERT_EQ(KeszulekTipusKiv(mainWindow, &type, name, &nominal, v1, v2, v3, 0x02, nullptr), 1);
  EXPECT_STREQ(name, "TYPE-B");
  EXPECT_STREQ(v1, "230V");
  EXPECT_STREQ(v2, "10A");
  int16_t ignored = 0;
  // The read below is meant to fail, so the error report is replaced by an empty function for that
  // one call.
  DataBaseSetErrorMapping([](int, const char*) {});
  EXPECT_LT(DataBaseJellemzoRead(12, 0, 1, &ignored, 1), 0) << "taken over: the local store is closed";
  // Puts the default reporting back, so later errors are seen again.
  DataBaseSetErrorMapping(nullptr);

  // Wipes out the first call's results, otherwise bytes that were zero already could hide a buffer
  // left untouched.
  memset(name, 'x', sizeof name);
  memset(v3, 'x', sizeof v3);
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDCANCEL);
  Bind();
  EXPECT_EQ(KeszulekTipusKiv(mainWindow, &type, name, &nominal, v1, v2, v3, 0x02, nullptr), 0);
  for (char c : name) EXPECT_EQ(c, 0);
  for (char c : v3) EXPECT_EQ(c, 0);
}

// The script picks nothing: OK accepts what the position file restored. The type still exists and
// is kept, while nominal 30000 is not found in TYPE-A's list and comes back as -1.
TEST_F(DeviceTypePickerTest, ARememberedPositionComesBackRepaired) {
  datora::DeviceSelectionRecord r = datora::EmptyDeviceSelection();
  r.mainGroup = 2;
  r.group = 1;
  r.deviceName = 1;
  r.deviceType = 1;
  r.nominal = 30000;  // not in TYPE-A's (empty) list
  strcpy(r.typeName, "TYPE-A");
  root->WriteFile("Projects/Proj.All/Keszulek.Sta", std::string(reinterpret_cast<const char*>(&r), sizeof r));
  // LB_GETCURSEL gives -1 when no row is selected, so -2 stands for a script that never ran.
  int chosenRow = -2;
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDOK, {standin::ui::RunCode([&](HWND d) {
                                  chosenRow = static_cast<int>(SendDlgItemMessageA(d, 1633, LB_GETCURSEL, 0, 0));
                                })});
  // Type -1 names no device of the caller's, so the row selected in the dialog can come only from
  // the file.
  int32_t type = -1, nominal = 5;
  Bind();
  ASSERT_EQ(SetKeszulekTipus(mainWindow, nullptr, -1, &type, &nominal, nullptr, 0x22, nullptr), 1);
  EXPECT_EQ(chosenRow, 0);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(nominal, -1) << "TYPE-A has no nominal data";
}

// The tree face closes because of the switch and not because of a choice, so the export must not
// take its end for an OK.
TEST_F(DeviceTypePickerTest, ASwitchToTheListFaceAndCancelEndsWithoutAChoice) {
  standin::ui::AnswerNextDialog("KeszulekSelectBox", 0, {ClickOn(32232)});
  int32_t type = 1;
  Bind();
  EXPECT_EQ(SetKeszulekTipus(mainWindow, nullptr, -1, &type, nullptr, nullptr, 0x22, nullptr), 0);
  EXPECT_EQ(type, -1);
  table->kinds[kDeviceTypePickerDevices].select = 0;
}

// No position file exists here, so button 32331 falls back to the first type, row 0. Button 32332
// returns to the caller's type 2, row 1. One row is noted at the start and one after each click.
TEST_F(DeviceTypePickerTest, TheStartRadiosSwitchBetweenTheRememberedPositionAndTheCallersDevice) {
  std::vector<int> rows;
  auto shown = [&](HWND d) { rows.push_back(static_cast<int>(SendDlgItemMessageA(d, 1633, LB_GETCURSEL, 0, 0))); };
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDCANCEL,
                                {standin::ui::RunCode(shown), ClickOn(32331), standin::ui::RunCode(shown),
                                 ClickOn(32332), standin::ui::RunCode(shown)});
  int32_t type = 2, nominal = 2;
  Bind();
  EXPECT_EQ(SetKeszulekTipus(mainWindow, nullptr, -1, &type, &nominal, nullptr, 0x22, ""), 0);
  EXPECT_EQ(rows, (std::vector<int>{1, 0, 1})) << "the caller's TYPE-B, the first type, TYPE-B again";
  EXPECT_EQ(type, -1);
}

// Gives posted messages and timers a chance to run inside a script step: it repaints at once, then
// empties the message queue 20 times with 5 ms pauses, about a tenth of a second in all.
void DeviceTypePickerLetTheDialogRun(HWND dialog) {
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  for (int i = 0; i < 20; ++i) {
    MSG m;
    // The null window takes the messages of all windows on this thread, the example window's among
    // them.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(5);
  }
}

// Picks TYPE-B and then TYPE-A, noting the draw buffer after each. The second pick matters most:
// without emptying, TYPE-B's picture would stay on show for a type that has none.
TEST_F(DeviceTypePickerTest, TheTreeShowsTheChosenTypesPictureAndChecksThePlanVersionsOnce) {
  // TYPE-B's stored drawing: a marker the picture store must hold once TYPE-B is chosen.
  ASSERT_GE(DataBaseUnitOpen(12, "C:\\Projects\\Proj.All\\Keszulek.Msf", 1), 0);
  const char drawing[] = "TYPE-B-DRAWING";
  // Goes to segment 7 of type 2. sizeof counts the terminator, so the buffer can be read back as a
  // string.
  ASSERT_GE(DataBaseSegmensWrite(12, 3, 2, 7, drawing, sizeof drawing), 0);
  // Closed again, since the picker opens the store itself under the same unit number.
  DataBaseUnitClose(12);
  std::vector<std::string> stores;
  // offDuringBox starts true, so the test fails if the detail dialog never opens.
  bool window = false, offDuringBox = true, onAfter = false;
  // Copies the text at once, because the next pick changes the shared buffer. strnlen stops at 32
  // bytes if no terminator comes.
  auto store = [&](HWND) { stores.push_back(std::string(datora::DrawBuffers().data, strnlen(datora::DrawBuffers().data, 32))); };
  standin::ui::AnswerNextDialog(
      "KeszulekSelectBox", IDCANCEL,
      {RunCode([&](HWND) { window = common::example::BoxExample().window != nullptr; }), PickRow(1633, 1), RunCode(store),
       PickRow(1633, 0), RunCode(store), RunCode(DeviceTypePickerLetTheDialogRun), RunCode(DeviceTypePickerLetTheDialogRun),
       RunCode([&](HWND) {
         // Queued from inside the picker just before the click on 1663, so that this answer goes
         // to the detail dialog.
         standin::ui::AnswerNextDialog("DobozFelepitBox", IDOK, {RunCode([&](HWND) {
                                         offDuringBox = IsWindowEnabled(common::example::BoxExample().window) != 0;
                                       })});
       }),
       ClickOn(1663), RunCode([&](HWND) { onAfter = IsWindowEnabled(common::example::BoxExample().window) != 0; })});
  Bind();
  SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr);
  EXPECT_TRUE(window) << "an example window over 1670";
  EXPECT_EQ(stores, (std::vector<std::string>{"TYPE-B-DRAWING", ""})) << "TYPE-A has no drawing: the store is emptied";
  EXPECT_FALSE(offDuringBox) << "no input to the picture while a detail dialog is open";
  EXPECT_TRUE(onAfter);
  EXPECT_EQ(common::example::BoxExample().window, nullptr) << "the window goes with the dialog";
  // The dialog was repainted and its messages were pumped twice, yet the check ran only once.
  EXPECT_EQ(hubrix_double::CallsOf("CheckQualifiedPlanVersions").size(), 1u) << "once per dialog";
}

// Clicks 1220 for both types, but queues only one answer. TYPE-B's first nominal datum is selected
// without a pick of its own, as the script touches only the type list.
TEST_F(DeviceTypePickerTest, TheCostDataAreShownForANominalDatumOnly) {
  // Empties the event list, so the count at the end covers this test alone.
  standin::ui::ClearEvents();
  int shown = 0;
  auto expectCost = [&](HWND) {
    standin::ui::AnswerNextDialog("KoltsegMegadasBox", IDOK, {RunCode([&](HWND) { ++shown; })});
  };
  standin::ui::AnswerNextDialog("KeszulekSelectBox", IDCANCEL,
                                {PickRow(1633, 1), RunCode(expectCost), ClickOn(1220), PickRow(1633, 0), ClickOn(1220)});
  Bind();
  SetKeszulekTipus(mainWindow, nullptr, -1, nullptr, nullptr, nullptr, 0x22, nullptr);
  EXPECT_EQ(shown, 1) << "TYPE-B's first nominal datum has its cost data";
  int opened = 0;
  // Adds 1 for each matching event. This counts openings independently of the queued script, so a
  // second dialog without an answer would show up too.
  for (const standin::ui::Event& e : standin::ui::Events()) opened += e.name == "KoltsegMegadasBox";
  EXPECT_EQ(opened, 1) << "TYPE-A has no nominal datum: nothing opens";
}

}  // namespace
}  // namespace pickoratest
