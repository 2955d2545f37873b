// The lines of the device text list: the nominal value split at its tabs into its three columns,
// the attribute texts that count as missing, and the device and type fields only on the first line
// of a type with several nominal values.
#include "listora_fixture.h"
#include "textlists/list_texts.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listoratest {
namespace {

// Writes single lines of the device list and checks the text at fixed columns. The set-up resets
// the shared list state before it sets 256 lines a page, opens the list file, begins the list and
// fills the shared line input. Each test then calls the line writer on that input, changing it
// first where its case needs that, and reads the data lines back from the same path.
class DeviceLines : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    listora::ForgetListTexts();
    listora::ResetListState();
    listora::State().deviceLines = 256;
    CreateDirectoryA("C:\\ZarvoWin32\\Data\\List", nullptr);
    ASSERT_TRUE(listora::OpenTextListFile(kPath));
    BeginDeviceTextList();
    DeviceLineInput();
  }
  static constexpr const char* kPath = "C:\\ZarvoWin32\\Data\\List\\KeszulekElem.Txt";
};

TEST_F(DeviceLines, ANominalValueWithAnEmptySecondPartKeepsItsColumns) {
  // Two tabs make three columns, each 42 after the last: A at 193, the empty one at 235, C at 277.
  // The 7 comes back in the last bracket, right-aligned in five places.
  WriteDeviceListLine("A\t\tC", 7);
  const std::vector<std::string> lines = DataLines(kPath);
  ASSERT_EQ(lines.size(), 1u);
  const std::string& l = lines[0];
  // Column 235 holds nothing of the empty second value.
  ExpectColumns(l, {{1, "Main"}, {75, "Contactor"}, {112, "K"}, {116, "DS12"}, {193, "=A"}, {235, std::string(42, ' ')},
                    {277, "=C"}, {299, "ART-1"}, {434, " [    3]"}, {442, "-[    4]"}, {450, "-[    7]"}});
}

TEST_F(DeviceLines, MissingAttributesAreLeftOut) {
  struct Case {
    const char* a1;
    const char* a2;
    const char* a3;
    const char* shown1;
    const char* shown2;
    const char* shown3;
  };
  // A "?" leaves the second and third attribute blank, but the first is shown as "?" even so.
  const Case cases[] = {
      {"U", "I", "P", "U", "I", "P"},
      {"U", "I", "?", "U", "I", ""},
      {"U", "?", "?", "U", "", ""},
      {"?", "I", "?", "?", "I", ""},
      {"?", "?", "?", "?", "", ""},
  };
  for (const Case& c : cases) {
    listora::ListLineInput& in = listora::LineInput();
    strcpy(in.attributes[0], c.a1);
    strcpy(in.attributes[1], c.a2);
    strcpy(in.attributes[2], c.a3);
    // Set again for each line: the last test leaves the input alone between its calls, and there
    // only the first line shows the device and type.
    in.isNew[2] = true;
    WriteDeviceListLine(nullptr, -1);
  }
  const std::vector<std::string> lines = DataLines(kPath);
  ASSERT_EQ(lines.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const std::string& l = lines[i];
    // A line that ends before the column gives "" and not " ", so a missing attribute passes only
    // where the line has a blank in that place.
    auto at = [&l](size_t column, size_t n) { return l.size() > column ? l.substr(column, n) : std::string(); };
    EXPECT_EQ(at(173, strlen(cases[i].shown1) ? strlen(cases[i].shown1) : 1),
              strlen(cases[i].shown1) ? cases[i].shown1 : " ");
    EXPECT_EQ(at(215, 1), strlen(cases[i].shown2) ? cases[i].shown2 : " ");
    EXPECT_EQ(at(257, 1), strlen(cases[i].shown3) ? cases[i].shown3 : " ");
  }
}

TEST_F(DeviceLines, TheDeviceAndTypeStandOnlyOnTheFirstNominalLine) {
  WriteDeviceListLine("10A", 7);
  WriteDeviceListLine("16A", 8);
  WriteDeviceListLine("25A", 9);
  const std::vector<std::string> lines = DataLines(kPath);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(75, 9), "Contactor");
  EXPECT_EQ(lines[0].substr(116, 4), "DS12");
  for (size_t i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The 193 blanks reach up to the first nominal column, so they cover the first attribute at
    // 173 too.
    EXPECT_EQ(lines[i].substr(0, 193), std::string(193, ' '));
    EXPECT_EQ(lines[i].substr(193, 4), i == 1 ? "=16A" : "=25A");
  }
}

}  // namespace
}  // namespace listoratest
