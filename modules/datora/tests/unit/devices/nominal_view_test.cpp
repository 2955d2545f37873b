// The nominal data view's rows: the values under their used names only, and the arrangement
// picture text of each entry from its own reference or the type's.
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/nominal_view.h"

namespace {

using datora::kDeviceLabelBytes;
using datora::NominalEntry;
using datora::NominalViewRow;

NominalEntry Entry(int element, const char* text) {
  NominalEntry e = {};
  e.element = static_cast<int16_t>(element);
  strncpy(e.text, text, sizeof e.text - 1);
  return e;
}

std::vector<NominalViewRow> Rows(const char (*names)[kDeviceLabelBytes], const std::vector<NominalEntry>& entries,
                                 int typeReference, const std::map<int, int>& references) {
  return datora::BuildNominalViewRows(
      names, entries.data(), static_cast<int>(entries.size()), 2, typeReference, "TypeSym",
      [&](int element) {
        auto it = references.find(element);
        return it == references.end() ? -1 : it->second;
      },
      [](int symbol) { return "S" + std::to_string(symbol); });
}

TEST(NominalViewTest, ValuesStayUnderTheirOwnTitles) {
  const char names[3][kDeviceLabelBytes] = {"A", "?", "C"};
  const auto rows = Rows(names, {Entry(1, "10\t20\t30"), Entry(2, "11\t21\t31")}, -1, {});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].columns[0], "10");
  EXPECT_EQ(rows[0].columns[1], "") << "nothing under the free name";
  EXPECT_EQ(rows[0].columns[2], "30") << "value 3 under C";
  EXPECT_FALSE(rows[0].current);
  EXPECT_TRUE(rows[1].current) << "the current nominal entry";
  EXPECT_EQ(datora::NominalColumnTitle(names[0]), "A");
  EXPECT_EQ(datora::NominalColumnTitle(names[1]), "-");
  EXPECT_EQ(datora::NominalColumnTitle(""), "-");
}

TEST(NominalViewTest, TheEntrysOwnPictureComesBeforeTheTypes) {
  const char names[3][kDeviceLabelBytes] = {"In", "", ""};
  const std::vector<NominalEntry> entries = {Entry(1, "6"), Entry(2, "10"), Entry(3, "16")};
  const std::map<int, int> refs = {{1, 10000}, {2, 5000 + 12}};
  struct Case { int typeReference; const char* third; };
  const Case cases[] = {
      {7, "T\xedpushoz rendelt szimb\xf3lum: TypeSym [7]"},
      {5000, "T\xedpushoz szerkesztve!"},
      {-1, "Nincs elrendez\xe9si k\xe9p megadva!"},
  };
  for (const Case& c : cases) {
    const auto rows = Rows(names, entries, c.typeReference, refs);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].columns[3], "N\xe9vleges adathoz szerkesztve!") << "own picture despite the type's";
    EXPECT_EQ(rows[1].columns[3], "N\xe9vleges adathoz rendelt szimb\xf3lum: S12 [12]");
    EXPECT_EQ(rows[2].columns[3], c.third);
    EXPECT_EQ(rows[2].columns[0], "16");
  }
  EXPECT_TRUE(Rows(names, {}, 7, refs).empty());
}

}  // namespace
