// The stamp editor's emblem dialog in the stand-in host: in the workspace on the first page's
// emblem (an empty sheet the module's test call writes), the dialog places the page-number field
// at one click, 1003 saves the sheet, the company mark is typed in its dialog, and the unload
// leaves the editor state, the scope choice and "Cegjel.dat" behind.
#include <stdint.h>
#include <string.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "testsupport/host_script.h"

namespace {

std::string ReadEmblemRunFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(StampelInTheHost, AFieldPlacedFromTheDialogIsSavedWithTheSheet) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Stampel.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  root.WriteFile("ZarvoWin32/Strovan/Tabulon.Sta", std::string("\xff\x00\x01\x00", 4) + std::string(10, '\1'));
  ASSERT_TRUE(testsupport::RunHostScript(root,
                                         "strict on\n"
                                         "start\n"
                                         "command 32116\n"
                                         "call Stampel.Dll StampelWriteEmptyEmblem 1 = 1\n"
                                         "expect-file C:\\ZarvoWin32\\Data\\AramElso_1.Emb\n"
                                         "command 13011\n"
                                         "window EmblemaDialogBox select 19001 0 select 19002 27\n"
                                         "click 250 20\n"
                                         "command 1003\n"
                                         "dialog CegjelDialogBox text 19501 \"Brinvexo Kft\" text 19502 \"1111 Budapest\" "
                                         "text 19503 \"Fo utca 1.\" answer ok\n"
                                         "window EmblemaDialogBox click 19005\n"
                                         "window EmblemaDialogBox answer ok\n"
                                         "command 31999\n"
                                         "expect-file C:\\ZarvoWin32\\Data\\Cegjel.dat\n"
                                         "stop\n"));
  const std::string state = ReadEmblemRunFile(root.Host("ZarvoWin32/Strovan/EmblemaSys.Sta"));
  ASSERT_EQ(state.size(), 21u);
  int32_t field = 0;
  memcpy(&field, &state[9], sizeof field);
  EXPECT_EQ(field, 27);
  const std::string choice = ReadEmblemRunFile(root.Host("ZarvoWin32/Strovan/Tabulon.Sta"));
  ASSERT_EQ(choice.size(), 14u);
  EXPECT_EQ(choice[2], 1);
  const std::string mark = ReadEmblemRunFile(root.Host("ZarvoWin32/Data/Cegjel.dat"));
  ASSERT_EQ(mark.size(), 63u);
  EXPECT_EQ(std::string(mark.c_str()), "Brinvexo Kft");
  EXPECT_EQ(std::string(mark.c_str() + 21), "1111 Budapest");
  EXPECT_EQ(std::string(mark.c_str() + 42), "Fo utca 1.");
  const std::string sheet = ReadEmblemRunFile(root.Host("ZarvoWin32/Data/AramElso_1.Emb"));
  EXPECT_NE(sheet.find("<Lapsz\xe1m"), std::string::npos) << "the placeholder of the page number is in the sheet";
}

}  // namespace
