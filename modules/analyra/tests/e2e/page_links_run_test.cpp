// Step 2 of the analysis in the stand-in host on the analysis facility: a full run with the page
// and field connections ticked numbers and pairs the field's page connection elements, writes
// them into the field's "PageWire.Inf" (read back through the shared reader) and into the pages'
// stored grids; a second identical run leaves every byte of the file and the grids as it was.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "libs/pageconnect/page_connect_record.h"
#include "records/logical_grid.h"
#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

const char kRun[] =
    "dialog ApplDialogBox check 1711 1 click 1818 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\PageWire.Inf\n";

// A stored plane of a page of field 1.
std::vector<uint32_t> StoredPlane(int segment, int page = 1) {
  std::vector<uint32_t> plane(kGridCells, 0);
  if (DataBaseUnitOpen(9, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0) < 0) return {};
  int length = 0;
  DataBaseSegmensRead(9, kLogicalPageLevel, page, segment, plane.data(), kPlaneBytes, &length);
  DataBaseUnitClose(9);
  return plane;
}

TEST(AnalyraPageLinksInTheHost, AStepTwoRunNumbersTheElementsAndASecondRunChangesNothing) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityRunStart("SchemoraMakeAnalysisFacility") +
                                                   kRun + "dialog StrovanBox answer ok\n"));
  const std::string file = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/PageWire.Inf");
  std::vector<pageconnect::PageConnectRecord> records;
  ASSERT_EQ(pageconnect::ParsePageConnectFile(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true,
                                              &records),
            pageconnect::kPageConnectRead);
  ASSERT_EQ(file.size(), 53u + 240u * records.size());
  // Page 1 and 2 of the facility: three pairs at (60, 4), (60, 10) and (60, 16) (the last with the
  // stored numbers 17 and 18), page 1's field link at (10, 10) into field 2 and its element at
  // (30, 20), whose drawn wire line ends at a junction point and which points at page 2 (3, 4),
  // and page 2's element at (60, 22), which points at a cell without element.
  ASSERT_EQ(records.size(), 9u);
  auto at = [&](int page, int column, int row) -> const pageconnect::PageConnectRecord& {
    for (const auto& r : records)
      if (r.page == page && r.column == column && r.row == row) return r;
    ADD_FAILURE() << "no record at " << page << "/" << column << "/" << row;
    return records[0];
  };
  std::vector<int> numbers;
  for (const auto& r : records) {
    EXPECT_GE(r.own_number, 1) << "every element numbered";
    EXPECT_LE(r.own_number, 4095);
    for (int n : numbers) EXPECT_NE(n, r.own_number) << "numbers are unique";
    numbers.push_back(r.own_number);
  }
  for (int row : {4, 10, 16}) {
    const auto &a = at(1, 60, row), &b = at(2, 60, row);
    EXPECT_EQ(a.partner_number, b.own_number) << row;
    EXPECT_EQ(b.partner_number, a.own_number) << row;
    EXPECT_EQ(a.kind, 4) << "wired to a junction point";
  }
  EXPECT_EQ(at(1, 60, 16).own_number, 17) << "stored numbers kept";
  EXPECT_EQ(at(2, 60, 16).own_number, 18);
  EXPECT_EQ(at(1, 10, 10).target_field, 2);
  EXPECT_EQ(at(1, 10, 10).target_column, 20);
  EXPECT_EQ(at(1, 30, 20).partner_number, 0) << "no element at its target";
  EXPECT_EQ(at(1, 30, 20).wire_type, 5) << "reached through the wire line of type 5";
  EXPECT_EQ(at(2, 60, 22).partner_number, 0);
  // The numbers and To written back into the stored grids.
  std::vector<uint32_t> leir[3], kieg[3];
  for (int page : {1, 2}) {
    leir[page] = StoredPlane(kSegmentLeir, page);
    kieg[page] = StoredPlane(kSegmentKieg, page);
    ASSERT_FALSE(leir[page].empty());
  }
  for (const auto& r : records) {
    const size_t cell = static_cast<size_t>(r.row) * kGridColumns + r.column;
    EXPECT_EQ((leir[r.page][cell] >> 9) & 0xFFF, static_cast<uint32_t>(r.own_number)) << r.page << "/" << int(r.column);
    EXPECT_EQ((kieg[r.page][cell] >> 17) & 0xFFF, static_cast<uint32_t>(r.partner_number));
  }

  ASSERT_TRUE(testsupport::RunHostScript(root, std::string("clock 2024-02-12 10:00:00\nstrict on\nstart\n") + kRun +
                                                   "dialog StrovanBox answer ok\n"));
  EXPECT_EQ(root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/PageWire.Inf"), file);
  for (int page : {1, 2}) {
    EXPECT_EQ(StoredPlane(kSegmentLeir, page), leir[page]) << page;
    EXPECT_EQ(StoredPlane(kSegmentKieg, page), kieg[page]) << page;
  }
}

}  // namespace
