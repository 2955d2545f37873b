// The function list of the documentation facility in the stand-in host, as the demo writes it:
// the main dialog opens "Function_List_Export_Box" (32108), where the list's name is set (1617),
// the CSV format (32121), the workbook (32122) and then the HTML format (32123) are chosen and each
// run (1623) writes its file behind "FunctionListMade"; OK keeps [FunctionList] in User.ini and in the project's
// "UserSettings.ini". The lists hold the described points of device -K1 at place NE and the
// described terminals of its strip X1.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <testsupport/check_script.h>
#include <testsupport/html_reader.h>
#include <testsupport/xls_reader.h>

#include "testsupport/host_script.h"

namespace {

std::string FunctionListRunText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FunctionListRunInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing =
        testsupport::MissingHostLibrary({"Hubrix.Dll", "Docuvane.Dll", "SchemoraFacility.Dll"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::PrepareHostInstallation(root);
  }
  // The script on the documentation facility with its function descriptions, the system started
  // again after the facility was made.
  static std::string OnTheFacility(const std::string& steps) {
    return "clock 2024-02-12 10:00:00\n"
           "strict on\n"
           "start\n"
           "call SchemoraFacility.Dll SchemoraMakeDocumentFacility = 0\n"
           "call SchemoraFacility.Dll SchemoraMakeFunctionListData = 0\n"
           "stop\n"
           "start\n" +
           steps;
  }
  // One workbook run of the list of that name from the documentation module's main dialog.
  static std::string WorkbookRun(const std::string& name) {
    return "dialog ApplDialogBoxLog click 32108 answer ok\n"
           "dialog Function_List_Export_Box text 1617 " + name + " click 32122 click 1623 answer ok\n"
           "dialog FunctionListMade settle\n"
           "command 32102\n";
  }
  std::string ProjectFile(const char* name) const { return root.Host(std::string("ZarvoWin32/Projects/Demo.All/") + name); }
  testsupport::ScratchRoot root;
};

TEST_F(FunctionListRunInTheHost, TheCsvWorkbookAndHtmlListsHoldTheFacilitysDescriptions) {
  const std::string script = OnTheFacility(
      "dialog ApplDialogBoxLog click 32108 answer ok\n"
      "dialog Function_List_Export_Box text 1617 Demo click 32121 click 1623 click 32122 click 1623 click 32123 click 1623 answer ok\n"
      "dialog FunctionListMade settle\n"
      "dialog FunctionListMade settle\n"
      "dialog FunctionListMade settle\n"
      "command 32102\n"
      "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(testsupport::RunHostScript(root, script));
  // The CSV read back by Python's csv module.
  std::string rows;
  ASSERT_EQ(testsupport::RunCheckScript(
                "python3 -c 'import csv,sys\n"
                "with open(sys.argv[1], encoding=\"cp1250\", newline=\"\") as f:\n"
                "  for row in csv.reader(f, delimiter=\";\", quotechar=\"\\\"\"): print(\"|\".join(row))' '" +
                    ProjectFile("Demo.Csv") + "'",
                &rows),
            0)
      << rows;
  for (const char* row : {"Szerel\xc3\xa9shely|Helyelnevez\xc3\xa9s|Tervjel|K\xc3\xa1rtya|Kapocspont|Funkci\xc3\xb3le\xc3\xadr\xc3\xa1s\n",
                          "|-K1||:13|Motor \"A\"; 5 kW\n", "|-K1||:14|Szivatty\xc3\xba \xc5\x91\xc5\xb1\n",
                          "|-K1|A1|:A1/11|K\xc3\xa1rtya bemenet\n",
                          "|-X1||:12", "|<b>Vez\xc3\xa9rl\xc3\xa9s</b>\n"})
    EXPECT_NE(rows.find(row), std::string::npos) << row << "\n" << rows;
  EXPECT_NE(rows.find("Eloszt\xc3\xb3"), std::string::npos) << "the place's name";
  // The workbook in xlrd, and in LibreOffice with the same rows as the CSV.
  std::string checked;
  int rc = testsupport::CheckWorkbookWithReader(
      ProjectFile("Demo.Xls"),
      "{\"sheet\": \"Funkci\\u00f3lista\", \"rows\": 8, \"cells\": {\"1,2\": \"-K1\", \"1,5\": \"Motor \\\"A\\\"; 5 kW\","
      " \"2,5\": \"Szivatty\\u00fa \\u0151\\u0171\"}}",
      &checked);
  if (rc != 2) {
    EXPECT_EQ(rc, 0) << checked;
  }
  rc = testsupport::ConvertWorkbookToCsv(ProjectFile("Demo.Xls"), root.Host("lo"), &checked);
  if (rc != 2) {
    ASSERT_EQ(rc, 0) << checked;
    std::string converted;
    ASSERT_EQ(testsupport::RunCheckScript("python3 -c 'import csv,sys\n"
                                          "for row in csv.reader(open(sys.argv[1], encoding=\"utf-8\", newline=\"\"), "
                                          "delimiter=\";\"): print(\"|\".join(row))' '" +
                                              root.Host("lo/Demo.csv") + "'",
                                          &converted),
              0)
        << converted;
    EXPECT_EQ(converted, rows) << "the workbook's rows are the CSV's";
  }
  // The page in the browser.
  const std::string html = FunctionListRunText(ProjectFile("Demo.Html"));
  EXPECT_NE(html.find("&lt;b&gt;Vez"), std::string::npos) << "the strip's text escaped";
  std::string out;
  rc = testsupport::CheckPageInBrowser(ProjectFile("Demo.Html"),
                                                 {"-K1", ":12", "Motor \"A\"; 5 kW", "<b>Vez\xc3\xa9rl\xc3\xa9s</b>"}, &out);
  if (rc != 2) {
    EXPECT_EQ(rc, 0) << out;
  }
  // The report: its start time, no error line.
  const std::string report = FunctionListRunText(ProjectFile("List-Error.txt"));
  EXPECT_NE(report.find("2024"), std::string::npos) << report;
  EXPECT_EQ(report.find(":["), std::string::npos) << "no message line\n" << report;
  // The settings: the changed keys in User.ini, every key in the project's file.
  const std::string user = FunctionListRunText(root.Host("ZarvoWin32/UserSettings/User.ini"));
  const std::string project = FunctionListRunText(ProjectFile("UserSettings.ini"));
  EXPECT_NE(user.find("[FunctionList]\r\nName=Demo"), std::string::npos) << "the changed key" << user;
  for (const char* key : {"[FunctionList]", "Name=Demo", "Format=2", "HTMDeviceName-6=Funkci\xf3le\xedr\xe1s"})
    EXPECT_NE(project.find(key), std::string::npos) << key;
}

// Regression: the workbook kit goes with the module when the module is unloaded, and its compound
// file library went with it; the next load of the module found that library's object types still
// registered from the first load and made no compound file, so a second workbook in one main job
// ended with message 1615 (strict mode takes that box as a failed script). Three runs in one
// process, the module unloaded after the first and the system stopped after the second: each
// workbook is written and read back.
TEST_F(FunctionListRunInTheHost, ASecondWorkbookAfterTheModuleWasLoadedAgainIsWritten) {
  const std::string script = OnTheFacility(WorkbookRun("First") + "command 31999\n" + WorkbookRun("Second") +
                                            "dialog StrovanBox answer ok\n"
                                            "stop\n"
                                            "start\n" +
                                            WorkbookRun("Third") + "dialog StrovanBox answer ok\n");
  ASSERT_TRUE(testsupport::RunHostScript(root, script));
  for (const char* name : {"First.Xls", "Second.Xls", "Third.Xls"}) {
    std::string checked;
    const int rc = testsupport::CheckWorkbookWithReader(
        ProjectFile(name), "{\"sheet\": \"Funkci\\u00f3lista\", \"rows\": 8, \"cells\": {\"1,2\": \"-K1\"}}", &checked);
    if (rc != 2) {
      EXPECT_EQ(rc, 0) << name << "\n" << checked;
    }
  }
  const std::string report = FunctionListRunText(ProjectFile("List-Error.txt"));
  EXPECT_EQ(report.find(":["), std::string::npos) << "no message line in the last run's report\n" << report;
}

}  // namespace
