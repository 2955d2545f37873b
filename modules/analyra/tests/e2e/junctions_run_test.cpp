// Steps 1, 7 and 10 of the analysis (the terminal strips left out, whose numbering would give the
// core ends other terminal numbers) in the stand-in host on the analysis facility with its page 4:
// the cables between the two mounting places numbered in place order with the fixed mark's cable
// at its number, the chain of four junction points of +P2 stored as one group in
// "JunctionList.Inf", the cable and junction numbers written into the stored grid, the cores'
// ends recorded; once a run has put the numbers on the sheets, a further one leaves every file byte
// for byte as it was.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/fieldfiles/cable_records.h"
#include "common/fieldfiles/junction_list_records.h"
#include "records/logical_grid.h"
#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

const char kJunctionsRun[] =
    "dialog ApplDialogBox check 1709 1 check 1711 0 check 1719 1 check 1721 0 check 1725 1 click 1818 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\JunctionList.Inf\n";
const char kJunctionsFieldFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\";

std::vector<uint32_t> StoredJunctionPagePlane(int page, int segment) {
  std::vector<uint32_t> plane(kGridCells, 0);
  if (DataBaseUnitOpen(9, (std::string(kJunctionsFieldFolder) + "Mezo.Dat").c_str(), 0) < 0) return {};
  int length = 0;
  DataBaseSegmensRead(9, kLogicalPageLevel, page, segment, plane.data(), kPlaneBytes, &length);
  DataBaseUnitClose(9);
  return plane;
}

// The junction list of the place with list element `element`, as stored.
std::vector<JunctionRecord> StoredJunctions(int element) {
  std::vector<uint8_t> bytes(sizeof(JunctionList), 0);
  if (DataBaseUnitOpen(9, (std::string(kJunctionsFieldFolder) + "JunctionList.Inf").c_str(), 0) < 0) return {};
  int length = 0;
  DataBaseSegmensRead(9, 0, element + 1, 1, bytes.data(), static_cast<int>(bytes.size()), &length);
  DataBaseUnitClose(9);
  int16_t count = 0;
  memcpy(&count, bytes.data(), 2);
  if (length != 8 + count * 169 || memcmp(bytes.data() + 2, "V8.10", 6) != 0) return {};
  std::vector<JunctionRecord> records(static_cast<size_t>(count));
  memcpy(records.data(), bytes.data() + 8, records.size() * sizeof(JunctionRecord));
  return records;
}

// What the junction list unit holds, element by element of its five levels: name, attribute word
// and segments (the store's own bookkeeping, which every compaction renews, left out).
std::string JunctionUnitContent() {
  std::string out;
  if (DataBaseUnitOpen(9, (std::string(kJunctionsFieldFolder) + "JunctionList.Inf").c_str(), 0) < 0) return out;
  std::vector<uint8_t> bytes(sizeof(JunctionList), 0);
  for (int level = 0; level <= 4; ++level)
    for (int element = 1; element <= 256; ++element) {
      if (DataBaseCheck(9, level, element) != 0) continue;
      char name[64] = {0};
      DataBaseNameRead(9, level, element, name, sizeof name);
      uint16_t word = 0;
      DataBaseJellemzoRead(9, level, element, &word, 1);
      out += std::to_string(level) + "/" + std::to_string(element) + ":" + name + ":" + std::to_string(word) + ":";
      int count = 0;
      DataBaseGetSegmens(9, level, element, &count, nullptr, 0);
      for (int segment = 1; segment <= count; ++segment) {
        int length = 0;
        DataBaseSegmensRead(9, level, element, segment, bytes.data(), static_cast<int>(bytes.size()), &length);
        out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(length > 0 ? length : 0));
      }
    }
  DataBaseUnitClose(9);
  return out;
}

TEST(AnalyraJunctionsInTheHost, CablesAndJunctionPointsAreNumberedAndAFurtherRunChangesNothing) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityRunStart("SchemoraMakeAnalysisCables") +
                                                   kJunctionsRun + "dialog StrovanBox answer ok\n"));
  const std::string cables = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1");
  ASSERT_GE(cables.size(), sizeof(PlaceCableTable));
  PlaceCableTable table;
  memcpy(&table, cables.data(), sizeof table);
  // The fixed mark's cable at number 5, between +P1 and panel B of +P2; the one to panel A, and
  // page 1's within +P1, before it in place order.
  const CableTableEntry& fixed = table.entries[4];
  EXPECT_EQ(fixed.start_place, 1);
  EXPECT_EQ(fixed.end_place, 2);
  EXPECT_EQ(fixed.end_position, 2);
  int panelA = -1, cables1 = 0;
  for (int j = 0; j < kCableEntries; ++j) {
    const CableTableEntry& e = table.entries[j];
    if (e.end_place == 2 && e.end_position == 1) panelA = j;
    if (e.start_place > 0) {
      ++cables1;
      EXPECT_GE(e.sequence, 1) << "numbered: " << j;
      EXPECT_LE(e.sequence, 62) << j;
    }
  }
  EXPECT_EQ(cables1, 3);
  ASSERT_EQ(panelA, 1) << "behind the cable within +P1";
  EXPECT_EQ(table.entries[panelA].start_place, 1);

  // Step 10: core 1 of cable 5 runs from terminal 2 (+P1) to terminal 4 (+P2, panel B).
  ASSERT_GT(fixed.record_offset, 0);
  ASSERT_GE(cables.size(), static_cast<size_t>(fixed.record_offset) + sizeof(CableRecord) + sizeof(CableCoreRecord));
  CableCoreRecord core;
  memcpy(&core, cables.data() + fixed.record_offset + sizeof(CableRecord), sizeof core);
  EXPECT_EQ(core.start_mark, 2);
  EXPECT_EQ(core.end_mark, 4);

  const std::vector<uint32_t> wire = StoredJunctionPagePlane(4, kSegmentWire);
  ASSERT_FALSE(wire.empty());
  EXPECT_EQ((wire[10 * kGridColumns + 15] >> 15) & 1023, static_cast<uint32_t>(panelA + 1));
  EXPECT_EQ((wire[20 * kGridColumns + 15] >> 15) & 1023, 5u);
  EXPECT_EQ((wire[20 * kGridColumns + 15] >> 9) & 63, 1u) << "core 1";

  const std::vector<JunctionRecord> chain = StoredJunctions(2);
  ASSERT_EQ(chain.size(), 4u);
  const int roles[] = {1, 2, 2, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(chain[static_cast<size_t>(i)].group, 1) << i;
    EXPECT_EQ(chain[static_cast<size_t>(i)].role, roles[i]) << i;
    EXPECT_EQ(chain[static_cast<size_t>(i)].page, 4) << i;
  }
  const std::vector<uint32_t> leir = StoredJunctionPagePlane(4, kSegmentLeir);
  for (int r : {10, 14, 18, 22}) EXPECT_EQ((leir[r * kGridColumns + 60] >> 8) & 1023, 1u) << "group 1 at row " << r;

  // A run reads what the one before wrote on the sheets (a junction point's own number is part of
  // what a wire to it leads to, a fixed mark's sequence its requested one): once the numbers are
  // there, a further run changes nothing.
  const std::string again = std::string("clock 2024-02-12 10:00:00\nstrict on\nstart\n") + kJunctionsRun +
                            "dialog StrovanBox answer ok\n";
  ASSERT_TRUE(testsupport::RunHostScript(root, again));
  EXPECT_EQ(StoredJunctionPagePlane(4, kSegmentWire), wire) << "the same numbers in the marks";
  const std::string secondCables = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1");
  const std::string secondJunctions = JunctionUnitContent();
  ASSERT_TRUE(testsupport::RunHostScript(root, again));
  EXPECT_TRUE(root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Kabelok.1") == secondCables);
  EXPECT_TRUE(JunctionUnitContent() == secondJunctions) << "names, attributes and lists of the unit";
  EXPECT_EQ(StoredJunctionPagePlane(4, kSegmentWire), wire);
  EXPECT_EQ(StoredJunctionPagePlane(4, kSegmentLeir), leir);
}

}  // namespace
