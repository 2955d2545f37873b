// Point input on the logical grid: the host settings it saves and puts back, the position echo
// texts and the grid conversions.
#include <testsupport/sheet_fixture.h>

#include "common/project/project_store.h"
#include "frame/dispatch.h"
#include "frame/module_frame.h"
#include "grid/grid_point_input.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

// The module's save area of the point input starts and ends empty: a grid command of an earlier
// case leaves its last start's values in it.
class GridPointInput : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    ResetGridPointInput();
  }
  void TearDown() override {
    ResetGridPointInput();
    testsupport::SheetFixture::TearDown();
  }
};

// The order matters: a re-point with nothing saved, then a start and re-point pair, then a second
// pair with the position display on.
TEST_F(GridPointInput, StartSetsGridInputAndRePointPutsTheSettingsBack) {
  DrawingSettingsBlock* s = host->drawing_settings;
  ASSERT_NE(s, nullptr);
  int32_t* origins = PointInputOrigins(host);
  // Distinct non-zero values, so that both the zeroing by the start and the return of each origin
  // can be seen.
  origins[0] = 11, origins[1] = 22, origins[2] = 33;
  *FurtherPointInputValue(host) = 0.75;
  // Each value differs from the one the start sets (echo mode 1, steps 5, scales 1), so no check
  // can pass by coincidence.
  s->echoMode = 3, s->pointInputOption = 7, s->gridStepX = 2.5, s->gridStepY = 1.25, s->scaleX = 2, s->scaleY = 4;
  AramutRePoint();
  EXPECT_EQ(s->gridStepX, 2.5) << "a re-point without a start keeps the host's settings";
  // The option goes from 7 to 1 even though nothing was saved; only the other settings depend on
  // an earlier start.
  EXPECT_EQ(s->pointInputOption, 1);

  StartGridPointInput(nullptr, 0, nullptr, 0, 1);
  EXPECT_EQ(s->pointInputOption, 200) << "the caller's flag asks for option 200";
  EXPECT_EQ(s->echoMode, 1);
  EXPECT_EQ(s->gridStepX, 5.0);
  EXPECT_EQ(s->gridStepY, 5.0);
  EXPECT_EQ(s->scaleX, 1.0);
  EXPECT_EQ(s->scaleY, 1.0);
  // The OR of the three is 0 only when each of them is 0.
  EXPECT_EQ(origins[0] | origins[1] | origins[2], 0);
  EXPECT_EQ(*FurtherPointInputValue(host), 0.75) << "left as it is";
  EXPECT_EQ(host->point_echo_callback, &AramutPozicioEcho);
  EXPECT_EQ(host->point_repoint_callback, &AramutRePoint);

  AramutRePoint();
  EXPECT_EQ(s->pointInputOption, 1) << "the option goes to 1, not back to its saved value";
  EXPECT_EQ(s->echoMode, 3);
  EXPECT_EQ(s->gridStepX, 2.5);
  EXPECT_EQ(s->gridStepY, 1.25);
  EXPECT_EQ(s->scaleX, 2.0);
  EXPECT_EQ(s->scaleY, 4.0);
  EXPECT_EQ(origins[0], 11);
  EXPECT_EQ(origins[2], 33);
  EXPECT_EQ(host->point_echo_callback, nullptr) << "the position display is off";
  EXPECT_EQ(host->point_repoint_callback, nullptr);

  // With 0 as the last argument the option becomes 0 instead of 200.
  StartGridPointInput(nullptr, 0, nullptr, 0, 0);
  EXPECT_EQ(s->pointInputOption, 0);
  *HostPositionDisplayWord(host) = 1;
  // The display word and bit 0 of the host flags are set after the start, so it is the re-point
  // that reads them. They keep the echo callback only; the re-point callback is cleared as before.
  host->host_flags |= 1;
  AramutRePoint();
  EXPECT_EQ(host->point_echo_callback, &AramutPozicioEcho) << "the position display keeps the echo";
  EXPECT_EQ(host->point_repoint_callback, nullptr);
}

// A cell is 5 units wide and high, with row 0 at the top, and a zone or lettered row spans five
// cells. The point (60, 210) is column 12, row 7: 12 / 5 gives zone 3 with remainder 2, 7 / 5
// gives B with remainder 2. Remainder 2 is the middle and has no mark; 0 and 1 put two or one
// minus before the name, 3 and 4 put one or two plus after it.
TEST_F(GridPointInput, GridEchoTexts) {
  struct Case {
    double x, y;
    int frameReference;
    const char* grid;
    const char* why;
  };
  const Case kCases[] = {
      {0, 245, 0, "- - 1   ,- -A   ", "column 0, row 0: both double minus marks"},
      {4.99, 245, 0, "- - 1   ,- -A   ", "x 4.99 is still column 0 (truncated)"},
      {60, 210, 0, "    3   ,   B   ", "middle of zone 3 and row B: no marks"},
      {74, 200, 0, "    3+ +,   B+ +", "last column and last row of their blocks"},
      {65, 205, 0, "    3+  ,   B+  ", "one after the middle"},
      {500, -30, 0, "   16+ +,   J+ +", "beyond the sheet: clamped"},
      {60, 210, 1, "    3   ,   B    (2,A)", "with the frame reference of the nearest cell"},
  };
  for (const Case& c : kCases) {
    settings.cross_reference_mode = c.frameReference ? 2 : 0;
    // The element buffer starts with a known text because kind 1 must fill only the grid text.
    char grid[64] = {0}, coords[32] = {0}, element[256] = "untouched";
    AramutPozicioEcho(1, c.x, c.y, grid, coords, element);
    EXPECT_STREQ(grid, c.grid) << c.why;
    EXPECT_STREQ(element, "untouched") << c.why;
  }
  char grid[64], coords[32];
  // Kind 2 fills the coordinates and accepts a null element buffer. Rounding down would give -5
  // here; each number is padded to three characters.
  AramutPozicioEcho(2, -4.7, 12.9, grid, coords, nullptr);
  EXPECT_STREQ(coords, "( -4, 12)") << "truncated toward zero";
}

TEST_F(GridPointInput, SheetGridPositionAndPointToCell) {
  struct Case {
    int column, row;
    const char* columnText;
    const char* rowText;
  };
  const Case kCases[] = {
      {12, 7, "3", "B"}, {10, 9, "--3", "B++"}, {11, 5, "-3", "--B"},
      {13, 8, "3+", "B+"}, {-5, 99, "--1", "J++"},
  };
  // The same marks as in the echo but without padding. Cells off the sheet are clamped first:
  // column -5 counts as 0 and gives --1, row 99 counts as 49 and gives J++.
  for (const Case& c : kCases) {
    char columnText[8], rowText[8];
    FormatSheetGridPosition(c.column, c.row, sizeof columnText, columnText, rowText);
    EXPECT_STREQ(columnText, c.columnText) << c.column;
    EXPECT_STREQ(rowText, c.rowText) << c.row;
  }
  // Starting from -1 shows that a result of 0 was really written.
  int column = -1, row = -1;
  PointToGridCell(4.99, 245, &column, &row);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 0);
  // 500 / 5 is column 100, and y -10 lies two cells below row 49, hence row 51. Code that indexes
  // the planes with such a result has to check the range itself.
  PointToGridCell(500, -10, &column, &row);
  EXPECT_EQ(column, 100) << "not clamped";
  EXPECT_EQ(row, 51);
}

class ElementEcho : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    // The element echo writes nothing unless this is set, so the cases can run without starting
    // the module.
    Frame().sideBarInstalled = 1;
    GivePlaces(2);  // place 1 in field 11, place 2 in field 12
    // Place numbers count from 1 and the block from 0, so index 1 is place 2. The field table is
    // offset in the same way: field 12 stands at index 11.
    strcpy(placeBlock[1].designation, "S2");
    strcpy(placeBlock[1].rail_signs[0], "X7");
    placeBlock[1].strip_number_offsets[0] = 100;
    strcpy(common::Stores().fieldTable.field_ids[11], "ME012");
    settings.field_sign = '=';
    settings.place_sign = '+';
    settings.device_sign = '-';
    settings.terminal_sign = ':';
    // Exactly three characters are copied, without a terminating zero.
    memcpy(settings.default_terminal_text, "???", 3);
  }
  void TearDown() override {
    // A fresh frame record clears sideBarInstalled, so later tests do not take the module for a
    // running one.
    Frame() = ModuleFrame();
    testsupport::SheetFixture::TearDown();
  }
  // Returns the echo for a cell by way of its point. Kind 0 fills only the element text, so the
  // other two buffers may be null.
  std::string Echo(int column, int row) {
    double x = 0, y = 0;
    CellToPoint(column, row, &x, &y);
    char text[256] = {0};
    AramutPozicioEcho(0, x, y, nullptr, nullptr, text);
    return text;
  }
};

TEST_F(ElementEcho, PlacePartShowsTheFieldOnlyOutsideTheCurrentOne) {
  // The place number sits from bit 2 of the Halo word, so this is place 2.
  Halo(3, 3) = 2u << 2;
  Loaded().currentPlaceFieldIndex = 11;
  EXPECT_EQ(Echo(3, 3), "+S2");
  Loaded().currentPlaceFieldIndex = 0;
  EXPECT_EQ(Echo(3, 3), "=ME012+S2");

  Frame().sideBarInstalled = 0;
  char text[16] = "kept";
  // The point (15, 230) is cell (3, 3) again. The call is made directly because Echo would begin
  // with an empty text and could not show that the old one was kept.
  AramutPozicioEcho(0, 15, 230, nullptr, nullptr, text);
  EXPECT_STREQ(text, "kept") << "without the side-bar buttons the text is left alone";
}

TEST_F(ElementEcho, TerminalWithLabelShowsItsOwnNumber) {
  Loaded().currentPlaceFieldIndex = 11;
  // Bit 16 makes the cell a connection point in addition to its place 2.
  Halo(3, 3) = (2u << 2) | (1u << 16);
  Leir(3, 3) = (1u << 2) | (2u << 3) | (5u << 8);  // strip shown bare, terminal 5
  // The label is packed low byte first, so this reads PE. With a label, the number in brackets is
  // the stored 5, without the rail's offset.
  Term(3, 3) = 'P' | ('E' << 8);
  EXPECT_EQ(Echo(3, 3), "+S2-X7:PE[5   ]");
  // Without a label the offset of 100 is added: 100 + 5 gives 105, padded to four characters.
  Term(3, 3) = 0;
  EXPECT_EQ(Echo(3, 3), "+S2-X7:105 ") << "a plain terminal counts on from its rail's base";
  // This clears bit 2 and the number together, which brings both the parentheses and the default
  // text.
  Leir(3, 3) = 2u << 3;
  EXPECT_EQ(Echo(3, 3), "+S2(-X7):???") << "strip in parentheses, the missing-terminal text";
}

TEST_F(ElementEcho, SymbolPartsAndEndings) {
  Loaded().currentPlaceFieldIndex = 10;
  Halo(5, 5) = 1u;
  // Part 3 is stored from bit 1 and device 12 from bit 9; the echo shows the device first, as
  // 12/3. The Halo word has no place bits, so the place sign stands without a designation.
  Leir(5, 5) = (3u << 1) | (12u << 9) | (1u << 23);
  // The device word is the module's text (there only while a module run has loaded its texts).
  EXPECT_EQ(Echo(5, 5), "+" + std::string(ModuleText(14)) + "12/3 |)");
  Halo(6, 5) = 1u;
  Leir(6, 5) = 0;
  Kieg(6, 5) = kWireRight;
  EXPECT_EQ(Echo(6, 5), "+[" + std::string(ModuleText(233)) + "]) (___)") << "an element of no device, with a wire";
}

}  // namespace
}  // namespace schemoratest
