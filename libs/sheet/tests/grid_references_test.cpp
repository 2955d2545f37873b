// Cross-reference texts of grid cells: the reference modes, fine and coarse zones, clamping.
#include <algorithm>
#include <string>

#include <testsupport/sheet_fixture.h>

#include "libs/sheet/grid_references.h"

namespace sheettest {
namespace {

using namespace sheet;

using GridReferences = testsupport::SheetFixture;

std::string Reference(int page, int column, int row) {
  char text[24];
  FormatCrossReference(page, column, row, text);
  return text;
}

TEST_F(GridReferences, ModesAndZones) {
  struct Case {
    uint8_t zones;
    int mode;
    int page, column, row;
    const char* text;
  };
  // Zone mode 1 fits zones of five cells: column 37 / 5 = 7 is the eighth zone, row 23 / 5 = 4 is
  // E. Positions off the grid are clamped first, so column -4 becomes 0, zone 1, and row 60
  // becomes 49, zone J.
  const Case kCases[] = {
      {1, 1, 12, 37, 23, "12/8/E"},
      {2, 1, 12, 37, 23, "12/4/C"},
      {1, 0, 12, 37, 23, "12/8"},
      {1, 1, 3, -4, 60, "3/1/J"},
      {2, 1, 3, 79, 7, "3/8/A"},
      {2, 1, 3, 0, 48, "3/1/F"},
      {2, 2, 12, 37, 23, "12/4/C"},
  };
  for (const Case& c : kCases) {
    settings.cross_reference_mode = c.zones;
    settings.cross_reference_format = c.mode;
    EXPECT_EQ(Reference(c.page, c.column, c.row), c.text) << int(c.zones) << " " << c.mode;
  }
  // This reads what the last case left in the settings, so the case with mode 2 has to stay at the
  // end of the table.
  EXPECT_EQ(settings.cross_reference_format, 1) << "coarse zones store mode 2 back as 1";
}

TEST_F(GridReferences, PositionTextModesAndTheUnsetZoneMode) {
  settings.cross_reference_mode = 1;
  settings.cross_reference_format = 3;
  const std::string kept = Reference(12, 37, 23);
  // Mode 2 is compared with this text after its blanks are removed; without a blank here the
  // comparison would prove nothing.
  EXPECT_NE(kept.find(' '), std::string::npos);
  settings.cross_reference_format = 2;
  std::string squeezed = kept;
  squeezed.erase(std::remove(squeezed.begin(), squeezed.end(), ' '), squeezed.end());
  EXPECT_EQ(Reference(12, 37, 23), squeezed);
  EXPECT_EQ(settings.cross_reference_format, 2);

  // An unset zone mode is formatted as mode 1 and stored back as such, which also moves the change
  // marker.
  settings.cross_reference_mode = '-';
  settings.cross_reference_format = 1;
  settings.change_marker = 255;
  EXPECT_EQ(Reference(5, 10, 10), "5/3/C");
  EXPECT_EQ(settings.cross_reference_mode, 1);
  EXPECT_NE(settings.change_marker, 255);
}

}  // namespace
}  // namespace sheettest
