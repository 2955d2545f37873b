// The attribute rows of a page or field connection element: which rows each kind of connection
// gets, with their values and flag words, and the target a connection cell keeps.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "attribute_list_fixture.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "elementtool/page_connect_lines.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Element() packs one connection into the four planes of cell (10, 10), runs
// FillPageConnectAttributes on an emptied list and returns the rows, which the tests compare by
// label, value and flag word. The values depend on the field IDs and page offsets that SetUp puts
// into the shared stores, so SetUp has to run before a cell is filled. The jump target is tested
// without the list, straight from the planes.
class PageConnectLines : public AttributeListFixture {
 protected:
  void SetUp() override {
    AttributeListFixture::SetUp();
    // The ID tables are indexed by field number less one, so index 199 belongs to field 200. The
    // size 17 leaves 16 characters and the terminator.
    snprintf(common::Stores().fieldTable.field_ids[0], 17, "ME001");
    snprintf(common::Stores().fieldTable.field_ids[2], 17, "ME003");
    snprintf(common::Stores().fieldTable.field_ids[199], 17, "ME200");
    common::Stores().pageOffsets.first_page[2] = 51;
    common::Pages().pageOffset = 100;
  }
  // The element at (10, 10) with its own ID, target and the LOG_Kieg bits.
  std::vector<ListRow> Element(int ownId, int field, int page, int connectionId, uint32_t kiegBits) {
    Halo(10, 10) = 1u | (1u << 17);
    Leir(10, 10) = (static_cast<uint32_t>(ownId) << 9) | (253u << 1);
    // The target word holds the field's low seven bits, the page from bit 7, the column from bit
    // 16 and the row from bit 24. Field 3, page 2 at column 4, row 5 gives 0x05040103.
    Wire(10, 10) = (static_cast<uint32_t>(field) & 0x7F) | (static_cast<uint32_t>(page) << 7) | (4u << 16) | (5u << 24);
    // The connection ID starts at bit 17 and has to stay below 4096, or it would run into the kind
    // bits 29 and 30; bit 31 is the eighth bit of the field number.
    Kieg(10, 10) = kiegBits | (static_cast<uint32_t>(connectionId) << 17) | (field & 0x80 ? 1u << 31 : 0);
    ListView_DeleteAllItems(list);
    ListControlDesc desc{};
    FillPageConnectAttributes(list, desc, 10, 10);
    return Rows(desc);
  }
  static std::string Position(int page) {
    char text[40] = {};
    // Column 4 and row 5 are the target cell Element() writes, so a caller varies the page alone.
    FormatGridPositionText(page, 4, 5, text);
    return text;
  }
};

// In the flag words 0x1000 marks a row whose datum is absent: the target in the first case, and in
// the second the own ID and the connection ID, both 0. A field connection has 0x2000 in its first
// row instead, with or without a field.
TEST_F(PageConnectLines, EachKindOfConnectionGetsItsRows) {
  constexpr uint32_t kField = 1u << 29, kSecond = 1u << 30;
  struct Case {
    const char* what;
    int ownId, field, page, connectionId;
    uint32_t kieg;
    std::vector<std::string> labels;
    std::vector<uint32_t> flags;
  } cases[] = {
      {"no target", 3, 0, 0, 0, 0, {"T408", "T363", "T354 ID:"}, {0x1002, 1, 0}},
      {"this field, connection ID 0", 0, 1, 2, 0, 0, {"T408", "T363", "T354 ID:", "T410", "T411 ID:"},
       {2, 1, 0x1002, 1, 0x1000}},
      {"another field", 7, 3, 2, 9, 0, {"T408", "T363", "T354 ID:", "T364:", "T365:", "T409", "T410", "T411 ID:"},
       {2, 1, 2, 1, 2, 1, 0, 0}},
      {"a field connection", 7, 3, 0, 0, kField, {"T408", "T363", "T354 ID:", "T401"}, {0x2002, 1, 2, 1}},
      {"a field connection without a field", 7, 0, 0, 0, kField, {"T408", "T363", "T354 ID:"}, {0x2002, 1, 0}},
      {"a field connection of the second form", 7, 3, 0, 0, kField | kSecond,
       {"T408", "T363", "T354 ID:", "T364:", "T365:", "T401"}, {0x2002, 1, 2, 1, 2, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::vector<ListRow> rows = Element(k.ownId, k.field, k.page, k.connectionId, k.kieg);
    std::vector<std::string> labels;
    std::vector<uint32_t> flags;
    for (const ListRow& r : rows) {
      labels.push_back(r.label);
      flags.push_back(r.flags);
    }
    EXPECT_EQ(labels, k.labels);
    EXPECT_EQ(flags, k.flags);
  }
}

TEST_F(PageConnectLines, TheValuesNameTheTargetWithItsPageOffset) {
  std::vector<ListRow> rows = Element(0, 1, 2, 0, 0);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].value, "T402!");
  EXPECT_EQ(rows[2].value, "[ 0 ]");
  EXPECT_EQ(rows[3].value, Position(102)) << "the current plan's offset";
  EXPECT_EQ(rows[4].value, "[ 0 ]");
  rows = Element(7, 3, 2, 9, 0);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].value, "T404!");
  EXPECT_EQ(rows[5].value, "(3) =ME003");
  // The first page counts as page 1, so page 2 of a field starting at 51 shows as 51 + 2 - 1 = 52,
  // while the plan's offset is simply added: 100 + 2 = 102.
  EXPECT_EQ(rows[6].value, Position(52)) << "the target field's first page";
  EXPECT_EQ(rows[7].value, "[ 9 ]");
  // Field 200 is kept as 72 with the high bit in LOG_Kieg.
  rows = Element(7, 200, 0, 0, 1u << 29);
  ASSERT_EQ(rows.size(), 4u);
  // 200 is 128 + 72, so the row below can name field 200 only by adding bit 31 back.
  EXPECT_EQ(Wire(10, 10) & 0x7F, 72u);
  EXPECT_EQ(rows[3].value, "(200) =ME200");
  EXPECT_EQ(rows[0].value, "T400!");
  EXPECT_EQ(Element(7, 0, 0, 0, 0)[0].value, " - T403");
}

TEST_F(PageConnectLines, TheJumpTargetOfAPlaceAreaCellOrAnEmptyWordIsNone) {
  Wire(3, 3) = (4u << 7) | (6u << 16) | (7u << 24);
  int page = -1, c = -1, r = -1;
  EXPECT_EQ(GetPageConnectJumpTarget(3, 3, &page, &c, &r), 1);
  EXPECT_EQ(page, 104);
  EXPECT_EQ(c, 6);
  EXPECT_EQ(r, 7);
  // The target word is still in the cell; this one bit is enough to make the answer 0 and to clear
  // the three outputs.
  Halo(3, 3) = 1u << 1;
  EXPECT_EQ(GetPageConnectJumpTarget(3, 3, &page, &c, &r), 0);
  EXPECT_EQ(page + c + r, 0);
  EXPECT_EQ(GetPageConnectJumpTarget(4, 4, &page, &c, &r), 0);
}

}  // namespace
}  // namespace schemoratest
