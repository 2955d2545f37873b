// The function list's outputs from a source held in memory: the CSV rows read back by Python's
// csv module, the HTML page in the browser and its markup, the report of a run without fields or
// with a row too long, and every file whole or not at all.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/fault.h>
#include <testsupport/check_script.h>
#include <testsupport/html_reader.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/scratch.h>

#include "common/report/error_report.h"
#include "function_list_fixture.h"
#include "functionlist/function_list_csv.h"
#include "functionlist/function_list_html.h"
#include "functionlist/function_list_run.h"

namespace docuvanetest {
namespace {

using docuvane::FunctionListOutcome;

// Runs the function list from the in-memory source into real files and checks the bytes, the
// report and the outcome. CSV files are also read back by Python and pages by a browser, so that a
// reader other than the writer judges them. The later tests stop a run, make single file calls
// fail and kill the writing process, to show what is left under the output's name. Runs depend on
// the operation flag being 1, so a test that may have changed it sets it again before the next
// run.
class FunctionListOutputTest : public FunctionListFixture {
 protected:
  void SetUp() override {
    FunctionListFixture::SetUp();
    settings.run_write_report = 1;
    settings.report_new_file = 1;
  }
  // Starts from fresh defaults at each call, so a test's changes to its copy do not reach another
  // run.
  docuvane::FunctionListSettings Format(int format) {
    docuvane::FunctionListSettings s = docuvane::DefaultFunctionListSettings();
    s.Format = format;
    return s;
  }
  // The run with the report open; the report's text.
  std::string RunReported(const docuvane::FunctionListSettings& s, FunctionListOutcome* outcome) {
    const std::string report = root->Host("report.txt");
    // The report has to be open before the run, which writes its lines into it, and closed before
    // the text is read back.
    EXPECT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\report.txt", "Funkci\xf3lista"), 0);
    WriteErrorReportStartTime();
    *outcome = Run(s);
    CloseErrorReport();
    return Read("report.txt");
  }
  // The rows of a CSV file as Python's csv module reads them (delimiter ";", quote '"'), one
  // line per row with its fields joined by "|", UTF-8.
  std::string PythonRows(const std::string& relative) {
    // The script stands in single quotes for the shell, so it may hold double quotes only, and the
    // file's path must not contain a single quote. newline="" hands the line ends to the csv
    // module unchanged, and cp1250 decodes the bytes as the list writes them.
    const std::string command =
        "python3 -c 'import csv,sys\n"
        "with open(sys.argv[1], encoding=\"cp1250\", newline=\"\") as f:\n"
        "  for row in csv.reader(f, delimiter=\";\", quotechar=\"\\\"\"): print(\"|\".join(row))' '" +
        root->Host(relative) + "'";
    std::string out;
    EXPECT_EQ(testsupport::RunCheckScript(command, &out), 0) << out;
    return out;
  }
};

TEST_F(FunctionListOutputTest, TheCsvRowsReadBackInACsvReader) {
  ASSERT_EQ(Run(Format(docuvane::kFormatCsv)), FunctionListOutcome::kWritten);
  const std::string bytes = Read("Projects/Demo.All/Demo.Csv");
  // The + 2 takes in the CR LF, so the header's line end is checked as well.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2),
            "Szerel\xe9shely;Helyelnevez\xe9s;Tervjel;K\xe1rtya;Kapocspont;Funkci\xf3le\xedr\xe1s\r\n");
  // The text holds both a quote and the delimiter: the field is enclosed and its inner quotes are
  // doubled. The empty card leaves two delimiters side by side.
  EXPECT_NE(bytes.find("AE.01+NE;Eloszt\xf3;-K1;;:13;\"Motor \"\"A\"\"; 5 kW\"\r\n"), std::string::npos) << bytes;
  // Devices come before strips, each in source order. The expected texts are UTF-8, so the single
  // byte \xf5 of the sample field appears here as \xc5\x91.
  EXPECT_EQ(PythonRows("Projects/Demo.All/Demo.Csv"),
            "Szerel\xc3\xa9shely|Helyelnevez\xc3\xa9s|Tervjel|K\xc3\xa1rtya|Kapocspont|Funkci\xc3\xb3le\xc3\xadr\xc3\xa1s\n"
            "AE.01+NE|Eloszt\xc3\xb3|-K1||:13|Motor \"A\"; 5 kW\n"
            "AE.01+NE|Eloszt\xc3\xb3|-K1|A1|:A1/14|Szivatty\xc3\xba \xc5\x91\xc5\xb1\n"
            "AE.01+NE|Eloszt\xc3\xb3|-K2||:1|<b>bold</b> & more\n"
            "AE.01+NE|Eloszt\xc3\xb3|-X1||:12a|L1 bemenet\n"
            "AE.01+NE|Eloszt\xc3\xb3|-X1||:12b|L1 kimenet\n");
}

TEST_F(FunctionListOutputTest, TheCsvFieldsAreEnclosedOnlyWhenTheyMustBe) {
  struct Case {
    const char* text;
    const char* written;
    const char* why;
  };
  // Line breaks are removed rather than kept inside the quotes, but their presence still causes
  // the field to be enclosed.
  const Case kCases[] = {
      {"plain", "plain", "nothing to enclose"},
      {"a;b", "\"a;b\"", "the field delimiter"},
      {"say \"hi\"", "\"say \"\"hi\"\"\"", "the text delimiter, doubled"},
      {"two\r\nlines", "\"twolines\"", "CR and LF removed, the field enclosed"},
      {"", "", "an empty field"},
  };
  for (const Case& c : kCases) {
    docuvane::FunctionListCsv csv("C:\\one.csv", ';', '"');
    // The file is read only after Create, WriteRow and Commit have each succeeded; Commit is the
    // step that completes it.
    ASSERT_TRUE(csv.Create());
    ASSERT_TRUE(csv.WriteRow({"x", c.text}));
    ASSERT_TRUE(csv.Commit());
    EXPECT_EQ(Read("one.csv"), std::string("x;") + c.written + "\r\n") << c.why;
  }
  struct Delimiters {
    uint8_t field, text, field2, text2;
  };
  // Each row gives the input pair and then the expected pair. The two are judged separately: in
  // {9, 39} both are replaced, by ';' and 34, while 7 and 27 are kept.
  const Delimiters kDelimiters[] = {{';', 34, ';', 34}, {',', 27, ',', 27}, {' ', 34, ' ', 34},
                                    {7, 34, 7, 34},     {9, 39, ';', 34},   {0, 0, ';', 34}};
  for (const Delimiters& d : kDelimiters) {
    // Copies are needed because the function changes its arguments in place.
    uint8_t f = d.field, t = d.text;
    docuvane::NormalizeCsvDelimiters(f, t);
    // The cast makes a failure print the number instead of an unreadable character.
    EXPECT_EQ(f, d.field2) << int(d.field);
    EXPECT_EQ(t, d.text2) << int(d.text);
  }
}

TEST_F(FunctionListOutputTest, WithoutTheOptionalColumnsEveryRowHasFourFields) {
  docuvane::FunctionListSettings s = Format(docuvane::kFormatCsv);
  // Both optional columns are switched off, leaving four of the six, so each printed row has three
  // "|" marks. No text of the sample field contains that character.
  s.IsPlaceName = s.IsSubDevice = 0;
  s.Delemiter = 9;  // a tab is not one of the delimiters: ";"
  ASSERT_EQ(Run(s), FunctionListOutcome::kWritten);
  const std::string rows = PythonRows("Projects/Demo.All/Demo.Csv");
  size_t lines = 0;
  // The assignment in the condition finds the end of each row, and the loop ends when no further
  // line feed follows. The count is the header plus three device points and two strip terminals,
  // 6.
  for (size_t at = 0, next; (next = rows.find('\n', at)) != std::string::npos; at = next + 1, ++lines) {
    const std::string row = rows.substr(at, next - at);
    EXPECT_EQ(std::count(row.begin(), row.end(), '|'), 3) << row;
  }
  EXPECT_EQ(lines, 6u);
}

TEST_F(FunctionListOutputTest, ARowTooLongIsLeftOutWithItsReportLine) {
  // 4100 characters make the first point of "-K1" too long for a row. Its second point is of
  // normal length, so its absence below shows that the rest of the device is skipped too.
  source.fields[1].places[0].devices[0].lines[0].description = std::string(4100, 'x');
  FunctionListOutcome outcome;
  const std::string report = RunReported(Format(docuvane::kFormatCsv), &outcome);
  // A row left out does not fail the run: the outcome is still written, and only the report tells
  // of the loss.
  EXPECT_EQ(outcome, FunctionListOutcome::kWritten);
  EXPECT_NE(report.find("771"), std::string::npos) << report;
  EXPECT_NE(report.find("   ---> CSV: [String]: 2."), std::string::npos) << report;
  const std::string bytes = Read("Projects/Demo.All/Demo.Csv");
  // The long row is dropped as a whole, not cut to a length that would fit.
  EXPECT_EQ(bytes.find("xxxx"), std::string::npos);
  EXPECT_EQ(bytes.find(":A1/14"), std::string::npos) << "a failing row ends the device's rows";
  EXPECT_NE(bytes.find("-K2"), std::string::npos) << "the walk goes on with the next device";
  EXPECT_NE(bytes.find(":12b"), std::string::npos);
}

TEST_F(FunctionListOutputTest, WithoutAFieldToListOnlyTheReportIsWritten) {
  // Two ways to end with no field: content 0 with a current field that is not planned, and content
  // 1 with no field switched on.
  for (int content : {0, 1}) {
    docuvane::FunctionListSettings s = Format(docuvane::kFormatCsv);
    s.Content = content;
    source.current = 3;  // not planned
    FunctionListOutcome outcome;
    const std::string report = RunReported(s, &outcome);
    EXPECT_EQ(outcome, FunctionListOutcome::kNoField);
    EXPECT_NE(report.find("22001"), std::string::npos) << report;
    EXPECT_FALSE(root->Exists("Projects/Demo.All/Demo.Csv"));
  }
}

TEST_F(FunctionListOutputTest, HtmlColoursAndTheListWidth) {
  struct Case {
    uint32_t colour;
    const char* text;
  };
  // Red is the lowest byte of the number but comes first in the text: 206, 232, 255 give ce, e8,
  // ff. Small values keep two digits, so 10 becomes 0a.
  const Case kCases[] = {{206u | 232u << 8 | 255u << 16, "#cee8ff"}, {10u | 11u << 8 | 12u << 16, "#0a0b0c"},
                         {0, "#000000"}};
  for (const Case& c : kCases) EXPECT_EQ(docuvane::HtmlColorText(c.colour), c.text);
  docuvane::FunctionListSettings s = docuvane::DefaultFunctionListSettings();
  EXPECT_EQ(docuvane::ComputeListHtmlWidth(s), 1160) << "the device columns are the wider";
  // With both optional columns off, four columns of 100 make 400, which is raised to the least
  // width of 600.
  s.IsPlaceName = s.IsSubDevice = 0;
  for (docuvane::ListColumn& c : s.html.devices) c.width = 100;
  for (docuvane::ListColumn& c : s.html.terminals) c.width = 100;
  EXPECT_EQ(docuvane::ComputeListHtmlWidth(s), 600) << "never below 600";
  // Now the device columns make 3 * 100 + 600 = 900, more than both the terminal columns and the
  // least width.
  s.html.devices[5].width = 600;
  EXPECT_EQ(docuvane::ComputeListHtmlWidth(s), 900);
}

TEST_F(FunctionListOutputTest, ThePageLoadsInTheBrowserWithTheTextsEscaped) {
  ASSERT_EQ(Run(Format(docuvane::kFormatHtml)), FunctionListOutcome::kWritten);
  const std::string page = Read("Projects/Demo.All/Demo.Html");
  for (const char* part : {"<title>Brinvexo STROVAN 'Functions list'</title>",
                           "content=\"text/html; charset=windows-1250\"", "p.ex1 { font: 14px Times New Roman, serif",
                           "p.ex3 { font: bold 16px", "Modul version: V10.1.240212", "bgcolor=\"#cee8ff\"",
                           "colspan=\"6\"", "&lt;b&gt;bold&lt;/b&gt; &amp; more", "rowspan=\"3\"",
                           "Brinvexo STROVAN V10.1", "Tervez\xf5 Kft.", "</html>"})
    EXPECT_NE(page.find(part), std::string::npos) << part;
  // The escaped form was found above; this makes sure the raw markup does not stand in the page as
  // well.
  EXPECT_EQ(page.find("<b>bold"), std::string::npos);
  std::string output;
  // The browser is asked for the texts as a reader sees them, decoded and unescaped, hence UTF-8
  // and a plain "<b>". "=AE.01+NE" is the field sign put before the place's name.
  const int result = testsupport::CheckPageInBrowser(
      root->Host("Projects/Demo.All/Demo.Html"),
      {"-K1", ":12a", "Motor \"A\"; 5 kW", "<b>bold</b> & more", "Szivatty\xc3\xba \xc5\x91\xc5\xb1", "=AE.01+NE"},
      &output);
  // Result 2 skips the test instead of failing it; the checks on the page's bytes have been made
  // by then.
  if (result == 2) GTEST_SKIP() << output;
  EXPECT_EQ(result, 0) << output;
}

// The headline carries the facility's name and second name from the project header (the name the
// project manager gives it), not the folder's project name.
TEST_F(FunctionListOutputTest, TheHeadlineNamesTheFacilityAsItsHeaderDoes) {
  struct Case {
    const char* name;
    const char* second;
    const char* shown;
  };
  // The comma appears only with a second name, and an empty header shows a dash after three
  // blanks. The ">" and "<" pin the element's whole text, so anything extra around the name would
  // fail.
  const Case cases[] = {{"Transformer house", "Second line", ">Transformer house, Second line<"},
                        {"Transformer house", "", ">Transformer house<"},
                        {"", "", ">   -<"}};
  for (const Case& c : cases) {
    docuvane::FunctionListSettings s = Format(docuvane::kFormatHtml);
    s.html.HTMHeadLine = 1;
    ProjectHeaderRecord header;
    // Zeroed first, so the fields not set here are empty and an empty name really reads as one.
    memset(&header, 0, sizeof header);
    strcpy(header.name, c.name);
    strcpy(header.second_name, c.second);
    ASSERT_EQ(Run(s, &header), FunctionListOutcome::kWritten) << c.name;
    const std::string page = Read("Projects/Demo.All/Demo.Html");
    EXPECT_NE(page.find(c.shown), std::string::npos) << c.shown;
    EXPECT_EQ(page.find(">Demo"), std::string::npos) << "the folder's name is the comment's only";
  }
}

TEST_F(FunctionListOutputTest, HtmlWithoutAFontFlatAndWithoutColours) {
  docuvane::FunctionListSettings s = Format(docuvane::kFormatHtml);
  // "-" as the font name means no font: the page then uses font size tags in place of class
  // attributes.
  strcpy(s.html.HTMFontName, "-");
  // Without the summing of a device's rows no cell spans several rows, so rowspan must be absent
  // from the page.
  s.html.HTMDeviceSum = 0;
  // Here 0 means no colour, so the bgcolor attribute is left out, although HtmlColorText itself
  // would turn 0 into "#000000".
  s.html.HTMDataColor = 0;
  s.IsPlaceName = s.IsSubDevice = 0;
  ASSERT_EQ(Run(s), FunctionListOutcome::kWritten);
  const std::string page = Read("Projects/Demo.All/Demo.Html");
  EXPECT_EQ(page.find("class="), std::string::npos);
  EXPECT_NE(page.find("<font size=\"2\">"), std::string::npos);
  EXPECT_NE(page.find("<font size=\"3\">"), std::string::npos);
  EXPECT_NE(page.find("<strong>"), std::string::npos);
  EXPECT_NE(page.find("p.ex1 { font: 14px Times New Roman"), std::string::npos) << "the style block stays";
  EXPECT_NE(page.find("colspan=\"6\""), std::string::npos);
  EXPECT_EQ(page.find("rowspan"), std::string::npos) << "flat rows";
  EXPECT_NE(page.find("<td valign=\"middle\" align=\"left\" width=\"100\">"), std::string::npos)
      << "a data cell of colour 0 has no bgcolor";
  EXPECT_EQ(page.find("Eloszt\xf3"), std::string::npos) << "no place name column";
  // The default width of 1160 falls to 860 once the two optional columns, 300 together, are gone.
  EXPECT_NE(page.find("<table width=\"860\""), std::string::npos) << "W without the optional columns";
  std::string output;
  const int result = testsupport::CheckPageInBrowser(root->Host("Projects/Demo.All/Demo.Html"), {"-K2", ":12b"}, &output);
  if (result == 2) GTEST_SKIP() << output;
  EXPECT_EQ(result, 0) << output;
}

TEST_F(FunctionListOutputTest, AStoppedRunLeavesThePageWithoutItsFooter) {
  source.planned = {1, 2};
  source.fields[2] = SampleField();
  // The flag drops only after field 1 has been handed over whole, since the source itself does not
  // ask whether it may go on. The run notices before field 2, which is why read holds just field
  // 1.
  source.afterField = [this](int) { ond->OperationRunFlag = 0; };
  docuvane::FunctionListSettings s = Format(docuvane::kFormatHtml);
  s.Content = 2;
  // Stopping is not a failure: the page with the rows so far is put in place, and only its closing
  // part is missing.
  ASSERT_EQ(Run(s), FunctionListOutcome::kStopped);
  EXPECT_EQ(source.read, std::vector<int>{1});
  const std::string page = Read("Projects/Demo.All/Demo.Html");
  EXPECT_NE(page.find("-K1"), std::string::npos);
  EXPECT_EQ(page.find("Brinvexo STROVAN V10.1"), std::string::npos);
  EXPECT_EQ(page.find("</body>"), std::string::npos);
}

// Each output written whole or not at all: a failing write, flush or rename leaves the older file,
// shows message 1615 and writes the report line; the next run writes the new one whole.
TEST_F(FunctionListOutputTest, AFailedWriteLeavesTheOlderFile) {
  const standin::FileCall kCalls[] = {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move};
  for (int format : {docuvane::kFormatCsv, docuvane::kFormatHtml}) {
    const std::string file = format == docuvane::kFormatCsv ? "Projects/Demo.All/Demo.Csv" : "Projects/Demo.All/Demo.Html";
    ASSERT_EQ(Run(Format(format)), FunctionListOutcome::kWritten);
    // These bytes serve as the reference for the whole file below, so repeated runs must write the
    // same bytes.
    const std::string newer = Read(file);
    unsigned counts[3];
    // A run without faults counts the writes, flushes and moves. The loops below then fail each of
    // them once, by its number from 1 up to that count.
    standin::ResetFileFaults();
    ASSERT_EQ(Run(Format(format)), FunctionListOutcome::kWritten);
    for (int k = 0; k < 3; ++k) counts[k] = standin::FileCallCount(kCalls[k]);
    for (int k = 0; k < 3; ++k)
      for (unsigned n = 1; n <= counts[k]; ++n) {
        // Each round begins with the short old file, so a partly replaced one would match neither
        // accepted content.
        root->WriteFile(file, "older");
        // Forgets the message boxes of earlier rounds, as exactly one is expected from each
        // failing run.
        hubrix_double::Reset();
        // Run goes on only while this flag is 1, so it is set again whatever the last round left
        // in it. Otherwise a round could end as stopped instead of failed.
        ond->OperationRunFlag = 1;
        standin::ResetFileFaults();
        standin::FailNthFileCall(kCalls[k], n);
        const FunctionListOutcome outcome = Run(Format(format));
        // The faults are lifted before the checks, so that reading the file back does not meet
        // them.
        standin::ResetFileFaults();
        EXPECT_NE(outcome, FunctionListOutcome::kWritten) << file << " " << k << " #" << n;
        const std::string now = Read(file);
        // Either whole content passes, the old or the new; a mixture or a shortened file does not.
        EXPECT_TRUE(now == "older" || now == newer) << file << " " << k << " #" << n;
        // The new content is first written under this name beside the output, and a failed run
        // must not leave it behind.
        EXPECT_FALSE(root->Exists(file + ".~tmp"));
        const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
        // This one has to be an ASSERT, because the next check reads the first box.
        ASSERT_EQ(boxes.size(), 1u) << file << " " << k << " #" << n;
        EXPECT_EQ(boxes[0].numbers[2], docuvane::kListFileNotMade);
      }
    // The report names the file that was not put in place.
    root->WriteFile(file, "older");
    ond->OperationRunFlag = 1;
    standin::ResetFileFaults();
    // Failing the first move means the new content was written but could not take the output's
    // name, so the old file stays.
    standin::FailNthFileCall(standin::FileCall::Move, 1);
    FunctionListOutcome outcome;
    const std::string report = RunReported(Format(format), &outcome);
    standin::ResetFileFaults();
    EXPECT_EQ(Read(file), "older");
    EXPECT_NE(report.find("1615"), std::string::npos) << report;
    ond->OperationRunFlag = 1;
    // With the faults gone the same run succeeds, which shows that the failures left nothing that
    // blocks the next one.
    ASSERT_EQ(Run(Format(format)), FunctionListOutcome::kWritten);
    EXPECT_EQ(Read(file), newer);
  }
}

TEST_F(FunctionListOutputTest, AKilledRunLeavesTheOlderFileOrTheNewOne) {
  // Adds 39 fields to field 1, so the run over all planned fields writes a far longer file than
  // the run over the current one.
  for (int n = 2; n <= 40; ++n) {
    source.fields[n] = SampleField();
    source.planned.push_back(n);
  }
  struct Output {
    int format;
    const char* file;
  };
  // The XLS output is held to the same rule here, next to the CSV and HTML ones.
  const Output kOutputs[] = {{docuvane::kFormatCsv, "Projects/Demo.All/Demo.Csv"},
                             {docuvane::kFormatHtml, "Projects/Demo.All/Demo.Html"},
                             {docuvane::kFormatXls, "Projects/Demo.All/Demo.Xls"}};
  for (const Output& o : kOutputs) {
    docuvane::FunctionListSettings small = Format(o.format), large = small;
    large.Content = 2;
    ASSERT_EQ(Run(small), FunctionListOutcome::kWritten);
    const std::string older = Read(o.file);
    ASSERT_EQ(Run(large), FunctionListOutcome::kWritten);
    const std::string newer = Read(o.file);
    // If both sizes gave the same bytes, the check after the kills would prove nothing.
    ASSERT_NE(older, newer);
    for (int round = 0; round < 3; ++round) {
      // Odd calls write the large list and even ones the small, so the file is replaced in both
      // directions. The last argument grows from 0 to 1000 and 2000 over the rounds, so that they
      // do not all run alike.
      const int done = testsupport::KillWhileWriting(
          [&](int r) { return Run(r % 2 ? large : small) == FunctionListOutcome::kWritten; }, 2,
          static_cast<useconds_t>(1000 * round));
      // At least one has to be reported as done, or the file might never have been written in this
      // round.
      ASSERT_GE(done, 1);
      const std::string now = Read(o.file);
      // The fixture gives the page no clock time: every round of a size writes the same bytes.
      EXPECT_TRUE(now == older || now == newer) << o.file << ": " << now.size() << " bytes";
    }
  }
}

}  // namespace
}  // namespace docuvanetest
