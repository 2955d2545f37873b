// Display lists: what the painting calls of the stand-in drew, in order, for tests to read.
//
// Each drawing surface keeps one list: a window keeps its latest painting (BeginPaint starts a
// new one; drawing through GetDC adds to the current one), a memory bitmap everything drawn
// into it, a printed page what was drawn between StartPage and EndPage. Positions and
// rectangles are device coordinates of the surface (a window's client area for GetDC and
// BeginPaint; GetWindowDC draws in the same client coordinates, its frame lying at negative
// ones). Each operation also keeps the device context's state that decides its look: the pen,
// the brush, the font of text, the colours, the background mode and the raster operation.
#pragma once

// windows.h first: its names TextOut and DrawText are macros, and the calls below bear those names,
// so every file that reads them must see them after the macros.
#include <windows.h>

#include <string>
#include <vector>

#include "win32/base_types.h"

namespace standin::gdi {

enum class Call {
  LineTo,            // points: from, to
  Polyline,          // points
  Polygon,           // points
  PolyPolygon,       // points, counts
  Rectangle,         // rect
  RoundRect,         // rect, points[0]: corner width and height
  Ellipse,           // rect
  Arc,               // rect, points: start, end
  Pie,               // rect, points: start, end
  Chord,             // rect, points: start, end
  FillRect,          // rect, brush
  FrameRect,         // rect, brush
  InvertRect,        // rect
  DrawFocusRect,     // rect
  DrawEdge,          // rect, value: edge, flags: BF_*
  DrawFrameControl,  // rect, value: DFC_*, flags: DFCS_*
  DrawIcon,          // rect, object: the icon or cursor
  SetPixel,          // points[0], color
  PatBlt,            // rect, flags: raster operation, brush
  BitBlt,            // rect, source, flags: raster operation, object: source bitmap, nested
  StretchBlt,        // rect, source, flags, object, nested
  StretchDIBits,     // rect, source, flags; value: bits per pixel; size: the DIB's width and height
  ScrollDC,          // rect: scrolled area, points[0]: dx, dy
  TextOut,           // points[0]: reference point, rect: the text's box, text, font
  ExtTextOut,        // points[0], rect: the option rectangle (or the box), flags: ETO_*, text, font
  DrawText,          // one line of DrawText: points[0]: its start, rect: the formatting rectangle,
                     // flags: DT_*, text as drawn (prefixes removed, ellipsis added, tabs expanded)
  DrawImage,         // a picture drawn by the imaging calls: rect, size: the picture's own width and
                     // height, text: the picture file's Windows path
};

// Name of a call ("LineTo", "TextOut" ...).
ZARVO_EXPORT const char* CallName(Call call);

struct PenState {
  UINT style = 0;  // PS_* (with the type, cap and join bits of ExtCreatePen)
  int width = 1;
  COLORREF color = 0;
};

struct BrushState {
  UINT style = 0;  // BS_*
  COLORREF color = 0;
  ULONG_PTR hatch = 0;  // HS_* of a hatched brush; the pattern bitmap of a pattern brush
  // A pattern brush of a monochrome bitmap: its first 8 x 8 pixels, row by row from the top, bit 7
  // the left pixel; a clear bit takes the text colour, a set one the background (patternKnown
  // false for any other brush).
  bool patternKnown = false;
  uint8_t pattern[8] = {0};
};

struct FontState {
  LONG height = 0;
  LONG width = 0;
  LONG escapement = 0;
  LONG weight = 0;
  BYTE italic = 0;
  BYTE underline = 0;
  BYTE strikeOut = 0;
  BYTE charSet = 0;
  std::string face;
};

struct DrawOp {
  Call call = Call::LineTo;
  std::vector<POINT> points;
  std::vector<INT> counts;
  RECT rect{};
  RECT source{};  // blits: the source rectangle
  SIZE size{};    // StretchDIBits: the DIB's width and height
  std::string text;
  UINT flags = 0;
  UINT value = 0;
  COLORREF color = 0;
  PenState pen;
  BrushState brush;
  FontState font;  // text calls only
  COLORREF textColor = 0;
  COLORREF bkColor = 0;
  int bkMode = 0;
  int rop2 = 0;
  UINT textAlign = 0;
  bool clipped = false;  // a clipping rectangle was selected
  RECT clip{};
  HGDIOBJ object = nullptr;
  std::vector<DrawOp> nested;  // blits from a bitmap: what that bitmap held at the time
  // StretchDIBits: the source rows as a bitmap file of their own (the DIB's header with the height
  // of those rows, its colour table and the rows), so that a picture of the page can show them.
  std::string image;
};

struct DisplayList {
  std::vector<DrawOp> ops;
  bool painted = false;  // the list was started by BeginPaint
  RECT paintRect{};      // BeginPaint's update rectangle
  size_t dropped = 0;    // oldest operations dropped from a very long window list
};

struct PrintedDocument {
  enum State { Open, Ended, Aborted };
  std::string device;  // printer name
  std::string name;    // DOCINFO document name
  std::string output;  // DOCINFO output file name ("" for none)
  int job = 0;
  State state = Open;
  std::vector<DisplayList> pages;
  int abortCalls = 0;  // times the abort procedure was asked
  SIZE pageSize{};     // the printer's page in pixels when the document started
};

// The latest painting of a window (empty when it never painted).
ZARVO_EXPORT DisplayList WindowPainting(HWND hwnd);
// What was drawn into a memory bitmap.
ZARVO_EXPORT DisplayList BitmapPainting(HBITMAP bitmap);
// What was drawn on the screen DC (GetDC(NULL), CreateDC("DISPLAY")).
ZARVO_EXPORT DisplayList ScreenPainting();
// Forgets what windows and the screen painted.
ZARVO_EXPORT void ClearPaintings();

// Every print job of the process, in the order they started (open ones included).
ZARVO_EXPORT std::vector<PrintedDocument> PrintedDocuments();
ZARVO_EXPORT void ClearPrintedDocuments();

// Live objects and device contexts, for tests that check that painting code frees what it
// creates (stock objects and shared icons do not count).
ZARVO_EXPORT size_t LiveObjectCount();
ZARVO_EXPORT size_t LiveDeviceContextCount();

// One line of text per operation ("LineTo (10,10)-(20,20) pen 0/1/#000000"), for failure
// messages and quick comparisons.
ZARVO_EXPORT std::string Describe(const DrawOp& op);
ZARVO_EXPORT std::vector<std::string> CallNames(const DisplayList& list);
// Texts of the text operations, in order.
ZARVO_EXPORT std::vector<std::string> Texts(const DisplayList& list);

}  // namespace standin::gdi
