// The device dialogs' binders of the selection library's device type and nominal-data pickers:
// each missing piece named by message 11, a nominal of 0 counting as no choice, the library never
// left loaded and the host drawing into the work store after every call.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <drawcore.h>
#include <testsupport/module_fixture.h>

#include "common/masterdata/masterdata_files.h"
#include "libs/devicedialogs/device_pickers.h"

namespace schemoratest {
namespace {

// Calls the two pickers against test libraries copied to the path of Pickora.dll and checks what
// they return, report and leave behind. An ini file scripts the library's answers, and the same
// file is read back for the arguments the library received. This helper returns the bytes of a
// built library, with its path taken relative to the installation folder, and Give puts them in
// place. A test therefore sets up the library and the answers first, then calls the picker, and
// last checks that the module is no longer mapped.
std::string DevicePickersBuiltFile(const std::string& path) {
  std::ifstream in(testsupport::InstallationDir() + "/" + path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class DevicePickersTest : public testsupport::ModuleFixture {
 protected:
  void Give(const std::string& library) {
    // The previous library is removed first, so an empty string really means that there is none.
    std::remove(root->Host("ZarvoWin32/Strovan/Pickora.dll").c_str());
    if (!library.empty()) root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", library);
  }
  bool Mapped() {
    char path[MAX_PATH] = {0};
    InsertDriveName("\\ZarvoWin32\\Strovan\\Pickora.dll", path, sizeof path);
    // GetModuleHandleA finds only a module that is already mapped and does not load it, so asking
    // does not disturb the result.
    return GetModuleHandleA(path) != nullptr;
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (const hubrix_double::Call& call : hubrix_double::CallsOf("StrovanBoxQuestion")) {
      // The message number is checked for each question here, so the tests need to compare only
      // the names shown.
      EXPECT_EQ(call.numbers[2], 11);
      shown.push_back(call.texts[0]);
    }
    return shown;
  }
  std::string Answer(const char* section, const char* key) {
    char text[128] = {0};
    // A missing key reads as an empty string, so an argument that was never recorded fails the
    // comparison with its expected text.
    GetPrivateProfileStringA(section, key, "", text, sizeof text, "C:\\PickoraAnswer.ini");
    return text;
  }
};

TEST_F(DevicePickersTest, AMissingLibraryOrEntryIsNamedAndTheWorkStoreIsCurrentAfter) {
  // The two lists are the names expected in the messages of the type picker and the nominal
  // picker; an empty list means the call returns 0 without a message, as when SetTorzsMain
  // refuses.
  struct Case {
    std::string library;
    const char* answers;
    std::vector<std::string> type, nominal;
    const char* why;
  };
  const Case cases[] = {
      {"", "", {"Pickora.Dll"}, {"Pickora.Dll"}, "no library"},
      {DevicePickersBuiltFile("../lib/libPrintelDouble.so"), "", {"Proc: SetTorzsMain"}, {"Proc: SetTorzsMain"}, "no SetTorzsMain"},
      {DevicePickersBuiltFile("../lib/libPickoraDoubleNoCable.so"), "", {"Proc: SetKeszulekTipus"}, {"Proc: SetKeszulekAdat"},
       "no device pickers"},
      {DevicePickersBuiltFile("../lib/libPickoraDouble.so"), "[SetAnyag]\nReady=0\n", {}, {}, "SetTorzsMain refuses"},
      {DevicePickersBuiltFile("../lib/libPickoraDouble.so"), "", {}, {}, "no choice"},
  };
  for (const Case& c : cases) {
    hubrix_double::Reset();
    Give(c.library);
    root->WriteFile("PickoraAnswer.ini", c.answers);
    // Another store than 0 is selected beforehand, so finding 0 after the call shows that the
    // picker switched it.
    DrawingDataAdress(2);
    int32_t type = 5, nominal = 6;
    EXPECT_EQ(schemora::CallPickoraSetKeszulekTipus(mainWindow, "K", -1, &type, &nominal, nullptr, 0x22, nullptr), 0)
        << c.why;
    EXPECT_EQ(DrawingDataAdress(0), 0) << c.why << ": the work store is current";
    EXPECT_EQ(Messages(), c.type) << c.why;
    // The log is emptied between the two calls, so the nominal picker's messages are counted on
    // their own.
    hubrix_double::Reset();
    EXPECT_EQ(schemora::CallPickoraKeszulekAdatKivalaszt(mainWindow, 2, &nominal, nullptr, nullptr), 0) << c.why;
    EXPECT_EQ(Messages(), c.nominal) << c.why;
    EXPECT_FALSE(Mapped()) << c.why;
  }
}

TEST_F(DevicePickersTest, TheChoiceComesBackAndANominalOfZeroIsNone) {
  Give(DevicePickersBuiltFile("../lib/libPickoraDouble.so"));
  root->WriteFile("PickoraAnswer.ini",
                  "[SetKeszulekTipus]\nChosen=1\nType=7\nNominal=3\nTerminal=1\n"
                  "[KeszulekAdatKivalaszt]\nChosen=1\nNominal=0\n");
  // Both start at -1, so the 7 and the 3 below can only come from the library's answer.
  int32_t type = -1, nominal = -1;
  uint8_t record[34] = {0};
  const char maker[33] = "ACME";
  ASSERT_EQ(schemora::CallPickoraSetKeszulekTipus(mainWindow, "K", -1, &type, &nominal, record, 0x22, maker), 1);
  EXPECT_EQ(type, 7);
  EXPECT_EQ(nominal, 3);
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(Answer("SetKeszulekTipus", "Maker"), "ACME");
  // The scope goes in as 0x22 and is recorded in decimal, 34.
  EXPECT_EQ(Answer("SetKeszulekTipus", "Scope"), "34");

  char text[64] = {0};
  // The library answers that something was chosen but gives nominal 0, so the picker must return 0
  // all the same.
  nominal = 3;
  EXPECT_EQ(schemora::CallPickoraKeszulekAdatKivalaszt(mainWindow, 7, &nominal, nullptr, text), 0)
      << "answered 1 with nominal 0: no choice";
  EXPECT_EQ(Answer("KeszulekAdatKivalaszt", "Folder"), common::MasterDataFolder());
  EXPECT_EQ(Answer("KeszulekAdatKivalaszt", "Type"), "7");
  // This replaces the whole ini file, so the recorded folder and type have to be read before it.
  root->WriteFile("PickoraAnswer.ini", "[KeszulekAdatKivalaszt]\nChosen=1\nNominal=2\n");
  EXPECT_EQ(schemora::CallPickoraKeszulekAdatKivalaszt(mainWindow, 7, &nominal, nullptr, text), 1);
  EXPECT_EQ(nominal, 2);
  EXPECT_FALSE(Mapped());
}

}  // namespace
}  // namespace schemoratest
