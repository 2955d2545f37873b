// The mounting places in the stand-in host: on the block facility's page the user defines the
// places "A1" (with panels) and "B2" (10014 and its new-place dialog), draws an area of B2 by two
// corners (13018 with the place chosen) and puts its identifier mark inside; the cells carry B2,
// the mark its cell code, the place table is stored with both places, and the sheet is written.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class MountingPlacesInTheHost : public HostRun {};

TEST_F(MountingPlacesInTheHost, TwoPlacesAreDefinedAndAnAreaOfTheSecondIsDrawnWithItsMark) {
  const int result = Run(std::string(kBlockPageRun) +
      "dialog SzerhelyMegadBox click 1614 click 1614 answer ok\n"
      "dialog SzerelesNameBox text 1656 A1 click 10214 answer ok\n"
      "dialog SzerelesNameBox text 1656 B2 answer ok\n"
      "command 10014\n"
      // Corners (90, 150) and (140, 100): columns 18..28, rows 19..29; the mark at cell (19, 21).
      "dialog SzerhelyKivBox select 10201 1 answer ok\n"
      "command 13018\n"
      "click 90 150\n"
      "click 140 100\n"
      "click 95 140\n"
      "click 95 140\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 0 23 24 = 0x8\n"
      "call Schemora.Dll SchemoraCellWord 1 19 21 = 0x1fc\n"
      "call Schemora.Dll SchemoraCellWord 0 30 24 = 0x0\n"
      "svg C:\\ZarvoWin32\\Tmp\\Places.svg display\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Tmp/Places.svg")));
}

}  // namespace
