// The rows of a cable mark and of a field cable mark read from the cable files of a facility: the
// cable's number counted from its field's start number, the core, the lengths and states, the
// field row of a field without places, a mark without cable traced to the places of its wire, and
// a field cable mark whose cable the field connect cables file does not hold.
#include <gtest/gtest.h>

#include <commctrl.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "../cables/cable_fixture.h"
#include "cables/cable_state.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/cable_records.h"
#include "common/lists/list_control.h"
#include "common/project/project_store.h"
#include "elementtool/attribute_list.h"
#include "elementtool/cable_mark_lines.h"
#include "list_rows.h"
#include "numbered_texts.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Runs the two fill functions on a real list control against cable files written by SetUp, and
// reads the rows back as label, value and flags.
class CableMarkAttributesTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    NumberedTexts::SetShared(100, 520);
    // The host points into texts_, a member of this fixture, so TearDown has to clear the pointer
    // before the object goes.
    host->text_table = texts_.HostTable();
    snprintf(settings.default_cable_text, sizeof settings.default_cable_text, "???");
    snprintf(settings.default_core_text, sizeof settings.default_core_text, "??");
    // With this bit the core gets a row of its own; one test clears it to see the row disappear.
    settings.cable_sign_mode = 0x0004;
    // Places 1 and 2 of field 1; field 2 has none.
    GivePlaces({1, 1});
    // Entry 0 belongs to field 1, whose cables therefore count from 101: its third cable is 103.
    // Field 2 gets no number and counts from 1.
    common::Stores().fieldTable.field_numbers[0] = 101;
    // Field 1's cables 1..3 (the third of 72 cores), field 2's cable 1.
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    // The load gave -1 as the field had no stored cables yet. The index counts from 0, so index 2
    // is cable 3. The table is saved before field 2 is loaded into it.
    StoreCable(0, 1, 2, 3, "W1");
    StoreCable(1, 1, 2, 3, "W2");
    StoreCable(2, 1, 2, 72, "W3", 2);
    ASSERT_EQ(SavePlaceCableTable(), 2);
    ASSERT_EQ(LoadPlaceCableTable(2), -1);
    StoreCable(0, 1, 1, 2, "W9");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    // Drops the file state left by the writing, so that the fill functions begin from the stored
    // files.
    common::CableFile() = common::CableFileState();
    list_ = MakeTwoColumnList();
  }
  void TearDown() override {
    DestroyWindow(list_);
    host->text_table = nullptr;
    CableFixture::TearDown();
  }

  // Changes the stored record of cable index of field n.
  template <typename F>
  void ChangeCable(int n, int index, F change) {
    // The load must give 2 here, as SetUp has stored the field's cables; the index counts from 0.
    // The record is read whole, changed by the callable and written back, so fields not touched
    // keep their values.
    ASSERT_EQ(LoadPlaceCableTable(n), 2);
    ASSERT_EQ(ReadCableRecord(index, 2), 2);
    change(WorkCable().record);
    ASSERT_EQ(WriteCableRecord(index, 2), 2);
    common::CableFile() = common::CableFileState();
  }

  // The list is reused and so emptied first. Each call also checks that the descriptor's count
  // agrees with the rows really in the control.
  std::vector<ListRow> Plain(int c, int r) {
    ListView_DeleteAllItems(list_);
    ListControlDesc desc{};
    FillCableMarkAttributes(list_, desc, c, r);
    std::vector<ListRow> rows = ReadListRows(list_);
    EXPECT_EQ(desc.item_count, static_cast<int>(rows.size()));
    return rows;
  }
  std::vector<ListRow> OfField(int c, int r, int named) {
    // The named field sits from bit 9 above the code 502, so field 1 gives 512 + 502 = 1014. The
    // whole word is replaced, so the mark is set before this call.
    Leir(c, r) = (static_cast<uint32_t>(named) << 9) | 502u;
    ListView_DeleteAllItems(list_);
    ListControlDesc desc{};
    FillFieldCableMarkAttributes(list_, desc, c, r);
    return ReadListRows(list_);
  }
  // Gives the first row with the label, or null. The pointer leads into the caller's vector and is
  // valid only while that is unchanged.
  static const ListRow* Find(const std::vector<ListRow>& rows, const std::string& label) {
    for (const ListRow& row : rows)
      if (row.label == label) return &row;
    return nullptr;
  }

  NumberedTexts texts_;
  HWND list_ = nullptr;
};

TEST_F(CableMarkAttributesTest, ACableCountedFromItsFieldsStartNumber) {
  Mark(8, 8, 1, 3, 70, 2);
  const std::vector<ListRow> rows = Plain(8, 8);
  // Guards the indexed rows below, which would read past the end of a short list.
  ASSERT_GE(rows.size(), 20u);
  EXPECT_EQ(rows[0].label, "T380");
  EXPECT_EQ(rows[0].value, "W3");
  EXPECT_EQ(rows[0].flags, 0x1000u);
  EXPECT_EQ(rows[1].label, "T423");
  // Start number 101 and cable 3 give 101 + 3 - 1 = 103; 70 is the core and the mark's last value
  // 2 the letter b.
  EXPECT_EQ(rows[1].value, "103/70 (b)");
  EXPECT_EQ(rows[1].flags, 0x2000u);
  EXPECT_EQ(rows[2].label, "T504:");
  EXPECT_EQ(rows[2].value, "N70") << "the mark's core, 70 from 6 in the wire word and the bit of LOG_Kieg";
  EXPECT_EQ(rows[2].flags, 0x2002u);
  EXPECT_EQ(rows[3].label, "T412");
  EXPECT_EQ(rows[4].label, "T413");
  const ListRow* start = Find(rows, "T421");
  const ListRow* number = Find(rows, "T422");
  ASSERT_TRUE(start && number);
  EXPECT_EQ(start->value, "101.");
  EXPECT_EQ(number->value, "3.");
  EXPECT_EQ(number->flags, 2u);
  const ListRow* field = Find(rows, "T425");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->flags, 0x4000u) << "its own field, numbered from 101";
  EXPECT_NE(field->value.find("ME001"), std::string::npos);
  EXPECT_EQ(rows.back().label, "T432");
  EXPECT_EQ(rows.back().value, "72. T431=72.");
  // The same flag word that opens the cable cores sub-dialog.
  EXPECT_EQ(rows.back().flags, 0x10010001u);
  // The fill also leaves the mark's core and cable in the shared attribute list state.
  EXPECT_EQ(AttributeList().currentCore, 70);
  EXPECT_EQ(AttributeList().currentCable, 3);
}

TEST_F(CableMarkAttributesTest, NoCoreDisplayOptionNoCoreRow) {
  settings.cable_sign_mode = 0;
  Mark(8, 8, 1, 1, 2, 1);
  const std::vector<ListRow> rows = Plain(8, 8);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1].value, "101/2 (a)");
  // Without a core row the bit 2 moves to this row; with one, this row has 0x2000 and the core row
  // 0x2002.
  EXPECT_EQ(rows[1].flags, 0x2002u);
  EXPECT_EQ(Find(rows, "T504:"), nullptr);
  EXPECT_EQ(rows[2].label, "T412");
}

// The second length is stored in all cases but shown only with length flag 1. State 9 is outside
// the known ones and shows the text of state 0.
TEST_F(CableMarkAttributesTest, LengthsStatesAndOptions) {
  struct Case {
    const char* what;
    uint8_t state;
    uint8_t lengthFlags;
    char mark;
    const char* length;
    uint32_t lengthFlagsRow;
    const char* stateText;
    const char* reserve;
  } cases[] = {
      {"new, entered length", 0, 0, ' ', "7.25 m", 0, "T254", " -"},
      {"existing", 1, 0, ' ', "7.25 m", 0, "Megl\xe9v\xf5" ".......", " -"},
      {"to be replaced, second length", 4, 1, '*', "12.50 m [T426!]", 0xE000, "Cser\xe9lend\xf5" "........", "H2967!"},
      {"out of range state", 9, 0, ' ', "7.25 m", 0, "T254", " -"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The stored record carries over from case to case, so each case sets all the fields it
    // depends on.
    ChangeCable(1, 0, [&](CableRecord& record) {
      record.zero_78 = k.state;
      record.length_flags = k.lengthFlags;
      record.mark = k.mark;
      SetCableLength(record, 7.25);
      const double second = 12.5;
      // The second length is put in as the raw bytes of a double.
      memcpy(&record.computed_length, &second, sizeof second);
    });
    Mark(8, 8, 1, 1, 1, 1);
    // Added with an or after Mark, so the cable and core bits of the word stay.
    Wire(8, 8) |= 1u;  // option A
    const std::vector<ListRow> rows = Plain(8, 8);
    const ListRow* length = Find(rows, "T416");
    const ListRow* state = Find(rows, "T388:");
    const ListRow* reserve = Find(rows, "T430");
    const ListRow* a = Find(rows, "T418:");
    const ListRow* c = Find(rows, "T420:");
    ASSERT_TRUE(length && state && reserve && a && c);
    EXPECT_EQ(length->value, k.length);
    EXPECT_EQ(length->flags, k.lengthFlagsRow);
    EXPECT_EQ(state->value, k.stateText);
    EXPECT_EQ(reserve->value, k.reserve);
    EXPECT_EQ(reserve->flags, k.mark == '*' ? 0xC000u : 0x4000u);
    EXPECT_EQ(a->value, "T427");
    EXPECT_EQ(a->flags, 0xC001u);
    EXPECT_EQ(c->value, " -");
    EXPECT_EQ(c->flags, 0x4000u);
  }
}

TEST_F(CableMarkAttributesTest, ACableOfAFieldWithoutPlacesIsMarked) {
  Mark(8, 8, 2, 1, 1, 1);
  const std::vector<ListRow> rows = Plain(8, 8);
  EXPECT_EQ(rows[1].value, "1/1 (a)");
  const ListRow* field = Find(rows, "T425");
  ASSERT_TRUE(field);
  const std::string tail = " -T119!";
  // Checked first, as a value shorter than the tail would make the start position below wrap round
  // to a huge number.
  ASSERT_GE(field->value.size(), tail.size());
  EXPECT_EQ(field->value.substr(field->value.size() - tail.size()), tail);
  EXPECT_NE(field->value.find("ME002"), std::string::npos);
  EXPECT_EQ(field->flags, 0xD002u) << "another field, numbered from 1, free: 0x1000 in place of 0x2000";
  EXPECT_EQ(Find(rows, "T421"), nullptr) << "no start-number rows for a field numbered from 1";
}

TEST_F(CableMarkAttributesTest, AMarkWithoutCableShowsThePlacesOfItsWire) {
  // A wire from (4, 8) across to (12, 8), place 1 left of the mark and place 2 right of it.
  PlaceArea(1, 0, 0, 7, 20);
  PlaceArea(2, 8, 0, 20, 20);
  // Columns 4 to 11 each carry the bit, which joins the cells up to the wire's end at 12, with the
  // mark at 8 between.
  for (int c = 4; c < 12; ++c) Kieg(c, 8) |= 2u;
  Halo(4, 8) |= 1u << 16;
  Halo(12, 8) |= 1u << 16;
  Mark(8, 8, 1, 0, 5, 1);
  Wire(8, 8) |= 2u;  // option B: capital letters
  const std::vector<ListRow> rows = Plain(8, 8);
  // Only the rows that need no cable record are left: number and core, the two places, two options
  // and the fields.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].label, "T423");
  EXPECT_EQ(rows[0].value, "???" "/5 (A)");
  EXPECT_EQ(rows[0].flags, 0x1002u);
  EXPECT_EQ(rows[1].label, "T412");
  EXPECT_NE(rows[1].value.find("P1"), std::string::npos);
  EXPECT_EQ(rows[2].label, "T413");
  EXPECT_NE(rows[2].value.find("P2"), std::string::npos);
  EXPECT_EQ(rows[3].label, "T420:");
  EXPECT_EQ(rows[3].flags, 0x4001u);
  EXPECT_EQ(rows[4].label, "T419:");
  EXPECT_EQ(rows[4].value, "T429");
  EXPECT_EQ(rows[4].flags, 0xC000u);
  EXPECT_EQ(rows[5].label, "T424");
  EXPECT_EQ(rows[6].label, "T425");
  // Mark sets the wire word anew, so option B is gone along with the core, and the letter falls
  // back to a question mark.
  Mark(8, 8, 1, 0, 0, 1);
  EXPECT_EQ(Plain(8, 8)[0].value, "???" "/?? (?)") << "no core, no option B";
}

TEST_F(CableMarkAttributesTest, AFieldCableMark) {
  // Field 1's mark names field 1 and the cable of field 2, absent from the field connect file.
  ChangeCable(2, 0, [](CableRecord& record) { record.core_setting = 4; });
  Mark(8, 8, 2, 1, 2, 0);
  std::vector<ListRow> rows = OfField(8, 8, 1);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].label, "T433");
  EXPECT_NE(rows[0].value.find("ME001"), std::string::npos);
  EXPECT_EQ(rows[0].flags, 0x1000u);
  EXPECT_EQ(rows[1].value, "W9");
  EXPECT_EQ(rows[2].value, "1/2 (a)") << "the letter of the cable's table entry";
  EXPECT_EQ(Find(rows, "T412"), nullptr);
  const ListRow* cores = Find(rows, "T417");
  ASSERT_TRUE(cores);
  EXPECT_EQ(cores->value, "  4.") << "three places wide";
  EXPECT_EQ(rows.back().label, "T432");
  EXPECT_EQ(rows.back().value, "Nincs.......");
  EXPECT_EQ(rows.back().flags, 0x1001u);
  // The cable belongs to field 2, yet the fill must leave field 1 current for its caller.
  EXPECT_EQ(settings.current_field, 1) << "the current field is put back";
  EXPECT_EQ(AttributeList().fieldMarkIndex, 0);

  // Without a cable neither its name nor its core count can be shown, which leaves 4 rows.
  Mark(8, 8, 2, 0, 0, 0);
  rows = OfField(8, 8, 1);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].value, "???" "/?? (?)");
  EXPECT_EQ(rows[1].flags, 0x1002u);
  EXPECT_EQ(rows[2].label, "T425");
  EXPECT_EQ(rows[2].flags, 0xD001u) << "another field than the named one, without places";
  EXPECT_EQ(rows[3].label, "T424");
}

}  // namespace
}  // namespace schemoratest
