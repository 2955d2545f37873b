// Tooltips: registering controls, the delay after the pointer comes to rest on one, moving within
// a control and to another, the text sources, the tip's place on the screen and its painting, the
// switch, what closes a tip, and a window class that cannot be registered.
#include <standin/display_list.h>

#include "shell_fixture.h"

namespace hubrixtest {
namespace {

ToolTipSet* g_set = nullptr;

// A dialog as the modules write one: its cursor message and its timer go to the tooltips.
LRESULT CALLBACK TipDialogProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_SETCURSOR && g_set) {
    CallToolTipWindow(g_set, w, wp, lp);
    return TRUE;
  }
  if (m == WM_TIMER && wp == TOOLTIP_TIMER && g_set) {
    CallTimerToolTipWindow(g_set, w);
    return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

class ToolTipsTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartWithoutDialog();
    // The splash moves the shared clock while it waits for its 2 seconds: it has gone first.
    ASSERT_TRUE(HubrixWaitStartupThread(60000));
    memset(&set, 0, sizeof set);
    g_set = &set;
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = TipDialogProc;
    wc.lpszClassName = "TipTestDialog";
    RegisterClassA(&wc);
    dialog = CreateWindowExA(0, "TipTestDialog", "Dialog", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, mainWindow,
                             nullptr, nullptr, nullptr);
    for (int id : {101, 102, 103})
      controls[id - 101] =
          CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE, 10, 10 + 30 * (id - 101), 80, 20, dialog,
                          reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
  }
  void TearDown() override {
    g_set = nullptr;
    if (dialog) DestroyWindow(dialog);
    ShellFixture::TearDown();
  }

  // The pointer rests on a control: the dialog's cursor message for a mouse move over it.
  void PointAt(int index) {
    SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(controls[index]), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
  void Wait(DWORD ms) {
    ZarvoClockAdvance(ms);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  std::string TipText() {
    if (!set.tip || !IsWindow(set.tip)) return "<none>";
    char text[256] = {0};
    GetWindowTextA(set.tip, text, sizeof text);
    return text;
  }

  ToolTipSet set;
  HWND dialog = nullptr;
  HWND controls[3] = {};
};

TEST_F(ToolTipsTest, TipShowsAfterTheDelayBesideThePointer) {
  SetToolTipWindow(&set, dialog, 101, 1636, TOOLTIP_SOURCE_HUBRIX);
  EXPECT_EQ(set.count, 1);
  EXPECT_EQ(set.controls[0], controls[0]);
  SetCursorPos(400, 300);
  PointAt(0);
  EXPECT_EQ(set.current, 1);
  Wait(749);
  EXPECT_EQ(set.tip, nullptr) << "the delay is 750 ms";
  Wait(1);
  ASSERT_NE(set.tip, nullptr);
  EXPECT_EQ(TipText(), "Ablak elhelyez\xe9se") << "string 1636 of the central library";
  EXPECT_TRUE(IsWindowVisible(set.tip));
  EXPECT_EQ(GetParent(set.tip) == dialog || GetWindow(set.tip, GW_OWNER) == dialog, true);
  RECT r;
  GetWindowRect(set.tip, &r);
  HDC dc = GetDC(set.tip);
  SIZE extent{0, 0};
  GetTextExtentPoint32A(dc, TipText().c_str(), static_cast<int>(TipText().size()), &extent);
  ReleaseDC(set.tip, dc);
  EXPECT_EQ(r.left, 400);
  EXPECT_EQ(r.top, 300 + GetSystemMetrics(SM_CYCURSOR) / 2);
  EXPECT_EQ(r.right - r.left, extent.cx + 8);
  EXPECT_EQ(r.bottom - r.top, extent.cy + 6);

  // Painted in the look's colours, the text 3 pixels from the left and 2 from the top.
  UpdateWindow(set.tip);
  standin::gdi::DisplayList painting = standin::gdi::WindowPainting(set.tip);
  std::vector<std::string> texts = standin::gdi::Texts(painting);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], TipText());
  for (const standin::gdi::DrawOp& op : painting.ops)
    if (!op.text.empty()) {
      EXPECT_EQ(op.textColor, 0x0000A6u);
      EXPECT_EQ(op.bkColor, 0xE8FCF8u);
      ASSERT_FALSE(op.points.empty());
      EXPECT_EQ(op.points[0].x, 3);
      EXPECT_EQ(op.points[0].y, 2);
    }

  // Any mouse move over the tip closes it.
  HWND tip = set.tip;
  SendMessageA(tip, WM_MOUSEMOVE, 0, 0);
  EXPECT_FALSE(IsWindow(tip));
}

TEST_F(ToolTipsTest, MovingWithinAControlKeepsTheDelayMovingToAnotherRestartsIt) {
  SetToolTipWindow(&set, dialog, 101, 1636, TOOLTIP_SOURCE_HUBRIX);
  SetToolTipWindow(&set, dialog, 102, 0, TOOLTIP_SOURCE_SHARED);
  PointAt(0);
  Wait(500);
  PointAt(0);
  Wait(250);
  EXPECT_EQ(TipText(), "Ablak elhelyez\xe9se") << "750 ms after the pointer first came";

  // The shared text is the one buffer every source fills; a module sets it for its own tips.
  HWND first = set.tip;
  SetToolTipText("Megosztott");
  PointAt(1);
  EXPECT_FALSE(IsWindow(first)) << "the first tip closes at once";
  EXPECT_EQ(set.current, 2);
  Wait(700);
  EXPECT_EQ(TipText(), "<none>");
  Wait(50);
  EXPECT_EQ(TipText(), "Megosztott") << "source 3: the shared text as it is";

  // A control that is not registered closes the tip and forgets the current control.
  PointAt(2);
  EXPECT_EQ(TipText(), "<none>");
  EXPECT_EQ(set.current, 0);
  Wait(1000);
  EXPECT_EQ(TipText(), "<none>");

  // Other hit codes and messages do nothing.
  SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(controls[0]), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  EXPECT_EQ(set.current, 0);
}

TEST_F(ToolTipsTest, TextSourcesAndAnEmptySharedText) {
  struct Case {
    int source;
    int id;
    const char* shared;
    const char* shown;
    const char* why;
  };
  const Case cases[] = {
      {TOOLTIP_SOURCE_SHARED, 0, "", "<none>", "an empty shared text shows nothing"},
      {4, 0, "Negyes", "Negyes", "source 4 shows the shared text too"},
      {TOOLTIP_SOURCE_HUBRIX, 99999, "", "", "a missing string gives an empty tip"},
      {TOOLTIP_SOURCE_MODULE, 1636, "", "Ablak elhelyez\xe9se", "the module's resource library"},
  };
  SetModulRc(ond().hubrix_resources);
  for (const Case& c : cases) {
    memset(&set, 0, sizeof set);
    SetToolTipText(c.shared);
    SetToolTipWindow(&set, dialog, 101, c.id, c.source);
    PointAt(0);
    Wait(750);
    EXPECT_EQ(TipText(), c.shown) << c.why;
    CloseToolTipWindow(&set, dialog);
    EXPECT_EQ(set.tip, nullptr);
  }
  EXPECT_EQ(GetModulRc(), ond().hubrix_resources);
}

TEST_F(ToolTipsTest, TipNearTheScreenEdgeIsMovedBackOntoTheScreen) {
  SetToolTipText("Egy hosszabb tipp a k\xe9perny\xf5 sz\xe9l\xe9n");
  SetToolTipWindow(&set, dialog, 101, 0, TOOLTIP_SOURCE_SHARED);
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  SetCursorPos(width - 3, height - 3);
  PointAt(0);
  Wait(750);
  ASSERT_NE(set.tip, nullptr);
  RECT r;
  GetWindowRect(set.tip, &r);
  EXPECT_LE(r.right, width);
  EXPECT_LE(r.bottom, height);
  EXPECT_GT(r.right - r.left, 8);
}

TEST_F(ToolTipsTest, SwitchedOffNothingIsRegisteredTimedShownOrCleared) {
  SetToolTipWindow(&set, dialog, 101, 1636, TOOLTIP_SOURCE_HUBRIX);
  EXPECT_EQ(SetToolTipState(0), 1) << "the previous state";
  EXPECT_EQ(GetToolTipState(), 0);
  ToolTipSet before = set;
  SetToolTipWindow(&set, dialog, 102, 1636, TOOLTIP_SOURCE_HUBRIX);
  PointAt(0);
  Wait(2000);
  EXPECT_EQ(set.tip, nullptr);
  DestroyToolTipWindow(&set, dialog);
  EXPECT_EQ(memcmp(&before, &set, sizeof set), 0) << "the record is left as it was";

  SetToolTipState(1);
  DestroyToolTipWindow(&set, dialog);
  ToolTipSet zero;
  memset(&zero, 0, sizeof zero);
  EXPECT_EQ(memcmp(&zero, &set, sizeof set), 0) << "switched on, the record is zeroed";
}

TEST_F(ToolTipsTest, At48ControlsFurtherRegistrationsAreIgnored) {
  for (int i = 0; i < 50; ++i) SetToolTipWindow(&set, nullptr, 101, i, TOOLTIP_SOURCE_HUBRIX);
  EXPECT_EQ(set.count, 48);
  EXPECT_EQ(set.textIds[47], 47);
  EXPECT_EQ(set.controls[0], nullptr) << "without a dialog the handle is left as it was";

  // A text address replaces a registered control's text id.
  memset(&set, 0, sizeof set);
  SetToolTipWindow(&set, dialog, 102, 5, TOOLTIP_SOURCE_SHARED);
  static const char text[] = "Saj\xe1t";
  SetToolTipWindowTextId(&set, controls[1], text);
  EXPECT_EQ(set.textIds[0], static_cast<int32_t>(reinterpret_cast<uintptr_t>(text)));
}

TEST_F(ToolTipsTest, LookAndDelayAreTheProcesses) {
  ToolTipMode mode;
  GetToolTipMod(&mode);
  EXPECT_EQ(mode.background, 0xE8FCF8u);
  EXPECT_EQ(mode.text, 0x0000A6u);
  EXPECT_EQ(mode.delay, 750);
  mode.delay = 100;
  mode.background = 0x112233;
  SetToolTipMod(mode);
  SetToolTipText("Gyors");
  SetToolTipWindow(&set, dialog, 101, 0, TOOLTIP_SOURCE_SHARED);
  PointAt(0);
  Wait(100);
  EXPECT_EQ(TipText(), "Gyors");
  UpdateWindow(set.tip);
  bool filled = false;
  for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(set.tip).ops)
    if (op.brush.color == 0x112233u) filled = true;
  EXPECT_TRUE(filled) << "the background in the look's colour";
}


TEST_F(ToolTipsTest, ClassThatCannotBeRegisteredIsReportedAndShowsNoTip) {
  // A window of another class of that name under the central library's instance is still open:
  // the class can be neither registered nor unregistered.
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = ond().hubrix_resources;
  wc.lpszClassName = "ZarvoToolTipWnd";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND squatter = CreateWindowExA(0, "ZarvoToolTipWnd", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  ond().hubrix_resources, nullptr);
  ASSERT_NE(squatter, nullptr);
  SetToolTipText("Tipp");
  SetToolTipWindow(&set, dialog, 101, 0, TOOLTIP_SOURCE_SHARED);
  PointAt(0);
  Wait(750);
  EXPECT_EQ(TipText(), "<none>");
  EXPECT_EQ(BoxesWith("Window create ERROR!!!"), 1);

  // Once that window is gone, the next attempt unregisters the class and registers its own.
  DestroyWindow(squatter);
  PointAt(2);
  PointAt(0);
  Wait(750);
  EXPECT_EQ(TipText(), "Tipp");
  EXPECT_EQ(BoxesWith("Window create ERROR!!!"), 1) << "reported once per failed attempt";
}

}  // namespace
}  // namespace hubrixtest
