// Step 22 in the stand-in host on the gland facility: a full run with only the glands ticked gives
// the mounting places their gland list (segment 14) and their material list (segment 15) in the
// field store, which the facility's reader prints to the
// host's log; then the default terminal position edited through 503 is in the project's copy of
// the settings after the module closed.
#include <gtest/gtest.h>

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "facility_run.h"
#include "records/project_settings_record.h"
#include "testsupport/host_script.h"

namespace {

const char kGlandsRun[] =
    "dialog ApplDialogBox check 1709 0 check 1711 0 check 1713 0 check 1715 0 check 1717 0 check 1719 0 "
    "check 1721 0 check 1723 0 check 1725 0 check 1726 0 check 1729 0 check 1731 0 check 1732 1 click 1818 "
    "answer ok\n"
    "dialog Elemzes settle click 2\n"
    "command 32103\n"
    "call SchemoraFacility.Dll SchemoraPrintPlaceMaterials 1 = 0\n"
    "dialog StrovanBox answer ok\n"
    "stop\n"
    "start\n"
    "dialog ApplDialogBox click 503 answer ok\n"
    "dialog SzerelesSorkapocsKeszBox select 10207 4 click 502 text 503 17 click 1\n"
    "command 32103\n"
    "dialog StrovanBox answer ok\n";

// A place segment of the field store ("" when it cannot be read).
std::string GlandPlaceSegment(int place, int segment) {
  std::vector<char> bytes(8 + 445 * 256 + 238 * 1024, 0);
  int length = 0;
  if (DataBaseUnitOpen(9, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Mezo.Dat", 0) < 0) return "";
  const int read = DataBaseSegmensRead(9, 1, place, segment, bytes.data(), static_cast<int>(bytes.size()), &length);
  DataBaseUnitClose(9);
  return read < 0 || length <= 0 ? "" : std::string(bytes.data(), static_cast<size_t>(length));
}

// The lists' layout: the tag "V10.0", the count at byte 6, the items from byte 8.
int GlandListCount(const std::string& list) {
  if (list.size() < 8 || list.compare(0, 6, std::string("V10.0\0", 6)) != 0) return -1;
  uint16_t count = 0;
  memcpy(&count, list.data() + 6, sizeof count);
  return count;
}
std::string GlandTextAt(const std::string& list, size_t at, size_t size) {
  if (at + size > list.size()) return "";
  const std::string field = list.substr(at, size);
  return field.substr(0, field.find('\0'));
}
double GlandNumberAt(const std::string& list, size_t at) {
  double value = -1;
  if (at + sizeof value <= list.size()) memcpy(&value, list.data() + at, sizeof value);
  return value;
}

TEST(GlandsRunInTheHost, TheStepStoresEachPlacesGlandsAndMaterialsAndThePositionDialogItsChoice) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Analyra.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  testsupport::PrepareHostInstallation(root);
  std::string trace;
  ASSERT_TRUE(testsupport::RunHostScript(root, analyratest::FacilityRunStart("SchemoraMakeGlandFacility") + kGlandsRun,
                                         &trace));

  // Place 1 (IP54): cables 1 to 3 each have an end there, cable 1 of 16.0 mm gets "PG16"; its
  // glands counted by size: two of "G-16", one of "G-11". The selection record (segment 13) is
  // the place's own settings, which the run reads and never writes.
  EXPECT_EQ(GlandPlaceSegment(1, 13), "");
  const std::string glands = GlandPlaceSegment(1, 14);
  ASSERT_EQ(GlandListCount(glands), 3);
  EXPECT_EQ(glands.size(), 8u + 3 * 445);
  EXPECT_DOUBLE_EQ(GlandNumberAt(glands, 8 + 224), 16.0);
  EXPECT_EQ(GlandTextAt(glands, 8 + 350, 41), "PG16");
  EXPECT_EQ(GlandTextAt(glands, 8 + 391, 15), "G-16");
  const std::string rows = GlandPlaceSegment(1, 15);
  ASSERT_EQ(GlandListCount(rows), 2);
  EXPECT_EQ(rows.size(), 8u + 2 * 238);
  EXPECT_DOUBLE_EQ(GlandNumberAt(rows, 8 + 30), 2.0);
  EXPECT_EQ(GlandTextAt(rows, 8 + 38, 11), "db");
  EXPECT_EQ(GlandTextAt(rows, 8 + 49, 15), "G-16");
  EXPECT_EQ(rows[8 + 28], 5) << "source mark of a gland row";
  EXPECT_EQ(rows[8 + 29], 4) << "kind of a gland row";

  // Place 2: its cabinet row from the placed-device list comes first.
  const std::string cabinet = GlandPlaceSegment(2, 15);
  ASSERT_GE(GlandListCount(cabinet), 1);
  EXPECT_EQ(cabinet[8 + 29], 1);
  EXPECT_EQ(GlandTextAt(cabinet, 8 + 64, 41), "Box 600");
  EXPECT_EQ(GlandTextAt(cabinet, 8 + 49, 15), "B-600");

  // The facility's reader printed place 1's rows to the host's log.
  EXPECT_NE(trace.find("Place 1 material row 1: 2.0 db G-16"), std::string::npos);
  EXPECT_NE(trace.find("Place 1 material row 2: 1.0 db G-11"), std::string::npos);

  // Strip 5, position 17, in the project's copy of the settings.
  const std::string stored = root.ReadFile("ZarvoWin32/Projects/Demo.All/Demo.Sta");
  ASSERT_EQ(stored.size(), sizeof(ProjectSettingsRecord));
  int32_t position = 0;
  memcpy(&position, stored.data() + offsetof(ProjectSettingsRecord, default_terminal_position), sizeof position);
  EXPECT_EQ(position, 17) << "+221";
  EXPECT_EQ(stored[offsetof(ProjectSettingsRecord, default_terminal_strip)], 4) << "+225";
}

}  // namespace
