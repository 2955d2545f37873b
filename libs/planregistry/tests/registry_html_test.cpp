// The HTML registry: the head, the table width and cells by the column switches, the row colours,
// project texts escaped, the footer, a stopped run; and the page as a browser reads it.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <standin/path_map.h>
#include <testsupport/html_reader.h>

#include "libs/planregistry/module_version.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_entries.h"
#include "libs/planregistry/registry_html.h"
#include "libs/planregistry/registry_layout.h"
#include "libs/planregistry/registry_volumes.h"
#include "registry_field_fixture.h"

namespace planregistry {
namespace {

// The writer takes this path as it stands; the tests read the file back through standin::MapPath,
// which gives the place where it really lies.
constexpr char kPage[] = "C:\\Projects\\Proj.All\\Reg1.Html";

// Runs the whole way from entries to file: Add fills the shared entry list, Write lays it out into
// a page, Text reads the file back for searching. The options stay with the fixture, so a test can
// change one and write again.
class RegistryHtmlTest : public RegistryFieldFixture {
 protected:
  void SetUp() override {
    RegistryFieldFixture::SetUp();
    // The settings, the volume breaks and the entry list are shared by the whole module and
    // outlive a test, so each test starts from the defaults and an empty list.
    PlansLists() = DefaultPlansListsSettings();
    PlansLists().TervtipusKulon = 1;
    VolumeBreaks().clear();
    ResetHighlightMarkerList();
    strcpy(options.project.name, "Demo facility");
    options.projectName = "Proj";
    options.listTime = "2026.12.30 08:00";
    options.madeOnDate = "2026.12.30";
    options.company = "Office & Co";
    // Field 1 gives "=AE.01, Main hall"; the browser test looks for the "AE.01" of this heading.
    options.fieldHeading = [](int field) { return "=AE.0" + std::to_string(field) + ", Main hall"; };
  }
  void TearDown() override {
    ResetHighlightMarkerList();
    RegistryFieldFixture::TearDown();
  }
  // The entry goes to field 1 in each call; a test that needs a second field builds its entry by
  // hand.
  static void Add(int kind, int pages, const char* number, const char* title, const char* description = "") {
    RegistryEntry e;
    e.field = 1;
    e.kind = kind;
    e.pageCount = pages;
    strcpy(e.names.stamp1, number);
    strcpy(e.names.stamp4, description);
    strcpy(e.title, title);
    AppendRegistryEntry(e);
  }
  // One layout pass with a volume count of 0 hands its rows straight to the page. A page that
  // can't be created ends the call before any layout; otherwise the result is that of the chosen
  // ending, so a stopped page must also report success.
  bool Write(bool stopped = false) {
    RegistryHtmlFile page(kPage, options);
    if (!page.Create()) return false;
    LayOutRegistry(0, &page);
    return stopped ? page.FinishStopped() : page.Finish();
  }
  static std::string Text() {
    // Binary mode keeps the carriage returns, which the tests search for as part of "\r\n<html>"
    // and "\r\n</html>".
    std::ifstream in(standin::MapPath(kPage), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  RegistryHtmlOptions options;
};

TEST_F(RegistryHtmlTest, TheHeadNamesTheListAndItsVersion) {
  // \xC1 is the windows-1250 byte of the accented capital A, in line with the charset that the
  // head declares.
  Add(1, 2, "E 101", "\xC1ramutas tervek");
  ASSERT_TRUE(Write());
  const std::string t = Text();
  // The file starts with a line break, so the match must be at 0 and not merely somewhere in the
  // text.
  EXPECT_EQ(t.find("\r\n<html>"), 0u) << t.substr(0, 80);
  EXPECT_NE(t.find("<title>Brinvexo STROVAN 'Plan Registry list'</title>"), std::string::npos);
  EXPECT_NE(t.find("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
            std::string::npos);
  EXPECT_NE(t.find("<meta content=\"Brinvexo STROVAN V9.02\" name=\"Plan Registry list\">"), std::string::npos);
  EXPECT_EQ(t.find("</meta>"), std::string::npos) << "no end tag";
  EXPECT_NE(t.find("<!--   Modul version: V10.1.240212 -->"), std::string::npos);
  EXPECT_NE(t.find("<!--       List time: 2026.12.30 08:00 -->"), std::string::npos);
  EXPECT_NE(t.find("Office &amp; Co"), std::string::npos);
  // This version text stands in the footer, while the head's meta line has V9.02. Other tests
  // search for it to tell whether and where a footer was written.
  EXPECT_NE(t.find("Brinvexo STROVAN V10.1"), std::string::npos);
  // The double bars of head and footer, two in the made-on cell, two in the company's, two in the
  // link table's name cell.
  EXPECT_EQ(Count(t, "<br>"), 8u) << "no second facility name: no break in its cell";
  EXPECT_NE(t.find("\r\n</html>"), std::string::npos);
  strcpy(options.project.second_name, "Hall B");
  ASSERT_TRUE(Write());
  // The second facility name adds one break to the 8 above. The count also shows that the second
  // write replaced the file: an appended page would give 17.
  EXPECT_EQ(Count(Text(), "<br>"), 9u);
}

// The link table under the footer: mail and web addresses as link targets, the texts escaped; a
// target of any other kind (a script) is left out, and its text stands without a link.
TEST_F(RegistryHtmlTest, TheLinkTableTakesOnlyMailAndWebTargets) {
  struct Case {
    const char* target;
    const char* written;
  };
  // The second case also covers escaping inside the attribute: the & between the two parameters
  // must be written as &amp;. A null in the second member means that no link is expected.
  for (const Case& c : {Case{"mailto:office@example.com", "href=\"mailto:office@example.com\""},
                        Case{"https://example.com/?a=1&b=2", "href=\"https://example.com/?a=1&amp;b=2\""},
                        Case{"javascript:alert(1)", nullptr}, Case{"", nullptr}}) {
    options.links.mailTarget = c.target;
    options.links.mailText = "Write <us>";
    options.links.name = "Office & Co";
    ASSERT_TRUE(Write());
    const std::string t = Text();
    EXPECT_EQ(t.find("javascript"), std::string::npos);
    EXPECT_LT(t.find("Brinvexo STROVAN V10.1"), t.find("Write &lt;us&gt;")) << "the link table follows the footer";
    if (!c.written) {
      // The search covers the whole page, so with a refused or empty target no other part of it
      // may write a link either.
      EXPECT_EQ(t.find("<a "), std::string::npos) << c.target;
      continue;
    }
    EXPECT_NE(t.find(c.written), std::string::npos) << c.target;
  }
}

TEST_F(RegistryHtmlTest, RowsToggleTheirColourFromEachFieldHeading) {
  // Without section headers the rows searched below are just the column header and the entries.
  PlansLists().TervtipusKulon = 0;
  Add(1, 1, "E 1", "Circuit");
  Add(1, 1, "E 2", "Circuit");
  Add(1, 1, "E 3", "Circuit");
  RegistryEntry other;
  other.field = 2;
  other.kind = 1;
  other.pageCount = 1;
  strcpy(other.names.stamp1, "E 4");
  strcpy(other.title, "Circuit");
  AppendRegistryEntry(other);
  ASSERT_TRUE(Write());
  const std::string t = Text();
  std::vector<std::string> colours;
  // The search text is 9 characters up to and including the quote, so at + 9 is the "#". Six
  // characters from there give the sign and five digits, enough to tell the three colours apart.
  // The last #fffee shows the restart: had the toggle run on from E 3, the entry of field 2 would
  // be #fffff.
  for (size_t at = t.find("bgcolor=\"#fff"); at != std::string::npos; at = t.find("bgcolor=\"#fff", at + 1))
    colours.push_back(t.substr(at + 9, 6));
  // The column header, then the entries of field 1 and of field 2.
  EXPECT_EQ(colours, (std::vector<std::string>{"#fffcc", "#fffee", "#fffff", "#fffee", "#fffee"}));
  size_t shown = 0;
  // Positions count from 1, and a negative result means that nothing is shown there. Counting from
  // the settings keeps the check right when the default columns change.
  for (int position = 1; position <= kRegistryColumns; ++position) shown += ShownRegistryColumn(PlansLists(), position) >= 0;
  EXPECT_EQ(Count(t, "valign=\"center\""), shown * 5) << "the kept attribute, in the header and four rows";
}

TEST_F(RegistryHtmlTest, WithEveryColumnOffTheTablesAre500WideWithoutCells) {
  for (RegistryColumn& c : PlansLists().columns) c.ColumnIs = 0;
  // With no column to add up, 500 is what remains; the defaults at the end of the test must give
  // more.
  EXPECT_EQ(ComputeRegistryTableWidth(PlansLists()), 500);
  Add(1, 1, "E 1", "Circuit");
  ASSERT_TRUE(Write());
  const std::string t = Text();
  EXPECT_EQ(t.find("valign=\"center\""), std::string::npos) << "no cell";
  EXPECT_EQ(Count(t, "width=\"500\""), Count(t, "<table") - 2) << "the inner tables are 400";
  PlansLists() = DefaultPlansListsSettings();
  EXPECT_GT(ComputeRegistryTableWidth(PlansLists()), 500);
}

// A description holding markup shows as its text.
TEST_F(RegistryHtmlTest, ProjectTextsAreEscaped) {
  // Markup goes in by three ways: the facility name, the company and an entry's description. Each
  // must come out escaped.
  strcpy(options.project.name, "A <script>alert(1)</script>");
  options.company = "\"Q\" & <b>";
  Add(1, 1, "E 1", "Circuit", "<b>x</b> & y");
  ASSERT_TRUE(Write());
  const std::string t = Text();
  EXPECT_NE(t.find("&lt;b&gt;x&lt;/b&gt; &amp; y"), std::string::npos);
  EXPECT_EQ(t.find("<script>"), std::string::npos);
  // The page's own <br> tags don't match here, because the bracket must follow the b at once.
  EXPECT_EQ(t.find("<b>"), std::string::npos);
  EXPECT_NE(t.find("&quot;Q&quot; &amp; &lt;b&gt;"), std::string::npos);
  std::string out;
  // The browser is asked for the decoded text, the counterpart of the escaped form searched for
  // above. A result of 2 skips the test instead of failing it.
  const int rc = testsupport::CheckPageInBrowser(standin::MapPath(kPage), {"<b>x</b> & y"}, &out);
  if (rc == 2) GTEST_SKIP() << out;
  EXPECT_EQ(rc, 0) << out;
}

TEST_F(RegistryHtmlTest, ABrowserLoadsThePageAndFindsItsCells) {
  // The list holds windows-1250 bytes, while the browser check expects UTF-8: \xC1 here is
  // \xC3\x81 there. The page count of 2 gives the "2 lap.." cell.
  Add(1, 2, "E 101", "\xC1ramutas tervek");
  Add(5, 1, "G 1", "\xC1ltal\xE1nos tervek");
  ASSERT_TRUE(Write());
  std::string out;
  const int rc = testsupport::CheckPageInBrowser(
      standin::MapPath(kPage), {"AE.01", "\xC3\x81ramutas tervek", "E 101", "2 lap.."}, &out);
  if (rc == 2) GTEST_SKIP() << out;
  EXPECT_EQ(rc, 0) << out;
}

TEST_F(RegistryHtmlTest, AStoppedRunLeavesAPageWithoutFooter) {
  Add(1, 1, "E 1", "Circuit");
  // The layout still runs to its end, so the entry's row is in the file; only the ending differs.
  ASSERT_TRUE(Write(true));
  const std::string t = Text();
  EXPECT_NE(t.find("E 1"), std::string::npos);
  EXPECT_EQ(t.find("Brinvexo STROVAN V10.1"), std::string::npos);
  EXPECT_EQ(t.find("</html>"), std::string::npos);
}

TEST_F(RegistryHtmlTest, AMultiPagePlanShowsItsTextsInItsFirstRowOnly) {
  const PlansListsSettings& s = PlansLists();
  RegistryEntry e;
  e.field = 1;
  e.kind = 2;
  e.pageCount = 3;
  // Page 2 of 3 is a later page: the place, number and change mark cells hold a single space, not
  // an empty text, while the page and scale cells are filled on each page.
  e.pageNumber = 2;
  e.placeField = 1;
  strcpy(e.placeSign, "P1");
  strcpy(e.names.stamp1, "L 1");
  strcpy(e.scale, "M=1:50");
  strcpy(e.changeMark, "a");
  EXPECT_EQ(MakeRegistryCellText(s, e, 2, options), " ");
  EXPECT_EQ(MakeRegistryCellText(s, e, 0, options), " ");
  EXPECT_EQ(MakeRegistryCellText(s, e, 8, options), " ");
  EXPECT_EQ(MakeRegistryCellText(s, e, 11, options), "2/3");
  EXPECT_EQ(MakeRegistryCellText(s, e, 12, options), "M=1:50");
  e.pageNumber = 1;
  EXPECT_EQ(MakeRegistryCellText(s, e, 2, options), "L 1");
  EXPECT_EQ(MakeRegistryCellText(s, e, 0, options), "+P1");
  EXPECT_EQ(MakeRegistryCellText(s, e, 8, options), "a");
  // While the place's field was the entry's own, the cell showed only "+P1". With field 3 against
  // the entry's field 1 the designation comes in front, and the callback set below supplies its
  // "AE.03".
  e.placeField = 3;
  options.fieldDesignation = [](int field) { return "AE.0" + std::to_string(field); };
  EXPECT_EQ(MakeRegistryCellText(s, e, 0, options), "=AE.03+P1");
}

}  // namespace
}  // namespace planregistry
