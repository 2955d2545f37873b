// The symbol database editor in the stand-in host with the real central library: the circuit
// symbol button (1102) creates the workspace store after message 202 and opens the editor window,
// whose commands the script sends into the window the editor put into the host record's
// command-window slot: two symbols are made, the first gets a line drawn by the host's line
// command and is saved, previous steps back to it, the selection dialog picks the second and it is
// renamed; the window closes and the module with it. The next run opens the editor on the renamed
// symbol (its state file) and the first one still holds its line.
#include <gtest/gtest.h>

#include <string.h>

#include <chrono>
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

bool SymbolEditorRunExists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string SymbolEditorRunReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DatoraInTheHost, TheSymbolEditorMakesDrawsSavesAndRenamesSymbols) {
  const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
  for (const char* file : {"Hubrix.Dll", "Datora.Dll"})
    if (!SymbolEditorRunExists(strovan + file)) GTEST_SKIP() << file << " is not built";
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
  const std::string state = SymbolEditorRunReadAll(root.Host("ZarvoWin32/Data/Radadevo.Sta"));
  ASSERT_EQ(state.size(), 96u);
  EXPECT_EQ(state[1], 1);
  EXPECT_STREQ(state.c_str() + 3, "Ny\xedt\xf3");
  EXPECT_EQ(SymbolEditorRunReadAll(root.Host("ZarvoWin32/Tmp/Zaro2.svg")).find("<polyline"), std::string::npos);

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
  const std::string svg = SymbolEditorRunReadAll(root.Host("ZarvoWin32/Tmp/Nyito.svg"));
  EXPECT_NE(svg.find("<polyline"), std::string::npos) << svg;
  // The circuit symbol's own sheet: 30 x 30 around the origin, not the host's page.
  EXPECT_NE(svg.find("width=\"30mm\" height=\"30mm\" viewBox=\"-15 0 30 30\""), std::string::npos) << svg;
}

// A frame made in the frames of the workspace store, then a circuit symbol that takes it with the
// frame choice (20117) in the selection dialog and is saved. The choice keeps both change flags
// set after the save, so the closing command asks message 102 once more; `answered` false leaves
// that question to its default answer (Cancel), which keeps the window open.
std::string FrameChoiceScript(bool answered) {
  return std::string(
             "clock 2024-02-12 10:00:00\n"
             "strict on\n"
             "start\n"
             "dialog ApplDialogBox click 1101 answer ok\n"
             "dialog StrovanBox answer ok\n"
             "editor-command 20102\n"
             "dialog SetSzimbolNameBox text 20108 \"K10x20\" answer ok\n"
             "editor-command 1003\n"
             "editor-command 21002\n"
             "command 32117\n"
             "stop\n"
             "start\n"
             "dialog ApplDialogBox click 1102 answer ok\n"
             "editor-command 20102\n"
             "dialog SetSzimbolNameBox text 20108 \"Ny\xc3\xadt\xc3\xb3\" answer ok\n"
             "editor-command 20117\n"
             "dialog SzimbolSelectBox click 31000\n"
             "editor-command 1003\n"
             "editor-command 21002\n") +
         (answered ? "dialog StrovanBox answer no\n" : "") +
         "command 32117\n"
         "stop\n";
}

class FrameChoiceInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string strovan = testsupport::InstallationDir() + "/ZarvoWin32/Strovan/";
    for (const char* file : {"Hubrix.Dll", "Datora.Dll"})
      if (!SymbolEditorRunExists(strovan + file)) GTEST_SKIP() << file << " is not built";
    root_.CopyInstallation();
    std::filesystem::create_directories(root_.Host("ZarvoWin32/Data"));
    root_.WriteFile("ZarvoWin32/Zarvo.ini", "[system]\nStandard=*\n[User]\nName=Kiss Anna\nPassword=No\n");
  }

  int Run(const std::string& script) {
    root_.WriteFile("test.script", script);
    host::HostOptions options;
    options.root = root_.path();
    options.scriptPath = root_.Host("test.script");
    out_.str("");
    err_.str("");
    return host::RunHost(options, out_, err_);
  }

  testsupport::ScratchRoot root_;
  std::ostringstream out_, err_;
};

TEST_F(FrameChoiceInTheHost, TheChosenFrameIsSavedWithTheCircuitSymbol) {
  ASSERT_EQ(Run(FrameChoiceScript(true)), host::kExitOk) << err_.str() << out_.str();
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", 0), 0);
  int16_t frame = 0;
  DataBaseJellemzoRead(30, 1, 1, &frame, 1);
  DataBaseUnitClose(30);
  EXPECT_EQ(frame, 1) << "the circuit symbol's attribute value is the chosen frame's number";
}

// The closing command refused (its question left unanswered): nothing the script holds can close
// the window any more; the host closes it after a grace time and the run fails at the command,
// naming the window, rather than waiting for ever.
TEST_F(FrameChoiceInTheHost, AWindowLeftOpenByTheLastCommandFailsTheRun) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Run(FrameChoiceScript(false)), host::kExitScriptFailed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  const std::string said = err_.str() + out_.str();
  EXPECT_NE(said.find("stayed open after the last queued command"), std::string::npos) << said;
  EXPECT_NE(said.find("WorkSpace...: "), std::string::npos) << said;
}

// A cabinet in the workspace: its front view drawn, a named view added from the strip's placeholder
// tab and renamed "Belső", the plate plan put on it from the tab menu, saved; then the symbol
// choice's page view shows its data card and OK asks for its view in the views window.
using CabinetInTheHost = FrameChoiceInTheHost;

TEST_F(CabinetInTheHost, TheNamedViewCarriesThePlanAndTheCardAndTheViewsWindowShowIt) {
  const std::string script =
      "clock 2024-02-12 10:00:00\n"
      "strict on\n"
      "start\n"
      "dialog ApplDialogBox click 1105 answer ok\n"
      "dialog StrovanBox answer ok\n"
      "editor-command 20102\n"
      "dialog SetSzimbolNameBox text 20108 \"Szekr\xc3\xa9ny A\" answer ok\n"
      "editor-command 20120\n"
      "dialog ElrendezBox text 32101 \"400\" text 32102 \"2000\" text 32103 \"600\" answer ok\n"
      "editor-command 360 0 0 600 2000\n"
      "dialog SetBoardWiewNameBox text 1617 \"Bels\xc5\x91\" answer ok\n"
      "editor-window ZarvoPageTool click 150 8\n"
      "menu 1641\n"
      "dialog Lemez_KivagasTerv_Box answer ok\n"
      "editor-window ZarvoPageTool right 130 8\n"
      "editor-window ZarvoPageTool paint C:\\ZarvoWin32\\Tmp\\Tabs.svg\n"
      "editor-svg C:\\ZarvoWin32\\Tmp\\Plan.svg display\n"
      "editor-command 1003\n"
      "editor-command 20101\n"
      "dialog StrovanBox answer no\n"
      "dialog SzimbolSelectBox click 32115\n"
      "dialog SymbolSelectList_Box paint 1651 C:\\ZarvoWin32\\Tmp\\Cards.txt answer ok\n"
      "dialog ElemToolDlg paint 14010 C:\\ZarvoWin32\\Tmp\\Views.svg select 14010 1 answer ok\n"
      "editor-command 21002\n"
      "command 32117\n"
      "call DatoraFacility.Dll DatoraSymbolSegmentInt 5 1 10 6 = 1\n"
      "call DatoraFacility.Dll DatoraSymbolSegmentByte 5 1 10 10 = 66\n"
      "call DatoraFacility.Dll DatoraSymbolSegmentByte 5 1 10 14 = 245\n"
      "call DatoraFacility.Dll DatoraSymbolSegmentByte 5 1 10 52066 = 2\n"
      "call DatoraFacility.Dll DatoraSymbolSegmentLength 5 1 11 = 0\n"
      "stop\n";
  ASSERT_EQ(Run(script), host::kExitOk) << err_.str() << out_.str();
  // The card's lines as painted (UTF-8): the cabinet's data and its one named view.
  const std::string cards = SymbolEditorRunReadAll(root_.Host("ZarvoWin32/Tmp/Cards.txt"));
  EXPECT_NE(cards.find("Szekr\xc3\xa9ny A\n"), std::string::npos) << cards;
  EXPECT_NE(cards.find("X-B-00001\n"), std::string::npos) << cards;
  EXPECT_NE(cards.find("N\xc3\xa9zetek:\n1\n"), std::string::npos) << cards;
  // The plan's view: its tab green as the current one, its row in the views window light green
  // with the plan's lines, the plan drawn on the view.
  EXPECT_NE(SymbolEditorRunReadAll(root_.Host("ZarvoWin32/Tmp/Tabs.svg")).find("fill=\"#ceffce\""), std::string::npos);
  const std::string views = SymbolEditorRunReadAll(root_.Host("ZarvoWin32/Tmp/Views.svg"));
  EXPECT_NE(views.find("fill=\"#d0f0d0\""), std::string::npos) << views;
  EXPECT_NE(views.find(">Bels\xc5\x91<"), std::string::npos) << views;
  EXPECT_NE(views.find("Lemez kiv\xc3\xa1g\xc3\xa1sterv"), std::string::npos) << views;
  EXPECT_NE(SymbolEditorRunReadAll(root_.Host("ZarvoWin32/Tmp/Plan.svg")).find("<polyline"), std::string::npos);
}

// The frames, the designation code, the group and the where-used check in one go: a frame of
// 10 x 20 with a point at its top and bottom middle (the new frame's two default points clicked
// away), a circuit symbol that takes it, the code "K" and the new group "Rel�k", then the frame's
// delete shows the symbol among its users and keeps the frame. The frame's repainted sheet shows
// the rectangle, the two point circles and their numbers.
TEST_F(FrameChoiceInTheHost, AFramedCircuitSymbolWithItsCodeAndGroupKeepsItsFrameFromDeletion) {
  const std::string script =
      "clock 2024-02-12 10:00:00\n"
      "strict on\n"
      "start\n"
      "dialog ApplDialogBox click 1101 answer ok\n"
      "dialog StrovanBox answer ok\n"
      "editor-command 20102\n"
      "dialog SetSzimbolNameBox text 20108 \"K10x20\" answer ok\n"
      "editor-command 20117 -5 -10 5 10\n"
      "editor-command 20115 0 5 0 -5\n"
      "editor-command 20115 0 10 0 -10\n"
      "editor-command 1003\n"
      "editor-command 21002\n"
      "dialog StrovanBox answer no\n"
      "command 32117\n"
      "stop\n"
      "start\n"
      "dialog ApplDialogBox click 1102 answer ok\n"
      "editor-command 20102\n"
      "dialog SetSzimbolNameBox text 20108 \"Ny\xc3\xadt\xc3\xb3\" answer ok\n"
      "editor-command 20117\n"
      "dialog SzimbolSelectBox click 31000\n"
      "editor-pick 1511 0\n"
      "dialog SzimbolTervBox text 1512 \"K\" answer ok\n"
      "editor-command 1643\n"
      "dialog SzimbolToGroupBox click 1614 select 1615 0 answer ok\n"
      "dialog SzimbolGroupBox text 1614 \"Rel\xc3\xa9k\" answer ok\n"
      "editor-command 1003\n"
      "editor-command 21002\n"
      "dialog StrovanBox answer no\n"
      "command 32117\n"
      "stop\n"
      "start\n"
      "dialog ApplDialogBox click 1101 answer ok\n"
      "editor-svg C:\\ZarvoWin32\\Tmp\\Frame.svg display\n"
      "editor-command 20107\n"
      "dialog IsAppendElemBox shows 31102 \"Ny\xc3\xadt\xc3\xb3\" greyed 1 answer cancel\n"
      "editor-command 21002\n"
      "command 32117\n"
      "stop\n";
  ASSERT_EQ(Run(script), host::kExitOk) << err_.str() << out_.str();
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", 0), 0);
  std::vector<char> buffer(4096);
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(30, 2, 1, 1, buffer.data(), static_cast<int>(buffer.size()), &length), 0);
  EXPECT_EQ(length, 1642) << "the frame is still there";
  int16_t points = 0;
  memcpy(&points, buffer.data(), sizeof points);
  EXPECT_EQ(points, 2);
  int16_t frame = 0;
  DataBaseJellemzoRead(30, 1, 1, &frame, 1);
  EXPECT_EQ(frame, 1);
  ASSERT_GE(DataBaseSegmensRead(30, 1, 1, 2, buffer.data(), static_cast<int>(buffer.size()), &length), 0);
  ASSERT_EQ(length, 6) << "one code";
  EXPECT_STREQ(buffer.data() + 2, "K");
  ASSERT_GE(DataBaseSegmensRead(30, 1, 1, 3, buffer.data(), static_cast<int>(buffer.size()), &length), 0);
  ASSERT_EQ(length, 10);
  EXPECT_EQ(buffer[0], 1) << "group 0";
  ASSERT_GE(DataBaseSegmensRead(30, 0, 1, 3, buffer.data(), static_cast<int>(buffer.size()), &length), 0);
  EXPECT_STREQ(buffer.data(), "Rel\xe9k");
  DataBaseUnitClose(30);
  const std::string svg = SymbolEditorRunReadAll(root_.Host("ZarvoWin32/Tmp/Frame.svg"));
  EXPECT_NE(svg.find("points=\"-5,25 -5,5 5,5 5,25 -5,25\""), std::string::npos) << "the rectangle: " << svg;
  EXPECT_NE(svg.find(">:1</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">:2</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<polyline points=\"0.75,5 "), std::string::npos) << "the circle of the top point";
  EXPECT_NE(svg.find("<polyline points=\"0.75,25 "), std::string::npos) << "the circle of the bottom point";
}

}  // namespace
