// The lines of the catalogue's item information window: the not-recommended warning, the type's
// replacement types, tiers, wires and connection scheme, the code's and the article's data, and the
// assigned terminals with their rails, joined into longer lines when there are many.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "libs/masterdialogs/catalogue_item_info.h"

namespace datoratest {
namespace {

using datora::ItemInfoLine;
using datora::ItemInfoSource;

std::vector<std::string> Labels(const std::vector<ItemInfoLine>& lines) {
  std::vector<std::string> labels;
  for (const ItemInfoLine& l : lines) labels.push_back(l.label);
  return labels;
}
std::string ValueOf(const std::vector<ItemInfoLine>& lines, const std::string& label) {
  for (const ItemInfoLine& l : lines)
    if (l.label == label) return l.value;
  return "<none>";
}

// Copies the characters without a closing zero, so the field must be zeroed beforehand and the
// text must fit: the length is not checked here.
void PutText(uint8_t* record, int offset, const char* text) { memcpy(record + offset, text, strlen(text)); }
void PutInt32(uint8_t* record, int offset, int32_t value) { memcpy(record + offset, &value, sizeof value); }

TEST(CatalogueItemInfo, TheTitleNamesTheMakerThePageAndTheList) {
  EXPECT_EQ(datora::ItemInfoTitle("WAGO", false, true), "'WAGO' sorkapocs t\xedpus:");
  EXPECT_EQ(datora::ItemInfoTitle("WAGO", false, false), "'WAGO' sorkapocs:");
  EXPECT_EQ(datora::ItemInfoTitle("WAGO", true, false), "'WAGO' tartoz\xe9k:");
}

// The type record keeps replacement slots 29 bytes apart from offset 135, each a 4-byte number
// followed by its text. Slots at 135, 164, 193 and 222 are written here, and just the first and
// the last are complete.
TEST(CatalogueItemInfo, ATypeShowsItsReplacementsTiersWiresAndScheme) {
  uint8_t type[316] = {0};
  PutInt32(type, 135, 7);
  PutText(type, 139, "WDU 4");
  PutInt32(type, 135 + 29, 0);  // no number: left out
  PutText(type, 139 + 29, "WDU 6");
  PutInt32(type, 135 + 58, 9);  // no text: left out
  // Follows two incomplete slots, so its line below shows that such a slot is skipped and does not
  // end the list.
  PutInt32(type, 135 + 87, 12);
  PutText(type, 139 + 87, "WDU 10");
  PutText(type, 68, "0.5");
  PutText(type, 79, "4");
  ItemInfoSource s;
  s.displayName = "Weidm\xfcller";
  s.typeList = true;
  s.groupName = "Csavaros";
  s.typeName = "WDU 2.5";
  s.type = type;
  struct Case {
    uint8_t tiers;
    uint8_t scheme;
    const char* tierLine;
    const char* schemeText;
  };
  // Tiers 0 and 1 give no line. Schemes 2, 3 and 4 each have their own text, while 0 and 5 both
  // give "4, 2 <---> 2".
  const Case cases[] = {{0, 2, "<none>", "2, o <---> o"},        {1, 3, "<none>", "3, o o <---> o"},
                        {2, 4, "2 emelet", "4, o o  <---> o o"}, {3, 0, "3 emelet", "4, 2 <---> 2"},
                        {2, 5, "2 emelet", "4, 2 <---> 2"}};
  for (const Case& c : cases) {
    // s.type refers to this same buffer, so the next call sees the two changed bytes without s
    // being set again.
    type[59] = c.tiers;
    type[90] = c.scheme;
    const std::vector<ItemInfoLine> lines = datora::ItemInfoLines(s);
    EXPECT_EQ(ValueOf(lines, "Emeletes:"), c.tierLine) << int(c.tiers);
    EXPECT_EQ(ValueOf(lines, "Bek\xf6thet\xf5 vezet\xe9kek sz\xe1ma:"), c.schemeText) << int(c.scheme);
  }
  const std::vector<ItemInfoLine> lines = datora::ItemInfoLines(s);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0].label, "Sorkapocs:");
  EXPECT_EQ(lines[0].value, "Csavaros");
  EXPECT_FALSE(lines[0].blockStart) << "no warning above it";
  EXPECT_EQ(lines[1].value, "WDU 2.5");
  EXPECT_EQ(lines[2].label, "Helyettes\xedt\xf5 t\xedpus:");
  EXPECT_EQ(lines[2].value, "WDU 4");
  EXPECT_TRUE(lines[2].blockStart);
  EXPECT_EQ(lines[3].label, "");
  EXPECT_EQ(lines[3].value, "WDU 10");
  EXPECT_EQ(ValueOf(lines, "Minim\xe1lis bek\xf6thet\xf5 vezet\xe9k:"), "0.5 [mm2]");
  EXPECT_EQ(ValueOf(lines, "Maxim\xe1lis bek\xf6thet\xf5 vezet\xe9k:"), "4 [mm2]");
  // The literal is split after \xf3 because a hex escape takes in all hex digits that follow it,
  // and the "d" is one.
  EXPECT_EQ(ValueOf(lines, "K\xf3""dsz\xe1m:"), "<none>") << "the types list shows no code";
  EXPECT_EQ(ValueOf(lines, "Optikai csatlakoz\xf3 t\xedpusa:"), "<none>");

  // The warning takes index 0 and moves the other lines down by one. The group line, now at index
  // 1, starts a block, which it did not do while it was the first line.
  s.opticalJack = true;
  s.jackType = "SC";
  s.jackNature = "Duplex";
  s.notRecommended = true;
  const std::vector<ItemInfoLine> optical = datora::ItemInfoLines(s);
  ASSERT_TRUE(optical[0].warning);
  EXPECT_EQ(optical[0].label, "A 'Weidm\xfcller' a tov\xe1""bbiakban m\xe1r nem aj\xe1nlja haszn\xe1latra!");
  EXPECT_TRUE(optical[1].blockStart);
  EXPECT_EQ(ValueOf(optical, "Jellege:"), "Optikai csatlakoz\xf3");
  EXPECT_EQ(ValueOf(optical, "Optikai csatlakoz\xf3 t\xedpusa:"), "SC");
  EXPECT_EQ(ValueOf(optical, "Optikai csatlakoz\xf3 jellege:"), "Duplex");
}

TEST(CatalogueItemInfo, ACodeShowsItsNameForMakerThreeItsDescriptionWhenSetAndItsPackaging) {
  uint8_t type[316] = {0};
  uint8_t item[427] = {0};
  PutInt32(item, 80, 50);
  PutText(item, 84, "Sorkapocs 2,5");
  ItemInfoSource s;
  s.type = type;
  s.codeName = "3031212";
  s.item = item;
  struct Case {
    int maker;
    const char* description;
    const char* nameLine;
    const char* descriptionLine;
  };
  // The name at offset 84 is filled in all three cases but shows for maker 3 alone. The
  // description depends on its text being there: empty gives no line, not an empty one.
  const Case cases[] = {{3, "", "Sorkapocs 2,5", "<none>"}, {1, "", "<none>", "<none>"}, {2, "Szurke", "<none>", "Szurke"}};
  for (const Case& c : cases) {
    s.makerIndex = c.maker;
    // Clears the description up to the record's end, since PutText leaves the tail of a longer
    // earlier text in place. The cases can then stand in any order.
    memset(item + 299, 0, 427 - 299);
    PutText(item, 299, c.description);
    const std::vector<ItemInfoLine> lines = datora::ItemInfoLines(s);
    EXPECT_EQ(ValueOf(lines, "Megnevez\xe9s:"), c.nameLine) << c.maker;
    EXPECT_EQ(ValueOf(lines, "Le\xedr\xe1s:"), c.descriptionLine) << c.maker;
    EXPECT_EQ(ValueOf(lines, "K\xf3""dsz\xe1m:"), "3031212");
    EXPECT_EQ(ValueOf(lines, "Csomagol\xe1s:"), "50 darabos");
  }
}

TEST(CatalogueItemInfo, AnArticleShowsItsAssignedTerminalsWithTheirRails) {
  struct Rail {
    uint8_t flags;
    int maker;
    const char* text;
  };
  const Rail rails[] = {{1, 1, "WDU 2.5 [TS 32]"}, {2, 1, "WDU 2.5 [TS 35]"}, {2, 3, "WDU 2.5 [NS 35]"},
                        {3, 2, "WDU 2.5 [TS 32] [TS 35]"}, {0, 1, "WDU 2.5 [???]"}, {4, 1, "WDU 2.5 [???]"}};
  for (const Rail& r : rails) {
    uint8_t entry[22] = {0};
    PutText(entry, 0, "WDU 2.5");
    entry[21] = r.flags;
    EXPECT_EQ(datora::AssignedTerminalText(entry, r.maker), r.text) << int(r.flags) << " " << r.maker;
  }
  // The code fills bytes 0 to 20 with no zero among them, so the reader has to stop at 21
  // characters, before the flags in the last byte.
  uint8_t entry[22];
  memset(entry, 'X', sizeof entry);
  entry[21] = 1;
  EXPECT_EQ(datora::AssignedTerminalText(entry, 1), std::string(21, 'X') + " [TS 32]") << "an unterminated code";

  struct Case {
    size_t count;
    size_t lines;
    size_t perLine;
  };
  // The expected numbers follow count / 10 entries per line, at least one, with the lines rounded
  // up: 19 stay single, 20 make 10 pairs, and 45 go by fours into 11 full lines and one with a
  // single entry.
  const Case cases[] = {{0, 0, 1}, {1, 1, 1}, {19, 19, 1}, {20, 10, 2}, {29, 15, 2}, {30, 10, 3}, {45, 12, 4}};
  for (const Case& c : cases) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < c.count; ++i) entries.push_back("T" + std::to_string(i));
    const std::vector<std::string> lines = datora::AssignedTerminalLines(entries);
    ASSERT_EQ(lines.size(), c.lines) << c.count;
    // No lines exist for zero entries, so lines[0] and back() below would be out of range.
    if (c.count == 0) continue;
    std::string first = "T0";
    for (size_t i = 1; i < c.perLine; ++i) first += ", T" + std::to_string(i);
    EXPECT_EQ(lines[0], first) << c.count;
    // The text from the last 'T' is the final entry, so a short last line, such as the 15th for 29
    // entries, is shown to be kept.
    EXPECT_EQ(lines.back().substr(lines.back().rfind('T')), "T" + std::to_string(c.count - 1)) << c.count;
  }

  uint8_t article[415] = {0};
  PutInt32(article, 96, 10);
  PutText(article, 287, "V\xe9g\xe9lemz");
  ItemInfoSource s;
  s.accessory = true;
  s.groupName = "V\xe9glapok";
  s.typeName = "AP 2.5";
  s.articleCode = "1050000000";
  s.item = article;
  s.assigned = {"WDU 2.5 [TS 35]", "WDU 4 [TS 35]"};
  const std::vector<ItemInfoLine> lines = datora::ItemInfoLines(s);
  EXPECT_EQ(Labels(lines), (std::vector<std::string>{"Tartoz\xe9k:", "T\xedpus:", "Cikksz\xe1m:", "Le\xedr\xe1s:",
                                                     "Csomagol\xe1s:", "Hozz\xe1rendelt sorkapcsok:", ""}));
  EXPECT_EQ(lines[2].value, "1050000000");
  EXPECT_TRUE(lines[2].blockStart);
  EXPECT_EQ(lines[3].value, "V\xe9g\xe9lemz");
  EXPECT_EQ(lines[4].value, "10 darabos");
  EXPECT_EQ(lines[6].value, "WDU 4 [TS 35]");
  EXPECT_EQ(ValueOf(lines, "Minim\xe1lis bek\xf6thet\xf5 vezet\xe9k:"), "<none>") << "no terminal type lines";
  // The item and the assigned terminals stay set, yet the types list leaves out all their lines.
  s.typeList = true;
  EXPECT_EQ(Labels(datora::ItemInfoLines(s)), (std::vector<std::string>{"Tartoz\xe9k:", "T\xedpus:"}));
}

}  // namespace
}  // namespace datoratest
