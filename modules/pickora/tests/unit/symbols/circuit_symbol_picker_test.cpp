// The circuit symbol picker over a store of the circuit module (unit 4) or the certified standard
// store: the number handed back, the remembered choice in the store's state file, written only
// after a choice, and the store left open for the caller.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "libs/masterdialogs/symbol_page_view.h"
#include "pickora_fixture.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "symbols/circuit_symbol_picker.h"
#include "common/masterdata/pickora_exports.h"


namespace pickoratest {
namespace {

constexpr int kCertifiedUnit = 20;

class CircuitSymbolPickerTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    strcpy(system.projects_folder, "C:\\ZarvoWin32\\Projects\\");
    strcpy(system.project_name, "Demo");
    strcpy(system.manufacturers_folder, "C:\\ZarvoWin32\\Manufacturers\\");
    CreateDirectoryA("C:\\ZarvoWin32\\Projects", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Projects\\Demo.All", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Manufacturers", nullptr);
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  }
  void TearDown() override {
    DataBaseUnitClose(4);
    DataBaseUnitClose(kCertifiedUnit);
    FreeSymbolList();
    PickoraFixture::TearDown();
  }
  void Store(int unit, const char* file, int count) { SymbolStore(unit, file, nullptr, count); }
  void Certified(bool on) {
    table->kinds[0].qualified = on ? 1 : 0;
    table->slots[0].unit = kCertifiedUnit;
  }
  // A remembered choice of the store.
  void Remember(const char* stateFile, int number) {
    std::string record(96, '\0');
    record[0] = static_cast<char>(255);
    const int16_t n = static_cast<int16_t>(number);
    memcpy(&record[1], &n, sizeof n);
    int32_t notPlaced = -16384;
    memcpy(&record[39], &notPlaced, 4);
    memcpy(&record[43], &notPlaced, 4);
    int32_t mode = 1;
    memcpy(&record[48], &mode, 4);
    root->WriteFile(stateFile, record);
  }
};

TEST_F(CircuitSymbolPickerTest, TheChosenNumberCarriesTheCertifiedOffsetAndIsRememberedInItsStore) {
  struct Case {
    bool certified;
    const char* stateFile;
    int expected;
  };
  const Case cases[] = {
      {false, "ZarvoWin32/Projects/Demo.All/Radadevo.Sta", 17},
      {true, "ZarvoWin32/Manufacturers/Zarvo-Standard-Radadevo.Sta", 2065},
  };
  Store(4, "C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Msf", 20);
  Store(kCertifiedUnit, "C:\\ZarvoWin32\\Manufacturers\\Zarvo-Standard-Radadevo.Msf", 20);
  for (const Case& c : cases) {
    Certified(c.certified);
    if (!common::Module().resources)
      common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
    Remember(c.stateFile, 17);
    int number = 5;
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK);
    EXPECT_EQ(SetAramSzimbol(mainWindow, &number), 1) << c.stateFile;
    EXPECT_EQ(number, c.expected) << c.stateFile;
    const std::string stored = root->ReadFile(c.stateFile);
    ASSERT_EQ(stored.size(), 96u) << c.stateFile;
    EXPECT_EQ(static_cast<unsigned char>(stored[0]), 255u) << "as the state writer marks it";
    int16_t own = 0;
    memcpy(&own, &stored[1], sizeof own);
    EXPECT_EQ(own, 17) << "the store's own number";
    EXPECT_EQ(common::Module().resources, nullptr) << "the resource library freed and forgotten";
    EXPECT_TRUE(UnitOpen(c.certified ? kCertifiedUnit : 4)) << "the caller's store stays open";
  }
}

TEST_F(CircuitSymbolPickerTest, ACancelledChoiceWritesNothingAndAnswersMinusOne) {
  Store(4, "C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Msf", 3);
  Remember("ZarvoWin32/Projects/Demo.All/Radadevo.Sta", 2);
  const std::string before = root->ReadFile("ZarvoWin32/Projects/Demo.All/Radadevo.Sta");
  int number = 5;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL);
  EXPECT_EQ(SetAramSzimbol(mainWindow, &number), 0);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Projects/Demo.All/Radadevo.Sta"), before);
  EXPECT_EQ(common::Module().resources, nullptr);
  EXPECT_TRUE(UnitOpen(4));
}

TEST_F(CircuitSymbolPickerTest, WithoutARememberedSymbolTheFirstEntryIsTheCurrentOne) {
  Store(4, "C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Msf", 3);
  Remember("ZarvoWin32/Projects/Demo.All/Radadevo.Sta", 0);
  int number = 5;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK);
  EXPECT_EQ(SetAramSzimbol(mainWindow, &number), 1);
  EXPECT_EQ(number, 1);
}

TEST_F(CircuitSymbolPickerTest, AnEmptyStoreOpensTheDialogAndAnUnreadableOneAnswersAtOnce) {
  Store(4, "C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Msf", 0);
  int number = 5;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL);
  EXPECT_EQ(SetAramSzimbol(mainWindow, &number), 0);
  EXPECT_EQ(number, -1);
  int shown = 0;
  for (const standin::ui::Event& e : standin::ui::Events()) shown += e.name == "SzimbolSelectBox" ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(root->Exists("ZarvoWin32/Projects/Demo.All/Radadevo.Sta"));

  DataBaseUnitClose(4);
  standin::ui::ClearEvents();
  number = 5;
  EXPECT_EQ(SetAramSzimbol(mainWindow, &number), 0);
  EXPECT_EQ(number, -1);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "SzimbolSelectBox") << "no dialog";
}

TEST_F(CircuitSymbolPickerTest, StateFilesLongerThanTheirLimitAreNotUsed) {
  EXPECT_EQ(pickora::SymbolStateFile(false, "Radadevo"), "C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Sta");
  EXPECT_EQ(pickora::SymbolStateFile(true, "Egyvonal"), "C:\\ZarvoWin32\\Manufacturers\\Zarvo-Standard-Egyvonal.Sta");
  memset(system.projects_folder, 'P', sizeof system.projects_folder - 1);
  memset(system.project_name, 'N', sizeof system.project_name - 1);
  EXPECT_EQ(pickora::SymbolStateFile(false, std::string(200, 'B').c_str()), "");
}

TEST_F(CircuitSymbolPickerTest, TheListFlagOpensThePageViewUnderThePickersNamesAndTheGridTakesOverOn32115) {
  Store(4, "C:\\ZarvoWin32\\Projects\\Demo.All\\Radadevo.Msf", 3);
  table->kinds[0].select = 1;
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  // The page view keeps its widths under the picker's own section; its grid button hands over to
  // the grid, where symbol 3 is chosen; the kind's flag then says grid.
  std::string section;
  bool pickerKeys = false;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL,
                                {standin::ui::RunCode([&](HWND dialog) {
                                   SendDlgItemMessageA(dialog, datora::kPageList, LVM_SETCOLUMNWIDTH, 0, 77);
                                   pickerKeys = datora::PageView().picker;
                                 }),
                                 standin::ui::ClickOn(32115)});
  standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {standin::ui::ClickOn(31002)});
  int number = 5;
  EXPECT_EQ(SetAramSzimbol(mainWindow, &number), 1);
  EXPECT_EQ(number, 3);
  EXPECT_TRUE(pickerKeys);
  EXPECT_FALSE(datora::PageView().picker) << "only while the picker runs";
  EXPECT_EQ(table->kinds[0].select, 0) << "the user left the grid";
  const std::string lists = root->ReadFile("ZarvoWin32/UserSettings/UserList.ini");
  EXPECT_NE(lists.find("[SymbolSelected-C-S]"), std::string::npos) << lists;
  EXPECT_EQ(lists.find("[SymbolSelected-C]"), std::string::npos) << "the editor's section is not touched";

  // With the flag left on, a choice in the page view ends the call there.
  table->kinds[0].select = 1;
  if (!common::Module().resources)
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDOK);
  EXPECT_EQ(SetAramSzimbol(mainWindow, &number), 1);
  EXPECT_EQ(number, 3) << "the remembered symbol";
  EXPECT_EQ(table->kinds[0].select, 1);
}

}  // namespace
}  // namespace pickoratest
