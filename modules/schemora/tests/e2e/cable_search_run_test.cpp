// The cable search in the stand-in host: a facility of two fields whose page connection files
// link cable 1 of field 1 (made by the cable mark command on the wire page) into field 2; with
// field 2 current, command 13040, the field connect tab (the missing file answered Yes, so the
// file is rebuilt), then Cancel. Field 2's "Kabelok.000" holds the current header and one record
// naming the cable of field 1, and field 2 is current again.
#include <string.h>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class CableSearchInTheHost : public HostRun {};

TEST_F(CableSearchInTheHost, TheFieldConnectTabBuildsTheMissingFileWithTheCableOfTheOtherField) {
  const int result = Run(
      FacilityRun({"SchemoraMakeWirePage", "SchemoraMakeCableSearchFields"}) +
      kWireInCableMode +
      "command 10110\n"
      "click 75 145\n"
      "dialog KabelModositBox text 1828 1 text 22026 2 answer ok\n"
      "click 75 145\n"
      "escape\n"
      "call Schemora.Dll SchemoraSwitchField 2 = 1\n"
      "dialog KabelKeresesBox select 1651 1 answer cancel\n"
      "dialog StrovanBox answer ok\n"
      "command 13040\n"
      "call Schemora.Dll SchemoraCurrentField = 2\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string file = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_2/Kabelok.000"));
  ASSERT_GE(file.size(), 47u + 887u);
  EXPECT_EQ(file.substr(0, 43), "Brinvexo_STROVAN Field Connect Cables:V10.0");
  int32_t count = 0;
  memcpy(&count, file.data() + 43, sizeof count);
  EXPECT_EQ(count, 1);
  const unsigned char* record = reinterpret_cast<const unsigned char*>(file.data()) + 47;
  EXPECT_EQ(record[4], 0) << "source field 1";
  EXPECT_EQ(record[5], 0) << "cable file 1";
  EXPECT_EQ(record[6] | (record[7] << 8), 1) << "cable 1";
  const int cores = record[207];
  ASSERT_GE(cores, 2);
  EXPECT_EQ(file.size(), 47u + 887u + 21u * static_cast<size_t>(cores));
  const unsigned char* core2 = reinterpret_cast<const unsigned char*>(file.data()) + 47 + 887 + 21;
  EXPECT_EQ(core2[1] | (core2[2] << 8), 1) << "core 2 arrives at page 1 of field 2";
  EXPECT_EQ(core2[3], 20);
  EXPECT_EQ(core2[4], 20);
}

}  // namespace
