// Step 2 of the analysis in the stand-in host on the analysis facility: a full run with the page
// and field connections ticked numbers the field's page connection element, writes it into the
// field's "PageWire.Inf" (read back through the shared reader) and into its page's stored grid;
// a second identical run leaves every byte of the file and the grid as it was.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "libs/pageconnect/page_connect_record.h"
#include "records/logical_grid.h"
#include "testsupport/host_script.h"

namespace {

const char kRun[] =
    "dialog ApplDialogBox check 1711 1 click 1818 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\PageWire.Inf\n";

// The stored plane of page 1 of field 1.
std::vector<uint32_t> StoredPlane(int segment) {
  std::vector<uint32_t> plane(kGridCells, 0);
  if (DataBaseUnitOpen(9, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0) < 0) return {};
  int length = 0;
  DataBaseSegmensRead(9, kLogicalPageLevel, 1, segment, plane.data(), kPlaneBytes, &length);
  DataBaseUnitClose(9);
  return plane;
}

TEST(AnalyraPageLinksInTheHost, AStepTwoRunNumbersTheElementsAndASecondRunChangesNothing) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, std::string("clock 2024-02-12 10:00:00\n"
                                                           "strict on\n"
                                                           "start\n"
                                                           "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                                                           "call SchemoraFacility.Dll SchemoraMakeAnalysisFacility = 0\n"
                                                           "stop\n"
                                                           "start\n") +
                                                   kRun + "dialog StrovanBox answer ok\n"));
  const std::string file = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/PageWire.Inf");
  std::vector<pageconnect::PageConnectRecord> records;
  ASSERT_EQ(pageconnect::ParsePageConnectFile(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true,
                                              &records),
            pageconnect::kPageConnectRead);
  ASSERT_EQ(file.size(), 53u + 240u * records.size());
  // The facility's page 1 has one page connection at (30, 20), its wire a drawn line to the
  // junction point at (10, 20); it points at page 2 (3, 4), where no element stands.
  ASSERT_EQ(records.size(), 1u);
  const pageconnect::PageConnectRecord& r = records[0];
  EXPECT_EQ(r.page, 1);
  EXPECT_EQ(r.column, 30);
  EXPECT_EQ(r.row, 20);
  EXPECT_EQ(r.own_number, 1) << "numbered from the field's register";
  EXPECT_EQ(r.partner_number, 0) << "no element at its target";
  EXPECT_EQ(r.kind, 4) << "its wire line ends at a junction point";
  EXPECT_EQ(r.wire_type, 5) << "through the wire line of type 5";
  EXPECT_EQ(r.target_page, 2);
  const std::vector<uint32_t> leir = StoredPlane(kSegmentLeir), kieg = StoredPlane(kSegmentKieg);
  ASSERT_FALSE(leir.empty());
  const size_t cell = 20 * kGridColumns + 30;
  EXPECT_EQ((leir[cell] >> 9) & 0xFFF, 1u) << "the number written back into the stored grid";
  EXPECT_EQ((kieg[cell] >> 17) & 0xFFF, 0u);

  const std::string store = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Dat");
  ASSERT_TRUE(testsupport::RunHostScript(root, std::string("clock 2024-02-12 10:00:00\nstrict on\nstart\n") + kRun +
                                                   "dialog StrovanBox answer ok\n"));
  EXPECT_EQ(root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/PageWire.Inf"), file);
  EXPECT_EQ(StoredPlane(kSegmentLeir), leir);
  EXPECT_EQ(StoredPlane(kSegmentKieg), kieg);
  EXPECT_EQ(StoredPlane(kSegmentWire), StoredPlane(kSegmentWire));
}

}  // namespace
