// The terminal list face: the web catalogue link of a chosen code.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>

#include "common/base/module_state.h"
#include "pickora_fixture.h"
#include "terminals/terminal_list_face.h"

namespace pickoratest {
namespace {

class TerminalListFaceTest : public PickoraFixture {
 protected:
  static std::vector<std::string> Shell() {
    std::vector<std::string> out;
    for (const std::string& e : standin::CallLog())
      if (e.rfind("ShellExecute", 0) == 0 || e.rfind("MessageBeep", 0) == 0) out.push_back(e);
    return out;
  }
};

TEST_F(TerminalListFaceTest, TheCatalogueLinkOpensOnlyACheckedWebAddress) {
  ApplDllVezMu* kept = common::Module().host;
  common::Module().host = host;  // the settings of the host that loaded the library
  strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
  WritePrivateProfileStringA("TerminalCatalogue", "Address1", "https://one.test/p/", host->settings_ini_path);
  WritePrivateProfileStringA("TerminalCatalogue", "Address2", "file:///C:/", host->settings_ini_path);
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
    standin::ClearCallLog();
    pickora::OpenTerminalCatalogLink(mainWindow, c.maker, c.code);
    const std::vector<std::string> shell = Shell();
    ASSERT_EQ(shell.size(), 1u) << c.maker << " " << c.code;
    EXPECT_EQ(shell[0].substr(0, strlen(c.logged)), c.logged) << c.maker << " " << c.code;
  }
  common::Module().host = kept;
}

}  // namespace
}  // namespace pickoratest
