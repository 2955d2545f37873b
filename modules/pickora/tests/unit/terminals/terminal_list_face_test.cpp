// The terminal list face over the project's terminal store: a choice with its type's record and
// position file, a type without codes that cannot be chosen, the filters refilling from the kept
// rows, a Cancel while the fill runs, and the web catalogue link of a chosen code.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <atomic>

#include <string>
#include <vector>

#include <commctrl.h>
#include <hubrix_double.h>
#include <standin/call_log.h>
#include <standin/display_list.h>
#include <standin/ui_script.h>

#include "common/base/module_state.h"
#include "list_face_helpers.h"
#include "pickora_fixture.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "terminal_store_fixture.h"
#include "terminals/terminal_list_rows.h"
#include "terminals/terminal_picker.h"
#include "terminals/terminal_list_face.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Pick passes this bit by default, so only the project's own store is offered; tests that need
// more sources pass a wider mask, such as 0x01 | 0x02 | 0x08 for project and centre.
constexpr int kTerminalListFaceProject = 0x02;

// The list is filled by a worker, so a script calls this before it reads or selects rows; rows
// read earlier could be a partial list.
void TerminalListFaceWaitForFill() { PumpWhile(pickora::TerminalListBusy); }

// With no class or title given, FindWindowExA returns the first child of the tab control, which is
// the page on show. Fetch the handle again after a tab change. Id 1651 is used twice: on the
// dialog it is the tab control, on the page it is the property list box.
HWND TerminalListFacePage(HWND dialog) { return FindWindowExA(GetDlgItem(dialog, 1651), nullptr, nullptr, nullptr); }

// The rows shown by their most precise name.
std::string TerminalListFaceRows(HWND dialog) {
  return ShownRowNames(TerminalListFacePage(dialog), 1652, pickora::TerminalSources(), [](const auto& r) {
    // Numbers start at 1, so a lower value means the row has no such level. "ST 4" is a type
    // without codes, so it falls through to typeName, while "ST2.5-1" comes from codeName.
    return r.code >= 1 ? r.codeName : r.type >= 1 ? r.typeName : r.groupName;
  });
}

// Each test queues a dialog script with AnswerNextDialog and only then calls Pick, which runs the
// dialog and the script inside it. Values read in the script are kept in locals and checked after
// Pick returns.
class TerminalListFaceTest : public PickoraFixture, public TerminalStoreBuilder {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    EnterDemoProject();
    BuildStore();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    // A select of 1 brings up the list face for this kind; without it the scripts, which wait for
    // the list dialog by name, would not meet it.
    table->kinds[pickora::kTerminalMakerKind].select = 1;
  }
  void TearDown() override {
    DataBaseUnitClose(kUnit);
    // The kept rows live in module-wide state that outlasts a dialog, so they are dropped here to
    // keep one test's rows out of the next.
    pickora::ClearTerminalSources();
    PickoraFixture::TearDown();
  }
  // The fields start with values the picker would not produce, "old" and 0xee, so a test can tell
  // an output that was written, even with zeros or an empty name, from one left alone.
  struct Outputs {
    int type = 0, code = 0;
    char typeName[21] = "old", codeName[21] = "old";
    uint8_t optical[12];
    uint8_t tiers[9];
    Outputs() {
      memset(optical, 0xee, sizeof optical);
      memset(tiers, 0xee, sizeof tiers);
    }
  };
  // Runs the picker to its end and returns its result: 1 when a row was chosen, 0 after a cancel.
  // The resource library must be in the module state before the call, as the dialog is built from
  // it.
  int Pick(Outputs& o, int accessories = 0, int flags = kTerminalListFaceProject) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    return SetSorkapocsTipus(mainWindow, &o.type, &o.code, o.typeName, o.codeName, reinterpret_cast<char*>(o.optical),
                             reinterpret_cast<char*>(o.tiers), accessories, flags, nullptr);
  }
  // Keeps just the log entries that begin with ShellExecute or MessageBeep, the two outcomes of a
  // catalogue link; rfind with position 0 is a starts-with test. Other logged calls would
  // otherwise upset the count of one entry per case.
  static std::vector<std::string> Shell() {
    std::vector<std::string> out;
    for (const std::string& e : standin::CallLog())
      if (e.rfind("ShellExecute", 0) == 0 || e.rfind("MessageBeep", 0) == 0) out.push_back(e);
    return out;
  }
};

TEST_F(TerminalListFaceTest, ACodeRowIsChosenWithItsTypeAndKeptInThePositionFile) {
  std::string rows, details, properties;
  bool linkEnabled = true;
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDOK,
                                {RunCode([&](HWND d) {
                                   TerminalListFaceWaitForFill();
                                   rows = TerminalListFaceRows(d);
                                   HWND page = TerminalListFacePage(d);
                                   // Index 1 is the second row, ST2.5-2. Setting the state makes
                                   // the list notify the page, which then fills the detail fields
                                   // read below.
                                   ListView_SetItemState(GetDlgItem(page, 1652), 1, LVIS_SELECTED | LVIS_FOCUSED,
                                                         LVIS_SELECTED | LVIS_FOCUSED);
                                   for (int id : {10401, 10402, 10405, 10408, 10413, 2104, 1221}) {
                                     char text[64] = {0};
                                     GetDlgItemTextA(page, id, text, sizeof text);
                                     // The separator is left out only while details is still
                                     // empty, so the seven texts end up joined by six bars, in the
                                     // order of the ids.
                                     details += std::string(details.empty() ? "" : "|") + text;
                                   }
                                   linkEnabled = IsWindowEnabled(GetDlgItem(page, 32126)) != FALSE;
                                   char property[32] = {0};
                                   SendDlgItemMessageA(page, 1651, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(property));
                                   // Packs three facts into one string: the item count, a colon,
                                   // the first item's data and its text. "4:1 -Bonthat..."
                                   // therefore means four items, the first with data 1 and a text
                                   // that begins with a space.
                                   properties = std::to_string(SendDlgItemMessageA(page, 1651, LB_GETCOUNT, 0, 0)) + ":" +
                                                std::to_string(SendDlgItemMessageA(page, 1651, LB_GETITEMDATA, 0, 0)) + property;
                                 }),
                                 ClickOn(IDOK)});
  Outputs o;
  ASSERT_EQ(Pick(o), 1);
  EXPECT_EQ(rows, "ST2.5-1,ST2.5-2,ST 4,Ures");
  EXPECT_EQ(properties, "4:1 -Bonthat\xf3....") << "the chosen type's property list";
  EXPECT_EQ(details, "<L\xe9tes\xedtm\xe9ny>|Sorozat|24A|  5.25|text of ST2.5-2|-|?");
  EXPECT_FALSE(linkEnabled) << "a local store has no maker catalogue";
  EXPECT_EQ(o.type, 1);
  EXPECT_EQ(o.code, 2);
  EXPECT_STREQ(o.typeName, "ST 2.5");
  EXPECT_STREQ(o.codeName, "ST2.5-2");
  const std::string state = root->ReadFile("ZarvoWin32/Projects/Demo.All/Sorkapoc.Sta");
  // This has to be an ASSERT, because the copy below reads bytes 5 and 6 and must not run on a
  // shorter string.
  ASSERT_EQ(state.size(), 70u);
  int16_t code = 0;
  // The code is a 16-bit value at the odd offset 5, so it is copied out instead of being read
  // through a cast pointer.
  memcpy(&code, state.data() + 5, sizeof code);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(table->kinds[pickora::kTerminalMakerKind].select, 1) << "the kind's face stays the list";
}

TEST_F(TerminalListFaceTest, OkOnATypeWithoutCodesChoosesNothing) {
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   TerminalListFaceWaitForFill();
                                   // Index 2 is "ST 4", the type that has no codes.
                                   ListView_SetItemState(GetDlgItem(TerminalListFacePage(d), 1652), 2, LVIS_SELECTED | LVIS_FOCUSED,
                                                         LVIS_SELECTED | LVIS_FOCUSED);
                                   EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK)));
                                   // A message sent straight to the dialog arrives even though the
                                   // OK button is disabled, so this tests the command handler's
                                   // own check and not just the state of the button.
                                   SendMessageA(d, WM_COMMAND, IDOK, 0);
                                   EXPECT_TRUE(IsWindow(d)) << "OK on a row without a code does not end the dialog";
                                 })});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  // A pick without a choice still writes its outputs: the numbers become -1 and the name is
  // emptied, replacing the "old" set by Outputs.
  EXPECT_EQ(o.type, -1);
  EXPECT_EQ(o.code, -1);
  EXPECT_STREQ(o.typeName, "");
}

TEST_F(TerminalListFaceTest, FiltersRefillFromTheKeptRows) {
  std::string all, breakable, rail;
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   TerminalListFaceWaitForFill();
                                   all = TerminalListFaceRows(d);
                                   HWND page = TerminalListFacePage(d);
                                   // From here a refill that went back to the store would find its
                                   // unit closed, so the right rows below can come only from those
                                   // kept by the first fill.
                                   DataBaseUnitClose(kUnit);  // no store to read from now
                                   SendMessageA(page, WM_COMMAND, 32121, 0);
                                   TerminalListFaceWaitForFill();
                                   breakable = TerminalListFaceRows(d);
                                   // The second command turns the breakable filter off again. Were
                                   // it still on, the rail filter would leave nothing, as "ST 4"
                                   // is not among the breakable rows.
                                   SendMessageA(page, WM_COMMAND, 32121, 0);
                                   SendDlgItemMessageA(page, 10404, CB_SETCURSEL, 1, 0);
                                   // CB_SETCURSEL changes the selection without notifying the
                                   // parent, so the CBN_SELCHANGE a user's choice would cause is
                                   // sent by hand.
                                   SendMessageA(page, WM_COMMAND, MAKEWPARAM(10404, CBN_SELCHANGE), 0);
                                   TerminalListFaceWaitForFill();
                                   rail = TerminalListFaceRows(d);
                                 })});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  EXPECT_EQ(all, "ST2.5-1,ST2.5-2,ST 4,Ures");
  EXPECT_EQ(breakable, "ST2.5-1,ST2.5-2") << "the breakable filter over the kept rows";
  EXPECT_EQ(rail, "ST 4") << "rail TS 32 only";
}

TEST_F(TerminalListFaceTest, OkDuringTheFillIsIgnoredAndCancelEndsTheWorkerBeforeThePickerReturns) {
  // 0 means the worker has not started, 1 that it is held in the hook, 2 that it may go on. It is
  // static because the hook lambda captures nothing, and atomic because two threads use it.
  static std::atomic<int> held;
  // A static keeps its value between runs of the test, so the initial state is set explicitly each
  // time.
  held = 0;
  pickora::SetListFillStartHook([] {
    held = 1;
    while (held == 1) Sleep(1);
  });
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   while (held == 0) Sleep(1);
                                   // The worker is known to be inside the hook at this point, so
                                   // the busy state is certain and does not depend on timing.
                                   EXPECT_TRUE(pickora::TerminalListBusy());
                                   SendMessageA(d, WM_COMMAND, IDOK, 0);
                                   EXPECT_TRUE(IsWindow(d)) << "OK while the list fills does nothing";
                                   // The picker waits for the worker before it returns, so a
                                   // worker left spinning in the hook would keep Pick from ever
                                   // ending.
                                   held = 2;  // the worker goes on, the run word already cleared by Cancel
                                 })});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  // If the hook stayed in place, the next fill would set held back to 1 and spin with nobody to
  // release it.
  pickora::SetListFillStartHook(nullptr);
  EXPECT_FALSE(pickora::TerminalListBusy()) << "the worker is waited for before the picker returns";
  // After the cancelled fill no source slot may hold rows, not even those the worker could have
  // read once it was released.
  for (int i = 0; i < 51; ++i) EXPECT_TRUE(pickora::TerminalSources()[i].rows.empty());
}

TEST_F(TerminalListFaceTest, AllDatabasesListTheRowsOfEveryOfferedStoreUnderTheirSourceNames) {
  strcpy(system.centre_folder, "C:\\ZarvoWin32\\Centre\\");
  CreateDirectoryA("C:\\ZarvoWin32\\Centre", nullptr);
  // The second store gets the same content as the project's, so only the source name in column 0
  // can tell their rows apart.
  BuildStore("C:\\ZarvoWin32\\Centre\\");
  std::vector<std::string> sources;
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   TerminalListFaceWaitForFill();
                                   SendDlgItemMessageA(d, 1111, CB_SETCURSEL, 0, 0);  // all databases
                                   SendMessageA(d, WM_COMMAND, MAKEWPARAM(1111, CBN_SELCHANGE), 0);
                                   TerminalListFaceWaitForFill();
                                   // Each shown row is a pair: the slot of its source in
                                   // TerminalSources and its index within that source's rows.
                                   // Column 0 of the cell text is the source's name.
                                   for (const auto& [slot, row] : ShownListRows(TerminalListFacePage(d), 1652))
                                     sources.push_back(pickora::TerminalListCellText(
                                         pickora::TerminalSources()[slot].rows[static_cast<size_t>(row)],
                                         pickora::TerminalSources()[slot].label, 0));
                                 })});
  Outputs o;
  EXPECT_EQ(Pick(o, 0, 0x01 | 0x02 | 0x08), 0);
  ASSERT_EQ(sources.size(), 8u) << "four rows from each store";
  EXPECT_EQ(std::count(sources.begin(), sources.end(), "<L\xe9tes\xedtm\xe9ny>"), 4);
  EXPECT_EQ(std::count(sources.begin(), sources.end(), "<K\xf6zponti>"), 4);
}

TEST_F(TerminalListFaceTest, TheAccessoryPageListsNothingOfAnOrdinaryTerminalStore) {
  // The starting values are the opposite of what is expected, so a script that never ran would
  // fail the checks at the end.
  size_t terminals = 0, accessories = 99;
  bool okEnabled = true;
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   TerminalListFaceWaitForFill();
                                   terminals = ShownListRows(TerminalListFacePage(d), 1652).size();
                                   HWND tabs = GetDlgItem(d, 1651);
                                   // TabCtrl_SetCurSel sends no TCN_SELCHANGE, so the notification
                                   // that makes the dialog swap pages is built and sent by hand.
                                   TabCtrl_SetCurSel(tabs, 1);
                                   NMHDR nm = {tabs, 1651, static_cast<UINT>(TCN_SELCHANGE)};
                                   SendMessageA(d, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&nm));
                                   MSG msg;  // the page's fill starts from a posted command
                                   while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
                                   // The queue has to be emptied before this wait: until the
                                   // posted command has run, the fill is not yet busy and the wait
                                   // would end at once.
                                   TerminalListFaceWaitForFill();
                                   accessories = ShownListRows(TerminalListFacePage(d), 1652).size();
                                   okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE;
                                 })});
  Outputs o;
  EXPECT_EQ(Pick(o, 1), 0);
  EXPECT_EQ(terminals, 4u);
  EXPECT_EQ(accessories, 0u);
  EXPECT_FALSE(okEnabled);
}

TEST_F(TerminalListFaceTest, TheCatalogueLinkOpensOnlyACheckedWebAddress) {
  // The host pointer is module-wide, so the old value is kept and put back at the end of the test.
  ApplDllVezMu* kept = common::Module().host;
  common::Module().host = host;  // the settings of the host that loaded the library
  strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
  WritePrivateProfileStringA("TerminalCatalogue", "Address1", "https://one.test/p/", host->settings_ini_path);
  WritePrivateProfileStringA("TerminalCatalogue", "Address2", "file:///C:/", host->settings_ini_path);
  // Maker n is looked up as Address n. Maker 1 has a web address, which is followed by the escaped
  // code, so "A&B C" becomes A%26B%20C. Maker 2's address is a file link, maker 4 has no entry and
  // -1 is no maker, so these three only beep.
  struct Case {
    int maker;
    const char* code;
    const char* logged;
  } cases[] = {
      {1, "ABC", "ShellExecute open https://one.test/p/ABC0000"},
      {1, "A&B C", "ShellExecute open https://one.test/p/A%26B%20C0000"},
      {2, "ABC", "MessageBeep"},
      {4, "ABC", "MessageBeep"},
      {-1, "ABC", "MessageBeep"},
  };
  for (const Case& c : cases) {
    // Clearing the log for each case makes the check for exactly one entry apply to this case
    // alone.
    standin::ClearCallLog();
    pickora::OpenTerminalCatalogLink(mainWindow, c.maker, c.code);
    const std::vector<std::string> shell = Shell();
    ASSERT_EQ(shell.size(), 1u) << c.maker << " " << c.code;
    // Only the start of the entry is compared, because the expected texts leave out whatever the
    // log adds after them.
    EXPECT_EQ(shell[0].substr(0, strlen(c.logged)), c.logged) << c.maker << " " << c.code;
  }
  common::Module().host = kept;
}

// Both pages draw their catalogue link button themselves, in the link font.
TEST_F(TerminalListFaceTest, BothPagesDrawTheirLinkButtonInTheLinkFont) {
  std::vector<std::string> drawn;
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDCANCEL, {RunCode([&](HWND d) {
                                  // The dialog opens on tab 0, so only the second pass has to
                                  // switch pages.
                                  for (int tab : {0, 1}) {
                                    if (tab) {
                                      HWND tabs = GetDlgItem(d, 1651);
                                      TabCtrl_SetCurSel(tabs, 1);
                                      NMHDR nm = {tabs, 1651, static_cast<UINT>(TCN_SELCHANGE)};
                                      SendMessageA(d, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&nm));
                                    }
                                    HWND button = GetDlgItem(TerminalListFacePage(d), 32126);
                                    const standin::gdi::DisplayList painted =
                                        DrawnItem(TerminalListFacePage(d), button, ODT_BUTTON, 0, {0, 0, 80, 22});
                                    // Only text drawing is kept, as text, font face and underline
                                    // flag; a final 1 means underlined. One entry per page is
                                    // expected, so drawing the caption twice would fail too.
                                    for (const standin::gdi::DrawOp& op : painted.ops)
                                      if (op.call == standin::gdi::Call::DrawText)
                                        drawn.push_back(op.text + "|" + op.font.face + "|" + std::to_string(op.font.underline));
                                    // Lets this page's fill finish before the next pass changes
                                    // the tab or the dialog closes.
                                    TerminalListFaceWaitForFill();
                                  }
                                })});
  Outputs o;
  Pick(o, 0);
  EXPECT_EQ(drawn, (std::vector<std::string>{"Katal\xf3gus...|MS Sans Serif|1", "Katal\xf3gus...|MS Sans Serif|1"}));
}

TEST_F(TerminalListFaceTest, ThePictureButtonServesOnlyACodeWithAPictureAndShowsIt) {
  ASSERT_EQ(DataBaseUnitOpen(kUnit, "C:\\ZarvoWin32\\Projects\\Demo.All\\Sorkapoc.Msf", 1), 0);
  // The length is given explicitly because the data contains zero bytes; taken as a plain C string
  // it would end after four bytes.
  const std::string jpeg("\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00\xFF\xD9", 17);
  ASSERT_GE(DataBaseSetSegmens(kUnit, 3, 2, 6), 0);
  // The picture goes into segment 6 of code 2 on level 3, which is ST2.5-2; code 1 gets none and
  // serves as the counterexample.
  ASSERT_GE(DataBaseSegmensWrite(kUnit, 3, 2, 6, jpeg.data(), static_cast<int>(jpeg.size())), 0);
  // The unit is released before the picker runs, since the picker opens the store itself.
  DataBaseUnitClose(kUnit);
  ApplDllVezMu* kept = common::Module().host;
  common::Module().host = host;
  CreateDirectoryA("C:\\ZarvoWin32\\Tmp", nullptr);
  strcpy(host->work_folder, "C:\\ZarvoWin32\\Tmp\\");
  bool withPicture = false, withoutPicture = true, shown = false;
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   TerminalListFaceWaitForFill();
                                   HWND page = TerminalListFacePage(d);
                                   HWND list = GetDlgItem(page, 1652);
                                   ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                                   withoutPicture = IsWindowEnabled(GetDlgItem(page, 32125)) != FALSE;
                                   ListView_SetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                                   withPicture = IsWindowEnabled(GetDlgItem(page, 32125)) != FALSE;
                                   // The answer must be queued before the command is sent: the
                                   // picture dialog runs inside SendMessageA, which returns only
                                   // after that dialog has closed. The flag is set only if the
                                   // dialog really appears.
                                   standin::ui::AnswerNextDialog("PictureJPEGBox", IDOK, {RunCode([&](HWND) { shown = true; })});
                                   SendMessageA(page, WM_COMMAND, 32125, 0);
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  EXPECT_EQ(Pick(o), 0);
  common::Module().host = kept;
  EXPECT_FALSE(withoutPicture) << "ST2.5-1 has no picture";
  EXPECT_TRUE(withPicture);
  EXPECT_TRUE(shown) << "the picture of ST2.5-2 is shown";
}

// Two makers' stores beside the three local ones: "ACME", a catalogue with one terminal code and
// one accessory code, on unit 21, and "BETA", an ordinary terminal store, on unit 22.
class TerminalMakerListTest : public TerminalListFaceTest {
 protected:
  void SetUp() override {
    TerminalListFaceTest::SetUp();
    strcpy(system.manufacturers_folder, "C:\\Manufacturers\\");
    CreateDirectoryA("C:\\Manufacturers", nullptr);
    CreateDirectoryA("C:\\Acme", nullptr);
    CreateDirectoryA("C:\\Beta", nullptr);
    const short levels[] = {2, 256, 4096, 8192, 0};
    ASSERT_GE(CreateMasterDataFile(kUnit, "C:\\Acme\\", "Sorkapoc", levels, common::kTerminalSignature), 0);
    // The terminal branch runs from group 1 through type 1 to code 1, the accessory branch from
    // group 3 through type 2048 to code 4096. The accessory numbers are the ones the picker later
    // returns.
    NameList(0, 1, {{1, "Sorozat"}});
    NameList(1, 1, {{1, "AK 4"}});
    Type(1, "AK 4", 0, 2);
    CodeList(1, {{1, "AK4-1"}});
    Code(1, "AK4-1");
    NameList(0, 2, {{3, "Tartozek"}});
    NameList(1, 3, {{2048, "Veglap"}});
    CodeList(2048, {{4096, "VL-1"}});
    DataBaseNameWrite(kUnit, 3, 4096, "VL-1");
    DataBaseSetSegmens(kUnit, 3, 4096, 4);
    uint8_t data[415] = {0};
    // The text at offset 24 of the accessory record is what the accessory page shows in field
    // 10406.
    strcpy(reinterpret_cast<char*>(data) + 24, "zaro lap");
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 3, 4096, 4, data, sizeof data), 0);
    DataBaseUnitClose(kUnit);
    BuildStore("C:\\Beta\\");
    strcpy(system.data_folder, "C:\\ZarvoWin32\\Data\\");
    strcpy(system.centre_folder, "C:\\ZarvoWin32\\Centre\\");
    for (const char* folder : {"C:\\ZarvoWin32\\Data\\", "C:\\ZarvoWin32\\Centre\\"}) {
      CreateDirectoryA(folder, nullptr);
      BuildStore(folder);
    }
    ASSERT_GE(OpenMasterDataFile(21, "C:\\Acme\\", 8, "Sorkapoc", common::kTerminalSignature, 0), 0);
    ASSERT_GE(OpenMasterDataFile(22, "C:\\Beta\\", 8, "Sorkapoc", common::kTerminalSignature, 0), 0);
    const int kind = pickora::kTerminalMakerKind;
    const char* names[2] = {"BETA", "ACME"};  // the combo lists them by name
    for (int i = 0; i < 2; ++i) {
      // The symbol kinds' slots come first, followed by one block of QUALIFIED_MAKER_SLOTS per
      // maker kind, starting with kind 3. Here i is the place in the block, so BETA gets 0 and
      // ACME 1.
      QualifiedDataBaseSlot& slot = table->slots[QUALIFIED_SYMBOL_KINDS + (kind - 3) * QUALIFIED_MAKER_SLOTS + i];
      strcpy(slot.name, names[i]);
      slot.used = 1;
    }
    // Makes the dialog start with all databases, so the tests can read the mixed rows without
    // touching the combo first.
    table->kinds[kind].select_from_all = 1;
    hubrix_double::SetResult("GetFromModul_Manufacturer", kind);
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
    // The suffix is the maker's slot, not its unit: slot 0 is BETA on unit 22 and slot 1 is ACME
    // on unit 21. Keep these in step with the names array above.
    hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer.0", 22);
    hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer.1", 21);
    // Only unit 21 is given a kind, which is what makes ACME a catalogue with accessories and
    // leaves BETA an ordinary store.
    hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind.21", 3);
  }
  void TearDown() override {
    DataBaseUnitClose(21);
    DataBaseUnitClose(22);
    TerminalListFaceTest::TearDown();
  }
  // Switches the page as a click on the tab would and returns once the new page's fill has ended.
  // Page handles taken before the call should be fetched again.
  static void ShowTab(HWND dialog, int tab) {
    HWND tabs = GetDlgItem(dialog, 1651);
    TabCtrl_SetCurSel(tabs, tab);
    NMHDR nm = {tabs, 1651, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(dialog, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&nm));
    MSG msg;  // the new page starts its fill at its list's first drawing
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    TerminalListFaceWaitForFill();
  }
  // A letter of each row's source name: its column 0 on the terminal page.
  static std::string Labels(HWND dialog, bool accessories) {
    // On the terminal page the second character is taken, to get past the "<" of the local names:
    // "<K..." gives K. Makers' names have no bracket, so ACME gives C and BETA gives E. The
    // accessory page uses the first character, so there ACME gives A.
    std::string out;
    for (const auto& [slot, row] : ShownListRows(TerminalListFacePage(dialog), 1652))
      out += accessories ? pickora::AccessorySources()[slot].label[0]
                         : pickora::TerminalListCellText(pickora::TerminalSources()[slot].rows[static_cast<size_t>(row)],
                                                         pickora::TerminalSources()[slot].label, 0)[1];
    return out;
  }
};

TEST_F(TerminalMakerListTest, AllDatabasesListEverySourceUnderItsNameAndAccessoriesComeFromTheCatalogueOnly) {
  std::string terminals, accessories, detail;
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDOK,
                                {RunCode([&](HWND d) {
                                   TerminalListFaceWaitForFill();
                                   terminals = Labels(d, false);
                                   ShowTab(d, 1);
                                   accessories = Labels(d, true);
                                   HWND page = TerminalListFacePage(d);
                                   ListView_SetItemState(GetDlgItem(page, 1652), 0, LVIS_SELECTED | LVIS_FOCUSED,
                                                         LVIS_SELECTED | LVIS_FOCUSED);
                                   char text[64] = {0};
                                   GetDlgItemTextA(page, 10406, text, sizeof text);
                                   detail = text;
                                 }),
                                 ClickOn(IDOK)});
  Outputs o;
  EXPECT_EQ(Pick(o, 1, 0x2F), 1);
  EXPECT_EQ(terminals, "LLLLMMMMKKKKCEEEE") << "the project's, workspace's and centre's rows, ACME's one code, BETA's rows";
  EXPECT_EQ(accessories, "A") << "BETA is no catalogue and the project has no accessories";
  EXPECT_EQ(detail, "zaro lap");
  EXPECT_EQ(o.type, 2048);
  EXPECT_EQ(o.code, 4096);
  EXPECT_STREQ(o.codeName, "VL-1");
  // An accessory has no optical or tier data, so both buffers must come back zeroed and not with
  // the 0xee they started with.
  for (uint8_t b : o.optical) EXPECT_EQ(b, 0);
  for (uint8_t b : o.tiers) EXPECT_EQ(b, 0);
  EXPECT_EQ(root->ReadFile("Manufacturers/ACME-Terminal.Sta").size(), 70u) << "the accessory position of the catalogue";
  EXPECT_TRUE(root->ReadFile("Manufacturers/ACME-Sorkapoc.Sta").empty());
  EXPECT_EQ(table->kinds[pickora::kTerminalMakerKind].selected, 1) << "ACME's slot in the certified table";
}

TEST_F(TerminalMakerListTest, TheRememberedButtonShowsTheRememberedMakerAloneAndTheTabsNameTheMaker) {
  QualifiedKindState& kind = table->kinds[pickora::kTerminalMakerKind];
  // The remembered maker must be in the table before Pick runs; selected 0 is BETA's place in the
  // block filled by SetUp.
  kind.qualified = 1;
  strcpy(kind.name, "BETA");
  kind.selected = 0;
  std::string before, after, tip;
  standin::ui::AnswerNextDialog("ListaWeidmullerData_Box", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   TerminalListFaceWaitForFill();
                                   before = Labels(d, false);
                                   HWND combo = GetDlgItem(d, 1111);
                                   // Entry 0 puts the list back on all databases, so the narrowing
                                   // to BETA afterwards can be due only to the button command
                                   // 32331.
                                   SendMessageA(combo, CB_SETCURSEL, 0, 0);
                                   SendMessageA(d, WM_COMMAND, MAKEWPARAM(1111, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
                                   TerminalListFaceWaitForFill();
                                   SendMessageA(d, WM_COMMAND, 32331, 0);
                                   TerminalListFaceWaitForFill();
                                   after = Labels(d, false);
                                   // Asks for the tooltip text the way a tooltip control does,
                                   // with idFrom as the tab's index, so 1 is the second tab. The
                                   // dialog answers by writing into the structure.
                                   NMTTDISPINFOA info = {};
                                   info.hdr.code = TTN_GETDISPINFOA;
                                   info.hdr.idFrom = 1;
                                   SendMessageA(d, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
                                   tip = info.szText;
                                 }),
                                 ClickOn(IDCANCEL)});
  Outputs o;
  // Compared with 0x2F this mask lacks 0x04 and 0x08, so the workspace's and centre's rows are
  // missing: four L, one C and four E remain.
  EXPECT_EQ(Pick(o, 1, 0x23), 0);
  EXPECT_EQ(before, "LLLLCEEEE");
  EXPECT_EQ(after, "EEEE") << "BETA, the remembered maker, alone";
  // Seven characters cover the quoted name and the space after it, which leaves the rest of the
  // tip unchecked.
  EXPECT_EQ(tip.substr(0, 7), "'BETA' ") << "a maker the table does not know goes by its own name";
}

}  // namespace
}  // namespace pickoratest
