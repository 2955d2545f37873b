// The symbol pickers by kind and by number list over a project store they open themselves: the
// kind table's refusal, the certified fallback, the caller's number list in its own block, and the
// store closed at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <standin/call_log.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "libs/masterdialogs/cabinet_view_records.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_select.h"
#include "pickora_fixture.h"
#include "records/system_state_block.h"
#include "symbols/kind_symbol_pickers.h"

// Calls the two exported symbol pickers with scripted dialogs and checks what the caller gets
// back: the result, the number, the name, the view and the paste block. Where a store is needed it
// is written first on the unit the picker will use and closed again, so that a unit found closed
// after the call speaks for the picker. Dialog answers have to be queued before the call, because
// the picker returns only when its dialog has ended. What is visible only while a dialog is open
// is copied into locals by the script and compared afterwards.
extern "C" int SetSzimbol(HWND owner, int type, int* number, char* name, int reserved, int groupPreset, int* view,
                          int flags, int askView);
// No count is passed for the numbers: the list is ended by a 0, which the caller has to append.
extern "C" int SetSzimbolNumbers(HWND owner, int* number, char* name, int* numbers, int flags, int groupPreset);

namespace pickoratest {
namespace {

using standin::ui::RunCode;

// Unit numbers equal the picker's type here: 5 for the single-line store, 7 for the cabinets. The
// builders therefore have to give their unit back before a picker is called.
class KindSymbolPickersTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    strcpy(system.projects_folder, "C:\\");
    strcpy(system.project_name, "Demo");
    strcpy(system.manufacturers_folder, "C:\\Manufacturers\\");
    // The folder joins the two fields set above, "C:\" and "Demo", with ".All". Both builders
    // create their files in it, so it has to exist first.
    CreateDirectoryA("C:\\Demo.All", nullptr);
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  }
  // The single-line store of the project, closed again.
  void SingleLineStore(int count) {
    SymbolStore(5, "C:\\Demo.All\\Egyvonal.Msf", "SingleSymbolData for Brinvexo STROVAN V8.4", count);
    DataBaseUnitClose(5);
  }
  // The project's cabinet store, closed again: cabinet 1 with two named views (the drawing of
  // view 3 in segment 12) and the time record given, cabinet 2 without either.
  void CabinetStore(int outdatedFlags = 0) {
    SymbolStore(7, "C:\\Demo.All\\Szekreny.Msf", "FieldSymbolData for Brinvexo STROVAN V9.3", 2);
    // The list is static and keeps its content between calls, hence the memset before it is
    // filled.
    static datora::CabinetViewList list;
    memset(&list, 0, sizeof list);
    strcpy(list.tag, "V10.0");
    // Two named views follow the front view, so the views window has row 0 for view 1, row 1 for
    // view 2 and row 2 for view 3.
    list.viewCount = 2;
    strcpy(list.views[0].name, "Bels\xf5");
    strcpy(list.views[1].name, "Oldal");
    DataBaseSetSegmens(7, 1, 1, 16);
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // with a half-written store.
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, datora::kViewListSegment, &list, sizeof list), 0);
    // sizeof counts the ending zero too, which lets the test compare the paste block as a C
    // string.
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, 1, kOwnDrawing, sizeof kOwnDrawing), 0);
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, 12, kThirdView, sizeof kThirdView), 0);
    unsigned char record[58] = "V10.0";
    // "V10.0" and its zero fill bytes 0 to 5, so the flags start at 6. That offset is not aligned
    // for an int, hence memcpy.
    memcpy(record + 6, &outdatedFlags, sizeof outdatedFlags);
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, 6, record, sizeof record), 0);
    DataBaseUnitClose(7);
  }
  static constexpr char kOwnDrawing[] = "own drawing";
  static constexpr char kThirdView[] = "view three";
  // Counts over the whole call log. A caller interested in one step has to take the difference of
  // two counts.
  static int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }
  // Reads the shared selection, so it is called from a script while the picker's box is open.
  std::vector<int> Shown() const {
    std::vector<int> numbers;
    for (const SymbolListItem& item : datora::Selection().full) numbers.push_back(item.number);
    return numbers;
  }
};

TEST_F(KindSymbolPickersTest, AnUnknownTypeIsASystemError) {
  // The number and the name start with old values, so the test sees that a refusal overwrites them
  // with -1 and an empty text.
  int number = 5;
  char name[36] = "old";
  EXPECT_EQ(SetSzimbol(mainWindow, 8, &number, name, 0, 0, nullptr, 0, 0), 0);
  EXPECT_EQ(number, -1);
  EXPECT_STREQ(name, "");
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].texts[0], "Rendszer hiba: [1002]\nAdatb\xe1zis jelleg megad\xe1sa hib\xe1s!");
}

TEST_F(KindSymbolPickersTest, AFailedCertifiedOpenFallsBackToTheProjectStoreAndClearsOnlyItsKind) {
  SingleLineStore(4);
  // Each kind starts as certified; otherwise a flag cleared for the wrong kind would go unnoticed.
  for (QualifiedKindState& k : table->kinds) k.qualified = 1;
  int number = 5;
  char name[36] = {0};
  // The symbol buttons count from 31000, so 31002 is the third one and gives number 3 with the
  // name "S3".
  standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {standin::ui::ClickOn(31002)});
  EXPECT_EQ(SetSzimbol(mainWindow, 5, &number, name, 0, 0, nullptr, 0, 0), 1) << "flags 0 as 18";
  EXPECT_EQ(number, 3) << "never + 2048";
  EXPECT_STREQ(name, "S3");
  // The certified store was tried first, with 1 as the second number; the loop below finds the
  // flag cleared at that same index.
  EXPECT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Symbol").at(0).numbers.at(1), 1);
  for (int kind = 0; kind < QUALIFIED_KINDS; ++kind) EXPECT_EQ(table->kinds[kind].qualified, kind == 1 ? 0 : 1) << kind;
  EXPECT_FALSE(UnitOpen(5)) << "the project store the picker opened is closed";
  EXPECT_TRUE(root->Exists("Demo.All/Egyvonal.Sta"));
}

TEST_F(KindSymbolPickersTest, WithoutTheProjectStoreNothingIsChosenAndNothingLeftOpen) {
  // No store is built and no dialog answer is queued: the call has to come back with 0 by itself.
  for (int type : {4, 7}) {
    int number = 5;
    char name[36] = "old";
    EXPECT_EQ(SetSzimbol(mainWindow, type, &number, name, 0, 0, nullptr, 0x02, 0), 0) << type;
    EXPECT_EQ(number, -1);
    EXPECT_FALSE(UnitOpen(type)) << type;
  }
}

TEST_F(KindSymbolPickersTest, TheNumberListIsShownInItsOrderAndBoundedToItsOwnBlock) {
  SingleLineStore(10);
  struct Case {
    std::vector<int> numbers;  // without the ending 0
    std::vector<int> shown;
    const char* why;
  };
  // 300 equal entries make the cut visible by length alone: 248 of them are expected in the
  // selection.
  std::vector<int> many(300, 3);
  const Case cases[] = {
      {{12, 7}, {0, 7}, "12 is not in the store: an empty entry"},
      {{9, 2, 5}, {9, 2, 5}, "the caller's order"},
      {{}, {}, "an empty list"},
      {many, std::vector<int>(248, 3), "300 numbers stop at 248"},
  };
  for (const Case& c : cases) {
    std::vector<int> list = c.numbers;
    // The terminator is added here, so the empty case passes a list holding just the 0.
    list.push_back(0);
    std::vector<int> shown;
    // The box is cancelled after the copy is taken, which is why each case expects result 0 and
    // number -1 whatever the list held.
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL, {RunCode([&](HWND) { shown = Shown(); })});
    int number = 5;
    char name[36] = "old";
    EXPECT_EQ(SetSzimbolNumbers(mainWindow, &number, name, list.data(), 0, 0), 0) << c.why;
    EXPECT_EQ(shown, c.shown) << c.why;
    EXPECT_EQ(number, -1);
    EXPECT_FALSE(UnitOpen(5)) << c.why;
  }
}

TEST_F(KindSymbolPickersTest, TheGridPositionKeysFollowTheSelectionMode) {
  // The kind pickers keep the grid's place under their own names, the number list picker under the
  // editor's; the mode ends with the choice.
  SingleLineStore(3);
  struct Case {
    bool numberList;
    const char* key;
  };
  for (const Case& c : {Case{false, "Matrix-X"}, Case{true, "Matrix.X"}}) {
    // Forgets the calls of the former pass, so that a key loaded in one mode cannot satisfy the
    // check of the other.
    hubrix_double::Reset();
    if (!common::Module().resources)
      common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL);
    int number = 5;
    char name[36] = "";
    int list[] = {1, 2, 0};
    if (c.numberList)
      SetSzimbolNumbers(mainWindow, &number, name, list, 0, 0);
    else
      SetSzimbol(mainWindow, 5, &number, name, 0, 0, nullptr, 0, 0);
    std::vector<std::string> keys;
    for (const auto& call : hubrix_double::CallsOf("LoadQualifiedDataBaseState_Property_Int"))
      keys.push_back(call.texts[0]);
    EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end()) << c.key;
    EXPECT_EQ(datora::Selection().selectionMode, 0) << "cleared when the choice ends";
  }
}

TEST_F(KindSymbolPickersTest, ACabinetTakesTheViewChosenInTheViewsWindowAndLeavesItsDrawing) {
  CabinetStore();
  {
    // Copies the host's resource library from the installation into the test's own drive, where
    // LoadLibraryA below looks for it.
    std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/HostHunRc.dll", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/HostHunRc.dll", bytes.str());
  }
  HMODULE hostResources = LoadLibraryA("C:\\ZarvoWin32\\HostHunRc.dll");
  ASSERT_NE(hostResources, nullptr);
  host->resource_instance = hostResources;

  struct Case {
    int askView;
    int row;  // the row of the views window taken (row 0 the front view)
    int view;
    const char* drawing;
  };
  for (const Case& c : {Case{1, 2, 3, kThirdView}, Case{1, 0, 1, kOwnDrawing}, Case{0, -1, 0, kOwnDrawing}}) {
    // A fresh window state for each case, so the row taken in the former one cannot carry over.
    datora::ViewsWindow() = datora::CabinetViewsWindow();
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {standin::ui::ClickOn(31000)});
    // Queued only when the views window is expected. With askView 0 the answer would stay unused
    // and wait for a later dialog.
    if (c.row >= 0) standin::ui::AnswerNextDialog("ElemToolDlg", IDOK, {standin::ui::PickRow(14010, c.row)});
    // No case expects -7, so a view the picker left unwritten would show.
    int number = 5, view = -7;
    char name[36] = {0};
    // The last two cases expect the same drawing; without clearing the block the third could pass
    // on what the second left there.
    memset(GetPasteDataAdress(), 0, 64);
    EXPECT_EQ(SetSzimbol(mainWindow, 7, &number, name, 0, 0, &view, 0x02, c.askView), 1) << c.view;
    EXPECT_EQ(number, 1);
    EXPECT_EQ(view, c.view);
    EXPECT_STREQ(GetPasteDataAdress(), c.drawing) << c.view;
    EXPECT_FALSE(UnitOpen(7));
  }
  // The host's handle is taken back before the library is freed, so it does not point to an
  // unloaded module.
  host->resource_instance = nullptr;
  FreeLibrary(hostResources);
}

TEST_F(KindSymbolPickersTest, TheCabinetPageViewHasItsOwnSettingsBoxAndAsksBeforeAnOutdatedCabinet) {
  CabinetStore(4);
  // With select set the picker opens the page view, SymbolSelectList_Box, instead of the
  // SzimbolSelectBox answered in the other tests.
  table->kinds[4].select = 1;
  // The settings box of cabinets: the row height held to 4..28 when the edit is left, and the
  // switch that stops the question.
  std::string shownHeight;
  int beeps = 0;
  // The click on 32135 opens the settings box from inside the page view, so its answer is queued
  // second.
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {standin::ui::ClickOn(32135)});
  standin::ui::AnswerNextDialog("SymbolSelectSet_Szekreny_Box", IDOK,
                                {standin::ui::TypeText(1828, "40"), standin::ui::RunCode([&](HWND dialog) {
                                   const int before = Beeps();
                                   // Leaving the edit is imitated by its notification. The typed
                                   // 40 is above the limit, so the text becomes 28 with one beep.
                                   SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1828, EN_KILLFOCUS),
                                                reinterpret_cast<LPARAM>(GetDlgItem(dialog, 1828)));
                                   beeps = Beeps() - before;
                                   char text[8] = {0};
                                   GetDlgItemTextA(dialog, 1828, text, sizeof text);
                                   shownHeight = text;
                                 }),
                                 standin::ui::ClickOn(32104)});
  int number = 5;
  char name[36] = {0};
  EXPECT_EQ(SetSzimbol(mainWindow, 7, &number, name, 0, 0, nullptr, 0x02, 0), 0);
  EXPECT_EQ(shownHeight, "28");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(table->kinds[4].life_way, 1) << "the cabinets' switch";

  // Cabinet 1 is outdated: with the switch off, No keeps the page view open, Cancel ends the
  // call without a choice, Yes takes it; with the switch on nothing is asked.
  struct Case {
    int lifeWay, answer, result, questions;
    bool openAfterOk;
  };
  for (const Case& c : {Case{0, IDNO, 0, 1, true}, Case{0, IDCANCEL, 0, 1, false}, Case{0, IDYES, 1, 1, false},
                        Case{1, IDNO, 1, 0, false}}) {
    hubrix_double::Reset();
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    if (!common::Module().resources)
      common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    // Set anew for each case, because the settings box above left the switch on.
    table->kinds[4].life_way = c.lifeWay;
    bool open = false;
    // The second step looks at the window after OK. When OK has already ended the dialog, open
    // remains false.
    standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL,
                                  {standin::ui::ClickOn(IDOK), standin::ui::RunCode([&](HWND dialog) { open = IsWindow(dialog) != 0; })});
    number = 5;
    EXPECT_EQ(SetSzimbol(mainWindow, 7, &number, name, 0, 0, nullptr, 0x02, 0), c.result) << c.answer;
    EXPECT_EQ(number, c.result ? 1 : -1);
    EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), static_cast<size_t>(c.questions)) << c.answer;
    EXPECT_EQ(open, c.openAfterOk) << c.answer;
  }
}

}  // namespace
}  // namespace pickoratest
