// The terminal strips in the stand-in host: on a facility whose page 1 is empty and whose field has
// mounting place 1, the user adds a strip-list entry (10041), places three terminals (13024),
// draws a jumper between the first two (13025) and deletes the third one and then the second one
// with its jumper through the links box (10118); the page is saved, the module unloaded and loaded
// again, and the grid, the sheet and the saved strip list show what is left.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class TerminalStripsInTheHost : public HostRun {};

TEST_F(TerminalStripsInTheHost, PlacedTerminalsAJumperAndTheirDeletionAreStored) {
  const int result = RunAndDrawSheet(
      FacilityRun({"SchemoraMakeTerminalPage"}) +
      // A new entry of the first function, saved with the list's OK.
      "dialog SorkapocsListaModBox click 1614 answer ok\n"
      "dialog SorkapocsFunkcioBox answer ok\n"
      "command 10041\n"
      // A terminal of the first row on strip 1, designation shown; cells (10, 9), (11, 9) and
      // (12, 9) at sheet points (50, 200), (55, 200) and (60, 200), each point clicked twice.
      "dialog SorkapocsValasztBox click 10303 select 1652 0 select 10207 0 check 1511 1 answer ok\n"
      "command 13024\n"
      "click 50 200\n"
      "click 50 200\n"
      "click 55 200\n"
      "click 55 200\n"
      "click 60 200\n"
      "click 60 200\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 1 10 9 = 0x14\n"
      "call Schemora.Dll SchemoraCellWord 1 11 9 = 0x14\n"
      "call Schemora.Dll SchemoraCellWord 1 12 9 = 0x14\n"
      // The jumper from the first terminal to the second: number 1 on the first sides of both.
      "command 13025\n"
      "click 50 200\n"
      "click 50 200\n"
      "click 55 200\n"
      "click 55 200\n"
      "escape\n"
      "call Schemora.Dll SchemoraCountLines 16 28001 = 1\n"
      "call Schemora.Dll SchemoraCellWord 2 10 9 = 0x80\n"
      "call Schemora.Dll SchemoraCellWord 2 11 9 = 0x80\n"
      "call Schemora.Dll SchemoraCellWord 2 12 9 = 0\n"
      // The third terminal has no link: deleted at once. The second one's jumper opens the box.
      "command 10118\n"
      "click 60 200\n"
      "click 60 200\n"
      "call Schemora.Dll SchemoraCellWord 1 12 9 = 0\n"
      "click 55 200\n"
      "dialog TerminalAddDeleteBox click 32101 click 32105 answer ok\n"
      "click 55 200\n"
      "escape\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "call Schemora.Dll SchemoraCellWord 1 10 9 = 0x14\n"
      "call Schemora.Dll SchemoraCellWord 2 10 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 0 11 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 1 11 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 2 11 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 3 11 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 4 11 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 0 12 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 1 12 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 2 12 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 3 12 9 = 0\n"
      "call Schemora.Dll SchemoraCellWord 4 12 9 = 0\n"
      "call Schemora.Dll SchemoraCountLines 16 28001 = 0\n"
      "call Schemora.Dll SchemoraStoredStripOrder 5 = 6\n", "Terminals");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = SheetSvg("Terminals");
  ASSERT_FALSE(svg.empty());
  // The remaining terminal's circle at cell (10, 9) and nothing drawn at the other two cells.
  size_t circles = 0;
  for (const std::string& l : Polylines(svg)) {
    if (l.rfind("50.75,60 ", 0) == 0) ++circles;
    EXPECT_NE(l.rfind("55.75,60 ", 0), 0u) << "a circle at cell (11, 9)";
    EXPECT_NE(l.rfind("60.75,60 ", 0), 0u) << "a circle at cell (12, 9)";
  }
  EXPECT_EQ(circles, 1u);
}

}  // namespace
