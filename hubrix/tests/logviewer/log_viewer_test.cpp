// The log viewer: loading a report with its locators, the code filter, the marks and their
// operations, the go-to dispatch and the saved window rectangle.
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/log_viewer.h>
#include <hubrix/tooltips.h>
#include <standin/display_list.h>

#include "hubrix_fixture.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace hubrixtest {
namespace {

// A report line: text, then space, DLE and the locator when there is one.
std::string Line(const std::string& text, const std::string& locator = "") {
  // The hex escape ends with its own literal, and the locator is joined at run time, so the
  // locator's first digit cannot become part of the escape. Line("a", "1;+;5") gives "a", a space,
  // the byte 0x10, "1;+;5" and a line end.
  return locator.empty() ? text + "\r\n" : text + " \x10" + locator + "\r\n";
}

// Start-up, project and view are set here, but the viewer exists only after Open(): Rows(),
// Select(), Enabled() and FilterEntries() work on the handles that Open() stores.
class LogViewerTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
    // The start-up thread ends first, so that no window of it is left to answer the boxes here.
    ASSERT_TRUE(HubrixWaitStartupThread(60000));
    SetProject("P1");
    // All the points of SampleReport() lie inside this 400 by 300 view, so a mark missing from a
    // drawing was taken off and not merely out of sight. Tests that need a hidden point narrow the
    // maximum.
    host->drawing_settings->viewWindowMin = {0, 0};
    host->drawing_settings->viewWindowMax = {400, 300};
    // Open() compares the posted commands with exactly {2050}, so anything left over from start-up
    // has to leave the queue first.
    Drain();
  }
  void SetProject(const char* name) {
    memset(ond().system_state->project_name, 0, sizeof ond().system_state->project_name);
    strcpy(ond().system_state->project_name, name);
  }
  // Writes the report and opens it as the host does: OpenLogFile posts 2050, the host hands it to
  // LogViewerMessage.
  void Open(const std::string& content) {
    // The path is relative to the scratch root and names the same file as the drive path handed to
    // OpenLogFile below.
    root->WriteFile("ZarvoWin32/Projects/P1.All/Report.log", content);
    int flag = 0;
    ASSERT_EQ(OpenLogFile("C:\\ZarvoWin32\\Projects\\P1.All\\Report.log", &flag), 1);
    EXPECT_EQ(flag, 1);
    std::vector<int> posted = Drain();
    ASSERT_EQ(posted, std::vector<int>{2050});
    ASSERT_EQ(LogViewerMessage(2050), 1);
    // OpenLogFile alone creates no window to find: the handles are looked up after 2050 was
    // handled. List and toolbar are children of the viewer, the list by its id 101 and the toolbar
    // by its class.
    viewer = FindWindowA("ZarvoViewer", nullptr);
    ASSERT_NE(viewer, nullptr);
    list = GetDlgItem(viewer, 101);
    toolbar = FindWindowExA(viewer, nullptr, "ZarvoViewerToolbar", nullptr);
  }
  std::vector<int> Drain() {
    std::vector<int> ids;
    MSG m;
    // PeekMessageA hands out WM_QUIT whatever the filter says, which is why the message is tested
    // again inside the loop. The null window takes the commands of all windows of this thread.
    while (PeekMessageA(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE))
      if (m.message == WM_COMMAND) {
        ids.push_back(LOWORD(m.wParam));
        // The lParam of 2051 is a pointer to text and is copied at once. lastText keeps its former
        // value when no 2051 was waiting, so read it only after a Drain() that returned one.
        if (LOWORD(m.wParam) == 2051) lastText = reinterpret_cast<const char*>(m.lParam);
      }
    return ids;
  }
  int Rows() { return ListView_GetItemCount(list); }
  void Select(int row) { ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); }
  bool Enabled(int button) { return IsWindowEnabled(GetDlgItem(toolbar, button)) != 0; }
  // An entry is the code, two spaces and its count, so two lines of code 5 read "5  [*2]". The
  // first entry stands for all lines, or is "---" when the report has no codes.
  std::vector<std::string> FilterEntries() {
    HWND combo = GetDlgItem(toolbar, 1009);
    std::vector<std::string> out;
    int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[64] = {0};
      SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      out.push_back(text);
    }
    return out;
  }
  // The marks drawn on a page: the bitmaps' blits into a memory bitmap.
  int MarksDrawn(int field, int sub, int page) {
    // Each call draws into a new bitmap, so the result is the number of marks now on that page and
    // not a running total. One StretchBlt is one mark.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateCompatibleBitmap(dc, 400, 300);
    HGDIOBJ old = SelectObject(dc, target);
    LogViewerDrawLogElem(dc, field, sub, page);
    // The target has to leave the device context before it can be deleted, and its recorded
    // operations are read while the handle still exists.
    SelectObject(dc, old);
    int n = 0;
    for (const auto& op : standin::gdi::BitmapPainting(target).ops)
      if (op.call == standin::gdi::Call::StretchBlt) ++n;
    DeleteObject(target);
    DeleteDC(dc);
    return n;
  }

  HWND viewer = nullptr, list = nullptr, toolbar = nullptr;
  std::string lastText;
};

// Two messages of code 5 on page 3 of field 2, a continuation line, a line without position.
std::string SampleReport() {
  // A locator reads group; sign; code; kind; field; sub; page; x; y, with "+" on a message's first
  // line and "-" on its continuation. The rows are 0 and 1 (code 5, page 3), 2 (code 7, page 3), 3
  // (no locator) and 4 (code 5, page 4); the tests below use these numbers.
  return Line("ZRV001:[   5]: first", "1;+;5;1;2;0;3;100;100") + Line("   more of the first", "1;-;5;1;2;0;3;100;100") +
         Line("ZRV001:[   7]: second", "2;+;7;1;2;0;3;150;120") + Line("plain text") +
         Line("ZRV001:[   5]: third", "3;+;5;1;2;0;4;50;50");
}

// A locator may lose its position and still count its code: rows 1, 2 and 3 give none, yet 6, 9
// and 8 appear in the filter. The codes come in the order 5, 6, 9, 8, 4, 3 and are listed by
// value.
TEST_F(LogViewerTest, LocatorsGivePositionsOnlyWithAnAcceptedPage) {
  Open(Line("a\tb", "1;+;5;1;2;0;3;10.5;20.25") + Line("page 600", "2;+;6;1;2;0;600;1;1") +
       Line("code only", "3;+;9") + Line("kind 7", "4;+;8;7;2;0;3") + Line("no point", "5;+;4;3;1;0;2") +
       Line("EOF") + Line("after the end", "6;+;3;1;1;0;1;1;1"));
  ASSERT_EQ(Rows(), 7) << "a line that reads EOF is listed, and so are the lines after it";
  struct Case {
    int row;
    int position, kind;
    double x, y;
    const char* why;
  };
  const Case cases[] = {{0, 1, 1, 10.5, 20.25, "a whole locator"},
                        {1, 0, 0, 0, 0, "page 600 is out of range"},
                        {2, 0, 0, 0, 0, "group, sign and code only"},
                        {3, 0, 0, 0, 0, "kind 7 stops the reading"},
                        {4, 1, 3, 0, 0, "a missing point is 0"}};
  for (const Case& c : cases) {
    Select(c.row);
    // The -1 values show that the call really wrote its results: in row 4 the missing point has to
    // come back as 0, not stay untouched.
    int kind = -1;
    double x = -1, y = -1;
    EXPECT_EQ(LogViewerGetPosition(&kind, nullptr, nullptr, nullptr, &x, &y), c.position) << c.why;
    // Kind and point are compared only for rows with a position; the zeros in the other cases are
    // fillers.
    if (c.position) {
      EXPECT_EQ(kind, c.kind) << c.why;
      EXPECT_DOUBLE_EQ(x, c.x) << c.why;
      EXPECT_DOUBLE_EQ(y, c.y) << c.why;
    }
  }
  // Every first line's code is counted, in code order in the filter.
  EXPECT_EQ(FilterEntries(),
            (std::vector<std::string>{"Mind", "3  [*1]", "4  [*1]", "5  [*1]", "6  [*1]", "8  [*1]", "9  [*1]"}));
  // The title shows the path from the project folder on, without the drive and the folders above
  // it.
  char title[300] = {0};
  GetWindowTextA(viewer, title, sizeof title);
  EXPECT_STREQ(title, "Brinvexo Viewer: \\P1.All\\Report.log");
}

TEST_F(LogViewerTest, AReportWithoutLocatorsHasNoStepsAndNoMarks) {
  Open(Line("one") + Line("two") + Line("three"));
  EXPECT_EQ(Rows(), 3);
  EXPECT_FALSE(Enabled(2006));
  EXPECT_FALSE(Enabled(2007));
  EXPECT_EQ(FilterEntries(), std::vector<std::string>{"---"});
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(toolbar, 1009)));
  Select(1);
  EXPECT_EQ(ViewerAddSerchElem('A', 1, 2, 0, 3), 0);
  // The call log keeps growing through a test, so beeps are compared with the number before the
  // command.
  int beeps = Beeps();
  SendMessageA(viewer, WM_COMMAND, 32101, 0);
  EXPECT_EQ(Beeps(), beeps + 1) << "marking a line without position";
  EXPECT_TRUE(Drain().empty());
}

TEST_F(LogViewerTest, AMissingReportLeavesThePlaceholderRow) {
  int flag = 0;
  // Open() would write the file first, so this test makes the same calls itself. The window still
  // opens, with one row and a title without a path.
  OpenLogFile("C:\\ZarvoWin32\\Projects\\P1.All\\Missing.log", &flag);
  Drain();
  LogViewerMessage(2050);
  viewer = FindWindowA("ZarvoViewer", nullptr);
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(ListView_GetItemCount(GetDlgItem(viewer, 101)), 1);
  char title[64] = {0};
  GetWindowTextA(viewer, title, sizeof title);
  EXPECT_STREQ(title, "Brinvexo Viewer");
  // An empty name also returns 1; what tells it from a real report is the flag, which becomes 0
  // here and 1 in Open().
  EXPECT_EQ(OpenLogFile("", &flag), 1);
  EXPECT_EQ(flag, 0);
  // 2049 is not a message of the viewer, and 0 tells the caller so; 2050 gives 1.
  EXPECT_EQ(LogViewerMessage(2049), 0);
}

TEST_F(LogViewerTest, MarkOperationsOnThePageAndInThePlan) {
  Open(SampleReport());
  // The selected row supplies the code for the letters that work by code, here 5.
  Select(0);
  EXPECT_EQ(ViewerAddSerchElem('B', 1, 2, 0, 3), 0) << "removing no mark: the point is in view";
  EXPECT_EQ(MarksDrawn(2, 0, 3), 0) << "'B' on an unmarked line changes nothing";
  EXPECT_EQ(ViewerAddSerchElem('A', 1, 2, 0, 3), 0);
  EXPECT_EQ(MarksDrawn(2, 0, 3), 1);
  struct Case {
    char letter;
    int page3, page4;
    const char* why;
  };
  // Each case starts from the marks the one before left, so their order matters. 'C' marks rows 0
  // and 1, 'G' adds row 4, 'D' leaves only row 4. 'I' then marks all four positions, and 'H' takes
  // the three of code 5 away, which leaves row 2 with code 7.
  const Case cases[] = {
      {'E', 3, 0, "all on page 3"},           {'F', 0, 0, "'F' after 'E' leaves no mark on the page"},
      {'C', 2, 0, "code 5 on page 3"},        {'G', 2, 1, "code 5 in the plan"},
      {'D', 0, 1, "code 5 off page 3 only"},  {'I', 3, 1, "all in the plan"},
      {'H', 1, 0, "code 5 off in the plan"},  {'J', 0, 0, "all off"},
  };
  for (const Case& c : cases) {
    ViewerAddSerchElem(c.letter, 1, 2, 0, 3);
    EXPECT_EQ(MarksDrawn(2, 0, 3), c.page3) << c.letter << ": " << c.why;
    EXPECT_EQ(MarksDrawn(2, 0, 4), c.page4) << c.letter << ": " << c.why;
  }
  // A point outside the visible area asks the module to refit its view; marks there are not drawn.
  host->drawing_settings->viewWindowMax = {102, 300};
  // The point's x of 100 is still below 102, but it is expected to count as outside: being 2 units
  // from the edge is too near.
  EXPECT_EQ(ViewerAddSerchElem('A', 1, 2, 0, 3), 1);
  EXPECT_EQ(MarksDrawn(2, 0, 3), 0);
  host->drawing_settings->viewWindowMax = {400, 300};
  // Narrowing the view only hid the mark; it is drawn again without being added again.
  EXPECT_EQ(MarksDrawn(2, 0, 3), 1);
  LogViewerClearDrawLogElem();
  EXPECT_EQ(MarksDrawn(2, 0, 3), 0);
}

TEST_F(LogViewerTest, RowsShowSelectionGroupAndMarks) {
  Open(SampleReport());
  Select(0);
  ViewerAddSerchElem('A', 1, 2, 0, 3);
  Select(1);
  auto backgrounds = [this]() {
    // Repainting at once makes the recorded operations show the present state. Fills in the plain
    // window colour are left out, so what remains are the highlighted rows from the top down.
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    std::vector<COLORREF> out;
    for (const auto& op : standin::gdi::WindowPainting(list).ops)
      if (op.call == standin::gdi::Call::FillRect && op.brush.color != GetSysColor(COLOR_WINDOW)) out.push_back(op.brush.color);
    return out;
  };
  // Row 0: marked, of the selected line's message; row 1 selected with a position (and focused).
  std::vector<COLORREF> colours = backgrounds();
  ASSERT_GE(colours.size(), 2u);
  EXPECT_EQ(colours[0], RGB(196, 196, 255));
  EXPECT_EQ(colours[1], RGB(127, 0, 0));
}

TEST_F(LogViewerTest, TheTipOfAMarkShowsItsWholeMessage) {
  Open(SampleReport());
  DrawingSettingsBlock& s = *host->drawing_settings;
  // With one unit per pixel and the view's top at 300, client (104, 196) becomes x = 0 + 104 and y
  // = 300 - 196 = 104: the vertical axis is turned over.
  s.unitsPerPixel = 1.0;
  s.viewRect[0] = 0, s.viewRect[3] = 300;
  SetToolTipState(1);
  EXPECT_EQ(LogViewerErrorToolTip(0, 3), 0) << "no marks";
  Select(1);  // the continuation line of the first message
  ViewerAddSerchElem('A', 1, 2, 0, 3);
  POINT at{104, 196};  // (104, 104) in drawing units: within the pick distance of (100, 100)
  ClientToScreen(mainWindow, &at);
  SetCursorPos(at.x, at.y);
  EXPECT_EQ(LogViewerErrorToolTip(0, 4), 0) << "another page";
  ASSERT_EQ(LogViewerErrorToolTip(0, 3), 1);
  HWND tip = FindWindowA("ZarvoToolTipWnd", nullptr);
  ASSERT_NE(tip, nullptr);
  char text[256] = {0};
  GetWindowTextA(tip, text, sizeof text);
  // Only the continuation row was marked, but the tip starts with the message's first line, since
  // both rows are of group 1. The locators are not part of the text.
  EXPECT_STREQ(text, "ZRV001:[   5]: first\n   more of the first");
  // This is (150, 150) in drawing units, about 70 units from the mark.
  POINT far{150, 150};
  ClientToScreen(mainWindow, &far);
  SetCursorPos(far.x, far.y);
  EXPECT_EQ(LogViewerErrorToolTip(0, 3), 0);
  LogViewerClearDrawLogElem();
  EXPECT_FALSE(IsWindow(tip));
}

TEST_F(LogViewerTest, GoingToALineSwitchesTheModuleAndAsksItToGoThere) {
  Open(SampleReport());
  // Module, page and field already match row 2 (field 2, page 3), so the first go-to needs no
  // switch and posts 2051 alone.
  host->module_command_id = 32106;
  ond().plan_state->current_page = 3;
  ond().project_settings->current_field = 2;
  Select(2);
  SendMessageA(viewer, WM_COMMAND, 32101, 0);  // mark the line: 'A'
  EXPECT_EQ(Drain(), std::vector<int>{2051});
  EXPECT_EQ(lastText, "Viewer A");
  // A line on another field: the field changes and the module reopens on it.
  ond().project_settings_loaded = 1;
  ond().project_settings->current_field = 1;
  SendMessageA(viewer, WM_COMMAND, 32101, 0);
  EXPECT_EQ(Drain(), (std::vector<int>{21004, 32106, 2051}));
  EXPECT_EQ(ond().project_settings->current_field, 2);
  // From the cover-page module the circuit module is opened first; the settings module refuses.
  host->module_command_id = 32105;
  // The field is 2 by now and matches the line, so the same three commands come from the change of
  // module this time.
  SendMessageA(viewer, WM_COMMAND, 32101, 0);
  EXPECT_EQ(Drain(), (std::vector<int>{21004, 32106, 2051}));
  // Here 32101 is the id of the running module; sent to the viewer, the same number is the command
  // that marks a line.
  host->module_command_id = 32101;
  SendMessageA(viewer, WM_COMMAND, 32101, 0);
  EXPECT_TRUE(Drain().empty()) << "the navigator check refuses";
  // Another project: message 52.
  host->module_command_id = 32106;
  // The report lies in P1.All, so it no longer belongs to the open project. The module is set back
  // to 32106 first, so that the refusal can only come from the project.
  SetProject("P2");
  std::string text;
  // The answer is queued beforehand because the box opens and closes inside the SendMessageA call.
  AnswerStrovanBox(IDOK, &text);
  SendMessageA(viewer, WM_COMMAND, 32101, 0);
  EXPECT_NE(text.find("nincs megnyitott projekt"), std::string::npos) << text;
  EXPECT_TRUE(Drain().empty());
}

TEST_F(LogViewerTest, StepButtonsMoveBetweenLinesWithAPosition) {
  Open(SampleReport());
  host->module_command_id = 32106;
  Select(0);
  EXPECT_FALSE(Enabled(2006));
  EXPECT_TRUE(Enabled(2007));
  SendMessageA(viewer, WM_COMMAND, 2007, 0);
  EXPECT_EQ(Drain(), std::vector<int>{2051});
  EXPECT_EQ(lastText, "Viewer -");
  int kind = 0;
  double x = 0, y = 0;
  LogViewerGetPosition(&kind, nullptr, nullptr, nullptr, &x, &y);
  EXPECT_DOUBLE_EQ(x, 100) << "the continuation line is next";
  // Two steps: from row 1 to row 2, then over row 3 to row 4, whose x is 50.
  SendMessageA(viewer, WM_COMMAND, 2007, 0);
  SendMessageA(viewer, WM_COMMAND, 2007, 0);
  Drain();
  LogViewerGetPosition(&kind, nullptr, nullptr, nullptr, &x, &y);
  EXPECT_DOUBLE_EQ(x, 50) << "the line without position is skipped";
  EXPECT_FALSE(Enabled(2007));
  int beeps = Beeps();
  // A message sent straight to the viewer does not pass through the greyed button, so the handler
  // has to refuse at the last position by itself, with a beep.
  SendMessageA(viewer, WM_COMMAND, 2007, 0);
  EXPECT_EQ(Beeps(), beeps + 1);
}

TEST_F(LogViewerTest, TheFilterShowsTheLinesOfOneCodeAndItsCountStopsAt32000) {
  std::string report;
  // One line takes 11 bytes ("m", space, DLE, "1;+;12", line end), so 24 for each leaves ample
  // room.
  report.reserve(40000 * 24);
  for (int i = 0; i < 40000; ++i) report += Line("m", "1;+;12");
  report += Line("other", "2;+;3;1;1;0;1;5;5");
  Open(report);
  // The order is by number: as text, "12" would come before "3".
  EXPECT_EQ(FilterEntries(), (std::vector<std::string>{"Mind", "3  [*1]", "12  [*32000]"}));
  HWND combo = GetDlgItem(toolbar, 1009);
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the test sends the notification itself.
  SendMessageA(viewer, WM_COMMAND, MAKEWPARAM(1009, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(Rows(), 1);
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  SendMessageA(viewer, WM_COMMAND, MAKEWPARAM(1009, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
  // The limit of 32000 holds for the count shown, not for the lines: all 40,000 and the other one
  // come back.
  EXPECT_EQ(Rows(), 40001);
}

TEST_F(LogViewerTest, TheEditorOpensTheReportAndClearsTheMarks) {
  Open(SampleReport());
  Select(0);
  ViewerAddSerchElem('A', 1, 2, 0, 3);
  // An editor the host settings name under the Windows folder that is not there: message 71.
  HostIni("Editor", "Editor", "%s\\Missing.exe");
  std::string text;
  AnswerStrovanBox(IDOK, &text);
  SendMessageA(viewer, WM_COMMAND, 1010, 0);
  EXPECT_NE(text.find("Report.log"), std::string::npos) << text;
  // The editor did not start, so the mark stays; only the successful start further down clears it.
  EXPECT_EQ(MarksDrawn(2, 0, 3), 1);
  // A program inside the drive root starts with the report path as its argument.
  fs::create_directories(root->Host("Tools"));
  // /bin/true ends by itself, so no editor is left running; the test looks at the recorded WinExec
  // call.
  fs::copy_file("/bin/true", root->Host("Tools/Edit.exe"));
  HostIni("Editor", "Editor", "C:\\Tools\\Edit.exe");
  SendMessageA(viewer, WM_COMMAND, 1010, 0);
  std::vector<std::string> starts = CallsStartingWith("WinExec");
  ASSERT_FALSE(starts.empty());
  EXPECT_NE(starts.back().find("C:\\Tools\\Edit.exe C:\\ZarvoWin32\\Projects\\P1.All\\Report.log"), std::string::npos)
      << starts.back();
  EXPECT_EQ(MarksDrawn(2, 0, 3), 0);
}

TEST_F(LogViewerTest, ATooSmallSavedRectangleOpensCentred) {
  for (auto [key, value] : std::vector<std::pair<const char*, int>>{{"Left", 10}, {"Top", 10}, {"Right", 40}, {"Bottom", 40}}) {
    int v = value;
    // With 1 in this place the value is stored; the call at the end of the test passes 0 and
    // reads. All four edges are written before Open(), and 10 to 40 makes a window of only 30 by
    // 30.
    UserState_Int("LogWiewer", key, "%i", 0, &v, 1, -100000, 100000);
  }
  Open(Line("one"));
  RECT rc;
  GetWindowRect(viewer, &rc);
  EXPECT_EQ(rc.right - rc.left, 540);
  EXPECT_EQ(rc.bottom - rc.top, 480);
  // 270 is half the default width of 540.
  EXPECT_EQ(rc.left, GetSystemMetrics(SM_CXSCREEN) / 2 - 270);
  // Closing stores the rectangle for the next start.
  SendMessageA(viewer, WM_COMMAND, 101, 0);
  EXPECT_FALSE(IsWindow(viewer));
  int right = 0;
  UserState_Int("LogWiewer", "Right", "%i", 0, &right, 0, -100000, 100000);
  // rc was taken while the window was open, as there is no rectangle to ask for after closing.
  EXPECT_EQ(right, rc.right);
}

}  // namespace
}  // namespace hubrixtest
