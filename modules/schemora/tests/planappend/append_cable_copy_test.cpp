// The cables of a plan append: the target places of their ends and the break letters of copied
// cables among the target's cables with the same ends.
#include <string.h>

#include <initializer_list>

#include <gtest/gtest.h>

#include "common/base/memory_blocks.h"
#include "frame/frame_fixture.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_state.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Sets up an append from field 2 into the open field 1 with an empty cable list of 64 entries,
// which the tests fill directly. No cable file is read.
class AppendCableTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    PlanAppend() = PlanAppendState();
    settings.current_field = 1;
    PlanAppend().sourceField = 2;
    ASSERT_NE(AllocAppendBlock(kMergedPlacesBlock, 4 * sizeof(MountingPlaceRecord)), nullptr);
    AppendCableEntry* block = nullptr;
    ASSERT_NE(common::MemLock(&block, 64 * sizeof(AppendCableEntry)), nullptr);
    PlanAppend().cableSets = {block, 0, 64};
  }
  // The source tables are released before the state is reset, because the reset overwrites the
  // pointers to them.
  void TearDown() override {
    FreeSourceTables();
    PlanAppend() = PlanAppendState();
    FrameFixture::TearDown();
  }
  // A cable of the set: field, ends, break letter and mark, copied or the target's.
  int Cable(int field, int from, int to, int letter, int mark, int16_t flags) {
    AppendCableList& list = PlanAppend().cableSets;
    if (list.count >= list.capacity) return -1;
    AppendCableEntry& e = list.entries[list.count];
    memset(&e, 0, sizeof e);
    e.kind = kAppendCable;
    e.field = static_cast<uint8_t>(field);
    e.startPlace = from;
    e.endPlace = to;
    e.breakLetter = static_cast<uint8_t>(letter);
    e.breakMark = static_cast<uint8_t>(mark);
    e.flags = flags;
    return list.count++;
  }
};

// Cables form one group when they join the same two places in either direction. In the modes for
// broken cables the field must be the same too: the entry of field 1 holds letter 2, and the first
// copy still gets 2.
TEST_F(AppendCableTest, CopiedCablesOfTheSameEndsGetLettersThatAvoidTheTargetsAndEachOther) {
  Cable(0, 1, 3, 1, 1, 0);                                     // the target's cable, letter A
  const int a = Cable(0, 3, 1, 1, 1, kCableCopied);            // the same ends, turned
  const int b = Cable(0, 1, 3, 1, 1, kCableCopied);
  Cable(1, 1, 3, 2, 1, 0);                                     // another field: not in the group
  int holder = 7;
  const int first = ChooseCableBreakLetter(a, kBreakBroken, &holder);
  EXPECT_EQ(first, 2) << "A is the target's";
  EXPECT_EQ(holder, 0) << "the target's cable held the letter";
  // The choice is only returned, not stored. It has to be written into the entry before the next
  // cable is asked, otherwise the second copy would be offered 2 as well instead of 3.
  PlanAppend().cableSets.entries[a].breakLetter = static_cast<uint8_t>(first);
  EXPECT_EQ(ChooseCableBreakLetter(b, kBreakBroken, nullptr), 3) << "A and B are held";
  // A letter that nobody holds is kept in modes 1 and 2; a broken cable without letter gets none.
  PlanAppend().cableSets.entries[b].breakLetter = 9;
  EXPECT_EQ(ChooseCableBreakLetter(b, kBreakKeptOnly, &holder), 9);
  // -1 means that no other cable held the wanted letter, replacing the 0 from the earlier call.
  EXPECT_EQ(holder, -1);
  PlanAppend().cableSets.entries[b].breakLetter = 0;
  EXPECT_EQ(ChooseCableBreakLetter(b, kBreakBroken, nullptr), kNoBreakLetter);
  PlanAppend().cableSets.entries[b].breakLetter = 70;
  EXPECT_EQ(ChooseCableBreakLetter(b, kBreakBroken, nullptr), 70) << "a letter above 61 stays";
}

// Letters 1 to 61 can be given out; 62 is no letter but the sign that none is free.
TEST_F(AppendCableTest, AnUnbrokenCableTakesTheLowestFreeLetterAnd62WhenAllAreHeld) {
  for (int l = 1; l <= 61; ++l) Cable(0, 1, 2, l, 1, 0);
  const int copied = Cable(0, 2, 1, 0, 0, kCableCopied);
  EXPECT_EQ(ChooseCableBreakLetter(copied, kBreakUnbroken, nullptr), kAllBreakLettersHeld);
  // Entry 30 was made with letter 31, so clearing it leaves exactly that one free.
  PlanAppend().cableSets.entries[30].breakLetter = 0;
  EXPECT_EQ(ChooseCableBreakLetter(copied, kBreakUnbroken, nullptr), 31);
  // In mode 0 an earlier entry with the same ends counts whatever its field.
  PlanAppend().cableSets.entries[30].field = 5;
  PlanAppend().cableSets.entries[30].breakLetter = 31;
  EXPECT_EQ(ChooseCableBreakLetter(copied, kBreakUnbroken, nullptr), kAllBreakLettersHeld);
}

// The list is kept as runs: a header for each field, then its cables in rising number.
// FindCableSlot returns the index to insert at and may change the wanted number, but does not
// insert the cable itself.
TEST_F(AppendCableTest, ATakenNumberGivesTheLowestFreeOneAndAFieldWithoutHeaderGetsOne) {
  AppendCableList& list = PlanAppend().cableSets;
  auto header = [&](int field) {
    AppendCableEntry& e = list.entries[list.count++];
    memset(&e, 0, sizeof e);
    e.kind = kAppendCableFieldHeader;
    e.field = static_cast<uint8_t>(field);
  };
  auto numbered = [&](int field, int number) { list.entries[Cable(field, 1, 2, 0, 0, 0)].number = static_cast<int16_t>(number); };
  header(0);
  numbered(0, 1);
  header(2);
  for (int n : {1, 2, 3, 7, 9}) numbered(2, n);
  int number = 0;
  // The list is header, 1, header, 1, 2, 3, 7, 9. Number 7 is taken and 4 is the lowest free one,
  // so the slot is index 6, where the 7 stands now.
  EXPECT_EQ(FindCableSlot(7, &number, 2), 6) << "cable 7 of field 3 is taken: 4, before the target's 7";
  EXPECT_EQ(number, 4);
  EXPECT_EQ(FindCableSlot(8, &number, 2), 7) << "a free wish stays, before 9";
  EXPECT_EQ(number, 8);
  // Nothing follows 12 in the last run, so there is no entry to insert before and -1 asks for
  // appending at the end.
  EXPECT_EQ(FindCableSlot(12, &number, 2), -1) << "after the last of the list";
  EXPECT_EQ(FindCableSlot(5, &number, 0), 2) << "behind field 1's run";
  const int before = list.count;
  // The missing header goes in at index 2 and pushes the one of the next field to index 3. The
  // slot returned is that index, directly behind the new header.
  EXPECT_EQ(FindCableSlot(3, &number, 1), 3) << "field 2 gets a header between fields 1 and 3";
  EXPECT_EQ(list.count, before + 1);
  EXPECT_EQ(list.entries[2].kind, kAppendCableFieldHeader);
  EXPECT_EQ(list.entries[2].field, 1);
  EXPECT_EQ(list.entries[3].kind, kAppendCableFieldHeader);
  EXPECT_EQ(list.entries[3].field, 2);
}

// The first match decides: a merged record made from the source place, then the redirections kept
// for each place, then 0 for no target. Results count from 1, so the record at index 2 is place 3.
TEST_F(AppendCableTest, AnEndGoesToTheMergedRecordMadeFromItElseToItsRedirection) {
  PlanAppendState& s = PlanAppend();
  MountingPlaceRecord& made = s.mergedPlaces[2];
  // The record remembers its origin in raw bytes: the source field in byte 0 and the place number
  // behind it. The number starts at an odd offset, hence the memcpy instead of an int access.
  made.carried_v900[0] = 2;
  const int32_t from = 4;
  memcpy(&made.carried_v900[1], &from, sizeof from);
  s.mergedPlaceCount = 3;
  s.placeRedirect[0] = 2;
  s.placeAutoTarget[1] = 1;
  EXPECT_EQ(MapAppendPlaceNumber(4), 3);
  EXPECT_EQ(MapAppendPlaceNumber(1), 2);
  EXPECT_EQ(MapAppendPlaceNumber(2), 1);
  EXPECT_EQ(MapAppendPlaceNumber(3), 0) << "no target";
  // When source and open field are the same, a place without target maps to itself, but the
  // redirection of place 1 to 2 still goes first.
  s.sourceField = 1;  // the open field into itself
  EXPECT_EQ(MapAppendPlaceNumber(3), 3);
  EXPECT_EQ(MapAppendPlaceNumber(1), 2);
}

}  // namespace
}  // namespace schemoratest
