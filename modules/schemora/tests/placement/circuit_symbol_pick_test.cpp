// The circuit module's binder of the selection library's circuit symbol picker: each missing piece
// named by message 11, a refusing library silent, a choice setting the current symbol and the
// symbol-picked flag; the library never left loaded.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>
#include <testsupport/module_fixture.h>

#include "placement/circuit_symbol_pick.h"

namespace schemoratest {
namespace {

// Reads a built file whole, in binary mode so that no byte is translated. A file that cannot be
// opened yields an empty string, which Give treats as "no library".
std::string CircuitSymbolPickBuiltFile(const std::string& path) {
  std::ifstream in(testsupport::InstallationDir() + "/" + path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each test places a library file in the test installation, calls the picker and checks the return
// value, the current symbol and whether the library is still loaded. The current symbol is shared
// state outside the fixture, so it is reset both before and after a test.
class CircuitSymbolPickTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    testsupport::ModuleFixture::SetUp();
    schemora::CurrentCircuitSymbol() = schemora::PickedCircuitSymbol();
  }
  void TearDown() override {
    // Unit 4 is opened by the choice test; it is closed before the base fixture is torn down.
    DataBaseUnitClose(4);
    schemora::CurrentCircuitSymbol() = schemora::PickedCircuitSymbol();
    testsupport::ModuleFixture::TearDown();
  }
  void Give(const std::string& library) {
    // The previous library goes first, so an empty argument really leaves none in place.
    std::remove(root->Host("ZarvoWin32/Strovan/Pickora.dll").c_str());
    if (!library.empty()) root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", library);
  }
  bool Mapped() {
    char path[MAX_PATH] = {0};
    InsertDriveName("\\ZarvoWin32\\Strovan\\Pickora.dll", path, sizeof path);
    // GetModuleHandleA finds a module only if it is already loaded and does not raise its
    // reference count, so asking does not change the answer.
    return GetModuleHandleA(path) != nullptr;
  }
};

TEST_F(CircuitSymbolPickTest, AMissingLibraryOrEntryIsNamedAndLeavesTheCurrentSymbol) {
  struct Case {
    std::string library;
    const char* answers;
    std::vector<std::string> messages;
    const char* why;
  };
  // The rows follow the order of the steps. The last uses the same library as the one before it,
  // without the circuit picker, yet no message comes: the refusal by SetTorzsMain ends the call
  // before the second entry is looked up.
  const Case cases[] = {
      {"", "", {"Pickora.Dll"}, "no library"},
      {CircuitSymbolPickBuiltFile("../lib/libPrintelDouble.so"), "", {"Proc: SetTorzsMain"}, "no SetTorzsMain"},
      {CircuitSymbolPickBuiltFile("../lib/libPickoraDouble.so"), "", {"Proc: SetAramSzimbol"}, "no circuit symbol picker"},
      {CircuitSymbolPickBuiltFile("../lib/libPickoraDouble.so"), "[SetAnyag]\nReady=0\n", {}, "SetTorzsMain refuses"},
  };
  // A number other than the default shows that a failed call leaves the symbol alone.
  schemora::CurrentCircuitSymbol().number = 9;
  for (const Case& c : cases) {
    // Recorded message boxes are dropped, so each case counts only its own.
    hubrix_double::Reset();
    Give(c.library);
    root->WriteFile("PickoraAnswer.ini", c.answers);
    EXPECT_EQ(schemora::CallPickoraSetAramSzimbol(mainWindow), 0) << c.why;
    std::vector<std::string> shown;
    for (const hubrix_double::Call& call : hubrix_double::CallsOf("StrovanBoxQuestion")) {
      EXPECT_EQ(call.numbers[2], 11) << c.why;
      shown.push_back(call.texts[0]);
    }
    EXPECT_EQ(shown, c.messages) << c.why;
    EXPECT_EQ(schemora::CurrentCircuitSymbol().number, 9) << c.why;
    EXPECT_FALSE(schemora::CurrentCircuitSymbol().picked) << c.why;
    EXPECT_FALSE(Mapped()) << c.why;
  }
}

TEST_F(CircuitSymbolPickTest, AChoiceInTheSelectionLibraryBecomesTheCurrentSymbol) {
  Give(CircuitSymbolPickBuiltFile("ZarvoWin32/Strovan/Pickora.Dll"));
  root->WriteFile("ZarvoWin32/Strovan/PickoraHunRc.dll", CircuitSymbolPickBuiltFile("ZarvoWin32/Strovan/PickoraHunRc.dll"));
  // Folder and project name together lead to C:\Demo.All, where the database with the symbol list
  // is created below.
  strcpy(system.projects_folder, "C:\\");
  strcpy(system.project_name, "Demo");
  CreateDirectoryA("C:\\Demo.All", nullptr);
  const short levels[] = {256, 255, 255, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(4, "C:\\Demo.All\\Radadevo.Msf", levels), 0);
  // Two entries of 38 bytes: a 16-bit number, then 36 bytes for the text. Entry 2 starts at byte
  // 38 and holds number 2 and "S2".
  unsigned char list[2 * 38] = {0};
  for (int k = 0; k < 2; ++k) {
    const int16_t number = static_cast<int16_t>(k + 1);
    memcpy(list + 38 * k, &number, sizeof number);
    snprintf(reinterpret_cast<char*>(list + 38 * k + 2), 36, "S%i", k + 1);
  }
  // The number of entries is stored apart from the list and must match it.
  const int16_t count = 2;
  DataBaseSetSegmens(4, 0, 1, 4);
  ASSERT_GE(DataBaseJellemzoWrite(4, 0, 1, &count, 1), 0);
  ASSERT_GE(DataBaseSegmensWrite(4, 0, 1, 1, list, sizeof list), 0);

  standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {standin::ui::ClickOn(31001)});
  EXPECT_EQ(schemora::CallPickoraSetAramSzimbol(mainWindow), 1);
  EXPECT_EQ(schemora::CurrentCircuitSymbol().number, 2);
  EXPECT_TRUE(schemora::CurrentCircuitSymbol().picked);
  EXPECT_FALSE(Mapped());
  EXPECT_TRUE(root->Exists("Demo.All/Radadevo.Sta"));

  // The second call starts with symbol 2 already picked, so a cancel that cleared or replaced it
  // would show.
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL);
  EXPECT_EQ(schemora::CallPickoraSetAramSzimbol(mainWindow), 0);
  EXPECT_EQ(schemora::CurrentCircuitSymbol().number, 2) << "a cancelled choice keeps the current symbol";
  EXPECT_FALSE(Mapped());
}

}  // namespace
}  // namespace schemoratest
