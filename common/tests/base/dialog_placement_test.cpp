// Dialog placement next to an anchor, at remembered places and beside a point, the tracking size
// of resizable dialogs, and the previews drawn through the host view into dialog controls.
#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/display_list.h>
#include <standin/resources.h>
#include <standin/user_internal.h>

#include <testsupport/module_fixture.h>

#include "common/base/dialog_placement.h"
#include "common/base/preview.h"

namespace {

// Checks dialog placement, tracking sizes and control previews by building small popup dialogs and
// reading back window rectangles and recorded drawing calls. The fixture's builder lists its
// dialogs, and teardown destroys them and clears the anchor, which is state shared by the
// placement functions. Placement tests measure the framed size, place the dialog, then compare
// rectangles. Preview tests call a sample function, then look at two logs: the drawing library's
// display list and the fills painted into a control.
INT_PTR CALLBACK QuietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class DialogPlacementTest : public testsupport::ModuleFixture {
 protected:
  // The anchor is cleared first because it is a registered window handle that would otherwise
  // outlive the test. The dialogs go before the base fixture, since they were created with its
  // main window.
  void TearDown() override {
    SetDialogAnchor(nullptr);
    for (HWND w : windows) DestroyWindow(w);
    ModuleFixture::TearDown();
  }

  // A popup dialog at (x, y) with a button 100 and a static 200 (hidden with hideStatic).
  HWND Dialog(int x, int y, int cx = 100, int cy = 60, bool hideStatic = false) {
    standin::res::DialogTemplate t;
    t.name = "Placed";
    t.style = WS_POPUP | WS_VISIBLE;
    t.x = x;
    t.y = y;
    t.cx = cx;
    t.cy = cy;
    standin::res::DialogItem button;
    button.className = "BUTTON";
    button.id = 100;
    button.style = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;
    button.x = 10;
    button.y = 10;
    button.cx = 30;
    button.cy = 12;
    standin::res::DialogItem sample;
    sample.className = "STATIC";
    sample.id = 200;
    sample.style = WS_CHILD | (hideStatic ? 0 : WS_VISIBLE);
    sample.x = 10;
    sample.y = 30;
    sample.cx = 40;
    sample.cy = 20;
    t.items = {button, sample};
    HWND dialog = standin::ui::CreateDialogFromTemplate(t, nullptr, mainWindow, QuietProc, 0);
    windows.push_back(dialog);
    return dialog;
  }

  static RECT WindowRect(HWND window) {
    RECT r = {0, 0, 0, 0};
    GetWindowRect(window, &r);
    return r;
  }

  // The framed size of a dialog: client plus dialog frame, sizing frame and caption.
  static SIZE Framed(HWND window) {
    RECT c;
    // A client rectangle starts at 0, 0, so right and bottom are the width and height. The result
    // follows the current client area, so it is taken before a placement.
    GetClientRect(window, &c);
    return SIZE{c.right + 2 * (GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXFRAME)),
                c.bottom + GetSystemMetrics(SM_CYCAPTION) +
                    2 * (GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYFRAME))};
  }

  std::vector<HWND> windows;
};

TEST_F(DialogPlacementTest, DialogGoesBelowOrRightOfItsAnchor) {
  HWND opener = Dialog(20, 200);
  HWND anchor = GetDlgItem(opener, 100);
  RECT a = WindowRect(anchor);
  HWND dialog = Dialog(300, 300);

  RECT unplaced = WindowRect(dialog);
  EXPECT_EQ(PlaceDialogBelowAnchor(dialog), 0) << "without an anchor nothing moves";
  EXPECT_EQ(WindowRect(dialog).left, unplaced.left);

  SetDialogAnchor(anchor);
  SIZE size = Framed(dialog);
  EXPECT_EQ(PlaceDialogBelowAnchor(dialog), 1);
  RECT r = WindowRect(dialog);
  EXPECT_EQ(r.left, a.left);
  EXPECT_EQ(r.top, a.bottom);
  EXPECT_EQ(r.right - r.left, size.cx);
  EXPECT_EQ(r.bottom - r.top, size.cy);

  size = Framed(dialog);
  EXPECT_EQ(PlaceDialogRightOfAnchor(dialog), 1);
  r = WindowRect(dialog);
  EXPECT_EQ(r.left, a.right);
  // The dialog's middle is level with the anchor's middle. The two halves are rounded separately:
  // for an anchor 13 high and a dialog 90 high the offset is 6 - 45 = -39, while (13 - 90) / 2
  // would give -38.
  EXPECT_EQ(r.top, a.top + (a.bottom - a.top) / 2 - size.cy / 2);

  // Next to an anchor at the screen's corner the dialog stays on the screen.
  MoveWindow(opener, standin::user::kScreenWidth - 60, standin::user::kScreenHeight - 40, 100, 60, TRUE);
  MoveDialogBelowAnchor(dialog);
  r = WindowRect(dialog);
  EXPECT_LE(r.right, standin::user::kScreenWidth);
  EXPECT_LE(r.bottom, standin::user::kScreenHeight);
  EXPECT_GE(r.left, 0);

  // The handle stays registered as the anchor after its window is destroyed, so the placement has
  // to notice that the window no longer exists.
  DestroyWindow(anchor);
  RECT before = WindowRect(dialog);
  EXPECT_EQ(PlaceDialogRightOfAnchor(dialog), 0) << "an anchor that is gone leaves the dialog where it is";
  EXPECT_EQ(WindowRect(dialog).left, before.left);
}

TEST_F(DialogPlacementTest, CentredSavedAndRememberedPlaces) {
  HWND over = Dialog(100, 100, 200, 150);
  HWND dialog = Dialog(0, 0);
  SIZE size = Framed(dialog);
  CenterWindowOverWindow(over, dialog, TRUE);
  RECT o = WindowRect(over), r = WindowRect(dialog);
  EXPECT_EQ(r.left, o.left + (o.right - o.left - size.cx) / 2);
  EXPECT_EQ(r.top, o.top + (o.bottom - o.top - size.cy) / 2);

  RECT before = WindowRect(dialog);
  MoveDialogToSavedPoint(dialog, kUnsetWindowPosition, 40);
  MoveDialogToSavedPoint(dialog, 40, kUnsetWindowPosition);
  EXPECT_EQ(WindowRect(dialog).left, before.left) << "an unset coordinate leaves the dialog unmoved";
  MoveDialogToSavedPoint(dialog, 50, 60);
  r = WindowRect(dialog);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 60);
  EXPECT_EQ(r.right - r.left, before.right - before.left) << "the size stays";
  int left = 0, top = 0;
  GetWindowTopLeft(dialog, &left, &top);
  EXPECT_EQ(left, 50);
  EXPECT_EQ(top, 60);

  EXPECT_EQ(PlaceDialogAtRememberedRect(dialog, 10, 10, kUnsetWindowPosition, 100), 0);
  EXPECT_EQ(WindowRect(dialog).left, 50);
  // An unset width above rejected the whole rectangle, position included. An unset x is milder:
  // the dialog keeps its left edge of 50 and still takes y 70 and the new size.
  EXPECT_EQ(PlaceDialogAtRememberedRect(dialog, kUnsetWindowPosition, 70, 300, 200), 1);
  r = WindowRect(dialog);
  EXPECT_EQ(r.left, 50) << "an unset x keeps the current corner";
  EXPECT_EQ(r.top, 70);
  EXPECT_EQ(r.right - r.left, 300);

  int width = 0, height = 0, right = 0, bottom = 0;
  // Right and bottom are distances from the dialog's window corner, frame included, to the
  // control's far edges. With the dialog's left edge at 50, a control ending at screen x 130 gives
  // 80.
  MeasureControlInDialog(dialog, 100, &width, &height, &right, &bottom);
  RECT c = WindowRect(GetDlgItem(dialog, 100));
  EXPECT_EQ(width, c.right - c.left);
  EXPECT_EQ(right, c.right - r.left);
  EXPECT_EQ(bottom, c.bottom - r.top);
}

TEST_F(DialogPlacementTest, BesideAPointOnItsMonitor) {
  HWND dialog = Dialog(0, 0);
  RECT r = WindowRect(dialog);
  int w = r.right - r.left, h = r.bottom - r.top;
  PlaceWindowBesidePoint(dialog, POINT{100, 100});
  EXPECT_EQ(WindowRect(dialog).left, 100);
  EXPECT_EQ(WindowRect(dialog).top, 100);
  // The point is 10 pixels from the right and bottom edges, too close for the dialog, so it flips
  // on both axes and its bottom right corner lands on the point.
  PlaceWindowBesidePoint(dialog, POINT{standin::user::kScreenWidth - 10, standin::user::kScreenHeight - 10});
  r = WindowRect(dialog);
  EXPECT_EQ(r.left, standin::user::kScreenWidth - 10 - w) << "the other side of the point";
  EXPECT_EQ(r.top, standin::user::kScreenHeight - 10 - h);
}

TEST_F(DialogPlacementTest, TrackingSizeNeverBelowTheWindow) {
  HWND dialog = Dialog(0, 0);
  MoveWindow(dialog, 0, 0, 300, 200, TRUE);
  struct Case {
    std::vector<int> widths, heights;
    LONG x, y;
  };
  // The widths are added up, and so are the heights, and each sum counts where it exceeds the
  // window's own size. 100 + 150 = 250 stays under 300, so x is 300; 120 + 140 = 260 is over 200,
  // so y is 260.
  const Case cases[] = {
      {{100, 150}, {120, 140}, 300, 260},
      {{200, 150}, {50}, 350, 200},
      {{}, {}, 300, 200},
  };
  for (const Case& c : cases) {
    POINT size = {0, 0};
    GetDialogMinTrackSize(dialog, c.widths.data(), static_cast<int>(c.widths.size()), c.heights.data(),
                          static_cast<int>(c.heights.size()), &size);
    EXPECT_EQ(size.x, c.x);
    EXPECT_EQ(size.y, c.y);
  }
  POINT size = {0, 0};
  // The rectangle is 110 - 10 = 100 wide and 400 - 10 = 390 high. The width is raised to the
  // window's 300, the height stands.
  GetMinTrackSizeFromRect(dialog, 10, 10, 110, 400, &size);
  EXPECT_EQ(size.x, 300);
  EXPECT_EQ(size.y, 390);
}

const standin::gdi::DrawOp* FirstFill(HWND window) {
  // Static storage keeps the returned pointer valid after the function ends. The next call
  // overwrites the list, so a result must be used before another call.
  static standin::gdi::DisplayList painting;
  painting = standin::gdi::WindowPainting(window);
  for (const standin::gdi::DrawOp& op : painting.ops)
    if (op.call == standin::gdi::Call::FillRect) return &op;
  return nullptr;
}

TEST_F(DialogPlacementTest, SamplesDrawThroughTheHostViewAndGiveItBack) {
  HWND dialog = Dialog(0, 0);
  HWND sample = GetDlgItem(dialog, 200);
  host->list_background_colour = RGB(1, 2, 3);
  DrawingSettingsBlock& s = *host->drawing_settings;
  s.viewWindowMin = DrawPoint{-5, -5};
  s.viewWindowMax = DrawPoint{500, 300};
  s.viewRect[0] = 0;
  s.viewRect[2] = 800;
  s.magnification = 2.0;
  host->drawing_size->drawingScale = 0.5;
  HDC hostDc = host->drawing_dc;
  drawcore::ClearDisplayList();
  standin::gdi::ClearPaintings();

  LineStyleData line = {0, 3, 1};
  DrawLineSampleInDlgItem(dialog, 200, &line);
  std::vector<drawcore::DisplayItem> drawn = drawcore::DisplayList();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].op, drawcore::DisplayOp::Line);
  ASSERT_EQ(drawn[0].points.size(), 2u);
  EXPECT_DOUBLE_EQ(drawn[0].points[0].y, 7.5) << "across the middle of the 22.5 x 15 window";
  EXPECT_DOUBLE_EQ(drawn[0].points[1].x, 21.0);
  ASSERT_NE(FirstFill(sample), nullptr);
  EXPECT_EQ(FirstFill(sample)->brush.color, RGB(1, 2, 3)) << "the host's list background";

  // Drawing a sample borrows the host's view. The values set above must be back afterwards, or the
  // host would carry on drawing with the sample's window and scale.
  EXPECT_DOUBLE_EQ(s.viewWindowMin.x, -5);
  EXPECT_DOUBLE_EQ(s.viewWindowMax.y, 300);
  EXPECT_EQ(s.viewRect[2], 800);
  EXPECT_DOUBLE_EQ(host->drawing_size->drawingScale, 0.5);
  EXPECT_EQ(host->drawing_dc, hostDc);

  // A disabled control gets the menu colour; a hidden one nothing at all.
  EnableWindow(sample, FALSE);
  standin::gdi::ClearPaintings();
  TextStyleData text;
  memset(&text, 0, sizeof text);
  text.TextHeigth = 2.5;
  DrawTextSampleInDlgItem(dialog, 200, &text, "Abc");
  ASSERT_NE(FirstFill(sample), nullptr);
  EXPECT_EQ(FirstFill(sample)->brush.color, GetSysColor(COLOR_MENU));
  drawn = drawcore::DisplayList();
  // The display list was not cleared after the line sample, so it holds the line at index 0 and
  // the text at index 1.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].op, drawcore::DisplayOp::Text);
  EXPECT_EQ(drawn[1].text, "Abc");
  EXPECT_EQ(drawn[1].textPosition, 4) << "centred in its window";

  HWND hidden = Dialog(0, 0, 100, 60, true);
  drawcore::ClearDisplayList();
  DrawLineSampleInDlgItem(hidden, 200, &line);
  ClearDlgItemBackground(hidden, 200, 1);
  EXPECT_TRUE(drawcore::DisplayList().empty());
  EXPECT_TRUE(standin::gdi::WindowPainting(GetDlgItem(hidden, 200)).ops.empty());
}

TEST_F(DialogPlacementTest, FillAndSymbolSamples) {
  HWND dialog = Dialog(0, 0);
  drawcore::ClearDisplayList();
  FillStyleData fill;
  memset(&fill, 0, sizeof fill);
  fill.brush.BrushColor = 4;
  LineStyleData outline = {0, 1, 0};
  DrawFillSampleInDlgItem(dialog, 200, &fill, &outline);
  SymbolStyleData symbol;
  memset(&symbol, 0, sizeof symbol);
  symbol.symbol_number = 3;
  symbol.width = symbol.height = 5.0;
  DrawSymbolSampleInDlgItem(dialog, 200, &symbol);
  std::vector<drawcore::DisplayItem> drawn = drawcore::DisplayList();
  // The fill sample gives the polygon and then its outline, which therefore lies on top; the
  // symbol sample adds the third item.
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].op, drawcore::DisplayOp::FilledPolygon);
  EXPECT_EQ(drawn[1].op, drawcore::DisplayOp::Line);
  ASSERT_EQ(drawn[1].points.size(), 5u);
  EXPECT_DOUBLE_EQ(drawn[1].points[2].x, 18.75 - 1.5);
  EXPECT_EQ(drawn[2].op, drawcore::DisplayOp::Symbol);
  EXPECT_DOUBLE_EQ(drawn[2].points[0].x, 7.5);
}

TEST_F(DialogPlacementTest, PreviewButtonBorders) {
  HWND dialog = Dialog(0, 0);
  HWND button = GetDlgItem(dialog, 100);
  struct Case {
    bool pushed;
    std::vector<COLORREF> fills;  // the first strips in order
  };
  const COLORREF white = RGB(255, 255, 255), dark = RGB(64, 64, 64), light = RGB(212, 212, 212),
                 grey = RGB(128, 128, 128), face = RGB(242, 242, 242);
  // Raised and pushed borders use the same four colours with each pair swapped: white and dark
  // change places, then light and grey. The pushed case first paints the face once, so it has nine
  // strips and not eight.
  const Case cases[] = {
      {false, {white, white, dark, dark, light, light, grey, grey}},
      {true, {face, dark, dark, white, white, grey, grey, light, light}},
  };
  for (const Case& c : cases) {
    // The pushed look comes from the button's own state. DRAWITEMSTRUCT is zeroed below, so its
    // itemState is the same in both cases.
    SendMessageA(button, BM_SETSTATE, c.pushed ? TRUE : FALSE, 0);
    standin::gdi::ClearPaintings();
    HDC dc = GetDC(button);
    DRAWITEMSTRUCT item;
    memset(&item, 0, sizeof item);
    item.CtlType = ODT_BUTTON;
    item.CtlID = 100;
    item.hwndItem = button;
    item.hDC = dc;
    GetClientRect(button, &item.rcItem);
    LineStyleData line = {0, 1, 0};
    DrawLineStyleButton(&item, &line);
    ReleaseDC(button, dc);
    standin::gdi::DisplayList painting = standin::gdi::WindowPainting(button);
    std::vector<COLORREF> fills;
    for (const standin::gdi::DrawOp& op : painting.ops)
      if (op.call == standin::gdi::Call::FillRect) fills.push_back(op.brush.color);
    // One more fill than the border strips must exist, since the face is read right after them:
    // index 8 for the raised button, index 9 for the pushed one.
    ASSERT_GE(fills.size(), c.fills.size() + 1);
    EXPECT_EQ(std::vector<COLORREF>(fills.begin(), fills.begin() + static_cast<long>(c.fills.size())), c.fills);
    EXPECT_EQ(fills[c.fills.size()], c.pushed ? face : host->list_background_colour)
        << "the preview's face inside the border";
  }
}

TEST_F(DialogPlacementTest, BackgroundAndInvalidation) {
  HWND dialog = Dialog(0, 0);
  HWND sample = GetDlgItem(dialog, 200);
  struct Case {
    int flag;
    bool enabled;
    int colour;
  };
  // The window colour needs both flag 1 and an enabled control; flag 0 or a disabled control gives
  // the menu colour.
  const Case cases[] = {{1, true, COLOR_WINDOW}, {0, true, COLOR_MENU}, {1, false, COLOR_MENU}};
  for (const Case& c : cases) {
    EnableWindow(sample, c.enabled);
    standin::gdi::ClearPaintings();
    ClearDlgItemBackground(dialog, 200, c.flag);
    ASSERT_NE(FirstFill(sample), nullptr);
    EXPECT_EQ(FirstFill(sample)->brush.color, GetSysColor(c.colour));
  }
  RECT update;
  bool erase = false;
  // Takes away any update still pending from the steps above, so the one seen later comes from
  // InvalidateDlgItemClient.
  standin::user::TakeUpdate(sample, &update, &erase);
  InvalidateDlgItemClient(dialog, 200);
  erase = false;
  ASSERT_TRUE(standin::user::PeekUpdate(sample, &update, &erase));
  EXPECT_TRUE(erase);
}

}  // namespace
