// The texts of a point row: what the cell under the point is (page and field connections with
// their targets, junctions, screw points, terminals with their strip and number, symbols, boxes and
// device connection points), and the row they make.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>

#include "attribute_list_fixture.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "elementtool/cell_designation_texts.h"

namespace schemoratest {
namespace {

using namespace schemora;

// What one call for a cell produces, copied into strings so that results of separate calls can be
// compared. The tests write the cell's raw grid words, call At and check label, value and flags.
// The flag 0x1000 goes with cells that have nothing to name, such as an empty cell or an unlinked
// connection.
struct CellTexts {
  std::string label, value;
  uint32_t flags;
};

// The setup gives each part of a name a different number, so a mixed-up source shows in the
// result: field 3 starts at page 51, the current field's page offset is 100 and strip 1 counts
// from 10. Array index 0 stands for place 1 and strip 1, index 2 for field 3.
class CellDesignationTexts : public AttributeListFixture {
 protected:
  void SetUp() override {
    AttributeListFixture::SetUp();
    snprintf(common::Stores().fieldTable.field_ids[2], 17, "ME003");
    common::Stores().pageOffsets.first_page[2] = 51;
    common::Pages().pageOffset = 100;
    MountingPlaceRecord& p1 = common::PlanData().places[0];
    snprintf(p1.rail_signs[0], sizeof p1.rail_signs[0], "X1");
    p1.strip_number_offsets[0] = 10;
  }
  // Both buffers start zeroed, so a text that is left unwritten reads as an empty string and not
  // as stack contents.
  static CellTexts At(int c, int r) {
    char label[kCellTextBytes] = {}, value[kCellTextBytes] = {};
    uint32_t flags = 0;
    BuildCellDesignationTexts(c, r, label, value, &flags);
    return {label, value, flags};
  }
  // Expected positions come from the same formatter as the rows, so the tests pin the page and
  // cell numbers but not the layout of the text.
  static std::string Position(int page, int c, int r) {
    char text[40] = {};
    FormatGridPositionText(page, c, r, text);
    return text;
  }
  // The helper appends, so the buffer must begin as an empty string. Asking it for the sign keeps
  // the expected texts free of a fixed character.
  static std::string TerminalSign() {
    char sign[8] = {};
    AppendTerminalSign(sign);
    return sign;
  }
  // A page connection element with its target.
  void PageConnection(int c, int r, int field, int page, int tc, int tr, uint32_t kiegBits) {
    // Bit 17 marks an element's origin cell; the device further down sets it in one cell of six.
    Halo(c, r) = 1u | (1u << 17);
    Leir(c, r) = 253u << 1;
    // The field number is split: its low seven bits are here and bit 7 is bit 31 of the Kieg word.
    // Page and column are not masked, so a page from 512 up would spill into the column, and a
    // column from 256 up into the row.
    Wire(c, r) = (static_cast<uint32_t>(field) & 0x7F) | (static_cast<uint32_t>(page) << 7) |
                 (static_cast<uint32_t>(tc) << 16) | (static_cast<uint32_t>(tr) << 24);
    Kieg(c, r) = kiegBits | (field & 0x80 ? 1u << 31 : 0);
  }
  // A terminal of strip 1 at place 1 with its running number; `term` is its LOG_Term word.
  void Terminal(int c, int r, int offset, uint32_t term, uint32_t leirBits = 0, uint32_t haloBits = 0) {
    Halo(c, r) = (1u << 16) | (1u << 2) | haloBits;
    // The value at bit 3 tells the connection points apart: 0 is a junction, 1 a screw point, and
    // 2 is strip 1, so a strip is stored as its number plus one.
    Leir(c, r) = (2u << 3) | (static_cast<uint32_t>(offset) << 8) | leirBits;
    Term(c, r) = term;
  }
};

// The shown page is counted differently for the two kinds of target. In the current field page 3
// becomes 100 + 3 = 103; in field 3, whose first page is 51, page 2 becomes 51 + 2 - 1 = 52. With
// bit 29 of the Kieg word set, the field alone is named, without page or position.
TEST_F(CellDesignationTexts, PageAndFieldConnectionsNameTheirTargets) {
  struct Case {
    const char* what;
    int field, page;
    uint32_t kieg;
    std::string label, value;
    uint32_t flags;
  } cases[] = {
      {"not linked", 0, 0, 0, "T402:", " - T403", 0x1000},
      {"this field", 1, 3, 0, "T402:", Position(103, 4, 5), 0},
      {"a field connection", 3, 0, 1u << 29, "T400:", "(3) =ME003", 0x2000},
      {"another field", 3, 2, 0, "T404:", "(3) =ME003 -> " + Position(52, 4, 5), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // All four words of the cell are assigned anew, so no case inherits bits from the one before.
    PageConnection(10, 10, k.field, k.page, 4, 5, k.kieg);
    const CellTexts t = At(10, 10);
    EXPECT_EQ(t.label, k.label);
    EXPECT_EQ(t.value, k.value);
    EXPECT_EQ(t.flags, k.flags);
  }
}

TEST_F(CellDesignationTexts, EmptyCellsJunctionsScrewPointsAndCableMarksKeepTheStartingLabel) {
  EXPECT_EQ(At(5, 5).label, "T354");
  EXPECT_EQ(At(5, 5).value, " -T318");
  EXPECT_EQ(At(5, 5).flags, 0x1000u);
  // A position outside the grid must give the empty cell's text, not a read beyond the sheet.
  EXPECT_EQ(At(-1, 5).value, " -T318") << "off the grid";

  Halo(6, 6) = 1u << 16;
  EXPECT_EQ(At(6, 6).value, " - T178");
  EXPECT_EQ(At(6, 6).label, "T354");

  snprintf(common::PlanData().busWires.wire_names[4], 11, "L1");
  Halo(7, 6) = 1u << 16;
  Leir(7, 6) = 1u << 3;
  // Bit 4 says that a bus wire runs here, and bits 8 and up hold its slot plus one: 5 names
  // wire_names[4], "L1".
  Kieg(7, 6) = (1u << 4) | (5u << 8);
  EXPECT_EQ(At(7, 6).value, "L1; - T179");
  Kieg(7, 6) = 0;
  EXPECT_EQ(At(7, 6).value, " - T179") << "a screw point off any bus wire";

  // A plain cable mark cell (no device) says nothing more.
  Halo(8, 6) = 1u | (1u << 17);
  Leir(8, 6) = 252u << 1;
  EXPECT_EQ(At(8, 6).value, " -T318");
  EXPECT_EQ(At(8, 6).flags, 0x1000u);
}

// With a zero term word the number is the strip's start plus the running number, 10 + 2 = 12. A
// low byte of 16 means an own number in the upper half, and letters in the low bytes are an own
// text; both replace the count. Running number 0 means no number, so the default text appears
// instead of 10. Numbers are padded to four characters, texts are not.
TEST_F(CellDesignationTexts, TerminalsShowStripAndNumber) {
  struct Case {
    const char* what;
    int offset;
    uint32_t term;
    std::string ending;
    uint32_t flags;
  } cases[] = {
      {"counted on from the strip's start number", 2, 0, "X1" + TerminalSign() + "12  ", 0},
      {"its own number", 2, 16u | (5u << 16), "X1" + TerminalSign() + "5   ", 0x2000},
      {"its own text", 2, 'P' | ('E' << 8), "X1" + TerminalSign() + "PE", 0x2000},
      {"the project's default text", 0, 0, "X1" + TerminalSign() + "???", 0},
  };
  snprintf(settings.default_terminal_text, sizeof settings.default_terminal_text, "???");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Terminal(12, 12, k.offset, k.term);
    const CellTexts t = At(12, 12);
    EXPECT_EQ(t.label, "T349:");
    // Without this check a shorter value would make the subtraction below wrap around and substr
    // throw.
    ASSERT_GE(t.value.size(), k.ending.size()) << t.value;
    EXPECT_EQ(t.value.substr(t.value.size() - k.ending.size()), k.ending) << t.value;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(t.value.rfind("+P1", 0), 0u) << t.value;
    EXPECT_EQ(t.flags, k.flags);
  }
}

// Bit 29 makes the cell part of a pair, and bits 30 and 19 together choose the half: T406 when
// exactly one of them is set, T405 when both or neither are. Bit 30 without bit 29 adds no text.
TEST_F(CellDesignationTexts, TheSecondCellOfATwoCellTerminalSaysWhichHalf) {
  constexpr uint32_t kSecond = 1u << 29, kFirst = 1u << 30, kTurned = 1u << 19;
  struct Case {
    uint32_t leir, halo;
    const char* ending;
  } cases[] = {
      {kSecond, 0, "   (Dupla-T405)"},
      {kSecond, kTurned, "   (Dupla-T406)"},
      {kSecond | kFirst, kTurned, "   (Dupla-T405)"},
      {kSecond | kFirst, 0, "   (Dupla-T406)"},
  };
  for (const Case& k : cases) {
    Terminal(12, 12, 2, 0, k.leir, k.halo);
    const std::string value = At(12, 12).value;
    const std::string ending = k.ending;
    ASSERT_GE(value.size(), ending.size());
    EXPECT_EQ(value.substr(value.size() - ending.size()), ending) << k.leir << " " << k.halo;
  }
  Terminal(12, 12, 2, 0, kFirst, 0);
  EXPECT_EQ(At(12, 12).value.find("Dupla"), std::string::npos) << "a first cell alone";
}

TEST_F(CellDesignationTexts, SymbolsBoxesAndDeviceConnectionPoints) {
  // A plain symbol 7 over one cell.
  Halo(30, 30) = 1u | (1u << 17);
  Leir(30, 30) = 7u << 9;
  EXPECT_EQ(At(30, 30).value.rfind("T375:(7) ", 0), 0u) << At(30, 30).value;
  EXPECT_EQ(At(30, 30).flags, 0x2000u);
  // A plain box.
  Halo(32, 30) = 1u | (1u << 17);
  Leir(32, 30) = (7u << 9) | (1u << 22);
  EXPECT_EQ(At(32, 30).label, "T351!");
  EXPECT_EQ(At(32, 30).flags, 0x2000u);

  // Device 12's part 1 over columns 20-22, rows 10-11 (origin at the lower left), with terminal
  // "13" ten units right of and five above the origin.
  StoreDevice(12, "K", "K1", 1);
  DevicePartRecord& part = common::CurrentParts().parts[0];
  part.terminalCount = 1;
  part.terminals[0].x = 10;
  part.terminals[0].y = 5;
  snprintf(part.terminals[0].name, sizeof part.terminals[0].name, "13");
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 12, 1, 1, 1), 0);
  // Resets the global device state after the record is written, so the lookup does not start from
  // what the preparation left there.
  common::Devices() = common::DeviceModelState();
  for (int c = 20; c <= 22; ++c)
    for (int r = 10; r <= 11; ++r) {
      Halo(c, r) = 1u | (c == 20 && r == 11 ? 1u << 17 : 0);
      Leir(c, r) = (12u << 9) | (1u << 1);
    }
  // Cell (22, 10) is two columns right of and one row above the origin cell (20, 11). At five
  // units per cell that is the offset (10, 5) of terminal "13".
  const CellTexts found = At(22, 10);
  EXPECT_EQ(found.label, "T158:");
  EXPECT_NE(found.value.find("K1"), std::string::npos) << found.value;
  const std::string named = TerminalSign() + "13";
  EXPECT_EQ(found.value.substr(found.value.size() - named.size()), named) << found.value;
  EXPECT_EQ(found.flags, 0u);
  // One column to the left the offset is (5, 5), where the part has no terminal, so the value ends
  // with the bare sign.
  const CellTexts missing = At(21, 10);
  EXPECT_EQ(missing.value.substr(missing.value.size() - TerminalSign().size()), TerminalSign()) << missing.value;
}

// The caller's flags and the cell's are combined: 0x2000 with 1 gives 0x2001, and 0x1000 with 2
// gives 0x1002. Unlike At, the line function is given a drawing position, hence X() and Y().
TEST_F(CellDesignationTexts, TheLineAddsTheCellsFlagsToTheGivenOnes) {
  ListControlDesc desc{};
  PageConnection(10, 10, 3, 0, 4, 5, 1u << 29);
  AddCellDesignationLine(list, desc, X(10), Y(10), 1);
  AddCellDesignationLine(list, desc, X(5), Y(5), 2);
  const std::vector<ListRow> rows = Rows(desc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].label, "T400:");
  EXPECT_EQ(rows[0].flags, 0x2001u);
  EXPECT_EQ(rows[1].value, " -T318");
  EXPECT_EQ(rows[1].flags, 0x1002u);
}

}  // namespace
}  // namespace schemoratest
