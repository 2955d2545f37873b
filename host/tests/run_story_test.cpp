// The blocks of a script, the pictures its actions write, and the index page of the pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index_page.h"
#include "run_story.h"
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
  EXPECT_TRUE(host::ScriptBlocks("start\n# ---- End of nothing ----\n").empty());
}

TEST(ScriptBlocks, SvgPathsAreTheActionsPicturesOnly) {
  struct Case {
    const char* line;
    std::vector<std::string> paths;
  };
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

  // The run's showcase comes first, each picture once, the others after it in the run's order;
  // a showcase path the run wrote no picture for is left out.
  size_t first = 0;
  const std::vector<host::RunPicture> shown =
      host::ShowcaseFirst(pictures, {"/run/Other/Far.svg", "/run/Tmp/none.svg", "/run/Other/Far.svg"}, &first);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(shown[0].hostPath, "/run/Other/Far.svg");
  EXPECT_EQ(shown[1].hostPath, "/run/Tmp/Sheet.svg");
  EXPECT_EQ(shown[2].hostPath, "/run/Tmp/more/Two words#1.svg");
  const std::string showcased = host::IndexPageHtml("/run/Tmp/index.html", shown, first);
  EXPECT_LT(showcased.find("Far.svg"), showcased.find("Sheet.svg"));
  EXPECT_NE(showcased.find("first the run's showcase (1)"), std::string::npos) << showcased;

  struct Case {
    std::vector<const char*> pictures;
    const char* index;
  };
  const Case kCases[] = {
      {{"/run/Tmp/a.svg", "/run/Tmp/b.svg"}, "/run/Tmp/index.html"},
      {{"/run/Tmp/sub/a.svg", "/run/Tmp/b.svg"}, "/run/Tmp/index.html"},
      {{"/run/Tmp/a.svg", "/run/Other/b.svg"}, "/run/index.html"},
      {{}, ""},
  };
  for (const Case& c : kCases) {
    std::vector<host::RunPicture> list;
    for (const char* path : c.pictures) list.push_back(host::RunPicture{path, "", 1});
    EXPECT_EQ(host::IndexPagePath(list), c.index) << (c.pictures.empty() ? "none" : c.pictures.front());
  }
}

}  // namespace
