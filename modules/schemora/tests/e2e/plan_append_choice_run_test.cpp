// Plan append's source chosen in the stand-in host as the append dialog's buttons will choose it:
// the facility "SRC" picked in the facility list, all its pages marked in the page box, and the
// bus-wire redirections pictured and confirmed. The saved append state is read back through the
// control call: the source facility and field, the marked pages and the automatic targets.
#include <gtest/gtest.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

const std::string kChoiceRun =
    schemora_e2e::kAppendSourceMade +
    "dialog ProjectSetForPlansAppendBox select 2006 \"OLD\" greyed 1 select 2006 \"SRC\" click 1\n"
    "dialog CLapKijelolBox click 2061 click 1\n"
    "dialog KorvezetekAtiranyitBox paint 10034 C:\\ZarvoWin32\\Tmp\\BusWireRedirections.svg click 1\n"
    "call Schemora.Dll SchemoraAppendChooseSource = 1\n"
    "call Schemora.Dll SchemoraAppendSourceState 0 0 = 1\n"
    "call Schemora.Dll SchemoraAppendSourceState 1 0 = 1\n"
    "call Schemora.Dll SchemoraAppendSourceState 2 0 = 3\n"
    "call Schemora.Dll SchemoraAppendSourceState 3 0 = 1\n"
    "call Schemora.Dll SchemoraAppendSourceState 3 1 = 0\n"
    "call Schemora.Dll SchemoraAppendSourceState 4 0 = 0\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

class PlanAppendChoiceInTheHost : public schemora_e2e::HostRun {};

TEST_F(PlanAppendChoiceInTheHost, TheSourceFacilityItsPagesAndTheBusWireTargetsAreChosen) {
  ASSERT_EQ(Run(kChoiceRun), host::kExitOk) << err.str() << out.str();
  const std::string painted = ReadAll(root.Host("ZarvoWin32/Tmp/BusWireRedirections.svg"));
  EXPECT_NE(painted.find(">L1<"), std::string::npos) << "the used bus wire's row";
  EXPECT_NE(painted.find(">[400V] ---&gt; (Csoport n\xc3\xa9lk\xc3\xbcl)<"), std::string::npos)
      << "its group goes with the automatic target, which has none";
  EXPECT_NE(painted.find("fill=\"#00007f\""), std::string::npos) << "the current row";
}

}  // namespace
