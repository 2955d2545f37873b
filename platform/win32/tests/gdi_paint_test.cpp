// Painting: the paint cycle, display lists of windows and bitmaps, the text metric and
// DrawText, objects, coordinates and clipping.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin/display_list.h"

namespace {

using standin::gdi::Call;
using standin::gdi::DisplayList;

std::vector<std::string>* gGdiPaintLog = nullptr;
LRESULT gEraseAnswer = 1;

// Paints a small picture: a red frame, a line and a caption.
LRESULT CALLBACK Painter(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ERASEBKGND) {
    if (gGdiPaintLog) gGdiPaintLog->push_back(wParam ? "erase with dc" : "erase");
    return gEraseAnswer;
  }
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (gGdiPaintLog) {
      gGdiPaintLog->push_back("paint " + std::to_string(ps.rcPaint.left) + "," + std::to_string(ps.rcPaint.top) + "," +
                      std::to_string(ps.rcPaint.right) + "," + std::to_string(ps.rcPaint.bottom) +
                      (ps.fErase ? " erase" : ""));
    }
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
    HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(0, 0, 255));
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, EASTEUROPE_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, brush);
    HGDIOBJ oldFont = SelectObject(hdc, font);
    Rectangle(hdc, 10, 10, 110, 60);
    MoveToEx(hdc, 0, 0, nullptr);
    LineTo(hdc, 50, 40);
    SetTextColor(hdc, RGB(0, 128, 0));
    SetBkMode(hdc, TRANSPARENT);
    TextOutA(hdc, 20, 20, "\xC1rv\xEDz", 5);
    SelectObject(hdc, oldFont);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(font);
    DeleteObject(brush);
    DeleteObject(pen);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

struct Painting : ::testing::Test {
  std::vector<std::string> log;
  HWND hwnd = nullptr;
  size_t objectsBefore = 0, contextsBefore = 0;  // what earlier tests of the process left alive
  void SetUp() override {
    objectsBefore = standin::gdi::LiveObjectCount();
    contextsBefore = standin::gdi::LiveDeviceContextCount();
    gGdiPaintLog = &log;
    gEraseAnswer = 1;
    WNDCLASSA wc{};
    wc.lpfnWndProc = Painter;
    wc.lpszClassName = "Painter";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassA(&wc);
    hwnd = CreateWindowExA(0, "Painter", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(hwnd);
    gGdiPaintLog = nullptr;
  }
};

TEST_F(Painting, BeginPaintTakesTheUpdateRegionErasesAndEndPaintLeavesItValid) {
  RECT part{5, 6, 50, 40};
  InvalidateRect(hwnd, &part, TRUE);
  UpdateWindow(hwnd);
  EXPECT_EQ(log, (std::vector<std::string>{"erase with dc", "paint 5,6,50,40"}));
  RECT left;
  EXPECT_FALSE(GetUpdateRect(hwnd, &left, FALSE)) << "nothing left to paint";
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, hwnd, WM_PAINT, WM_PAINT, PM_NOREMOVE));

  log.clear();
  gEraseAnswer = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
  UpdateWindow(hwnd);
  EXPECT_EQ(log, (std::vector<std::string>{"erase with dc", "paint 0,0,200,100 erase"}))
      << "a background left unerased is the painting's to erase";

  log.clear();
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
  EXPECT_EQ(log, (std::vector<std::string>{"paint 0,0,200,100"}));
  EXPECT_EQ(standin::gdi::LiveObjectCount(), objectsBefore) << "the painting freed what it made";
  EXPECT_EQ(standin::gdi::LiveDeviceContextCount(), contextsBefore);
}

TEST_F(Painting, TheDisplayListHoldsTheLatestPaintingWithItsState) {
  InvalidateRect(hwnd, nullptr, TRUE);
  UpdateWindow(hwnd);
  InvalidateRect(hwnd, nullptr, TRUE);
  UpdateWindow(hwnd);
  DisplayList list = standin::gdi::WindowPainting(hwnd);
  EXPECT_TRUE(list.painted);
  ASSERT_EQ(standin::gdi::CallNames(list), (std::vector<std::string>{"Rectangle", "LineTo", "TextOut"}))
      << "only the latest painting";
  const auto& rect = list.ops[0];
  EXPECT_EQ(rect.rect.left, 10);
  EXPECT_EQ(rect.rect.bottom, 60);
  EXPECT_EQ(rect.pen.color, RGB(255, 0, 0));
  EXPECT_EQ(rect.pen.width, 2);
  EXPECT_EQ(rect.brush.style, static_cast<UINT>(BS_HATCHED));
  EXPECT_EQ(rect.brush.hatch, static_cast<ULONG_PTR>(HS_CROSS));
  const auto& line = list.ops[1];
  EXPECT_EQ(line.points[0].x, 0);
  EXPECT_EQ(line.points[1].y, 40);
  const auto& text = list.ops[2];
  EXPECT_EQ(text.text, "\xC1rv\xEDz");
  EXPECT_EQ(text.font.face, "Arial");
  EXPECT_EQ(text.font.charSet, EASTEUROPE_CHARSET);
  EXPECT_EQ(text.textColor, RGB(0, 128, 0));
  EXPECT_EQ(text.bkMode, TRANSPARENT);
  // 12-pixel characters: cells of 15, average width (2 * 15 + 2) / 5 = 6.
  EXPECT_EQ(text.rect.right - text.rect.left, 5 * 6);
  EXPECT_EQ(text.rect.bottom - text.rect.top, 15);

  HDC hdc = GetDC(hwnd);
  Ellipse(hdc, 1, 2, 3, 4);
  ReleaseDC(hwnd, hdc);
  EXPECT_EQ(standin::gdi::WindowPainting(hwnd).ops.back().call, Call::Ellipse) << "GetDC draws onto the painting";
}

TEST(TextMetric, IsDeterministicFromTheFontHeight) {
  HDC hdc = CreateCompatibleDC(nullptr);
  struct Case {
    int height;
    int width;
    LONG cell, ascent, average, extent;
  } cases[] = {
      {-11, 0, 14, 11, 6, 30},                               // 8 points at 96 dpi
      {-12, 0, 15, 12, 6, 30},      {16, 0, 16, 13, 6, 30},  // a cell height
      {0, 0, 16, 13, 6, 30},                                 // the default height
      {-20, 7, 25, 20, 7, 35},                               // a given width
      {-100, 0, 125, 100, 50, 250},
  };
  for (const Case& c : cases) {
    HFONT font = CreateFontA(c.height, c.width, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, "Courier");
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(hdc, &tm));
    EXPECT_EQ(tm.tmHeight, c.cell) << c.height;
    EXPECT_EQ(tm.tmAscent, c.ascent) << c.height;
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmAveCharWidth, c.average) << c.height;
    EXPECT_EQ(tm.tmCharSet, RUSSIAN_CHARSET);
    SIZE size;
    ASSERT_TRUE(GetTextExtentPoint32A(hdc, "Hello", 5, &size));
    EXPECT_EQ(size.cx, c.extent) << c.height;
    EXPECT_EQ(size.cy, c.cell);
    SelectObject(hdc, old);
    DeleteObject(font);
  }
  // Under a metric mapping the same device font measures in logical units: 0.1 mm.
  HFONT font = CreateFontA(-12, 0, 0, 0, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  SelectObject(hdc, font);
  TEXTMETRICA tm;
  GetTextMetricsA(hdc, &tm);
  EXPECT_EQ(tm.tmCharSet, EASTEUROPE_CHARSET) << "the default charset is the code page's";
  SetMapMode(hdc, MM_LOMETRIC);
  SIZE size;
  GetTextExtentPoint32A(hdc, "ab", 2, &size);
  // 12 units of 0.1 mm are 5 pixels of character height: cells of 6, 2 pixels a character;
  // two characters, 4 pixels, are 11 units back.
  EXPECT_EQ(size.cx, 11);
  DeleteDC(hdc);
  DeleteObject(font);
}

TEST(TextLayout, DrawTextLaysOutLinesByItsFlags) {
  HDC hdc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(hdc, 300, 300);
  SelectObject(hdc, bitmap);
  HFONT font = CreateFontA(-8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");  // cell 10, 4 pixels a character
  SelectObject(hdc, font);
  struct Case {
    const char* text;
    UINT format;
    std::vector<std::string> lines;
    std::vector<POINT> starts;
    int result;
    const char* why;
  } cases[] = {
      {"abc", DT_LEFT, {"abc"}, {{0, 0}}, 10, "one line at the top left"},
      {"abc", DT_CENTER | DT_VCENTER | DT_SINGLELINE, {"abc"}, {{14, 15}}, 25, "centred both ways"},
      {"abc", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, {"abc"}, {{28, 30}}, 40, "bottom right"},
      {"one\r\ntwo", 0, {"one", "two"}, {{0, 0}, {0, 10}}, 20, "line breaks"},
      {"one\ntwo", DT_SINGLELINE, {"one\ntwo"}, {{0, 0}}, 10, "a single line keeps its breaks"},
      {"aaa bbb ccc", DT_WORDBREAK, {"aaa bbb", "ccc"}, {{0, 0}, {0, 10}}, 20, "broken at words"},
      {"abcdefghijkl", DT_WORDBREAK, {"abcdefghijkl"}, {{0, 0}}, 10, "a long word stays whole"},
      {"abcdefghijkl", DT_END_ELLIPSIS, {"abcdefg..."}, {{0, 0}}, 10, "cut with an ellipsis"},
      {"C:\\dir\\sub\\f.txt", DT_PATH_ELLIPSIS, {"C...\\f.txt"}, {{0, 0}}, 10, "the file name kept"},
      {"a\tb", DT_EXPANDTABS, {"a" + std::string(7, ' ') + "b"}, {{0, 0}}, 10, "tabs to every 8 characters"},
      {"&File && more", 0, {"File & more"}, {{0, 0}}, 10, "prefixes taken out"},
      {"&File", DT_NOPREFIX, {"&File"}, {{0, 0}}, 10, "prefixes kept"},
  };
  for (const Case& c : cases) {
    HDC memory = CreateCompatibleDC(hdc);
    HBITMAP target = CreateCompatibleBitmap(hdc, 300, 300);
    SelectObject(memory, target);
    SelectObject(memory, font);
    RECT r{0, 0, 40, 40};  // ten characters wide
    EXPECT_EQ(DrawTextA(memory, c.text, -1, &r, c.format), c.result) << c.why;
    DisplayList list = standin::gdi::BitmapPainting(target);
    EXPECT_EQ(standin::gdi::Texts(list), c.lines) << c.why;
    for (size_t i = 0; i < list.ops.size() && i < c.starts.size(); ++i) {
      EXPECT_EQ(list.ops[i].points[0].x, c.starts[i].x) << c.why;
      EXPECT_EQ(list.ops[i].points[0].y, c.starts[i].y) << c.why;
    }
    DeleteDC(memory);
    DeleteObject(target);
  }
  RECT calc{10, 10, 40, 40};
  EXPECT_EQ(DrawTextA(hdc, "aa bb cc dd", -1, &calc, DT_CALCRECT | DT_WORDBREAK), 20);
  EXPECT_EQ(calc.right, 10 + 5 * 4) << "DT_CALCRECT fits the rectangle to the widest line";
  EXPECT_EQ(calc.bottom, 30);
  EXPECT_TRUE(standin::gdi::BitmapPainting(bitmap).ops.empty()) << "and draws nothing";
  DeleteDC(hdc);
  DeleteObject(bitmap);
  DeleteObject(font);
}

TEST(GdiObjects, SelectReturnsThePreviousAndASelectedObjectStays) {
  const size_t liveBefore = standin::gdi::LiveObjectCount();
  HDC hdc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  EXPECT_EQ(SelectObject(hdc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(hdc, OBJ_PEN), pen);
  EXPECT_FALSE(DeleteObject(pen)) << "still selected";
  SelectObject(hdc, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH))) << "stock objects are never deleted";
  EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), static_cast<DWORD>(OBJ_BRUSH));

  LOGBRUSH lb{BS_PATTERN, 0, 0};
  HBITMAP pattern = CreateBitmap(8, 8, 1, 1, nullptr);
  lb.lbHatch = reinterpret_cast<ULONG_PTR>(pattern);
  HBRUSH brush = CreateBrushIndirect(&lb);
  LOGBRUSH back{};
  ASSERT_EQ(GetObjectA(brush, sizeof back, &back), static_cast<int>(sizeof back));
  EXPECT_EQ(back.lbStyle, static_cast<UINT>(BS_PATTERN));
  lb.lbHatch = 0;
  EXPECT_EQ(CreateBrushIndirect(&lb), nullptr) << "a pattern brush needs its bitmap";

  LOGFONTA lf{};
  lf.lfHeight = -13;
  lf.lfCharSet = RUSSIAN_CHARSET;
  strcpy(lf.lfFaceName, "Times New Roman");
  HFONT font = CreateFontIndirectA(&lf);
  LOGFONTA read{};
  EXPECT_EQ(GetObjectA(font, sizeof read, &read), static_cast<int>(sizeof read));
  EXPECT_STREQ(read.lfFaceName, "Times New Roman");
  EXPECT_EQ(read.lfCharSet, RUSSIAN_CHARSET);

  // A memory DC starts with a 1 x 1 monochrome bitmap, so bitmaps made after it are monochrome.
  HBITMAP mono = CreateCompatibleBitmap(hdc, 10, 10);
  BITMAP bm{};
  GetObjectA(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  HDC screen = GetDC(nullptr);
  HBITMAP color = CreateCompatibleBitmap(screen, 10, 10);
  GetObjectA(color, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  ReleaseDC(nullptr, screen);
  EXPECT_NE(SelectObject(hdc, color), nullptr);
  HDC other = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(other, color), nullptr) << "a bitmap is in one DC at a time";
  EXPECT_FALSE(DeleteObject(color));
  DeleteDC(hdc);
  EXPECT_TRUE(DeleteObject(color)) << "free once its DC is gone";
  DeleteDC(other);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(brush), static_cast<HGDIOBJ>(pattern), static_cast<HGDIOBJ>(font),
                    static_cast<HGDIOBJ>(mono)})
    DeleteObject(o);
  EXPECT_EQ(standin::gdi::LiveObjectCount(), liveBefore) << "every object the test made is freed";
}

TEST(GdiBitmaps, BlitsCarryTheSourcePictureAndPixelsKeepTheirColours) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 20, 10);
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT all{0, 0, 20, 10};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetPixel(memory, 3, 3), RGB(255, 255, 255)) << "a fill of the whole bitmap is its background";
  EXPECT_EQ(SetPixel(memory, 3, 3, RGB(9, 8, 7)), RGB(9, 8, 7));
  EXPECT_EQ(GetPixel(memory, 3, 3), RGB(9, 8, 7));
  EXPECT_EQ(GetPixel(memory, 25, 3), CLR_INVALID) << "outside the bitmap";
  MoveToEx(memory, 0, 0, nullptr);
  LineTo(memory, 19, 9);
  BitBlt(screen, 100, 200, 20, 10, memory, 0, 0, SRCCOPY);
  DisplayList screenList = standin::gdi::ScreenPainting();
  ASSERT_FALSE(screenList.ops.empty());
  const auto& blit = screenList.ops.back();
  EXPECT_EQ(blit.call, Call::BitBlt);
  EXPECT_EQ(blit.rect.left, 100);
  EXPECT_EQ(blit.object, bitmap);
  EXPECT_EQ(standin::gdi::CallNames(DisplayList{blit.nested}),
            (std::vector<std::string>{"FillRect", "SetPixel", "LineTo"}));
  EXPECT_EQ(blit.flags, static_cast<UINT>(SRCCOPY));
  PatBlt(memory, 0, 0, 20, 10, BLACKNESS);
  EXPECT_EQ(GetPixel(memory, 3, 3), RGB(0, 0, 0));
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
  ReleaseDC(nullptr, screen);
}

TEST(GdiCoordinates, MappingModesAndOrigins) {
  HDC hdc = CreateCompatibleDC(nullptr);
  SetMapMode(hdc, MM_LOMETRIC);  // 0.1 mm, y upwards; 96 dpi
  POINT p[2] = {{254, 254}, {0, -508}};
  LPtoDP(hdc, p, 2);
  EXPECT_EQ(p[0].x, 96) << "an inch";
  EXPECT_EQ(p[0].y, -96);
  EXPECT_EQ(p[1].y, 192);
  DPtoLP(hdc, p, 1);
  EXPECT_EQ(p[0].x, 254);

  SetMapMode(hdc, MM_ANISOTROPIC);
  SetWindowExtEx(hdc, 1000, 1000, nullptr);
  SetViewportExtEx(hdc, 100, -50, nullptr);
  SetViewportOrgEx(hdc, 10, 500, nullptr);
  SetWindowOrgEx(hdc, 100, 0, nullptr);
  POINT q{200, 400};
  LPtoDP(hdc, &q, 1);
  EXPECT_EQ(q.x, 20);
  EXPECT_EQ(q.y, 480);
  SetMapMode(hdc, MM_ISOTROPIC);
  SetViewportExtEx(hdc, 100, -50, nullptr);
  SIZE ext;
  GetViewportExtEx(hdc, &ext);
  EXPECT_EQ(ext.cx, 50) << "isotropic: x shrinks to y's scale";
  EXPECT_EQ(ext.cy, -50);

  SetMapMode(hdc, MM_TEXT);
  SetViewportOrgEx(hdc, 0, 0, nullptr);
  SetWindowOrgEx(hdc, 0, 0, nullptr);
  HBITMAP bitmap = CreateBitmap(50, 50, 1, 32, nullptr);
  SelectObject(hdc, bitmap);
  int level = SaveDC(hdc);
  SetViewportOrgEx(hdc, 5, 5, nullptr);
  IntersectClipRect(hdc, 0, 0, 10, 10);
  Rectangle(hdc, 0, 0, 4, 4);
  ASSERT_TRUE(RestoreDC(hdc, level));
  Rectangle(hdc, 0, 0, 4, 4);
  DisplayList list = standin::gdi::BitmapPainting(bitmap);
  ASSERT_EQ(list.ops.size(), 2u);
  EXPECT_EQ(list.ops[0].rect.left, 5);
  EXPECT_TRUE(list.ops[0].clipped);
  EXPECT_EQ(list.ops[0].clip.right, 15);
  EXPECT_EQ(list.ops[1].rect.left, 0) << "the saved state came back";
  EXPECT_FALSE(list.ops[1].clipped);
  EXPECT_FALSE(RestoreDC(hdc, 1)) << "that level is gone";
  DeleteDC(hdc);
  DeleteObject(bitmap);
}

TEST(GdiRegions, RectangularRegionsCombine) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 0, 20, 10), out = CreateRectRgn(0, 0, 0, 0);
  struct Case {
    int mode;
    int type;
    RECT box;
  } cases[] = {
      {RGN_AND, SIMPLEREGION, {5, 0, 10, 10}},
      {RGN_OR, SIMPLEREGION, {0, 0, 20, 10}},   // side by side: still a rectangle
      {RGN_DIFF, SIMPLEREGION, {0, 0, 5, 10}},  // a strip cut off one side
      {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type) << c.mode;
    RECT box;
    GetRgnBox(out, &box);
    EXPECT_TRUE(EqualRect(&box, &c.box)) << c.mode;
  }
  HRGN far = CreateRectRgn(50, 50, 60, 60);
  EXPECT_EQ(CombineRgn(out, a, far, RGN_OR), COMPLEXREGION) << "two apart: kept as their bounding box";
  EXPECT_EQ(CombineRgn(out, a, far, RGN_AND), NULLREGION);
  for (HRGN r : {a, b, out, far}) DeleteObject(r);
}

TEST(GdiDevice, ScreenAndPrinterCapabilities) {
  HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1920);
  EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
  HDC info = CreateICA(nullptr, "Any Printer", nullptr, nullptr);
  EXPECT_EQ(GetDeviceCaps(info, LOGPIXELSY), 600);
  EXPECT_EQ(GetDeviceCaps(info, HORZSIZE), 210);
  EXPECT_EQ(GetDeviceCaps(info, VERTRES), 7016);
  EXPECT_FALSE(Rectangle(info, 0, 0, 1, 1)) << "an information context draws nothing";
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
  EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), GetSysColorBrush(COLOR_WINDOW));
  DeleteDC(screen);
  DeleteDC(info);
}

}  // namespace
