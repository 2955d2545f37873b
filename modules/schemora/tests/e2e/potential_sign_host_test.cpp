// A potential sign in the stand-in host with the real central library: the facility's project
// database holds potential "L1" with the own prefix "X" before its name, and page 1 shows it at
// cell (30, 10) on a horizontal wire. The module opens the page, the host repaints it ("svg <path>
// display"), and the sign is drawn as "X-L1" in its frame above the wire.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class PotentialSignInTheHost : public HostRun {};

TEST_F(PotentialSignInTheHost, TheRepaintDrawsTheSignWithItsPrefix) {
  const int result = RunAndDrawSheet(
      FacilityRun({"SchemoraMakePotentialPage"}) +
      "call Schemora.Dll SchemoraSetPotentialModel 1 = 1\n"
      "call Schemora.Dll SchemoraCellWord 4 30 10 = 1\n", "Potential");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = SheetSvg("Potential");
  ASSERT_FALSE(svg.empty());
  // The text at its frame's centre: above the point (150, 195), that is sheet y 260 - 195 = 65,
  // by half the frame's height and the gap.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("<text [^>]*x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>X-L1</text>")))
      << svg;
  EXPECT_DOUBLE_EQ(std::stod(m[1]), 150);
  EXPECT_LT(std::stod(m[2]), 65);
  // The frame: a filled outline and its line around the text.
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
}

}  // namespace
