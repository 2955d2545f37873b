// The cable move in the stand-in host: the wire between places 1 and 2 of field 1 carries two
// cable marks, given cable 1 and cable 2 by the cable mark command (two parallel cables in
// "Kabelok.1"). Command 22028 lists both; cable 2's row gets the earlier position (1850), OK and
// Yes to question 410: the two entries of "Kabelok.1" hold each other's record offsets, the file
// keeps its length, and the marks on page 1 carry each other's former numbers.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class CableMoveInTheHost : public HostRun {};

TEST_F(CableMoveInTheHost, TwoCablesExchangeTheirPositionsInTheFileAndOnThePage) {
  const std::string script =
      std::string(kWireWithCableMarkRun) +
      // A second mark on the same wire at cell (20, 20), sheet point (100, 145).
      "call Schemora.Dll SchemoraSetCellWord 0 20 20 0x20001 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 1 20 20 0x1f8 = 1\n"
      "call Schemora.Dll SchemoraSetCellWord 2 20 20 0x02000000 = 1\n"
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 1 text 22026 1 answer ok\n"
      "click 75 145\n"
      "click 100 145\n"
      "dialog KabelModositBox text 1828 2 text 22026 1 answer ok\n"
      "click 100 145\n"
      "escape\n"
      "call Schemora.Dll SchemoraCellWord 2 15 20 = 0x0200820F\n"
      "call Schemora.Dll SchemoraCellWord 2 20 20 = 0x02010217\n"
      "command 1003\n"
      // The cable move: cable 2's row, one position earlier, OK, Yes (the OK button of the question).
      "dialog KabelAthelyezesBox select 1828 1 click 1850 click 1\n"
      "dialog StrovanBox answer ok\n"
      "command 22028\n"
      "call Schemora.Dll SchemoraCellWord 2 15 20 = 0x0201020F\n"
      "call Schemora.Dll SchemoraCellWord 2 20 20 = 0x02008217\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n";
  const std::string cableFile = "ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1";
  const int result = Run(script);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host(cableFile));
  ASSERT_GT(file.size(), 25616u);
  int32_t first = 0, second = 0;
  memcpy(&first, file.data() + 41, sizeof first);
  memcpy(&second, file.data() + 41 + 25, sizeof second);
  EXPECT_GT(first, second) << "cable 1's entry holds the record written second";
  EXPECT_EQ(second, 25616);
  const size_t cores = static_cast<uint8_t>(file[25616 + 76]);
  EXPECT_EQ(file.size(), 25616u + 2 * (1003u + cores * 100u)) << "nothing appended";
}

}  // namespace
