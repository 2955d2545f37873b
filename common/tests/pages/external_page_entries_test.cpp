// The page entries of the facility-wide page lists: the list and its cursor, the entry asked for
// beyond it, a page's marker line, which entries a tree node lists, and where a chosen page goes
// in the plan state record.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "common/pages/external_page_entries.h"
#include "records/plan_state_record.h"

namespace {

// The record is zeroed first, so its text fields are empty and whatever a test does not name is 0.
// The casts narrow the values to the widths of the record's fields.
ExternalListPageEntry Entry(int fieldIndex, int kind, int number, int page) {
  ExternalListPageEntry e;
  memset(&e, 0, sizeof e);
  e.field_index = static_cast<int16_t>(fieldIndex);
  e.list_kind = static_cast<uint8_t>(kind);
  e.number = static_cast<uint8_t>(number);
  e.page = static_cast<int16_t>(page);
  return e;
}

TEST(ExternalPageEntriesTest, TheListKeepsFillOrderAndAnIndexBeyondItGivesTheErrorEntry) {
  // The list is shared by the whole program and there is no fixture here, so the test empties it
  // before and after.
  common::ResetExternalPageEntries();
  // Append gives the index of the new entry, while the rewind below gives the count and puts the
  // cursor before the first entry.
  EXPECT_EQ(common::AppendExternalPageEntry(Entry(0, 2, 0, 1)), 0);
  EXPECT_EQ(common::AppendExternalPageEntry(Entry(0, 2, 0, 2)), 1);
  EXPECT_EQ(common::RewindExternalPageEntries(), 2);
  ExternalListPageEntry e;
  std::vector<int> pages;
  while (common::NextExternalPageEntry(&e)) pages.push_back(e.page);
  EXPECT_EQ(pages, (std::vector<int>{1, 2}));
  EXPECT_EQ(common::GetExternalPageEntry(1, &e), 1);
  EXPECT_EQ(e.page, 2);
  // Index 2 is one past the end and -1 lies before the start. The result is 0, but the entry is
  // still written: the page 2 left from the read above becomes 0 and the text says that the entry
  // is missing.
  for (int index : {2, -1}) {
    EXPECT_EQ(common::GetExternalPageEntry(index, &e), 0);
    EXPECT_STREQ(e.difference_entry, common::kMissingPageEntryText);
    EXPECT_EQ(e.page, 0);
  }
  common::ResetExternalPageEntries();
  EXPECT_EQ(common::RewindExternalPageEntries(), 0);
}

TEST(ExternalPageEntriesTest, APagesMarkerLineEndsAtItsBreakAndKeeps251Characters) {
  const std::string longLine(300, 'x');
  const std::string text = "first\nsecond\r\n" + longLine;
  // A start of -1 stands for a page without a line. The line starts follow from the text: "first"
  // and its break take 6 bytes, "second" with its two-byte break another 8, so the third line
  // starts at 14.
  std::vector<int32_t> starts(512, -1);
  starts[0] = 0;
  starts[1] = 6;
  starts[2] = 14;
  const int length = static_cast<int>(text.size());
  EXPECT_EQ(common::MarkerLineOfPage(text.c_str(), length, starts.data(), 0), "first");
  EXPECT_EQ(common::MarkerLineOfPage(text.c_str(), length, starts.data(), 1), "second");
  EXPECT_EQ(common::MarkerLineOfPage(text.c_str(), length, starts.data(), 2), longLine.substr(0, 251));
  EXPECT_EQ(common::MarkerLineOfPage(text.c_str(), length, starts.data(), 3), "") << "fewer lines than pages";
  // The table has 512 starts, so 511 is the last valid index and 512 must be refused before the
  // table is read.
  EXPECT_EQ(common::MarkerLineOfPage(text.c_str(), length, starts.data(), 512), "");
}

TEST(ExternalPageEntriesTest, ATreeNodeListsTheEntriesOfItsFieldKindAndNumber) {
  // A node counts its field and number from 1, with 0 for the root or for no number, while an
  // entry counts its field from 0. Entry number 3 thus belongs to node number 4, and plan 2 to
  // node number 3.
  struct Case {
    int field, code, number;  // the node
    ExternalListPageEntry entry;
    bool listed;
  } cases[] = {
      {0, 0, 0, Entry(4, 7, 0, 1), true},     // the root: every page
      {1, 0, 0, Entry(0, 7, 0, 1), true},     // the field
      {2, 0, 0, Entry(0, 7, 0, 1), false},
      {1, 3, 0, Entry(0, 2, 0, 1), true},     // circuit pages
      {1, 3, 0, Entry(0, 3, 0, 1), false},
      {1, 12, 0, Entry(0, 4, 0, 1), true},    // the circuit group: kinds 1..4
      {1, 12, 0, Entry(0, 5, 0, 1), false},
      {1, 13, 0, Entry(0, 6, 3, 1), true},    // the mounting places
      {1, 14, 4, Entry(0, 5, 3, 1), true},    // place 4 (index 3)
      {1, 14, 5, Entry(0, 5, 3, 1), false},
      {1, 15, 0, Entry(0, 8, 2, 1), true},    // technical plans
      {1, 9, 3, Entry(0, 8, 2, 1), true},     // plan 2
      {1, 9, 2, Entry(0, 8, 2, 1), false},
      {255, 9, 3, Entry(254, 8, 2, 1), true}, // the common plans field
  };
  for (const Case& c : cases)
    EXPECT_EQ(common::EntryMatchesNodeKey(c.entry, common::MakeTreeNodeKey(c.field, c.code, c.number)), c.listed)
        << c.field << " " << c.code << " " << c.number;
  // The key packs the field into the lowest byte, the number from bit 8, the code from bit 16 and
  // the last argument from bit 21, which leaves five bits for the code. These values give
  // 0x6E0402.
  EXPECT_EQ(common::MakeTreeNodeKey(2, 14, 4, 3), 2 | (4 << 8) | (14 << 16) | (3 << 21));
  EXPECT_EQ(common::MakeTreeNodeKey(2, 14, 4, 0), 2 | (4 << 8) | (14 << 16));
}

TEST(ExternalPageEntriesTest, AChosenPageGoesToItsKindsPlaceInThePlanState) {
  // The offset is where the page of that kind is expected in the record, as a 16-bit value.
  // Several offsets are odd, so the values are fetched with memcpy and not through a pointer.
  struct Case {
    int kind, number, page;
    size_t offset;  // of the page
  } cases[] = {{0, 0, 5, 32}, {1, 0, 5, 13}, {2, 0, 5, 15}, {3, 0, 5, 23}, {4, 0, 5, 25}, {5, 6, 5, 19},
               {6, 6, 5, 17}, {7, 0, 5, 21}, {8, 9, 5, 30}, {9, 0, 5, 34}, {10, 0, 5, 36}};
  for (const Case& c : cases) {
    uint8_t record[sizeof(PlanStateRecord)];
    // The filler makes a byte that was written as 0 differ from one that was not written at all.
    memset(record, 0xEE, sizeof record);
    common::StorePageInPlanState(c.kind, c.number, c.page, record);
    int16_t page = 0;
    memcpy(&page, record + c.offset, sizeof page);
    EXPECT_EQ(page, c.page) << c.kind;
    // Kinds 3 and 4 also leave their own number in byte 27, beside the page.
    if (c.kind == 3 || c.kind == 4) { EXPECT_EQ(record[27], c.kind); }
    int16_t at8 = 0, at28 = 0;
    memcpy(&at8, record + 8, sizeof at8);
    memcpy(&at28, record + 28, sizeof at28);
    // For these two kinds the entry's number is an index from 0 and is stored as a number from 1,
    // so 6 becomes 7.
    if (c.kind == 5 || c.kind == 6) {
      EXPECT_EQ(at8, c.number + 1) << c.kind;
      EXPECT_EQ(record[10], 0) << c.kind;
    }
    // Kind 8 stores its number unchanged, 9 as 9, and in a different place from kinds 5 and 6.
    // Byte 10 is zeroed for all three.
    if (c.kind == 8) {
      EXPECT_EQ(at28, c.number);
      EXPECT_EQ(record[10], 0);
    }
  }
  uint8_t record[sizeof(PlanStateRecord)];
  memset(record, 0xEE, sizeof record);
  common::StorePageInPlanState(11, 0, 5, record);
  for (uint8_t b : record) EXPECT_EQ(b, 0xEE) << "another kind leaves the record alone";
}

}  // namespace
