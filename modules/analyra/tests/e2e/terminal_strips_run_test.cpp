// Step 8 of the analysis in the stand-in host on the terminal strip facility: a run with the
// terminal strips ticked makes the field's "Conection.Inf" with strip X 1 of place 1 arranged (ten
// slots written exactly, the fixed terminal in slot 5, the bridge pair side by side) and writes
// each terminal's slot number into its cells of the stored grid; a second identical run leaves the
// strip's bytes and the grid as they were.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/fieldfiles/list_file_records.h"
#include "records/logical_grid.h"
#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

const char kStripFieldFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\";
const char kTerminalRun[] =
    "dialog ApplDialogBox check 1709 0 check 1711 0 check 1721 1 click 1818 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Conection.Inf\n";

struct StoredStrip {
  std::string signature;
  std::string segment;  // place 1 (element 1), strip 1
};

StoredStrip ReadStrip() {
  StoredStrip out;
  const std::string path = std::string(kStripFieldFolder) + "Conection.Inf";
  if (DataBaseUnitOpen(9, path.c_str(), 0) < 0) return out;
  char name[64] = {};
  DataBaseNameRead(9, 0, 1, name, sizeof name);
  out.signature = name;
  std::vector<char> bytes(sizeof(TerminalStripBuffer));
  int length = 0;
  if (DataBaseSegmensRead(9, 1, 1, 1, bytes.data(), static_cast<int>(bytes.size()), &length) >= 0)
    out.segment.assign(bytes.data(), static_cast<size_t>(length));
  DataBaseUnitClose(9);
  return out;
}

std::vector<uint32_t> StoredLeirPlane() {
  std::vector<uint32_t> plane(kGridCells, 0);
  const std::string path = std::string(kStripFieldFolder) + "Mezo.Dat";
  if (DataBaseUnitOpen(9, path.c_str(), 0) < 0) return {};
  int length = 0;
  DataBaseSegmensRead(9, kLogicalPageLevel, 1, kSegmentLeir, plane.data(), kPlaneBytes, &length);
  DataBaseUnitClose(9);
  return plane;
}

// The slot (0-based) whose level 0 appears at the cell, -1 none.
int SlotAt(const StoredStrip& s, int column, int row) {
  int16_t count = 0;
  memcpy(&count, s.segment.data(), 2);
  for (int i = 0; i < count; ++i) {
    const uint8_t* r = reinterpret_cast<const uint8_t*>(s.segment.data()) + 8 + 1162 * i;
    for (int a = 0; a < 4; ++a)
      if (r[14 + 17 + a] == column && r[14 + 21 + a] == row) return i;
  }
  return -1;
}

TEST(AnalyraTerminalStripsInTheHost, AStepEightRunArrangesStripX1AndASecondRunChangesNothing) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityRunStart("SchemoraMakeTerminalAnalysisFacility") +
                                                   kTerminalRun + "dialog StrovanBox answer ok\n"));
  const StoredStrip strip = ReadStrip();
  EXPECT_EQ(strip.signature, "Conection points for Brinvexo STROVAN V8.4");
  ASSERT_EQ(strip.segment.size(), 10u * 1162 + 12) << "ten slots, written exactly";
  int16_t count = 0;
  memcpy(&count, strip.segment.data(), 2);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(strip.segment.substr(2, 6), std::string("V10.0", 6));
  EXPECT_EQ(SlotAt(strip, 60, 10), 4) << "the fixed terminal in slot 5";
  const int first = SlotAt(strip, 34, 10), second = SlotAt(strip, 40, 20);
  ASSERT_GE(first, 0);
  EXPECT_EQ(second - first == 1 || first - second == 1, true) << first << " " << second;

  // Every terminal cell carries its slot's number; the two-cell terminal's partner too.
  const std::vector<uint32_t> leir = StoredLeirPlane();
  ASSERT_FALSE(leir.empty());
  struct Cell { int column, row; };
  for (const Cell& c : {Cell{10, 10}, Cell{14, 10}, Cell{18, 10}, Cell{22, 10}, Cell{26, 10}, Cell{30, 10},
                        Cell{34, 10}, Cell{38, 10}, Cell{60, 10}, Cell{40, 20}}) {
    const int slot = SlotAt(strip, c.column, c.row);
    ASSERT_GE(slot, 0) << c.column << "/" << c.row;
    EXPECT_EQ((leir[static_cast<size_t>(c.row * kGridColumns + c.column)] >> 8) & 1023u,
              static_cast<uint32_t>(slot + 1))
        << c.column << "/" << c.row;
  }
  EXPECT_EQ((leir[11 * kGridColumns + 22] >> 8) & 1023u, (leir[10 * kGridColumns + 22] >> 8) & 1023u);

  ASSERT_TRUE(testsupport::RunHostScript(root, std::string("clock 2024-02-12 10:00:00\nstrict on\nstart\n") +
                                                   kTerminalRun + "dialog StrovanBox answer ok\n"));
  EXPECT_TRUE(ReadStrip().segment == strip.segment);
  EXPECT_EQ(StoredLeirPlane(), leir);
}

}  // namespace
