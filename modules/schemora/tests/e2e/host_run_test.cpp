// The circuit module in the stand-in host with the real central library, on a facility made by
// the facility library: the user signs in, loads the module from the subsystem menu (32106), the
// module opens page 1, cells are written through the module's accessors and the page is saved,
// the module is unloaded (31999) and loaded again, and the cells read back the same. The sheet is
// written as SVG.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class SchemoraInTheHost : public HostRun {};

TEST_F(SchemoraInTheHost, CellsSurviveUnloadAndReload) {
  const int result = Run(
                 "clock 2024-02-12 10:00:00\n"
                 "strict on\n"
                 "start\n"
                 // The facility is made while the central library runs (it scrambles with the
                 // library's own call); the system opens it at its next start.
                 "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                 "stop\n"
                 "start\n"
                 "command 32106\n"
                 "call Schemora.Dll SchemoraModuleReady = 1\n"
                 "call Schemora.Dll SchemoraCurrentPage = 1\n"
                 "call Schemora.Dll SchemoraSetCellWord 0 10 20 0x10000\n"
                 "call Schemora.Dll SchemoraSetCellWord 3 10 20 0x22\n"
                 "call Schemora.Dll SchemoraSetCellWord 4 10 20 0x3231\n"
                 "call Schemora.Dll SchemoraSetCellWord 2 79 49 0x80000001\n"
                 "command 1003\n"
                 "command 31999\n"
                 "command 32106\n"
                 "call Schemora.Dll SchemoraModuleReady = 1\n"
                 "call Schemora.Dll SchemoraCellWord 0 10 20 = 0x10000\n"
                 "call Schemora.Dll SchemoraCellWord 3 10 20 = 0x22\n"
                 "call Schemora.Dll SchemoraCellWord 4 10 20 = 0x3231\n"
                 "call Schemora.Dll SchemoraCellWord 2 79 49 = 0x80000001\n"
                 "svg C:\\ZarvoWin32\\Tmp\\Sheet.svg\n"
                 "command 31999\n"
                 "expect-file C:\\ZarvoWin32\\Tmp\\Sheet.svg\n"
                 // The shut-down asks whether to keep the open project.
                 "dialog StrovanBox answer ok\n");
  EXPECT_EQ(result, host::kExitOk) << err.str() << out.str();
  EXPECT_TRUE(root.Exists("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Dat"));
  // The module's start gave the new user a copy of the project settings.
  EXPECT_TRUE(root.Exists("ZarvoWin32/UserSettings/Project.Sta"));
}

// The module opens a page stored with wires, a terminal, a bus wire with reference targets, a page
// connection, a library symbol and a mounting-place border; the host repaints it ("svg <path>
// display") and the module's redraw draws the grid into the display list.
TEST_F(SchemoraInTheHost, ARepaintDrawsTheStoredPageThroughTheModulesRedraw) {
  const int result = Run(
                 FacilityRun({"SchemoraMakeFixturePage"}) +
                 "svg C:\\ZarvoWin32\\Tmp\\Redraw.svg display\n"
                 "command 31999\n"
                 "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Redraw.svg"));
  ASSERT_FALSE(svg.empty());
  const std::vector<std::string> lines = Polylines(svg);
  // Sheet y 260 - y; terminal circle radius 0.75 (the project's default).
  EXPECT_EQ(Count(lines, "50,115 99.25,115"), 1u) << "row 20 up to the terminal, one line for ten cells";
  EXPECT_EQ(Count(lines, "100.75,115 175,115"), 1u) << "from the terminal to the page connection";
  EXPECT_EQ(Count(lines, "50,190 150,190"), 1u) << "the bus wire";
  for (const char* border : {"225,65 350,65", "225,165 350,165", "225,65 225,165", "350,65 350,165"})
    EXPECT_EQ(Count(lines, border), 1u) << "the place border " << border;
  // The library symbol at (15, 42), sheet point (75, 35): its contact from 5 below to 5 above the
  // point, and its two connection points (filled circles, each starting at x + r) at its ends.
  EXPECT_EQ(Count(lines, "75,230 75,226.5"), 1u) << "the library symbol's contact";
  EXPECT_EQ(Count(lines, "75,223 75,220"), 1u) << "the library symbol's contact";
  for (const char* point : {"<polygon points=\"75.75,230 ", "<polygon points=\"75.75,220 "})
    EXPECT_NE(svg.find(point), std::string::npos) << "a connection point at the contact's end: " << point;
  size_t unitSteps = 0;
  for (const std::string& l : lines) unitSteps += std::regex_match(l, std::regex("(\\d+),115 (\\d+),115")) &&
                                                  std::stod(l.substr(l.find(' ') + 1)) - std::stod(l) == 5;
  EXPECT_EQ(unitSteps, 0u) << "no line per cell";
  const std::vector<std::string> texts = SvgTexts(svg);
  EXPECT_EQ(Count(texts, ":12"), 1u) << "the terminal's number";
  EXPECT_EQ(Count(texts, "3/9"), 1u) << "the bus wire's start reference";
  EXPECT_EQ(Count(texts, "4/13"), 1u) << "its end reference";
  EXPECT_NE(svg.find("<polygon"), std::string::npos) << "the terminal's filled circle";
}

// Plan marks through the real central library: marker 0 chosen in "Markered_SetBox", a rectangle
// marked on page 1 (its mark word gets bit 2, the sheet shows the fills), the page's marks deleted
// (the word is 0 again).
TEST_F(SchemoraInTheHost, MarkerZeroMarksAndDeletesAPage) {
  const int result = Run(
                 FacilityRun({}) +
                 "dialog Markered_SetBox click 32102 click 1\n"
                 "command 31724\n"
                 "command 31725\n"
                 "click 10 10\n"
                 "click 60 40\n"
                 "escape\n"
                 "call Hubrix.Dll HubrixComputePageMarkerMask 0 = 4\n"
                 "svg C:\\ZarvoWin32\\Tmp\\Marked.svg\n"
                 "command 31734\n"
                 "call Hubrix.Dll HubrixComputePageMarkerMask 0 = 0\n"
                 "command 31999\n"
                 "dialog StrovanBox answer ok\n");
  EXPECT_EQ(result, host::kExitOk) << err.str() << out.str();
  EXPECT_NE(ReadAll(root.Host("ZarvoWin32/Tmp/Marked.svg")).find("polygon"), std::string::npos)
      << "the mark's fills are drawn";
}

// A project database that is no database (garbage in its place): the module's opening shows the
// failed version check with the file named and what the user can do.
TEST_F(SchemoraInTheHost, ADamagedProjectDatabaseIsNamedWithWhatTheUserCanDo) {
  ASSERT_EQ(Run("clock 2024-02-12 10:00:00\n"
                "start\n"
                "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                "call SchemoraFacility.Dll SchemoraMakePotentialWirePage = 0\n"),
            host::kExitOk)
      << err.str() << out.str();
  root.WriteFile("ZarvoWin32/Projects/Demo.All/Demo.sqlite", std::string(3000, 'g'));
  const int result = Run("clock 2024-02-12 10:00:00\n"
                         "start\n"
                         "box ok \"Database version check error\"\n"
                         "command 32106\n"
                         "expect-box C:\\ZarvoWin32\\Projects\\Demo.All\\Demo.sqlite is damaged or is no database of "
                         "this system. Put the file back from a backup of the project\n"
                         "command 31999\n");
  EXPECT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
