// The symbol database editor in the stand-in host with the real central library: the circuit
// symbol button (1102) creates the workspace store after message 202 and opens the editor window,
// whose commands the script sends into the window the editor put into the host record's
// command-window slot: two symbols are made, the first gets a line drawn by the host's line
// command and is saved, previous steps back to it, the selection dialog picks the second and it is
// renamed; the window closes and the module with it. The next run opens the editor on the renamed
// symbol (its state file) and the first one still holds its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <tabulon.h>

#include "host_program.h"
#include "runner.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DatoraInTheHost, TheSymbolEditorMakesDrawsSavesAndRenamesSymbols) {
  const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* file : {"Hubrix.Dll", "Datora.Dll"})
    if (!Exists(strovan + file)) GTEST_SKIP() << file << " is not built";
  testsupport::ScratchRoot root;
  root.CopyInstallation();
  std::filesystem::create_directories(root.Host("ZarvoWin32/Data"));
  root.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  // The script is UTF-8; the stored names are Windows-1250, as the system's texts are.
  root.WriteFile("test.script",
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 "dialog ApplDialogBox click 1102 answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "editor-command 20102\n"
                 "dialog SetSzimbolNameBox text 20108 \"Ny\xc3\xadt\xc3\xb3\" answer ok\n"
                 "editor-command 360 -10 -5 10 5\n"
                 "editor-command 1003\n"
                 "editor-command 20102\n"
                 "dialog StrovanBox answer no\n"
                 "dialog SetSzimbolNameBox text 20108 \"Z\xc3\xa1r\xc3\xb3\" answer ok\n"
                 "editor-command 13766\n"
                 "editor-command 20101\n"
                 "dialog SzimbolSelectBox click 31001\n"
                 "editor-command 20108\n"
                 "dialog SetSzimbolNameBox text 20108 \"Z\xc3\xa1r\xc3\xb3" "2\" answer ok\n"
                 "editor-command 21002\n"
                 "command 32117\n"
                 "expect-file C:\\ZarvoWin32\\Data\\Radadevo.Msf\n"
                 "stop\n"
                 "start\n"
                 "dialog ApplDialogBox click 1102 answer ok\n"
                 "editor-svg C:\\ZarvoWin32\\Tmp\\Zaro2.svg\n"
                 "editor-command 13766\n"
                 "editor-svg C:\\ZarvoWin32\\Tmp\\Nyito.svg\n"
                 "editor-command 21002\n"
                 "command 32117\n"
                 "stop\n");
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  std::ostringstream out, err;
  ASSERT_EQ(host::RunHost(options, out, err), host::kExitOk) << err.str() << out.str();

  // The second run opened on the renamed symbol (an empty sheet), then stepped back to "Nyitó";
  // its state file names that one now.
  const std::string state = ReadAll(root.Host("ZarvoWin32/Data/Radadevo.Sta"));
  ASSERT_EQ(state.size(), 96u);
  EXPECT_EQ(state[1], 1);
  EXPECT_STREQ(state.c_str() + 3, "Ny\xedt\xf3");
  EXPECT_EQ(ReadAll(root.Host("ZarvoWin32/Tmp/Zaro2.svg")).find("<polyline"), std::string::npos);

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", 0), 0);
  int16_t count = 0;
  DataBaseJellemzoRead(30, 0, 1, &count, 1);
  EXPECT_EQ(count, 2);
  std::vector<char> buffer(200000);
  int length = 0;
  DataBaseSegmensRead(30, 0, 1, 1, buffer.data(), static_cast<int>(buffer.size()), &length);
  ASSERT_EQ(length, 76);
  EXPECT_STREQ(buffer.data() + 2, "Ny\xedt\xf3");
  EXPECT_STREQ(buffer.data() + 40, "Z\xe1r\xf3" "2");
  // "Nyitó": the 13-byte prefix and one line record.
  DataBaseSegmensRead(30, 1, 1, 1, buffer.data(), static_cast<int>(buffer.size()), &length);
  ASSERT_GT(length, 13);
  EXPECT_EQ(static_cast<int16_t>(static_cast<uint8_t>(buffer[13]) | static_cast<uint8_t>(buffer[14]) << 8), length - 13);
  EXPECT_EQ(buffer[15], 2) << "a line record";
  DataBaseUnitClose(30);
  // "Nyitó" in the editor: its sheet holds the line.
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Nyito.svg"));
  EXPECT_NE(svg.find("<polyline"), std::string::npos) << svg;
  // The circuit symbol's own sheet: 30 x 30 around the origin, not the host's page.
  EXPECT_NE(svg.find("width=\"30mm\" height=\"30mm\" viewBox=\"-15 0 30 30\""), std::string::npos) << svg;
}

}  // namespace
