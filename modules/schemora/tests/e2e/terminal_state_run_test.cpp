// The terminal construction-state dialog in the stand-in host, on the facility library's strip X1
// of place +P1: command 13765 lists the current place's terminals, the user sets terminal 3 to
// state 3 (demolish) and applies; terminal 4 carries the repaint mark. Read back: the strip with
// terminal 3's state and terminal 4's mark cleared, terminal 3's cells on pages 2, 5 and 6 with
// the new mark, page 3 never read, both list units closed (the wire unit first), and the settings
// and list widths stored.
#include <string.h>

#include <tabulon.h>
#include <tabulon_testing.h>

#include "host_run_fixture.h"
#include "records/logical_grid.h"

namespace {

using namespace schemora_e2e;

const std::string kTerminalStates =
    FacilityRun({"SchemoraMakeTerminalStates"}) +
    "dialog TerminalKoltsegKodDlgBox settle place 40 30 width 1651 8 200 width 10402 2 150 width 10201 1 90 click 32105 select 1651 2 select 10410 3 click 1828 paint 1651 "
    "C:\\ZarvoWin32\\Tmp\\TerminalStates.svg click 1 shows 1670 \"sorkapcsok: 3\" click 2\n"
    "dialog QuestionForBarBox click 1\n"
    "command 13765\n"
    "command 13005\n"
    "svg C:\\ZarvoWin32\\Tmp\\TerminalStatesPage2.svg display\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

constexpr int kRecord = 1162;

class TerminalStatesInTheHost : public HostRun {
 protected:
  void TearDown() override { tabulon::testing::SetCallLogging(false); }
  // The LOG_Wire word of a cell of a stored page of field 1.
  uint32_t StoredWire(int page, int column, int row) {
    std::vector<uint32_t> plane(kGridCells, 0);
    int length = 0;
    if (DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0) < 0) return 0xFFFFFFFF;
    DataBaseSegmensRead(30, kLogicalPageLevel, page, kSegmentWire, plane.data(), kPlaneBytes, &length);
    DataBaseUnitClose(30);
    return plane[static_cast<size_t>(row * kGridColumns + column)];
  }
};

TEST_F(TerminalStatesInTheHost, TheNewStateReachesTheStripAndEveryCellOfTheTerminal) {
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  ASSERT_EQ(Run(kTerminalStates), host::kExitOk) << err.str() << out.str();
  const std::vector<tabulon::testing::CallRecord> log = tabulon::testing::CallLog();
  tabulon::testing::SetCallLogging(false);

  // The strip: terminal 3 (index 2) holds state 3 at +7, terminal 4 (index 3) lost its mark.
  std::vector<uint8_t> strip(8 + 10 * kRecord + 64, 0);
  int length = 0;
  ASSERT_GE(DataBaseUnitOpen(31, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Conection.Inf", 0), 0);
  DataBaseSegmensRead(31, 1, 1, 1, strip.data(), static_cast<int>(strip.size()), &length);
  DataBaseUnitClose(31);
  ASSERT_GE(length, 8 + 10 * kRecord);
  EXPECT_EQ(strip[8 + 2 * kRecord + 7], 3) << "terminal 3's state";
  EXPECT_EQ(strip[8 + 3 * kRecord + 10] & 1, 0) << "terminal 4's repaint mark";
  EXPECT_EQ(strip[8 + 3 * kRecord + 7], 0) << "terminal 4 keeps its state";

  // Terminal 3's cells on its three pages (the second level's on page 6) carry 3 in bits 28-29;
  // terminal 4's cell keeps state 0.
  for (const auto& [page, column, row] : {std::tuple{2, 10, 9}, {5, 10, 9}, {6, 10, 12}})
    EXPECT_EQ((StoredWire(page, column, row) >> 28) & 0xBu, 3u) << "page " << page;
  EXPECT_EQ(StoredWire(2, 14, 9) >> 28, 0u) << "terminal 4";

  // Page 3 holds no terminal of the strip: the apply never read it. The wire unit is closed
  // before the connection unit, and neither is used after.
  int page3Reads = 0, lastConection = -1, lastWire = -1, closeConection = -1, closeWire = -1;
  for (size_t i = 0; i < log.size(); ++i) {
    const tabulon::testing::CallRecord& c = log[i];
    if (c.level == kLogicalPageLevel && c.element == 3 && c.call == "DataBaseSegmensRead") ++page3Reads;
    if (c.unit == 13) lastConection = static_cast<int>(i);
    if (c.unit == 10) lastWire = static_cast<int>(i);
    if (c.unit == 13 && c.call == "DataBaseUnitClose") closeConection = static_cast<int>(i);
    if (c.unit == 10 && c.call == "DataBaseUnitClose") closeWire = static_cast<int>(i);
  }
  EXPECT_EQ(page3Reads, 0);
  ASSERT_GE(closeWire, 0);
  EXPECT_EQ(closeConection, lastConection);
  EXPECT_EQ(closeWire, lastWire);
  EXPECT_LT(closeWire, closeConection);

  const std::string ini = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_NE(ini.find("NewKod=3"), std::string::npos) << ini;
  for (const char* key : {"Term-Point.X=", "Term-Point.Y=", "Term-Size.X=", "Term-Size.Y="})
    EXPECT_NE(ini.find(key), std::string::npos) << key << "\n" << ini;
  const std::string lists = ReadAll(root.Host("ZarvoWin32/UserSettings/UserList.ini"));
  // The widths the user dragged, each in its list's section.
  for (const auto& [section, width] :
       {std::pair{"[SetTermKodList]", "=200"}, {"[SetPlaceTermKod]", "=150"}, {"[PanelTermKod]", "=90"}}) {
    const size_t at = lists.find(section);
    ASSERT_NE(at, std::string::npos) << section << "\n" << lists;
    EXPECT_NE(lists.substr(at, lists.find('[', at + 1) - at).find(width), std::string::npos) << section << "\n" << lists;
  }

  // The list before the apply: terminal 3's row with its label, terminal 4's marked state.
  const std::string list = ReadAll(root.Host("ZarvoWin32/Tmp/TerminalStates.svg"));
  std::string shown;
  for (const std::string& t : SvgTexts(list)) shown += t + "|";
  // The tenth row, the inactive position, on its grey (0xECECEC) and in grey (0x7F7F7F).
  EXPECT_NE(list.find("y=\"164\""), std::string::npos) << list;
  EXPECT_NE(list.find("height=\"16\" fill=\"#ececec\""), std::string::npos) << list;
  EXPECT_NE(shown.find("-X 1:10|"), std::string::npos) << shown;
  EXPECT_NE(shown.find("-X 1:3.ab|"), std::string::npos) << shown;
  EXPECT_NE(shown.find("|\xc3\x9aj........"), std::string::npos) << "terminal 4 marked: " << shown;
  EXPECT_FALSE(ReadAll(root.Host("ZarvoWin32/Tmp/TerminalStatesPage2.svg")).empty());
}

}  // namespace
