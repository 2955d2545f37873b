// The plan registry module in the stand-in host with the real central library, on the facility the
// facility library makes: the user picks the plan registry (32104), the module shows the field's
// registry pages and its About box, the field's attached documents are added, named, placed and
// deleted in their dialog and the registry page printed, and the circuit module's command (32106)
// closes it, after which the launcher loads the circuit module. The field's plan state keeps what
// each module left.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include <tabulon.h>

#include <string>
#include <vector>

#include "host_program.h"
#include "libs/planregistry/document_store.h"
#include "runner.h"
#include "testsupport/host_script.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int16_t ShortAt(const std::string& bytes, size_t at) {
  int16_t v = 0;
  if (bytes.size() >= at + 2) memcpy(&v, bytes.data() + at, 2);
  return v;
}

// A text of a picture: where it starts, its anchor, size and drawn length, and the text.
struct SvgText {
  double x = 0, y = 0, size = 0, length = 0;
  std::string anchor, text;
};
std::vector<SvgText> SvgTexts(const std::string& svg) {
  std::vector<SvgText> texts;
  const auto number = [](const std::string& element, const char* name) {
    const size_t at = element.find(std::string(" ") + name + "=\"");
    return at == std::string::npos ? 0.0 : atof(element.c_str() + at + strlen(name) + 3);
  };
  for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
    const size_t close = svg.find('>', at), end = svg.find("</text>", at);
    if (close == std::string::npos || end == std::string::npos) break;
    const std::string element = svg.substr(at, close - at);
    SvgText t;
    t.x = number(element, "x");
    t.y = number(element, "y");
    t.size = number(element, "font-size");
    // The drawn length: as wide as the host measures the text (data-width), else its length in its
    // own units scaled along its line.
    const size_t scale = element.find("scale(");
    t.length = element.find(" data-width=\"") != std::string::npos
                   ? number(element, "data-width")
                   : number(element, "textLength") * (scale == std::string::npos ? 1.0 : atof(element.c_str() + scale + 6));
    const size_t anchor = element.find("text-anchor=\"");
    if (anchor != std::string::npos) t.anchor = element.substr(anchor + 13, element.find('"', anchor + 13) - anchor - 13);
    t.text = svg.substr(close + 1, end - close - 1);
    texts.push_back(t);
  }
  return texts;
}

class PlanoraInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing =
        testsupport::MissingHostLibrary({"Hubrix.Dll", "Planora.Dll", "Schemora.Dll", "SchemoraFacility.Dll"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::PrepareHostInstallation(root);
  }
  int Run(const std::string& script) {
    root.WriteFile("test.script", script);
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("test.script");
    return host::RunHost(options, out, err);
  }
  std::string PlanState() { return ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Sta")); }
  // The facility with its document files made in a first start, the plan registry picked in the next.
  static std::string OnTheRegistryPages(const std::string& beforePick = "") {
    return testsupport::AfterTheDemoFacility(
               "call SchemoraFacility.Dll SchemoraMakeDocumentFiles = 0\n") +
           beforePick + "command 32104\n";
  }
  // The registry facility made in a first start, the plan registry picked in the next.
  static std::string OnTheRegistryFacility() {
    return "clock 2024-02-12 10:00:00\n"
           "strict on\n"
           "start\n"
           "call SchemoraFacility.Dll SchemoraMakeRegistryFacility = 0\n"
           "stop\n"
           "start\n"
           "command 32104\n";
  }
  testsupport::ScratchRoot root;
  std::ostringstream out, err;
};

TEST_F(PlanoraInTheHost, TheLauncherLoadsTheModuleOnTheRegistryPages) {
  ASSERT_EQ(Run(OnTheRegistryPages() +
                "dialog AboutBox answer ok\n"
                "command 32121\n"
                "dialog CsatoltDokumentumBox answer cancel\n"
                "command 13761\n"
                "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\Doc\\Sheet.dsh\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(state[7]), 16) << "the registry pages were the current plan";
  EXPECT_EQ(ShortAt(state, 11), 1);
  EXPECT_EQ(ShortAt(state, 32), 1) << "the registry page remembered at the close";
  // The documents' dialog opened on a new store and was cancelled without a document: no store
  // stays.
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Document.Dat")));
  EXPECT_EQ(ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Doc/Empty.dsh")).size(), 0u);
}

// The documents dialog played as a person would: the datasheet added and named and placed after
// the plans, the empty file added and deleted again, OK; the store read back; then the dialog again,
// the datasheet deleted and OK: no store stays.
TEST_F(PlanoraInTheHost, TheDocumentsDialogKeepsTheFieldsDocumentsInItsStore) {
  if (!testsupport::MissingHostLibrary({"Printel.dll"}).empty()) GTEST_SKIP() << "Printel.dll is not built";
  ASSERT_EQ(Run(OnTheRegistryPages("printer \"Office Laser\" 420 297 150 default\n") +
                "dialog CsatoltDokumentumBox click 1515 text 1656 \"Datasheet\" "
                "select 10205 \"Tervek ut\xc3\xa1n!...\" click 1515 click 12003 answer ok\n"
                "file-dialog open \"C:\\ZarvoWin32\\Projects\\Demo.All\\Doc\\Sheet.dsh\" answer ok\n"
                "file-dialog open \"C:\\ZarvoWin32\\Projects\\Demo.All\\Doc\\Empty.dsh\" answer ok\n"
                "command 13761\n"
                "command 1010\n"
                "expect-print \"Brinvexo STROVAN V10-1\" 1\n"
                "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\Registry.svg\n"
                "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Document.Dat\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  // The store as the registry engine's layout has it: count and order at level 0, element 1, the
  // document record in segment 1 of its level-1 element.
  ASSERT_EQ(DataBaseUnitOpen(15, "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\Document.Dat", 0), 0) << out.str();
  int16_t count = 0;
  DataBaseJellemzoRead(15, 0, 1, &count, 1);
  int16_t order[128] = {0};
  int length = 0;
  DataBaseSegmensRead(15, 0, 1, 1, order, sizeof order, &length);
  planregistry::DocumentRecord record{};
  int got = 0;
  DataBaseSegmensRead(15, 1, 1, 1, &record, sizeof record, &got);
  DataBaseUnitClose(15);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(std::vector<int16_t>(order, order + length / 2), std::vector<int16_t>{1});
  ASSERT_EQ(got, static_cast<int>(sizeof record));
  EXPECT_STREQ(record.version, "V7.10");
  EXPECT_STREQ(record.name, "Datasheet");
  EXPECT_STREQ(record.fileName, "Sheet.dsh");
  EXPECT_STREQ(record.folder, "Doc\\");
  EXPECT_EQ(record.relative, 1);
  EXPECT_EQ(record.position, planregistry::kAfterPlans);
  EXPECT_EQ(record.page, 1);
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Tmp/Registry.svg"))) << "the registry page was printed";

  ASSERT_EQ(Run("clock 2024-02-12 11:00:00\n"
                "strict on\n"
                "start\n"
                "command 32104\n"
                "dialog CsatoltDokumentumBox click 12003 answer ok\n"
                "command 13761\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Document.Dat"))) << "no document: no store";
}

TEST_F(PlanoraInTheHost, TheCircuitModulesCommandClosesItAndLoadsTheCircuitModule) {
  ASSERT_EQ(Run(testsupport::SwitchToTheCircuitModule(32104)), host::kExitOk) << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(state[7]), 2) << "the circuit pages are current after the switch";
  EXPECT_EQ(ShortAt(state, 32), 1) << "the registry page the plan registry module remembered";
}

// The registry generated on the registry facility as the user does it: 13756, the scope set to
// every field (23003 in "RajzTerjedelemBox") and a volume break inserted before field 2 (32104,
// "SetRegistryBreakBox", 1614 on the field's row), generate (1623) under "TervGeneralas", OK. The
// first registry page (the default first page 2) is shown with the title, the two volumes' numbers,
// the headings of fields 1 and 2, the column headings and one row per plan, the technical plan's
// two pages as "1/2" and "2/2"; it is printed; the facility's settings file holds the layout and
// the break, and the report is written.
TEST_F(PlanoraInTheHost, TheRegistryIsGeneratedAsPages) {
  if (!testsupport::MissingHostLibrary({"Printel.dll"}).empty()) GTEST_SKIP() << "Printel.dll is not built";
  ASSERT_EQ(Run(OnTheRegistryFacility() +
                "dialog RajzGeneralBox click 32102 click 1623 answer ok\n"
                "dialog RajzTerjedelemBox click 23003 click 32104 answer ok\n"
                "dialog SetRegistryBreakBox settle select 32102 18 click 1614 answer ok\n"
                "dialog TervGeneralas settle answer ok\n"
                "command 13756\n"
                "svg C:\\ZarvoWin32\\Tmp\\RegistryPages.svg display\n"
                "printer \"Office Laser\" 420 297 150 default\n"
                "command 1010\n"
                "print-svg 0 1 C:\\ZarvoWin32\\Tmp\\RegistryPrint.svg\n"
                "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\UserSettings.ini\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Lista_2.Grf"))) << "registry page 2 written";
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Lista_3.Grf"))) << "volume 2 on a page of its own";
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Lista_4.Grf")));
  const std::string shown = ReadAll(root.Host("ZarvoWin32/Tmp/RegistryPages.svg"));
  const std::string printed = ReadAll(root.Host("ZarvoWin32/Tmp/RegistryPrint.svg"));
  for (const std::string& page : {shown, printed}) {
    for (const char* text : {">Dokument\xc3\xa1" "ci\xc3\xb3 jegyz\xc3\xa9k<", ">1.  =ME001  -  Demo field<",
                             ">Tervsz\xc3\xa1m<", ">Rajzlap<", ">E 101<", ">E 201<", ">E 301<", ">1/2<", ">2/2<",
                             ">+NE<", ">- 1./2 -<", ">R 001<"})
      EXPECT_NE(page.find(text), std::string::npos) << text;
    for (const char* text : {">- 2./2 -<", ">E 401<", ">2.  =AE.02  -  Second field<"})
      EXPECT_EQ(page.find(text), std::string::npos) << text << ": volume 2 is on page 3";
  }
  // Each text of the table stands in its column: from the column heading's left edge to the next
  // heading's, its width the character width times its length (as the picture draws it). The plan
  // type stands under "Tervtipus", the plan name under "Tervelnevezes".
  const std::vector<SvgText> texts = SvgTexts(shown);
  std::vector<SvgText> headings;
  double headingsY = 0;
  for (const SvgText& t : texts)
    if (t.text == "Tervsz\xc3\xa1m") headingsY = t.y;
  for (const SvgText& t : texts)
    if (t.y == headingsY) headings.push_back(t);
  std::sort(headings.begin(), headings.end(), [](const SvgText& a, const SvgText& b) { return a.x < b.x; });
  ASSERT_EQ(headings.size(), 14u);
  const auto columnOf = [&](double x) {
    int column = -1;
    for (size_t i = 0; i < headings.size(); ++i)
      if (x >= headings[i].x - 1.5) column = static_cast<int>(i);
    return column;
  };
  const double tableRight = headings.back().x + 30;  // "Rajzlap" is 30 mm wide
  int cells = 0;
  for (const SvgText& t : texts) {
    if (t.y < headingsY || t.y > headingsY + 200 || t.anchor != "start" || t.length <= 0) continue;
    if (t.size != 5) continue;  // the data and heading style; the field and type headings span the table
    const int column = columnOf(t.x);
    ASSERT_GE(column, 0) << t.text;
    const double right = column + 1 < static_cast<int>(headings.size()) ? headings[column + 1].x : tableRight;
    EXPECT_LE(t.x + t.length, right - 0.2 + 1e-9) << t.text << " crosses into the next column";
    ++cells;
  }
  EXPECT_GT(cells, 50);
  const auto under = [&](const std::string& text) {
    for (const SvgText& t : texts)
      if (t.text == text) return headings[columnOf(t.x)].text;
    return std::string("(none)");
  };
  EXPECT_EQ(under("Villamos"), "Tervt\xc3\xadpus");
  EXPECT_EQ(under("Demo"), "Tervelnevez\xc3\xa9s");
  EXPECT_EQ(under("Leiras.pdf"), "Tervelnevez\xc3\xa9s");
  const std::string settings = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/UserSettings.ini"));
  EXPECT_NE(settings.find("[PlansLists]"), std::string::npos);
  EXPECT_NE(settings.find("[RegistryVolume]"), std::string::npos);
  // The break before field 2, its plan type and sequence left out (the writer omits values below 0).
  EXPECT_NE(settings.find("Field0=2"), std::string::npos) << settings;
  EXPECT_EQ(settings.find("PlanType0="), std::string::npos) << settings;
  const std::string report = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/HibaNaplo.txt"));
  EXPECT_NE(report.find("Tervjegyz\xe9k"), std::string::npos) << report;
}

// The registry of the chosen pages only, as the user makes it: 13756, in "RajzTerjedelemBox" the
// current field, selected pages only and its page differences (32103, the field's plans dialog
// "MezoTervBox": every circuit list chosen, 29031), generate (1623). The field's choice is saved in
// its selection file and the registry pages list its circuit plan only: the layout, single-line and
// technical plans that the whole field's registry holds are left out.
TEST_F(PlanoraInTheHost, TheRegistryOfTheChosenPagesListsWhatTheFieldsPlansDialogChose) {
  ASSERT_EQ(Run(OnTheRegistryFacility() +
                "dialog RajzGeneralBox click 32102 click 1623 answer ok\n"
                "dialog RajzTerjedelemBox click 23001 click 32102 click 32103 answer ok\n"
                "dialog MezoTervBox click 29031 answer ok\n"
                "dialog TervGeneralas settle answer ok\n"
                "command 13756\n"
                "svg C:\\ZarvoWin32\\Tmp\\RegistryPages.svg display\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  EXPECT_TRUE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Selected.Inf"))) << "the field's choice saved";
  const std::string shown = ReadAll(root.Host("ZarvoWin32/Tmp/RegistryPages.svg"));
  EXPECT_NE(shown.find(">1.  =ME001  -  Demo field<"), std::string::npos) << shown;
  EXPECT_NE(shown.find(">E 101<"), std::string::npos) << "the circuit plan";
  for (const char* text : {">E 201<", ">E 301<", ">+NE<", ">1/2<", ">2/2<"})
    EXPECT_EQ(shown.find(text), std::string::npos) << text << " is not chosen";
}

}  // namespace
