// Example windows: the hover preview over a picture cell (timer, popup, keys, zoom settings, the
// drawing through the secondary store) and the embedded example that borrows the host's view.
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin/clock.h>

#include "common/base/user_ini.h"
#include "common/lists/example_window.h"
#include "lists_fixture.h"

namespace {

using namespace common::example;

constexpr int kPictureId = 1700;
constexpr int kPlaceholderId = 1673;

// What the callbacks saw. They are plain function pointers without a context argument, so their
// results go through the static object behind S(), which SetUp resets for each test.
struct Seen {
  std::vector<int> commands;      // WM_COMMAND ids the owner received
  std::vector<std::string> draws; // "record switch cell"
  DrawPoint worldMin{}, worldMax{};
  int fits = 0;
  int boxDraws = 0;
};
Seen& S() {
  static Seen seen;
  return seen;
}

// Copies the world window while the drawing runs, because the popup puts the host's window back
// afterwards and the values could not be read later.
void HoverDraw(int record, int drawSwitch, int cell) {
  S().draws.push_back(std::to_string(record) + " " + std::to_string(drawSwitch) + " " + std::to_string(cell));
  const DrawingSettingsBlock* s = common::Module().host->drawing_settings;
  S().worldMin = s->viewWindowMin;
  S().worldMax = s->viewWindowMax;
}

// Writes the view as min x, min y, max x, max y, here 100 by 50 units, and counts how often a fit
// was asked for.
void BoxFit() {
  S().fits += 1;
  double* v = BoxExample().view;
  v[0] = 0;
  v[1] = 0;
  v[2] = 100;
  v[3] = 50;
}
void BoxDraw() { S().boxDraws += 1; }

class ExampleWindowTest : public liststest::ListsFixture {
 protected:
  // Puts the static states back to their defaults before the dialog exists, so that no popup, zoom
  // or borrowed view of an earlier test carries over.
  void SetUp() override {
    ListsFixture::SetUp();
    S() = Seen();
    Hover() = HoverState();
    BoxExample() = BoxExampleState();
    SYSTEMTIME day = {2026, 5, 0, 4, 9, 0, 0, 0};
    // Sets the clock by hand, so the hover timer expires when a test advances the time and not by
    // real waiting; TearDown lets the clock run again.
    ZarvoClockSet(&day);
    host->tooltip_delay = 400;
    // The host is given the address of a variable, not a window. The tests read hostViewWindow to
    // see which window the host draws into at the moment.
    host->command_window = &hostViewWindow;
    hostViewWindow = mainWindow;
    // Plays the owner of both example windows: passes the hover timer on with HoverDraw, records
    // command ids, and gives the borrowed view back when the dialog is destroyed.
    liststest::DialogHook() = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) {
      if (message == WM_TIMER && wParam == kExampleHoverTimer) ShowExampleWindowOnTimer(dialog, HoverDraw);
      if (message == WM_COMMAND) S().commands.push_back(LOWORD(wParam));
      if (message == WM_DESTROY) DestroyBoxExampleWindow();
    };
    MakeDialog({Control("STATIC", kPictureId, WS_VISIBLE, 10, 10, 40, 40),
                Control("STATIC", kPlaceholderId, WS_VISIBLE, 60, 10, 120, 80)});
    picture = GetDlgItem(dialog, kPictureId);
  }

  // An open popup goes first, while the clock and the fixture it depends on are still set up.
  void TearDown() override {
    if (Hover().popup) DestroyWindow(Hover().popup);
    ZarvoClockRun();
    ListsFixture::TearDown();
  }

  // Rests the cursor on the picture and lets the hover delay pass.
  void RestOnPicture(int cell = 3, int record = 17) {
    // The cursor must stand still before tracking starts. Advancing by exactly the 400 of
    // tooltip_delay makes the timer due, and Pump delivers its message.
    SetCursorPos(200, 150);
    TrackExampleWindowHover(dialog, picture, cell, record);
    ZarvoClockAdvance(400);
    Pump();
  }

  // Needs an open popup; after Escape or a click the handle is null, so RestOnPicture has to come
  // first again.
  void Key(WPARAM key) { SendMessageA(Hover().popup, WM_KEYDOWN, key, 0); }

  HWND picture = nullptr;
  HWND hostViewWindow = nullptr;
};

TEST_F(ExampleWindowTest, RestingOnACellOpensThePopupAndMovingOnePixelClosesIt) {
  SetCursorPos(200, 150);
  TrackExampleWindowHover(dialog, picture, 3, 17);
  ZarvoClockAdvance(399);
  Pump();
  EXPECT_EQ(Hover().popup, nullptr) << "not before the hover delay";
  ZarvoClockAdvance(1);
  Pump();
  ASSERT_NE(Hover().popup, nullptr);
  RECT p, popup;
  GetWindowRect(picture, &p);
  GetWindowRect(Hover().popup, &popup);
  // The half width is cut to a whole pixel before doubling: a picture 60 pixels wide gives 99
  // (from 99.6) and a popup of 198, not 199.
  const int half = static_cast<int>((p.right - p.left) * 1.66);
  EXPECT_EQ(popup.right - popup.left, 2 * half) << "a square of 2 x 1.66 picture widths";
  EXPECT_EQ(popup.bottom - popup.top, 2 * half);
  HWND target = nullptr;
  int record = 0;
  // The return value is the record, 17, and not the cell, 3; the window comes back through the
  // first argument.
  EXPECT_EQ(GetExampleHoverTarget(&target, &record), 17);
  EXPECT_EQ(target, picture);

  // The message carries position 0, so the movement of one pixel comes from the cursor position
  // set here.
  SetCursorPos(201, 150);
  SendMessageA(Hover().popup, WM_MOUSEMOVE, 0, 0);
  EXPECT_EQ(Hover().popup, nullptr);
  EXPECT_EQ(Hover().cell, 0);
}

TEST_F(ExampleWindowTest, ACellWithoutARecordStartsNoTimerAndStoppingCloses) {
  // Both 0 and 32000 stand for a cell without a record; a wait of 1000, well over the delay of
  // 400, rules out a timer that is merely late.
  for (int record : {0, 32000}) {
    SetCursorPos(200, 150);
    TrackExampleWindowHover(dialog, picture, 1, record);
    ZarvoClockAdvance(1000);
    Pump();
    EXPECT_EQ(Hover().popup, nullptr) << record;
  }
  RestOnPicture();
  ASSERT_NE(Hover().popup, nullptr);
  // A null picture ends the tracking, closes the popup and clears the remembered record.
  TrackExampleWindowHover(dialog, nullptr, 0, 0);
  EXPECT_EQ(Hover().popup, nullptr);
  EXPECT_EQ(Hover().record, 0);
}

TEST_F(ExampleWindowTest, ClickingThePopupSendsTheCellCommand) {
  RestOnPicture(3, 17);
  ASSERT_NE(Hover().popup, nullptr);
  SendMessageA(Hover().popup, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(Hover().popup, nullptr);
  // Cell 3 arrives as command 31003, and exactly once.
  EXPECT_EQ(S().commands, std::vector<int>{31003});
}

TEST_F(ExampleWindowTest, KeysZoomPanAndResetAndTheZoomIsStoredOnClose) {
  // Has to be stored before the popup opens, since the zoom is read then and limited.
  WriteUserIniDouble(kExampleZoomSection, "Zoom", 0, 200.0);
  RestOnPicture();
  ASSERT_NE(Hover().popup, nullptr);
  EXPECT_DOUBLE_EQ(Hover().zoom, 100.0) << "a stored 200 is read back as 100";
  Key(VK_HOME);
  Key(VK_MULTIPLY);
  Key(VK_F7);
  // Home sets 1, then the two zoom keys multiply by 1.25 each: 1.25 * 1.25 = 1.5625.
  EXPECT_DOUBLE_EQ(Hover().zoom, 1.5625);
  Key(Numpad(9));
  // Numeric 9 moved the pan by +1 in both directions; Left takes the x step back, which leaves (0,
  // 1).
  Key(VK_LEFT);
  EXPECT_EQ(Hover().panX, 0);
  EXPECT_EQ(Hover().panY, 1);
  Key(VK_INSERT);
  EXPECT_EQ(Hover().drawSwitch, 0);
  Key(Numpad(5));
  EXPECT_EQ(Hover().panY, 0) << "numeric 5 resets the pan";
  EXPECT_DOUBLE_EQ(Hover().zoom, 1.5625) << "and keeps the zoom";
  EXPECT_EQ(Hover().drawSwitch, 0);
  Key(VK_DIVIDE);
  // Zooming out is not the inverse of zooming in: 1.5625 * 0.75 = 1.171875, and this is the value
  // expected in the ini file after Escape.
  EXPECT_DOUBLE_EQ(Hover().zoom, 1.5625 * 0.75);
  Key(VK_ESCAPE);
  EXPECT_EQ(Hover().popup, nullptr);

  char stored[32] = {0};
  GetPrivateProfileStringA(kExampleZoomSection, "Zoom", "", stored, sizeof stored, common::UserIniPath());
  // The zoom passes through text on its way to the ini file, hence the tolerance.
  EXPECT_NEAR(atof(stored), 1.171875, 1e-6);
  GetPrivateProfileStringA(kExampleZoomSection, "Draw", "", stored, sizeof stored, common::UserIniPath());
  EXPECT_STREQ(stored, "0");

  // Home resets zoom, pan and the draw switch.
  RestOnPicture();
  ASSERT_NE(Hover().popup, nullptr);
  Key(VK_UP);
  Key(VK_HOME);
  EXPECT_DOUBLE_EQ(Hover().zoom, 1.0);
  EXPECT_EQ(Hover().drawSwitch, 1);
  EXPECT_EQ(Hover().panY, 0);
}

TEST_F(ExampleWindowTest, ThePopupDrawsTheRecordFittedAndGivesTheViewBack) {
  // The record's drawing in the secondary store: a line from (0, 0) to (10, 20).
  DrawingDataAdress(0);
  LineStyleData style;
  memset(&style, 0, sizeof style);
  DrawPoint line[2] = {{0, 0}, {10, 20}};
  SetLine(&style, 2, line);
  ASSERT_EQ(record_write(DC_REC_LINE), 1);
  // Makes the sheet store current again, so the popup has to select the secondary store by itself
  // to find the line.
  DrawingDataAdress(1);
  DrawingSettingsBlock& s = *host->drawing_settings;
  // Copies, because s refers to the live block that the popup changes while it draws.
  const DrawPoint worldMin = s.viewWindowMin, worldMax = s.viewWindowMax;
  int32_t screen[4];
  memcpy(screen, s.viewRect, sizeof screen);

  RestOnPicture(2, 40);
  ASSERT_NE(Hover().popup, nullptr);
  // Drops the draw made on opening. The redraw gives the first entry checked below, still without
  // a pan, and the Right key the last one, whose world window is measured.
  S().draws.clear();
  RedrawWindow(Hover().popup, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Pump();
  Key(VK_RIGHT);
  ASSERT_GE(S().draws.size(), 2u);
  EXPECT_EQ(S().draws.front(), "40 1 2");
  // Zoom 1, pan x +1: half widths 6.5 and 13 about (5, 10), x moved by a quarter half width.
  EXPECT_NEAR(S().worldMin.x, 5 + 6.5 * 0.25 - 6.5, 1e-9);
  // The line spans 10 by 20 units, and the half sizes 5 and 10 grow by 1.3 to 6.5 and 13. The pan
  // adds 6.5 * 0.25 = 1.625, so x runs from 0.125 to 13.125 while y stays at -3 to 23.
  EXPECT_NEAR(S().worldMax.x, 5 + 6.5 * 0.25 + 6.5, 1e-9);
  EXPECT_NEAR(S().worldMin.y, -3, 1e-9);
  EXPECT_NEAR(S().worldMax.y, 23, 1e-9);

  EXPECT_EQ(s.viewWindowMin.x, worldMin.x);
  EXPECT_EQ(s.viewWindowMax.y, worldMax.y);
  EXPECT_EQ(memcmp(s.viewRect, screen, sizeof screen), 0);
  // The call returns the store that was current before it, so 1 shows that the popup had switched
  // back.
  EXPECT_EQ(DrawingDataAdress(1), 1) << "the sheet store is current again";
}

// ---- Embedded example ----

TEST_F(ExampleWindowTest, FittingKeepsTheAspectAndCentresTheDrawing) {
  HostView v;
  ASSERT_TRUE(GetHostView(&v));
  *v.aspect = 1.0;
  *v.lineScale = 1.0;
  host->drawing_size->lineWidths[0] = 2.0;
  host->drawing_size->lineWidths[1] = 3.0;
  const int32_t screen[4] = {0, 0, 101, 51};
  memcpy(v.screen, screen, sizeof screen);
  struct Case {
    double view[4];
    double world[4];
    int pen0, pen1;
    const char* why;
  };
  // The screen is 101 by 51. Wide: 100 units of width ask for 100 * 51 / 100 = 51 of height, 25.5
  // to either side of 5. Tall: 100 units of height ask for 100 * 101 / 50 = 202 of width, 101 to
  // either side of 50. With twice the units per pixel, line widths 2 and 3 become 1 and 2 pixels.
  const Case cases[] = {
      {{0, 0, 100, 10}, {0, -20.5, 100, 30.5}, 2, 3, "wide: the height is widened about the middle"},
      {{0, 0, 100, 100}, {-51, 0, 151, 100}, 1, 2, "tall: the width is widened about the middle"},
  };
  for (const Case& c : cases) {
    FitExampleViewToSize(c.view[0], c.view[1], c.view[2], c.view[3]);
    EXPECT_DOUBLE_EQ(v.worldMin->x, c.world[0]) << c.why;
    EXPECT_DOUBLE_EQ(v.worldMin->y, c.world[1]) << c.why;
    EXPECT_DOUBLE_EQ(v.worldMax->x, c.world[2]) << c.why;
    EXPECT_DOUBLE_EQ(v.worldMax->y, c.world[3]) << c.why;
    EXPECT_EQ(v.penPixels[0], c.pen0) << c.why;
    EXPECT_EQ(v.penPixels[1], c.pen1) << c.why;
  }
  // A screen rectangle of one pixel: no division by zero, the window as given.
  const int32_t dot[4] = {5, 5, 6, 6};
  // Here the size less one is 6 - 5 - 1 = 0, which would be the divisor of the scale.
  memcpy(v.screen, dot, sizeof dot);
  FitExampleViewToSize(1, 2, 3, 4);
  EXPECT_DOUBLE_EQ(v.worldMax->x, 3);
  EXPECT_DOUBLE_EQ(v.worldMax->y, 4);
}

TEST_F(ExampleWindowTest, ViewCommandsMoveAndZoomTheExampleView) {
  struct Case {
    int command;
    double view[4];
  };
  // Moves go by a quarter of the view: 10 of the height 40, 25 of the width 100. Zooming out gives
  // 125 by 50 (1.25) and zooming in 80 by 32 (0.8), both about the centre, so here the two steps
  // cancel out, unlike the popup's 1.25 and 0.75. An unknown command leaves the view alone.
  const Case cases[] = {
      {29250, {0, 10, 100, 50}}, {29256, {0, -10, 100, 30}}, {29252, {-25, 0, 75, 40}},
      {29254, {25, 0, 125, 40}}, {29004, {-12.5, -5, 112.5, 45}}, {29005, {10, 4, 90, 36}},
      {12345, {0, 0, 100, 40}},
  };
  for (const Case& c : cases) {
    double* v = BoxExample().view;
    // The commands change the view in place, so every case starts again from the same one.
    v[0] = 0, v[1] = 0, v[2] = 100, v[3] = 40;
    ExampleViewCommand(c.command);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.view[i], 1e-9) << c.command << " " << i;
  }
}

TEST_F(ExampleWindowTest, TheDialogsExampleBorrowsTheHostViewAndGivesItBackExactly) {
  DrawingSettingsBlock& s = *host->drawing_settings;
  HostHookCallback input = [] {};
  // Real callbacks are needed here: the test sees them become null during the example and return
  // afterwards.
  host->point_input_callback = input;
  host->rubber_redraw_callback = input;
  host->host_flags = 0;
  HDC hostDc = host->drawing_dc;
  // A host whose view rectangle (and its copy) is its screen rectangle.
  RECT view = {s.viewRect[0], s.viewRect[1], s.viewRect[2], s.viewRect[3]};
  memcpy(&host->view_rect, &view, sizeof view);
  memcpy(&host->view_rect_copy, &view, sizeof view);
  s.limitsMin = DrawPoint{-5, -5};
  s.limitsMax = DrawPoint{500, 400};
  // Settles the values derived from the view before the snapshot; otherwise recomputing them on
  // the way back could change bytes that the example itself did not.
  ViewSet();
  RecomputePenPixels(s.unitsPerPixel);
  std::vector<uint8_t> settingsBefore(reinterpret_cast<uint8_t*>(&s), reinterpret_cast<uint8_t*>(&s) + sizeof s);

  CreateBoxExampleWindow(dialog, kPlaceholderId, BoxDraw, BoxFit);
  HWND example = BoxExample().window;
  ASSERT_NE(example, nullptr);
  EXPECT_EQ(S().fits, 1);
  EXPECT_EQ(hostViewWindow, example) << "the host draws into the example";
  EXPECT_NE(host->drawing_dc, hostDc);
  EXPECT_EQ(host->point_input_callback, nullptr);
  EXPECT_EQ(host->host_flags & 0x102, 0x102);
  // The drawing limits are opened wide for the example; the host's own 500 must be back at the
  // end.
  EXPECT_EQ(s.limitsMax.x, 32000);
  HostView v;
  ASSERT_TRUE(GetHostView(&v));
  // Reads against its name: 0 while the example holds the host's view, 1 after the view was given
  // back.
  EXPECT_EQ(*v.exampleActive, 0);
  // Over the placeholder control.
  RECT c, d, e;
  GetWindowRect(GetDlgItem(dialog, kPlaceholderId), &c);
  GetWindowRect(dialog, &d);
  GetWindowRect(example, &e);
  EXPECT_EQ(e.right - e.left, c.right - c.left);
  POINT origin = {e.left, e.top};
  ScreenToClient(dialog, &origin);
  // Client coordinates are wanted, so the dialog's frame, taken as two frame widths, comes off the
  // offset between the window rectangles.
  EXPECT_EQ(origin.x, c.left - d.left - 2 * GetSystemMetrics(SM_CXFRAME));

  // The user zooms and pans inside the example.
  SendMessageA(example, WM_KEYDOWN, VK_MULTIPLY, 0);
  SendMessageA(example, WM_KEYDOWN, Numpad(3), 0);
  // Zoom key, pan key and right double-click each redraw, which accounts for the three draws at
  // least; the left double-click below fits the drawing again.
  SendMessageA(example, WM_RBUTTONDBLCLK, 0, 0);
  EXPECT_GE(S().boxDraws, 3);
  EXPECT_NE(s.viewWindowMin.x, 0) << "the host's view follows the example";
  SendMessageA(example, WM_LBUTTONDBLCLK, 0, 0);
  EXPECT_EQ(S().fits, 2);

  // The master-data module draws on its own view between detach and attach.
  DetachBoxExampleView();
  EXPECT_EQ(hostViewWindow, mainWindow);
  EXPECT_EQ(host->drawing_dc, hostDc);
  AttachBoxExampleView();
  EXPECT_EQ(hostViewWindow, example);

  // WM_DESTROY reaches the hook, which calls DestroyBoxExampleWindow. The handle is then cleared
  // so that TearDown is not left with a dead window.
  DestroyWindow(dialog);
  dialog = nullptr;
  EXPECT_EQ(BoxExample().window, nullptr);
  EXPECT_EQ(hostViewWindow, mainWindow);
  EXPECT_EQ(host->drawing_dc, hostDc);
  EXPECT_EQ(host->point_input_callback, input);
  EXPECT_EQ(host->rubber_redraw_callback, input);
  EXPECT_EQ(host->host_flags, 0);
  EXPECT_EQ(*v.exampleActive, 1);
  // The view counters are the host's to keep counting; the rest of the block is as it was.
  std::vector<uint8_t> settingsAfter(reinterpret_cast<uint8_t*>(&s), reinterpret_cast<uint8_t*>(&s) + sizeof s);
  // Takes the eight bytes of the view counters, 644 to 651, out of the comparison by copying the
  // old ones over the new.
  memcpy(&settingsAfter[644], &settingsBefore[644], 8);
  // Collects offsets instead of comparing at once, so a failure names the bytes that were not
  // restored.
  std::vector<size_t> changed;
  for (size_t i = 0; i < settingsAfter.size(); ++i)
    if (settingsAfter[i] != settingsBefore[i]) changed.push_back(i);
  EXPECT_EQ(changed, std::vector<size_t>{}) << "world window, limits, screen, pen widths and switches restored";
}

TEST_F(ExampleWindowTest, AnExampleFlagSetByAnotherWindowStaysSet) {
  host->host_flags = 0x100;
  // A null fit callback is accepted; the window is created without one.
  CreateBoxExampleWindow(dialog, kPlaceholderId, BoxDraw, nullptr);
  ASSERT_NE(BoxExample().window, nullptr);
  DestroyBoxExampleWindow();
  // The example uses 0x100 and 0x2. On closing, 0x100 stays because it was set beforehand, while
  // 0x2 goes; when neither was set, as in the test above, both go.
  EXPECT_EQ(host->host_flags & 0x100, 0x100);
  EXPECT_EQ(host->host_flags & 0x2, 0);
}

}  // namespace

namespace example_class_test {

using common::example::EnsureExampleClass;

// Same body as OwnProc on purpose: the test compares just the addresses, so the two must remain
// separate functions.
LRESULT CALLBACK StaleProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK OwnProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// A class of the same name left registered for these resources with another procedure (a library
// unloaded and another loaded where it lay) is replaced, not used: its procedure would be called
// at an address that now holds other code.
TEST(ExampleClass, AClassLeftWithAnotherProcedureIsRegisteredAgain) {
  WNDCLASSA stale;
  memset(&stale, 0, sizeof stale);
  stale.lpfnWndProc = StaleProc;
  // Window classes are found by name and module handle together, so the stale class must carry the
  // same handle that the lookup below uses.
  stale.hInstance = common::Module().resources;
  stale.lpszClassName = "ExampleClassTest";
  ASSERT_NE(RegisterClassA(&stale), 0);
  ASSERT_TRUE(EnsureExampleClass("ExampleClassTest", CS_VREDRAW, OwnProc));
  WNDCLASSA now;
  ASSERT_TRUE(GetClassInfoA(common::Module().resources, "ExampleClassTest", &now));
  EXPECT_EQ(now.lpfnWndProc, OwnProc);
  ASSERT_TRUE(EnsureExampleClass("ExampleClassTest", CS_VREDRAW, OwnProc)) << "kept when it is already ours";
  // The registration belongs to the process and would outlive the test.
  UnregisterClassA("ExampleClassTest", common::Module().resources);
}

}  // namespace example_class_test
