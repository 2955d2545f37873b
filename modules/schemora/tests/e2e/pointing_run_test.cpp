// Editing on the sheet by pointing in the stand-in host: on the bus-wire facility page, a run
// drawn by 13023 and a page connection element made by a wire of 13022; 10104 on a run cell puts
// the bus wire's label there, 16006 on the element writes the name "X1" typed into the name
// dialog, and with the element linked, 10101 shows over it the cursor that follows the link.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class PointingInTheHost : public HostRun {};

TEST_F(PointingInTheHost, ALabelANameAndTheFollowingCursorOfAnElement) {
  const int result = RunAndDrawSheet(
      std::string(kBusWireRunAndElement) +
      // The label on the run cell (26, 10), sheet point (130, 195).
      "command 10104\n"
      "click 130 195\n"
      "click 130 195\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 1 26 10 = 0x1fe\n"
      "call Schemora.Dll SchemoraCellWord 0 26 10 = 0x1\n"
      // The element's name.
      "command 16006\n"
      "click 200 45\n"
      "dialog ConnectNameBox text 1656 \"X1\" answer ok\n"
      "click 200 45\n"
      "escape\n"
      // The element linked to field 1, page 2, cell (20, 20): 10101 over it shows "GoDown".
      "call Schemora.Dll SchemoraSetCellWord 2 40 40 0x14140101 = 1\n"
      "command 10101\n"
      "move 200 45\n"
      "call Schemora.Dll SchemoraPointingCursor = 5\n"
      "escape\n", "Pointing");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = SheetSvg("Pointing");
  ASSERT_FALSE(svg.empty());
  const std::vector<std::string> texts = SvgTexts(svg);
  EXPECT_EQ(Count(texts, "L1"), 2u) << "the run's first label and the one put on by 10104";
  EXPECT_EQ(Count(texts, "X1"), 1u) << "the element's name";
}

}  // namespace
