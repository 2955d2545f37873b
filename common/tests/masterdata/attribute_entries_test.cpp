// The attribute list of a master-data element: entries found in their order from where the one
// before ended, an element of number 0, a missing closing tag, long texts and a text without the
// list tag; the device name's extended attribute names read the same way.
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include <testsupport/module_fixture.h>

#include "common/masterdata/device_name_data.h"

namespace {

constexpr int kAttributeEntriesUnit = 9;

class AttributeEntriesTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {256, 255, 255, 255, 0};
    DeleteFileA("C:\\Md\\Attributes.Msf");
    ASSERT_EQ(DataBaseUnitNewOpen(kAttributeEntriesUnit, "C:\\Md\\Attributes.Msf", levels), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(kAttributeEntriesUnit);
    ModuleFixture::TearDown();
  }
  void Store(int element, const std::string& text) {
    ASSERT_GE(DataBaseSegmensWrite(kAttributeEntriesUnit, 2, element, 5, text.data(), static_cast<int>(text.size())), 0);
  }
  static std::string Entry(int i) { return AttributeEntryTable()[i]; }
};

TEST_F(AttributeEntriesTest, EntriesAreReadInTheirOrderFromWhereTheOneBeforeEnded) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::pair<int, std::string>> entries;  // the non-empty ones
  };
  const Case cases[] = {
      {"entries 0 and 2", "<Attributs><Attrib0>Colour</Attrib0><Attrib2>Size</Attrib2></Attributs>",
       {{0, "Colour"}, {2, "Size"}}},
      {"entry 1 before entry 0", "<Attributs><Attrib1>Late</Attrib1><Attrib0>First</Attrib0></Attributs>",
       {{0, "First"}}},
      {"a missing closing tag", "<Attributs><Attrib0>Open<Attrib1>Next</Attrib1></Attributs>", {{1, "Next"}}},
      {"a long text cut to 35", "<Attributs><Attrib3>" + std::string(50, 'x') + "</Attrib3></Attributs>",
       {{3, std::string(35, 'x')}}},
      {"no list tag", "<Attrib0>Colour</Attrib0>", {}},
      {"entry 63", "<Attributs><Attrib63>Last</Attrib63></Attributs>", {{63, "Last"}}},
      {"the list's end reached", "<Attributs><Attrib0>A</Attrib0></Attributs><Attrib1>B</Attrib1>", {{0, "A"}}},
  };
  for (const Case& c : cases) {
    Store(4, c.text);
    EXPECT_GE(ReadAttributeEntries(kAttributeEntriesUnit, 4), 0) << c.what;
    std::vector<std::pair<int, std::string>> found;
    for (int i = 0; i < DEVICE_DATA_ROWS; ++i)
      if (!Entry(i).empty()) found.push_back({i, Entry(i)});
    EXPECT_EQ(found, c.entries) << c.what;
  }
}

TEST_F(AttributeEntriesTest, ElementZeroAndAMissingSegmentLeaveTheTableEmpty) {
  Store(4, "<Attributs><Attrib0>Colour</Attrib0></Attributs>");
  ASSERT_GE(ReadAttributeEntries(kAttributeEntriesUnit, 4), 0);
  ASSERT_EQ(Entry(0), "Colour");
  EXPECT_EQ(ReadAttributeEntries(kAttributeEntriesUnit, 0), -1);
  EXPECT_EQ(Entry(0), "");
  EXPECT_LT(ReadAttributeEntries(kAttributeEntriesUnit, 7), 0);  // no such element
  EXPECT_EQ(Entry(0), "");
}

TEST_F(AttributeEntriesTest, TheDeviceNamesExtendedAttributesAreReadTheSameWay) {
  Store(4, "<Attributs><Attrib1>Late</Attrib1><Attrib0>First</Attrib0><Attrib5>Five</Attrib5></Attributs>");
  char names[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES];
  ASSERT_EQ(ReadNameExtendedAttributeNames(kAttributeEntriesUnit, 4, names), 0);
  EXPECT_STREQ(names[0], "First");
  EXPECT_STREQ(names[1], "");
  EXPECT_STREQ(names[5], "Five");
}

}  // namespace
