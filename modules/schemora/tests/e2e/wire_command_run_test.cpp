// The wire connection command in the stand-in host: on a facility whose page 1 has a terminal in
// each of two mounting places, the user starts command 13022 and clicks the two terminals; the
// page is saved, the module unloaded and loaded again, and the grid holds the wire and its one
// cable mark; the repainted sheet shows both.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class WireCommandInTheHost : public HostRun {};

TEST_F(WireCommandInTheHost, AWireBetweenTwoPlacesIsStoredWithItsCableMarkAndDrawn) {
  const int result = RunAndDrawSheet(
      FacilityRun({"SchemoraMakeWirePage"}) +
      // The terminals at cells (10, 20) and (30, 20): sheet points (50, 145) and (150, 145). Each
      // point is taken by the grid input's Point item and then by the command's step: two clicks.
      "command 13022\n"
      "click 50 145\n"
      "click 50 145\n"
      "click 150 145\n"
      "click 150 145\n"
      "escape\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      // The wire's direction flags, ends to ends.
      "call Schemora.Dll SchemoraCellWord 3 10 20 = 0x2\n"
      "call Schemora.Dll SchemoraCellWord 3 20 20 = 0x2\n"
      "call Schemora.Dll SchemoraCellWord 3 29 20 = 0x2\n"
      "call Schemora.Dll SchemoraCellWord 3 30 20 = 0x0\n"
      // The cable mark on the edge of place 1: element and origin on the place's cell, code 504,
      // the field of place 1 in LOG_Wire; the edge of place 2 has none.
      "call Schemora.Dll SchemoraCellWord 0 15 20 = 0x20007\n"
      "call Schemora.Dll SchemoraCellWord 1 15 20 = 0x1f8\n"
      "call Schemora.Dll SchemoraCellWord 2 15 20 = 0x2000000\n"
      "call Schemora.Dll SchemoraCellWord 1 25 20 = 0x0\n", "Wire");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = SheetSvg("Wire");
  ASSERT_FALSE(svg.empty());
  const std::vector<std::string> lines = Polylines(svg);
  auto has = [&](const char* points) {
    for (const std::string& l : lines)
      if (l == points) return true;
    return false;
  };
  EXPECT_TRUE(has("50.75,115 149.25,115")) << "one line from terminal to terminal, shortened by the terminal circles";
  // A mark without a cable shows the project's default cable text (none in a new project) and its
  // leader along the wire at cell (15, 20), in the own field's cable mark colour.
  EXPECT_TRUE(has("74,115 76,115")) << "the cable mark's leader";
  EXPECT_NE(svg.find("<polyline points=\"74,115 76,115\" fill=\"none\" stroke=\"#00a000\""), std::string::npos);
}

}  // namespace
