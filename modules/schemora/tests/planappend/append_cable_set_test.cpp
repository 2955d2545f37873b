// The cables of a copied page: collected from the source field's cable file, merged into the open
// field's cables under free numbers and break letters, and written with their cores into the open
// field's cable file while the page's cable marks are rewritten.
#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "append_fixture.h"
#include "common/base/memory_blocks.h"
#include "common/fieldfiles/cable_file.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "records/ond.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The fixture's source field, counting from 1; list entries hold the field one lower.
constexpr int kSourceField = kAppendSourceField;

// Writes real cable files for the source field and the open field, puts marks on the page and then
// runs the steps of a copy: collect, merge, redirect the marks and write the cores. The tests
// inspect the lists in between or read the open field's file at the end.
class AppendCableSetTest : public AppendFixture {
 protected:
  void SetUp() override {
    AppendFixture::SetUp();
    CreateDirectoryA(FieldFolder(kSourceField).c_str(), nullptr);
    // The open field: places 1 and 2 of field 1, place 2 with panels.
    GivePlaces({1, 1});
    // Only place 2 has panels, so a panel number at an end in place 1 has nothing to refer to.
    placeBlock[1].panel_kind = 2;
    // The source: places 1 and 2 of field 2, going to the open field's 1 and 2.
    ASSERT_TRUE(GiveSourcePlacesOneToOne(2));
    ASSERT_TRUE(AllocCableCopyList());
  }
  // Cables of a field's file: number, ends, cores, name, break letter and mark, type reference.
  struct StoredCable {
    int number, start, end, cores;
    const char* name;
    int letter = 1, mark = 0, type = 0;
  };
  // The cable functions work on the current field's folder, so the current field is switched to
  // the one being written and set back to 1 at the end. The reset of the shared cable state before
  // and after makes the code under test read the files and not leftovers.
  void StoreCables(int field, const std::vector<StoredCable>& cables, int folderField) {
    settings.current_field = static_cast<uint8_t>(folderField);
    common::CableFile() = common::CableFileState();
    LoadPlaceCableTable(field);
    for (const StoredCable& c : cables) {
      StoreCable(c.number - 1, c.start, c.end, c.cores, c.name, c.letter);
      // Break mark and type are added after StoreCable has filled the entry and before the record
      // is written. The mark belongs to the table, which is saved once at the end; the type
      // belongs to the record.
      common::CableFile().table.entries[c.number - 1].manual_sequence = static_cast<int16_t>(c.mark);
      common::CableFile().record.record.type_index = static_cast<int16_t>(c.type);
      ASSERT_EQ(WriteCableRecord(c.number - 1, 2), 2);
    }
    ASSERT_EQ(SavePlaceCableTable(), 2);
    common::CableFile() = common::CableFileState();
    settings.current_field = 1;
  }
  void SourceCables(const std::vector<StoredCable>& cables) { StoreCables(kSourceField, cables, kSourceField); }
  void TargetCables(const std::vector<StoredCable>& cables) { StoreCables(1, cables, 1); }
  // The whole preparation of a copy: the marks collected, the target's cables and the set list.
  void BuildSet() {
    // The page is scanned row by row, and cables join the copy list in the order their marks are
    // met. A test that uses entry 0 relies on the mark in row 10 coming before the one in row 12.
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c)
        if ((Leir(c, r) & 0x1FEu) == 504) CollectPageCable(c, r);
    // The target's cables must be listed before the merge, which looks there for taken numbers and
    // letters.
    BuildTargetCableList();
    ASSERT_NE(AllocCableSetList(), nullptr);
    BuildCableSetList();
  }
  // In a copied entry newNumber holds the number in the source and number the one given in the
  // open field, so a copy is found by where it came from. Look it up again after the set list is
  // rebuilt, as the old pointer refers to the former list.
  const AppendCableEntry* Copied(int sourceNumber) {
    const AppendCableList& list = PlanAppend().cableSets;
    for (int i = 0; i < list.count; ++i)
      if ((list.entries[i].flags & kCableCopied) && list.entries[i].newNumber == sourceNumber) return &list.entries[i];
    return nullptr;
  }
  // The stored cable of the open field's file (null when it does not read).
  const CableRecordBuffer* TargetCable(int number) {
    // Reads the file anew on each call. The result points into the one shared record, so the next
    // call overwrites it: finish with one cable before asking for another.
    common::CableFile() = common::CableFileState();
    if (LoadPlaceCableTable(1) != 2 || ReadCableRecord(number - 1, 2) != 2) return nullptr;
    return &common::CableFile().record;
  }
  // A mark's word holds the number in ten bits from bit 15, the field in the bits from 25 up and
  // the break letter in six bits from bit 3. The three lowest bits are flags: 0 fixed, 1 broken, 2
  // core assigned.
  static int MarkNumber(uint32_t wire) { return static_cast<int>((wire >> 15) & 0x3FF); }
  static int MarkField(uint32_t wire) { return static_cast<int>(wire >> 25); }
  static int MarkLetter(uint32_t wire) { return static_cast<int>((wire >> 3) & 0x3F); }
};

// Cable 7 is met at three marks, one of them with field 0 for the source's own field, and still
// gives a single entry.
TEST_F(AppendCableSetTest, EachCableOfThePageIsCollectedOnceAndAnUnreadableOneIsListed) {
  SourceCables({{7, 1, 2, 3, "=W1-K007"}});
  Mark(10, 10, kSourceField, 7, 1);
  Mark(10, 12, kSourceField, 7, 2);
  Mark(12, 10, kSourceField, 9, 1);  // no such cable in the source's file
  Mark(12, 12, kSourceField, 0);     // a mark without cable
  Mark(14, 10, 0, 7, 3);             // a stored 0 is the source's own field
  // Six cells are visited; column 14, row 12 has no mark and must add nothing.
  for (int c : {10, 12, 14})
    for (int r : {10, 12}) CollectPageCable(c, r);
  const AppendCableList& copies = PlanAppend().cableCopies;
  ASSERT_EQ(copies.count, 1);
  EXPECT_EQ(copies.entries[0].field, kSourceField - 1);
  EXPECT_EQ(copies.entries[0].number, 7);
  EXPECT_EQ(copies.entries[0].startPlace, 1);
  EXPECT_EQ(copies.entries[0].endPlace, 2);
  // The entry keeps the whole stored record as bytes. The cable's own data comes first and the
  // cores follow, so the same bytes are read through both types.
  EXPECT_STREQ(reinterpret_cast<const CableRecord*>(copies.entries[0].cableRecord)->field_id, "=W1-K007");
  EXPECT_STREQ(reinterpret_cast<const CableRecordBuffer*>(copies.entries[0].cableRecord)->cores[2].name, "N3");
  ASSERT_EQ(PlanAppend().unreadableCableCount, 1) << "the copy's report names it";
  // The report counts fields from 1, unlike the field of a copy entry, which counts from 0.
  EXPECT_EQ(PlanAppend().unreadableCables[0].field, kSourceField);
  EXPECT_EQ(PlanAppend().unreadableCables[0].number, 9);
  // Collecting has to switch to the source field and its places to read the cables, so both the
  // current field and the table pointer are checked for having come back.
  EXPECT_EQ(settings.current_field, 1) << "the open field is current again";
  EXPECT_EQ(common::PlanData().places, placeBlock.data());
}

// Numbers 1, 2 and 7 are taken in the open field, so source cable 7 becomes 3 and cable 8 keeps
// its number.
TEST_F(AppendCableSetTest, ATakenNumberGivesTheLowestFreeOneAndAUserWishThatIsTakenIsFlagged) {
  TargetCables({{1, 1, 2, 2, "W1"}, {2, 1, 2, 2, "W2"}, {7, 1, 2, 2, "W7"}});
  SourceCables({{7, 1, 2, 3, "S7"}, {8, 1, 2, 3, "S8"}});
  Mark(10, 10, kSourceField, 7, 1);
  Mark(10, 12, kSourceField, 8, 1);
  BuildSet();
  ASSERT_NE(Copied(7), nullptr);
  EXPECT_EQ(Copied(7)->field, 0) << "a cable of the source field goes into the open field";
  EXPECT_EQ(Copied(7)->number, 3);
  EXPECT_EQ(Copied(8)->number, 8);
  // The set list keeps the field's run in number order behind its header.
  const AppendCableList& set = PlanAppend().cableSets;
  // One header, three cables of the open field and two copies make six entries; the loop below
  // starts at 1 to skip the header.
  ASSERT_EQ(set.count, 6);
  EXPECT_EQ(set.entries[0].kind, kAppendCableFieldHeader);
  std::vector<int> numbers;
  for (int i = 1; i < set.count; ++i) numbers.push_back(set.entries[i].number);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 7, 8}));
  // With "KabelRogzites" 0 a user-fixed 7 that is taken is flagged and the cable fixed.
  AppendSettings().values.cableClearFixing = 0;
  // A number set in the copy list is the user's wish. The set list is derived from the copy list,
  // so it is allocated and built again for the wish to count. 7 is still taken, so the copy gets 3
  // again, now marked as not what was asked for.
  PlanAppend().cableCopies.entries[0].newNumber = 7;
  ASSERT_NE(AllocCableSetList(), nullptr);
  BuildCableSetList();
  EXPECT_EQ(Copied(7)->number, 3);
  EXPECT_TRUE(Copied(7)->flags & kCableNumberUserFixed);
  EXPECT_TRUE(Copied(7)->flags & kCableNumberNotAsAsked);
  EXPECT_EQ(Copied(7)->fixedMark, 1);
  EXPECT_FALSE(Copied(8)->flags & kCableNumberNotAsAsked);
}

// The target holds letter A. Copy 9 is broken and keeps its D, so the unbroken copies 7 and 8, one
// of them turned, take the lowest letters left, B and C.
TEST_F(AppendCableSetTest, CopiesBetweenTheSamePlacesGetLettersThatAvoidTheTargetsAndEachOther) {
  TargetCables({{1, 1, 2, 2, "W1", 1, 0}});
  SourceCables({{7, 1, 2, 3, "S7", 1, 0}, {8, 2, 1, 3, "S8", 1, 0}, {9, 1, 2, 3, "S9", 4, 4}});
  Mark(10, 10, kSourceField, 7, 1);
  Mark(10, 12, kSourceField, 8, 1);
  Mark(10, 14, kSourceField, 9, 1);
  BuildSet();
  ASSERT_TRUE(Copied(7) && Copied(8) && Copied(9));
  EXPECT_EQ(Copied(9)->breakLetter, 4) << "a broken copy keeps a letter nobody holds";
  EXPECT_EQ(Copied(7)->breakLetter, 2);
  EXPECT_EQ(Copied(8)->breakLetter, 3);
  // "KabelTores" 1 takes the breaks off the copies.
  AppendSettings().values.cableClearBreak = 1;
  ASSERT_NE(AllocCableSetList(), nullptr);
  BuildCableSetList();
  EXPECT_EQ(Copied(9)->breakMark, 0);
  EXPECT_TRUE(Copied(9)->flags & kCableBreakRemoved);
}

// Cable 7 collides with the target's and becomes 1, so the 007 at the end of its name turns into
// 001 at the same width.
TEST_F(AppendCableSetTest, AnEndInAPlaceWithoutPanelsGetsPanel0AndAnAutomaticNameFollowsTheNumber) {
  TargetCables({{7, 1, 2, 2, "W7"}});
  SourceCables({{7, 1, 2, 3, "=W1-K007"}});
  // StoreCables has no panel numbers, so they are added by loading the stored cable once more.
  // This needs the source field to be current, and the open field must be current again before
  // anything is collected.
  settings.current_field = kSourceField;
  common::CableFile() = common::CableFileState();
  LoadPlaceCableTable(kSourceField);
  common::CableFile().table.entries[6].start_position = 3;
  common::CableFile().table.entries[6].end_position = 4;
  ASSERT_EQ(ReadCableRecord(6, 2), 2);
  common::CableFile().record.record.mark = '*';
  ASSERT_EQ(WriteCableRecord(6, 2), 2);
  ASSERT_EQ(SavePlaceCableTable(), 2);
  settings.current_field = 1;
  Mark(10, 10, kSourceField, 7, 1);
  BuildSet();
  const AppendCableEntry* e = Copied(7);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->startPanel, 0) << "place 1 has no panels";
  // Place 2 has panels and keeps its panel 4, while the 3 stored for place 1 is dropped.
  EXPECT_EQ(e->endPanel, 4);
  EXPECT_EQ(e->number, 1);
  EXPECT_TRUE(e->flags & kCableNameRenumbered);
  EXPECT_STREQ(reinterpret_cast<const CableRecord*>(e->cableRecord)->field_id, "=W1-K001");
}

// Source cable 7 becomes number 1 because the open field has its own 7. Both of its marks must
// change to field 1, number 1, and their cores must be entered in the new record.
TEST_F(AppendCableSetTest, TheMarksFollowTheirCablesAndTheCoresAreRegisteredInTheNewRecord) {
  TargetCables({{7, 1, 2, 2, "W7"}});
  SourceCables({{7, 1, 2, 3, "S7", 1, 0}});
  Mark(10, 10, kSourceField, 7, 1);
  Wire(10, 10) |= 1u << 2 | 1u;  // core assigned, fixed
  Mark(10, 12, kSourceField, 7, 2);
  Wire(10, 12) |= 1u << 2;
  Mark(12, 12, kSourceField, 0);  // a mark without cable
  // Letter 5 on a mark without cable and without the broken bit: the field is rewritten and the
  // letter goes.
  Wire(12, 12) |= 5u << 3;
  Leir(14, 14) = 502;  // a device's cable mark: taken off
  Halo(14, 14) = 1u | (1u << 17);
  Wire(14, 14) = 0x12345;
  BuildSet();
  // The argument is the page counted from 0, which is why the cores below are registered on page
  // 5.
  ApplyCableRedirects(4);
  // Must have succeeded before the open field's file is read back; the checks of the stored cores
  // depend on it.
  ASSERT_TRUE(FlushAppendCableCore());
  EXPECT_EQ(MarkField(Wire(10, 10)), 1);
  EXPECT_EQ(MarkNumber(Wire(10, 10)), 1);
  EXPECT_EQ(Wire(10, 10) & 1u, 0u) << "\"KabelRogzites\" 1 takes the fixing off";
  EXPECT_EQ(MarkNumber(Wire(10, 12)), 1);
  EXPECT_EQ(MarkField(Wire(12, 12)), 1) << "a mark of the source field without cable";
  EXPECT_EQ(MarkNumber(Wire(12, 12)), 0);
  EXPECT_EQ(MarkLetter(Wire(12, 12)), 0) << "an unbroken mark loses its letter";
  EXPECT_EQ(Wire(14, 14), 0u);
  EXPECT_EQ(Leir(14, 14) & 0x1FEu, 0u);
  const CableRecordBuffer* made = TargetCable(1);
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->record.field_id, "S7   001") << "an automatic name follows the new number";
  // Cores 1 and 2 have marks and are entered with page, column and row. Core 3 has none, so only
  // the name is carried over.
  EXPECT_EQ(made->cores[0].used, 2);
  EXPECT_EQ(made->cores[0].placed, 1);
  EXPECT_EQ(made->cores[0].mark_page, 5);
  EXPECT_EQ(made->cores[0].mark_column, 10);
  EXPECT_EQ(made->cores[0].mark_row, 10);
  EXPECT_EQ(made->cores[1].mark_row, 12);
  EXPECT_EQ(made->cores[2].used, 0) << "a core without mark holds its name only";
  EXPECT_STREQ(made->cores[2].name, "N3");
  EXPECT_EQ(common::CableFile().table.entries[0].start_place, 1);
  EXPECT_EQ(common::CableFile().table.entries[0].end_place, 2);
  // This read replaces the record that made points to, so it has to stay behind the checks of the
  // new cable.
  ASSERT_NE(TargetCable(7), nullptr) << "the open field's own cable stays";
  EXPECT_STREQ(TargetCable(7)->record.field_id, "W7");
}

// The open field has no cables, so the number 7 stays and only the two clearing settings change
// the mark.
TEST_F(AppendCableSetTest, KabelErAndKabelToresClearTheCoresAndBreaksOfTheMarks) {
  SourceCables({{7, 1, 2, 3, "S7", 3, 3}});
  Mark(10, 10, kSourceField, 7, 2, 3);
  Wire(10, 10) |= 1u << 2 | 1u << 1;  // core assigned, broken
  AppendSettings().values.cableClearCores = 1;
  AppendSettings().values.cableClearBreak = 1;
  BuildSet();
  ApplyCableRedirects(0);
  ASSERT_TRUE(FlushAppendCableCore());
  EXPECT_EQ(MarkNumber(Wire(10, 10)), 7);
  // 0x6 covers the broken and the core bit together; both were set above.
  EXPECT_EQ(Wire(10, 10) & 0x6u, 0u) << "neither core nor break is left";
  EXPECT_EQ(sheet::GetCellCableCore(10, 10), 0);
  const CableRecordBuffer* made = TargetCable(7);
  ASSERT_NE(made, nullptr);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(made->cores[k].used, 0) << "core " << k + 1 << ": only its name";
  // The break mark is cleared in the stored table too, not only on the page. Index 6 is cable 7.
  EXPECT_EQ(common::CableFile().table.entries[6].manual_sequence, 0);
}

// A type reference from another facility cannot be carried over as it is, so type and construction
// become -1 and the texts are replaced. A cable without type keeps its construction and type name.
TEST_F(AppendCableSetTest, ATypedCableOfAnotherFacilityWithoutMakerIsWrittenTypeless) {
  // The set list as another facility's copy made it, without reading its files.
  ASSERT_NE(AllocCableSetList(), nullptr);
  AppendCableList& set = PlanAppend().cableSets;
  // The typed entry gets number 4 from source number 11, the other number 3 from source number 10;
  // the two marks below refer to the source numbers.
  for (int typed : {1, 0}) {
    AppendCableEntry& e = set.entries[set.count++];
    memset(&e, 0, sizeof e);
    e.kind = kAppendCable;
    e.flags = kCableCopied;
    e.number = static_cast<int16_t>(3 + typed);
    e.newField = kSourceField - 1;
    e.newNumber = static_cast<int16_t>(10 + typed);
    e.startPlace = 1;
    e.endPlace = 2;
    auto* record = reinterpret_cast<CableRecordBuffer*>(e.cableRecord);
    record->record.type_index = static_cast<int16_t>(typed ? 5 : 0);
    record->record.construction_index = 2;
    snprintf(record->record.type_name, sizeof record->record.type_name, "NYM-J");
    record->record.core_count = 2;
  }
  PlanAppend().otherFacility = 1;
  Mark(10, 10, kSourceField, 11, 1);
  Mark(10, 12, kSourceField, 10, 1);
  ApplyCableRedirects(0);
  ASSERT_TRUE(FlushAppendCableCore());
  const CableRecordBuffer* typed = TargetCable(4);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->record.type_index, -1);
  EXPECT_EQ(typed->record.construction_index, -1);
  const auto* bytes = reinterpret_cast<const char*>(&typed->record);
  // Compared as bytes to check the zero padding to the full width as well: 12 characters and 13
  // zeros fill 25 bytes from 822, and the next text follows at 847 with 10 and 18.
  EXPECT_EQ(std::string(bytes + 822, 25), std::string("Nincs tipusa") + std::string(13, '\0'));
  EXPECT_EQ(std::string(bytes + 847, 28), std::string("Nincs...  ") + std::string(18, '\0'));
  const CableRecordBuffer* plain = TargetCable(3);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->record.construction_index, 2) << "an untyped cable keeps its data";
  EXPECT_STREQ(plain->record.type_name, "NYM-J");
}

// After the merge copy 7 has number 1 and copy 8 its own 8. CheckCableNumberChange takes the
// copy's position and the position of the wanted number's holder, and returns 0 to accept and 1 to
// refuse.
TEST_F(AppendCableSetTest, ANumberChoiceTakesAFreeNumberOrAsksAboutATakenOne) {
  TargetCables({{7, 1, 2, 2, "W7"}});
  SourceCables({{7, 1, 2, 3, "S7"}, {8, 1, 2, 3, "S8"}});
  Mark(10, 10, kSourceField, 7, 1);
  Mark(10, 12, kSourceField, 8, 1);
  AppendSettings().values.cableClearFixing = 0;
  BuildSet();
  // Positions are looked up anew for every call, because the list is ordered by number and a
  // change of number can move its entries.
  auto position = [](int sourceNumber) {
    const AppendCableList& set = PlanAppend().cableSets;
    for (int i = 0; i < set.count; ++i)
      if ((set.entries[i].flags & kCableCopied) && set.entries[i].newNumber == sourceNumber) return i;
    return -1;
  };
  auto targetPosition = [] {
    const AppendCableList& set = PlanAppend().cableSets;
    for (int i = 0; i < set.count; ++i)
      if (set.entries[i].kind == kAppendCable && !(set.entries[i].flags & kCableCopied)) return i;
    return -1;
  };
  // Another copy's automatic number: taken over, the other is renumbered.
  EXPECT_EQ(CheckCableNumberChange(nullptr, position(8), position(7), 0, 0), 0);
  // Copy 8 gets the 1. Copy 7 then needs the lowest number left: 1 is now taken, so it becomes 2.
  EXPECT_EQ(Copied(8)->number, 1);
  EXPECT_EQ(Copied(7)->number, 2);
  // A free number: the copy takes it.
  EXPECT_EQ(CheckCableNumberChange(nullptr, position(7), 20000 + 20 - 1, 0, 0), 0);
  EXPECT_EQ(Copied(7)->number, 20);
  // The target's cable: asked, and OK changes nothing, Cancel refuses.
  const size_t asked = hubrix_double::CallsOf("StrovanBoxQuestion").size();
  hubrix_double::SetResult("StrovanBoxQuestion", 1);
  EXPECT_EQ(CheckCableNumberChange(nullptr, position(7), targetPosition(), 0, 0), 0);
  ASSERT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), asked + 1);
  EXPECT_EQ(Copied(7)->number, 20);
  // The answers are the standard button codes: 1 is OK, 2 Cancel and 6 Yes.
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  EXPECT_EQ(CheckCableNumberChange(nullptr, position(7), targetPosition(), 0, 0), 1);
  EXPECT_EQ(Copied(7)->number, 20);
  // A user-fixed copy: Yes takes over its wish, and its number becomes automatic.
  hubrix_double::SetResult("StrovanBoxQuestion", 6);
  // Copy 8 has held 1 as a fixed choice since the first change, so taking it needs a Yes. Copy 7
  // goes from 20 to 1, and copy 8 loses its fixing and returns to 8, its number in the source,
  // which is free again.
  EXPECT_EQ(CheckCableNumberChange(nullptr, position(7), position(8), 0, 0), 0);
  EXPECT_EQ(Copied(7)->number, 1);
  EXPECT_EQ(Copied(8)->number, 8);
  EXPECT_FALSE(Copied(8)->flags & kCableNumberUserFixed);
  // Outside the list: a beep.
  EXPECT_EQ(CheckCableNumberChange(nullptr, position(7), 999, 0, 0), 1);
}

}  // namespace
}  // namespace schemoratest
