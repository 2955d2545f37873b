// The search and the recording in the stand-in host on the analysis facility: the search of every
// kind (1818 of "ListaDialogBox") numbers the field's places 1, 2, 3 again and takes the unused
// bus wire out of its list, the recording with "fix terminals" (29001) for every place (2061)
// fixes the numbered terminal of page 1, and a later analysis run keeps its number.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/project/plan_data_records.h"
#include "records/logical_grid.h"
#include "facility_run.h"
#include "testsupport/host_script.h"

namespace {

const char kSearchFieldStore[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat";
constexpr int kSearchTestUnit = 9;

// The part of the field's store that the test edits: the place list and the bus wire table of the
// whole field, and two planes of page 1 only. Both planes hold kGridCells cells, indexed by row *
// kGridColumns + column.
struct StoredSearchField {
  std::vector<MountingPlaceRecord> places;
  BusWireTable wires;
  std::vector<uint32_t> halo, leir;
};

// Opens the store with mode 0, where WriteSearchField uses 1. Both use the same unit number, so
// each closes the unit before it returns.
bool ReadSearchField(StoredSearchField& f) {
  if (DataBaseUnitOpen(kSearchTestUnit, kSearchFieldStore, 0) < 0) return false;
  MountingPlaceHeader header{};
  int length = 0;
  DataBaseSegmensRead(kSearchTestUnit, 0, 2, 1, &header, sizeof header, &length);
  // A count outside 1 to 19 leaves the list empty, so a damaged header can't size the buffer; the
  // test then stops at its check of places.size().
  f.places.assign(header.count > 0 && header.count < 20 ? header.count : 0, MountingPlaceRecord{});
  if (!f.places.empty())
    DataBaseSegmensRead(kSearchTestUnit, 0, 2, 2, f.places.data(), static_cast<int>(f.places.size() * sizeof(MountingPlaceRecord)),
                        &length);
  memset(&f.wires, 0, sizeof f.wires);
  DataBaseSegmensRead(kSearchTestUnit, 0, 3, 1, &f.wires, sizeof f.wires, &length);
  f.halo.assign(kGridCells, 0);
  f.leir.assign(kGridCells, 0);
  DataBaseSegmensRead(kSearchTestUnit, kLogicalPageLevel, 1, kSegmentHalo, f.halo.data(), kPlaneBytes, &length);
  DataBaseSegmensRead(kSearchTestUnit, kLogicalPageLevel, 1, kSegmentLeir, f.leir.data(), kPlaneBytes, &length);
  DataBaseUnitClose(kSearchTestUnit);
  return true;
}

// The header is built anew: apart from count and version its fields are written as zero. The count
// must equal places.size(), since ReadSearchField sizes its list by it. The first failed write
// skips the rest, but the unit is still closed.
bool WriteSearchField(const StoredSearchField& f) {
  if (DataBaseUnitOpen(kSearchTestUnit, kSearchFieldStore, 1) < 0) return false;
  MountingPlaceHeader header{};
  header.count = static_cast<int32_t>(f.places.size());
  // Six bytes take in the terminating zero of the five characters.
  memcpy(header.version, "V10.0", 6);
  bool ok = DataBaseSegmensWrite(kSearchTestUnit, 0, 2, 1, &header, sizeof header) >= 0 &&
            DataBaseSegmensWrite(kSearchTestUnit, 0, 2, 2, f.places.data(),
                                 static_cast<int>(f.places.size() * sizeof(MountingPlaceRecord))) >= 0 &&
            DataBaseSegmensWrite(kSearchTestUnit, 0, 3, 1, &f.wires, sizeof f.wires) >= 0 &&
            DataBaseSegmensWrite(kSearchTestUnit, kLogicalPageLevel, 1, kSegmentHalo, f.halo.data(), kPlaneBytes) >= 0 &&
            DataBaseSegmensWrite(kSearchTestUnit, kLogicalPageLevel, 1, kSegmentLeir, f.leir.data(), kPlaneBytes) >= 0;
  DataBaseUnitClose(kSearchTestUnit);
  return ok;
}

// The first terminal cell of the page (a connection point of strip entry 0 and above), -1 none.
int FirstTerminalCell(const StoredSearchField& f) {
  // Bits 3 to 7 of the leir cell must hold at least 2, the value for strip entry 0: a cell of 0x10
  // gives 2 and passes, 0x08 gives 1 and is skipped.
  for (int i = 0; i < kGridCells; ++i)
    if ((f.halo[i] & (1u << 16)) && !(f.halo[i] & 1u) && ((f.leir[i] >> 3) & 31) >= 2) return i;
  return -1;
}

const char kSearch[] =
    "dialog ApplDialogBox check 1705 1 check 1706 1 text 1707 Search check 32120 0 click 1822 answer ok\n"
    "dialog ListaDialogBox click 1818\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "dialog StrovanBox answer ok\n";

const char kRecording[] =
    "dialog ApplDialogBox check 32120 0 click 1820 answer ok\n"
    "dialog RogzitesBox click 2061 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "dialog StrovanBox answer ok\n";

const char kRunAfterRecording[] =
    "dialog ApplDialogBox check 1709 1 check 1711 0 check 32120 0 click 1818 answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "dialog StrovanBox answer ok\n";

// The host runs share one root, and each works on the store the one before left. The test edits
// the store only between runs, so the order of make, edit, search, record and analyse matters.
TEST(AnalyraSearchInTheHost, TheSearchRenumbersThePlacesAndTheRecordingFixesTheTerminalsForTheNextRun) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityMade("SchemoraMakeAnalysisFacility")));
  StoredSearchField field;
  ASSERT_TRUE(ReadSearchField(field));
  ASSERT_EQ(field.places.size(), 1u);
  // Places numbered 1, 4, 5, the second and third drawn in one cell each of page 1.
  field.places.resize(3, field.places[0]);
  const int serials[3] = {1, 4, 5};
  for (int i = 0; i < 3; ++i) {
    field.places[i].place_number = serials[i];
    field.places[i].list_element = i + 1;
    snprintf(field.places[i].designation, sizeof field.places[i].designation, "+P%i", i + 1);
  }
  // The values from bit 2 up are the list elements 2 and 3 set above, not the place numbers 4 and
  // 5, so the cells still point at the right places after renumbering.
  field.halo[45 * kGridColumns + 70] |= 2u << 2;
  field.halo[45 * kGridColumns + 71] |= 3u << 2;
  // A numbered bus wire that no page draws, ahead of "L1" in the same (ungrouped) order.
  snprintf(field.wires.wire_names[5], sizeof field.wires.wire_names[5], "X9");
  // X9 in slot 5 comes first and L1 in slot 0 second, so taking X9 out must bring L1 back to 1.
  field.wires.wire_order[5] = 1;
  field.wires.wire_order[0] = 2;
  // The numbered terminal the recording fixes.
  const int terminal = FirstTerminalCell(field);
  ASSERT_GE(terminal, 0);
  // Writes number 12 into bits 8 to 17 (12 << 8 is 0xC00) and clears bits 0 and 1. Bit 1 is the
  // fixed mark checked later, so it has to start at zero for the check to prove anything. The
  // strip bits 3 to 7 stay.
  field.leir[terminal] = (field.leir[terminal] & ~(0x3FFu << 8) & ~3u) | (12u << 8);
  ASSERT_TRUE(WriteSearchField(field));

  // Later runs begin without FacilityMade, so they work on the edited store.
  const std::string start = "clock 2024-02-12 10:00:00\nstrict on\nstart\n";
  ASSERT_TRUE(testsupport::RunHostScript(root, start + kSearch));
  const std::string report = root.ReadFile("ZarvoWin32/Projects/Demo.All/MEZO_1/Search.txt");
  EXPECT_NE(report.find("T\xf6r\xf6lt k\xf6rvezet\xe9k=...X9"), std::string::npos) << report;
  EXPECT_NE(report.find("Hely \xe1tsorsz\xe1moz\xe1s:"), std::string::npos);
  ASSERT_TRUE(testsupport::RunHostScript(root, start + kRecording));
  StoredSearchField after;
  ASSERT_TRUE(ReadSearchField(after));
  // Must stop the test on failure, as the next check indexes three places.
  ASSERT_EQ(after.places.size(), 3u);
  EXPECT_EQ(std::vector<int>({after.places[0].place_number, after.places[1].place_number, after.places[2].place_number}),
            std::vector<int>({1, 2, 3}));
  // The removed wire's slot is overwritten with question marks; the table isn't closed up, so L1
  // stays in slot 0.
  EXPECT_STREQ(after.wires.wire_names[5], "??????????");
  EXPECT_EQ(after.wires.wire_order[0], 1) << "L1 moved up";
  EXPECT_EQ(after.leir[terminal] & 2u, 2u) << "the numbered terminal is fixed";
  EXPECT_EQ((after.leir[terminal] >> 8) & 0x3FF, 12u);

  ASSERT_TRUE(testsupport::RunHostScript(root, start + kRunAfterRecording));
  StoredSearchField again;
  ASSERT_TRUE(ReadSearchField(again));
  EXPECT_EQ((again.leir[terminal] >> 8) & 0x3FF, 12u) << "the next analysis keeps the fixed number";
  EXPECT_EQ(again.leir[terminal] & 2u, 2u);
}

}  // namespace
