// The logical clipboard between two runs of the stand-in host on one installation tree (the
// clipboard lives in the tree): the first run marks the block of plan A's page (its cells in
// mounting place "+MOT", a bus-wire run of "L7" in group "Power" and a terminal of an "Acme" strip)
// and copies it (8001); the second run, on the field with plan B's tables, which have none of
// them, pastes it with the insert settings box (8004), confirms the box, places the block on a free
// cell and ends the command. B gets the place, the group, the bus wire and the strip with A's
// identifiers, and the placed cells carry B's numbers.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class LogicalClipboardInTheHost : public HostRun {};

TEST_F(LogicalClipboardInTheHost, ABlockCopiedInOneRunIsPastedWithSettingsInTheNext) {
  int result = Run(
      FacilityRun({"SchemoraMakeBlockTablesPage"}) +
      // The block: columns 10..14, rows 20..24.
      "command 25002\n"
      "click 50 145\n"
      "click 70 125\n"
      "command 8001\n"
      "expect-file C:\\ZarvoWin32\\Tmp\\Clipboard.dat\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  out.str("");
  err.str("");
  result = Run(
      "clock 2024-02-12 11:00:00\n"
      "strict on\n"
      "start\n"
      "call SchemoraFacility.Dll SchemoraMakeBlockTablesPlanB = 0\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "dialog BlokkSetPasteBox answer ok\n"
      "command 8004\n"
      // Placed at cell (40, 45): 30 columns and 21 rows on.
      "click 200 20\n"
      "dialog BlocksPositionBox answer ok\n"
      "click 200 20\n"
      "escape\n" +
      kBlockAt4045Checked +
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
