// The terminal row pictures and designations of the strip lists.
#include <gtest/gtest.h>

#include <drawcore/testing.h>

#include "common/project/designation_tools.h"
#include "strip_work_fixture.h"
#include "terminals/strip_edit_dialogs.h"
#include "terminals/terminal_row_painting.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Each test writes raw record bytes and then checks the slices, texts or drawing that come out.
// The byte offsets are spelled out here, so a change of the record layout has to be followed by
// hand.
class TerminalRowPainting : public StripWorkFixture {
 protected:
  // Each call wipes and returns the same static buffer, so a reference from an earlier call then
  // shows the new strip. Terminals from index count on stay all zero.
  TerminalStripBuffer& StripOf(int count) {
    static TerminalStripBuffer strip;
    memset(&strip, 0, sizeof strip);
    strip.header.count = static_cast<int16_t>(count);
    for (int p = 0; p < count; ++p) Placed(strip.terminals[p]);
    return strip;
  }
  // Looks for one exact pair of x and slice and ignores further slices, so a slice that must be
  // absent needs its own check.
  static bool Has(const std::vector<PictureSlice>& slices, int x, int slice) {
    for (const PictureSlice& s : slices)
      if (s.x == x && s.slice == slice) return true;
    return false;
  }
  // Copies two bytes in native order; memcpy also works at odd offsets such as 145, where access
  // through an int16_t pointer could be misaligned.
  static void SetWord(TerminalConnectRecord& r, int offset, int16_t value) { memcpy(termrec::Bytes(r) + offset, &value, 2); }
  // Builds the expected text with FormatGridPositionText itself, so the tests pin down which
  // position is chosen, not how it is written.
  static std::string formatted(int page, int column, int row) {
    char text[64] = {0};
    FormatGridPositionText(page, column, row, text);
    return text;
  }
};

TEST_F(TerminalRowPainting, AJumperRunContinuesToTheNextPositionOfTheSameNumberAndGroup) {
  // Slot codes do not rise with x: 0, 3, 1 and 4 stand at 11, 21, 31 and 51. The slice pair
  // depends on the slot too.
  struct Case {
    int slotCode, x, continuing, ending;
  } cases[] = {{0, 11, 753, 763}, {3, 21, 753, 763}, {1, 31, 10, 20}, {4, 51, 10, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slotCode);
    TerminalStripBuffer& strip = StripOf(4);
    for (int p = 0; p < 4; ++p) {
      // Positions 0 to 2 get jumper 6 and position 3 none, so index 0 has a matching neighbour
      // while the runs at 1 and 2 end.
      Jumper(strip.terminals[p], 0, p < 3 ? 6 : 0);
      termrec::Bytes(strip.terminals[p])[141] = static_cast<uint8_t>(c.slotCode);
    }
    SetWord(strip.terminals[2], 145, 1);  // another group from position 3 on
    EXPECT_TRUE(Has(TerminalPictureSlices(strip, 0), c.x, c.continuing));
    EXPECT_TRUE(Has(TerminalPictureSlices(strip, 1), c.x, c.ending)) << "the next one is of another group";
    EXPECT_TRUE(Has(TerminalPictureSlices(strip, 2), c.x, c.ending)) << "the next one has no jumper";
  }
  // The last position never continues.
  TerminalStripBuffer& strip = StripOf(2);
  // Both positions carry the same jumper here, so it is the header count of 2 that ends the run at
  // index 1.
  Jumper(strip.terminals[0], 1, 3);
  Jumper(strip.terminals[1], 1, 3);
  EXPECT_TRUE(Has(TerminalPictureSlices(strip, 0), 11, 753));
  EXPECT_TRUE(Has(TerminalPictureSlices(strip, 1), 11, 763));
}

TEST_F(TerminalRowPainting, TheRangeMarkFollowsItsFlagGroups) {
  // A flag group is three bits wide and works on the mark left by the group before. In the first
  // row mark 2 with word1 5 (bits 0 and 2) gives slice 713 and leaves 1, shown as 30 at the range
  // slot. A mark left at 3 shows as 50, one left at 0 as nothing. 5 << 3 is the same pattern moved
  // up one group.
  struct Case {
    int mark;
    int16_t word1, word2;
    std::vector<std::pair<int, int>> slices;  // x, slice
    int final;                                // the slice at the range slot, 0 none
  } cases[] = {
      {2, 5, 0, {{0, 713}}, 30},             // 2 -> 1
      {2, 3, 0, {{0, 708}}, 50},             // 2 -> 3
      {1, 3, 0, {{0, 708}}, 0},              // 1 -> 0: groups 2 and 3 skipped
      {3, 7, 3, {{0, 718}}, 0},              // 0 after the first group
      {2, 5 << 3, 5 << 3, {{77, 698}, {72, 728}}, 30},  // the third group: 2 -> 1; the fourth leaves 1
      {3, 0, 0, {}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word1);
    TerminalStripBuffer& strip = StripOf(1);
    TerminalConnectRecord& r = strip.terminals[0];
    termrec::SetThirdCode(r, c.mark);
    SetWord(r, 136, c.word1);
    SetWord(r, 138, c.word2);
    termrec::Bytes(r)[143] = 2;  // the slot at x 61
    const std::vector<PictureSlice> slices = TerminalPictureSlices(strip, 0);
    for (auto [x, slice] : c.slices) EXPECT_TRUE(Has(slices, x, slice)) << x << " " << slice;
    // Tries all three candidates, so the expected one must be present and the others absent; a
    // final of 0 demands that none is there.
    for (int final : {30, 40, 50}) EXPECT_EQ(Has(slices, 61, final), final == c.final) << final;
  }
}

TEST_F(TerminalRowPainting, LevelsOverlaysAndConnectionMarks) {
  TerminalStripBuffer& strip = StripOf(1);
  TerminalConnectRecord& r = strip.terminals[0];
  termrec::Bytes(r)[9] = 2;
  // Fills all four connections of both levels, which gives the 2 x 4 = 8 marks counted below.
  for (int l = 0; l < 2; ++l)
    for (int k = 0; k < 4; ++k) termrec::SetEnd(r, l, k, 3, 10 + k, 9);
  termrec::Bytes(r)[144] = 0x04 | 0x08;  // slots 1 and 4
  const std::vector<PictureSlice> slices = TerminalPictureSlices(strip, 0);
  EXPECT_TRUE(Has(slices, 11, 823)) << "the multi-level mark";
  EXPECT_TRUE(Has(slices, 31, 773));
  EXPECT_TRUE(Has(slices, 51, 773));
  int slice = 0;
  EXPECT_EQ(TerminalConnectionMarks(r, &slice), 8);
  EXPECT_EQ(slice, 783);
  // The second level's ends stay in the record, yet the count falls to 4, because byte 9 limits
  // the levels looked at.
  termrec::Bytes(r)[9] = 1;
  EXPECT_EQ(TerminalConnectionMarks(r, &slice), 4);
  EXPECT_EQ(slice, 230);
}

TEST_F(TerminalRowPainting, TheTwoCellSymbolIsTurnedAcrossTheRowOrAPlainLineWithoutASymbol) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 16);
  HGDIOBJ kept = SelectObject(dc, bitmap);
  const RECT rect{0, 0, 200, 16};
  // Mark value 1 brings the drawing, and adding 8 turns the symbol from 90 to -90 degrees. With
  // mark 0 nothing is drawn although the entry has a symbol.
  struct Case {
    bool symbol;
    int mark;
    int symbols, lines;
    double angle;
  } cases[] = {{true, 1, 1, 0, 90.0}, {true, 1 | 8, 1, 0, -90.0}, {false, 1, 0, 1, 0.0}, {true, 0, 0, 0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark + (c.symbol ? 100 : 0));
    TerminalStripList& list = common::PlanData().strips;
    memset(list.first_styles, 0, sizeof list.first_styles);
    UseEntry(0, 1, c.symbol);
    TerminalStripBuffer& strip = StripOf(1);
    termrec::Bytes(strip.terminals[0])[57] = static_cast<uint8_t>(c.mark);
    // Has to come right before the drawing, otherwise items recorded for the previous case would
    // be counted again.
    drawcore::ClearDisplayList();
    DrawTerminalRowPicture(strip, 0, rect, dc, nullptr, false);
    int symbols = 0, lines = 0;
    double angle = 0;
    for (const drawcore::DisplayItem& item : drawcore::DisplayList()) {
      if (item.op == drawcore::DisplayOp::Symbol) {
        ++symbols;
        angle = item.angle;
      }
      if (item.op == drawcore::DisplayOp::Line) ++lines;
    }
    EXPECT_EQ(symbols, c.symbols);
    EXPECT_EQ(lines, c.lines);
    if (c.symbols) { EXPECT_DOUBLE_EQ(angle, c.angle); }
  }
  // The bitmap must leave the DC before DeleteObject, since GDI does not delete a bitmap that is
  // still selected.
  SelectObject(dc, kept);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST_F(TerminalRowPainting, ThePositionOfTheFirstWireEndWithTheEntriesLetters) {
  TerminalConnectRecord r;
  Placed(r);
  EXPECT_EQ(TerminalFirstEndText(r, 10, 'a'), "") << "no wire end";
  // The numbers are level, connection, page, column and row. Connection 2 comes before 3, and page
  // 2 plus offset 10 gives 12.
  termrec::SetEnd(r, 0, 2, 2, 10, 9);
  termrec::SetEnd(r, 0, 3, 4, 11, 9);
  EXPECT_EQ(TerminalFirstEndText(r, 10, 'a'), formatted(12, 10, 9)) << "the first end with a page, the page offset added";
  // Two entries, the first without wire ends.
  Placed(r);
  // With two levels the letters count up from the one passed in: level 0 has no end and gives a
  // dash, level 1 gives 'l' after 'k'.
  termrec::Bytes(r)[9] = 2;
  termrec::SetEnd(r, 1, 1, 3, 20, 5);
  EXPECT_EQ(TerminalFirstEndText(r, 0, 'k'), formatted(3, 20, 5) + "[-l]");
  termrec::SetEnd(r, 0, 0, 1, 2, 2);
  EXPECT_EQ(TerminalFirstEndText(r, 0, 'a'), formatted(1, 2, 2) + "[ab]");
}

TEST_F(TerminalRowPainting, TheConstructionStateAndItsChangedMark) {
  struct Case {
    int state, flags;
    std::string text;
    bool red;
  } cases[] = {
      {0, 0, "", false},
      {1, 0, "Megl\xe9v\xf5.......", false},
      {2, 0, "Felhaszn\xe1lt.......", false},
      {3, 0, "Bontand\xf3........", false},
      {4, 0, "Cser\xe9lend\xf5........", false},
      {7, 0, "\xdaj........", false},
      {0, 1, "\xdaj........*", true},
      {3, 1, "Bontand\xf3........*", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state * 10 + c.flags);
    TerminalConnectRecord r;
    Placed(r);
    termrec::Bytes(r)[7] = static_cast<uint8_t>(c.state);
    termrec::Bytes(r)[10] = static_cast<uint8_t>(c.flags);
    // Starts as the opposite of the expected value, so the function has to write the flag in both
    // directions to pass.
    bool red = !c.red;
    EXPECT_EQ(TerminalConstructionText(r, &red), c.text);
    EXPECT_EQ(red, c.red);
  }
}

TEST_F(TerminalRowPainting, TheListPositionIsThatOfTheFirstLevelWithAConnection) {
  TerminalConnectRecord r;
  Placed(r);
  EXPECT_EQ(TerminalLevelPositionText(r, 0, 'a'), "");
  // Unlike TerminalFirstEndText, which accepts an end at a later connection, this text looks at
  // connection 0 alone.
  termrec::SetEnd(r, 0, 1, 5, 3, 3);  // not the first connection: not looked at
  EXPECT_EQ(TerminalLevelPositionText(r, 0, 'a'), "");
  termrec::SetEnd(r, 0, 0, 2, 7, 8);
  EXPECT_EQ(TerminalLevelPositionText(r, 4, 'a'), formatted(6, 7, 8));
  Placed(r);
  // Level 0 is empty and gives the dash; level 1 is the first with a connection and supplies the
  // position, while level 2 adds only its letter.
  termrec::Bytes(r)[9] = 3;
  termrec::SetEnd(r, 1, 0, 2, 30, 4);
  termrec::SetEnd(r, 2, 0, 3, 31, 4);
  EXPECT_EQ(TerminalLevelPositionText(r, 0, 'a'), formatted(2, 30, 4) + "[-bc]");
}

TEST_F(TerminalRowPainting, TheDesignationOfAPosition) {
  UsePlaceOne();
  snprintf(place.rail_signs[0], sizeof place.rail_signs[0], "X 1");
  TerminalStripBuffer& strip = StripOf(5);
  EXPECT_EQ(TerminalDesignationText(1, 0, 4, strip.terminals[4]), "-X 1:15");
  termrec::Bytes(strip.terminals[4])[4] = 1;
  // Three bytes include the terminating null. With byte 4 set, this text takes the place of the
  // number 15.
  memcpy(termrec::Bytes(strip.terminals[4]) + 58, "K7", 3);
  termrec::Bytes(strip.terminals[4])[9] = 2;
  EXPECT_EQ(TerminalDesignationText(1, 0, 4, strip.terminals[4]), "-X 1:K7/ab");
}

}  // namespace
}  // namespace schemoratest
