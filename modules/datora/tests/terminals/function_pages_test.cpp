// The rows of the function pages: groups and functions by the change of their codes, the
// highlight of a row whose every record is not recommended, "AllTypes" listing every record, and
// the fitting filter of terminal and accessory catalogues with colour and material.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "terminals/function_pages.h"

namespace datoratest {
namespace {

// One catalogue record in short form. Make decides by the kind which fields reach the block: the
// rating only for kind 1, the colour only for the others.
struct Rec {
  int group;
  int function;
  const char* item;
  int fit;        // terminal type (kind 1) or fitting value (kinds 2, 3)
  int rating;     // kind 1
  bool flagged;
  const char* colour;
};

// The catalogue does not own its records here: it points into the fixture's block, so both have to
// live and change together.
class FunctionPagesTest : public ::testing::Test {
 protected:
  // Lays out the head and then records of one fixed size, with the fields at the byte offsets the
  // page code reads. Group, function and item sit at the same places in all kinds; the fitting
  // value, the colour and the flag depend on the kind.
  void Make(int kind, const std::vector<Rec>& records) {
    const int bytes = kind == 1 ? datora::kTerminalFunctionBytes : datora::kAccessoryFunctionBytes;
    // Zeroes the whole block, so fields not written below read as 0 or empty text. It may also
    // move the storage, which is why catalogue.block is set again after the records are filled.
    block.assign(static_cast<size_t>(datora::kCatalogueHeadBytes + bytes * static_cast<int>(records.size())), 0);
    for (size_t i = 0; i < records.size(); ++i) {
      uint8_t* r = block.data() + datora::kCatalogueHeadBytes + i * static_cast<size_t>(bytes);
      const Rec& x = records[i];
      // The limit of 21 bytes includes the closing zero and ends the name right before its number
      // at offset 21.
      snprintf(reinterpret_cast<char*>(r), 21, "G%i", x.group);
      Put(r, 21, x.group);
      snprintf(reinterpret_cast<char*>(r + 23), 21, "F%i", x.function);
      Put(r, 44, x.function);
      snprintf(reinterpret_cast<char*>(r + 46), 21, "%s", x.item);
      if (kind == 1) {
        Put(r, 228, x.fit);
        Put(r, 230, x.rating);
        r[234] = x.flagged ? 1 : 0;
      } else {
        Put(r, 90, x.fit);
        snprintf(reinterpret_cast<char*>(r + 92), 24, "%s", x.colour ? x.colour : "");
        r[197] = x.flagged ? 1 : 0;
      }
    }
    catalogue.block = block.data();
    catalogue.kind = kind;
    catalogue.count = static_cast<int>(records.size());
    catalogue.recordBytes = bytes;
  }
  // Stores the low 16 bits through memcpy, as offsets such as 21 are not aligned for an int16_t.
  static void Put(uint8_t* r, int offset, int value) {
    const int16_t v = static_cast<int16_t>(value);
    memcpy(r + offset, &v, 2);
  }
  // A row holds the index of its record, not its text, so the rows must come from the catalogue as
  // it is now: after another Make, old rows would name other records.
  std::vector<std::string> Items(const datora::FunctionRows& rows) {
    std::vector<std::string> out;
    for (const datora::FunctionRow& row : rows.items) out.push_back(datora::FunctionItemColumns(catalogue, row.record)[0]);
    return out;
  }
  std::vector<uint8_t> block;
  datora::LoadedCatalogue catalogue;
};

TEST_F(FunctionPagesTest, GroupsAndFunctionsFollowTheirCodesAndAreHighlightedOnlyWhenEveryRecordIs) {
  Make(1, {{1, 1, "a", 0, 0, true, nullptr},
           {1, 1, "b", 0, 0, true, nullptr},
           {1, 2, "c", 0, 0, true, nullptr},
           {2, 3, "d", 0, 0, true, nullptr},
           {2, 3, "e", 0, 0, false, nullptr},
           {3, 4, "f", 0, 0, false, nullptr}});
  datora::FunctionRows rows;
  datora::BuildFunctionRows(catalogue, datora::FunctionFilter(), 0, 0, &rows);
  ASSERT_EQ(rows.groups.size(), 3u);
  EXPECT_TRUE(rows.groups[0].flagged);
  EXPECT_FALSE(rows.groups[1].flagged) << "one record without the bit";
  EXPECT_FALSE(rows.groups[2].flagged);
  EXPECT_EQ(rows.group, 0) << "no group chosen: the first";
  ASSERT_EQ(rows.functions.size(), 2u);
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"a", "b"}));

  // The choice is made by code, not by position: group code 2 is found at index 1, and function
  // code 3 is the only one in it.
  datora::BuildFunctionRows(catalogue, datora::FunctionFilter(), 2, 3, &rows);
  EXPECT_EQ(rows.group, 1);
  ASSERT_EQ(rows.functions.size(), 1u);
  EXPECT_FALSE(rows.functions[0].flagged);
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"d", "e"}));
  EXPECT_TRUE(rows.items[0].flagged);

  // The same choice of 2 and 3 no longer narrows the items once all types are asked for.
  datora::FunctionFilter all;
  all.allTypes = true;
  datora::BuildFunctionRows(catalogue, all, 2, 3, &rows);
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST_F(FunctionPagesTest, OnlyWhatFitsTheChosenTerminalIsListed) {
  // Against type 5 and rating 4, "a" and "d" fit. They leave groups 1 and 3, and with no group
  // chosen the items are those of the first, so "d" is not listed.
  Make(1, {{1, 1, "a", 5, 10, false, nullptr},
           {1, 1, "b", 5, 2, false, nullptr},
           {2, 2, "c", 6, 10, false, nullptr},
           {3, 3, "d", 5, 20, false, nullptr}});
  datora::FunctionFilter fit;
  fit.toOnlyTerminal = true;
  fit.chosenType = 5;
  fit.chosenRating = 4;
  datora::FunctionRows rows;
  datora::BuildFunctionRows(catalogue, fit, 0, 0, &rows);
  ASSERT_EQ(rows.groups.size(), 2u) << "group 2 has no record of the type";
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"a"})) << "b's rating is below the chosen one";

  // Accessories of kind 2: the type, the colour and the material; kind 3 fits by the rail.
  Make(2, {{1, 1, "x", 5, 0, false, "szurke"}, {1, 1, "y", 5, 0, false, "kek"}, {1, 1, "z", 6, 0, false, "kek"}});
  // The filter keeps type 5 from above, so "x" falls out by its colour and "z" by its type.
  fit.colourIs = true;
  fit.colour = "kek";
  datora::BuildFunctionRows(catalogue, fit, 0, 0, &rows);
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"y"}));
  Make(3, {{1, 1, "x", 2, 0, false, "szurke"}, {1, 1, "y", 1, 0, false, "kek"}});
  // Kind 3 compares the fitting value with the rail, not with type 5. "y" has the chosen colour
  // but value 1, and is left out.
  fit.chosenRail = 2;
  datora::BuildFunctionRows(catalogue, fit, 0, 0, &rows);
  EXPECT_EQ(Items(rows), (std::vector<std::string>{"x"})) << "kind 3 ignores the colour";
}

TEST_F(FunctionPagesTest, AnEmptyCatalogueOrAFilterThatLeavesNothingGivesNoRows) {
  Make(1, {{1, 1, "a", 5, 0, false, nullptr}});
  datora::FunctionFilter fit;
  fit.toOnlyTerminal = true;
  fit.chosenType = 9;
  datora::FunctionRows rows;
  datora::BuildFunctionRows(catalogue, fit, 0, 0, &rows);
  EXPECT_TRUE(rows.groups.empty());
  EXPECT_TRUE(rows.items.empty());
  // -1 tells that there is no group at all, where 0 would mean the first one.
  EXPECT_EQ(rows.group, -1);
  // The block still holds its record, so the count alone makes the catalogue empty; the default
  // filter rules out the filter as the cause.
  catalogue.count = 0;
  datora::BuildFunctionRows(catalogue, datora::FunctionFilter(), 0, 0, &rows);
  EXPECT_TRUE(rows.functions.empty());
}

}  // namespace
}  // namespace datoratest
