// The lines of the cable and terminal text lists: the fields of the construction's cable type
// record and of the terminal type record at their columns, the number formats with the overflow
// form of the diameter, and the upper levels left out on the lines that follow.
#include "libs/masterdialogs/terminal_records.h"
#include "listora_fixture.h"
#include "textlists/list_texts.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listoratest {
namespace {

// The tests fill the shared line input the way a walk over the master data would, write lines with
// it and read the file back. Since that input stays between two lines, a test changes only what
// differs on the second one.
class CableTerminalLines : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    // Texts, list state and line input are shared by all tests and outlive the fixture, so they
    // are reset before each test. Otherwise a name or a flag of an earlier test could show up in a
    // column.
    listora::ForgetListTexts();
    listora::ResetListState();
    listora::State().cableLines = listora::State().terminalLines = 256;
    CreateDirectoryA("C:\\ZarvoWin32\\Data\\List", nullptr);
    listora::LineInput() = listora::ListLineInput();
  }
  // Sets one level of the path. The name and number stay in place for later lines, and isNew alone
  // decides whether the name is printed again.
  void Level(int level, const char* name, int number, bool isNew) {
    listora::ListLineInput& in = listora::LineInput();
    strcpy(in.names[level], name);
    in.numbers[level] = number;
    in.isNew[level] = isNew;
  }
  static constexpr const char* kPath = "C:\\ZarvoWin32\\Data\\List\\Test.Txt";
};

TEST_F(CableTerminalLines, CableLineColumns) {
  ASSERT_TRUE(listora::OpenTextListFile(kPath));
  BeginCableTextList();
  EXPECT_EQ(listora::TextList().lineWidth, 234);
  listora::ListLineInput& in = listora::LineInput();
  CableTypeRecord& c = in.cable;
  c.coreCount = 4;
  c.value62 = 12.34;
  // The record's first code is the construction's own: the walker hands it over as the article code.
  strcpy(c.texts[0], "OWN-CODE");
  strcpy(reinterpret_cast<char*>(c.endMakers[0]), "Anyagok");
  strcpy(c.texts[1], "END-1");
  strcpy(reinterpret_cast<char*>(c.endMakers[1]), "Kiegeszito");
  strcpy(c.texts[2], "STRIP-2");
  c.endMaterials[0] = 17;
  // Index 0 belongs to the cable end and index 1 to the stripping. A material number of 0 prints
  // nothing, so only " (17)" follows the level numbers.
  c.endMaterials[1] = 0;
  strcpy(in.articleCode, "NYY-4");
  Level(1, "NYY", 3, true);
  Level(2, "4x2.5", 5, true);
  WriteCableListLine(0);
  Level(2, "4x4", 6, true);
  // The name "NYY" is still in level 1, so the 26 blanks expected on the second line come from
  // this flag and not from an empty name.
  in.isNew[1] = false;
  // Far too large for the column: where 12.34 prints as "  12.3", this value prints its first
  // digit followed by asterisks.
  c.value62 = 1e30;
  WriteCableListLine(1);
  const std::vector<std::string> lines = DataLines(kPath);
  ASSERT_EQ(lines.size(), 2u);
  const std::string& l = lines[0];
  ExpectColumns(l, {{1, "NYY"}, {26, "4x2.5"}, {51, "4"}, {54, "  12.3"}, {61, "NYY-4"}, {76, "Anyagok"},
                    {100, "END-1"}, {115, "Kiegeszito"}, {139, "STRIP-2"}, {154, "?"}, {234, " [    3]"},
                    {242, "-[    5]"}, {250, " (17)"}});
  // The last field starts at 250 and " (17)" takes 5 characters, which makes 255. A second
  // material number would lengthen the line.
  EXPECT_EQ(l.size(), 255u) << "no stripping material number";
  EXPECT_EQ(lines[1].substr(0, 26), std::string(26, ' ')) << "the cable type only on its first line";
  EXPECT_EQ(lines[1].substr(54, 5), "1****");
}

TEST_F(CableTerminalLines, TerminalLineColumns) {
  ASSERT_TRUE(listora::OpenTextListFile(kPath));
  BeginTerminalTextList();
  EXPECT_EQ(listora::TextList().lineWidth, 274);
  listora::ListLineInput& in = listora::LineInput();
  uint8_t* t = in.terminalType;
  strcpy(reinterpret_cast<char*>(t + datora::kTypeCurrentText), "24A");
  strcpy(reinterpret_cast<char*>(t + datora::kTypeVoltageText), "800V");
  strcpy(reinterpret_cast<char*>(t + datora::kTypeConductorText), "4mm2");
  const float sizes[3] = {5.2f, 47.5f, 36.0f};
  // The type record is a plain byte array with fields at fixed offsets, so the floats are copied
  // in bytewise, without relying on the alignment of the offset.
  memcpy(t + datora::kTypeSizeX, &sizes[0], 4);
  memcpy(t + datora::kTypeSizeY, &sizes[1], 4);
  memcpy(t + datora::kTypeSizeZ, &sizes[2], 4);
  strcpy(in.articleCode, "ST-2.5");
  Level(1, "Series", 1, true);
  Level(2, "ST 2.5", 2, true);
  Level(3, "ST2.5", 4, true);
  WriteTerminalListLine(0);
  const std::vector<std::string> lines = DataLines(kPath);
  ASSERT_EQ(lines.size(), 1u);
  const std::string& l = lines[0];
  // The name of level 3 stands behind the sizes at 94, but its number closes the row of bracketed
  // numbers: it starts at 266 and takes 8 characters, which reaches the line width of 274.
  ExpectColumns(l, {{1, "Series"}, {22, "ST 2.5"}, {43, "24A"}, {54, "800V"}, {65, "4mm2"}, {76, "  5.2"},
                    {82, " 47.5"}, {88, " 36.0"}, {94, "ST2.5"}, {115, "ST-2.5"}, {130, "?"}, {150, "?"},
                    {250, " [    1]"}, {258, "-[    2]"}, {266, "-[    4]"}});
}

}  // namespace
}  // namespace listoratest
