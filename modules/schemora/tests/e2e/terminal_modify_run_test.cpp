// The terminal modification and the terminal area in the stand-in host: beside the terminal the
// strips run left at cell (10, 9), two more are placed at (11, 9) and (12, 9); a rectangle over
// the three numbers them 1, 2, 3 in "SorkapocsTerModBox"; the first gets the designation text
// "K1" and the construction state "Meglévő......." in "SorkapocsModositBox". The cells, the text
// record on its layer, the search for numbered terminals (22103), the sheet and User.ini
// [TerminalArea] show the result.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class TerminalModifyInTheHost : public HostRun {};

TEST_F(TerminalModifyInTheHost, AreaNumberingAndTheDesignationTextAreStored) {
  const int result = RunAndDrawSheet(
      "clock 2024-02-12 10:00:00\n"
      "strict on\n"
      "start\n"
      "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
      "call SchemoraFacility.Dll SchemoraMakeTerminalPage = 0\n"
      // The junction list of field 1 with one point at (10, 9) of page 1.
      "call SchemoraFacility.Dll SchemoraMakeJunctionList = 0\n"
      "stop\n"
      "start\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "dialog SorkapocsValasztBox click 10303 select 1652 0 select 10207 0 check 1511 1 answer ok\n"
      "command 13024\n"
      "click 50 200\n"
      "click 50 200\n"
      "click 55 200\n"
      "click 55 200\n"
      "click 60 200\n"
      "click 60 200\n"
      "escape\n"
      // The rectangle over the three, numbered along the row.
      "command 13034\n"
      "click 45 205\n"
      "dialog SorkapocsTerModBox click 10211 answer ok\n"
      "click 65 195\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 1 10 9 = 0x115\n"
      "call Schemora.Dll SchemoraCellWord 1 11 9 = 0x215\n"
      "call Schemora.Dll SchemoraCellWord 1 12 9 = 0x315\n"
      // The first terminal's designation text and construction state.
      "command 10109\n"
      "click 50 200\n"
      "dialog SorkapocsModositBox text 1656 K1 select 10410 1 answer ok\n"
      "click 50 200\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 1 10 9 = 0x115\n"
      "call Schemora.Dll SchemoraCellWord 2 10 9 = 0x10000000\n"
      "call Schemora.Dll SchemoraTerminalTextOnNameLayer 10 9 = 1\n"
      // The junction point at (10, 9) chosen in the search.
      "dialog AtkotesKeresBox select 1652 0 answer ok\n"
      "command 16002\n"
      "call Schemora.Dll SchemoraCountHighlightMarkers 4 = 1\n"
      // The numbered terminals framed at once.
      "command 22103\n"
      "call Schemora.Dll SchemoraCountHighlightMarkers 5 = 3\n", "TerminalModify");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = SheetSvg("TerminalModify");
  EXPECT_NE(svg.find(">K1<"), std::string::npos);
  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(ini.find("[TerminalArea]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Numbering=+"), std::string::npos) << ini;
  EXPECT_NE(ini.find("NumberingStart=4"), std::string::npos) << ini;
}

}  // namespace
