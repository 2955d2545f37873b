// The blocks of a script, the pictures its actions write, and the index page of the pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index_page.h"
#include "run_story.h"
#include "testsupport/scratch.h"
#include "script.h"

namespace {

TEST(ScriptBlocks, MarkerLinesOpenAndEndBlocks) {
  const std::string text =
      "# intro\n"                          // 1
      "start\n"                            // 2
      "# ---- First: a wire ----\n"        // 3
      "command 1\n"                        // 4
      "# ---- End of the first block ----\n"  // 5
      "command 2\n"                        // 6
      "  #   ----   Second   -------  \r\n"  // 7: blanks and a longer rule
      "command 3\n"                        // 8
      "# ---- Third ----\n"                // 9
      "# --- not a marker ---\n"           // 10
      "#---- No blank ----\n"              // 11
      "# ---- ----\n"                      // 12: no caption
      "command 4\n";                       // 13
  const std::vector<host::ScriptBlock> blocks = host::ScriptBlocks(text);
  // The count must hold before the loop runs, because the loop indexes kExpected with the index of
  // blocks.
  ASSERT_EQ(blocks.size(), 4u);
  struct Expected {
    const char* caption;
    int first, last;
  };
  const Expected kExpected[] = {{"First: a wire", 3, 4}, {"Second", 7, 8}, {"Third", 9, 10}, {"No blank", 11, 13}};
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i].caption, kExpected[i].caption);
    EXPECT_EQ(blocks[i].firstLine, kExpected[i].first) << kExpected[i].caption;
    EXPECT_EQ(blocks[i].lastLine, kExpected[i].last) << kExpected[i].caption;
  }
  // An end marker with no block open before it is no error and makes no block, and a line outside
  // the markers makes none either.
  EXPECT_TRUE(host::ScriptBlocks("start\n# ---- End of nothing ----\n").empty());
}

TEST(ScriptBlocks, SvgPathsAreTheActionsPicturesOnly) {
  struct Case {
    const char* line;
    std::vector<std::string> paths;
  };
  // A path counts when the action writes a picture and the name ends in .svg, in capitals too. The
  // dialog line paints three files and gives two paths in the order of its steps, as c.txt is no
  // picture. The expect-file line only names an .svg and gives none.
  const Case kCases[] = {
      {"svg C:\\Tmp\\a.svg display", {"C:\\Tmp\\a.svg"}},
      {"svg C:\\Tmp\\A.SVG", {"C:\\Tmp\\A.SVG"}},
      {"editor-svg C:\\Tmp\\e.svg", {"C:\\Tmp\\e.svg"}},
      {"print-svg 0 1 C:\\Tmp\\page.svg", {"C:\\Tmp\\page.svg"}},
      {"editor-window ZarvoPageTool paint C:\\Tmp\\tabs.svg", {"C:\\Tmp\\tabs.svg"}},
      {"editor-window ZarvoPageTool paint C:\\Tmp\\tabs.txt", {}},
      {"editor-window ZarvoPageTool click 10 10", {}},
      {"dialog Box paint 1651 C:\\Tmp\\c.txt paint 1651 C:\\Tmp\\c.svg paint 0 C:\\Tmp\\p.svg answer ok",
       {"C:\\Tmp\\c.svg", "C:\\Tmp\\p.svg"}},
      {"window TreePagesBox paint 100 C:\\Tmp\\w.svg", {"C:\\Tmp\\w.svg"}},
      {"expect-file C:\\Tmp\\a.svg", {}},
      {"echo see a.svg", {}},
  };
  for (const Case& c : kCases) {
    host::Action action;
    std::string error;
    // The paths are taken from a parsed action, so a line the parser refuses must stop the test
    // here and not look like a line without pictures.
    ASSERT_TRUE(host::ParseLine(c.line, 1, action, error)) << c.line << ": " << error;
    EXPECT_EQ(host::SvgPathsOf(action), c.paths) << c.line;
  }
}

TEST(IndexPage, LinksEachPictureRelativelyUnderItsCaption) {
  const std::vector<host::RunPicture> pictures = {
      {"/run/Tmp/Sheet.svg", "The first run", 12},
      {"/run/Tmp/more/Two words#1.svg", "Cables <II> & \"more\"", 40},
      {"/run/Other/Far.svg", "", 7},
  };
  const std::string html = host::IndexPageHtml("/run/Tmp/index.html", pictures);
  // Links are relative to the folder of the page, so a picture outside /run/Tmp is reached through
  // "..". In a link the blank becomes %20 and the # becomes %23, since a bare # would start a
  // fragment and cut the file name. Captions are escaped for HTML instead.
  const char* kExpected[] = {
      "<img src=\"Sheet.svg\"",
      "<img src=\"more/Two%20words%231.svg\"",
      "<img src=\"../Other/Far.svg\"",
      "<span class=\"caption\">The first run</span>",
      "<span class=\"caption\">Cables &lt;II&gt; &amp; &quot;more&quot;</span>",
      "<span class=\"caption\">Script line 7</span>",
      "3 pictures",
  };
  for (const char* expected : kExpected) EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
  EXPECT_LT(html.find("Sheet.svg"), html.find("Far.svg")) << "in the order the run wrote them";
  // The contents list links each section, which holds its block's pictures.
  for (const char* expected : {"<a href=\"#s1\">The first run</a> (1)", "<section id=\"s1\">\n<h2>The first run</h2>",
                               "<a href=\"#s3\">Script line 7</a> (1)"})
    EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
  EXPECT_LT(html.find("<nav>"), html.find("<section")) << "the contents come first";

  // The showcase pictures stand first, in a section of their own; a block's pictures stay together
  // in the order of the block's first picture.
  const std::vector<host::RunPicture> run = {
      {"/run/Tmp/Empty.svg", "Start", 1},  {"/run/Tmp/A1.svg", "Block A", 5}, {"/run/Tmp/B1.svg", "Block B", 9},
      {"/run/Tmp/A2.svg", "Block A", 12}, {"/run/Tmp/Star.svg", "Block B", 14},
  };
  // Star.svg belongs to Block B by its caption, but the showcase takes it out of there, so Block B
  // counts one picture. A2 was written after B1 and still stands before it, because Block A opened
  // first.
  const std::string shown = host::IndexPageHtml("/run/Tmp/index.html", run, {"/run/Tmp/Star.svg"});
  const char* kOrder[] = {"href=\"#s1\">Showcase</a> (1)", "href=\"#s2\">Start</a> (1)", "href=\"#s3\">Block A</a> (2)",
                          "href=\"#s4\">Block B</a> (1)", "Star.svg", "Empty.svg", "A1.svg", "A2.svg", "B1.svg"};
  size_t at = 0;
  for (const char* part : kOrder) {
    // The search goes on from the last hit, so a part that stands only before its predecessor is
    // not found and the assert names it.
    const size_t found = shown.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " after " << at << "\n" << shown;
    at = found;
  }
  const size_t first = shown.find("<img src=\"Star.svg\"");
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(shown.find("<img src=\"Star.svg\"", first + 1), std::string::npos) << "a showcase picture is shown once";

  // A showcase path named twice, or one the run wrote no picture for, changes nothing more: each
  // showcase picture once, in the showcase section only.
  const std::string showcased =
      host::IndexPageHtml("/run/Tmp/index.html", pictures, {"/run/Other/Far.svg", "/run/Tmp/none.svg", "/run/Other/Far.svg"});
  EXPECT_NE(showcased.find("href=\"#s1\">Showcase</a> (1)"), std::string::npos) << showcased;
  EXPECT_LT(showcased.find("Far.svg"), showcased.find("Sheet.svg"));
  const size_t far = showcased.find("<img src=\"../Other/Far.svg\"");
  ASSERT_NE(far, std::string::npos) << showcased;
  EXPECT_EQ(showcased.find("<img src=\"../Other/Far.svg\"", far + 1), std::string::npos);

  struct Case {
    std::vector<const char*> pictures;
    const char* index;
  };
  // The page goes into the deepest folder that holds all pictures: Tmp/sub and Tmp give Tmp, while
  // Tmp and Other give their parent /run. Without pictures there is no page and the path is empty.
  const Case kCases[] = {
      {{"/run/Tmp/a.svg", "/run/Tmp/b.svg"}, "/run/Tmp/index.html"},
      {{"/run/Tmp/sub/a.svg", "/run/Tmp/b.svg"}, "/run/Tmp/index.html"},
      {{"/run/Tmp/a.svg", "/run/Other/b.svg"}, "/run/index.html"},
      {{}, ""},
  };
  for (const Case& c : kCases) {
    std::vector<host::RunPicture> list;
    for (const char* path : c.pictures) list.push_back(host::RunPicture{path, "", 1});
    // The empty list needs its own message, as front() on an empty vector is undefined.
    EXPECT_EQ(host::IndexPagePath(list), c.index) << (c.pictures.empty() ? "none" : c.pictures.front());
  }
}

// A run on a drive root that holds an index page keeps the earlier page beside the new one.
TEST(IndexPage, AnEarlierRunsPageIsKeptBesideTheNewOne) {
  testsupport::ScratchRoot root;
  root.WriteFile("Tmp/a.svg", "<svg/>");
  const std::string index = root.Host("Tmp/index.html");
  // Both runs name the same picture, so the caption alone tells whose page a file holds.
  const std::vector<host::RunPicture> first = {{root.Host("Tmp/a.svg"), "First run", 1}};
  const std::vector<host::RunPicture> second = {{root.Host("Tmp/a.svg"), "Second run", 1}};
  std::string error;
  // The first write makes index.html, the second keeps that page as index-1.html, and the third
  // keeps the second run's page as index-2.html. The numbers therefore rise with time, and
  // index.html is the newest page.
  for (const auto* run : {&first, &second, &first}) ASSERT_TRUE(host::WriteIndexPage(index, *run, {}, error)) << error;
  EXPECT_NE(root.ReadFile("Tmp/index.html").find("First run"), std::string::npos);
  EXPECT_NE(root.ReadFile("Tmp/index-1.html").find("First run"), std::string::npos);
  EXPECT_NE(root.ReadFile("Tmp/index-2.html").find("Second run"), std::string::npos);
  // No file of this name may stay beside the page once the writes are done.
  EXPECT_FALSE(root.Exists("Tmp/index.html.new"));
}

}  // namespace
