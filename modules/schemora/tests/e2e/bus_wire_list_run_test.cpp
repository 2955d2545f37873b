// The bus-wire list in the stand-in host: on a facility whose field has no bus wires yet, the user
// runs 10034, creates "[L1]" with 1614 in the name dialog, opens the groups dialog with 32114 and
// creates the group "Power" with 1303, and confirms all three dialogs. The module is unloaded and
// loaded again: the field's bus-wire table holds "[L1]" and "Power".
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class BusWireListInTheHost : public HostRun {};

TEST_F(BusWireListInTheHost, ABusWireAndAGroupAreStoredInTheField) {
  const int result = Run(
      FacilityRun({}) +
      "dialog KorvezetekListaBox click 1614 click 32114 answer ok\n"
      "dialog KorvezetekNevBox text 10033 [L1] answer ok\n"
      "dialog BusWireGroupsBox click 1303 answer ok\n"
      "dialog NewBusWireGroupBox text 1656 Power answer ok\n"
      "command 10034\n"
      "command 31999\n"
      "command 32106\n"
      "call Schemora.Dll SchemoraModuleReady = 1\n"
      "call Schemora.Dll SchemoraLogBusWires = 1\n"
      "expect-log Bus wire 0: [L1]\n"
      "expect-log Bus-wire group 1: Power\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
