// The library as other libraries use it: bound for one call with SetTorzsMain, loaded again with
// fresh globals, and the list files it opens in the text editor.
#include <gtest/gtest.h>

#include <filesystem>

#include <datora/testing.h>

#include "datora_fixture.h"
#include "shell/module_shell.h"

extern "C" int SetTorzsMain(ApplDllVezMu* host, Ond* ond);

namespace datoratest {
namespace {

namespace fs = std::filesystem;

class SetTorzsMainTest : public DatoraFixture {};

TEST_F(SetTorzsMainTest, RefusesRecordsOfAnotherVersionOrSize) {
  const int ondSize = static_cast<int>(sizeof(Ond));
  ExpectRecordsRefused(SetTorzsMain,
                       {
                           {"V9.10", 10009, "V10.0", ondSize, "System Data version error! ('ApplDllVezMu' structura)"},
                           {"V9.11", 10008, "V10.0", ondSize, "System Data long error! ('ApplDllVezMu' structura)"},
                           {"V9.11", 10009, "V9.00", ondSize, "System Data version error! ('Ond' structura)"},
                           {"V9.11", 10009, "V10.0", 17, "System Data long error! ('Ond' structura)"},
                       });
  EXPECT_EQ(SetTorzsMain(host, ond), 1);
}

TEST_F(SetTorzsMainTest, TwoCallsLoadTheResourceLibraryOnce) {
  common::Module() = common::ModuleState();
  ASSERT_EQ(SetTorzsMain(host, ond), 1);
  const HINSTANCE first = common::Module().resources;
  ASSERT_NE(first, nullptr);
  // Gone from the disk after the first call: a second load would fail.
  std::remove(root->Host("ZarvoWin32/Strovan/DatoraHunRc.dll").c_str());
  EXPECT_EQ(SetTorzsMain(host, ond), 1);
  EXPECT_EQ(common::Module().resources, first);
  EXPECT_TRUE(Boxes().empty());
  char text[40] = {0};
  EXPECT_GT(LoadStringA(first, 302, text, sizeof text), 0);
  EXPECT_STREQ(datora::State().texts.scopes[datora::kNameQualifiedManufacturer], "Qualified/Manufacturer...");
}

TEST_F(SetTorzsMainTest, ALibraryLoadedAgainStartsWithFreshGlobals) {
  using SetScopeFn = int (*)(int);
  using ScopeFn = int (*)();
  HMODULE library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Datora.Dll");
  ASSERT_NE(library, nullptr);
  auto setScope = reinterpret_cast<SetScopeFn>(GetProcAddress(library, "DatoraSetScope"));
  auto scope = reinterpret_cast<ScopeFn>(GetProcAddress(library, "DatoraScope"));
  ASSERT_TRUE(setScope && scope);
  for (const char* name : {"OndApplMain", "ApplWndProc", "ApplDlgProc", "SetTorzsMain"})
    EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
  EXPECT_EQ(setScope(3), 3);
  FreeLibrary(library);
  library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Datora.Dll");
  ASSERT_NE(library, nullptr);
  scope = reinterpret_cast<ScopeFn>(GetProcAddress(library, "DatoraScope"));
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope(), 0);
  FreeLibrary(library);
}

TEST_F(SetTorzsMainTest, ListFilesOpenInTheEditorOfTheSettingsWithPlainSubstitution) {
  for (const char* program : {"Windows/NotePad.exe", "Windows/Tools/Ed.exe", "Ed%n.exe"}) {
    fs::create_directories(fs::path(root->Host(program)).parent_path());
    fs::copy_file("/bin/true", root->Host(program), fs::copy_options::overwrite_existing);
  }
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Data\\");
  struct Case {
    const char* editor;
    const char* started;
  };
  const Case cases[] = {
      {"*", "WinExec \"C:\\Windows\\NotePad.exe\" \"C:\\ZarvoWin32\\Data\\List\\EgyebElem\""},
      {"%s\\Tools\\Ed.exe", "WinExec \"C:\\Windows\\Tools\\Ed.exe\" \"C:\\ZarvoWin32\\Data\\List\\EgyebElem\""},
      {"C:\\Ed%n.exe", "WinExec \"C:\\Ed%n.exe\" \"C:\\ZarvoWin32\\Data\\List\\EgyebElem\""},
  };
  for (const Case& c : cases) {
    HostIni("Editor", "Editor", c.editor);
    standin::ClearCallLog();
    EXPECT_EQ(datora::OpenListInEditor("EgyebElem"), 1) << c.editor;
    std::vector<std::string> starts;
    for (const std::string& e : standin::CallLog())
      if (e.compare(0, 7, "WinExec") == 0) starts.push_back(e);
    EXPECT_EQ(starts, std::vector<std::string>{c.started}) << c.editor;
  }
}

}  // namespace
}  // namespace datoratest
