// The maker's catalogue of the terminal picker: its help topics, the way back to the plain dialog,
// the accessory page's choice and its block, and the item information window.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <hubrix_double.h>
#include <standin/call_log.h>
#include <standin/display_list.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "frame/list_scope_slots.h"
#include "frame/scope_preparation.h"
#include "libs/masterdialogs/catalogue_item_info.h"
#include "libs/masterdialogs/catalogue_lists.h"
#include "list_face_helpers.h"
#include "pickora_fixture.h"
#include "terminal_store_fixture.h"
#include "terminals/terminal_catalogue_face.h"
#include "terminals/terminal_picker.h"

// Runs the maker's catalogue dialog of the terminal picker through scripted steps and checks what
// it shows, returns and stores. The fixture writes a small maker's store, closes it and opens it
// again on the maker's unit; a test then queues its dialog script and calls the picker, which runs
// the script before it returns. Scripts act on the page inside the tab control with the messages a
// user's action would cause, and copy what they see into locals for the checks afterwards.
// Positions are kept in files, one for terminals and one for the maker's accessories, so a later
// call in the same test can start where an earlier one ended.
extern "C" int SetSorkapocsTipus(HWND owner, int* type, int* code, char* typeName, char* codeName, char* optical,
                                 char* tiers, int accessories, int scopeFlags, char* source);

namespace pickoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

// The expected topic is 100 plus the page, plus 20 for each maker after the first. Page 1 of maker
// 2 gives 100 + 1 + 20 = 121, page 0 of maker 3 gives 100 + 40 = 140. Without a catalogue format,
// or with maker -1, only 100 plus the page remains.
TEST(CatalogueHelpTopic, AddsTwentyPerMakerAfterTheFirstOnlyForACatalogue) {
  struct Case {
    int page, format, maker, topic;
  } cases[] = {
      {0, 3, 1, 100},   // the first maker has no offset
      {1, 3, 2, 121},   // the second maker's accessory page
      {0, 3, 3, 140},
      {1, 0, 3, 101},   // a store without a catalogue format
      {0, 3, -1, 100},  // no maker
  };
  for (const Case& c : cases)
    EXPECT_EQ(pickora::CatalogueHelpTopic(c.page, c.format, c.maker), c.topic)
        << "page " << c.page << " format " << c.format << " maker " << c.maker;
}

// The page is the first child window of the tab control. Scripts ask for it again after a change
// of tab or store instead of keeping the old handle.
HWND Page(HWND dialog) { return FindWindowExA(GetDlgItem(dialog, 1651), nullptr, nullptr, nullptr); }

// Selects a row as a click would, or reports a double click on it. The list box codes serve only
// as a switch between the two; the controls are list views.
void TerminalCatalogueFacePickPageRow(HWND dialog, int list, int row, int notification = LBN_SELCHANGE) {
  HWND page = Page(dialog);
  HWND control = GetDlgItem(page, list);
  if (notification == LBN_DBLCLK) {
    NMITEMACTIVATE activate = {};
    // The double click is sent as a ready notification with its row. It does not select that row
    // in the control.
    activate.hdr = {control, static_cast<UINT_PTR>(list), static_cast<UINT>(NM_DBLCLK)};
    activate.iItem = row;
    SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(list), reinterpret_cast<LPARAM>(&activate));
    return;
  }
  // Changing the state makes the list view itself notify the page, so no message has to be sent by
  // hand here.
  ListView_SetItemState(control, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ShowTab(HWND dialog, int tab) {
  HWND tabs = GetDlgItem(dialog, 1651);
  // Setting the tab from code sends no notification, so the dialog would not change its page
  // without the TCN_SELCHANGE below. A dialog that refuses the tab has to set the selection back
  // itself.
  TabCtrl_SetCurSel(tabs, tab);
  NMHDR nm = {tabs, 1651, static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageA(dialog, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&nm));
}

std::string TerminalCatalogueFaceText(HWND window, int id) {
  // The buffer starts empty, so a control missing from the page gives an empty text, and a longer
  // text is cut at 127 characters.
  char text[128] = {0};
  GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

// Paints the dialog and works off its messages and timers for a while.
void TerminalCatalogueFaceLetTheDialogRun(HWND dialog) {
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Twenty rounds with a pause of 5 ms make at least about 100 ms, so that short timers can run
  // out and be dispatched as well.
  for (int i = 0; i < 20; ++i) {
    MSG m;
    // The null window takes the messages of each window of this thread, the page and its controls
    // included, not only those of the dialog.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(5);
  }
}

// Counts over the whole call log, so scripts clear the log right before the step whose beeps they
// want.
int Beeps() {
  int n = 0;
  for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
  return n;
}

// WAGO's catalogue (unit 21): terminal group 1 "Sorozat" with types 1 "ST 2.5" (codes 1, 2) and
// 2 "ST 4"; accessory group 5 "Veglapok" with type 2048 "VL 4" and its articles 4096 "VL4-1",
// 4097 "VL4-2" and 4098 "VL4-3", the last no longer recommended.
class TerminalCatalogueFaceTest : public PickoraFixture, public TerminalStoreBuilder {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    EnterDemoProject();
    strcpy(system.manufacturers_folder, "C:\\Manufacturers\\");
    CreateDirectoryA("C:\\Manufacturers", nullptr);
    CreateDirectoryA("C:\\Makers", nullptr);
    // The 0 ends the list; the four sizes belong to levels 0 to 3 written below. The accessory
    // type 2048 and the first article 4096 are half the size of their levels, 4096 and 8192.
    const short levels[] = {2, 256, 4096, 8192, 0};
    ASSERT_GE(CreateMasterDataFile(kUnit, "C:\\Makers\\", "Sorkapoc", levels, common::kTerminalSignature), 0);
    NameList(0, 1, {{1, "Sorozat"}});
    NameList(1, 1, {{1, "ST 2.5"}, {2, "ST 4"}});
    // The 0x02 is what the terminal page later lists as the breakable property; type 2 gets 0 and
    // lists none.
    Type(1, "ST 2.5", 0x02, 2);
    Type(2, "ST 4", 0, 1);
    CodeList(1, {{1, "ST2.5-1"}, {2, "ST2.5-2"}});
    // Type 2 has no codes at all, so choosing it leaves the code fields of the page empty.
    CodeList(2, {});
    Code(1, "ST2.5-1");
    Code(2, "ST2.5-2");
    NameList(0, 2, {{5, "Veglapok"}});
    NameList(1, 5, {{2048, "VL 4"}});
    DataBaseNameWrite(kUnit, 2, 2048, "VL 4");
    // The segments of the accessory type are set up before its record goes into segment 3 and its
    // group into segment 2.
    DataBaseSetSegmens(kUnit, 2, 2048, 3);
    uint8_t accessoryType[183] = {0};
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 2, 2048, 3, accessoryType, sizeof accessoryType), 0);
    // The group is stored as 16 bits. It leads from a type back to its group: 1 and 2 to group 1,
    // the accessory 2048 to group 5.
    for (const auto& [type, group] : {std::pair<int, int16_t>{1, 1}, {2, 1}, {2048, 5}})  // each type's group
      ASSERT_GE(DataBaseSegmensWrite(kUnit, 2, type, 2, &group, sizeof group), 0);
    CodeList(2048, {{4096, "VL4-1"}, {4097, "VL4-2"}, {4098, "VL4-3"}});
    Code(4096, "VL4-1");
    Code(4097, "VL4-2");
    Code(4098, "VL4-3");
    uint8_t outdated[415] = {0};
    // Only article 4098 gets this record with the flag set. It drives both the question before the
    // choice and the coloured row.
    outdated[105] = 1;  // the maker no longer recommends it
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 3, 4098, 4, outdated, sizeof outdated), 0);
    // The builder's unit has to let go of the file before the same file is opened as the maker's
    // store.
    DataBaseUnitClose(kUnit);
    OpenAsMakerStore(kMakerUnit, table->kinds[pickora::kTerminalMakerKind], "WAGO");
  }
  void TearDown() override {
    // The store is closed before the base fixture takes down what it stands on.
    DataBaseUnitClose(kMakerUnit);
    PickoraFixture::TearDown();
  }
  // For tests that do not look at the names: no source is named by the caller, and only the
  // maker's stores are asked for by 0x20. The resource library is loaded anew for each call.
  int Pick(int* type, int* code, int accessories) {
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    char typeName[21] = {0}, codeName[21] = {0};
    return SetSorkapocsTipus(mainWindow, type, code, typeName, codeName, nullptr, nullptr, accessories, 0x20, nullptr);
  }
  // A position file as stored; -99 elements when it is missing or has another size.
  static datora::TerminalSelection StoredPosition(const std::string& file) {
    datora::TerminalSelection kept = {};
    // No stored item has -99, so a file that cannot be used is told apart from a position holding
    // 0 or -1.
    kept.type = kept.code = -99;
    HANDLE h = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return kept;
    datora::TerminalSelection read = {};
    DWORD got = 0;
    // The read alone would accept a longer file, as it stops after one record. Comparing the file
    // size too refuses a file of any other length.
    if (ReadFile(h, &read, sizeof read, &got, nullptr) && got == sizeof read && GetFileSize(h, nullptr) == sizeof read)
      kept = read;
    CloseHandle(h);
    return kept;
  }
  // The terminal position file of the store the last pass showed.
  static std::string TerminalPositionFile() { return pickora::Scope().stateFile; }
  // Differs from the builder's kUnit, so writing the store and showing it do not share a unit.
  static constexpr int kMakerUnit = 21;
};

TEST_F(TerminalCatalogueFaceTest, ATerminalIsChosenOnTheTerminalPageAnd1108LeavesForThePlainDialog) {
  std::string codeShown;
  // The steps run first and the dialog is then closed with OK, so the picker returns the row
  // selected in the script.
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDOK, {RunCode([&](HWND d) {
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  codeShown = TerminalCatalogueFaceText(Page(d), 10421);
                                })});
  int type = 0, code = 0;
  EXPECT_EQ(Pick(&type, &code, 0), 1);
  EXPECT_EQ(codeShown, "ST2.5-2");
  EXPECT_EQ(type, 1);
  EXPECT_EQ(code, 2);

  // 1108: the plain dialog on the same store gives the choice.
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDOK, {ClickOn(1108)});
  std::string plainType;
  standin::ui::AnswerNextDialog("SorkapocsBox", IDOK, {RunCode([&](HWND d) { plainType = TerminalCatalogueFaceText(d, 1407); })});
  // Both start from 0 again, so the code 2 expected below can come only from the position kept by
  // the first choice.
  type = code = 0;
  EXPECT_EQ(Pick(&type, &code, 0), 1);
  EXPECT_EQ(plainType, "ST 2.5") << "the plain dialog shows the maker's store at the kept position";
  EXPECT_EQ(code, 2);
}

TEST_F(TerminalCatalogueFaceTest, AnAccessoryIsChosenOnlyWhereTheCallerAllowsAccessories) {
  const std::string accessoryFile = pickora::MakerPositionFile("WAGO", "Terminal");
  // Removed first, so that finding no file after the cancelled call really means that none was
  // written.
  DeleteFileA(accessoryFile.c_str());
  // Not allowed: OK stays disabled, a double click only beeps, and browsing keeps no position.
  bool okEnabled = true;
  int beeps = 0;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  ShowTab(d, 1);
                                  okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0;
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  // Browsing may have made calls of its own. The log is cleared
                                  // here so that the count holds the double click alone.
                                  standin::ClearCallLog();
                                  TerminalCatalogueFacePickPageRow(d, 1421, 0, LBN_DBLCLK);
                                  beeps = Beeps();
                                })});
  int type = 0, code = 0;
  EXPECT_EQ(Pick(&type, &code, 0), 0);
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(GetFileAttributesA(accessoryFile.c_str()), INVALID_FILE_ATTRIBUTES) << "a cancel writes no position";

  // Allowed: the article's type and code come back; the maker's accessory file keeps them and the
  // maker's terminal file the terminal page's own position.
  std::string shown;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDOK, {RunCode([&](HWND d) {
                                  // A terminal is selected before the accessory page is opened,
                                  // giving the two pages different positions: type 1 with code 2,
                                  // and type 2048 with code 4097.
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  ShowTab(d, 1);
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  // The three fields are the group, the type and the code of the
                                  // page. Row 1 of the articles is 4097, "VL4-2".
                                  shown = TerminalCatalogueFaceText(Page(d), 10401) + "/" + TerminalCatalogueFaceText(Page(d), 10411) + "/" + TerminalCatalogueFaceText(Page(d), 10421);
                                  okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0;
                                })});
  char typeName[21] = {0}, codeName[21] = {0};
  common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  // Called directly, since the returned names are checked as well; the 1 before the scope flags
  // allows accessories.
  EXPECT_EQ(SetSorkapocsTipus(mainWindow, &type, &code, typeName, codeName, nullptr, nullptr, 1, 0x20, nullptr), 1);
  EXPECT_EQ(shown, "Veglapok/VL 4/VL4-2");
  EXPECT_TRUE(okEnabled);
  EXPECT_EQ(type, 2048);
  EXPECT_EQ(code, 4097);
  EXPECT_STREQ(typeName, "VL 4");
  EXPECT_STREQ(codeName, "VL4-2");
  datora::TerminalSelection kept = StoredPosition(accessoryFile);
  EXPECT_EQ(kept.type, 2048) << "the accessory position is the maker's own file";
  EXPECT_EQ(kept.code, 4097);
  kept = StoredPosition(TerminalPositionFile());
  EXPECT_EQ(kept.type, 1) << "the terminal position holds no accessory";
  EXPECT_EQ(kept.code, 2);

  // A terminal chosen after browsing the accessory page keeps the accessory position as well.
  DeleteFileA(accessoryFile.c_str());
  // Both files go, so the positions read at the end must have been written by this last choice and
  // not by the one before.
  DeleteFileA(TerminalPositionFile().c_str());
  type = code = 0;  // no caller's item
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDOK, {RunCode([&](HWND d) {
                                  ShowTab(d, 1);
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  ShowTab(d, 0);
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                })});
  EXPECT_EQ(Pick(&type, &code, 1), 1);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(StoredPosition(accessoryFile).code, 4097);
  EXPECT_EQ(StoredPosition(TerminalPositionFile()).code, 2);
}

TEST_F(TerminalCatalogueFaceTest, AScopeChangeKeepsBothPositionsAndALocalStoreShowsTheTerminalPageOnly) {
  // Without this store the combo box would have no project entry to change to.
  BuildStore();  // the project's own store
  const std::string accessoryFile = pickora::MakerPositionFile("WAGO", "Terminal");
  DeleteFileA(accessoryFile.c_str());
  std::string makerFile, projectFile;
  int tabAfter = -1, tabRefused = -1, beeps = 0, entries = 0;
  bool terminalPage = false, okAfter = true;
  std::string groupShown;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  // Taken before the change, because the function follows the
                                  // store being shown and gives the project's file afterwards.
                                  makerFile = TerminalPositionFile();
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  ShowTab(d, 1);
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  HWND combo = GetDlgItem(d, 1111);
                                  entries = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
                                  // Selecting an entry from code sends no CBN_SELCHANGE either, so
                                  // the next message tells the dialog about it.
                                  SendMessageA(combo, CB_SETCURSEL, 0, 0);  // the project's entry
                                  SendMessageA(d, WM_COMMAND, MAKEWPARAM(1111, CBN_SELCHANGE),
                                               reinterpret_cast<LPARAM>(combo));
                                  projectFile = TerminalPositionFile();
                                  tabAfter = TabCtrl_GetCurSel(GetDlgItem(d, 1651));
                                  // Control 10418 tells the terminal page from the accessory page,
                                  // as both use the same numbers for many fields.
                                  terminalPage = GetDlgItem(Page(d), 10418) != nullptr;
                                  groupShown = TerminalCatalogueFaceText(Page(d), 10401);
                                  okAfter = IsWindowEnabled(GetDlgItem(d, IDOK)) != 0;
                                  standin::ClearCallLog();
                                  // Asks for the accessory page of the project's store. The dialog
                                  // has to put the tab back to 0 and beep once.
                                  ShowTab(d, 1);
                                  tabRefused = TabCtrl_GetCurSel(GetDlgItem(d, 1651));
                                  beeps = Beeps();
                                })});
  char typeName[21] = {0}, codeName[21] = {0};
  int type = 0, code = 0;
  common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  // 0x22 instead of Pick's 0x20, so that the project's store is offered beside the maker's. The
  // script ends with Cancel, so the result is 0 although both maker positions were saved.
  EXPECT_EQ(SetSorkapocsTipus(mainWindow, &type, &code, typeName, codeName, nullptr, nullptr, 1, 0x22, nullptr), 0);
  ASSERT_GE(entries, 1);
  EXPECT_NE(projectFile, makerFile) << "the project's store is shown";
  EXPECT_EQ(StoredPosition(makerFile).code, 2) << "the maker's terminal position, saved before the switch";
  EXPECT_EQ(StoredPosition(accessoryFile).code, 4097) << "and its accessory position";
  EXPECT_EQ(StoredPosition(projectFile).code, -99) << "a cancel writes nothing more";
  EXPECT_EQ(tabAfter, 0);
  EXPECT_TRUE(terminalPage);
  EXPECT_EQ(groupShown, "Nincs elnevezve...") << "a store without a saved position is not filled in";
  EXPECT_FALSE(okAfter);
  EXPECT_EQ(tabRefused, 0) << "a local store has no accessory page";
  EXPECT_EQ(beeps, 1);
}

TEST_F(TerminalCatalogueFaceTest, ACallersAccessoryStartsOnTheAccessoryPageAndATerminalOnTheTerminalPage) {
  struct Case {
    // The page expected follows from the caller's type: 2048 lies among the accessories, 1 among
    // the terminals.
    int type, code, page;
  } cases[] = {{2048, 4096, 1}, {1, 2, 0}};
  for (const Case& c : cases) {
    int tab = -1;
    std::string shown;
    // The script changes nothing before OK, so the picker has to return exactly the item it was
    // given.
    standin::ui::AnswerNextDialog("WeidmullerDataBox", IDOK, {RunCode([&](HWND d) {
                                    tab = TabCtrl_GetCurSel(GetDlgItem(d, 1651));
                                    shown = TerminalCatalogueFaceText(Page(d), 10411) + "/" + TerminalCatalogueFaceText(Page(d), 10421);
                                  })});
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    // The source names the maker, which tells the picker in which store the caller's type and code
    // are to be found.
    char typeName[21] = {0}, codeName[21] = {0}, source[33] = "WAGO";
    int type = c.type, code = c.code;
    EXPECT_EQ(SetSorkapocsTipus(mainWindow, &type, &code, typeName, codeName, nullptr, nullptr, 1, 0x20, source), 1);
    EXPECT_EQ(tab, c.page) << "caller's type " << c.type;
    EXPECT_EQ(shown, c.page ? "VL 4/VL4-1" : "ST 2.5/ST2.5-2");
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(TerminalCatalogueFaceTest, TheCallersItemButtonBringsBackTheCallersAccessoryOnItsPage) {
  int tab = -1;
  std::string moved, back;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  // No tab is shown first: the caller's accessory has already
                                  // opened its own page, where row 1 moves from 4096 to 4097.
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  moved = TerminalCatalogueFaceText(Page(d), 10421);
                                  ShowTab(d, 0);
                                  // Sent while the terminal page is up, so the button has to
                                  // change the page as well as the item.
                                  SendMessageA(d, WM_COMMAND, 32332, 0);
                                  tab = TabCtrl_GetCurSel(GetDlgItem(d, 1651));
                                  back = TerminalCatalogueFaceText(Page(d), 10421);
                                })});
  common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  char typeName[21] = {0}, codeName[21] = {0}, source[33] = "WAGO";
  int type = 2048, code = 4096;
  EXPECT_EQ(SetSorkapocsTipus(mainWindow, &type, &code, typeName, codeName, nullptr, nullptr, 1, 0x20, source), 0);
  EXPECT_EQ(moved, "VL4-2");
  EXPECT_EQ(tab, 1);
  EXPECT_EQ(back, "VL4-1");
}

TEST_F(TerminalCatalogueFaceTest, TheCurrentItemChosenAgainKeepsThePositionAndANegativeArgumentTakesNoDoubleClick) {
  struct Case {
    int accessories;
    bool posted;
  } cases[] = {{1, true}, {-1, false}};
  for (const Case& c : cases) {
    std::string code;
    // Starts as the opposite of what is expected, so a script that did not run would fail the
    // check.
    bool posted = !c.posted;
    standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                    TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                    TerminalCatalogueFacePickPageRow(d, 1402, 0);  // the current group
                                    code = TerminalCatalogueFaceText(Page(d), 10421);
                                    // An accepted double click posts OK instead of ending the
                                    // dialog at once, so the message can still be found in the
                                    // queue.
                                    TerminalCatalogueFacePickPageRow(d, 1421, 1, LBN_DBLCLK);
                                    MSG m;
                                    // Taking the message out of the queue keeps it from ending the
                                    // dialog, which is why Pick returns 0 even when the double
                                    // click was accepted. The message is read only if one was
                                    // found.
                                    posted = PeekMessageA(&m, d, WM_COMMAND, WM_COMMAND, PM_REMOVE) && LOWORD(m.wParam) == IDOK;
                                  })});
    int type = 0, chosen = 0;
    EXPECT_EQ(Pick(&type, &chosen, c.accessories), 0);
    EXPECT_EQ(code, "ST2.5-2") << "the group chosen again keeps the code";
    EXPECT_EQ(posted, c.posted) << "accessory argument " << c.accessories;
  }
}

TEST_F(TerminalCatalogueFaceTest, AboutShowsTheCataloguesOwnVersion) {
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {ClickOn(21006)});
  int type = 0, code = 0;
  Pick(&type, &code, 0);
  const auto about = hubrix_double::CallsOf("BoxAbout");
  // Ends the test here if there was no call, since the next line reads the first one.
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].texts.at(0), "V10.1.220410");
}

TEST_F(TerminalCatalogueFaceTest, ThePlanVersionsAreCheckedOnceAfterTheFirstPaint) {
  // The dialog is painted and run twice. A check tied to each paint would be counted twice, and
  // one that does not wait for a paint is not told apart here.
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode(TerminalCatalogueFaceLetTheDialogRun), RunCode(TerminalCatalogueFaceLetTheDialogRun)});
  int type = 0, code = 0;
  Pick(&type, &code, 0);
  EXPECT_EQ(hubrix_double::CallsOf("CheckQualifiedPlanVersions").size(), 1u);
}

// The property list 1651 of a page: each row's item data and text, and the strip cells its
// painting copied (16 pixels a cell).
std::string PropertyRows(HWND page, std::vector<int>* cells = nullptr) {
  // The number 1651 is used twice: in the dialog it is the tab control, inside a page it is this
  // list.
  HWND list = GetDlgItem(page, 1651);
  std::string rows;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    // LB_GETTEXT takes no buffer size, so the rows have to stay below 64 characters.
    char text[64] = {0};
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    // The item data comes before the text without a separator. An empty row with data 0 is
    // therefore a bare "0", and four of them read "0|0|0|0".
    rows += std::string(rows.empty() ? "" : "|") + std::to_string(SendMessageA(list, LB_GETITEMDATA, row, 0)) + text;
  }
  if (cells) {
    // Earlier paintings are dropped, so the cells come from the one redraw forced below.
    standin::gdi::ClearPaintings();
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(list).ops)
      if (op.call == standin::gdi::Call::BitBlt) cells->push_back(op.source.left / 16);
  }
  return rows;
}

TEST_F(TerminalCatalogueFaceTest, TheTerminalPageListsTheTypesPropertiesWithTheirPictograms) {
  std::string breakable, none;
  std::vector<int> cells;
  int height = 0;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  breakable = PropertyRows(Page(d), &cells);
                                  height = static_cast<int>(SendDlgItemMessageA(Page(d), 1651, LB_GETITEMHEIGHT, 0, 0));
                                  // Row 1 is ST 4, stored without properties. Its four empty rows
                                  // show that the list is refilled and not merely left as it was.
                                  TerminalCatalogueFacePickPageRow(d, 1408, 1);
                                  none = PropertyRows(Page(d));
                                })});
  int type = 0, code = 0;
  Pick(&type, &code, 0);
  EXPECT_EQ(breakable, "1 -Bonthat\xf3....|0|0|0") << "ST 2.5 is breakable only; four rows always";
  EXPECT_EQ(cells, std::vector<int>{1}) << "the breakable pictogram, nothing on the empty rows";
  EXPECT_EQ(height, 17);
  EXPECT_EQ(none, "0|0|0|0") << "ST 4 has no property";
}

TEST_F(TerminalCatalogueFaceTest, AnOutdatedAccessoryAsksFirstAndCancelKeepsTheCatalogue) {
  struct Case {
    int answer, result, code;
  } cases[] = {{IDCANCEL, 0, -1}, {IDOK, 1, 4098}};
  for (const Case& c : cases) {
    std::string message;
    bool stays = false;
    // The catalogue's own answer is Cancel in both cases. The result 1 can therefore come only
    // from the OK sent inside the script.
    standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                    ShowTab(d, 1);
                                    TerminalCatalogueFacePickPageRow(d, 1421, 2);
                                    // Queued from inside the running script, right before the OK
                                    // that opens the question, so that this box gets the answer of
                                    // the case.
                                    standin::ui::AnswerNextDialog("TerminalOutModedCheckBox", c.answer,
                                                                  {RunCode([&](HWND box) { message = TerminalCatalogueFaceText(box, 32102); })});
                                    SendMessageA(d, WM_COMMAND, IDOK, 0);
                                    // The sent OK returns after the question has been answered. A
                                    // window still visible now means the catalogue was kept open.
                                    stays = IsWindowVisible(d) != 0;
                                  })});
    int type = 0, code = 0;
    EXPECT_EQ(Pick(&type, &code, 1), c.result) << "answer " << c.answer;
    // The literal is broken after \xf3 and \xe1 because the next letters, d and b, are hexadecimal
    // digits and would be read as part of the escape.
    EXPECT_EQ(message, "A 'WAGO' a kiv\xe1lasztott: [VL 4] - [VL4-3] tartoz\xe9k k\xf3" "dsz\xe1mot a tov\xe1" "bbiakban m\xe1r "
                       "nem aj\xe1nlja haszn\xe1latra!");
    EXPECT_EQ(stays, c.answer == IDCANCEL);
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(TerminalCatalogueFaceTest, BothPagesShowTheCurrentCodesTexts) {
  std::string terminal, accessory, article;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  // The two text fields are joined with a slash. The codes of this
                                  // store have no first text, so the result starts with the slash.
                                  terminal = TerminalCatalogueFaceText(Page(d), 10422) + "/" + TerminalCatalogueFaceText(Page(d), 10423);
                                  ShowTab(d, 1);
                                  TerminalCatalogueFacePickPageRow(d, 1421, 1);
                                  accessory = TerminalCatalogueFaceText(Page(d), 10422) + "/" + TerminalCatalogueFaceText(Page(d), 10423);
                                  article = TerminalCatalogueFaceText(Page(d), 1221);
                                })});
  int type = 0, code = 0;
  Pick(&type, &code, 1);
  EXPECT_EQ(terminal, "/text of ST2.5-2");
  EXPECT_EQ(accessory, "/text of VL4-2");
  EXPECT_EQ(article, "?") << "an article without an article code";
}

TEST_F(TerminalCatalogueFaceTest, TheTabTooltipsNameTheMakerAndThePage) {
  std::vector<std::string> tips;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  for (int tab : {0, 1}) {
                                    NMTTDISPINFOA info = {};
                                    info.hdr.code = TTN_GETDISPINFOA;
                                    // For a tab the tooltip request carries the index of the tab
                                    // and not a control number, so 0 and 1 ask for the two pages.
                                    info.hdr.idFrom = static_cast<UINT_PTR>(tab);
                                    SendMessageA(d, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
                                    tips.push_back(info.szText);
                                  }
                                })});
  int type = 0, code = 0;
  Pick(&type, &code, 0);
  EXPECT_EQ(tips, (std::vector<std::string>{"'WAGO' sorkapcsai", "'WAGO' tartoz\xe9kai"}));
}

TEST_F(TerminalCatalogueFaceTest, HelpNamesThePageAndTheMaker) {
  std::vector<std::string> log;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  // The accessory page is opened before the log is cleared, so the
                                  // log kept afterwards holds the help command alone.
                                  ShowTab(d, 1);
                                  standin::ClearCallLog();
                                  SendMessageA(d, WM_COMMAND, 2082, 0);
                                  log = standin::CallLog();
                                })});
  int type = 0, code = 0;
  Pick(&type, &code, 1);
  bool topic = false;
  // The entry must begin with the help call and end in " 121", the topic of page 1 for the second
  // maker: 100 + 1 + 20. The space keeps a longer number such as 1121 from matching, and the
  // length test keeps substr within the text.
  for (const std::string& e : log) topic |= e.find("HtmlHelp") == 0 && e.size() > 4 && e.substr(e.size() - 4) == " 121";
  EXPECT_TRUE(topic) << "WAGO's accessory page";
}

TEST_F(TerminalCatalogueFaceTest, ATypeRowUnderTheRestingCursorGetsTheItemInformationWindow) {
  // The information window depends on the user's tooltip setting, so the double answers that it is
  // on.
  hubrix_double::SetResult("GetToolTipState", 1);
  // The file is held by the maker's unit. It is released, changed through the builder's unit and
  // opened again before the picker runs.
  DataBaseUnitClose(kMakerUnit);
  ASSERT_GE(DataBaseUnitOpen(kUnit, "C:\\Makers\\Sorkapoc.Msf", 1), 0);
  uint8_t record[316] = {0};
  int length = 0;
  // The record is read, changed in one byte and written back whole, so the other fields of ST 4
  // keep their values.
  ASSERT_GE(DataBaseSegmensRead(kUnit, 2, 2, 3, record, sizeof record, &length), 0);
  record[90] = 2;  // two connectable wires
  ASSERT_GE(DataBaseSegmensWrite(kUnit, 2, 2, 3, record, sizeof record), 0);
  DataBaseUnitClose(kUnit);
  // Opening the same unit again is enough here: the entry in the maker's table made by SetUp still
  // refers to it.
  ASSERT_GE(OpenMasterDataFile(kMakerUnit, "C:\\Makers\\", 8, "Sorkapoc", common::kTerminalSignature, 0), 0);
  std::string title, typeLine, wiresLine;
  bool closed = false;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  HWND page = Page(d);
                                  HWND list = GetDlgItem(page, 1408);
                                  RECT rect = {0, 0, 0, 0};
                                  // LVM_GETITEMRECT takes the wanted part of the row in the left
                                  // field, which the answer then overwrites.
                                  rect.left = LVIR_BOUNDS;
                                  SendMessageA(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect));
                                  POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
                                  // The rectangle is in the list's client coordinates, while
                                  // SetCursorPos wants screen coordinates.
                                  ClientToScreen(list, &point);
                                  SetCursorPos(point.x, point.y);
                                  // The page learns from this message that the mouse moves over
                                  // its list.
                                  SendMessageA(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(list),
                                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                                  // The timer's message is sent directly, so the test does not
                                  // have to wait for the cursor to rest.
                                  SendMessageA(page, WM_TIMER, datora::kItemInfoTimer, 0);
                                  if (HWND w = datora::ItemInfoWindow()) {
                                    char text[128] = {0};
                                    GetWindowTextA(w, text, sizeof text);
                                    title = text;
                                  }
                                  // The lines are searched by their label, so the test does not
                                  // depend on their order or number.
                                  for (const datora::ItemInfoLine& l : datora::ItemInfoShownLines())
                                    if (l.label == "T\xedpus:") typeLine = l.value;
                                    else if (l.label == "Bek\xf6thet\xf5 vezet\xe9kek sz\xe1ma:") wiresLine = l.value;
                                })});
  int type = 0, code = 0;
  Pick(&type, &code, 0);
  // Looked up only after the picker has returned, when the page and its windows should be gone.
  closed = datora::ItemInfoWindow() == nullptr;
  EXPECT_EQ(title, "'WAGO' sorkapocs t\xedpus:");
  EXPECT_EQ(typeLine, "ST 4") << "the hovered type, not the current one";
  EXPECT_EQ(wiresLine, "2, o <---> o");
  EXPECT_TRUE(closed) << "closed with the page";
}

// ---- The page's report lists ----

int ColumnWidth(HWND page, int list, int column) {
  return static_cast<int>(SendDlgItemMessageA(page, list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

TEST_F(TerminalCatalogueFaceTest, TheListsKeepTheirWidthsInTheSettingsFileAndTheSystemMenuPutsThemBack) {
  // The column descriptions live longer than a dialog. They are reset here and again at the end,
  // so that widths from this test do not reach another one.
  datora::ResetCatalogueListDescs();
  // The settings file is written into this folder, so the folder has to exist before the dialog
  // closes.
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  HWND types = GetDlgItem(Page(d), 1408);
                                  // Three columns in two lists get widths that differ from the
                                  // standard ones: 200 against 110, 90 against 60, and 70 against
                                  // 110.
                                  SendMessageA(types, LVM_SETCOLUMNWIDTH, 0, 200);
                                  SendMessageA(types, LVM_SETCOLUMNWIDTH, 3, 90);
                                  SendDlgItemMessageA(Page(d), 1402, LVM_SETCOLUMNWIDTH, 0, 70);
                                })});
  int type = 0, code = 0;
  Pick(&type, &code, 0);
  const std::string settings = root->ReadFile("ZarvoWin32/UserSettings/Terminal.ini");
  EXPECT_NE(settings.find("[WeidTermList]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("[WeidTypeList]"), std::string::npos) << settings;
  datora::ResetCatalogueListDescs();  // a freshly loaded library reads them from the file
  std::vector<int> kept, reset;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  // The widths are read before the menu command, which shows that
                                  // they came from the file; the command then brings back the
                                  // standard ones in the same dialog.
                                  kept = {ColumnWidth(Page(d), 1408, 0), ColumnWidth(Page(d), 1408, 3),
                                          ColumnWidth(Page(d), 1402, 0)};
                                  SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
                                  reset = {ColumnWidth(Page(d), 1408, 0), ColumnWidth(Page(d), 1408, 3),
                                           ColumnWidth(Page(d), 1402, 0)};
                                })});
  Pick(&type, &code, 0);
  EXPECT_EQ(kept, (std::vector<int>{200, 90, 70}));
  EXPECT_EQ(reset, (std::vector<int>{110, 60, 110}));
  datora::ResetCatalogueListDescs();
}

TEST_F(TerminalCatalogueFaceTest, TheFieldsUnderTheTypesNameTheCurrentTypeAndFollowTheColumns) {
  struct Shown {
    std::string name, rail, current, x, code, codeText;
  };
  std::vector<Shown> shown;
  std::string railTitle;
  int before = 0, after = 0;
  // Copies the fields under the lists at one moment. It is called for the first type and again
  // after ST 4 is chosen, in the order of the expected rows.
  auto take = [&](HWND page) {
    shown.push_back({TerminalCatalogueFaceText(page, 10411), TerminalCatalogueFaceText(page, 10412), TerminalCatalogueFaceText(page, 10413), TerminalCatalogueFaceText(page, 10416), TerminalCatalogueFaceText(page, 10421),
                     TerminalCatalogueFaceText(page, 10423)});
  };
  // Screen coordinates are enough, because only the difference between two positions of the same
  // field is used.
  auto left = [](HWND page, int id) {
    RECT r = {0, 0, 0, 0};
    GetWindowRect(GetDlgItem(page, id), &r);
    return static_cast<int>(r.left);
  };
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  HWND page = Page(d);
                                  take(page);
                                  TerminalCatalogueFacePickPageRow(d, 1408, 1);
                                  take(page);
                                  char title[32] = {0};
                                  LVCOLUMNA column = {};
                                  column.mask = LVCF_TEXT;
                                  column.pszText = title;
                                  // The caller supplies the buffer for the column title, and the
                                  // title is cut to this size.
                                  column.cchTextMax = sizeof title;
                                  SendDlgItemMessageA(page, 1408, LVM_GETCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
                                  railTitle = title;
                                  before = left(page, 10412);
                                  SendDlgItemMessageA(page, 1408, LVM_SETCOLUMNWIDTH, 0, 150);
                                  NMHDR nm = {GetDlgItem(page, 1408), 1408, static_cast<UINT>(NM_CLICK)};
                                  // The width was set from code, so a click notification is sent
                                  // to let the page place its fields by the new columns before the
                                  // position is read again.
                                  SendMessageA(page, WM_NOTIFY, 1408, reinterpret_cast<LPARAM>(&nm));
                                  after = left(page, 10412);
                                })});
  int type = 0, code = 0;
  Pick(&type, &code, 0);
  // The loop below reads two entries, so a script that stopped early has to end the test here.
  ASSERT_EQ(shown.size(), 2u);
  const Shown expected[] = {{"ST 2.5", "TS 35-", "24A", "  5.25", "ST2.5-1", "text of ST2.5-1"},
                            {"ST 4", "TS 32", "24A", "  5.25", "", ""}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(shown[i].name, expected[i].name) << i;
    EXPECT_EQ(shown[i].rail, expected[i].rail) << i << ": the rail column's field";
    EXPECT_EQ(shown[i].current, expected[i].current) << i;
    EXPECT_EQ(shown[i].x, expected[i].x) << i << ": X in the list's format";
    EXPECT_EQ(shown[i].codeText, expected[i].codeText) << i;
  }
  EXPECT_EQ(railTitle, "S\xedn");
  EXPECT_GT(after, before) << "the rail field moves with the widened first column";
}

TEST_F(TerminalCatalogueFaceTest, ARowIsDrawnWithItsColumnsAndAFlaggedArticleStandsOut) {
  struct Case {
    int tab, list, row;
    std::vector<std::string> texts;
    COLORREF back;
  };
  const Case cases[] = {
      {0, 1408, 0, {"ST 2.5", "TS 35-", "24A"}, GetSysColor(COLOR_WINDOW)},
      {1, 1421, 1, {"VL4-2", "text of VL4-2"}, GetSysColor(COLOR_WINDOW)},  // the empty first text not drawn
      {1, 1421, 2, {"VL4-3"}, RGB(255, 212, 168)},  // no longer recommended, its texts empty
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    std::vector<COLORREF> backs;
    standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                    if (c.tab) ShowTab(d, c.tab);
                                    HWND list = GetDlgItem(Page(d), c.list);
                                    // Four columns of 140 take 560 pixels and so fit into the 600
                                    // of the drawn rectangle.
                                    for (int column = 0; column < 4; ++column)
                                      SendMessageA(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), 140);
                                    // The row number serves both as the item and as its data, and
                                    // no state is passed, so the row is drawn unselected with its
                                    // own background.
                                    const standin::gdi::DisplayList painted =
                                        DrawnItem(Page(d), list, ODT_LISTVIEW, 0, {0, 0, 600, 16},
                                                  static_cast<UINT>(c.row), static_cast<ULONG_PTR>(c.row));
                                    for (const standin::gdi::DrawOp& op : painted.ops) {
                                      if (op.call == standin::gdi::Call::FillRect) backs.push_back(op.brush.color);
                                      // Only as many texts as the case names are kept, so the
                                      // columns after them are not compared.
                                      if (op.call == standin::gdi::Call::DrawText && texts.size() < c.texts.size())
                                        texts.push_back(op.text);
                                    }
                                  })});
    int type = 0, code = 0;
    Pick(&type, &code, 1);
    EXPECT_EQ(texts, c.texts) << "list " << c.list << " row " << c.row;
    // Exactly one fill is expected: the background of the row, whose colour is checked next.
    ASSERT_EQ(backs.size(), 1u) << "list " << c.list << " row " << c.row;
    EXPECT_EQ(backs[0], c.back) << "list " << c.list << " row " << c.row;
  }
}

// The catalogue link button of a page, drawn by the page for each of its states: the caption in
// the underlined 8-point "MS Sans Serif" of character set 238, blue when it can be pressed, purple
// while pressed (on a sunken edge), grey when off, always on the button face.
TEST_F(TerminalCatalogueFaceTest, TheLinkButtonIsDrawnInItsFontWithTheColoursOfItsState) {
  struct Case {
    UINT state;
    COLORREF text;
    UINT edge;
  };
  const Case cases[] = {
      {0, RGB(0, 0, 255), EDGE_RAISED},
      {ODS_SELECTED | ODS_FOCUS, RGB(128, 0, 128), EDGE_SUNKEN},
      {ODS_DISABLED, GetSysColor(COLOR_GRAYTEXT), EDGE_RAISED},
  };
  LONG style = 0;
  std::vector<standin::gdi::DisplayList> drawn;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  HWND button = GetDlgItem(Page(d), 32102);
                                  // The style is read as well, since Windows asks the page to draw
                                  // a button only if it is owner-drawn.
                                  style = GetWindowLongA(button, GWL_STYLE);
                                  for (const Case& c : cases)
                                    drawn.push_back(DrawnItem(Page(d), button, ODT_BUTTON, c.state, {0, 0, 150, 22}));
                                })});
  int type = 0, code = 0;
  Pick(&type, &code, 1);
  EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
  // One drawing for each state; the loop uses the same index for the drawing and its case.
  ASSERT_EQ(drawn.size(), 3u);
  for (size_t i = 0; i < drawn.size(); ++i) {
    const standin::gdi::DrawOp* text = nullptr;
    const standin::gdi::DrawOp* edge = nullptr;
    const standin::gdi::DrawOp* fill = nullptr;
    bool focus = false;
    for (const standin::gdi::DrawOp& op : drawn[i].ops) {
      if (op.call == standin::gdi::Call::DrawText) text = &op;
      if (op.call == standin::gdi::Call::DrawEdge) edge = &op;
      // The first fill is kept because the background comes first, while for the text and the edge
      // the last call counts.
      if (op.call == standin::gdi::Call::FillRect && !fill) fill = &op;
      focus |= op.call == standin::gdi::Call::DrawFocusRect;
    }
    // Ends the test if one of the three calls is missing, before the pointers are used.
    ASSERT_TRUE(text && edge && fill) << i;
    EXPECT_EQ(text->text, "Web katal\xf3gus...") << i;
    EXPECT_EQ(text->textColor, cases[i].text) << i;
    EXPECT_EQ(text->font.face, "MS Sans Serif") << i;
    EXPECT_EQ(text->font.charSet, 238) << i;
    // A height of 8 points at 96 dots per inch is 8 * 96 / 72 = 10.67, rounded to 11; the minus
    // sign asks for the height of the characters without the inner leading.
    EXPECT_EQ(text->font.height, -11) << i;
    EXPECT_EQ(text->font.underline, 1) << i;
    EXPECT_EQ(edge->value, cases[i].edge) << i;
    EXPECT_EQ(fill->brush.color, GetSysColor(COLOR_BTNFACE)) << i;
    // Only the pressed case carries ODS_FOCUS, so the other two must be drawn without the focus
    // rectangle.
    EXPECT_EQ(focus, (cases[i].state & ODS_FOCUS) != 0) << i;
  }
}

}  // namespace
}  // namespace pickoratest
