// Lines, shapes, fills, pixels and blits: each call is recorded on the DC's surface in device
// coordinates.

#include <string.h>

#include <algorithm>

#include "gdi_internal.h"

using namespace standin::gdi;

namespace {

// Runs a drawing call on a DC under the GDI lock; false for an unknown DC.
template <typename F>
BOOL OnDc(HDC hdc, F&& draw) {
  // Held until the drawing call returns, which keeps the plain pointer from DcAt valid. The mutex
  // is recursive, so a call can reach helpers that lock it again, as FillRect does through
  // BrushStateOf.
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Dc* dc = DcAt(hdc);
  if (!dc) return FALSE;
  return draw(*dc) ? TRUE : FALSE;
}

// Starts an operation with just its kind set. The caller adds the geometry and Record fills in the
// DC's pen, brush and other state.
DrawOp Op(Call call) {
  DrawOp op;
  op.call = call;
  return op;
}

// The count must not be negative, since the cast would turn it into a huge reservation; Polyline
// and Polygon refuse counts below 2 before they come here.
std::vector<POINT> DevicePoints(const Dc& dc, const POINT* points, int count) {
  std::vector<POINT> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(ToDevice(dc, points[i].x, points[i].y));
  return out;
}

// Common path of the shapes defined by a box. The box arrives in logical units and is converted
// here, but extra must already be in device units: RoundRect passes its corner size that way and
// ArcShape its two end points.
bool Shape(HDC hdc, Call call, int left, int top, int right, int bottom, std::vector<POINT> extra) {
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(call);
    op.rect = ToDeviceRect(dc, RECT{left, top, right, bottom});
    op.points = std::move(extra);
    return Record(dc, std::move(op));
  });
}

// Needs the DC before Shape looks it up again, because the start and end points have to be
// converted first. Holding the lock across both lookups keeps the mapping the same for the points
// and the box. The points are stored start first, then end.
bool ArcShape(HDC hdc, Call call, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return false;
  return Shape(hdc, call, l, t, r, b, {ToDevice(*dc, xs, ys), ToDevice(*dc, xe, ye)});
}

// A rectangle given in logical units, in device coordinates.
RECT DeviceRect(const Dc& dc, const RECT* rect) { return ToDeviceRect(dc, *rect); }

// Width of each band of a 3-D edge: one pixel per inner and outer part.
int EdgeWidth(UINT edge) { return ((edge & BDR_OUTER) ? 1 : 0) + ((edge & BDR_INNER) ? 1 : 0); }

// Copies the list rather than pointing at it, so later drawing on the source leaves a recorded
// blit as it was. It also makes a blit from a surface to itself work: the copy is complete before
// the blit is appended.
std::vector<DrawOp> SourceOps(HDC source) {
  auto dc = FindDc(source);
  if (!dc || !dc->surface) return {};
  return std::vector<DrawOp>(dc->surface->ops.begin(), dc->surface->ops.end());
}

// Other kinds of DC have no bitmap to name as the source, so they give null.
HGDIOBJ SourceObject(HDC source) {
  auto dc = FindDc(source);
  if (!dc) return nullptr;
  return dc->kind == DcKind::Memory ? dc->state.bitmap : nullptr;
}

// Raster operations that read the source DC.
bool UsesSource(DWORD rop) { return ((rop >> 2) ^ rop) & 0x330000; }

}  // namespace

// ---- Lines ----

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
  // The position is kept in logical units and converted when a line is drawn, so a mapping change
  // in between moves the start of that line on the device.
  return OnDc(hdc, [&](Dc& dc) {
    // Read before the next line overwrites it. The pointer is optional here, while
    // GetCurrentPositionEx fails without one.
    if (previous) *previous = dc.state.position;
    dc.state.position = POINT{x, y};
    return true;
  });
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT point) {
  return OnDc(hdc, [&](Dc& dc) {
    if (!point) return false;
    *point = dc.state.position;
    return true;
  });
}

BOOL LineTo(HDC hdc, int x, int y) {
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::LineTo);
    // Both ends are converted while the old position is still in place; updating it first would
    // give a line of no length.
    op.points = {ToDevice(dc, dc.state.position.x, dc.state.position.y), ToDevice(dc, x, y)};
    dc.state.position = POINT{x, y};
    return Record(dc, std::move(op));
  });
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::Polyline);
    op.points = DevicePoints(dc, points, count);
    return Record(dc, std::move(op));
  });
}

// One point is enough, because the current position supplies the start. The operation is recorded
// as a Polyline with that start written out: a count of 2 gives 3 points.
BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count) {
  if (!points || count == 0) return FALSE;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::Polyline);
    op.points.push_back(ToDevice(dc, dc.state.position.x, dc.state.position.y));
    for (DWORD i = 0; i < count; ++i) op.points.push_back(ToDevice(dc, points[i].x, points[i].y));
    // Takes the caller's logical point, not the converted one in op.points, since the position is
    // held in logical units.
    dc.state.position = points[count - 1];
    return Record(dc, std::move(op));
  });
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  // The points are recorded as given; the closing edge back to the first point is implied by the
  // Polygon kind and not added as a point.
  if (!points || count < 2) return FALSE;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::Polygon);
    op.points = DevicePoints(dc, points, count);
    return Record(dc, std::move(op));
  });
}

// The points of the polygons lie one after another in a single array and counts says where to
// split it. With counts {3, 4} the total is 7: points 0 to 2 form the first polygon and 3 to 6 the
// second. One count below 2 rejects the whole call before anything is recorded.
BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons) {
  if (!points || !counts || polygons <= 0) return FALSE;
  int total = 0;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 2) return FALSE;
    total += counts[i];
  }
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::PolyPolygon);
    op.points = DevicePoints(dc, points, total);
    op.counts.assign(counts, counts + polygons);
    return Record(dc, std::move(op));
  });
}

// ---- Shapes ----

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  return Shape(hdc, Call::Rectangle, left, top, right, bottom, {});
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return FALSE;
  // A size, not a place: the corner's width and height travel in a POINT so that they fit the
  // operation's point list. They are converted as lengths, which leaves the origins out.
  POINT corner{DeviceLengthX(*dc, width), DeviceLengthY(*dc, height)};
  return Shape(hdc, Call::RoundRect, left, top, right, bottom, {corner});
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  return Shape(hdc, Call::Ellipse, left, top, right, bottom, {});
}

// Arc, Pie and Chord take the same arguments and differ just in the kind recorded; how the two end
// points are joined is left to whoever reads the list.
BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcShape(hdc, Call::Arc, l, t, r, b, xs, ys, xe, ye);
}

BOOL Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcShape(hdc, Call::Pie, l, t, r, b, xs, ys, xe, ye);
}

BOOL Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return ArcShape(hdc, Call::Chord, l, t, r, b, xs, ys, xe, ye);
}

// ---- Rectangles of the user interface ----

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  if (!rect) return 0;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::FillRect);
    op.rect = DeviceRect(dc, rect);
    // Record comes first because it fills the operation from the DC, brush included, and the given
    // brush must replace that afterwards. A DC without a surface drops the drawing but still
    // counts as success.
    if (!Record(dc, std::move(op))) return false;
    if (!dc.surface || dc.surface->ops.empty()) return true;
    DrawOp& recorded = dc.surface->ops.back();
    recorded.brush = BrushStateOf(brush);  // the brush given, not the DC's
    COLORREF color;
    // BrushColor also succeeds for hatched and pattern brushes, so the style is tested as well;
    // filling the pixels with one colour would be wrong for those.
    if (BrushColor(brush, &color) && recorded.brush.style == BS_SOLID) FillPixels(dc, recorded.rect, color);
    return true;
  });
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  if (!rect) return 0;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::FrameRect);
    op.rect = DeviceRect(dc, rect);
    if (!Record(dc, std::move(op))) return false;
    // The given brush replaces the DC's after recording, as in FillRect. The frame goes into the
    // display list without a FillPixels call here.
    if (dc.surface && !dc.surface->ops.empty()) dc.surface->ops.back().brush = BrushStateOf(brush);
    return true;
  });
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
  if (!rect) return FALSE;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::InvertRect);
    op.rect = DeviceRect(dc, rect);
    return Record(dc, std::move(op));
  });
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
  if (!rect) return FALSE;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::DrawFocusRect);
    op.rect = DeviceRect(dc, rect);
    return Record(dc, std::move(op));
  });
}

BOOL DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags) {
  if (!rect) return FALSE;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::DrawEdge);
    op.rect = DeviceRect(dc, rect);
    op.value = edge;
    op.flags = flags;
    // The operation already holds the rectangle as it was passed in, so the adjustment below
    // changes what the caller gets back and not what was recorded.
    if (!Record(dc, std::move(op))) return false;
    if (flags & BF_ADJUST) {
      // The rectangle shrinks by the edge on the sides drawn (logical units).
      int w = (flags & (BF_FLAT | BF_MONO)) ? 1 : EdgeWidth(edge);
      // The edge is measured in pixels but the caller's rectangle is in logical units. EDGE_RAISED
      // has an outer and an inner part, so w is 2; at one unit per pixel with BF_LEFT set, a left
      // of 10 becomes 12.
      LONG wx = LogicalLengthX(dc, w), wy = LogicalLengthY(dc, w);
      if (flags & BF_LEFT) rect->left += wx;
      if (flags & BF_TOP) rect->top += wy;
      if (flags & BF_RIGHT) rect->right -= wx;
      if (flags & BF_BOTTOM) rect->bottom -= wy;
    }
    return true;
  });
}

BOOL DrawFrameControl(HDC hdc, LPRECT rect, UINT type, UINT state) {
  // The range test works because the DFC_ constants run without a gap from DFC_CAPTION to
  // DFC_POPUPMENU.
  if (!rect || type < DFC_CAPTION || type > DFC_POPUPMENU) return FALSE;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::DrawFrameControl);
    op.rect = DeviceRect(dc, rect);
    op.value = type;
    op.flags = state;
    if (!Record(dc, std::move(op))) return false;
    // Done after recording, so the operation keeps the full button. A rectangle from 0 to 20 comes
    // back as 2 to 18.
    if ((state & DFCS_ADJUSTRECT) && type == DFC_BUTTON) InflateRect(rect, -2, -2);
    return true;
  });
}

BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT flags) {
  int iw, ih;
  if (!IconSize(icon, &iw, &ih)) return FALSE;
  // A zero width or height is settled separately for each direction: for a 48 x 48 icon, width 0
  // and height 16 without DI_DEFAULTSIZE give 48 x 16.
  if (width == 0) width = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : iw;
  if (height == 0) height = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : ih;
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::DrawIcon);
    op.rect = ToDeviceRect(dc, RECT{x, y, x + width, y + height});
    op.object = icon;
    op.flags = flags;
    return Record(dc, std::move(op));
  });
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) { return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

// ---- Pixels ----

namespace {
// Packs x into the high and y into the low 32 bits, so (2, 3) becomes 0x0000000200000003. The step
// through uint32_t stops a negative y from spreading its sign bits over x.
uint64_t PixelKey(const POINT& p) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) | static_cast<uint32_t>(p.y);
}
}  // namespace

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return CLR_INVALID;
  DrawOp op = Op(Call::SetPixel);
  POINT p = ToDevice(*dc, x, y);
  op.points = {p};
  op.color = color;
  // Recording comes before the bounds test below, so a pixel off the surface still enters the
  // display list although the call returns CLR_INVALID and stores no colour.
  if (!Record(*dc, std::move(op))) return CLR_INVALID;
  if (dc->surface) {
    Surface& s = *dc->surface;
    if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) return CLR_INVALID;
    s.pixels[PixelKey(p)] = color;
  }
  return color;
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) { return SetPixel(hdc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC hdc, int x, int y) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc || !dc->surface) return CLR_INVALID;
  const Surface& s = *dc->surface;
  POINT p = ToDevice(*dc, x, y);
  if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) return CLR_INVALID;
  auto it = s.pixels.find(PixelKey(p));
  // The map is sparse: a pixel without an entry has the surface's background, which for a new
  // bitmap is black and for other surfaces starts white.
  return it == s.pixels.end() ? s.background : it->second;
}

// ---- Blits ----

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  return OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::PatBlt);
    op.rect = ToDeviceRect(dc, RECT{x, y, x + width, y + height});
    op.flags = rop;
    // Kept aside because op is moved into Record and must not be read after that.
    RECT r = op.rect;
    BrushState brush = BrushStateOf(dc.state.brush);
    if (!Record(dc, std::move(op))) return false;
    // These operations give one colour without looking at what was there before, so the pixels can
    // be updated directly. Others, and PATCOPY with a brush that is not solid, are just recorded.
    if (rop == WHITENESS)
      FillPixels(dc, r, RGB(255, 255, 255));
    else if (rop == BLACKNESS)
      FillPixels(dc, r, RGB(0, 0, 0));
    else if (rop == PATCOPY && brush.style == BS_SOLID)
      FillPixels(dc, r, brush.color);
    return true;
  });
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xs, int ys, int ws, int hs, DWORD rop) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  // A source DC is required just when the operation reads it. SRCCOPY, 0x00CC0020, leaves 0x330000
  // in UsesSource and needs one; PATCOPY, 0x00F00021, leaves 0 and works with a null source.
  if (UsesSource(rop) && !FindDc(source)) return FALSE;
  return OnDc(dest, [&](Dc& dc) {
    // The kind follows from the sizes, not from the function called: BitBlt arrives here with
    // equal sizes, and a StretchBlt of 32 x 32 to 32 x 32 is recorded as a BitBlt too.
    DrawOp op = Op(ws == width && hs == height ? Call::BitBlt : Call::StretchBlt);
    op.rect = ToDeviceRect(dc, RECT{x, y, x + width, y + height});
    if (auto src = FindDc(source)) {
      // Converted with the source DC's own mapping, which can differ from the destination's.
      op.source = ToDeviceRect(*src, RECT{xs, ys, xs + ws, ys + hs});
      op.object = SourceObject(source);
      if (UsesSource(rop)) op.nested = SourceOps(source);
    }
    op.flags = rop;
    return Record(dc, std::move(op));
  });
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xs, int ys, DWORD rop) {
  return StretchBlt(dest, x, y, width, height, source, xs, ys, width, height, rop);
}

// The rows ys .. ys + hs (counted from the DIB's first row in memory) of an uncompressed DIB as a
// bitmap file of their own; "" for another kind of DIB or rows outside it.
static std::string SourceRowsImage(const BITMAPINFO* info, const void* bits, int ys, int hs) {
  const BITMAPINFOHEADER& h = info->bmiHeader;
  const int bpp = h.biBitCount;
  // Limits are checked before the size arithmetic. With at most 65535 pixels of 32 bits, a row
  // takes no more than 262140 bytes.
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biWidth <= 0 || h.biWidth > 65535 || hs <= 0 || ys < 0 ||
      (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) ||
      (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32))
    return "";
  const int rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  if (ys + hs > rows) return "";
  // Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, which become 8 units
  // or 32 bytes.
  const size_t stride = (static_cast<size_t>(h.biWidth) * bpp + 31) / 32 * 4;
  // A biClrUsed of 0 means a full table, 256 colours at 8 bits, and a larger count than the depth
  // allows is cut to that size. Above 8 bits no table is copied.
  const size_t colours = bpp <= 8 ? (h.biClrUsed ? std::min<size_t>(h.biClrUsed, 1u << bpp) : 1u << bpp) : 0;
  // With the plain header the three 4-byte colour masks follow it; longer headers contain them, so
  // biSize already counts them.
  const size_t masks = h.biCompression == BI_BITFIELDS && h.biSize == sizeof(BITMAPINFOHEADER) ? 12 : 0;
  const size_t head = h.biSize + masks + 4 * colours;
  std::string file(14 + head + stride * static_cast<size_t>(hs), '\0');
  // Copies bytes because the offsets used, 2 and 10, are not aligned for a 32-bit store.
  auto put32 = [&](size_t at, uint32_t v) { memcpy(&file[at], &v, 4); };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<uint32_t>(file.size()));
  put32(10, static_cast<uint32_t>(14 + head));
  // Header, masks and colours lie together in memory and are copied in one piece; the header is
  // then overwritten with the corrected one.
  memcpy(&file[14], info, head);
  BITMAPINFOHEADER copy = h;
  // The sign is kept because it tells whether rows run from the top or the bottom; the number
  // becomes that of the rows copied.
  copy.biHeight = h.biHeight < 0 ? -hs : hs;
  copy.biSizeImage = 0;
  memcpy(&file[14], &copy, sizeof copy);
  memcpy(&file[14 + head], static_cast<const uint8_t*>(bits) + stride * static_cast<size_t>(ys),
         stride * static_cast<size_t>(hs));
  return file;
}

int StretchDIBits(HDC hdc, int x, int y, int width, int height, int xs, int ys, int ws, int hs, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop) {
  if (!info || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) return 0;
  // Missing bits are accepted for operations that take nothing from the source, such as PATCOPY.
  if (!bits && UsesSource(rop)) return 0;
  BOOL ok = OnDc(hdc, [&](Dc& dc) {
    DrawOp op = Op(Call::StretchDIBits);
    op.rect = ToDeviceRect(dc, RECT{x, y, x + width, y + height});
    // Counted in the DIB's own pixels, so no DC mapping is applied to it.
    op.source = RECT{xs, ys, xs + ws, ys + hs};
    op.size = SIZE{info->bmiHeader.biWidth, info->bmiHeader.biHeight};
    op.value = info->bmiHeader.biBitCount;
    op.flags = rop;
    if (bits) op.image = SourceRowsImage(info, bits, ys, hs);
    return Record(dc, std::move(op));
  });
  if (!ok) return 0;
  // The number of scan lines copied.
  return hs < 0 ? -hs : hs;
}

BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, LPRECT updateRect) {
  return OnDc(hdc, [&](Dc& dc) {
    RECT area;
    if (scroll) {
      area = *scroll;
    } else {
      POINT a = ToLogical(dc, 0, 0);
      POINT b = ToLogical(dc, dc.surface ? dc.surface->width : dc.device.width,
                          dc.surface ? dc.surface->height : dc.device.height);
      area = RECT{a.x, a.y, b.x, b.y};
    }
    // From here the work is in logical units, which is why a missing scroll rectangle was
    // converted back from the device's size: clip and the distances are logical too.
    RECT within = area;
    if (clip) IntersectRect(&within, &area, clip);
    // What the scroll uncovers must be painted again: the strips the moved picture left.
    RECT uncovered{};
    // For an area from 0 to 100, dx of 10 uncovers 0 to 10 and dx of -10 uncovers 90 to 100. The
    // min and max keep the strip inside the area when the distance is larger than it: dx of 150
    // uncovers 0 to 100.
    if (dx && !dy) {
      uncovered = dx > 0 ? RECT{within.left, within.top, std::min(within.right, within.left + dx), within.bottom}
                         : RECT{std::max(within.left, within.right + dx), within.top, within.right, within.bottom};
    } else if (dy && !dx) {
      uncovered = dy > 0 ? RECT{within.left, within.top, within.right, std::min(within.bottom, within.top + dy)}
                         : RECT{within.left, std::max(within.top, within.bottom + dy), within.right, within.bottom};
    } else if (dx || dy) {
      uncovered = within;  // both ways at once: the whole area, as one rectangle
    }
    if (updateRect) *updateRect = uncovered;
    if (update) SetRectRgn(update, uncovered.left, uncovered.top, uncovered.right, uncovered.bottom);
    DrawOp op = Op(Call::ScrollDC);
    op.rect = ToDeviceRect(dc, within);
    // DeviceLengthX and DeviceLengthY return absolute values, so the direction is put back by
    // hand. The point holds a distance, not a place.
    op.points = {POINT{DeviceLengthX(dc, dx) * (dx < 0 ? -1 : 1), DeviceLengthY(dc, dy) * (dy < 0 ? -1 : 1)}};
    return Record(dc, std::move(op));
  });
}
