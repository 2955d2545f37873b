// The summary row of a cable mark met along a wire: the cable's number counted from its field's
// start number, the core, the mark's letter, the field it belongs to or names, and the project's
// texts for a cable or core without number.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "attribute_list_fixture.h"
#include "common/project/project_store.h"
#include "elementtool/cable_mark_lines.h"
#include "libs/sheet/logical_page.h"

namespace schemoratest {
namespace {

using namespace schemora;

class CableMarkSummaryRow : public AttributeListFixture {
 protected:
  void SetUp() override {
    AttributeListFixture::SetUp();
    snprintf(common::Stores().fieldTable.field_ids[0], 17, "ME001");
    snprintf(common::Stores().fieldTable.field_ids[2], 17, "ME003");
    common::Stores().fieldTable.field_numbers[0] = 101;
    common::Stores().fieldTable.field_numbers[2] = 1;
    snprintf(settings.default_cable_text, sizeof settings.default_cable_text, "???");
    snprintf(settings.default_core_text, sizeof settings.default_core_text, "??");
  }
  // The mark at (8, 8): its cable, field (0: the current one), core, letter and option B.
  CableMarkSummary Mark(int cable, int field, int core, int letter, bool optionB, int viaField = 0, int named = 0) {
    uint32_t wire = (static_cast<uint32_t>(letter) << 3) | (optionB ? 2u : 0u) | (static_cast<uint32_t>(field) << 25);
    sheet::SetCableNumberBits(&wire, cable);
    Wire(8, 8) = wire;
    Kieg(8, 8) = 0;
    sheet::SetCellCableCore(8, 8, core);
    Leir(8, 8) = static_cast<uint32_t>(named) << 9;
    return BuildCableMarkSummary(8, 8, viaField);
  }
};

TEST_F(CableMarkSummaryRow, TheCableTheCoreAndTheLetter) {
  struct Case {
    const char* what;
    int cable, field, core, letter;
    bool optionB;
    const char* value;
    uint32_t flags;
  } cases[] = {
      {"cable 3 counted from 101", 3, 0, 5, 2, false, "103/5 (b)", 0},
      {"option B gives capitals", 3, 0, 5, 2, true, "103/5 (B)", 0},
      {"core 70", 1, 0, 70, 1, false, "101/70 (a)", 0},
      {"no cable number, option B: the letter", 0, 0, 5, 1, true, "A/5", 0x1000},
      {"no cable number nor core", 0, 0, 0, 1, false, "???" "/" "??", 0x1000},
      {"a cable of another field", 2, 3, 4, 3, false, "=ME003 2/4 (c)", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const CableMarkSummary s = Mark(k.cable, k.field, k.core, k.letter, k.optionB);
    EXPECT_EQ(s.label, "T347:");
    EXPECT_EQ(s.value, k.value);
    EXPECT_EQ(s.flags, k.flags);
  }
  EXPECT_EQ(sheet::GetCellCableCore(8, 8), 4);
  Mark(1, 0, 70, 1, false);
  EXPECT_EQ((Wire(8, 8) >> 9) & 0x3F, 6u) << "core 70 keeps 6 in the wire word";
}

TEST_F(CableMarkSummaryRow, AFieldCableMarkNamesItsFieldFirst) {
  const CableMarkSummary s = Mark(2, 3, 4, 1, false, 1, 3);
  EXPECT_EQ(s.label, "T407");
  EXPECT_EQ(s.value, "[ =ME003 ] -> =ME003 2/4 (a)");
  EXPECT_EQ(s.flags, 0x2000u);
  EXPECT_EQ(Mark(0, 0, 4, 1, false, 1, 0).value, "[ =ME001 ] -> ???" "/4") << "no field named: the first";
  ListControlDesc desc{};
  AddCableMarkSummaryLine(list, desc, 8, 8, 1);
  const std::vector<ListRow> rows = Rows(desc);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].flags, 0x3000u);
}

}  // namespace
}  // namespace schemoratest
