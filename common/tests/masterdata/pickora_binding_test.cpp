// The callers' binding of the selection library: the library missing, an entry missing, a refusing
// SetTorzsMain and a call that goes through; the library is freed on every path after its load.
#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/pickora_exports.h"

#include <fstream>
#include <sstream>
#include <string>

#include <drawcore.h>
#include <testsupport/module_fixture.h>

namespace {

// The file is read in binary mode so that its bytes arrive unchanged. A file that cannot be opened
// gives an empty string, not an error at this point.
std::string PlatformLibrary(const char* name) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

using SetAnyagProc = pickora_exports::SetAnyagProc;

class PickoraBindingTest : public testsupport::ModuleFixture {
 protected:
  // GetModuleHandleA only looks the module up. It neither loads it nor adds a reference, so asking
  // does not change the load state being tested.
  bool LibraryMapped() {
    char path[MAX_PATH] = {0};
    InsertDriveName("\\ZarvoWin32\\Strovan\\Pickora.dll", path, sizeof path);
    return GetModuleHandleA(path) != nullptr;
  }
  // Gives the text of each recorded message box in call order and checks on the way that each was
  // raised with 11 as its third number.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) {
      EXPECT_EQ(c.numbers[2], 11);
      texts.push_back(c.texts[0]);
    }
    return texts;
  }
};

TEST_F(PickoraBindingTest, EveryFailedStepSaysWhatIsMissingAndLeavesNothingLoaded) {
  struct Case {
    const char* library;     // laid out as Pickora.dll, null for none
    const char* answers;     // the double's answer file
    const char* entry;
    const char* missingText;
    std::vector<std::string> messages;
    const char* why;
  };
  const Case cases[] = {
      {nullptr, "", "SetAnyag", nullptr, {"Pickora.Dll"}, "no library"},
      {"libPrintelDouble.so", "", "SetAnyag", nullptr, {"Proc: SetTorzsMain"}, "a library without SetTorzsMain"},
      {"libPickoraDouble.so", "[SetAnyag]\nReady=0\n", "SetAnyag", nullptr, {}, "SetTorzsMain refuses: no message"},
      {"libPickoraDouble.so", "", "SetAramSzimbol", nullptr, {"Proc: SetAramSzimbol"}, "a picker not exported"},
      {"libPickoraDouble.so", "", "SetAramSzimbol", "Own text", {"Own text"}, "the binder's own text"},
  };
  for (const Case& c : cases) {
    hubrix_double::Reset();
    // The library of the preceding case is still on disk, so it is removed first. Otherwise a case
    // with a null library would depend on its place in the table.
    std::remove(root->Host("ZarvoWin32/Strovan/Pickora.dll").c_str());
    if (c.library) root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", PlatformLibrary(c.library));
    root->WriteFile("PickoraAnswer.ini", c.answers);
    int calls = 0;
    // The callback would return 7, so a result of 0 together with a count of 0 shows that the
    // binder itself answered and never reached the picker.
    const int result = common::CallPickora<SetAnyagProc>(
        mainWindow, c.entry, [&](SetAnyagProc) { return ++calls, 7; }, c.missingText);
    EXPECT_EQ(result, 0) << c.why;
    EXPECT_EQ(calls, 0) << c.why;
    EXPECT_EQ(Messages(), c.messages) << c.why;
    EXPECT_FALSE(LibraryMapped()) << c.why;
  }
}

TEST_F(PickoraBindingTest, ThePickerIsCalledOnceAndItsAnswerPassedOnWithTheLibraryFreed) {
  root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", PlatformLibrary("libPickoraDouble.so"));
  root->WriteFile("PickoraAnswer.ini", "[SetAnyag]\nChosen=1\nGroup=4\nMaterial=9\n");
  // The values start at -1, which the answer file does not contain, so 4 and 9 below must have
  // been written by the picker.
  int group = -1, material = -1;
  char groupName[41] = {0}, name[41] = {0}, code[15] = {0};
  const int result = common::CallPickora<SetAnyagProc>(mainWindow, "SetAnyag", [&](SetAnyagProc setAnyag) {
    EXPECT_TRUE(LibraryMapped()) << "loaded while the picker runs";
    // The picker's true becomes 5 here, so the 5 checked below shows that the binder hands on the
    // callback's own return value.
    return setAnyag(mainWindow, &group, &material, groupName, name, code, 0, nullptr, 0) ? 5 : 0;
  });
  EXPECT_EQ(result, 5);
  EXPECT_EQ(group, 4);
  EXPECT_EQ(material, 9);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(LibraryMapped());
  // The answer file was written without a Calls entry, so finding one shows that the double stored
  // its count there.
  EXPECT_NE(root->ReadFile("PickoraAnswer.ini").find("Calls=1"), std::string::npos);
}

}  // namespace
