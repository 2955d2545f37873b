// The rows of a connection point: junctions and screw points in one row, a terminal's designation
// with its number, text, level letter and pair half, the numbering rows, the wire ends of one- and
// two-cell terminals, the level row, and the connection row when the "Conection" list is missing.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <drawcore.h>

#include "attribute_list_fixture.h"
#include "common/base/drawing_records.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/list_files.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "elementtool/connect_point_lines.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Bits of the Leir word: the first makes the cell part of a pair, the second helps to choose the
// half and counts only together with the first.
constexpr uint32_t kPairTwoCell = 1u << 29, kPairFirst = 1u << 30;

// Each test writes the raw words of a cell, lets Fill build the complete attribute list and then
// checks rows by index or by label. Setup describes strip 1 as a one-level strip counting from
// 100, with levels written as a dot and a letter from 'a' on; tests that need several levels raise
// level_data[0][0] themselves.
class ConnectPointLines : public AttributeListFixture {
 protected:
  void SetUp() override {
    AttributeListFixture::SetUp();
    MountingPlaceRecord& p1 = common::PlanData().places[0];
    snprintf(p1.rail_signs[0], sizeof p1.rail_signs[0], "X1");
    p1.strip_number_offsets[0] = 100;
    TerminalStripList& strips = common::PlanData().strips;
    strips.level_data[0][0] = 1;
    strips.type_numbers[0] = 4;
    snprintf(strips.names[0], sizeof strips.names[0], "UK5");
    strips.part_numbers[0] = -1;
    settings.level_suffix_switch = 1;
    settings.level_separator = '.';
    settings.level_first_letter = 'a';
    snprintf(settings.default_terminal_text, sizeof settings.default_terminal_text, "???");
  }
  // A terminal of strip 1 (entry 0) at place 1 with its running number and LOG_Term word.
  void Terminal(int c, int r, int running, uint32_t term, uint32_t leirBits = 0, uint32_t haloBits = 0) {
    Halo(c, r) = (1u << 16) | (1u << 2) | haloBits;
    Leir(c, r) = (2u << 3) | (static_cast<uint32_t>(running) << 8) | leirBits;
    Term(c, r) = term;
  }
  // The list is emptied first, because a test may fill it several times and row indexes must count
  // from this cell's first row.
  std::vector<ListRow> Fill(int c, int r) {
    ListView_DeleteAllItems(list);
    ListControlDesc desc{};
    FillConnectPointAttributes(list, desc, c, r);
    return Rows(desc);
  }
  // Returns the first row with the label, or null. The pointer leads into the given vector, so it
  // may be used on a temporary only within the same expression, and it dies when the vector is
  // filled again.
  static const ListRow* Find(const std::vector<ListRow>& rows, const std::string& label) {
    for (const ListRow& row : rows)
      if (row.label == label) return &row;
    return nullptr;
  }
  // A text shorter than n comes back whole, so a short value fails the comparison instead of
  // throwing.
  static std::string Ending(const std::string& text, size_t n) { return text.size() < n ? text : text.substr(text.size() - n); }
};

TEST_F(ConnectPointLines, JunctionsAndScrewPointsAreOneRow) {
  snprintf(common::PlanData().busWires.wire_names[4], 11, "L1");
  struct Case {
    const char* what;
    uint32_t leir, kieg;
    const char* value;
  } cases[] = {
      {"junction", 0, 0, " - T178"},
      {"screw point", 1u << 3, 0, " - T179"},
      {"screw point on bus wire 4", 1u << 3, 16u | (5u << 8), "L1; - T179"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Halo(9, 9) = 1u << 16;
    Leir(9, 9) = k.leir;
    // Written in every case, zero included, since all cases share one cell and the bus wire bits
    // would otherwise carry over.
    Kieg(9, 9) = k.kieg;
    const std::vector<ListRow> rows = Fill(9, 9);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].label, "H2444");
    EXPECT_EQ(rows[0].value, k.value);
    EXPECT_EQ(rows[0].flags, 0x2000u);
  }
}

// The running number 7 on a strip counting from 100 shows as 107, and row T421 gives the strip's
// first number, 100 + 1 = 101. An own text or number takes the place of 107 in the designation,
// while row T451 still shows the running number 7. Running number 0 has no count, so the default
// text appears.
TEST_F(ConnectPointLines, TheTerminalsNumberAndText) {
  struct Case {
    const char* what;
    int running;
    uint32_t term;
    const char* ending;
    std::vector<std::pair<std::string, std::string>> rows;  // label, value, in order after the designation
  } cases[] = {
      {"counted from the strip's offset", 7, 0, "107", {{"T421", "101"}, {"T422", "7"}}},
      {"its own text", 7, 'P' | ('E' << 8), "PE", {{"T451", "7."}, {"T453", "PE"}}},
      {"its own number", 7, 16u | (5u << 16), "5", {{"T451", "7."}, {"T452", "5"}}},
      {"no number at all", 0, 0, "???", {{"T421", "101"}, {"T422", "0"}}},
  };
  char sign[16] = {};
  AppendTerminalSign(sign);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Terminal(12, 12, k.running, k.term);
    const std::vector<ListRow> rows = Fill(12, 12);
    // The row after the expected ones is read below too, so there must be at least one more.
    ASSERT_GT(rows.size(), 1 + k.rows.size());
    EXPECT_EQ(rows[0].label, "T450");
    EXPECT_EQ(rows[0].flags, 0x2002u);
    // The extra three characters are "X1" and a terminal sign of one character.
    EXPECT_EQ(Ending(rows[0].value, strlen(k.ending) + 3), std::string("X1") + sign + k.ending);
    for (size_t i = 0; i < k.rows.size(); ++i) {
      EXPECT_EQ(rows[1 + i].label, k.rows[i].first);
      EXPECT_EQ(rows[1 + i].value, k.rows[i].second);
    }
    // Finding the next row right here proves that the numbering took exactly the listed rows.
    EXPECT_EQ(rows[1 + k.rows.size()].label, "T389:");
  }
}

// The level is stored from 0 in the Halo word from bit 20 on, and shown from 1. Level 1 of 3 gives
// the letter 'a' + 1 = 'b' and the row "2./3". Level 3 is beyond a three-level strip: the letter
// becomes '?' and the row, "4./3", ends with an extra T119 mark.
TEST_F(ConnectPointLines, LevelsOfAMultiLevelStrip) {
  common::PlanData().strips.level_data[0][0] = 3;
  struct Case {
    int level;
    const char* ending;
    const char* row;
  } cases[] = {
      {0, "107.a", "1./3 - T1604"},
      {1, "107.b", "2./3 - T1604"},
      {3, "107.?", "4./3 - T1604 -T119!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    Terminal(12, 12, 7, 0, 0, static_cast<uint32_t>(k.level) << 20);
    const std::vector<ListRow> rows = Fill(12, 12);
    EXPECT_EQ(Ending(rows[0].value, strlen(k.ending)), k.ending);
    const ListRow* level = Find(rows, "T1603:");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->value, k.row);
    EXPECT_EQ(level->flags, 0xC003u);
  }
  common::PlanData().strips.level_data[0][0] = 1;
  Terminal(12, 12, 7, 0);
  EXPECT_EQ(Find(Fill(12, 12), "T1603:"), nullptr) << "a one-level terminal has no level row";
}

TEST_F(ConnectPointLines, WireEndsOfOneAndTwoCellTerminals) {
  // The own cell: slot B 3 (end 1 connected), slot A 4 without its end flag; slots C and D empty.
  Terminal(12, 12, 7, 0);
  // Slot A starts at bit 0 and slot B at bit 7. B is the connected end in row "1. T437:"; A has a
  // number but no end flag, so "1. T438:" shows T456 instead of T319.
  Wire(12, 12) = 4u | (3u << 7);
  std::vector<ListRow> rows = Fill(12, 12);
  struct Row {
    const char* label;
    const char* value;
    uint32_t flags;
  } oneCell[] = {
      {"1. T437:", "T319", 0xC001},
      {"2. T437:", "- T318", 0x4000},
      {"1. T438:", "- T456", 0xE000},
      {"2. T438:", "- T318", 0x4002},
  };
  for (const Row& k : oneCell) {
    SCOPED_TRACE(k.label);
    const ListRow* row = Find(rows, k.label);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value, k.value);
    EXPECT_EQ(row->flags, k.flags);
  }
  EXPECT_EQ(Find(rows, "T457")->flags, 3u);

  // The first half of a pair, not turned: end 1 from the own cell, end 2 from the partner.
  Terminal(12, 12, 7, 0, kPairTwoCell | kPairFirst);
  // Set after Terminal and added to the word, so end B's state is kept. Slot A still holds 4 from
  // the first part, and with its flag it now counts as connected.
  Kieg(12, 12) |= 64u;  // end A's flag
  rows = Fill(12, 12);
  // Fifteen characters are the three blanks and the twelve of the bracketed half.
  EXPECT_EQ(Ending(rows[0].value, 15), "   (Dupla-T406)");
  const ListRow* end1 = Find(rows, "T406 T438:");
  ASSERT_TRUE(end1);
  EXPECT_EQ(end1->value, "T319!");
  EXPECT_EQ(end1->flags, 0xC000u);
  // No partner cell is prepared in this test; its rows must appear all the same.
  ASSERT_TRUE(Find(rows, "T405 T437:"));
  ASSERT_TRUE(Find(rows, "T458"));
  ASSERT_TRUE(Find(rows, "T465"));
  EXPECT_EQ(Find(rows, "T457")->value, "H2938");
}

// Without a text at the terminal the row shows " -". A text of 100 characters is cut to 73.
TEST_F(ConnectPointLines, TheTerminalsTextIsCutToTheRowsLength) {
  Terminal(12, 12, 7, 0);
  EXPECT_EQ(Find(Fill(12, 12), "T342:")->value, " -");
  const std::string longText(100, 'x');
  TextStyleData style{};
  style.TextHeigth = 2.5;
  // Type and layer are not arguments of the write call, so they must be set before it. The type
  // goes back to 0 afterwards so that later records do not carry it.
  SetWriteGrafikType(32001);
  SetWriteLayer(17);
  ASSERT_EQ(WriteTextRecord(style, X(12), Y(12), 0, 0, longText.c_str()), 1);
  SetWriteGrafikType(0);
  const auto rows = Fill(12, 12);
  const ListRow* text = Find(rows, "T342:");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->value, std::string(73, 'x'));
  EXPECT_EQ(text->flags, 0x8012003u);
}

// The strip buffer is global. Filling the attributes must leave its count 2 and connection count 3
// untouched, and with no list to read, the selection's place stays 0, meaning that no terminal is
// selected.
TEST_F(ConnectPointLines, WithoutTheConnectionListTheLastRowIsBlank) {
  // A strip loaded by other work stays as it was.
  TerminalStripBuffer& buffer = common::StripBuffer();
  buffer.header.count = 2;
  buffer.terminals[1].connections = 3;
  Terminal(12, 12, 7, 0);
  const std::vector<ListRow> rows = Fill(12, 12);
  EXPECT_EQ(rows.back().label, "T469");
  EXPECT_EQ(rows.back().value, " -");
  EXPECT_EQ(rows.back().flags, 1u);
  EXPECT_EQ(TerminalConnectSelected().place, 0);
  EXPECT_EQ(buffer.header.count, 2);
  EXPECT_EQ(buffer.terminals[1].connections, 3);
  // Clears the shared buffer for later tests. The checks above are all EXPECT, which do not leave
  // the test on failure, so this is reached in any case.
  buffer.header.count = 0;
  buffer.terminals[1].connections = 0;
}

}  // namespace
}  // namespace schemoratest
