// The bus-wire connection and a page connection element in the stand-in host: on a facility whose
// field has two bus wires and page 1 a junction point, the user runs 13023, picks the first bus
// wire, clicks the two ends of a run and the label's place; draws a wire from the junction to a
// free cell with 13022, which ends there in a page connection element; opens that element's dialog
// with 10111 and cancels it. The page is saved, the module unloaded and loaded again: the grid
// holds the run, its label and the element, and the repainted sheet shows them.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class BusWireInTheHost : public HostRun {};

TEST_F(BusWireInTheHost, ARunItsLabelAndAPageConnectionAreStoredAndDrawn) {
  const int result = RunAndDrawSheet(
      std::string(kBusWireRunAndElement) +
      // The element's dialog, cancelled.
      "command 10111\n"
      "click 200 45\n"
      "dialog LapKapcsolatBox answer cancel\n"
      "click 200 45\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      // The run: slot 0 + 1, the bus flag and the direction to the right, but not on its last cell.
      "call Schemora.Dll SchemoraCellWord 3 10 10 = 0x112\n"
      "call Schemora.Dll SchemoraCellWord 3 29 10 = 0x112\n"
      "call Schemora.Dll SchemoraCellWord 3 30 10 = 0x0\n"
      // The label: code 510 and the element bit.
      "call Schemora.Dll SchemoraCellWord 1 20 10 = 0x1fe\n"
      "call Schemora.Dll SchemoraCellWord 0 20 10 = 0x1\n"
      // The page connection element at the wire's open end: code 506 with device number 1.
      "call Schemora.Dll SchemoraCellWord 1 40 40 = 0x3fa\n"
      "call Schemora.Dll SchemoraCellWord 0 40 40 = 0x20001\n", "BusWire");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = SheetSvg("BusWire");
  ASSERT_FALSE(svg.empty());
  const std::vector<std::string> lines = Polylines(svg);
  EXPECT_EQ(Count(lines, "50,65 150,65"), 1u) << "the bus-wire run in one line";
  EXPECT_EQ(Count(lines, "200,165 200,215"), 1u) << "the wire to the element";
  const std::vector<std::string> texts = SvgTexts(svg);
  EXPECT_EQ(Count(texts, "L1"), 1u) << "the label shows the bus wire's name";
  EXPECT_EQ(Count(texts, "?\?/?\?"), 1u) << "the unlinked element's text";
}

}  // namespace
