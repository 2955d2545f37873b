// The strip-wide changes in the stand-in host: on a facility whose field holds three numbered
// terminals on strip 1 of mounting place 1 with the connection lists the terminal strip analysis
// leaves, the user renumbers the strip (an empty position before the first terminal, 16005) and
// then sends its last terminal to strip 2 without its wires (16004); the cells and the stored
// strips show both. The terminal search (13041) then frames the first terminal.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class StripChangesInTheHost : public HostRun {};

TEST_F(StripChangesInTheHost, RenumberingAndAStripChangeReachTheSheetAndTheConnectionList) {
  const int result = Run(std::string(kTerminalStripsRun) +
      "call Schemora.Dll SchemoraCellWord 1 10 9 = 0x114\n"
      // An empty position before the first terminal; OK applies it through the summary box.
      "dialog SorkapocsLecSorszamBox select 1652 0 click 1614 click 1 answer cancel\n"
      "dialog QuestionForBarBox answer 1\n"
      "command 16005\n"
      "call Schemora.Dll SchemoraCellWord 1 10 9 = 0x215\n"
      "call Schemora.Dll SchemoraCellWord 1 11 9 = 0x315\n"
      "call Schemora.Dll SchemoraCellWord 1 12 9 = 0x415\n"
      // The last terminal to strip 2 (row 1 of the target strip box), without its wires.
      "dialog SorkapocsLecCsereBox select 1652 3 click 1828 click 1 answer cancel\n"
      "dialog SorkapocsLecCsere select 10207 1 answer ok\n"
      "dialog QuestionForBarBox answer 1\n"
      "command 16004\n"
      "call Schemora.Dll SchemoraCellWord 1 10 9 = 0x215\n"
      "call Schemora.Dll SchemoraCellWord 1 11 9 = 0x315\n"
      "call Schemora.Dll SchemoraCellWord 1 12 9 = 0x40114\n"
      "call Schemora.Dll SchemoraStoredStripCount 1 = 3\n"
      "call Schemora.Dll SchemoraStoredStripByte 1 1 0 = 0\n"
      "call Schemora.Dll SchemoraStoredStripByte 1 2 3 = 2\n"
      "call Schemora.Dll SchemoraStoredStripByte 1 3 31 = 11\n"
      "call Schemora.Dll SchemoraStoredStripCount 2 = 1\n"
      "call Schemora.Dll SchemoraStoredStripByte 2 1 31 = 12\n"
      "call Schemora.Dll SchemoraStoredStripByte 2 1 3 = 2\n"
      "call Schemora.Dll SchemoraStripFlagMask 3 = 1\n"
      "call Schemora.Dll SchemoraStripFlagMask 2 = 3\n"
      // The terminal search: strip 1, its first terminal (row 1 after the empty position), its
      // connection; the terminal is framed on its page.
      "dialog SorkapocsKeresBox select 10207 0 select 1652 1 select 1828 0 answer ok\n"
      "command 13041\n"
      "call Schemora.Dll SchemoraCountHighlightMarkers 5 = 1\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  EXPECT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
