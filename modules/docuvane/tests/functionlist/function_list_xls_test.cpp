// The function list's workbook from a source held in memory, read back by xlrd with its formatting
// and converted to CSV by LibreOffice: the sheet, the header and the lines, the column widths, the
// fonts, fills, borders and number formats by the layout, the sheet's last row, and the file whole
// or not at all.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/fault.h>
#include <testsupport/check_script.h>
#include <testsupport/xls_reader.h>

#include "common/report/error_report.h"
#include "function_list_fixture.h"
#include "functionlist/function_list_run.h"
#include "functionlist/function_list_xls.h"

namespace docuvanetest {
namespace {

using docuvane::FunctionListOutcome;

// Runs the function list in workbook format over the fixture's source and checks the file it
// leaves, Projects/Demo.All/Demo.Xls. A test takes Workbook() as its settings, changes what it
// needs, calls Run and then gives the expected cells and formats to ExpectWorkbook, or compares
// the file's bytes where the save itself is tested.
class FunctionListXlsTest : public FunctionListFixture {
 protected:
  docuvane::FunctionListSettings Workbook() {
    docuvane::FunctionListSettings s = docuvane::DefaultFunctionListSettings();
    s.Format = docuvane::kFormatXls;
    return s;
  }
  // A return code of 2 skips the test, another one than 0 fails it with the reader's output.
  // GTEST_SKIP returns from this helper alone, so statements behind the call would still run; the
  // tests therefore call it last.
  void ExpectWorkbook(const std::string& expected) {
    std::string output;
    const int rc = testsupport::CheckWorkbookWithReader(root->Host("Projects/Demo.All/Demo.Xls"), expected, &output);
    if (rc == 2) GTEST_SKIP() << output;
    EXPECT_EQ(rc, 0) << output;
  }
};

// 10 * 130.78 is 1307.8 and gives 1307; 38 * 130.78 is 4969.64 and gives 4969. 600 would give
// 78468, which 16 bits cannot hold, so it stops at 65535 instead of wrapping.
TEST(FunctionListXlsWidths, AreTheWidthTimes130Point78CutTowardZero) {
  EXPECT_EQ(docuvane::XlsColumnWidth(200), 26156);
  EXPECT_EQ(docuvane::XlsColumnWidth(10), 1307);
  EXPECT_EQ(docuvane::XlsColumnWidth(38), 4969);
  EXPECT_EQ(docuvane::XlsColumnWidth(600), 65535) << "held to 16 bits";
}

TEST_F(FunctionListXlsTest, TheDefaultLayoutReadsBackWithItsFormatting) {
  ASSERT_EQ(Run(Workbook()), FunctionListOutcome::kWritten);
  // Cells are keyed "row,column" from 0, the header in row 0. Width 4969 comes from 38 and 18309
  // from 140. The first border number is 2 in column 0 and the second is 2 in column 5: the outer
  // left and right edges are heavier than the inner ones.
  ExpectWorkbook(
      "{\"sheet\": \"Funkci\\u00f3lista\", \"rows\": 6,"
      " \"cells\": {\"0,0\": \"Szerel\\u00e9shely\", \"0,5\": \"Funkci\\u00f3le\\u00edr\\u00e1s\","
      " \"1,0\": \"AE.01+NE\", \"1,5\": \"Motor \\\"A\\\"; 5 kW\", \"2,3\": \"A1\","
      " \"2,5\": \"Szivatty\\u00fa \\u0151\\u0171\", \"4,4\": \":12a\"},"
      " \"widths\": {\"0\": 4969, \"5\": 18309},"
      " \"fonts\": {\"0,0\": [200, 700, \"Arial\"], \"1,0\": [200, 400]},"
      " \"fills\": {\"0,0\": 51, \"1,0\": 43, \"4,0\": 27},"
      " \"borders\": {\"0,0\": [2, 2, 2, 2], \"1,0\": [2, 1, 1, 1], \"1,2\": [1, 1, 1, 1], \"1,5\": [1, 2, 1, 1]},"
      " \"formats\": {\"0,0\": \"@\", \"2,3\": \"@\"}}");
}

TEST_F(FunctionListXlsTest, NoGridNoFillAndFourColumns) {
  docuvane::FunctionListSettings s = Workbook();
  s.xls.XLSGrid = 0;
  // -1 means no fill, while 0 is a colour of its own and comes back as index 8.
  s.xls.XLSHeaderColor = -1;
  s.xls.XLSDeviceColor = 0;
  s.xls.XLSFontSize = 12;
  // Two of the six columns go, so the text of column 5 moves to column 3. Widths stay tied to the
  // index in the settings: columns[2] becomes sheet column 1, and its 10 reads back as 1307.
  s.IsPlaceName = s.IsSubDevice = 0;
  s.xls.columns[0].width = 200;
  s.xls.columns[2].width = 10;
  ASSERT_EQ(Run(s), FunctionListOutcome::kWritten);
  ExpectWorkbook(
      "{\"cells\": {\"0,1\": \"Tervjel\", \"1,3\": \"Motor \\\"A\\\"; 5 kW\"},"
      " \"widths\": {\"0\": 26156, \"1\": 1307},"
      " \"fonts\": {\"0,0\": [240, 700]},"
      " \"fills\": {\"0,0\": null, \"1,0\": 8},"
      " \"borders\": {\"0,0\": [0, 0, 0, 0], \"1,3\": [0, 0, 0, 0]}}");
}

TEST_F(FunctionListXlsTest, LibreOfficeReadsTheSameRowsAsTheCsvRun) {
  docuvane::FunctionListSettings csv = Workbook();
  csv.Format = docuvane::kFormatCsv;
  ASSERT_EQ(Run(csv), FunctionListOutcome::kWritten);
  ASSERT_EQ(Run(Workbook()), FunctionListOutcome::kWritten);
  std::string output;
  const int rc = testsupport::ConvertWorkbookToCsv(root->Host("Projects/Demo.All/Demo.Xls"), root->Host("lo"), &output);
  if (rc == 2) GTEST_SKIP() << "LibreOffice is not installed";
  ASSERT_EQ(rc, 0) << output;
  // The module's CSV is in code page 1250 and the converted one in UTF-8, so both are decoded
  // before the rows are compared. The script exits with 0 when they are equal and prints both
  // lists when they differ.
  const std::string compare =
      "python3 -c 'import csv,sys\n"
      "a = list(csv.reader(open(sys.argv[1], encoding=\"cp1250\", newline=\"\"), delimiter=\";\"))\n"
      "b = list(csv.reader(open(sys.argv[2], encoding=\"utf-8\", newline=\"\"), delimiter=\";\"))\n"
      "print(a if a != b else \"same\"); print(b if a != b else len(a)); sys.exit(0 if a == b else 1)' '" +
      root->Host("Projects/Demo.All/Demo.Csv") + "' '" + root->Host("lo/Demo.csv") + "'";
  EXPECT_EQ(testsupport::RunCheckScript(compare, &output), 0) << output;
}

TEST_F(FunctionListXlsTest, TheSheetEndsAtRow65535WithTheReportLine) {
  docuvane::FunctionListGroup& device = source.fields[1].places[0].devices[0];
  device.lines.clear();
  // The designations repeat from ":0" to ":999", but each text carries its own number, which shows
  // exactly which line ended up in the last row.
  for (int i = 0; i < 70000; ++i) device.lines.push_back({"", ":" + std::to_string(i % 1000), "line " + std::to_string(i)});
  settings.run_write_report = 1;
  ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\report.txt", "Funkci\xf3lista"), 0);
  WriteErrorReportStartTime();
  const FunctionListOutcome outcome = Run(Workbook());
  CloseErrorReport();
  EXPECT_EQ(outcome, FunctionListOutcome::kStopped);
  const std::string report = Read("report.txt");
  EXPECT_NE(report.find("   ---> XLS: [Row]: 65536."), std::string::npos) << report;
  ExpectWorkbook("{\"rows\": 65536, \"cells\": {\"65535,5\": \"line 65534\"}}");
}

// A failing write, flush or rename leaves the older workbook and shows message 1615; the next run
// writes the new one whole.
TEST_F(FunctionListXlsTest, AFailedSaveLeavesTheOlderWorkbook) {
  const standin::FileCall kCalls[] = {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move};
  ASSERT_EQ(Run(Workbook()), FunctionListOutcome::kWritten);
  const std::string newer = Read("Projects/Demo.All/Demo.Xls");
  unsigned counts[3];
  // The counters start from zero for one clean run, so counts holds how many writes, flushes and
  // renames a save makes. The loops below then fail each of them once.
  standin::ResetFileFaults();
  ASSERT_EQ(Run(Workbook()), FunctionListOutcome::kWritten);
  for (int k = 0; k < 3; ++k) counts[k] = standin::FileCallCount(kCalls[k]);
  for (int k = 0; k < 3; ++k)
    for (unsigned n = 1; n <= counts[k]; ++n) {
      root->WriteFile("Projects/Demo.All/Demo.Xls", "older");
      hubrix_double::Reset();
      ond->OperationRunFlag = 1;
      standin::ResetFileFaults();
      standin::FailNthFileCall(kCalls[k], n);
      const FunctionListOutcome outcome = Run(Workbook());
      // The faults are cleared before the checks, so that reading the file back cannot meet the
      // armed one.
      standin::ResetFileFaults();
      EXPECT_NE(outcome, FunctionListOutcome::kWritten) << k << " #" << n;
      EXPECT_EQ(Read("Projects/Demo.All/Demo.Xls"), "older") << k << " #" << n;
      EXPECT_FALSE(root->Exists("Projects/Demo.All/Demo.Xls.~tmp"));
      EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
    }
  ond->OperationRunFlag = 1;
  ASSERT_EQ(Run(Workbook()), FunctionListOutcome::kWritten);
  // The same source must give the same bytes as the first run, so nothing of the failed runs stays
  // behind.
  EXPECT_EQ(Read("Projects/Demo.All/Demo.Xls"), newer);
}

}  // namespace
}  // namespace docuvanetest
