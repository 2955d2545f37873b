// The outputs of a run: which files under the drive root count (the documents the run wrote, not
// the stores, settings and work files), and the terminal's lines of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "run_outputs.h"
#include "testsupport/scratch.h"

namespace {

namespace fs = std::filesystem;

struct Listed {
  std::string path, kind;
  bool operator==(const Listed& o) const { return path == o.path && kind == o.kind; }
};
std::ostream& operator<<(std::ostream& out, const Listed& l) { return out << l.path << " (" << l.kind << ")"; }

std::vector<Listed> Paths(const std::vector<host::RunOutput>& outputs) {
  std::vector<Listed> listed;
  for (const host::RunOutput& o : outputs) listed.push_back({o.path, o.kind});
  return listed;
}

// A document counts when the run wrote it: new, or with another size or time than before the run
// (also the same bytes written again); what stood unchanged, and every store, setting and work
// file, changed or not, does not.
TEST(RunOutputs, TheDocumentsTheRunWroteCountAndNothingElse) {
  testsupport::ScratchRoot root;
  root.WriteFile("ZarvoWin32/Projects/Demo.All/Kept.Csv", "a;b\r\n");
  root.WriteFile("ZarvoWin32/Projects/Demo.All/Longer.Csv", "a;b\r\n");
  root.WriteFile("ZarvoWin32/Projects/Demo.All/Again.txt", "same\r\n");
  root.WriteFile("ZarvoWin32/Projects/Demo.All/Demo.Sta", "old");
  const host::TreeStamps before = host::StampTree(root.path());
  ASSERT_EQ(before.count("ZarvoWin32/Projects/Demo.All/Kept.Csv"), 1u);

  root.WriteFile("ZarvoWin32/Projects/Demo.All/Longer.Csv", "a;b\r\nc;d\r\n");
  const fs::path again = root.Host("ZarvoWin32/Projects/Demo.All/Again.txt");
  fs::last_write_time(again, fs::last_write_time(again) + std::chrono::seconds(2));
  root.WriteFile("ZarvoWin32/Projects/Demo.All/Demo.Sta", "a new state");
  struct Case { const char* path; const char* kind; };
  const Case written[] = {
      {"ZarvoWin32/Tmp/Demo/Mezo__1/\xc1ramut-2.Dxf", "DXF drawing"}, {"ZarvoWin32/Tmp/Sorkapoc.DBF", "dBase table"},
      {"ZarvoWin32/Tmp/Functions.Xls", "workbook"},                   {"ZarvoWin32/Tmp/Registry.Html", "HTML page"},
      {"ZarvoWin32/Tmp/sheet.svg", "picture"},                        {"ZarvoWin32/Tmp/Terminal.Jpg", "JPEG picture"},
      {"ZarvoWin32/Tmp/PotentialNets.txt", "text list"},
      // The system's own files: no outputs.
      {"ZarvoWin32/Data/Kabelek.Msf", ""}, {"ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Dat", ""},
      {"ZarvoWin32/Projects/Demo.All/UserSettings.ini", ""}, {"ZarvoWin32/UserSettings/UserSettings.xml", ""},
      {"ZarvoWin32/Tmp/zarvohost-trace.log", ""}, {"ZarvoWin32/Projects/Demo.All/PageFiles.jrn", ""},
      {"ZarvoWin32/RecycleBin/1.Original", ""}, {"ZarvoWin32/Tmp/NoExtension", ""},
  };
  root.WriteFile("ZarvoWin32/RecycleBin/45/FieldList.Txt", "a deleted list");
  std::vector<Listed> expected = {{"ZarvoWin32/Projects/Demo.All/Again.txt", "text list"},
                                  {"ZarvoWin32/Projects/Demo.All/Longer.Csv", "CSV"}};
  for (const Case& c : written) {
    root.WriteFile(c.path, "bytes");
    EXPECT_EQ(host::OutputKind(c.path), c.kind) << c.path;
    if (c.kind[0]) expected.push_back({c.path, c.kind});
  }
  std::sort(expected.begin(), expected.end(), [](const Listed& a, const Listed& b) { return a.path < b.path; });
  const std::vector<host::RunOutput> outputs = host::RunOutputs(root.path(), before);
  EXPECT_EQ(Paths(outputs), expected);
  for (const host::RunOutput& o : outputs) {
    if (o.path == "ZarvoWin32/Projects/Demo.All/Longer.Csv") {
      EXPECT_EQ(o.size, 10u);
    }
  }
}

// One line a document with its path, kind and size in columns; the pictures of the index page on
// one line with that page; a picture that is not on it keeps its own line. A name with a letter
// of two bytes in UTF-8 keeps the columns.
TEST(RunOutputs, TheTerminalListsEachDocumentAndSumsUpThePicturesOfTheIndexPage) {
  const std::string root = "/drive";
  const std::vector<host::RunOutput> outputs = {
      {"ZarvoWin32/Projects/Demo.All/CableTypeChange.Csv", "CSV", 812},
      {"ZarvoWin32/Tmp/Demo/Plan.Dxf", "DXF drawing", 12700},
      {"ZarvoWin32/Tmp/index.html", "HTML page", 3 * 1024 * 1024 + 200 * 1024},
      {"ZarvoWin32/Tmp/one.svg", "picture", 1024},
      {"ZarvoWin32/Tmp/other.svg", "picture", 2048},
      {"ZarvoWin32/Tmp/sub/three.svg", "picture", 1024},
      {"ZarvoWin32/Tmp/Demo/\xc3\x81ramut-2.Dxf", "DXF drawing", 100},
  };
  const std::vector<std::string> lines = host::OutputLines(
      outputs, root + "/", {"/drive/ZarvoWin32/Tmp/one.svg", "/drive/ZarvoWin32/Tmp/sub/three.svg"},
      "/drive/ZarvoWin32/Tmp/index.html");
  const std::vector<std::string> expected = {
      "outputs of the run (7 files under the drive root):",
      "  ZarvoWin32/Projects/Demo.All/CableTypeChange.Csv  CSV          812 bytes",
      "  ZarvoWin32/Tmp/Demo/Plan.Dxf                      DXF drawing  12.4 KB",
      "  ZarvoWin32/Tmp/index.html                         HTML page    3.2 MB",
      "  ZarvoWin32/Tmp/other.svg                          picture      2.0 KB",
      "  ZarvoWin32/Tmp/Demo/\xc3\x81ramut-2.Dxf                  DXF drawing  100 bytes",
      "  2 pictures (SVG, 2.0 KB), shown on the index page ZarvoWin32/Tmp/index.html",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(host::OutputLines({}, root, {}, ""), std::vector<std::string>{"outputs of the run: none"});
}

}  // namespace
