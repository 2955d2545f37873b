// The stamp editor in the stand-in host with the real central library: command 32116 loads
// "Stampel.Dll" from a first start without state files, the About box shows the version, and the
// unload closes the editor, which leaves both state files behind.
#include <stdint.h>
#include <string.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "testsupport/host_script.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int32_t StampIntAt(const std::string& bytes, size_t offset) {
  int32_t value = 0;
  if (bytes.size() >= offset + sizeof value) memcpy(&value, &bytes[offset], sizeof value);
  return value;
}

TEST(StampelInTheHost, TheEditorLoadsAndLeavesItsStateFilesAtTheUnload) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Stampel.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root,
                                         "strict on\n"
                                         "start\n"
                                         "command 32116\n"
                                         "command 32116\n"
                                         "dialog AboutBox answer ok\n"
                                         "command 32121\n"
                                         "command 31999\n"
                                         "expect-file C:\\ZarvoWin32\\Strovan\\EmblemaSys.Sta\n"
                                         "stop\n"));
  const std::string choice = ReadAll(root.Host("ZarvoWin32/Strovan/Tabulon.Sta"));
  ASSERT_EQ(choice.size(), 14u);
  EXPECT_EQ(choice[1], 3) << "the qualified scope of a first start";
  EXPECT_EQ(choice[2], 13) << "on the list emblem";
  const std::string state = ReadAll(root.Host("ZarvoWin32/Strovan/EmblemaSys.Sta"));
  ASSERT_EQ(state.size(), 21u);
  EXPECT_EQ(StampIntAt(state, 1), 0);
  EXPECT_EQ(StampIntAt(state, 13), 76);
  EXPECT_EQ(StampIntAt(state, 17), 82);
}

}  // namespace
