// What Drawcore does for the host around the records: file names, the message line and boxes, the
// redraw with its callback slots, the display list, and the all-page text search protocol.

#include <string.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "fixture.h"
#include "standin/debug_output.h"
#include "standin/call_log.h"
#include "standin/ui_script.h"

namespace {

using dctest::DrawcoreTest;
using dctest::WriteLine;
using dctest::WriteText;

TEST_F(DrawcoreTest, ResourceHelpAndDriveNamesFollowTheHostRecord) {
  strcpy(host->install_root, "D:\\");
  strcpy(host->second_language_code, "Eng");
  char out[260];
  const int n = SetSystemRcName("\\ZarvoWin32\\Strovan\\Schemora", out, 260);
  EXPECT_STREQ(out, "D:\\ZarvoWin32\\Strovan\\SchemoraEngRc.dll");
  EXPECT_EQ(n, (int)strlen(out));
  char small[40];
  SetSystemRcName("\\ZarvoWin32\\Strovan\\Hubrix", small, 37);
  EXPECT_STREQ(small, "\\ZarvoWin32\\Strovan\\HubrixEngRc.dll") << "without the root when that is too long";
  EXPECT_EQ(SetSystemRcName("\\ZarvoWin32\\Strovan\\Hubrix", small, 12), 0);
  EXPECT_STREQ(small, "") << "a name that does not fit leaves an empty buffer";

  SetSystemHelpName("Logical", out, 260);
  EXPECT_STREQ(out, "D:\\ZarvoWin32\\Strovan\\Help\\LogicalEng.chm");
  InsertDriveName("\\ZarvoWin32\\Strovan\\Printel.dll", out, 260);
  EXPECT_STREQ(out, "D:\\ZarvoWin32\\Strovan\\Printel.dll");
  EXPECT_EQ(InsertDriveName("\\ZarvoWin32\\QmSymbl.dat", out, 10), 0);

  int value = 0;
  EXPECT_EQ(UserState_Int("WindowSize", "Top", "%i", 7, &value, 0, 0, 100), 0);
  EXPECT_EQ(value, 7) << "a missing key reads its default";
  value = 500;
  UserState_Int("WindowSize", "Top", "%i", 0, &value, 1, 0, 100);
  UserState_Int("WindowSize", "Top", "%i", 0, &value, 0, 0, 100);
  EXPECT_EQ(value, 100) << "kept clamped";
}

TEST_F(DrawcoreTest, TheMessageLineShowsTheFreeTextAndBoxesGoThroughTheUiScript) {
  SetMessageText("Pick the first corner");
  MessageLine(32000, nullptr);
  EXPECT_EQ(drawcore::CurrentMessageLine(), "Pick the first corner");

  standin::ui::AnswerNextBox(IDYES);
  EXPECT_EQ(BaseMessageBox(nullptr, "Delete the page?", "Brinvexo STROVAN V10.1", 36), IDYES);

  // The host's message 52 names the library; the caller's text is never read as a format.
  standin::ui::ClearEvents();
  BoxQuestion(52, "Confix%s%n.dll", 0);
  const std::vector<standin::ui::Event> events = standin::ui::Events();
  ASSERT_FALSE(events.empty());
  EXPECT_NE(events.back().name.find("cannot be loaded: Confix%s%n.dll"), std::string::npos) << events.back().name;

  // Over a window: id -1 shows the caller's text alone (no format read), a message id fills it in.
  standin::ui::ClearEvents();
  BoxQuestionHwnd(nullptr, -1, "Line one\nline %s two", 0);
  BoxQuestionHwnd(nullptr, 52, "Confix.dll", 0);
  const std::vector<standin::ui::Event> over = standin::ui::Events();
  ASSERT_EQ(over.size(), 2u);
  EXPECT_EQ(over[0].name, "Line one\nline %s two");
  EXPECT_NE(over[1].name.find("cannot be loaded: Confix.dll"), std::string::npos) << over[1].name;
}

TEST_F(DrawcoreTest, ABoxMovedToAPointStaysOnTheScreen) {
  const LONG left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const LONG right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const SIZE size{200, 100};
  POINT p{right + 500, top - 50};
  MoveDialogBoxToPoint(&p, &size);
  EXPECT_EQ(p.x, right - 200);
  EXPECT_EQ(p.y, top);
  POINT inside{left + 10, top + 10};
  MoveDialogBoxToPoint(&inside, &size);
  EXPECT_EQ(inside.x, left + 10) << "a box that fits stays where it is";
}

TEST_F(DrawcoreTest, AWindowBesideAPointGoesToThePointsOtherSideAtTheAreasEdge) {
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 120, 60, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  const RECT area{100, 100, 700, 500};
  struct Case {
    POINT at;
    POINT expected;
    const char* why;
  };
  const Case cases[] = {
      {{200, 200}, {204, 204}, "room to the right and below"},
      {{650, 200}, {526, 204}, "past the right edge: left of the point"},
      {{200, 480}, {204, 416}, "past the bottom: above the point"},
      {{50, 50}, {100, 100}, "kept inside the area"},
  };
  for (const Case& c : cases) {
    DlgWindowSizeMove(window, 4, 4, &c.at, &area);
    RECT r{};
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, c.expected.x) << c.why;
    EXPECT_EQ(r.top, c.expected.y) << c.why;
    EXPECT_EQ(r.right - r.left, 120) << "the size is kept: " << c.why;
  }
  DestroyWindow(window);
}

struct SlotCalls {
  int page = 0, hook = 0, rubber = 0;
  HDC hookDc = nullptr;
  size_t itemsBeforeHook = 0;
} calls;
void PageRedraw(HDC) {
  ++calls.page;
  const DrawPoint pts[2] = {{0, 0}, {1, 1}};
  SetWriteLayer(9);
  SetLine(nullptr, 2, pts);
  LineDraw(0);
}
void RedrawHook(HDC dc) {
  ++calls.hook;
  calls.hookDc = dc;
  calls.itemsBeforeHook = drawcore::DisplayList().size();
}
void RubberRedraw() { ++calls.rubber; }
void NoStep() {}

TEST_F(DrawcoreTest, WindowRedrawPaintsTheVisibleLayersAndCallsTheRedrawSlots) {
  sizes().layerStates[4 - 1] = 0;  // hidden
  sizes().layerStates[2 - 1] = 2;  // background
  WriteLine({{0, 0}, {10, 0}}, 1);
  WriteLine({{0, 5}, {10, 5}}, 2);
  WriteText("hidden", {0, 0}, 4);
  calls = SlotCalls();
  host->page_redraw_callback = &PageRedraw;
  host->redraw_hook = &RedrawHook;
  host->rubber_redraw_callback = &RubberRedraw;
  // A preview lends its window's context to the host for the redraw: the hook gets that one.
  HDC lent = reinterpret_cast<HDC>(0x5150);
  host->drawing_dc = lent;
  const int redraws = drawcore::DisplayListRedraws();
  WindowRedraw();
  EXPECT_EQ(drawcore::DisplayListRedraws(), redraws + 1) << "a repaint starts the list anew";
  EXPECT_EQ(calls.page, 1);
  EXPECT_EQ(calls.hook, 1);
  EXPECT_EQ(calls.hookDc, lent);
  EXPECT_EQ(calls.itemsBeforeHook, 4u) << "the hook draws after the records and the page overlay";
  EXPECT_EQ(calls.rubber, 0) << "the rubber-band slot only while a command runs";
  const std::vector<drawcore::DisplayItem> list = drawcore::DisplayList();
  ASSERT_EQ(list.size(), 4u) << "frame, two visible lines, the overlay's line";
  EXPECT_EQ(list[0].op, drawcore::DisplayOp::Frame);
  EXPECT_EQ(list[2].light, 2) << "a background layer in background colours";
  EXPECT_EQ(list[3].layer, 9);

  ProcessClear();
  ProcessItem(&NoStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
  ScreenOFF();
  WindowRedraw();
  EXPECT_EQ(calls.rubber, 1);
  // The screen switch is for the direct drawing of single items (a paste drawn on the screen only
  // is bracketed by ScreenON and ScreenOFF); a full repaint comes from the virtual image and shows.
  ASSERT_FALSE(drawcore::DisplayList().empty()) << "a repaint reaches the screen even while it is off";
  EXPECT_EQ(drawcore::DisplayList()[0].op, drawcore::DisplayOp::Frame);
  ScreenON();
}

TEST_F(DrawcoreTest, TheViewMapsBetweenDrawingAndScreen) {
  sizes().originX = 0;
  sizes().originY = 0;
  sizes().sheetWidth = 400;
  sizes().sheetHeight = 300;
  settings().viewRect[0] = 0;
  settings().viewRect[2] = 800;
  settings().viewRect[3] = 600;
  SetDrawingSize();
  EXPECT_DOUBLE_EQ(+settings().unitsPerPixel, 0.5);
  POINT p;
  PointFromUserToSreen(100, 50, &p);
  EXPECT_EQ(p.x, 200);
  EXPECT_EQ(p.y, 500);
  double x = 0, y = 0;
  PointFromSreenToUser(&p, &x, &y);
  EXPECT_DOUBLE_EQ(x, 100);
  EXPECT_DOUBLE_EQ(y, 50);
}

// The view comes from the host's state file and may hold anything: a rectangle across the whole
// int range, an empty or reversed one, a window of infinities or NaN. The scale stays a finite
// positive number (1 where the view gives none), and the mappings stay in the int range.
TEST_F(DrawcoreTest, AViewOfAnyStoredValuesGivesAFiniteScale) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Case {
    int32_t left, right;
    double low, high;
    double expected;  // units per pixel
    const char* why;
  };
  const Case kCases[] = {
      {0, 800, 0, 400, 0.5, "an ordinary view"},
      {INT32_MIN, INT32_MAX, 0, 400, 400 / 4294967295.0, "the rectangle spans the int range"},
      {INT32_MAX, INT32_MIN, 0, 400, 1, "a reversed rectangle"},
      {100, 100, 0, 400, 1, "an empty rectangle"},
      {0, 800, -inf, inf, 1, "an infinite window"},
      {0, 800, 0, nan, 1, "a NaN window"},
      {0, INT32_MAX, 0, 1e-300, 1, "a scale whose inverse overflows"},
  };
  for (const Case& c : kCases) {
    settings().viewRect[0] = c.left;
    settings().viewRect[2] = c.right;
    settings().viewWindowMin = {c.low, c.low};
    settings().viewWindowMax = {c.high, c.high};
    ViewSet();
    EXPECT_DOUBLE_EQ(+settings().unitsPerPixel, c.expected) << c.why;
    EXPECT_TRUE(std::isfinite(+settings().magnification) && settings().magnification > 0) << c.why;
  }

  // A point far off a view at the end of the int range maps to the end of the range, not past it.
  settings().viewRect[0] = INT32_MIN;
  settings().viewRect[2] = INT32_MAX;
  settings().viewRect[3] = INT32_MAX;
  settings().viewWindowMin = {0, 0};
  settings().viewWindowMax = {1, 1};
  ViewSet();
  POINT p;
  PointFromUserToSreen(1e300, -1e300, &p);
  EXPECT_EQ(p.x, INT32_MAX);
  EXPECT_EQ(p.y, INT32_MAX);
  PointFromUserToSreen(nan, 0, &p);
  EXPECT_EQ(p.x, 0);
  p = {INT32_MAX, INT32_MIN};
  double x = 0, y = 0;
  PointFromSreenToUser(&p, &x, &y);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

// A language code goes into file names: one that is no plain name of letters gives the default,
// never a path out of the installation folder, and the debug output says so.
TEST_F(DrawcoreTest, ANameIsNeverBuiltFromACodeThatIsNoLanguageCode) {
  strcpy(host->install_root, "C:\\");
  char out[260];
  for (const char* code : {"../../../x/y", "Hu n", "", "Hun.", "..\\x", "Magyarul-ez-hosz"}) {
    strncpy(host->second_language_code, code, sizeof host->second_language_code - 1);
    standin::TakeDebugOutput();
    SetSystemRcName("\\ZarvoWin32\\Strovan\\Hubrix", out, sizeof out);
    EXPECT_STREQ(out, "C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll") << code;
    const std::vector<std::string> notes = standin::TakeDebugOutput();
    ASSERT_EQ(notes.size(), 1u) << code;
    EXPECT_NE(notes[0].find("Language code refused"), std::string::npos) << notes[0];
  }
  strcpy(host->second_language_code, "Rus");
  SetSystemHelpName("Logical", out, sizeof out);
  EXPECT_STREQ(out, "C:\\ZarvoWin32\\Strovan\\Help\\LogicalRus.chm") << "a code of letters is taken as it is";
  EXPECT_TRUE(standin::TakeDebugOutput().empty());
}

// A module's side of the all-page text search: it hands every text to Drawcore's texts list and,
// in the replace mode, writes back the texts Drawcore marked, with Drawcore's replacement.
DrawingSettingsBlock* g_settings = nullptr;
std::vector<int> modes;
int shown = 0;

int PageCallback(HWND, int mode) {
  modes.push_back(mode);
  DrawingSettingsBlock& s = *g_settings;
  if (mode == 0 || mode == 1) {
    rewind_record();
    for (int t; (t = next_record(DC_WALK_ALL, 1)) != 0;) {
      if (t != DC_REC_TEXT) continue;
      record_data_read(t);
      TextsElemListaAdd(1, get_record_layer(), get_record_adress(DC_ADDRESS_CURRENT), s.elementText,
                        s.elementTextLength, &s.elementTextStyle, &s.elementTextPoint, 1, 2, 1);
    }
  }
  if (mode == 2) {
    DrawTextsElement* e = new DrawTextsElement;
    for (int i = 0;; ++i) {
      SetNextTextsElem(i);
      if (!GetNextTextsElem(e)) break;
      if (!(e->flags & DC_TEXT_REPLACE)) continue;
      SetIndentJel(e->address);
      ChangeTextBlokkChars();
      SetNextTextsElem(i);
      GetNextTextsElem(e);
      record_data_read(DC_REC_TEXT);
      DeleteNextRecord();
      SetText(&s.elementTextStyle, (int)strlen(e->replacement), &s.elementTextPoint, e->replacement);
      record_write(DC_REC_TEXT);
    }
    delete e;
  }
  return 1;
}

int ShowCallback(DrawTextsElement* e, int isText) {
  if (isText && std::string(e->text) == "-K1 motor") ++shown;
  return ShowSearcedText(e->address, 0);
}

TEST_F(DrawcoreTest, TextSearchAndReplaceRunThroughTheModulesPageCallback) {
  g_settings = &settings();
  WriteText("-K1 motor", {0, 0});
  WriteText("-K2", {0, 5});
  DrawcoreSetTextSearch("k1", "Q7");
  EXPECT_EQ(TextSearchSTROVAN(&PageCallback, &ShowCallback, 0), 1);
  EXPECT_EQ(shown, 1) << "the first hit is shown";
  EXPECT_EQ(TextReplaceingSTROVAN(&PageCallback, 0, 1), 1);
  EXPECT_EQ(modes, (std::vector<int>{0, 1, 2}));
  std::vector<std::string> texts;
  rewind_record();
  while (next_record(DC_WALK_ALL, 1)) {
    record_data_read(DC_REC_TEXT);
    texts.push_back(settings().elementText);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"-Q7 motor", "-K2"})) << "rewritten in place, where it stood";
}

TEST_F(DrawcoreTest, TheDesignationListKeepsEachEntryOnce) {
  EXPECT_EQ(DesignationElemListaAdd(2, 100, 0), 1);
  EXPECT_EQ(DesignationElemListaAdd(2, 100, 0), 0) << "already there";
  EXPECT_EQ(DesignationElemListaAdd(5, 7, 0), 1);
  EXPECT_EQ(GetDesignationElemNumber(), 2);
  int kind = 0, value = 0;
  ASSERT_EQ(GetNextDesignationElem(&kind, &value), 1);
  DesignationElemListaDelete();
  ASSERT_EQ(GetNextDesignationElem(&kind, &value), 1);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(GetNextDesignationElem(&kind, &value), 0);
  EXPECT_EQ(GetDesignationElemNumber(), 1);
  EXPECT_EQ(DesignationElemListaAdd(5, 7, 1), 1) << "removed";
  EXPECT_EQ(GetDesignationElemNumber(), 0);
}

}  // namespace

namespace {

TEST_F(DrawcoreTest, TheSystemInitialisationResetsTheDrawingSettingsAndKeepsTheSizes) {
  host->drawing_settings->viewWindowMin = {1.0, 2.0};
  host->drawing_settings->gridStepX = 9.0;
  host->drawing_size->drawingScale = 0.5;
  standin::ClearCallLog();
  DrawSystemInit();
  EXPECT_EQ(host->drawing_settings->viewWindowMin.x, -13.0);
  EXPECT_EQ(host->drawing_settings->gridStepX, 5.0);
  EXPECT_EQ(host->drawing_size->drawingScale, 0.5) << "the drawing-size block is left alone";
  const std::vector<std::string> calls = standin::CallLog();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "DrawSystemInit"), calls.end());
}

}  // namespace

// An example is painted into its control: the view window is mapped onto the control's client
// area (centred, its proportions kept) while it paints, so every point lands inside the control;
// the sheet's view comes back after.
TEST_F(DrawcoreTest, AnExampleIsPaintedInsideItsControl) {
  HWND dialog = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr);
  HWND control = CreateWindowExA(0, "STATIC", "", WS_CHILD, 10, 10, 165, 179, dialog,
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(1673)), nullptr, nullptr);
  ASSERT_NE(control, nullptr);
  const DrawingSettingsBlock before = settings();
  DrawingDataAdress(0);
  ASSERT_TRUE(WriteLine({{-10, -10}, {10, 10}}));
  ASSERT_TRUE(WriteLine({{-10, 10}, {10, -10}}));
  settings().viewWindowMin = DrawPoint{-10, -10};
  settings().viewWindowMax = DrawPoint{10, 10};
  ExamplePaint(dialog, 1673, 0);
  int points = 0;
  for (const drawcore::DisplayItem& i : drawcore::DisplayList()) {
    if (i.control != 1673) continue;
    for (const POINT& p : i.screen) {
      ++points;
      EXPECT_TRUE(p.x >= 0 && p.x <= 165 && p.y >= 0 && p.y <= 179) << p.x << ", " << p.y;
    }
  }
  EXPECT_EQ(points, 4);
  EXPECT_EQ(memcmp(settings().viewRect, before.viewRect, sizeof before.viewRect), 0) << "the sheet's view is back";
  EXPECT_EQ(settings().unitsPerPixel, before.unitsPerPixel);
  DrawingDataAdress(1);
  DestroyWindow(dialog);
}
