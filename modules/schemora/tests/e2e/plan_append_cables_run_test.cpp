// Plan append's cable set dialog in the stand-in host: after page 2 of "SRC" is copied into the
// demo facility's field, the control call opens "CableCopySetBox" over the cables of the copy; the
// dialog is moved and widened, the first copied cable gets the free number 10 in the number box
// and OK keeps it. The saved state's choices are read back through the control call, the painted
// list and User.ini's place and size of the dialog from the files.
#include <gtest/gtest.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

const std::string kCableSetRun = schemora_e2e::kAppendSourcePageCopied +
    "dialog CableCopySetBox settle place 40 30 size 1300 640 select 1828 2 click 22032 paint 1828 "
    "C:\\ZarvoWin32\\Tmp\\CableSet.svg click 1\n"
    "dialog KabelSorSzamBox settle select 1828 9 click 1\n"
    "call Schemora.Dll SchemoraAppendCableSet 0 0 = 1\n"
    // The first copied cable: number 10 chosen, no letter or field chosen, fixed by the user.
    "call Schemora.Dll SchemoraAppendCableChoice 0 0 = 10\n"
    "call Schemora.Dll SchemoraAppendCableChoice 0 1 = 0\n"
    "call Schemora.Dll SchemoraAppendCableChoice 0 2 = 0\n"
    "call Schemora.Dll SchemoraAppendCableChoice 0 4 = 10\n"
    "call Schemora.Dll SchemoraAppendCableChoice 1 0 = 0\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

class PlanAppendCablesInTheHost : public schemora_e2e::HostRun {};

TEST_F(PlanAppendCablesInTheHost, ANumberChosenInTheCableSetIsKeptWithTheDialogsPlace) {
  ASSERT_EQ(Run(kCableSetRun), host::kExitOk) << err.str() << out.str();
  const std::string painted = ReadAll(root.Host("ZarvoWin32/Tmp/CableSet.svg"));
  EXPECT_NE(painted.find("10.&lt;-"), std::string::npos) << "the chosen number, fixed by the user";
  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(ini.find("Kab-Point.X=40"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Kab-Point.Y=30"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Kab-Size.X=1300"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Kab-Size.Y=640"), std::string::npos) << ini;
}

}  // namespace
