// Box terminal-point templates: the exact bytes of a stored template, the round trip of fields
// that need quotes, the reading rules (header, description limits, over-long fields, a last line
// without its line end), the comparison and the copy onto the device's points.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/fault.h>
#include <testsupport/scratch.h>

#include "devices/box_templates.h"

namespace {

using datora::BoxTemplate;
using datora::TemplateRead;

// Checks the template file functions on a scratch root, where this path is the file Box.Csv, so
// that a test can compare raw bytes and also feed hand-written ones to the reader. The fixture's
// rows are the source of a write and the target of a read, so ReadBack replaces what SetRows put
// there. Comparing a template with a device leaves difference marks in the template rows, and the
// cell function uses those rows afterwards, so the comparison has to run again after a change. The
// last tests work on rows and names without a file.
const char kBoxTemplatesPath[] = "C:\\Box.Csv";
const char kHeader[] = "Kapocspont;Magyar\xe1zat\r\n";

struct Read {
  TemplateRead result;
  std::vector<std::string> rows;  // "name|explanation"
  std::string description;
};

class BoxTemplates : public ::testing::Test {
 protected:
  testsupport::ScratchRoot root;
  BoxTemplate rows{};

  // Reading always goes through a real file, so the bytes given here meet the same opening and
  // line handling as a stored template.
  Read ReadBytes(const std::string& bytes) {
    root.WriteFile("Box.Csv", bytes);
    return ReadBack();
  }
  Read ReadBack() {
    Read out;
    // Left unset on purpose of the check: the reader has to fill the description for each result,
    // refusals included, as ReadBack copies it without looking at the result.
    char description[datora::kTemplateDescriptionBytes];
    out.result = datora::ReadBoxTemplateFile(kBoxTemplatesPath, rows, description);
    for (int i = 0; i < rows.count; ++i) out.rows.push_back(std::string(rows.rows[i].name) + "|" + rows.rows[i].text);
    out.description = description;
    return out;
  }
  void SetRows(const std::vector<std::pair<std::string, std::string>>& points) {
    memset(&rows, 0, sizeof rows);
    for (const auto& p : points) {
      // Copies at most 8 characters of the name and 72 of the explanation. The terminating zero
      // comes from the memset above, since strncpy adds none when the source is longer.
      strncpy(rows.rows[rows.count].name, p.first.c_str(), 8);
      strncpy(rows.rows[rows.count].text, p.second.c_str(), 72);
      ++rows.count;
    }
  }
};

TEST_F(BoxTemplates, StoresHeaderDescriptionLinesAndOneLinePerPoint) {
  SetRows({{"P1", "Expl 1"}, {"P2", "Expl 2"}});
  ASSERT_TRUE(datora::WriteBoxTemplateFile(kBoxTemplatesPath, rows, "A\r\nB"));
  EXPECT_EQ(root.ReadFile("Box.Csv"), std::string(kHeader) + "Tartalom;A\r\nTartalom;B\r\nP1;Expl 1\r\nP2;Expl 2\r\n");

  // A lone CR or LF ends a description line too; an empty one writes none, an empty explanation
  // an empty last field.
  SetRows({{"X1", ""}});
  ASSERT_TRUE(datora::WriteBoxTemplateFile(kBoxTemplatesPath, rows, "A\rB\nC\r\n"));
  EXPECT_EQ(root.ReadFile("Box.Csv"), std::string(kHeader) + "Tartalom;A\r\nTartalom;B\r\nTartalom;C\r\nX1;\r\n");
  ASSERT_TRUE(datora::WriteBoxTemplateFile(kBoxTemplatesPath, rows, ""));
  EXPECT_EQ(root.ReadFile("Box.Csv"), std::string(kHeader) + "X1;\r\n");
}

TEST_F(BoxTemplates, FieldsNeedingQuotesSurviveTheRoundTrip) {
  struct Case { const char* text; const char* stored; };
  const Case kCases[] = {
      {"a;b", "\"a;b\""},
      {"a;\"b\"", "\"a;\"\"b\"\"\""},   // quotes inside a quoted field are doubled
      {"\"quoted\"", "\"\"\"quoted\"\"\""},  // a leading quote would start a quoted field
      {" blank first", "\" blank first\""},  // the reader drops one leading blank
      {"5\" jack", "5\" jack"},            // a quote inside a plain field stays as it is
  };
  for (const Case& c : kCases) {
    // The second point shows that the reader finds the start of the next line after a quoted
    // field.
    SetRows({{"P1", c.text}, {"P2", "next"}});
    // The description needs quotes too, so the same rule is checked on the "Tartalom" line and on
    // the point's line.
    ASSERT_TRUE(datora::WriteBoxTemplateFile(kBoxTemplatesPath, rows, "x;\"y\""));
    EXPECT_EQ(root.ReadFile("Box.Csv"),
              std::string(kHeader) + "Tartalom;\"x;\"\"y\"\"\"\r\nP1;" + c.stored + "\r\nP2;next\r\n") << c.text;
    const Read back = ReadBack();
    EXPECT_EQ(back.rows, (std::vector<std::string>{std::string("P1|") + c.text, "P2|next"})) << c.text;
    EXPECT_EQ(back.description, "x;\"y\"") << c.text;
  }
}

TEST_F(BoxTemplates, ReadingRules) {
  const std::string h = kHeader;
  // 14 characters against a limit of 8, so the case loses IJKLMN. Those letters must not turn up
  // in the explanation or as a further row.
  const std::string longName = "ABCDEFGHIJKLMN";
  const std::string longText(100, 'e');
  struct Case { std::string bytes; std::vector<std::string> rows; std::string description; const char* why; };
  const Case kCases[] = {
      {h + "P1;a\r\nP2;b", {"P1|a", "P2|b"}, "", "a last line without its line end is read"},
      {h + "P1;a\r\n\r\n  \r\n", {"P1|a"}, "", "blank lines at the end are no rows"},
      {h + longName + ";x\r\nP2;y\r\n", {"ABCDEFGH|x", "P2|y"}, "", "an over-long name is cut, its rest skipped"},
      {h + "P1;" + longText + "\r\nP2;y\r\n", {"P1|" + std::string(72, 'e'), "P2|y"}, "", "an over-long explanation is cut"},
      {h + "P1\r\nP2;y\r\n", {"P1|", "P2|y"}, "", "a line without a separator is a point without explanation"},
      {h + "P1; lead\r\nP2;\"q;\"\"r\"\"\" tail\r\n", {"P1|lead", "P2|q;\"r\""}, "",
       "one leading blank dropped; a quoted last field ends at its closing quote"},
      {h + "P1;a;b\r\n", {"P1|a;b"}, "", "the last field runs to the line end"},
      {h + "P1;a\nP2;b\n", {"P1|a", "P2|b"}, "", "lines ended by LF alone"},
      {h + "Tartalom;one\r\nTartalom;\r\nTartalom;three\r\nP1;a\r\nTartalom;x\r\n", {"P1|a", "Tartalom|x"},
       "one\r\n\r\nthree", "description lines only before the first row"},
      {h + "Tartalom;" + std::string(300, 'd') + "\r\nP1;a\r\n", {"P1|a"}, std::string(260, 'd'),
       "an over-long description line is cut to 260"},
      {h + ";lonely\r\n", {"|lonely"}, "", "an empty first field ends at once"},
  };
  // The cases share one fixture, and the reader is given the same rows each time, so rows left
  // from a longer case would show as extra points.
  for (const Case& c : kCases) {
    const Read r = ReadBytes(c.bytes);
    EXPECT_EQ(r.result, TemplateRead::kRead) << c.why;
    EXPECT_EQ(r.rows, c.rows) << c.why;
    EXPECT_EQ(r.description, c.description) << c.why;
  }
}

TEST_F(BoxTemplates, APointNamedLikeTheDescriptionMarkerStaysAPoint) {
  SetRows({{"Tartalom", "first"}, {"Tartalom", "again"}});
  ASSERT_TRUE(datora::WriteBoxTemplateFile(kBoxTemplatesPath, rows, "note"));
  // An unquoted "Tartalom" before the first point would be read as one more description line. The
  // quotes mark it as a name, although it holds no character that needs them.
  EXPECT_EQ(root.ReadFile("Box.Csv"),
            std::string(kHeader) + "Tartalom;note\r\n\"Tartalom\";first\r\n\"Tartalom\";again\r\n");
  const Read back = ReadBack();
  EXPECT_EQ(back.rows, (std::vector<std::string>{"Tartalom|first", "Tartalom|again"}));
  EXPECT_EQ(back.description, "note");
}

TEST_F(BoxTemplates, DescriptionKeepsTenLinesAndAtMost718Characters) {
  std::string bytes = kHeader;
  std::string stored;
  for (int i = 0; i < 12; ++i) bytes += "Tartalom;line " + std::to_string(i) + "\r\n";
  for (int i = 0; i < 10; ++i) stored += (i ? "\r\n" : "") + std::string("line ") + std::to_string(i);
  bytes += "P1;a\r\n";
  Read r = ReadBytes(bytes);
  EXPECT_EQ(r.description, stored);
  EXPECT_EQ(r.rows, std::vector<std::string>{"P1|a"});

  // Three lines of 250: the third would pass 718 characters and is dropped.
  bytes = kHeader;
  for (char c : {'a', 'b', 'c'}) bytes += "Tartalom;" + std::string(250, c) + "\r\n";
  r = ReadBytes(bytes);
  // Two lines make 250 + 2 + 250 = 502 characters. A third with its line end would make 754, so it
  // is left out whole and not cut to fit.
  EXPECT_EQ(r.description, std::string(250, 'a') + "\r\n" + std::string(250, 'b'));
}

TEST_F(BoxTemplates, RefusesAFileThatIsNoTemplate) {
  // The header has to match byte for byte: a plain a in place of the accented one, a missing
  // second column, an empty file and another first column are all refused.
  const char* kOthers[] = {"Kapocspont;Magyarazat\r\nP1;a\r\n", "Kapocspont\r\nP1;a\r\n", "", "Nev;Magyar\xe1zat\r\n"};
  for (const char* other : kOthers) {
    const Read r = ReadBytes(other);
    EXPECT_EQ(r.result, TemplateRead::kNotTemplate) << other;
    EXPECT_TRUE(r.rows.empty()) << other;
    // The refusal text is handed back in the description, so whoever shows the description shows
    // the reason as well.
    EXPECT_EQ(r.description, std::string("\r\n\r\n\r\n\r\nAz -") + kBoxTemplatesPath +
                                 "\r\n - sablon \xe1llom\xe1ny nem doboz kapocspontokat tartalmaz!!!")
        << other;
  }
  char description[datora::kTemplateDescriptionBytes];
  // A file that cannot be opened has its own result, apart from one that opens with the wrong
  // header.
  EXPECT_EQ(datora::ReadBoxTemplateFile("C:\\Missing.Csv", rows, description), TemplateRead::kNotOpened);
  EXPECT_NE(strstr(description, " - sablon \xe1llom\xe1ny nem nyithat\xf3 meg!!!"), nullptr);
}

TEST_F(BoxTemplates, ReadsAtMost510Rows) {
  std::string bytes = kHeader;
  // Two lines more than the limit, so the last two must be dropped without an error. Row 509 is
  // then P509, the 510th line.
  for (int i = 0; i < 512; ++i) bytes += "P" + std::to_string(i) + ";\r\n";
  EXPECT_EQ(ReadBytes(bytes).rows.size(), 510u);
  EXPECT_STREQ(rows.rows[509].name, "P509");
}

TEST_F(BoxTemplates, AFailedWriteLeavesTheOldFile) {
  // Each write, flush and rename of the store failed in turn, until a run no longer meets the
  // failure: the file is the old one after every failed run, the new one after the good run.
  for (standin::FileCall call : {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move}) {
    // n names the call that fails. Once n is greater than the number of such calls in a store, no
    // failure is met, the write succeeds and the loop ends.
    for (unsigned n = 1;; ++n) {
      // The old file is written afresh for each n, because the comparison needs a known content
      // before the failing store.
      SetRows({{"P1", "old"}});
      ASSERT_TRUE(datora::WriteBoxTemplateFile(kBoxTemplatesPath, rows, ""));
      const std::string old = root.ReadFile("Box.Csv");
      SetRows({{"P1", "new"}, {"P2", "new"}});
      standin::FailNthFileCall(call, n);
      const bool written = datora::WriteBoxTemplateFile(kBoxTemplatesPath, rows, "");
      // Disarmed straight after the tested store, so that a failure not yet met cannot hit the
      // write that prepares the next round.
      standin::FailNthFileCall(call, 0);
      EXPECT_EQ(root.ReadFile("Box.Csv"), written ? std::string(kHeader) + "P1;new\r\nP2;new\r\n" : old) << n;
      // Neither a failed nor a good store may leave its temporary file behind.
      EXPECT_FALSE(root.Exists("Box.Csv.~tmp")) << n;
      if (written) break;
      // Stops the test if the store keeps failing, which would otherwise loop without end.
      ASSERT_LT(n, 10u);
    }
  }
}

TEST_F(BoxTemplates, ComparesAndCopiesOntoTheDevicePoints) {
  static BoxConnectPointList device;
  memset(&device, 0, sizeof device);
  device.count = 10;
  for (int i = 0; i < 10; ++i) {
    snprintf(device.items[i].name, sizeof device.items[i].name, "D%i", i + 1);
    snprintf(device.items[i].text, sizeof device.items[i].text, "old %i", i + 1);
    device.items[i].bytes85[3] = 2;  // a role the template leaves alone
  }
  std::vector<std::pair<std::string, std::string>> points;
  for (int i = 0; i < 20; ++i) points.push_back({i < 3 ? "D" + std::to_string(i + 1) : "T" + std::to_string(i + 1),
                                                 i == 0 ? "old 1" : "new " + std::to_string(i + 1)});
  SetRows(points);
  const datora::TemplateDifferences found = datora::CompareTemplateRows(rows, device);
  // The first 10 rows are compared. Names D1 to D3 are equal and rows 3 to 9 differ, which makes
  // 7. Only the explanation of row 0 is equal, which makes 9 for the texts.
  EXPECT_EQ(found.names, 7);
  EXPECT_EQ(found.texts, 9);
  EXPECT_EQ(rows.rows[0].differs, 0);
  EXPECT_EQ(rows.rows[1].differs, datora::kTemplateTextDiffers);
  EXPECT_EQ(rows.rows[3].differs, datora::kTemplateNameDiffers | datora::kTemplateTextDiffers);
  EXPECT_EQ(rows.rows[12].differs, 0) << "past the device's count";

  static BoxConnectPointList kept;
  // A copy, so that both ways of applying the template start from the same ten points.
  kept = device;
  // With false the device keeps its count: ten points are overwritten and rows 10 to 19 of the
  // template are ignored. With true below, the count becomes the template's 20.
  datora::ApplyTemplateToDevice(rows, false, kept);
  EXPECT_EQ(kept.count, 10);
  EXPECT_STREQ(kept.items[9].name, "T10");
  EXPECT_STREQ(kept.items[9].text, "new 10");
  EXPECT_EQ(kept.items[9].bytes85[3], 2);
  EXPECT_STREQ(kept.items[10].name, "");

  datora::ApplyTemplateToDevice(rows, true, device);
  EXPECT_EQ(device.count, 20);
  EXPECT_STREQ(device.items[19].name, "T20");
  // Points that came with the template have no role of their own, so the byte stays 0, while the
  // ten older points had it set to 2.
  EXPECT_EQ(device.items[19].bytes85[3], 0);

  BoxTemplate back{};
  datora::CopyDevicePointsToTemplate(device, back);
  EXPECT_EQ(back.count, 20);
  EXPECT_STREQ(back.rows[4].text, "new 5");
}

// The comparison lines and the comparison page's cells by what the template and the device hold.
TEST(BoxTemplateComparison, LinesAndCellsFollowTheDifferences) {
  BoxTemplate rows{};
  BoxConnectPointList device{};
  auto point = [&](int i, const char* name, const char* text) {
    strcpy(device.items[i].name, name);
    strcpy(device.items[i].text, text);
  };
  auto row = [&](int i, const char* name, const char* text) {
    strcpy(rows.rows[i].name, name);
    strcpy(rows.rows[i].text, text);
  };
  point(0, "A", "a");
  point(1, "B", "b");
  device.count = 2;
  struct Case {
    std::vector<std::pair<const char*, const char*>> rows;
    const char* head;
    const char* counts;
    bool red;
  };
  // The two letters b are written as \x62 because a hex escape takes in every hex digit that
  // follows, and a plain b after \xf6 would become part of it.
  const Case cases[] = {
      {{}, "", "", false},                                         // no template rows
      {{{"A", "a"}, {"B", "b"}}, "A sablon azonos a k\xe9sz\xfcl\xe9kkel!", "", false},
      {{{"A", "a"}, {"B", "b"}, {"C", "c"}}, "A sablonban t\xf6\x62\x62 kapocspont van:", " 1 darabbal", false},
      {{{"X", "a"}, {"B", "b"}}, "A sablonban elt\xe9r\xf5:", "Kapocspont: 1 db", true},
      {{{"A", "x"}, {"B", "y"}}, "A sablonban elt\xe9r\xf5:", "Magyar\xe1zat: 2 db", true},
  };
  for (const Case& c : cases) {
    // Clears the count and the difference marks as well as the texts, so a case is not coloured by
    // the one before it.
    memset(&rows, 0, sizeof rows);
    for (const auto& r : c.rows) row(rows.count++, r.first, r.second);
    const datora::TemplateComparisonText t =
        datora::TemplateComparisonLines(rows, device, datora::CompareTemplateRows(rows, device));
    EXPECT_EQ(t.head, c.head);
    EXPECT_EQ(t.counts, c.counts);
    EXPECT_EQ(t.red, c.red);
  }
  // The last case's cells: the differing explanation coloured, its template side red; an equal
  // name's template side green; a row past the device's count only on the template side.
  row(2, "C", "c");
  rows.count = 3;
  // The loop compared two rows. The third was added since, so the marks are worked out again
  // before the cells are asked for.
  datora::CompareTemplateRows(rows, device);
  // False takes the device's 2 rows and true the template's 3, the same choice as the option in
  // the load dialog.
  EXPECT_EQ(datora::TemplateComparisonRowCount(rows, device, false), 2);
  EXPECT_EQ(datora::TemplateComparisonRowCount(rows, device, true), 3);
  // Column 0 belongs to the device side, column 2 holds the arrow, and columns 3 and 4 are the
  // template's name and explanation.
  const datora::TemplateComparisonCell text = datora::TemplateComparisonCellOf(rows, device, 0, 4);
  EXPECT_EQ(text.text, "x");
  EXPECT_EQ(text.background, datora::kTemplateDiffersBackground);
  EXPECT_EQ(text.colour, datora::kTemplateDiffersText);
  EXPECT_EQ(datora::TemplateComparisonCellOf(rows, device, 0, 3).colour, datora::kTemplateEqualText);
  EXPECT_EQ(datora::TemplateComparisonCellOf(rows, device, 0, 2).text, "<---");
  EXPECT_EQ(datora::TemplateComparisonCellOf(rows, device, 2, 0).text, "");
  EXPECT_EQ(datora::TemplateComparisonCellOf(rows, device, 2, 2).text, "");
  EXPECT_EQ(datora::TemplateComparisonCellOf(rows, device, 2, 3).text, "C");
  device.count = 0;
  // Without device points there is nothing to compare, so a single row carries the message in
  // column 0, even though the template has three rows and the option is on.
  EXPECT_EQ(datora::TemplateComparisonRowCount(rows, device, true), 1);
  EXPECT_EQ(datora::TemplateComparisonCellOf(rows, device, 0, 0).text,
            "A k\xe9sz\xfcl\xe9knek nincs doboz fel\xe9p\xedt\xe9s r\xe9sze!");
}

TEST(BoxTemplateNames, ForceCsvExtension) {
  struct Case { const char* chosen; const char* result; int answer; };
  // Folder and drive are dropped, also for "D:Box.csv" with no backslash. Just the last extension
  // is replaced, so a.b.c becomes a.b.Csv, and the ending is always spelled Csv. An empty name
  // stays empty and answers 1.
  const Case kCases[] = {
      {"C:\\Sablon\\Motor.txt", "Motor.Csv", 0},
      {"Motor", "Motor.Csv", 0},
      {"D:Box.csv", "Box.Csv", 0},
      {"a.b.c", "a.b.Csv", 0},
      {"", "", 1},
  };
  for (const Case& c : kCases) {
    char name[MAX_PATH];
    // The name is changed in place, so it is copied into a buffer with room for a longer ending.
    strcpy(name, c.chosen);
    EXPECT_EQ(datora::ForceCsvExtension(name, sizeof name), c.answer) << c.chosen;
    EXPECT_STREQ(name, c.result) << c.chosen;
  }
}

}  // namespace
