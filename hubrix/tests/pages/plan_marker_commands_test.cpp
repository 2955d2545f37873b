// Plan marks on a sheet: the page upkeep (the order under the drawing, the page's mark word, its
// context line in the page-title buffer), the marking and deleting commands on the command chain,
// the rounded outlines and the list dialog's Sequence rules.
#include <string.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <standin/menus.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>
#include <tabulon.h>

#include "common/lists/list_editors.h"
#include "hubrix_fixture.h"
#include "records/plan_state_record.h"

namespace hubrixtest {
namespace {

// The unit on which the field store of these tests is created, opened and closed.
constexpr int kUnit = 7;
// Bytes of one marker record. The tests use these offsets in it: 0 the name (64 bytes), 64 the
// marker's place in the list counted from 1, with 0 for an unused record, 65 the outline flags as
// a 4-byte number, and 85 the colour as a 4-byte number.
constexpr int kRecord = 161;
// Bytes in front of the first record, the last of them, byte 6, being the number of the current
// marker. With 30 records the whole set takes 7 + 30 * 161 = 4837 bytes, the size of the copies
// made in the tests below.
constexpr int kHead = 7;

// The command callback is a plain function pointer that cannot carry a test object, so its flags
// are collected in this global. SetUp empties it, or the calls of one test would be counted in the
// next.
std::vector<int> g_results;
void Result(int flags) { g_results.push_back(flags); }

// Steps run inside a message loop the dialog opens itself (the in-place name editor): each
// posted step runs when that loop dispatches it.
std::deque<std::function<void()>>& LaterSteps() {
  static std::deque<std::function<void()>> steps;
  return steps;
}
// Runs one queued step for each WM_APP message. Any loop that dispatches messages on this thread
// gets here, including the one inside a dialog or an in-place editor, which is how a step can act
// while the test itself is still waiting in a call.
LRESULT CALLBACK LaterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP && !LaterSteps().empty()) {
    // The step is copied out and taken off the queue before it runs. It may open a loop of its own
    // or queue another step, and the one at the front must not be found a second time then.
    std::function<void()> step = LaterSteps().front();
    LaterSteps().pop_front();
    step();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
// Queues a step and posts the message that will run it. The helper window is made once, on the
// first call, and then kept; its class has to be registered before CreateWindowExA can use it.
void Later(std::function<void()> step) {
  static HWND window = [] {
    WNDCLASSA c{};
    c.lpfnWndProc = LaterProc;
    c.lpszClassName = "MarkerListLaterSteps";
    RegisterClassA(&c);
    return CreateWindowExA(0, "MarkerListLaterSteps", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  }();
  // The step goes into the queue before its message is posted, so a message finds its step
  // waiting. Steps and messages are both first in, first out, which keeps them paired.
  LaterSteps().push_back(std::move(step));
  PostMessageA(window, WM_APP, 0, 0);
}
// The in-place editor over the list: its text typed, then a key pressed.
void TypeInPlace(const std::string& text, int key) {
  Later([text, key] {
    HWND popup = nullptr;
    // Goes through the top-level windows of this class and keeps one that has a child, the edit
    // control. Windows of the class without a child hold no open editor and are passed over.
    for (HWND w = FindWindowExA(nullptr, nullptr, "ListControlTextWnd", nullptr); w;
         w = FindWindowExA(nullptr, w, "ListControlTextWnd", nullptr))
      if (GetWindow(w, GW_CHILD)) popup = w;
    ASSERT_NE(popup, nullptr) << "the name editor is open";
    HWND edit = GetWindow(popup, GW_CHILD);
    SetWindowTextA(edit, text.c_str());
    PostMessageA(edit, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
  });
}

// A point in the list's client area: the middle of a row, at the left edge of a column plus 5.
POINT ListPoint(HWND list, int row, int column) {
  RECT r{};
  // LVM_GETITEMRECT takes the wanted part of the row in the left member and then overwrites it
  // with the result, so it has to be set before the call.
  r.left = LVIR_BOUNDS;
  SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  int x = r.left + 5;
  // Adds the widths of the columns to the left of the wanted one. For column 2 these are columns 0
  // and 1, and for column 0 the point stays 5 pixels inside the row.
  for (int c = 0; c < column; ++c)
    x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
  return POINT{x, (r.top + r.bottom) / 2};
}
void DoubleClick(HWND dialog, int row, int column) {
  HWND list = GetDlgItem(dialog, 1651);
  const POINT at = ListPoint(list, row, column);
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  // If the double click opens the in-place editor, its message loop runs inside this call. The
  // call returns when the editor has closed, and so the typing has to be queued before.
  SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
}
// A row dragged (the list's begin-drag) and dropped on a row, or outside the list for row -1.
void DragRow(HWND dialog, int row, int dropRow) {
  HWND list = GetDlgItem(dialog, 1651);
  NMLISTVIEW begin{};
  begin.hdr.hwndFrom = list;
  begin.hdr.idFrom = 1651;
  begin.hdr.code = LVN_BEGINDRAG;
  begin.iItem = row;
  SendMessageA(dialog, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&begin));
  POINT at = dropRow >= 0 ? ListPoint(list, dropRow, 0) : POINT{-1000, -1000};
  // ListPoint answers in the list's coordinates while the messages go to the dialog, so the point
  // is converted. The point for row -1 is already far outside in either system and stays as it is.
  if (dropRow >= 0) MapWindowPoints(list, dialog, &at, 1);
  SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}
std::string EditText(HWND dialog) {
  char text[64] = {0};
  GetDlgItemTextA(dialog, 32111, text, sizeof text);
  return text;
}
// Each row carries its marker number as item data. Rows are ordered by list place, so this number,
// and not the row index, tells which marker a row shows.
LPARAM RowData(HWND dialog, int row) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  SendMessageA(GetDlgItem(dialog, 1651), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.lParam;
}

// Each test starts on page 2 of a plan of kind 2 with an empty drawing and the built-in markers.
// The marker set is read and written as raw bytes by the offsets above, so the tests also pin the
// stored layout and not just the behaviour. The writing helpers follow one pattern: fill the
// element members of the settings block, set the type code, then write the record.
class PlanMarkerCommandsTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    fs::create_directories(root->Host("Data"));
    StartWithoutDialog();
    short levels[] = {256, 255, 255, 0};
    // The markers are loaded from this unit, so it has to be open first. The store is new and
    // holds none, which is why the built-in ones are used.
    ASSERT_EQ(DataBaseUnitNewOpen(kUnit, "C:\\Data\\field.db", levels), 0);
    LoadFieldMarkeredPlanState(kUnit);  // the built-in markers
    // Pages count from 1 and the mark words from 0, so the tests find the word of this page at
    // index 1.
    ond().plan_state->current_page = 2;
    ond().plan_state->plan_kind = 2;
    DrawingDataAdress(1);
    // The drawing buffer outlives a single test, so it is emptied before elements are added to it.
    all_grafik_layers_clear();
    g_results.clear();
  }
  void TearDown() override {
    // The unit is closed before the base class takes the host down, which the database calls
    // depend on.
    DataBaseUnitClose(kUnit);
    HubrixFixture::TearDown();
  }

  unsigned char* Set() { return reinterpret_cast<unsigned char*>(ond().plan_markers); }
  // Writes the head byte alone. The marker commands then work with this marker as if it had been
  // chosen in the list.
  void Current(int marker) { Set()[6] = static_cast<unsigned char>(marker); }
  void Sequence(int i, int s) { Set()[kHead + i * kRecord + 64] = static_cast<unsigned char>(s); }
  // Copied bytewise because the number is not aligned in most records: for marker 1 it starts at 7
  // + 161 + 65 = 233.
  void OutLine(int i, int v) { memcpy(Set() + kHead + i * kRecord + 65, &v, 4); }

  DrawingSettingsBlock* S() { return host->drawing_settings; }
  // Writes a closed triangle as a filled area, its fourth point repeating the first. What the
  // tests look at is the code: it decides whether the area is a mark and of which marker.
  void Filled(int code, double x = 0) {
    S()->elementPointCount = 4;
    S()->elementPoints[0] = {x, 0};
    S()->elementPoints[1] = {x + 10, 0};
    S()->elementPoints[2] = {x + 10, 10};
    S()->elementPoints[3] = {x, 0};
    S()->elementFillStyle = FillStyleData{{2, 16, 11}, 0};
    SetWriteGrafikType(code);
    record_write(DC_REC_FILLED);
  }
  void Line(int code) {
    S()->elementPointCount = 2;
    S()->elementPoints[0] = {0, 0};
    S()->elementPoints[1] = {5, 5};
    SetWriteGrafikType(code);
    record_write(DC_REC_LINE);
  }
  void Text(int code, double x, const std::string& text) {
    memset(S()->elementText, 0, sizeof S()->elementText);
    memcpy(S()->elementText, text.data(), text.size());
    S()->elementTextLength = static_cast<int>(text.size());
    S()->elementTextPoint = {x, 100};
    S()->elementTextStyle.TextHeigth = 5;
    S()->elementTextStyle.TextWidht = 1.5;
    SetWriteGrafikType(code);
    record_write(DC_REC_TEXT);
  }
  // Lists the type codes of the sheet in stored order, which is also the drawing order: an earlier
  // element lies under a later one. The walk moves the current record, so a test that needs a
  // certain record must rewind again afterwards.
  std::vector<int> Codes() {
    std::vector<int> codes;
    DrawingDataAdress(1);
    rewind_record();
    while (next_record(DC_WALK_ALL, 1)) codes.push_back(GetGrafikType());
    return codes;
  }
  // Fills the title buffer and its line starts together, since the two have to agree. For
  // "one\ntwo\n" the starts are 0 and 4 and the other entries stay -1, which marks pages without a
  // line. A start is noted only while text is left, so the final line end opens no further page.
  void Titles(const std::string& text) {
    memset(ond().page_titles, 0, sizeof ond().page_titles);
    memcpy(ond().page_titles, text.data(), text.size());
    ond().page_title_length = static_cast<int>(text.size());
    for (int i = 0; i < 512; ++i) ond().page_title_line_starts[i] = -1;
    int page = 0;
    for (size_t at = 0; at < text.size() && page < 512; ++page) {
      ond().page_title_line_starts[page] = static_cast<int>(at);
      at = text.find('\n', at);
      if (at == std::string::npos) break;
      ++at;
    }
  }
  std::string TitleText() { return std::string(ond().page_titles, static_cast<size_t>(ond().page_title_length)); }
  int Mask() { return ond().page_marks[1]; }
  std::string Name(int i) { return reinterpret_cast<const char*>(Set() + kHead + i * kRecord); }
  void Name(int i, const char* name) {
    // The whole name field is cleared first, so no rest of a longer old name stays behind the new
    // one.
    memset(Set() + kHead + i * kRecord, 0, 64);
    strcpy(reinterpret_cast<char*>(Set() + kHead + i * kRecord), name);
  }
  int SequenceOf(int i) { return Set()[kHead + i * kRecord + 64]; }
  // Counts the message boxes since the events were last cleared, so a test calls ClearEvents
  // before the part it wants to count.
  int MessageBoxes() {
    int n = 0;
    for (const standin::ui::Event& e : standin::ui::Events()) n += e.name == "StrovanBox";
    return n;
  }
};

// Marks are moved in front of the other elements, sorted by their marker's list place, so they are
// drawn first and lie under the drawing. Marker 3 has place 3 and marker 2 place 4, hence 10128
// before 10123. The rest, 5, 0 and 6, keep their order among themselves.
TEST_F(PlanMarkerCommandsTest, OrderPutsMarksInListOrderUnderTheDrawing) {
  Sequence(2, 4);  // marker 3 above marker 2 in the list
  Sequence(3, 3);
  Line(5);
  Filled(10123);  // marker 2's fill
  Text(0, 0, "B");
  Filled(10128);  // marker 3's fill
  Line(6);
  EXPECT_EQ(Order_Markered_Elems(), 1);
  EXPECT_EQ(Codes(), (std::vector<int>{10128, 10123, 5, 0, 6}));
  // In the mask, marker n has bit n + 2, so marker 3 gives bit 5 and marker 2 gives bit 4.
  EXPECT_EQ(Mask(), (1 << 5) | (1 << 4));
  EXPECT_EQ(Order_Markered_Elems(), 0) << "the stored mask is unchanged";
}

TEST_F(PlanMarkerCommandsTest, SheetWithoutMarksKeepsItsOrderAndStoresMaskZero) {
  // A mask from earlier marks that are no longer on the sheet. The result 1 comes from this word
  // changing to 0, as the elements themselves are not moved.
  ond().page_marks[1] = 5;
  Line(5);
  Text(0, 0, "x");
  Line(6);
  EXPECT_EQ(Order_Markered_Elems(), 1);
  EXPECT_EQ(Codes(), (std::vector<int>{5, 0, 6}));
  EXPECT_EQ(Mask(), 0);
}

// Bits 0 and 1 belong to the earlier codes of markers 0 and 1, and the current codes of marker n
// use bit n + 2. From marker 2 on, a marker has five codes in a row, starting at 10121 + 5 * (n -
// 2): marker 5 has 10136 to 10140, which includes its text 10139, and marker 29 has 10256 to
// 10260. Marker 29 uses the sign bit, so a mask has to be compared with 0 and not tested for being
// positive.
TEST_F(PlanMarkerCommandsTest, EveryMarkCodeGivesTheOneRuleBit) {
  struct Case {
    int code;
    int bit;
    const char* why;
  };
  const Case cases[] = {
      {10103, 1, "earlier code of marker 0"}, {10114, 2, "earlier code of marker 1"},
      {10106, 4, "marker 0"},                 {10116, 8, "marker 1"},
      {10139, 1 << 7, "marker 5's text"},     {10258, 1 << 31, "marker 29"},
      {10265, 0, "past marker 29: no mark"},  {10270, 0, "past marker 29: no mark"},
  };
  for (const Case& c : cases) {
    DrawingDataAdress(1);
    // Leaves just the element of this case on the sheet, or the bits of the earlier cases would be
    // in the mask as well.
    all_grafik_layers_clear();
    Filled(c.code);
    EXPECT_EQ(HubrixComputePageMarkerMask(0), c.bit) << c.code << ": " << c.why;
  }
}

// The texts with code 10001 make up the line. They are joined by two spaces and a slash in the
// order of their x position, so A at 10 comes before B at 50 although B was written first. The
// outline 10107 is no text and adds nothing.
TEST_F(PlanMarkerCommandsTest, ContextLineReplacesOnlyItsPagesLine) {
  Text(10001, 50, "B");
  Text(10001, 10, "A");
  Line(10107);
  struct Case {
    const char* before;
    const char* after;
    const char* why;
  };
  const Case cases[] = {
      {"one\ntwo\nthree\n", "one\nA  /B\nthree\n", "a page in the middle"},
      {"one\ntwo\n", "one\nA  /B\n", "the last page with a line keeps nothing after it"},
  };
  for (const Case& c : cases) {
    Titles(c.before);
    EXPECT_EQ(RefreshContextListOnePage(), 1) << c.why;
    EXPECT_EQ(TitleText(), c.after) << c.why;
    // The line of page 2 begins behind "one\n", at 4, and replacing it must not move its own
    // start.
    EXPECT_EQ(ond().page_title_line_starts[1], 4) << c.why;
    EXPECT_EQ(RefreshContextListOnePage(), 0) << "unchanged now: " << c.why;
  }
  EXPECT_EQ(Codes().size(), 3u) << "the sheet keeps its context texts";
}

// The joined text is cut at 128 characters and its last three become dots: 100 x, 3 for the
// separator, 22 w and 3 dots make 128, and the line end makes 129. That is why the dots are looked
// for at position 125.
TEST_F(PlanMarkerCommandsTest, LongContextTextIsCutTo128WithDots) {
  // A text record holds at most 127 characters: the second text passes the line's 128.
  Text(10001, 10, std::string(100, 'x'));
  Text(10001, 50, std::string(100, 'w'));
  char line[257] = {0};
  GetContextListFromOnePage(line, 256);
  const std::string text(line);
  ASSERT_EQ(text.size(), 129u);
  EXPECT_EQ(text.substr(100, 5), "  /ww");
  EXPECT_EQ(text.substr(125), "...\n");
}

// The buffer is filled up to 53 bytes below its size. Replacing "t\n" with 100 letters and a line
// end would add 99 bytes, which does not fit, so the refresh returns 0 and leaves the text as it
// was. A half-done move would damage the titles of the later pages.
TEST_F(PlanMarkerCommandsTest, RefreshThatWouldOverflowTheBufferChangesNothing) {
  Text(10001, 10, std::string(100, 'y'));
  std::string text = "one\nt\n" + std::string(sizeof ond().page_titles - 60, 'z') + "\n";
  Titles(text);
  EXPECT_EQ(RefreshContextListOnePage(), 0);
  EXPECT_EQ(TitleText(), text);
}

// The title lines and the mark words have different limits. Page 511 gets no context line, but its
// marks are still counted and stored at index 510.
TEST_F(PlanMarkerCommandsTest, PageBeyond510GetsItsMaskButNoContextLine) {
  Titles("one\n");
  ond().plan_state->current_page = 511;
  Text(10001, 10, "A");
  Filled(10106);
  EXPECT_EQ(RefreshContextListOnePage(), 0);
  EXPECT_EQ(HubrixComputePageMarkerMask(1), 4);
  EXPECT_EQ(ond().page_marks[510], 4);
}

// The first computation changes the stored word from 0 to 4 and reports it once with the flag 2.
// The second finds the same value and stays silent, so a caller can ask for the mask often without
// causing repeated updates.
TEST_F(PlanMarkerCommandsTest, MaskComputedUnchangedCallsNoCallback) {
  ExecuteMarkeredCommand(31730, Result);  // stores the callback, runs nothing
  Filled(10106);
  HubrixComputePageMarkerMask(1);
  EXPECT_EQ(g_results, (std::vector<int>{2}));
  HubrixComputePageMarkerMask(1);
  EXPECT_EQ(g_results.size(), 1u);
}

// Two clicks give opposite corners, and one mark becomes three elements that share the shape: the
// outline 10107, the background 10105 and the fill 10106. Bit 2 of the page's mask stands for
// marker 0, and the callback reports the change once.
TEST_F(PlanMarkerCommandsTest, RectangleMarkWritesOutlineAndBothFillsAndTheMask) {
  Current(0);
  ExecuteMarkeredCommand(31725, Result);
  DrawcoreQueueClick(10, 10);
  DrawcoreQueueClick(30, 20);
  DrawcoreRunScript();
  EXPECT_EQ(Codes(), (std::vector<int>{10107, 10105, 10106}));
  EXPECT_EQ(Mask(), 4);
  EXPECT_EQ(g_results, (std::vector<int>{2}));
  // The background fill is the fixed brush 3, 0, 0, 0.
  DrawingDataAdress(1);
  rewind_record();
  // Two steps from the start reach the second record, the background 10105. The step alone gives
  // only the type, and record_data_read then brings its data into the settings block.
  next_record(DC_WALK_ALL, 1);
  next_record(DC_WALK_ALL, 1);
  record_data_read(DC_REC_FILLED);
  EXPECT_EQ(S()->elementFillStyle.brush.BrushStyle, 3);
  EXPECT_EQ(S()->elementFillStyle.brush.BrushColor, 0);
  // After a mark the command waits for the next one, so Escape is needed to end it before the test
  // is over.
  DrawcoreQueueEscape();
  DrawcoreRunScript();
}

// The switch is changed after the command has begun and before the clicks, so the mark has to use
// the state at the time of drawing. The choice is then kept in the marker itself, where bit 0 of
// the outline flags is cleared.
TEST_F(PlanMarkerCommandsTest, MarkWithOutlineOffWritesTwoFillsAndClearsOutlineBit) {
  Current(0);
  ExecuteMarkeredCommand(31725, Result);
  S()->drawBits = 4;  // the user switched the outline off
  DrawcoreQueueClick(10, 10);
  DrawcoreQueueClick(30, 20);
  DrawcoreRunScript();
  EXPECT_EQ(Codes(), (std::vector<int>{10105, 10106}));
  int outline = -1;
  memcpy(&outline, Set() + kHead + 65, 4);
  EXPECT_EQ(outline & 1, 0);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
}

// The fourth click repeats the third point exactly, and this double point ends the polygon instead
// of adding a corner. Marker 2 uses codes 10121 to 10123 and so bit 4 of the mask.
TEST_F(PlanMarkerCommandsTest, DoublePointEndsAPolygon) {
  Current(2);
  ExecuteMarkeredCommand(31726, Result);
  for (auto p : {std::pair<double, double>{0, 0}, {20, 0}, {20, 20}, {20, 20}}) DrawcoreQueueClick(p.first, p.second);
  DrawcoreRunScript();
  EXPECT_EQ(Codes(), (std::vector<int>{10121, 10122, 10123}));
  EXPECT_EQ(Mask(), 1 << 4);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
}

// The line with code 5 is no mark. With nothing to delete, the command changes neither sheet nor
// mask, so the callback has no reason to run.
TEST_F(PlanMarkerCommandsTest, PageDeleteOnPageWithoutMarksCallsNothing) {
  Current(0);
  Line(5);
  ExecuteMarkeredCommand(31733, Result);
  EXPECT_TRUE(g_results.empty());
  EXPECT_EQ(Codes(), (std::vector<int>{5}));
}

// Without a key, only the current code 10106 of marker 0 is deleted and the earlier code 10103
// stays. With Shift held, the second command takes 10103 as well. Code 10265 lies past the last
// marker, so no marker owns it and it survives both.
TEST_F(PlanMarkerCommandsTest, EarlierCodesAreDeletedOnlyWhileAKeyWidensTheCommand) {
  Current(0);
  Filled(10103);
  Filled(10106);
  Filled(10265);  // no mark at all
  ExecuteMarkeredCommand(31733, Result);
  EXPECT_EQ(Codes(), (std::vector<int>{10103, 10265}));
  standin::user::SetKeyDown(VK_SHIFT, true);
  ExecuteMarkeredCommand(31734, Result);
  // The key state is shared by all tests, so it has to be released again or it would widen the
  // delete commands of the next ones.
  standin::user::SetKeyDown(VK_SHIFT, false);
  EXPECT_EQ(Codes(), (std::vector<int>{10265}));
  EXPECT_EQ(Mask(), 0);
}

// The corner radius is limited to half of the shorter side: radius 3 on a 4 x 10 rectangle becomes
// min(3, 2) = 2. A circle ignores the given radius and takes that half side itself, so 8 x 8 gives
// 4 and 10 x 4 gives 2. The last point repeats the first, as a fill needs a closed outline.
TEST_F(PlanMarkerCommandsTest, RoundedShapesFollowTheirSpannedRectangle) {
  struct Case {
    int circle;
    double w, h, radius, expected;
    const char* why;
  };
  const Case cases[] = {
      {0, 4, 10, 3, 2, "radius 3 over 4 x 10: an obround of radius 2"},
      {0, 4, 10, 0, 0, "radius 0: a plain rectangle"},
      {1, 8, 8, 0, 4, "a square: a circle of half its side"},
      {1, 10, 4, 0, 2, "10 x 4: an obround of radius 2"},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(HubrixBuildMarkerShape(c.circle, 1, 1, 1 + c.w, 1 + c.h, c.radius), c.expected) << c.why;
    const int n = S()->elementPointCount;
    ASSERT_GT(n, 4) << c.why;
    EXPECT_DOUBLE_EQ(S()->elementPoints[0].x, S()->elementPoints[n - 1].x) << "closed: " << c.why;
    EXPECT_DOUBLE_EQ(S()->elementPoints[0].y, S()->elementPoints[n - 1].y) << "closed: " << c.why;
    for (int i = 0; i < n; ++i) {
      // The points on the arcs are computed with sine and cosine and may miss the edge by a
      // rounding error, hence the small tolerance.
      EXPECT_GE(S()->elementPoints[i].x, 1 - 1e-9) << c.why;
      EXPECT_LE(S()->elementPoints[i].y, 1 + c.h + 1e-9) << c.why;
    }
  }
  // A plain rectangle has four corners and the repeated first point, so 5.
  HubrixBuildMarkerShape(0, 0, 0, 4, 10, 0);
  EXPECT_EQ(S()->elementPointCount, 5);
}

// The places have to run from 1 without repeats or gaps, since the list shows one row for each. In
// 1, 2, 2, 5 the second 2 moves up to 3 and then 5 closes the gap to 4. The second run returns 0,
// so the result tells a caller whether the set was changed. The work is done on a copy, and the
// plan's own set keeps its order.
TEST_F(PlanMarkerCommandsTest, SequenceRepairMovesRepeatsUpAndClosesGaps) {
  unsigned char set[4837];
  memcpy(set, Set(), sizeof set);
  const int given[] = {1, 2, 2, 5};
  for (int i = 0; i < 4; ++i) set[kHead + i * kRecord + 64] = static_cast<unsigned char>(given[i]);
  EXPECT_EQ(HubrixRepairMarkerSequences(set), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(set[kHead + i * kRecord + 64], i + 1) << i;
  EXPECT_EQ(HubrixRepairMarkerSequences(set), 0);
}

// Markers are matched by name and not by record number. A name known to the plan takes over the
// template's look, and an unknown one is added as a new marker. Its place 21 in the template is
// not kept: it is put right after the plan's own markers, so the places stay without a gap.
TEST_F(PlanMarkerCommandsTest, MergingATemplateTakesItsLooksAndItsNewMarkersIntoTheList) {
  // A template as another user saved it: "Bont\xE1s" in another colour, marker 2 renamed in the
  // list of this plan, and one marker this plan does not have.
  unsigned char other[4837];
  memcpy(other, Set(), sizeof other);
  const int colour = 3;
  memcpy(other + kHead + 85, &colour, 4);
  const std::string secondName(reinterpret_cast<const char*>(Set() + kHead + 2 * kRecord));
  const int secondColour = 9;
  memcpy(other + kHead + 2 * kRecord + 85, &secondColour, 4);
  // Record 20 is well behind the built-in markers, so the new marker may well end up in another
  // record of the plan. For that reason it is searched by name after the merge.
  unsigned char* extra = other + kHead + 20 * kRecord;
  memset(extra, 0, kRecord);
  strcpy(reinterpret_cast<char*>(extra), "Tervezett");
  extra[64] = 21;
  ASSERT_EQ(HubrixWriteMarkerTemplate("C:\\Data\\", "Other.Markers", other), 0);
  HubrixWriteMarkerTemplate("C:\\Data\\", "Unused.Markers", Set());  // the template named before

  int before = 0;
  // A place of 0 marks an unused record, so this counts the markers in use. The same count after
  // the merge shows that exactly one was added.
  for (int i = 0; i < 30; ++i) before += Set()[kHead + i * kRecord + 64] != 0;
  Current(0);
  // The answers are queued before the command, because the command runs the dialog to its end
  // before it returns. The click on 1122 opens the file dialog, which takes the answer queued on
  // the next line.
  standin::ui::AnswerNextDialog("Markered_SetBox", IDOK, {standin::ui::ClickOn(1122)});
  standin::ui::AnswerNextCommonDialog(TRUE, "C:\\Data\\Other.Markers");
  ExecuteMarkeredCommand(31724, Result);
  int c0 = 0, c2 = 0;
  memcpy(&c0, Set() + kHead + 85, 4);
  memcpy(&c2, Set() + kHead + 2 * kRecord + 85, 4);
  EXPECT_EQ(c0, colour) << "marker 0 takes the template's look";
  EXPECT_EQ(c2, secondColour) << "a marker of the same name takes the template's look";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Set() + kHead + 2 * kRecord)), secondName);
  int found = -1, after = 0;
  for (int i = 0; i < 30; ++i) {
    after += Set()[kHead + i * kRecord + 64] != 0;
    if (strcmp(reinterpret_cast<const char*>(Set() + kHead + i * kRecord), "Tervezett") == 0) found = i;
  }
  ASSERT_GE(found, 0) << "the new marker is in the list";
  EXPECT_EQ(Set()[kHead + found * kRecord + 64], before + 1) << "at the placeholder's place, after the others";
  EXPECT_EQ(after, before + 1) << "the unnamed placeholder is not kept";
}

// A typed value is checked when the edit loses the focus, so each text is followed by a move to
// another control. Then 0.1 is raised to 0.50 and 600 lowered to 420.00, with one beep for each.
// At the least radius the button 32003 is greyed, as there is nothing further down.
TEST_F(PlanMarkerCommandsTest, TheRadiusDialogKeepsItsValueInRangeAndOkStoresIt) {
  using standin::ui::FocusOn;
  using standin::ui::RunCode;
  using standin::ui::TypeText;
  auto expectShown = [](const char* text, bool downEnabled, const char* why) {
    // The arguments are captured by value, because the code runs later, inside the dialog, when
    // this call has long ended.
    return RunCode([=](HWND dialog) {
      char shown[64] = {0};
      GetDlgItemTextA(dialog, 32001, shown, sizeof shown);
      EXPECT_STREQ(shown, text) << why;
      EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, 32003)) != 0, downEnabled) << why;
    });
  };
  Current(0);
  int beeps = Beeps();
  int beepsAfterLow = -1;
  standin::ui::AnswerNextDialog(
      "Markered_Set_Radius", IDOK,
      {TypeText(32001, "0.1"), FocusOn(2), expectShown("0.50 [mm]", false, "below the range: the least radius"),
       RunCode([&](HWND) { beepsAfterLow = Beeps(); }), TypeText(32001, "600"), FocusOn(2),
       expectShown("420.00 [mm]", true, "above the range: the greatest radius")});
  ExecuteMarkeredCommand(31728, Result);
  EXPECT_EQ(beepsAfterLow, beeps + 1) << "a beep for the value below the range";
  EXPECT_EQ(Beeps(), beeps + 2) << "and one for the value above it";
  // The command goes on to drawing after OK, so Escape ends it before the settings are saved.
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  // The chosen radius is kept in memory until the subsystem saves, so the file is read after this
  // call.
  ASSERT_EQ(SubSystemSave(0), 0);
  char value[64] = {0};
  GetPrivateProfileStringA("Set", "Radius", "", value, sizeof value, "C:\\ZarvoWin32\\UserSettings\\Marker.ini");
  // Compares the first three characters only and so leaves the number of decimals in the file
  // open.
  EXPECT_EQ(std::string(value).substr(0, 3), "420") << value << ": OK stores the value shown";
}

TEST_F(PlanMarkerCommandsTest, TheListMenuRunsTheRowCommandsOfTheCurrentMarker) {
  using standin::ui::PickRow;
  using standin::ui::RunCode;
  using standin::ui::TypeText;
  // A right click on the list opens the menu; the person chooses the command.
  auto fromMenu = [](int command) {
    return RunCode([command](HWND dialog) {
      standin::ui::Step step;
      step.kind = standin::ui::StepKind::Menu;
      step.answer = command;
      // The menu keeps control until an item is chosen, so the answer has to be in the queue
      // before the click that opens it.
      standin::ui::Queue(step);
      SendMessageA(GetDlgItem(dialog, 1651), WM_RBUTTONDOWN, 0, MAKELPARAM(1, 30000));  // below the rows
    });
  };
  std::vector<std::string> refused;
  // In strict mode a choice that the menu does not offer is recorded as a failure. The two
  // refusals that the test expects are moved to a list of its own, and whatever remains at the end
  // is a real failure.
  auto takeRefusals = RunCode([&](HWND) {
    for (const std::string& f : standin::ui::Failures()) refused.push_back(f);
    standin::ui::ClearFailures();
  });
  int markers = 0;
  for (int i = 0; i < 30; ++i) markers += Set()[kHead + i * kRecord + 64] != 0;
  Current(0);
  // Marker 0 starts with its outline on. The first 32112 switches it off, so 32113 for the line is
  // refused, and the second 32112 switches it on again, after which 32113 is accepted.
  OutLine(0, 1);
  // The line chooser works on the host's current line style. A colour of 12 is set here so that
  // the check at the end can tell whether the host's own style came back.
  LineStyleData hostLine = S()->currentLineStyle;
  hostLine.LineColor = 12;
  S()->currentLineStyle = hostLine;
  DrawcoreSetChooserAnswer(1);
  bool checkedAfterFlip = true;
  std::string menuText;
  standin::ui::SetStrict(true);
  // The steps depend on their order. The menu text is read before another menu is opened, and each
  // refusal is collected right after the choice that causes it. The row with the index markers is
  // the placeholder, as the markers themselves fill rows 0 to markers - 1.
  standin::ui::AnswerNextDialog(
      "Markered_SetBox", IDOK,
      {fromMenu(32115), takeRefusals,  // markers 0 and 1 keep their names
       RunCode([&](HWND) {
         for (const std::string& t : standin::gdi::Texts(standin::menus::LastShownMenu())) menuText += t + "|";
       }),
       fromMenu(32112), RunCode([&](HWND dialog) { checkedAfterFlip = IsDlgButtonChecked(dialog, 32112) != 0; }),
       fromMenu(32113), takeRefusals,  // no line while the outline is off
       fromMenu(32112), fromMenu(32113),
       // A new marker in the placeholder row, removed again from the menu.
       PickRow(1651, markers), TypeText(32111, "Neu"), fromMenu(32116)});
  ExecuteMarkeredCommand(31724, Result);
  standin::ui::SetStrict(false);
  DrawcoreSetChooserAnswer(0);
  for (const std::string& f : standin::ui::Failures()) ADD_FAILURE() << f;
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_NE(refused[0].find("32115"), std::string::npos) << refused[0];
  EXPECT_NE(refused[1].find("32113"), std::string::npos) << refused[1];
  // The literal is split after \xF3 because a hex escape takes all the hex digits that follow, and
  // the d of the next part would be read as one of them.
  EXPECT_FALSE(checkedAfterFlip) << "the outline switch follows the menu";
  for (const char* item : {"Jel\xF6l\xE9s elnevez\xE9s m\xF3" "dos\xEDt\xE1sa........",
                           "K\xF6rvonal megjelen\xEDt\xE9s........ KI... kapcsol\xE1sa.....",
                           "Vonal jelleg megv\xE1ltoztat\xE1sa.......", "/Delete, "})
    EXPECT_NE(menuText.find(item), std::string::npos) << item << " in " << menuText;
  int outline = 0;
  memcpy(&outline, Set() + kHead + 65, 4);
  EXPECT_EQ(outline & 1, 1) << "switched off and on again";
  EXPECT_EQ(S()->currentLineStyle.LineColor, 12) << "the host's own line is put back after its chooser";
  int after = 0;
  for (int i = 0; i < 30; ++i) {
    after += Set()[kHead + i * kRecord + 64] != 0;
    EXPECT_STRNE(reinterpret_cast<const char*>(Set() + kHead + i * kRecord), "Neu");
  }
  EXPECT_EQ(after, markers) << "the removed marker leaves no gap and no extra record";
}

// The width is changed in a dialog that ends with Cancel and is still written, so the widths do
// not depend on how the dialog is closed. The second opening shows 33, the menu item puts the
// built-in width back, and closing writes that one.
TEST_F(PlanMarkerCommandsTest, ListColumnWidthsAreKeptAndTheSystemMenuPutsTheBuiltInOnesBack) {
  using standin::ui::RunCode;
  auto width = [](HWND dialog) {
    return static_cast<int>(SendMessageA(GetDlgItem(dialog, 1651), LVM_GETCOLUMNWIDTH, 0, 0));
  };
  auto stored = [] {
    char value[32] = {0};
    GetPrivateProfileStringA("MarkeredList", "Button0", "", value, sizeof value,
                             "C:\\ZarvoWin32\\UserSettings\\UserList.ini");
    return std::string(value);
  };
  int builtIn = 0, reopened = 0, reset = 0;
  standin::ui::AnswerNextDialog("Markered_SetBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  builtIn = width(dialog);
                                  SendMessageA(GetDlgItem(dialog, 1651), LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(33, 0));
                                })});
  ExecuteMarkeredCommand(31724, Result);
  // Makes sure that 33 really differs from the built-in width, without which the later checks
  // would prove nothing.
  EXPECT_GT(builtIn, 33);
  EXPECT_EQ(stored(), "33") << "the widths are written when the dialog closes";
  standin::ui::AnswerNextDialog("Markered_SetBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  reopened = width(dialog);
                                  EXPECT_TRUE(standin::menus::ClickMenuItem(dialog, 1006));
                                  reset = width(dialog);
                                })});
  ExecuteMarkeredCommand(31724, Result);
  EXPECT_EQ(reopened, 33);
  EXPECT_EQ(reset, builtIn) << "system-menu item 1006 gives the built-in widths";
  EXPECT_EQ(stored(), std::to_string(builtIn));
}

// The history holds two names, Modul0 and Modul1. The typed name is added as Modul2, but the entry
// picked afterwards, index 1, is the one that becomes the marker's name, so the history and the
// chosen name are independent of each other.
TEST_F(PlanMarkerCommandsTest, TheNameBoxNamesTheMarkerFromItsHistory) {
  using standin::ui::ClickOn;
  using standin::ui::PickRow;
  using standin::ui::RunCode;
  using standin::ui::TypeText;
  const char* ini = "C:\\ZarvoWin32\\UserSettings\\Marker.ini";
  // Split after \xE1 because b is a hex digit and would otherwise belong to the escape.
  WritePrivateProfileStringA("Names", "Modul0", "K\xE1" "bel", ini);
  WritePrivateProfileStringA("Names", "Modul1", "Szerelt", ini);
  int markers = 0;
  for (int i = 0; i < 30; ++i) markers += Set()[kHead + i * kRecord + 64] != 0;
  Current(0);
  int beeps = Beeps(), beepsForMarker0 = -1;
  std::string shownInEdit;
  standin::ui::AnswerNextDialog(
      "Markered_SetBox", IDOK,
      {ClickOn(32115), RunCode([&](HWND) { beepsForMarker0 = Beeps(); }),  // marker 0 keeps its name
       PickRow(1651, markers), RunCode([](HWND) {
         standin::ui::AnswerNextDialog("Markered_NameBox", IDOK,
                                       {TypeText(102, "Neu"), ClickOn(2071), PickRow(102, 1)});
       }),
       ClickOn(32115), RunCode([&](HWND dialog) {
         char text[64] = {0};
         GetDlgItemTextA(dialog, 32111, text, sizeof text);
         shownInEdit = text;
       })});
  ExecuteMarkeredCommand(31724, Result);
  EXPECT_EQ(beepsForMarker0, beeps + 1);
  EXPECT_EQ(shownInEdit, "Szerelt") << "the picked history entry is the marker's name";
  char added[64] = {0};
  GetPrivateProfileStringA("Names", "Modul2", "", added, sizeof added, ini);
  EXPECT_STREQ(added, "Neu") << "the typed name joined the history";
  int found = -1, after = 0;
  for (int i = 0; i < 30; ++i) {
    after += Set()[kHead + i * kRecord + 64] != 0;
    if (strcmp(reinterpret_cast<const char*>(Set() + kHead + i * kRecord), "Szerelt") == 0) found = i;
  }
  ASSERT_GE(found, 0);
  EXPECT_EQ(Set()[kHead + found * kRecord + 64], markers + 1) << "the placeholder row became the marker";
  EXPECT_EQ(after, markers + 1);
}

// Checks what is painted and not what is stored: the list is redrawn, its drawing calls are
// recorded, and the colours of the filled areas tell the state of the rows. The mark cell turns
// green for marks on any page, since the current page 2 has none here.
TEST_F(PlanMarkerCommandsTest, ListRowsShowEachMarkersLookAndWhereItHasMarks) {
  using standin::ui::RunCode;
  Current(0);
  ond().page_marks[2] = 4;  // page 3 has marks of marker 0
  int rowStep = 0;
  std::vector<COLORREF> fills;
  std::vector<std::string> texts;
  size_t blits = 0;
  standin::ui::AnswerNextDialog("Markered_SetBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  HWND list = GetDlgItem(dialog, 1651);
                                  RECT first{}, second{};
                                  first.left = second.left = LVIR_BOUNDS;
                                  SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
                                  SendMessageA(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
                                  // The distance between the tops of two neighbouring rows is the
                                  // row height, free of the position of the header.
                                  rowStep = second.top - first.top;
                                  // Invalidating and updating makes the list paint at once, so the
                                  // recording below has a complete picture and does not wait for
                                  // the next message.
                                  InvalidateRect(list, nullptr, TRUE);
                                  UpdateWindow(list);
                                  const standin::gdi::DisplayList painted = standin::gdi::WindowPainting(list);
                                  for (const standin::gdi::DrawOp& op : painted.ops) {
                                    if (op.call == standin::gdi::Call::FillRect) fills.push_back(op.brush.color);
                                    if (op.call == standin::gdi::Call::BitBlt) ++blits;
                                  }
                                  texts = standin::gdi::Texts(painted);
                                })});
  ExecuteMarkeredCommand(31724, Result);
  EXPECT_EQ(rowStep, 36);
  auto filled = [&](COLORREF c) { return std::find(fills.begin(), fills.end(), c) != fills.end(); };
  EXPECT_TRUE(filled(RGB(0, 0, 127))) << "the current marker's row is selected";
  EXPECT_TRUE(filled(RGB(232, 232, 232))) << "marker 1's name cell is shaded";
  EXPECT_TRUE(filled(RGB(196, 197, 196))) << "the placeholder row";
  EXPECT_TRUE(filled(RGB(0, 192, 0))) << "marker 0 has marks on another page";
  EXPECT_GT(blits, 0u) << "the outline images of the strip";
  std::string placeholderText = "<";
  {
    char t254[64] = {0};
    // The word comes from the string table, as in the dialog, so the check does not depend on the
    // language of the table.
    VrSysString(254, t254, sizeof t254);
    placeholderText += std::string(t254) + ">";
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), placeholderText), texts.end()) << placeholderText;
}

// The marker to move is the current one, so byte 6 is set to 4 first. Target 0 is raised to
// position 2, because the first two places are fixed. Positions count from 0 and stored places
// from 1, so the moved marker gets 3, marker 2 shifts from 3 to 4 and marker 1 keeps 2.
TEST_F(PlanMarkerCommandsTest, DraggedMarkerNeverPassesTheFirstTwo) {
  unsigned char set[4837];
  memcpy(set, Set(), sizeof set);
  unsigned char* fifth = set + kHead + 4 * kRecord;
  strcpy(reinterpret_cast<char*>(fifth), "Fifth");
  fifth[64] = 5;
  set[6] = 4;
  EXPECT_EQ(HubrixMoveListMarker(set, 0), 1);
  EXPECT_EQ(fifth[64], 3) << "position 2";
  EXPECT_EQ(set[kHead + 2 * kRecord + 64], 4);
  EXPECT_EQ(set[kHead + 1 * kRecord + 64], 2);
}

// 32101 leaves the plan without a current marker and 32102 brings one back. In between the list
// holds a single row with a message, and picking that row must not choose anything, because there
// is no marker behind it. The former marker is remembered, so 32102 returns to marker 2.
TEST_F(PlanMarkerCommandsTest, WithoutACurrentMarkerTheListSaysSoAndTheMenuNamesTheMarker) {
  using standin::ui::ClickOn;
  using standin::ui::PickRow;
  using standin::ui::RunCode;
  Current(2);
  std::vector<COLORREF> fills, textColours;
  std::vector<std::string> texts;
  int rows = -1;
  std::string editAfterPick, editAgain, menuText;
  standin::ui::AnswerNextDialog(
      "Markered_SetBox", IDCANCEL,
      {ClickOn(32101), RunCode([&](HWND dialog) {
         HWND list = GetDlgItem(dialog, 1651);
         rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
         InvalidateRect(list, nullptr, TRUE);
         UpdateWindow(list);
         const standin::gdi::DisplayList painted = standin::gdi::WindowPainting(list);
         for (const standin::gdi::DrawOp& op : painted.ops) {
           if (op.call == standin::gdi::Call::FillRect) fills.push_back(op.brush.color);
           // Colours are collected for the calls that draw text, in painting order, so an index in
           // the list of texts also finds the colour of that text.
           if (!op.text.empty()) textColours.push_back(op.textColor);
         }
         texts = standin::gdi::Texts(painted);
       }),
       PickRow(1651, 0), RunCode([&](HWND dialog) { editAfterPick = EditText(dialog); }),  // the row is no marker
       ClickOn(32102), RunCode([&](HWND dialog) {
         editAgain = EditText(dialog);
         standin::ui::Step step;
         step.kind = standin::ui::StepKind::Menu;
         // Answer 0 closes the menu without a command. The test wants only the item texts, which
         // can be read afterwards.
         step.answer = 0;
         standin::ui::Queue(step);
         SendMessageA(GetDlgItem(dialog, 1651), WM_RBUTTONDOWN, 0, MAKELPARAM(1, 30000));
         for (const std::string& t : standin::gdi::Texts(standin::menus::LastShownMenu())) menuText += t + "|";
       })});
  ExecuteMarkeredCommand(31724, Result);
  EXPECT_EQ(rows, 1) << "one row stands for the empty list";
  char empty[128] = {0};
  VrSysString(1659, empty, sizeof empty);
  // An empty string here would make the search below meaningless, so the test stops first.
  ASSERT_STRNE(empty, "");
  auto at = std::find(texts.begin(), texts.end(), std::string(empty));
  ASSERT_NE(at, texts.end()) << empty;
  EXPECT_EQ(textColours.at(static_cast<size_t>(at - texts.begin())), RGB(255, 0, 0)) << "in red";
  EXPECT_NE(std::find(fills.begin(), fills.end(), RGB(192, 192, 192)), fills.end()) << "on light grey";
  EXPECT_EQ(editAfterPick, "<Jel\xF6letlen>") << "picking the empty-list row chooses no marker";
  EXPECT_EQ(editAgain, Name(2)) << "choosing a current marker again brings back the former one";
  EXPECT_NE(menuText.find("'Jel\xF6l\xE9s....' oszlop"), std::string::npos) << menuText;
  EXPECT_EQ(menuText.find("Igen"), std::string::npos) << menuText;
  // The menu and the message boxes could get this caption from the same string table. The menu has
  // to do without it, while entry 1640 must still give it to the boxes.
  char yes[32] = {0};
  VrSysString(1640, yes, sizeof yes);
  EXPECT_STREQ(yes, "Igen") << "the message boxes keep their yes caption";
}

// The name typed for the new marker is already that of marker 1. Choosing another row takes the
// name over, and at that point it is refused. As the new marker has no old name to return to, it
// gets one made from its record number counted from 1: record 4, for example, would be called
// number 5.
TEST_F(PlanMarkerCommandsTest, ARefusedNameOfANewMarkerBecomesANameOfItsOwn) {
  using standin::ui::PickRow;
  using standin::ui::RunCode;
  using standin::ui::TypeText;
  int markers = 0;
  for (int i = 0; i < 30; ++i) markers += SequenceOf(i) != 0;
  Current(0);
  const std::string taken = Name(1);
  standin::ui::ClearEvents();
  std::string edit;
  standin::ui::AnswerNextDialog(
      "Markered_SetBox", IDOK,
      {PickRow(1651, markers), TypeText(32111, taken), RunCode([&](HWND dialog) {
         // Another row chosen while the name edit keeps the focus (the keyboard in the list).
         LVITEMA state{};
         state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
         SendMessageA(GetDlgItem(dialog, 1651), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
         edit = EditText(dialog);
       })});
  ExecuteMarkeredCommand(31724, Result);
  EXPECT_EQ(MessageBoxes(), 1) << "the name is refused once";
  EXPECT_EQ(edit, Name(0)) << "the chosen row is current";
  int fresh = -1;
  for (int i = 0; i < 30; ++i)
    if (Name(i).rfind("<\xDAj ", 0) == 0) fresh = i;
  ASSERT_GE(fresh, 0) << "the new marker keeps a name";
  EXPECT_EQ(Name(fresh), "<\xDAj " + std::to_string(fresh + 1) + ".>");
  EXPECT_EQ(SequenceOf(fresh), markers + 1);
  int named = 0;
  // The taken name has to be found once, at marker 1, since markers are told apart by their names,
  // for example when a template is merged.
  for (int i = 0; i < 30; ++i) named += Name(i) == taken;
  EXPECT_EQ(named, 1);
}

// The column decides the action: 0 edits the name, 1 switches the outline and 2 opens the line
// chooser. Each case starts with the outline on, so a final bit of 0 shows that it was switched,
// and 1 that it was left alone.
TEST_F(PlanMarkerCommandsTest, DoubleClickActsByColumnWhileThePlanIsWritable) {
  using standin::ui::RunCode;
  struct Case {
    int marker, column, writable;
    int outline, beeps;  // the marker's outline bit afterwards, beeps
    const char* why;
  } cases[] = {
      {2, 1, 1, 0, 0, "the outline column switches the outline"},
      {2, 1, 0, 1, 0, "nothing while the plan is not writable"},
      {0, 0, 1, 1, 1, "markers 0 and 1 keep their names"},
      {2, 2, 1, 1, 0, "the line column with the outline on opens the line chooser"},
  };
  for (const Case& c : cases) {
    OutLine(c.marker, 1);
    Current(c.marker);
    host->plan_writable = c.writable;
    const int before = Beeps();
    int position = -1;
    // OK is greyed while nothing changed.
    standin::ui::AnswerNextDialog("Markered_SetBox", c.outline == 1 ? IDCANCEL : IDOK, {RunCode([&](HWND dialog) {
                                    // Looks for the row by the marker number in its data, because
                                    // the row of a marker depends on its place in the list and not
                                    // on its record.
                                    for (int p = 0; p < 30 && position < 0; ++p)
                                      if (RowData(dialog, p) == c.marker) position = p;
                                    DoubleClick(dialog, position, c.column);
                                  })});
    ExecuteMarkeredCommand(31724, Result);
    int outline = 0;
    memcpy(&outline, Set() + kHead + c.marker * kRecord + 65, 4);
    EXPECT_EQ(outline & 1, c.outline) << c.why;
    EXPECT_EQ(Beeps() - before, c.beeps) << c.why;
  }
  // The second case left other values behind in the host and the markers, so the last check sets
  // its own: writable, marker 2 current, its outline off.
  host->plan_writable = 1;
  Current(2);
  OutLine(2, 0);
  const int before = Beeps();
  standin::ui::AnswerNextDialog("Markered_SetBox", IDCANCEL,
                                {RunCode([&](HWND dialog) { DoubleClick(dialog, 2, 2); })});
  ExecuteMarkeredCommand(31724, Result);
  EXPECT_EQ(Beeps() - before, 1) << "the line column with the outline off beeps";
}

// Both edits type the same name. The first renames marker 2, which makes the name taken, and so
// the second, on marker 3, is refused. Unlike a new marker, marker 3 has an old name and gets it
// back.
TEST_F(PlanMarkerCommandsTest, NamesAreEditedInPlaceAndATakenNameIsRefused) {
  using standin::ui::RunCode;
  host->plan_writable = 1;
  Current(2);
  const std::string third = Name(3);
  standin::ui::ClearEvents();
  std::string editAfter;
  standin::ui::AnswerNextDialog(
      "Markered_SetBox", IDOK,
      {RunCode([&](HWND dialog) {
         // The typing is queued first, because the double click on the next line does not return
         // before the editor is closed. Only then can the name edit be read.
         TypeInPlace("Sz\xE9tszerelt", VK_RETURN);
         DoubleClick(dialog, 2, 0);
         editAfter = EditText(dialog);
       }),
       RunCode([&](HWND dialog) {
         TypeInPlace("Sz\xE9tszerelt", VK_RETURN);  // marker 3 takes marker 2's new name
         DoubleClick(dialog, 3, 0);
       })});
  ExecuteMarkeredCommand(31724, Result);
  EXPECT_EQ(Name(2), "Sz\xE9tszerelt") << "the edited name is the marker's";
  EXPECT_EQ(Name(3), third) << "a taken name gives the old one back";
  EXPECT_EQ(MessageBoxes(), 1) << "the taken name is refused once";
  EXPECT_EQ(editAfter, "Sz\xE9tszerelt") << "the editor's text reaches the name edit";
  int fresh = 0;
  for (int i = 0; i < 30; ++i) fresh += Name(i).rfind("<\xDAj ", 0) == 0;
  EXPECT_EQ(fresh, 0) << "the list's placeholder row stays unnamed";
}

// A fifth marker is added behind the four built-in ones, so there is a row that may be dragged.
// Dropped on row 0 it stops at row 2, behind the two fixed markers, and dropped outside it is
// removed. The places of the others then run from 1 to 4 again.
TEST_F(PlanMarkerCommandsTest, DraggedRowsMoveWithinTheListAndLeaveItOutsideIt) {
  using standin::ui::RunCode;
  Name(4, "Fifth");
  Sequence(4, 5);
  Current(4);
  LPARAM atTwo = -1, atZero = -1;
  bool dragOfMarker0 = true;
  int rowsBefore = 0, rowsAfter = 0;
  standin::ui::AnswerNextDialog(
      "Markered_SetBox", IDOK,
      {RunCode([&](HWND dialog) {
         rowsBefore = static_cast<int>(SendMessageA(GetDlgItem(dialog, 1651), LVM_GETITEMCOUNT, 0, 0));
         DragRow(dialog, 4, 0);
         // The row data is read between the two drags, because the second one removes the marker,
         // and its row 2 then shows another.
         atTwo = RowData(dialog, 2);
         atZero = RowData(dialog, 0);
         DragRow(dialog, 2, -1);  // out of the list: removed
         rowsAfter = static_cast<int>(SendMessageA(GetDlgItem(dialog, 1651), LVM_GETITEMCOUNT, 0, 0));
         LVITEMA state{};
         state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
         SendMessageA(GetDlgItem(dialog, 1651), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
         // The drag is begun by hand here and not with DragRow, since the state has to be read
         // between the begin and the release. For marker 0 no drag may be active at that point.
         NMLISTVIEW begin{};
         begin.hdr.hwndFrom = GetDlgItem(dialog, 1651);
         begin.hdr.idFrom = 1651;
         begin.hdr.code = LVN_BEGINDRAG;
         begin.iItem = 0;
         SendMessageA(dialog, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&begin));
         dragOfMarker0 = IsListControlDragActive() != 0;
         SendMessageA(dialog, WM_LBUTTONUP, 0, 0);
       })});
  ExecuteMarkeredCommand(31724, Result);
  EXPECT_EQ(atTwo, 4) << "dropped on the first row, it goes to position 2";
  EXPECT_EQ(atZero, 0);
  EXPECT_EQ(rowsAfter, rowsBefore - 1) << "dropped outside the list, it is removed";
  EXPECT_FALSE(dragOfMarker0) << "markers 0 and 1 are not dragged";
  for (int i = 0; i < 30; ++i) EXPECT_NE(Name(i), "Fifth");
  // Removing the marker from row 2 has to close the gap it left, so markers 0 to 3 have their
  // former places 1 to 4.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SequenceOf(i), i + 1) << i;
}

}  // namespace
}  // namespace hubrixtest
