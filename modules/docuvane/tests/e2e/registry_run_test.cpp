// The plan registry of the documentation facility in the stand-in host, as the demo writes it: the
// documentation module's main dialog opens "RajzjegyzekBox" (29001), where the output kind, the
// file name "Reg1" (29012) in the project folder (29015) are set and the run (1651) writes the
// registry of the current field behind its progress window. The registry lists what the plans'
// title blocks hold (the circuit plan's "E 101" with its change entries) and the field's attached
// documents.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <testsupport/dbf_reader.h>
#include <testsupport/html_reader.h>

#include "testsupport/host_script.h"

namespace {

std::string RegistryRunFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The texts of the page's table cells in their order, markup and surrounding white space taken off.
std::vector<std::string> RegistryRunCellTexts(const std::string& html) {
  std::vector<std::string> cells;
  for (size_t at = html.find("<td"); at != std::string::npos; at = html.find("<td", at + 1)) {
    const size_t end = html.find("</td>", at);
    if (end == std::string::npos) break;
    std::string text;
    bool inTag = false;
    for (size_t i = html.find('>', at) + 1; i < end; ++i) {
      const char c = html[i];
      if (c == '<') inTag = true;
      else if (c == '>') inTag = false;
      else if (!inTag) text += c;
    }
    const size_t first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
    cells.push_back(first == std::string::npos ? std::string() : text.substr(first, last - first + 1));
  }
  return cells;
}

// The position of the first cell that holds exactly this text; -1 when none does.
int RegistryRunCellAt(const std::vector<std::string>& cells, const std::string& text) {
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == text) return static_cast<int>(i);
  return -1;
}

// The facility built in a first run (with `fields`, its further fields); in the second the registry
// dialog with the scope's radio, the output kind's radio and the progress window named.
std::string RegistryRunScript(int kindRadio, const char* progress, bool fields = false, int scopeRadio = 23001) {
  return std::string("clock 2024-02-12 10:00:00\n"
                     "strict on\n"
                     "start\n"
                     "call SchemoraFacility.Dll SchemoraMakeDocumentFacility = 0\n") +
         (fields ? "call SchemoraFacility.Dll SchemoraMakeDocumentFields = 0\n" : "") +
         "stop\n"
         "start\n"
         "dialog ApplDialogBoxLog click 29001 answer ok\n"
         "dialog RajzjegyzekBox click " +
         std::to_string(scopeRadio) + " click " + std::to_string(kindRadio) +
         " text 29012 Reg1 click 29015 click 1651 answer ok\n" + "dialog " + progress +
         " settle\n"
         "command 32102\n"
         "dialog StrovanBox answer ok\n";
}

class RegistryRunInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing =
        testsupport::MissingHostLibrary({"Hubrix.Dll", "Docuvane.Dll", "SchemoraFacility.Dll"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::PrepareHostInstallation(root);
  }
  std::string ProjectFile(const char* name) const { return root.Host(std::string("ZarvoWin32/Projects/Demo.All/") + name); }
  testsupport::ScratchRoot root;
};

TEST_F(RegistryRunInTheHost, TheHtmlRegistryListsTheTitleBlocksOfTheFacility) {
  ASSERT_TRUE(testsupport::RunHostScript(root, RegistryRunScript(32106, "HTMLRegistryGenBox")));
  const std::string html = RegistryRunFileText(ProjectFile("Reg1.Html"));
  ASSERT_FALSE(html.empty());
  const std::vector<std::string> cells = RegistryRunCellTexts(html);
  // The plans' own title blocks are read in the module's run, not the reset one.
  const int circuit = RegistryRunCellAt(cells, "E 101"), single = RegistryRunCellAt(cells, "E 201");
  EXPECT_GE(circuit, 0) << "the circuit plan's number from its title block";
  EXPECT_GE(single, 0) << "the single-line plan's number";
  ASSERT_GE(circuit, 0);
  ASSERT_LT(static_cast<size_t>(circuit + 1), cells.size());
  EXPECT_EQ(cells[circuit + 1], "DEMO") << "the plan code of the same title block";
  const int layout = RegistryRunCellAt(cells, "E 301");
  EXPECT_GT(layout, circuit) << "the layout plan of place NE after the circuit plan";
  EXPECT_LT(layout, single) << "and before the single-line plan";
  EXPECT_GE(RegistryRunCellAt(cells, "+NE"), 0) << "the layout plan's place";
  const int groupA = RegistryRunCellAt(cells, "Leiras.pdf"), groupB = RegistryRunCellAt(cells, "Meres.pdf");
  EXPECT_GE(groupA, 0) << "an attached document of group A";
  EXPECT_LT(groupA, circuit) << "group A stands in front of the plans";
  EXPECT_GT(groupB, single) << "group B stands behind them";
  EXPECT_NE(html.find("Brinvexo STROVAN V10.1"), std::string::npos) << "the footer";
  EXPECT_TRUE(std::ifstream(ProjectFile("Cegjel.dat"), std::ios::binary).good());
  // The settings record keeps the output kind of the run.
  const std::string settings = RegistryRunFileText(ProjectFile("Demo.Sta"));
  ASSERT_GE(settings.size(), 3720u);
  int32_t kind = 0;
  memcpy(&kind, settings.data() + 3716, sizeof kind);
  EXPECT_EQ(kind, 3);
  std::string out;
  const int rc = testsupport::CheckPageInBrowser(ProjectFile("Reg1.Html"),
                                                 {"ME001", "\xC3\x81ramutas tervek", "E 101", "Brinvexo STROVAN V10.1"}, &out);
  if (rc == 2) GTEST_SKIP() << out;
  EXPECT_EQ(rc, 0) << out;
}

// The text form: the field header, each kind's header with its plans (the circuit plan's number
// with its last change mark), the layout plan of place "NE" as a place line with its page's scale,
// and the footer with the product text.
TEST_F(RegistryRunInTheHost, TheTextRegistryListsThePlansKindByKind) {
  ASSERT_TRUE(testsupport::RunHostScript(root, RegistryRunScript(32104, "RajzjegyzekGenBox")));
  const std::string text = RegistryRunFileText(ProjectFile("Reg1.Txt"));
  ASSERT_FALSE(text.empty());
  const size_t field = text.find("=ME001  ( 1. mez\xF5..)");
  const size_t circuit = text.find("\xC1ramutas rajz:");
  const size_t layout = text.find("Elrendez\xE9si rajz:");
  const size_t single = text.find("Egyvonalas rajz:");
  ASSERT_NE(field, std::string::npos) << text;
  ASSERT_NE(circuit, std::string::npos) << text;
  ASSERT_NE(layout, std::string::npos) << text;
  ASSERT_NE(single, std::string::npos) << text;
  EXPECT_LT(field, circuit);
  EXPECT_LT(circuit, layout) << "circuit, place and single-line plans in the registry's order";
  EXPECT_LT(layout, single);
  const size_t circuitLine = text.find("E 101/c", circuit);
  ASSERT_NE(circuitLine, std::string::npos) << "the plan number with its last change mark";
  EXPECT_NE(text.substr(circuitLine, text.find("\r\n", circuitLine) - circuitLine).find("2 lap.."), std::string::npos)
      << "the page count with the pages word";
  const size_t placeLine = text.find("+NE", layout);
  ASSERT_NE(placeLine, std::string::npos) << "the layout plan's line names its place";
  const size_t placeLineEnd = text.find("\r\n", placeLine);
  const std::string placeText = text.substr(placeLine, placeLineEnd - placeLine);
  EXPECT_NE(placeText.find("E 301"), std::string::npos) << placeText;
  EXPECT_NE(placeText.find("M=1:1"), std::string::npos) << "a layout drawing shows its page's scale";
  EXPECT_EQ(text.find("A3 420x297mm"), std::string::npos) << "and no sheet size, as no other plan here";
  EXPECT_NE(text.find("Brinvexo STROVAN V10.1"), std::string::npos) << "the footer";
}

// Every field as the scope: each field of the facility gets its header, in field order.
TEST_F(RegistryRunInTheHost, TheTextRegistryOfEveryFieldHeadsEachField) {
  ASSERT_TRUE(testsupport::RunHostScript(root, RegistryRunScript(32104, "RajzjegyzekGenBox", true, 23003)));
  const std::string text = RegistryRunFileText(ProjectFile("Reg1.Txt"));
  const size_t first = text.find("=ME001  ( 1. mez\xF5..)"), second = text.find("=AE.02  ( 2. mez\xF5..)");
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, second);
  EXPECT_NE(text.find("E 101/c"), std::string::npos);
  EXPECT_NE(text.find("\xC1ltal\xE1nos rajz:"), std::string::npos) << "field 1's technical plan";
}

// Selected pages only (32102): the pages chosen in the field's plans dialog first (every circuit and
// single-line page, not the layout page of "NE"); the text and the HTML registry then list the
// chosen plans and leave the unchosen layout plan out.
TEST_F(RegistryRunInTheHost, SelectedPagesOnlyLeavesTheUnchosenPlansOut) {
  struct Case {
    int kindRadio;
    const char* progress;
    const char* file;
  };
  for (const Case& c : {Case{32104, "RajzjegyzekGenBox", "Reg1.Txt"}, Case{32106, "HTMLRegistryGenBox", "Reg1.Html"}}) {
    SCOPED_TRACE(c.file);
    const std::string script = std::string("clock 2024-02-12 10:00:00\n"
                                           "strict on\n"
                                           "start\n"
                                           "call SchemoraFacility.Dll SchemoraMakeDocumentFacility = 0\n"
                                           "stop\n"
                                           "start\n"
                                           "dialog ApplDialogBoxLog click 23002 click 29003 answer ok\n"
                                           "dialog MezoTervBox click 29031 click 29050 answer ok\n"
                                           "command 32102\n"
                                           "dialog StrovanBox answer ok\n"
                                           "stop\n"
                                           "start\n"
                                           "dialog ApplDialogBoxLog click 29001 answer ok\n"
                                           "dialog RajzjegyzekBox click ") +
                               std::to_string(c.kindRadio) +
                               " click 32102 text 29012 Reg1 click 29015 click 1651 answer ok\n"
                               "dialog " +
                               c.progress +
                               " settle\n"
                               "command 32102\n"
                               "dialog StrovanBox answer ok\n";
    // Each form on an installation of its own.
    testsupport::ScratchRoot own;
    testsupport::PrepareHostInstallation(own);
    ASSERT_TRUE(testsupport::RunHostScript(own, script));
    const std::string text = RegistryRunFileText(own.Host(std::string("ZarvoWin32/Projects/Demo.All/") + c.file));
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("E 101"), std::string::npos) << text;
    EXPECT_NE(text.find("E 201"), std::string::npos) << "the chosen single-line page";
    EXPECT_EQ(text.find("E 301"), std::string::npos) << "the unchosen layout page of NE";
  }
}

// The dBase form: one record per listed plan (its first page), the texts converted to code page
// 852 as the conversion's default is, read back by the dBase reader.
TEST_F(RegistryRunInTheHost, TheDbaseRegistryHoldsOneRecordPerPlan) {
  ASSERT_TRUE(testsupport::RunHostScript(root, RegistryRunScript(32105, "RajzjegyzekGenBox")));
  std::string out;
  const int rc = testsupport::CheckTableWithReader(
      ProjectFile("Reg1.Dbf"), "cp852",
      "{\"count\": 3, \"records\": ["
      "{\"MEZO\": \"ME001\", \"RAJZSZAM\": \"E 101/c\", \"VALTOZAS\": \"Change c\", \"LAPSZAM\": \"2\"},"
      "{\"SZERHELY\": \"NE\", \"RAJZSZAM\": \"E 301\", \"MERETARANY\": \"M=1:1\"},"
      "{\"RAJZSZAM\": \"E 201\", \"TERVNEV\": \"Single line\", \"LAPSZAM\": \"1\"}]}",
      &out);
  if (rc == 2) GTEST_SKIP() << out;
  EXPECT_EQ(rc, 0) << out;
}

}  // namespace
