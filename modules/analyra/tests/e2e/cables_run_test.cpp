// Step 1 of the analysis in the stand-in host on the analysis facility: a full run with the cables
// ticked makes the field's cable file "Kabelok.1" with the cable of page 1's mark between the two
// terminals it joins, and writes the cable, sequence and core numbers into the mark of the stored
// grid; a second identical run leaves every byte of the file and the grid as it was.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/fieldfiles/cable_records.h"
#include "records/logical_grid.h"
#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

const char kCablesRun[] =
    "dialog ApplDialogBox check 1709 1 check 1711 0 click 1818 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Kabelok.1\n";

std::vector<uint32_t> StoredCableWirePlane() {
  std::vector<uint32_t> plane(kGridCells, 0);
  if (DataBaseUnitOpen(9, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0) < 0) return {};
  int length = 0;
  DataBaseSegmensRead(9, kLogicalPageLevel, 1, kSegmentWire, plane.data(), kPlaneBytes, &length);
  DataBaseUnitClose(9);
  return plane;
}

TEST(AnalyraCablesInTheHost, AStepOneRunNumbersTheCableOfTheMarkAndASecondRunChangesNothing) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityRunStart("SchemoraMakeAnalysisFacility") +
                                                   kCablesRun + "dialog StrovanBox answer ok\n"));
  const std::string file = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1");
  ASSERT_GE(file.size(), sizeof(PlaceCableTable));
  PlaceCableTable table;
  memcpy(&table, file.data(), sizeof table);
  // The facility's one mark, at (15, 30) of page 1 between the terminals of place 1.
  const CableTableEntry& cable = table.entries[0];
  EXPECT_EQ(cable.start_place, 1);
  EXPECT_EQ(cable.end_place, 1);
  EXPECT_EQ(cable.sequence, 1);
  EXPECT_GT(cable.record_offset, 0);
  for (int j = 1; j < kCableEntries; ++j) EXPECT_EQ(table.entries[j].start_place, 0) << j;
  const std::vector<uint32_t> wire = StoredCableWirePlane();
  ASSERT_FALSE(wire.empty());
  const uint32_t mark = wire[30 * kGridColumns + 15];
  EXPECT_EQ((mark >> 15) & 1023, 1u) << "cable 1";
  EXPECT_EQ((mark >> 3) & 63, 1u) << "sequence 1";
  EXPECT_EQ((mark >> 9) & 63, 1u) << "core 1";

  ASSERT_TRUE(testsupport::RunHostScript(root, std::string("clock 2024-02-12 10:00:00\nstrict on\nstart\n") + kCablesRun +
                                                   "dialog StrovanBox answer ok\n"));
  EXPECT_EQ(root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1"), file);
  EXPECT_EQ(StoredCableWirePlane(), wire);
}

}  // namespace
