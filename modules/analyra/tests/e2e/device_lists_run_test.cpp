// The list-file steps of the analysis in the stand-in host on the analysis facility: a full run
// with the device references, the devices per place, the bus wires and their references, the screw
// points and the mounting places ticked leaves "Aparat.Inf", "PlaceAparat.Inf", "BusWire.Inf",
// "FitConnect.Inf" and "Place.Inf" in the field folder, each readable in its layout; a second run
// leaves the flat files byte for byte as they were. A run stopped while step 9 works through pass 4
// reports the stop and still closes "Aparat.Inf".
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include <tabulon.h>

#include "facility_run.h"
#include "libs/fieldlists/flat_list_records.h"
#include "testsupport/host_script.h"

namespace {

const char kListsRun[] =
    "dialog ApplDialogBox check 1709 0 check 1711 0 check 1713 1 check 1717 1 check 1715 1 check 1729 1 "
    "check 1723 1 check 1726 1 click 1818 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Aparat.Inf\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\PlaceAparat.Inf\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\BusWire.Inf\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\FitConnect.Inf\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Place.Inf\n";

const char kField[] = "ZarvoWin32/Projects/Demo.All/MEZO_1/";

std::string UnitSignature(const char* path) {
  if (DataBaseUnitOpen(9, path, 0) < 0) return std::string();
  char name[64] = {};
  DataBaseNameRead(9, 0, 1, name, sizeof name);
  DataBaseUnitClose(9);
  return name;
}

std::string Segment(const char* path, int level, int element, int segment) {
  std::string bytes(300000, '\0');
  int length = 0;
  if (DataBaseUnitOpen(9, path, 0) < 0) return std::string();
  const int read = DataBaseSegmensRead(9, level, element, segment, bytes.data(), static_cast<int>(bytes.size()), &length);
  DataBaseUnitClose(9);
  if (read < 0) return std::string();
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

TEST(AnalyraListsInTheHost, AFullRunLeavesEveryListFileAndASecondRunTheSameFlatFiles) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityRunStart("SchemoraMakeAnalysisFacility") +
                                                   kListsRun + "dialog StrovanBox answer ok\n"));
  const std::string field = std::string(kField);
  EXPECT_EQ(UnitSignature("C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Aparat.Inf"),
            "Aparat points for Brinvexo STROVAN V6.3");
  EXPECT_EQ(UnitSignature("C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\PlaceAparat.Inf"),
            "PlaceAparats for Brinvexo STROVAN V8.4");
  // The optical device 9 of page 3: its two parts' entries in segment 1.
  const std::string parts = Segment("C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Aparat.Inf", 3, 9, 1);
  EXPECT_EQ(parts.size(), 6u + 2 * 16 * 72);
  EXPECT_STREQ(parts.c_str(), "V8.50");

  const std::string buses = root.ReadFile(field + "BusWire.Inf");
  ASSERT_GE(buses.size(), 51u);
  EXPECT_EQ(buses.compare(0, 51, std::string(fieldlists::kBusWireHeaderV9, 51)), 0);
  ASSERT_EQ((buses.size() - 51) % 21, 0u);
  std::vector<int> wires;
  for (size_t at = 51; at + 21 <= buses.size(); at += 21) {
    fieldlists::BusWireRunPart run;
    memcpy(&run, buses.data() + at, sizeof run);
    if (run.position_kind == -1) wires.push_back(run.bus_wire);
  }
  EXPECT_EQ(wires, (std::vector<int>{0})) << "the vertical run of L1 on page 3";

  const std::string screws = root.ReadFile(field + "FitConnect.Inf");
  ASSERT_GE(screws.size(), 43u);
  EXPECT_EQ(screws.compare(0, 43, std::string(fieldlists::kFitConnectHeaderV8, 43)), 0);
  EXPECT_EQ((screws.size() - 43) % sizeof(fieldlists::FitConnectRecord), 0u);

  const std::string places = root.ReadFile(field + "Place.Inf");
  ASSERT_GE(places.size(), 51u);
  EXPECT_EQ(places.compare(0, 51, std::string(fieldlists::kPlaceHeader, 51)), 0);
  ASSERT_EQ((places.size() - 51) % sizeof(fieldlists::PlaceListRecord), 0u);
  std::vector<int> pages;
  for (size_t at = 51; at + 10 <= places.size(); at += 10) {
    fieldlists::PlaceListRecord r;
    memcpy(&r, places.data() + at, sizeof r);
    pages.push_back(r.page);
  }
  EXPECT_FALSE(pages.empty());
  for (size_t i = 1; i < pages.size(); ++i) EXPECT_LE(pages[i - 1], pages[i]) << "page by page";

  ASSERT_TRUE(testsupport::RunHostScript(root, std::string("clock 2024-02-12 10:00:00\nstrict on\nstart\n") + kListsRun +
                                                   "dialog StrovanBox answer ok\n"));
  EXPECT_EQ(root.ReadFile(field + "BusWire.Inf"), buses);
  EXPECT_EQ(root.ReadFile(field + "FitConnect.Inf"), screws);
  EXPECT_EQ(root.ReadFile(field + "Place.Inf"), places);
  EXPECT_EQ(Segment("C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Aparat.Inf", 3, 9, 1), parts);
}

// The stop is clicked at the moment the progress window shows step 9's page pass (pass 4): the
// worker waits while its text is taken, so the run stops there and not after some time.
TEST(AnalyraListsInTheHost, ARunStoppedInThePassOfTheDeviceReferencesReportsTheStopAndClosesTheirList) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(
      root, analyratest::FacilityRunStart("SchemoraMakeAnalysisFacility") +
            "dialog ApplDialogBox check 1709 0 check 1711 0 check 1713 1 check 1717 1 check 1715 1 check 1729 1 "
            "check 1723 1 check 1726 1 check 1811 1 click 1818 answer ok\n"
            "dialog Elemzes hold threads on-text 1818 \"K\xc3\xa9sz\xc3\xbcl\xc3\xa9k referencia elemz\" click 2 "
            "release settle\n"
            "command 32103\n"
            "dialog StrovanBox answer ok\n"));
  const std::string field = std::string(kField);
  const std::string report = root.ReadFile(field + "Hiba.txt");
  EXPECT_NE(report.find("[ 642]"), std::string::npos) << report;
  EXPECT_EQ(UnitSignature("C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Aparat.Inf"),
            "Aparat points for Brinvexo STROVAN V6.3");
  EXPECT_FALSE(std::filesystem::exists(root.Host(field + "Aparat.Inf-wal"))) << "the list was left open";
  // The step after the device references never ran: no list of the devices per place.
  EXPECT_FALSE(std::filesystem::exists(root.Host(field + "PlaceAparat.Inf")));
}

}  // namespace
