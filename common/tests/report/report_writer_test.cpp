// The analysis and error report writer: the file's lines and locators, the counters and the
// summary, the options, the "ErrorSumBox" dialog, a report that cannot be completed, and showing a
// finished report in the editor.
#include <string.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/clock.h>
#include <standin/resources.h>

#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>
#include <testsupport/scratch.h>

#include "common/project/designation_tools.h"
#include "common/report/error_report.h"

namespace {

// A small resource script that SetUp writes out and loads as the module's resources. Strings 12,
// 33, 40 and 57 are the texts of the message codes the tests write, 11010 is the heading inside
// the dashed summary line, and 71 takes the path or command line that failed through its %s. The
// check box ids 11804 to 11807 are the ones the dialog test ticks and reads.
const char kResources[] =
    "STRINGTABLE\n"
    "BEGIN\n"
    "  12 \"Twelve\"\n"
    "  33 \"Thirty-three\"\n"
    "  40 \"Forty\"\n"
    "  57 \"Fifty-seven\"\n"
    "  71 \"Cannot write %s\"\n"
    "  11010 \"Summary\"\n"
    "END\n"
    "ErrorSumBox DIALOGEX 0, 0, 160, 90\n"
    "CAPTION \"Summary\"\n"
    "BEGIN\n"
    "  AUTOCHECKBOX \"Single\", 11804, 5, 5, 100, 10\n"
    "  AUTOCHECKBOX \"Once\", 11805, 5, 18, 100, 10\n"
    "  AUTOCHECKBOX \"Text\", 11806, 5, 31, 100, 10\n"
    "  AUTOCHECKBOX \"Occurrence\", 11807, 5, 44, 100, 10\n"
    "  DEFPUSHBUTTON \"OK\", IDOK, 5, 70, 40, 14\n"
    "  PUSHBUTTON \"Cancel\", IDCANCEL, 50, 70, 40, 14\n"
    "  PUSHBUTTON \"Help\", 2082, 95, 70, 40, 14\n"
    "END\n";

// The same file that Lines() reads as Reports/run.txt, because the scratch root stands for drive
// C. While a new report is being written, its text is in this path with .~tmp appended.
const char kReport[] = "C:\\Reports\\run.txt";

// Returning FALSE leaves each message to the dialog's default handling. The test that uses it only
// needs a window that holds the buttons.
INT_PTR CALLBACK IdleDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Gives each test a closed report, default options, a stopped clock and its own string table. The
// report functions keep their state outside the fixture, so whatever a test changes there has to
// be reset here.
class ReportWriterTest : public testsupport::ModuleFixture {
 protected:
  // The base class goes first because the scratch root used further down comes with it. The
  // settings made here are the common case, one new report file per run and no echo, and single
  // tests override them.
  void SetUp() override {
    ModuleFixture::SetUp();
    // The third member of SYSTEMTIME is the day of the week, so the 1 is Monday, the 12 after it
    // is the day of the month and the 10 is the hour. With a fixed clock the run time in the
    // footer changes only when a test advances it.
    SYSTEMTIME now = {2024, 2, 1, 12, 10, 0, 0, 0};
    ZarvoClockSet(&now);
    // A report still open from earlier would keep its file and counters, and the next open would
    // not start from nothing.
    if (common::ErrorReportIsOpen()) CloseErrorReport();
    // Assigning a whole new object also resets the options that a previous test did not name.
    common::ReportOptions() = common::ErrorReportOptions();
    SetErrorSummarySource(1, nullptr);
    // Text 119 is the word at the start of a message line. It is padded to six characters before
    // the colon, which gives "ERR   :[  57]: ".
    hubrix_double::SetSharedString(119, "ERR");
    // With 0 here no file is written, yet errors are still counted, as
    // ReportsSwitchedOffStillCount shows.
    settings.run_write_report = 1;
    // 1 replaces an old report when the new one is closed, 0 appends to it.
    settings.report_new_file = 1;
    settings.run_message_line_echo = 0;
    // Opening a report does not create a missing folder but fails with message 71, so the folder
    // has to exist first.
    CreateDirectoryA("C:\\Reports", nullptr);
    root->WriteFile("Res/ReportRc.dll", kResources);
    resources = LoadLibraryA("C:\\Res\\ReportRc.dll");
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // texts.
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
  }
  // Undoes SetUp in reverse. The report is closed while the string table is still loaded, because
  // closing writes the summary with texts from it, and the module's pointer is cleared before the
  // library is freed.
  void TearDown() override {
    if (common::ErrorReportIsOpen()) CloseErrorReport();
    common::Module().resources = nullptr;
    FreeLibrary(resources);
    ZarvoClockRun();
    ModuleFixture::TearDown();
  }

  // Opens kReport in the mode without project lines and writes the start time. This leaves five
  // lines before the first message (banner, blank, title, blank, start), which is why the tests
  // look for it at index 5. The ASSERT leaves only this helper, so a test carries on after a
  // failed open.
  void Open(const char* title = "Analysis") {
    ASSERT_EQ(OpenErrorReport(mainWindow, REPORT_FOLDER_FULL_PATH_PLAIN, kReport, title), 0);
    WriteErrorReportStartTime();
  }
  // Splits a file at CR LF and drops the separators. A file that ends with CR LF yields one empty
  // last entry: "a\r\nb\r\n" gives "a", "b" and "".
  std::vector<std::string> Lines(const char* relative = "Reports/run.txt") {
    std::string text = root->ReadFile(relative);
    std::vector<std::string> lines;
    size_t at = 0;
    // Going on two characters after the match skips both CR and LF. A lone LF does not split a
    // line and stays in its text.
    for (size_t next; (next = text.find("\r\n", at)) != std::string::npos; at = next + 2)
      lines.push_back(text.substr(at, next - at));
    // The rest is added even when it is empty, so the result has at least one entry, and a test
    // can tell from an empty last one that the file ended with CR LF.
    lines.push_back(text.substr(at));
    return lines;
  }
  // The lines of the summary block, in order.
  std::vector<std::string> SummaryLines() {
    std::vector<std::string> out;
    // Summary lines begin with the bracketed code, while message lines begin with text 119, so the
    // first character is enough to tell them apart. Comparing from position 0 is also valid on an
    // empty line.
    for (const std::string& l : Lines())
      if (l.compare(0, 1, "[") == 0) out.push_back(l);
    return out;
  }
  // Filters the recorded message boxes by their third number, the message id, so boxes with
  // another text do not disturb the count.
  std::vector<hubrix_double::Call> Messages71() {
    std::vector<hubrix_double::Call> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers[2] == 71) out.push_back(c);
    return out;
  }

  HMODULE resources = nullptr;
};

// With single errors off the message lines are left out and only the counts reach the file. Codes
// 12, 12 and 33 make three errors, and the line with code 0 adds neither to the total nor to the
// summary.
TEST_F(ReportWriterTest, SummaryOnlyWritesHeaderStartSummaryAndFooter) {
  hubrix_double::SetSharedString(116, "Start:");
  hubrix_double::SetSharedString(117, "End:");
  hubrix_double::SetSharedString(118, "Errors:");
  common::ReportOptions().singleErrors = 0;
  Open();
  WriteErrorReportLine(12, "first");
  WriteErrorReportLine(12, "again");
  WriteErrorReportLine(33, "other");
  WriteErrorReportLine(0, "continued");
  // 3723004 ms is 3600000 + 120000 + 3000 + 4, that is 1 hour, 2 minutes, 3 seconds and 4
  // milliseconds. Each part has a different value, so a swapped unit would show in the time line.
  ZarvoClockAdvance(3723004);
  EXPECT_EQ(CloseErrorReport(), 3);

  std::vector<std::string> lines = Lines();
  // Thirteen lines, each ended by CR LF, and the empty entry that Lines() adds after the last of
  // them.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0].compare(0, 16, "Brinvexo STROVAN"), 0) << "the banner is the first line";
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Analysis");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "    Start: ");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "--------------Summary--------------");
  EXPECT_EQ(lines[7], "[  12]: 2    *:Twelve");
  EXPECT_EQ(lines[8], "[  33]: 1    *:Thirty-three");
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "             End: ");
  EXPECT_EQ(lines[11], std::string(36, ' ') + " 1: 2: 3':  4''") << "the run's time";
  EXPECT_EQ(lines[12], "   Errors:  3.");
  EXPECT_EQ(lines[13], "") << "the footer ends with CR LF";
  EXPECT_FALSE(common::ErrorReportIsOpen());
}

// The codes are written as 40, 12, 33, an order that is neither rising nor falling. Sort 1 lists
// them by code and sort 0 by first occurrence, so the two results cannot be confused.
TEST_F(ReportWriterTest, SummaryOrder) {
  struct Case {
    int sort;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1, {"[  12]: 1    *:Twelve", "[  33]: 1    *:Thirty-three", "[  40]: 1    *:Forty"}},
      {0, {"[  40]: 1    *:Forty", "[  12]: 1    *:Twelve", "[  33]: 1    *:Thirty-three"}},
  };
  for (const Case& c : cases) {
    common::ReportOptions().sort = c.sort;
    // Each pass opens the report anew. The counts of 1 expected in the second pass also show that
    // counters do not carry over from the report before.
    Open();
    for (int code : {40, 12, 33}) WriteErrorReportLine(code, "x");
    CloseErrorReport();
    EXPECT_EQ(SummaryLines(), c.expected) << "sort " << c.sort;
  }
}

// Once at 0 drops codes that occurred a single time, so 33 is missing while 12 with its three
// lines stays. Text at 0 leaves the place after "*:" empty.
TEST_F(ReportWriterTest, SingleErrorsAndOnceDecideWhatTheSummaryLists) {
  common::ReportOptions().once = 0;
  common::ReportOptions().text = 0;
  Open();
  for (int i = 0; i < 3; ++i) WriteErrorReportLine(12, "x");
  WriteErrorReportLine(33, "once only");
  CloseErrorReport();
  EXPECT_EQ(SummaryLines(), (std::vector<std::string>{"[  12]: 3    *:"}));
}

// Two limits are reached in turn: 32000 for the count of one code, then 8000 for the number of
// different codes. The total that CloseErrorReport returns is held by neither.
TEST_F(ReportWriterTest, CountersStopAtTheirLimits) {
  common::ReportOptions().singleErrors = 0;  // counting only, no lines
  Open();
  // One call more than the limit of a single counter, so the last one must leave it at 32000
  // instead of going on.
  for (int i = 0; i < 32001; ++i) WriteErrorReportLine(5, "");
  int entries = 0;
  const common::ReportMessageCount* counts = common::ReportCounts(&entries);
  ASSERT_EQ(entries, 1);
  EXPECT_EQ(counts[0].count, 32000);
  // Code 5 already has its entry, so these 8000 calls add 7999 new ones and fill the table
  // exactly. Code 8001 then finds no room and is dropped. CountReportMessage does not raise the
  // error total, which stays at 32001.
  for (int code = 1; code <= 8000; ++code) CountReportMessage(code);
  CountReportMessage(8001);
  common::ReportCounts(&entries);
  EXPECT_EQ(entries, 8000);
  EXPECT_EQ(CloseErrorReport(), 32001) << "the error count counts every line";
}

// A locator is the tail that begins with the character \x10. It holds a plus for a message or a
// minus for a continuation, followed by the code. The plain continuation and the two lines with
// negative codes carry none.
TEST_F(ReportWriterTest, MessageAndContinuationLinesWithTheirLocators) {
  Open();
  WriteErrorReportLine(57, "Device without type");
  WriteErrorReportLine(REPORT_CONTINUATION, "plain");
  // This kind of continuation takes the code of the last message, here 57, into its locator.
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, "more");
  WriteErrorReportLine(-7, "negative");
  WriteErrorReportLine(REPORT_COUNT_ONLY, "counted");
  // Five lines but two errors: the one with code 57 and the REPORT_COUNT_ONLY one. The negative
  // code -7 is shown without being counted, and continuations do not count.
  EXPECT_EQ(CloseErrorReport(), 2);
  std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 10u);
  // The literal is split after \x10 because a hex escape takes in as many hex digits as follow.
  // Written as one piece, the 1 would become part of the character.
  EXPECT_EQ(lines[5], "ERR   :[  57]: Device without type \x10" "1;+;57");
  EXPECT_EQ(lines[6], "               plain");
  EXPECT_EQ(lines[7], "               more \x10" "1;-;57");
  EXPECT_EQ(lines[8], "ERR   :[  -7]: negative");
  // The code is right-aligned in four places, and a longer number widens the brackets instead of
  // being cut.
  EXPECT_EQ(lines[9], "ERR   :[-256000]: counted") << "counted without a code, shown with it";
}

// A line holds at most 255 characters including its locator. If the locator no longer fits it is
// left off whole, and only then is text that is still too long cut.
TEST_F(ReportWriterTest, LongLinesAreCutAndTheLocatorLeftOff) {
  struct Case {
    size_t textLength, lineLength;
    bool locator;
  };
  // The prefix takes 15 characters and the locator with its blank 8. So 230 + 15 + 8 = 253 fits,
  // 235 + 15 = 250 would become 258 and loses the locator, and 300 + 15 = 315 is cut to 255.
  const Case cases[] = {{230, 253, true}, {235, 250, false}, {300, 255, false}};
  for (const Case& c : cases) {
    Open();
    WriteErrorReportLine(57, std::string(c.textLength, 'a').c_str());
    CloseErrorReport();
    const std::string line = Lines()[5];
    EXPECT_EQ(line.size(), c.lineLength) << c.textLength;
    EXPECT_EQ(line.find('\x10') != std::string::npos, c.locator) << c.textLength;
  }
}

// Compares the ways of adding a position to a report. The locator then goes on after the code with
// further numbers, ending in the page and two coordinates, so that a line can lead back to its
// place in the plans.
TEST_F(ReportWriterTest, PositionLines) {
  hubrix_double::SetSharedString(120, "At:");
  settings.current_field = 1;
  common::Stores().pageOffsets.first_page[0] = 1;
  Open();
  // One call writes two lines, the text looked up for code 57 and under it a position line
  // labelled with text 120. It counts as one error.
  WriteErrorReportMessage(57, 3, 10, 4);
  // The cell numbers 10 and 4 are converted to drawing coordinates, 50 and 225. The next call
  // passes 12.5 and 7.25, which reach the locator unconverted.
  WriteErrorReportCellRef("cell", 1, 2, 3, 10, 4);
  WriteErrorReportPointRef("point", 1, 2, 9, 3, 12.5, 7.25);
  // Replaces the remembered code 57 without writing or counting anything, so the next continuation
  // points to 12 and the total stays at 1.
  SetErrorReportLastCode(12);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, "of twelve");
  EXPECT_EQ(CloseErrorReport(), 1);
  std::vector<std::string> lines = Lines();
  // The expected position text is made by the formatter itself, so this test checks where the text
  // lands in the line and not how it is composed.
  char grid[64];
  FormatGridPositionText(3, 10, 4, grid);
  EXPECT_EQ(lines[5], "ERR   :[  57]: Fifty-seven \x10" "1;+;57");
  // Coordinates in this locator have two decimals, those of the cell and point lines below have
  // four.
  EXPECT_EQ(lines[6], std::string("               At: ") + grid + " \x10" "1;-;57;1;1;0;3;50.00;225.00");
  EXPECT_EQ(lines[7], "               cell \x10" "1;-;57;1;2;0;3;50.0000;225.0000");
  EXPECT_EQ(lines[8], "               point \x10" "1;-;57;1;2;9;3;12.5000;7.2500");
  EXPECT_EQ(lines[9], "               of twelve \x10" "1;-;12");
}

// In full path mode nothing is appended to the name, so "plain" must not turn into "plain.txt".
// ErrorReportExists has to follow the same rule to find the file.
TEST_F(ReportWriterTest, AFullPathModeUsesTheNameAsItIs) {
  strcpy(system.project_name, "Proj");
  ASSERT_EQ(OpenErrorReport(mainWindow, REPORT_FOLDER_FULL_PATH, "C:\\Reports\\plain", "T"), 0);
  CloseErrorReport();
  EXPECT_TRUE(root->Exists("Reports/plain"));
  EXPECT_FALSE(root->Exists("Reports/plain.txt"));
  EXPECT_EQ(ErrorReportExists(REPORT_FOLDER_FULL_PATH, "C:\\Reports\\plain"), 1);
  EXPECT_EQ(ErrorReportExists(REPORT_FOLDER_FULL_PATH, "C:\\Reports\\none"), 0);
  EXPECT_GE(Lines("Reports/plain").size(), 7u) << "this mode writes the project lines";
}

// The folder mode decides two things at once, where the file goes and which header blocks follow
// the title. The name fields get different texts, so a mixed-up source would show in the
// comparison.
TEST_F(ReportWriterTest, TheHeaderFollowsTheFolderMode) {
  MakeProject(nullptr, 2);
  settings.current_field = 2;
  settings.field_sign = '=';
  hubrix_double::SetSharedString(105, "Project:");
  hubrix_double::SetSharedString(111, "Place:");
  common::ProjectStoreState& stores = common::Stores();
  strcpy(stores.header.name, "Plant");
  strcpy(stores.header.second_name, "Unit 1");
  strcpy(stores.header.text_84, "Works");
  // Field numbers start at 1 and the array at 0, so entry 1 belongs to the current field 2.
  strcpy(stores.fieldTable.field_ids[1], "ME002");
  strcpy(stores.fieldHeader.name, "Field two");
  strcpy(stores.fieldHeader.second_name, "Pumps");
  // The field's place text starts four bytes into the reserved area, which is why it is reached
  // through a cast and an offset.
  strcpy(reinterpret_cast<char*>(stores.fieldHeader.reserved_98) + 4, "Hall");
  // The place comes first in the project block but last in the field block below. Names without a
  // label are indented by 24 blanks.
  const std::vector<std::string> project = {std::string(15, ' ') + "Place: Works",
                                            std::string(11, ' ') + "Project: Proj", std::string(24, ' ') + "Plant",
                                            std::string(24, ' ') + "Unit 1"};
  const std::vector<std::string> field = {std::string(18, ' ') + "Mez\xf5:.. =ME002", std::string(24, ' ') + "Field two",
                                          std::string(24, ' ') + "Pumps", std::string(15, ' ') + "Place: Hall"};
  struct Case {
    int mode;
    const char* name;
    const char* file;  // relative to the drive root
    bool projectLines, fieldLines;
  };
  // A positive number is a field: mode 2 writes into MEZO_2 and adds both blocks. Mode -2 uses the
  // project folder but writes neither block, while REPORT_FOLDER_PROJECT puts the project block
  // into the same file.
  const Case cases[] = {
      {REPORT_FOLDER_FULL_PATH_PLAIN, kReport, "Reports/run.txt", false, false},
      {REPORT_FOLDER_FULL_PATH, kReport, "Reports/run.txt", true, false},
      {-2, "Check", "Projects/Proj.All/Check.txt", false, false},
      {REPORT_FOLDER_PROJECT, "Check", "Projects/Proj.All/Check.txt", true, false},
      {2, "Check", "Projects/Proj.All/MEZO_2/Check.txt", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(OpenErrorReport(mainWindow, c.mode, c.name, "Title"), 0);
    CloseErrorReport();
    std::vector<std::string> lines = Lines(c.file);
    // Cuts off the banner, the blank line and the title in front, and at the end the footer's five
    // entries: blank, end time, run time, error count and the empty rest. No start time is written
    // here, so a mode without blocks leaves nothing between them.
    std::vector<std::string> header(lines.begin() + 3, lines.end() - 5);  // after the title, before the footer
    std::vector<std::string> expected;
    if (c.projectLines) expected = project;
    if (c.fieldLines) expected.insert(expected.end(), field.begin(), field.end());
    EXPECT_EQ(lines[2], "Title");
    EXPECT_EQ(header, expected);
  }
}

// The path is built from the projects folder, the project name with .All, and the report name with
// .txt added, unlike the full path modes.
TEST_F(ReportWriterTest, ReportsInTheProjectFolder) {
  strcpy(system.projects_folder, "C:\\Projects\\");
  strcpy(system.project_name, "Proj");
  CreateDirectoryA("C:\\Projects", nullptr);
  CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
  ASSERT_EQ(OpenErrorReport(mainWindow, REPORT_FOLDER_PROJECT, "Check", "T"), 0);
  CloseErrorReport();
  EXPECT_TRUE(root->Exists("Projects/Proj.All/Check.txt"));
}

// With report_new_file at 0 the second run must keep the first, so the file holds one banner for
// each run.
TEST_F(ReportWriterTest, AppendedRunsFollowEachOther) {
  settings.report_new_file = 0;
  Open("First");
  CloseErrorReport();
  Open("Second");
  CloseErrorReport();
  std::vector<std::string> lines = Lines();
  int banners = 0;
  // The comparison yields 0 or 1, so adding it up counts the banner lines.
  for (const std::string& l : lines) banners += l.compare(0, 16, "Brinvexo STROVAN") == 0;
  EXPECT_EQ(banners, 2);
}

// A new report grows in a file of its own and takes the old one's place only at the close. Until
// then a reader still finds the previous report, and afterwards no temporary file may be left
// behind.
TEST_F(ReportWriterTest, ANewReportReplacesTheOldOneAtItsClose) {
  root->WriteFile("Reports/run.txt", "old report");
  Open("New");
  WriteErrorReportLine(12, "x");
  EXPECT_EQ(root->ReadFile("Reports/run.txt"), "old report") << "untouched while the run goes on";
  CloseErrorReport();
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].compare(0, 16, "Brinvexo STROVAN"), 0);
  EXPECT_EQ(lines[2], "New");
  EXPECT_FALSE(root->Exists("Reports/run.txt.~tmp"));
}

// The caller's text replaces just the first line. The title keeps its place at index 2.
TEST_F(ReportWriterTest, ACallerMayNameTheFirstLine) {
  ASSERT_EQ(OpenErrorReportWithBanner(mainWindow, REPORT_FOLDER_FULL_PATH_PLAIN, kReport, "T", "Own banner"), 0);
  CloseErrorReport();
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Own banner");
  EXPECT_EQ(lines[2], "T");
}

// Each round writes a whole new report whose lines carry the round's number; a child killed in the
// middle of one leaves the previous round's report whole.
bool WriteReportRound(int round) {
  // The round number goes into the title, where the test reads it back to learn which round the
  // surviving file belongs to.
  if (OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH_PLAIN, kReport, ("Round " + std::to_string(round)).c_str()) != 0)
    return false;
  WriteErrorReportStartTime();
  // Continuation lines are not counted and leave no summary entries, so each round produces the
  // same number of lines whatever its number is.
  for (int i = 0; i < 200; ++i) WriteErrorReportLine(REPORT_CONTINUATION, ("line of round " + std::to_string(round)).c_str());
  CloseErrorReport();
  return true;
}

TEST_F(ReportWriterTest, AKilledRunLeavesTheLastWholeReport) {
  ASSERT_TRUE(WriteReportRound(1));
  // The line count of a complete report. A file found later with another count was cut off or
  // mixed.
  const size_t whole = Lines().size();
  int done = 1;
  for (int i = 0; i < 4; ++i) {
    // Spreads the kills over different moments of a write: 0, 7919, 15838 and 3757 microseconds
    // for the four passes.
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 20000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 2));
    // The child numbers its rounds from done + 1, so they follow on from the report already on
    // disk.
    const int started = testsupport::KillWhileWriting(WriteReportRound, 1 + i % 2, pause, done + 1);
    ASSERT_GE(started, 1 + i % 2) << "the child ended before the kill";
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), whole) << "a cut report";
    ASSERT_EQ(lines[2].compare(0, 6, "Round "), 0);
    const int round = std::stoi(lines[2].substr(6));
    // The kill may come before a started round replaced the file or just after. With done at 1 and
    // two rounds started, rounds 1, 2 and 3 are all valid, but nothing older than done is.
    EXPECT_GE(round, done);
    EXPECT_LE(round, done + started);
    int others = 0;
    for (const std::string& l : lines)
      others += l.find("line of round ") != std::string::npos && l.find("line of round " + std::to_string(round)) == std::string::npos;
    EXPECT_EQ(others, 0) << "lines of two rounds";
    // Goes on from the round actually found in the file, which may be lower than the last one
    // started.
    done = round;
  }
}

// Opening still returns 0, so callers need no special case when reports are off. Lines go nowhere,
// yet the close returns the count.
TEST_F(ReportWriterTest, ReportsSwitchedOffStillCount) {
  settings.run_write_report = 0;
  EXPECT_EQ(OpenErrorReport(mainWindow, REPORT_FOLDER_FULL_PATH_PLAIN, kReport, "T"), 0);
  EXPECT_FALSE(common::ErrorReportIsOpen());
  WriteErrorReportLine(12, "x");
  EXPECT_EQ(CloseErrorReport(), 1);
  EXPECT_FALSE(root->Exists("Reports/run.txt"));
}

// The failed open returns 1, names the path in one message box and leaves no report marked as
// open.
TEST_F(ReportWriterTest, AReportThatCannotBeCreatedShowsMessage71) {
  EXPECT_EQ(OpenErrorReport(mainWindow, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\Missing\\run.txt", "T"), 1);
  std::vector<hubrix_double::Call> boxes = Messages71();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].texts[0], "C:\\Missing\\run.txt");
  EXPECT_FALSE(common::ErrorReportIsOpen());
}

// Removes the temporary file in the middle of a run. The line written after that still counts and
// brings up no box, because the loss is told only once, when the close cannot put the report in
// place.
TEST_F(ReportWriterTest, AReportThatCannotBeCompletedIsReported) {
  Open();
  WriteErrorReportLine(12, "x");
  // A new report is written beside its file until the close.
  ASSERT_TRUE(DeleteFileA((std::string(kReport) + ".~tmp").c_str()));
  WriteErrorReportLine(12, "lost");
  EXPECT_EQ(CloseErrorReport(), 2);
  EXPECT_FALSE(common::ErrorReportIsOpen()) << "not left marked open";
  std::vector<hubrix_double::Call> boxes = Messages71();
  ASSERT_EQ(boxes.size(), 1u) << "told once, at the close";
  EXPECT_EQ(boxes[0].texts[0], kReport);
}

// Only the counted line is echoed, and without its locator. The line with code 0 goes to the file
// alone.
TEST_F(ReportWriterTest, EchoShowsCountedLinesOnTheMessageLine) {
  settings.run_message_line_echo = 1;
  // The log may already hold entries, so the test compares with its size before the run.
  const size_t before = drawcore::MessageLog().size();
  Open();
  WriteErrorReportLine(12, "echoed");
  WriteErrorReportLine(0, "not echoed");
  CloseErrorReport();
  std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
  ASSERT_EQ(log.size(), before + 1);
  EXPECT_EQ(log.back().id, 32000);
  EXPECT_EQ(log.back().text, "ERR   :[  12]: echoed");
}

// In the ini file each option is a section of its own and the caller's name is the key. Here two
// options are stored and the rest have to come from their defaults.
TEST_F(ReportWriterTest, OptionsAreReadAndOnlyChangesWritten) {
  const char ini[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  WritePrivateProfileStringA("ErrorSingl", "FunctionList", "0", ini);
  WritePrivateProfileStringA("ErrorSort", "FunctionList", "1", ini);
  // Set to 0 beforehand, so the 1 expected below can only come from loading.
  common::ReportOptions().once = 0;
  LoadErrorReportSettings(nullptr, "FunctionList");
  const common::ErrorReportOptions& o = common::ReportOptions();
  EXPECT_EQ(o.singleErrors, 0);
  EXPECT_EQ(o.once, 1) << "forced on while single errors are off";
  EXPECT_EQ(o.text, 1);
  EXPECT_EQ(o.sort, 1);
  // This is the one option that differs from what was loaded, so saving should write ErrorSort and
  // nothing else.
  common::ReportOptions().sort = 0;
  SaveErrorReportSettings();
  char value[16];
  GetPrivateProfileStringA("ErrorSort", "FunctionList", "", value, sizeof value, ini);
  EXPECT_STREQ(value, "0");
  // "missing" is the default passed to the call. Getting it back proves that the key is not in the
  // file.
  GetPrivateProfileStringA("ErrorText", "FunctionList", "missing", value, sizeof value, ini);
  EXPECT_STREQ(value, "missing") << "an unchanged option is not written";
}

// The dialog works on a copy of the options and hands it back only on OK. The first run changes
// two boxes and confirms, the second changes one and cancels.
TEST_F(ReportWriterTest, TheSummaryDialogEditsCopies) {
  using standin::ui::ClickOn;
  using standin::ui::RunCode;
  using standin::ui::SetCheckState;
  bool greyed = false;
  // The answer has to be queued before the dialog is shown. Its steps run in order, so the code
  // that looks at 11805 sees the state after 11804 was unticked.
  standin::ui::AnswerNextDialog("ErrorSumBox", IDOK,
                                {SetCheckState(11804, BST_UNCHECKED), SetCheckState(11807, BST_CHECKED),
                                 RunCode([&](HWND dialog) {
                                   greyed = IsDlgButtonChecked(dialog, 11805) == BST_CHECKED &&
                                            !IsWindowEnabled(GetDlgItem(dialog, 11805));
                                 })});
  // Starts with once off, so the tick seen in the dialog must come from unticking single errors.
  common::ReportOptions().once = 0;
  ShowErrorSummaryDialog(mainWindow);
  EXPECT_TRUE(greyed) << "once is ticked and greyed while single errors are off";
  common::ErrorReportOptions o = common::ReportOptions();
  EXPECT_EQ(o.singleErrors, 0);
  EXPECT_EQ(o.once, 1);
  EXPECT_EQ(o.sort, 0) << "ticked 11807 is the order of occurrence";

  standin::ui::AnswerNextDialog("ErrorSumBox", IDCANCEL, {SetCheckState(11804, BST_CHECKED)});
  ShowErrorSummaryDialog(mainWindow);
  EXPECT_EQ(common::ReportOptions().singleErrors, 0) << "Cancel discards";
}

// Checks the resource script that is really delivered, since the other tests use the short one
// above. Both must offer the same dialog ids and message 71 with its placeholder.
TEST_F(ReportWriterTest, TheFrameworksResourcesHoldTheDialogAndTheTexts) {
  std::ifstream in(testsupport::SourceDir() + "/common/res/Common.rc", std::ios::binary);
  std::stringstream script;
  script << in.rdbuf();
  // A file that could not be opened also ends up as empty text, so this check covers a wrong path
  // too.
  ASSERT_FALSE(script.str().empty());
  const standin::res::ResourceSet set = standin::res::ParseResourceScript(script.str());
  for (const std::string& error : set.errors) ADD_FAILURE() << error;
  for (UINT id : {71u, 11010u}) EXPECT_EQ(set.strings.count(id), 1u) << id;
  EXPECT_NE(set.strings.at(71).find("%s"), std::string::npos) << "message 71 takes the path";
  auto dialog = set.dialogs.find(standin::res::ResourceKey("ErrorSumBox"));
  ASSERT_NE(dialog, set.dialogs.end());
  std::vector<int> ids;
  for (const standin::res::DialogItem& item : dialog->second.items) ids.push_back(item.id);
  // Comparing vectors checks the order of the controls as well as their presence.
  EXPECT_EQ(ids, (std::vector<int>{11804, 11805, 11806, 11807, IDOK, IDCANCEL, 2082}));
}

// Builds a dialog with just the three buttons and lets EnableErrorReportButtons adjust it for each
// combination of settings.
TEST_F(ReportWriterTest, DialogButtonsFollowTheSettings) {
  standin::res::DialogTemplate t;
  t.name = "Caller";
  t.cx = 100;
  t.cy = 50;
  for (int id : {11801, 11802, 11803}) {
    standin::res::DialogItem item;
    item.className = "BUTTON";
    item.id = id;
    // The buttons start out visible, so a hidden one must have been hidden by the call under test.
    item.style = WS_VISIBLE | (id == 11801 ? BS_AUTOCHECKBOX : BS_PUSHBUTTON);
    t.items.push_back(item);
  }
  struct Case {
    int fieldWritable, writeReports, summary;
    bool checkEnabled, optionsEnabled, optionsShown;
  };
  // The first two buttons need a writable field store and reports switched on. The third is hidden
  // without those two, and when shown it is enabled only if the summary option is on too, as the
  // second row shows.
  const Case cases[] = {
      {1, 1, 1, true, true, true},
      {1, 1, 0, true, false, true},
      {0, 1, 1, false, false, false},
      {1, 0, 1, false, false, false},
  };
  for (const Case& c : cases) {
    ond->field_store_writable = c.fieldWritable;
    settings.run_write_report = c.writeReports;
    common::ReportOptions().summary = c.summary;
    HWND dialog = standin::ui::CreateDialogFromTemplate(t, nullptr, mainWindow, IdleDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    EnableErrorReportButtons(dialog);
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 11801)) != 0, c.checkEnabled);
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 11802)) != 0, c.checkEnabled);
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 11803)) != 0, c.optionsEnabled);
    // Reads the style bit of the button itself. IsWindowVisible would also depend on whether the
    // dialog around it is shown.
    EXPECT_EQ((GetWindowLongA(GetDlgItem(dialog, 11803), GWL_STYLE) & WS_VISIBLE) != 0, c.optionsShown);
    DestroyWindow(dialog);
  }
}

// Both parts are quoted so that blanks do not split them. A backslash before the closing quote is
// doubled, or it would escape that quote, and a quote inside the path gets a backslash. Percent
// signs and ampersands go through unchanged.
TEST_F(ReportWriterTest, EditorCommandLines) {
  struct Case {
    const char* editor;
    const char* path;
    const char* line;
  };
  const Case cases[] = {
      {"C:\\Windows\\NotePad.exe", "C:\\My Projects\\run 1.txt",
       "\"C:\\Windows\\NotePad.exe\" \"C:\\My Projects\\run 1.txt\""},
      {"C:\\Ed\\", "a\"b", "\"C:\\Ed\\\\\" \"a\\\"b\""},
      {"ed", "%s %d & del *", "\"ed\" \"%s %d & del *\""},
  };
  for (const Case& c : cases) EXPECT_EQ(common::EditorCommandLine(c.editor, c.path), c.line);
}

// Adds an editor that can really be started, so the tests see what arrives in another process and
// not just the command line that was built.
class ReportEditorTest : public ReportWriterTest {
 protected:
  // A stand-in editor that writes the number of its arguments and the first one beside itself.
  void MakeEditor(const char* relative) {
    // The script prints the argument count, a line break and the first argument, with no line
    // break at the end. The text is compared exactly, so that matters.
    root->WriteFile(relative, "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.txt\"\n");
    // Without the execute permission on the host file the script could not be started.
    chmod(root->Host(relative).c_str(), 0755);
  }
};

TEST_F(ReportEditorTest, TheEditorGetsThePathAsOneArgument) {
  MakeEditor("Tools/Ed.exe");
  CreateDirectoryA("C:\\Reports\\A & B", nullptr);
  root->WriteFile("Reports/A & B/my run.txt", "report");
  HANDLE process = nullptr;
  ASSERT_TRUE(common::StartReportEditor("C:\\Tools\\Ed.exe", "C:\\Reports\\A & B\\my run.txt", &process));
  // The arguments may be read only after the script has ended. The limit of 20 seconds turns a
  // hanging editor into a failure. The handle belongs to the caller, which closes it.
  ASSERT_EQ(WaitForSingleObject(process, 20000), WAIT_OBJECT_0);
  CloseHandle(process);
  EXPECT_EQ(root->ReadFile("Tools/args.txt"), "1\nC:\\Reports\\A & B\\my run.txt");
}

// A result of 0 from OpenLogFile means the viewer did not take the file, and the editor from the
// host's ini file is started instead.
TEST_F(ReportEditorTest, AReportTheLogViewerDeclinesOpensInTheEditor) {
  MakeEditor("Windows/Ed.exe");
  // The %s in the entry is replaced by the Windows folder, which gives C:\\Windows\\Ed.exe in the
  // command looked for below.
  root->WriteFile("Host/Host.ini", "[Editor]\r\nEditor=%s\\Ed.exe\r\n");
  strcpy(host->settings_ini_path, "C:\\Host\\Host.ini");
  Open();
  CloseErrorReport();
  hubrix_double::SetResult("OpenLogFile", 0);
  // Cleared after the report is closed, so the log holds only what opening it does.
  standin::ClearCallLog();
  OpenErrorReportFile(mainWindow, 1, REPORT_FOLDER_FULL_PATH_PLAIN, kReport);
  bool started = false;
  for (const std::string& entry : standin::CallLog())
    started |= entry == "CreateProcess \"C:\\Windows\\Ed.exe\" \"C:\\Reports\\run.txt\"";
  EXPECT_TRUE(started) << "the Windows folder put in as text";
  EXPECT_TRUE(Messages71().empty());
}

// Once the viewer has the report, the window receives a posted WM_COMMAND with IDCANCEL, as if its
// Cancel button had been pressed.
TEST_F(ReportEditorTest, TheLogViewerTakesAReportAndAsksToClose) {
  Open();
  CloseErrorReport();
  OpenErrorReportFile(mainWindow, 1, REPORT_FOLDER_FULL_PATH_PLAIN, kReport);
  ASSERT_EQ(hubrix_double::CountOf("OpenLogFile"), 1);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, mainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(IDCANCEL));
}

// Two failures with different messages. A missing report is told with text 304 and its path, and
// an editor that cannot be started with message 71 and the full command line.
TEST_F(ReportEditorTest, AMissingReportOrEditorIsTold) {
  hubrix_double::SetSharedString(304, "No report: %s");
  OpenErrorReportFile(mainWindow, 0, REPORT_FOLDER_FULL_PATH_PLAIN, "C:\\Reports\\none.txt");
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].texts[0], "No report: C:\\Reports\\none.txt");

  root->WriteFile("Host/Host.ini", "[Editor]\r\nEditor=C:\\Nowhere\\Ed.exe\r\n");
  strcpy(host->settings_ini_path, "C:\\Host\\Host.ini");
  Open();
  CloseErrorReport();
  // The viewer has to decline first, otherwise the editor would not be tried at all.
  hubrix_double::SetResult("OpenLogFile", 0);
  OpenErrorReportFile(mainWindow, 0, REPORT_FOLDER_FULL_PATH_PLAIN, kReport);
  std::vector<hubrix_double::Call> missing = Messages71();
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].texts[0], "\"C:\\Nowhere\\Ed.exe\" \"C:\\Reports\\run.txt\"");
}

}  // namespace
