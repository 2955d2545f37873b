// The device search in the stand-in host: on the new-device facility the user places part 1 of
// "M1" (code "M") on page 1 at cell (20, 24), sheet point (100, 125); then the search (13038)
// takes code "M", M1's row and the symbol part window (1106), whose first cell and OK close the
// search. The part is framed and marked on page 1, the mouse cursor rests on it, and the
// position the search was dragged to and the width its list's column was given are left in the
// user's settings.
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

class DeviceSearchInTheHost : public HostRun {};

const std::string kPlaceAndSearch =
    std::string(kNewDevicePageRun) + kPlaceM1PartOne +
    // The user drags the search to (40, 30) and widens the list's third column to 90.
    "dialog KeszulekKeresesBox place 40 30 width 10408 2 90 select 10402 \"M\" select 10408 0 click 1106\n"
    "dialog SzimbolKeresBox click 31000 answer ok\n"
    "command 13038\n"
    "call Schemora.Dll SchemoraCurrentPage = 1\n"
    // The part's frame over its cells and the marker of the element at its origin.
    "call Schemora.Dll SchemoraCountHighlightMarkers 1 = 1\n"
    "call Schemora.Dll SchemoraCountHighlightMarkers 2 = 1\n"
    "call Schemora.Dll SchemoraCursorUserPoint 0 = 100\n"
    "call Schemora.Dll SchemoraCursorUserPoint 1 = 125\n"
    "svg C:\\ZarvoWin32\\Tmp\\DeviceSearch.svg display\n"
    "command 31999\n"
    "dialog StrovanBox answer ok\n";

// The value of a key in a section of an ini text, "<none>" without it.
std::string DeviceSearchRunIniValue(const std::string& ini, const std::string& section, const std::string& key) {
  std::istringstream in(ini);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      current = line.substr(1, line.find(']') - 1);
    } else if (current == section && line.compare(0, key.size() + 1, key + "=") == 0) {
      return line.substr(key.size() + 1);
    }
  }
  return "<none>";
}

TEST_F(DeviceSearchInTheHost, ThePartChosenInTheSymbolWindowIsShownWithTheCursorOnIt) {
  const int result = Run(kPlaceAndSearch);
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  // The frame over columns 19..21 and rows 23..25, half a cell wider on each side.
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/DeviceSearch.svg"));
  EXPECT_NE(svg.find("<polygon points=\"92.5,142.5 92.5,127.5 107.5,127.5 107.5,142.5 92.5,142.5\""), std::string::npos)
      << svg.substr(0, 2000);
  const std::string user = ReadAll(root.Host("ZarvoWin32/UserSettings/User.ini"));
  EXPECT_EQ(DeviceSearchRunIniValue(user, "Dialog-Positions", "DeviceSearch.Point.X"), "40") << user;
  EXPECT_EQ(DeviceSearchRunIniValue(user, "Dialog-Positions", "DeviceSearch.Point.Y"), "30") << user;
  const std::string lists = ReadAll(root.Host("ZarvoWin32/UserSettings/UserList.ini"));
  EXPECT_EQ(DeviceSearchRunIniValue(lists, "DeviceSearchList", "Button2"), "90") << lists;
  EXPECT_EQ(DeviceSearchRunIniValue(lists, "DeviceSearchList", "Button0"), "<none>") << "an unchanged width is not written";
}

// The screw connection point search over the analysis list of field 1 (a point at page 2, cell
// (30, 10)): its row and OK open page 2 and mark the point.
TEST_F(DeviceSearchInTheHost, TheScrewPointSearchMarksTheChosenPointOnItsPage) {
  const int result = Run(
      FacilityRun({"SchemoraMakeNewDevicePage", "SchemoraMakeSearchLists"}) +
      // The places "A1" and "B2" (place 2, the point's).
      "dialog SzerhelyMegadBox click 1614 click 1614 answer ok\n"
      "dialog SzerelesNameBox text 1656 A1 click 10214 answer ok\n"
      "dialog SzerelesNameBox text 1656 B2 answer ok\n"
      "command 10014\n"
      "dialog CsavarKeresBox select 1652 0 answer ok\n"
      "command 16003\n"
      "call Schemora.Dll SchemoraCurrentPage = 2\n"
      "call Schemora.Dll SchemoraCountHighlightMarkers 4 = 1\n"
      "command 31999\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
}

}  // namespace
