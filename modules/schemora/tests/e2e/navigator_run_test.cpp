// The navigator in the stand-in host: on the new-device facility the user places part 1 of "M1"
// (terminals "10" and "11") on page 1 at cell (20, 24); the navigator's text "Demo =ME001 -M1 :10"
// then frames that part on page 1, and a device that is not there is named in message 1508, once:
// the central library's navigator link delivers each text to the module once.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class NavigatorInTheHost : public HostRun {
 protected:
  // The new-device facility with field 1 planned in the project's field descriptions (and a
  // second field beside it) and facility "ME2" beside it.
  static std::string NavigatorFacilityRun() {
    std::string run = kNewDevicePageRun;
    run.insert(run.find("stop\n"),
               "call SchemoraFacility.Dll SchemoraMakeCableSearchFields = 0\n"
               "call SchemoraFacility.Dll SchemoraMakeNavigatorSecondFacility = 0\n");
    return run;
  }
};

TEST_F(NavigatorInTheHost, TheDesignationFramesTheTerminalOnItsPage) {
  const int result = Run(NavigatorFacilityRun() + kPlaceM1PartOne +
      "navigator 2049 Demo =ME001 -M1 :10\n"
      "call Schemora.Dll SchemoraCurrentPage = 1\n"
      "call Schemora.Dll SchemoraCountHighlightMarkers 1 = 1\n"
      "svg C:\\ZarvoWin32\\Tmp\\Navigator.svg display\n"
      "dialog StrovanBox answer ok\n"
      "navigator 2049 Demo =ME001 -M7 :10\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

// The navigator's own text naming facility "ME2", whose project store is there: the circuit module
// lets the host go, so that its commands reach it no more (the circuit plan settings, 10122, open
// no dialog).
TEST_F(NavigatorInTheHost, AnotherFacilitysTextClosesTheModule) {
  const int result = Run(NavigatorFacilityRun() +
      "navigator 2048 ME2 =ME002 -K1\n"
      "command 10122\n"
      "dialog StrovanBox answer ok\n"
      "stop\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
