// The cable marks in an area in the stand-in host: three marks of field 2 on the wire page of field
// 1, two of them inside the rectangle of command 10113; "KabelTerModBox" with the field switch on
// gives them the page's field 1, which clears their unfixed cable and core numbers; the third is
// left alone. Command 26009 then frames the one mark of another field than the current one.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class CableAreaInTheHost : public HostRun {};

TEST_F(CableAreaInTheHost, TheAreaGivesTwoMarksThePageFieldAndTheOtherFieldSearchFramesTheThird) {
  const std::string script =
      FacilityRun({"SchemoraMakeWirePage"}) +
      // Marks of field 2, cable 5, core 1 at cells (40, 20), (42, 20) and (60, 20).
      "call Schemora.Dll SchemoraSetCellWord 0 40 20 0x20001 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 1 40 20 0x1f8 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 2 40 20 0x04028200 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 0 42 20 0x20001 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 1 42 20 0x1f8 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 2 42 20 0x04028200 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 0 60 20 0x20001 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 1 60 20 0x1f8 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 2 60 20 0x04028200 = 1\n"
      "command 10113\n"
      "click 195 150\n"
      "dialog KabelTerModBox click 22023 answer ok\n"
      "click 215 140\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 2 40 20 = 0x02000000\n"
      "call Schemora.Dll SchemoraCellWord 2 42 20 = 0x02000000\n"
      "call Schemora.Dll SchemoraCellWord 2 60 20 = 0x04028200\n"
      "dialog KabelMezoKeresesBox click 26009\n"
      "command 26009\n"
      "call Schemora.Dll SchemoraCountCableMarkMarkers = 1\n"
      // Leaving the module, so that it goes with the run.
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  const int result = Run(script);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
