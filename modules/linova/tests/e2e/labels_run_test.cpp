// The single-line labels and texts in the stand-in host, on the facility with the labels' field
// (seven bus wires, places 1, 2 and 5, three wire types): the bus-wire label in two blocks, the
// location label, a free text and the wire table are placed on page 1 and read back from the saved
// page; the text's history is in User.ini and, after the host shut down, the bus-wire label's
// block count in "System.Sta".
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <iterator>
#include <string>

#include "linova_host_fixture.h"

namespace {

std::string ReadLabelRunFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LabelsInTheHost : public linova_e2e::LinovaHostRun {};

// Each table is placed by a pick: the point input takes the first click, the placement step the
// second at the same place.
TEST_F(LabelsInTheHost, TheFourLabelsAndTheTextAreOnTheSavedPage) {
  ASSERT_EQ(Run("clock 2024-02-12 10:00:00\n"
                "strict on\n"
                "start\n"
                "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                "call SchemoraFacility.Dll SchemoraMakeSingleLineLabels = 0\n"
                "stop\n"
                "start\n"
                "command 32110\n"
                "dialog KorvezetekBelyegBox click 12010 text 12011 2 answer ok\n"
                "command 13610\n"
                "click 20 150\n"
                "click 20 150\n"
                "dialog SzerBelyegBox click 12044 answer ok\n"
                "command 13609\n"
                "click 200 150\n"
                "click 200 150\n"
                "dialog SetTextStringBox text 305 \"Main busbar\" click 2071 answer ok\n"
                "command 13607\n"
                "dialog SetTextStringBox answer cancel\n"
                "click 120 120\n"
                "dialog VezetekBelyegBox answer ok\n"
                "command 10554\n"
                "click 20 100\n"
                "click 20 100\n"
                "command 1003\n"
                "call Linova.Dll LinovaPageRecords C:\\ZarvoWin32\\Tmp\\Labels.txt\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string records = ReadLabelRunFile(root.Host("ZarvoWin32/Tmp/Labels.txt"));
  struct Expected {
    const char* text;
    const char* what;
  };
  const Expected expected[] = {
      {" L1\n", "the bus-wire label's first name"},
      {" Protective earth\n", "a bus-wire text"},
      {" Control 0V\n", "the seventh bus wire"},
      {" +K5\n", "the location label's place 5"},
      {" Motor room\n", "place 5's text"},
      {" 120,120 Main busbar\n", "the free text at its click"},
      {" NYY-J 3x2.5\n", "the wire table's first type"},
      {" Cu 1.5mm2\n", "the wire table's last type"},
  };
  for (const Expected& e : expected) EXPECT_NE(records.find(e.text), std::string::npos) << e.what << "\n" << records;
  EXPECT_EQ(records.find(" +K2\n"), std::string::npos) << "place 2 is not in use\n" << records;
  const std::string ini = ReadLabelRunFile(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(ini.find("[SinglText-(1)]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Main busbar"), std::string::npos) << ini;
  const std::string state = ReadLabelRunFile(root.Host("ZarvoWin32/Strovan/System.Sta"));
  ASSERT_EQ(state.size(), 881u);
  int16_t blocks = 0;
  memcpy(&blocks, state.data() + 598, sizeof blocks);
  EXPECT_EQ(blocks, 2) << "the bus-wire label's block count after the host's shut-down";
  int32_t automatic = 1;
  memcpy(&automatic, state.data() + 594, sizeof automatic);
  EXPECT_EQ(automatic, 0);
}

}  // namespace
