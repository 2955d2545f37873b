// Terminal templates: the two file formats as written and read back, the comparison of a box
// template by position and the matching of a function template by name with their summaries, and
// what applying them changes in the working copies.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "devices/device_store_fixture.h"
#include "devices/templates/template_library.h"
#include "devices/templates/terminal_templates.h"
#include "template_test_files.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Each test builds a small device in the working tables, fills a template set by collecting or by
// adding rows, passes it through writing, reading, comparing or matching, and then looks at the
// files, the dialog texts and the working tables. The sets, switches, match tables and targets are
// shared state behind accessor functions, so the fixture resets them before and after each test. A
// function template must be matched before it is applied, and its match tables must be allocated
// before that. Questions are answered from a script, so an answer has to be queued before the call
// that asks.
const char kBoxHeader[] = "Kapocspont;Magyar\xe1zat\r\n";
// The reader tells the two kinds of file apart by this first line: read as a box template, a file
// that starts with it gives result 2.
const char kFunctionHeader[] = "Kapocspont;Funkci\xf3le\xedr\xe1s\r\n";

// A window with the statics the template dialogs show their texts in.
class TextOwner {
 public:
  // For a child window the menu argument carries the control id, hence the widening casts. An id
  // absent from this list would have no control to take the text, and a test reading it would see
  // an empty string.
  TextOwner() {
    window_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    for (int id : {10204, 32102, 32103, 32104, 32105, 32106, 32107, 32108, 32109})
      CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 100, 10, window_, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                      nullptr, nullptr);
  }
  // Destroying the parent also destroys its child statics, so they need no handles of their own.
  ~TextOwner() { DestroyWindow(window_); }
  HWND get() const { return window_; }
  // The buffer starts empty, so a missing control and a control without text both read as "".
  // Texts longer than 1023 characters would be cut.
  std::string Text(int id) const {
    char text[1024] = "";
    GetDlgItemTextA(window_, id, text, sizeof text);
    return text;
  }

 private:
  HWND window_;
};

// A typeless device with two symbol parts (terminals "1", "2" and "3") and four box points, the
// first three on box part 1 ("X1".."X3"), the last free; the templates live in "C:\Tpl\".
class TerminalTemplates : public DeviceStoreFixture {
 protected:
  // The base fixture comes first because the lines below write into the device tables and the host
  // settings. The template state is reset before a test can add rows to it.
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ResetTemplateState();
    strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
    CreateDirectoryA("C:\\Tpl", nullptr);
    DeviceWorkRecord& w = common::CurrentDevice();
    // Without a type, the box template offers points only up to the last assigned one; a type
    // reference such as 5 makes it offer all four.
    w.typeReference = -1;
    w.symbolPartCount = 2;
    w.terminalPointCount = 4;
    DevicePartTable& parts = common::CurrentParts();
    // The empty fourth name lies beyond the second part's terminal count of 1, so the device has
    // three symbol terminals in all.
    const char* names[2][2] = {{"1", "2"}, {"3", ""}};
    for (int p = 0; p < 2; ++p) {
      parts.parts[p].symbolNumber = static_cast<int16_t>(3 + p);
      parts.parts[p].terminalCount = static_cast<int16_t>(p == 0 ? 2 : 1);
      for (int t = 0; t < 2; ++t) strcpy(parts.parts[p].terminals[t].name, names[p][t]);
    }
    DeviceBoxTable& boxes = common::CurrentBoxes();
    for (int i = 0; i < 4; ++i) {
      snprintf(boxes.points[i].name, sizeof boxes.points[i].name, "X%i", i + 1);
      // Owners count from 1 and 0 means free: X1 to X3 belong to box part 1 and X4 to none.
      boxes.points[i].ownerBox = static_cast<int16_t>(i < 3 ? 1 : 0);
    }
    // Box templates work on this description, function templates on the point's secondText, so
    // this text must not show up among the function rows.
    strcpy(boxes.points[0].description, "Supply");
  }
  void TearDown() override {
    ResetTemplateState();
    host->settings_ini_path[0] = 0;
    DeviceStoreFixture::TearDown();
  }
  // The row keeps its default flags; matching sets them later. Names and texts too long for their
  // fields are cut instead of overrunning them.
  static void AddRow(TerminalTemplateSet& set, const char* name, const char* text) {
    TerminalTemplateRow row;
    snprintf(row.name, sizeof row.name, "%s", name);
    snprintf(row.text, sizeof row.text, "%s", text);
    set.rows.push_back(row);
  }
  // The folder needs its trailing backslash, since the path is the folder directly followed by the
  // file: "C:\Tpl\" and "F.Csv" give C:\Tpl\F.Csv.
  static void Aim(TerminalTemplateSet& set, const char* file) {
    strcpy(set.folder, "C:\\Tpl\\");
    strcpy(set.file, file);
  }
  // The tables are sized for the largest device, not the current counts, so a test may change the
  // part or point counts without allocating again.
  static void AllocateMatches() {
    FunctionMatches().symbol.assign(DEVICE_SYMBOL_PARTS * DEVICE_PART_TERMINALS, 0);
    FunctionMatches().box.assign(DEVICE_TERMINAL_POINTS, 0);
  }
};

TEST_F(TerminalTemplates, BoxTemplateIsWrittenAsHeaderContentAndOneRowPerOfferedPointAndReadsBack) {
  // The semicolon is the field separator, so this text has to be quoted in the file to come back
  // as one field.
  strcpy(common::CurrentBoxes().points[1].description, "a;b");
  CollectBoxTemplateRows();
  ASSERT_EQ(BoxTemplate().rows.size(), 3u) << "the free point behind the last assigned one is not offered";
  // The blank middle line must survive as a content line of its own with nothing after the
  // separator.
  BoxTemplate().content = "First\r\n\r\nThird";
  ASSERT_TRUE(WriteTemplateFile(TemplateKind::kBox, "C:\\Tpl\\Box.Csv", BoxTemplate()));
  // A point without a description is still written, as its name and the separator, so that the
  // rows keep their positions.
  EXPECT_EQ(ReadWholeFile("C:\\Tpl\\Box.Csv"), std::string(kBoxHeader) +
                                               "Tartalom;First\r\nTartalom;\r\nTartalom;Third\r\n"
                                               "X1;Supply\r\nX2;\"a;b\"\r\nX3;\r\n");
  TerminalTemplateSet back;
  ASSERT_EQ(ReadTemplateFile(TemplateKind::kBox, "C:\\Tpl\\Box.Csv", back), 0);
  EXPECT_EQ(back.content, "First\r\n\r\nThird");
  ASSERT_EQ(back.rows.size(), 3u);
  EXPECT_STREQ(back.rows[1].name, "X2");
  EXPECT_STREQ(back.rows[1].text, "a;b") << "the quoted explanation reads back unchanged";
  EXPECT_STREQ(back.rows[2].text, "");

  // A typed device offers every point.
  common::CurrentDevice().typeReference = 5;
  // Collecting again replaces the rows: the result is four, not the earlier three plus four.
  CollectBoxTemplateRows();
  EXPECT_EQ(BoxTemplate().rows.size(), 4u);
}

TEST_F(TerminalTemplates, FunctionTemplateTakesSymbolTerminalsFirstAndEmptyOnesOnlyWhenAsked) {
  DevicePartTable& parts = common::CurrentParts();
  strcpy(parts.parts[0].descriptions[1].text, "Coil -");
  strcpy(common::CurrentBoxes().points[2].secondText, "Aux");
  // With emptyWrite off only terminals that have a function text are collected: "2" from the first
  // symbol part and X3 from the box.
  CollectFunctionTemplateRows();
  ASSERT_EQ(FunctionTemplate().rows.size(), 2u);
  EXPECT_STREQ(FunctionTemplate().rows[0].name, "2");
  EXPECT_EQ(FunctionTemplate().rows[0].flags, kTemplateSymbolRow);
  EXPECT_STREQ(FunctionTemplate().rows[1].name, "X3");
  EXPECT_EQ(FunctionTemplate().rows[1].flags, kTemplateBoxRow);
  FunctionSwitches().emptyWrite = true;
  CollectFunctionTemplateRows();
  // Three symbol terminals and four points give seven. The free X4 counts here, although the box
  // template of the same typeless device leaves it out.
  EXPECT_EQ(FunctionTemplate().rows.size(), 7u) << "three symbol terminals and all four box points";
  ASSERT_TRUE(WriteTemplateFile(TemplateKind::kFunctions, "C:\\Tpl\\F.Csv", FunctionTemplate()));
  // Five characters after the header are compared: "1;", the line end and the "2" that opens the
  // next row. The empty text of terminal "1" is thus shown to be written.
  EXPECT_EQ(ReadWholeFile("C:\\Tpl\\F.Csv").substr(0, strlen(kFunctionHeader) + 5), std::string(kFunctionHeader) + "1;\r\n2");
}

TEST_F(TerminalTemplates, ReadingRules) {
  // Two content lines more than the reader keeps; the row after them shows that the surplus is
  // skipped without ending the reading.
  std::string twelve = kBoxHeader;
  for (int i = 1; i <= 12; ++i) twelve += "Tartalom;L" + std::to_string(i) + "\r\n";
  twelve += "A;a\r\n";
  struct Case {
    const char* why;
    std::string bytes;
    int result;
    const char* content;
    std::vector<std::pair<std::string, std::string>> rows;
  };
  // Result 0 means read and 2 means that the header is not the one of the wanted kind; in that
  // case content and rows stay empty.
  const Case kCases[] = {
      {"twelve content lines keep their first ten", twelve, 0, "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9\r\nL10",
       {{"A", "a"}}},
      {"a long name is cut and its text is still its own field (mended)",
       std::string(kBoxHeader) + "ABCDEFGHIJK;text\r\nB;b\r\n", 0, "", {{"ABCDEFGH", "text"}, {"B", "b"}}},
      {"a Tartalom line after the rows is a row, blank lines and leading blanks are skipped",
       std::string(kBoxHeader) + "\r\n  A;a\r\n\r\nTartalom;x\r\n", 0, "", {{"A", "a"}, {"Tartalom", "x"}}},
      {"the last row without its line end is taken", std::string(kBoxHeader) + "A;a", 0, "", {{"A", "a"}}},
      {"a function template is no box template", kFunctionHeader + std::string("1;x\r\n"), 2, "", {}},
      {"an empty file is no template", "", 2, "", {}},
  };
  for (const Case& c : kCases) {
    ASSERT_TRUE(WriteWholeFile("C:\\Tpl\\R.Csv", c.bytes));
    // A new set for each case keeps rows of the previous file from being counted.
    TerminalTemplateSet set;
    EXPECT_EQ(ReadTemplateFile(TemplateKind::kBox, "C:\\Tpl\\R.Csv", set), c.result) << c.why;
    EXPECT_EQ(set.content, c.content) << c.why;
    // This has to stop the test on a mismatch, because the loop below indexes both lists by the
    // expected count.
    ASSERT_EQ(set.rows.size(), c.rows.size()) << c.why;
    for (size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(set.rows[r].name, c.rows[r].first) << c.why;
      EXPECT_EQ(set.rows[r].text, c.rows[r].second) << c.why;
    }
  }
  TerminalTemplateSet set;
  // A file that is not there gives 1, distinct from the 2 of a file with the wrong header.
  EXPECT_EQ(ReadTemplateFile(TemplateKind::kBox, "C:\\Tpl\\Missing.Csv", set), 1);
}

TEST_F(TerminalTemplates, LoadShowsTheRedErrorTextAndAsksOnlyWhenInteractive) {
  // A function template is placed where the box template is aimed, which gives the wrong-kind
  // error without a damaged file.
  WriteWholeFile("C:\\Tpl\\F.Csv", std::string(kFunctionHeader) + "1;x\r\n");
  Aim(BoxTemplate(), "F.Csv");
  TextOwner owner;
  // Without the interactive flag the error is only shown in the window and the call still returns
  // 0.
  EXPECT_EQ(LoadBoxTemplateFile(owner.get(), 0), 0);
  EXPECT_EQ(owner.Text(10204), "\r\n\r\n\r\n\r\nAz -C:\\Tpl\\F.Csv\r\n - sablon \xe1llom\xe1ny nem doboz kapocspontokat tartalmaz!!!");
  EXPECT_TRUE(TemplateTextMarks().contentError);
  EXPECT_TRUE(BoxTemplate().rows.empty());
  EXPECT_TRUE(AskedMessages().empty());
  standin::ui::AnswerNextBox(IDCANCEL);
  EXPECT_EQ(LoadBoxTemplateFile(owner.get(), 1), IDCANCEL) << "message 690, its answer returned";
  // The single entry also proves that the first, silent call asked nothing, since the list holds
  // the questions of both calls.
  EXPECT_EQ(AskedMessages(), std::vector<std::string>{"690 C:\\Tpl\\F.Csv"});
}

TEST_F(TerminalTemplates, BoxComparisonSummaries) {
  struct Case {
    const char* why;
    std::vector<std::pair<const char*, const char*>> rows;
    const char* heading;
    const char* result;
    int applied;
  };
  // The counts follow from the device: five rows against three offered points give 2 too many, and
  // K1 and K2 against X1 and X2 give two differing names but one differing explanation, as X2 has
  // none either. The heading with "t\xf6" is split in two literals because the following "bb"
  // would otherwise be read as part of the hex escape.
  const Case kCases[] = {
      {"rows equal to the device", {{"X1", "Supply"}, {"X2", ""}, {"X3", ""}}, "A sablon azonos a k\xe9sz\xfcl\xe9kkel!", "", 0},
      {"fewer rows, all agreeing", {{"X1", "Supply"}}, "A sablon azonos a k\xe9sz\xfcl\xe9kkel!", "", 0},
      {"more rows than offered points", {{"X1", "Supply"}, {"X2", ""}, {"X3", ""}, {"X4", ""}, {"X5", ""}},
       "A sablonban t\xf6" "bb kapocspont van:", " 2 darabbal", 0},
      {"one explanation differs", {{"X1", "Mains"}, {"X2", ""}}, "A sablonban elt\xe9r\xf5:", "Magyar\xe1zat: 1 db", 1},
      {"names and explanations differ", {{"K1", "Mains"}, {"K2", ""}}, "A sablonban elt\xe9r\xf5:",
       "Kapocspont: 2 db, Magyar\xe1zat: 1 db", 1},
  };
  for (const Case& c : kCases) {
    ClearBoxTemplate();
    for (const auto& r : c.rows) AddRow(BoxTemplate(), r.first, r.second);
    TextOwner owner;
    EXPECT_EQ(CompareBoxTemplate(owner.get(), 0, 1), 0) << c.why;
    EXPECT_EQ(owner.Text(32107), std::to_string(c.rows.size()) + "db") << c.why;
    EXPECT_EQ(owner.Text(32108), c.heading) << c.why;
    EXPECT_EQ(owner.Text(32109), c.result) << c.why;
    DeviceTerminalPoint points[DEVICE_TERMINAL_POINTS];
    // Applying overwrites the points, so they are saved here and put back at the end of the case;
    // otherwise the next case would be compared with "Mains" instead of "Supply".
    memcpy(points, common::CurrentBoxes().points, sizeof points);
    EXPECT_EQ(ApplyBoxTemplate(), c.applied) << c.why;
    // The comparison is by position, so row 0 must land in point 0 whatever its name is.
    EXPECT_STREQ(common::CurrentBoxes().points[0].description, c.rows[0].second) << c.why;
    EXPECT_STREQ(common::CurrentBoxes().points[0].name, c.rows[0].first) << c.why;
    memcpy(common::CurrentBoxes().points, points, sizeof points);
  }
  ClearBoxTemplate();
  TextOwner owner;
  standin::ui::AnswerNextBox(IDOK);
  EXPECT_EQ(CompareBoxTemplate(owner.get(), 0, 1), IDOK) << "an empty template asks message 691";
  // The window is new, so the empty heading shows that the comparison stopped before writing a
  // summary.
  EXPECT_EQ(owner.Text(32108), "");
}

TEST_F(TerminalTemplates, FunctionMatchingByDisplayedName) {
  // Without box points and with one symbol part, only the terminals "1" and "2" are left to match.
  common::CurrentDevice().terminalPointCount = 0;
  common::CurrentDevice().symbolPartCount = 1;
  AllocateMatches();
  AddRow(FunctionTemplate(), "1", "Coil +");
  AddRow(FunctionTemplate(), "2", "Coil -");
  TextOwner owner;
  EXPECT_EQ(MatchFunctionTemplate(owner.get(), 0, 1), 0) << "both terminals matched: no question";
  EXPECT_EQ(owner.Text(32106), "Sablon kapocspont funkci\xf3le\xedr\xe1sok sz\xe1ma: 2 db");
  EXPECT_EQ(owner.Text(32107), "Ebb\xf5l azonos\xedthat\xf3: szimb\xf3l kapocspont: 2 db");
  // The result tells what changed: 1 when only symbol terminals did, 3 in the tests below where
  // box points change as well.
  EXPECT_EQ(ApplyFunctionTemplate(), 1);
  EXPECT_STREQ(common::CurrentParts().parts[0].descriptions[1].text, "Coil -");

  // A single matched symbol terminal counts as none.
  common::CurrentParts().parts[0].terminalCount = 1;
  // The rows are built anew so that no flags of the first matching remain on them.
  ClearFunctionTemplate();
  AddRow(FunctionTemplate(), "1", "Coil +");
  AddRow(FunctionTemplate(), "2", "Coil -");
  standin::ui::AnswerNextBox(IDCANCEL);
  EXPECT_EQ(MatchFunctionTemplate(owner.get(), 0, 1), IDCANCEL) << "message 688";
  // The same single match that was just asked about passes silently here, and no answer is queued
  // for it.
  EXPECT_EQ(MatchFunctionTemplate(owner.get(), 0, 0), 0) << "no question without interactive";
}

TEST_F(TerminalTemplates, AnEmptyRowErasesADescriptionOnlyWithEmptyFunctionRead) {
  AllocateMatches();
  for (bool emptyRead : {false, true}) {
    // Both texts are filled again in each pass, so that what one pass erases or keeps cannot
    // decide the next.
    strcpy(common::CurrentParts().parts[0].descriptions[0].text, "Coil +");
    strcpy(common::CurrentBoxes().points[1].secondText, "Aux");
    FunctionSwitches().emptyRead = emptyRead;
    ClearFunctionTemplate();
    AddRow(FunctionTemplate(), "1", "");
    AddRow(FunctionTemplate(), "X2", "");
    MatchFunctionTemplate(nullptr, 0, 0);
    // The flags are the same in both passes: matching marks the row as erasing in any case, and
    // emptyRead only decides whether applying carries it out.
    EXPECT_EQ(FunctionTemplate().rows[0].flags, kTemplateSymbolRow | kTemplateOtherText | kTemplateErases);
    EXPECT_EQ(ApplyFunctionTemplate(), emptyRead ? 3 : 0);
    EXPECT_STREQ(common::CurrentParts().parts[0].descriptions[0].text, emptyRead ? "" : "Coil +");
    EXPECT_STREQ(common::CurrentBoxes().points[1].secondText, emptyRead ? "" : "Aux");
  }
}

TEST_F(TerminalTemplates, ApplyingWritesIntoTheCallersWorkingCopies) {
  // The copy must outlive the matching and applying below, because the targets hold a plain
  // pointer into it. The reset in TearDown drops that pointer.
  std::vector<DevicePartRecord> work(common::CurrentParts().parts, common::CurrentParts().parts + DEVICE_SYMBOL_PARTS);
  // Only the parts are redirected. The null second target leaves the box texts going to the
  // device's own points, as the last check shows.
  SetTemplateTargets(TemplateTargets{work.data(), nullptr});
  AllocateMatches();
  AddRow(FunctionTemplate(), "1", "Coil +");
  AddRow(FunctionTemplate(), "X1", "L1");
  MatchFunctionTemplate(nullptr, 0, 0);
  // One symbol terminal and one box point change, hence 3, even though the two writes go to
  // different tables.
  EXPECT_EQ(ApplyFunctionTemplate(), 3);
  EXPECT_STREQ(work[0].descriptions[0].text, "Coil +");
  EXPECT_STREQ(common::CurrentParts().parts[0].descriptions[0].text, "") << "the device's own parts stay";
  EXPECT_STREQ(common::CurrentBoxes().points[0].secondText, "L1");
}

TEST_F(TerminalTemplates, CountsOfTheDevice) {
  strcpy(common::CurrentParts().parts[1].descriptions[0].text, "x");
  strcpy(common::CurrentBoxes().points[3].secondText, "y");
  TextOwner owner;
  ShowFunctionTerminalCounts(owner.get());
  // Seven is the sum of the three symbol terminals and the four box points, the free one included.
  EXPECT_EQ(owner.Text(32102), "K\xe9sz\xfcl\xe9k kapocspontjainak sz\xe1ma: 7 db");
  EXPECT_EQ(owner.Text(32103), "Ebb\xf5l szimb\xf3l kapocspont: 3 db, doboz kapocspont: 4 db");
  EXPECT_EQ(owner.Text(32105), "Ebb\xf5l szimb\xf3l kapocspont: 1 db, doboz kapocspont: 1 db");
  ShowBoxTerminalCounts(owner.get());
  // The box counts reuse the ids of the function counts and overwrite them. Only the three offered
  // points count here, and only "Supply" is a description; the "y" of X4 is a function text.
  EXPECT_EQ(owner.Text(32103), "3 db");
  EXPECT_EQ(owner.Text(32105), "1 db");
}

}  // namespace
}  // namespace schemoratest
