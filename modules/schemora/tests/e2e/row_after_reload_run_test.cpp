// A three-part row placed after the module was closed and started again while its library stayed
// loaded (here the test holds it, as any second holder would): the new load starts with the
// placement turn and part choice of a fresh module, not with those the last placement of the
// earlier load left (M1's part turned up), so the row still runs to the right from the click with
// part 1 first.
#include <windows.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

// M1's first part placed turned up (20011) at cell (20, 24), then the module closed and started
// again.
const char kTurnedPartThenReload[] =
    "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
    "command 13027\n"
    "click 100 125\n"
    "dialog SzimbolPozicioBox click 20011 click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 100 125\n"
    "call Schemora.Dll SchemoraCellWord 1 20 24 = 0x202\n"
    "command 1003\n"
    "command 31999\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n";

// M2's three contacts chosen in order and placed as one row at the click (cell (20, 9)).
const char kThreeContactRow[] =
    "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 1 click 31000 hold ctrl click 31001 click 31002 release "
    "click 2102\n"
    "dialog MultiDevicePartPlacingBox click 32102 click 1\n"
    "command 13027\n"
    "click 100 200\n"
    "dialog SzimbolPozicioBox click 1\n"
    "dialog NewKeszulekMegadBox click 2\n"
    "click 100 200\n"
    "call Schemora.Dll SchemoraCellWord 1 20 9 = 0x402\n"
    "call Schemora.Dll SchemoraCellWord 1 22 9 = 0x404\n"
    "call Schemora.Dll SchemoraCellWord 1 24 9 = 0x406\n"
    "command 1003\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

class RowAfterReloadInTheHost : public HostRun {};

TEST_F(RowAfterReloadInTheHost, TheRowOfANewLoadRunsRightWithPartOneFirst) {
  HMODULE held = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\Schemora.Dll");
  ASSERT_NE(held, nullptr);
  root.WriteFile("test.script", std::string(kThreeContactPageRun) + kTurnedPartThenReload + kThreeContactRow);
  host::HostOptions options;
  options.root = root.path();
  options.scriptPath = root.Host("test.script");
  const int result = host::RunHost(options, out, err);
  FreeLibrary(held);
  EXPECT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
