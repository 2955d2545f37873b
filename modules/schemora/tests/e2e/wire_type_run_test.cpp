// The wire types in the stand-in host: the user opens the wire list (10550), copies the default
// type and names the copy "Cu 2.5mm2"; then draws a wire line of the new type (10551, the type
// chosen in "SetAramWireBox") from a terminal to a free cell, the free cell clicked twice. The
// sheet holds the line record of graphic type 800001 and shows the line; after saving, unloading
// and loading the module the field store's wire table has both types.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class WireTypeInTheHost : public HostRun {};

TEST_F(WireTypeInTheHost, ANewTypeIsKeptAndItsLineIsDrawn) {
  const int result = Run(
      FacilityRun({"SchemoraMakeWirePage"}) +
      "dialog AramWireListBox click 1614 text 32101 \"Cu 2.5mm2\" answer ok\n"
      "command 10550\n"
      "call Schemora.Dll SchemoraWireTypeCount = 2\n"
      "dialog SetAramWireBox select 32100 1 answer ok\n"
      "command 10551\n"
      // The terminal at cell (10, 20) is the sheet point (50, 145); the free cell (20, 30) the
      // point (100, 95). Each point is taken by the point input and then by the command's step.
      "click 50 145\n"
      "click 50 145\n"
      "click 100 95\n"
      "click 100 95\n"
      "click 100 95\n"
      "click 100 95\n"
      "escape\n"
      "call Schemora.Dll SchemoraCountLines 0 800001 = 1\n"
      "svg C:\\ZarvoWin32\\Tmp\\WireType.svg display\n"
      "command 1003\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "call Schemora.Dll SchemoraWireTypeCount = 2\n"
      "call Schemora.Dll SchemoraCountLines 0 800001 = 1\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/WireType.svg"));
  ASSERT_FALSE(svg.empty());
  bool found = false;
  for (const std::string& l : Polylines(svg)) found = found || l.find(",115 ") != std::string::npos;
  EXPECT_TRUE(found) << "the line from the terminal";
}

}  // namespace
