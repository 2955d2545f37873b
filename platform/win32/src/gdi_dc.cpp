// Device contexts: window, screen, memory, printer and information contexts, their saved
// states, attributes, mapping modes and device capabilities; recording operations into the
// surface a DC draws on.

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "gdi_internal.h"
#include "standin/printers.h"
#include "standin/user_internal.h"

namespace standin::gdi {
namespace {

struct DcTable {
  std::unordered_map<uintptr_t, std::shared_ptr<Dc>> dcs;
  uintptr_t next = 0x08000000;
};

DcTable& Dcs() {
  static DcTable t;
  return t;
}

// Operations a window or the screen keeps before the oldest half is dropped.
constexpr size_t kMaxKeptOps = 200000;

HDC AddDc(std::shared_ptr<Dc> dc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  DcTable& t = Dcs();
  uintptr_t h = t.next;
  t.next += 4;
  dc->handle = reinterpret_cast<HDC>(h);
  if (!dc->state.pen) dc->state.pen = GetStockObject(BLACK_PEN);
  if (!dc->state.brush) dc->state.brush = GetStockObject(WHITE_BRUSH);
  if (!dc->state.font) dc->state.font = GetStockObject(SYSTEM_FONT);
  t.dcs[h] = std::move(dc);
  return reinterpret_cast<HDC>(h);
}

void RemoveDc(Dc& dc) {
  if (auto b = FindObject(dc.state.bitmap)) b->selectedInto = nullptr;
  Dcs().dcs.erase(reinterpret_cast<uintptr_t>(dc.handle));
}

LONG Round(double v) { return static_cast<LONG>(std::floor(v + 0.5)); }

// Units per inch of the fixed mapping modes.
int UnitsPerInch(int mode) {
  switch (mode) {
    case MM_LOMETRIC:
      return 254;
    case MM_HIMETRIC:
      return 2540;
    case MM_LOENGLISH:
      return 100;
    case MM_HIENGLISH:
      return 1000;
    case MM_TWIPS:
      return 1440;
    default:
      return 0;
  }
}

// In the isotropic mode one logical unit is as long along x as along y: the viewport extent
// that would stretch more is shrunk to the other's scale.
void AdjustIsotropic(DcState& s) {
  if (s.mapMode != MM_ISOTROPIC || !s.windowExt.cx || !s.windowExt.cy) return;
  double sx = std::fabs(static_cast<double>(s.viewportExt.cx) / s.windowExt.cx);
  double sy = std::fabs(static_cast<double>(s.viewportExt.cy) / s.windowExt.cy);
  if (sx < sy) {
    LONG v = Round(std::fabs(static_cast<double>(s.windowExt.cy)) * sx);
    s.viewportExt.cy = s.viewportExt.cy < 0 ? -v : v;
  } else if (sy < sx) {
    LONG v = Round(std::fabs(static_cast<double>(s.windowExt.cx)) * sy);
    s.viewportExt.cx = s.viewportExt.cx < 0 ? -v : v;
  }
}

std::shared_ptr<Dc> NewDc(DcKind kind, const Device& device) {
  auto dc = std::make_shared<Dc>();
  dc->kind = kind;
  dc->device = device;
  return dc;
}

HDC WindowDc(HWND hwnd, bool whole) {
  if (!hwnd) {
    auto dc = NewDc(DcKind::Screen, ScreenDevice());
    dc->surface = ScreenSurface();
    dc->fromGetDC = true;
    return AddDc(dc);
  }
  if (!IsWindow(hwnd)) return nullptr;
  auto dc = NewDc(DcKind::Window, ScreenDevice());
  dc->hwnd = hwnd;
  dc->fromGetDC = true;
  dc->surface = WindowSurface(hwnd);
  if (whole) {
    // Window coordinates: the client origin lies at the frame insets.
    RECT wr;
    POINT origin{0, 0};
    GetWindowRect(hwnd, &wr);
    ClientToScreen(hwnd, &origin);
    dc->offset = POINT{wr.left - origin.x, wr.top - origin.y};
  }
  return AddDc(dc);
}

bool NameIs(LPCSTR name, const char* wanted) { return name && strcasecmp(name, wanted) == 0; }

HDC CreateDeviceDc(LPCSTR driver, LPCSTR device, const DEVMODEA* mode, bool info) {
  if (NameIs(driver, "DISPLAY") || NameIs(device, "DISPLAY")) {
    auto dc = NewDc(info ? DcKind::Info : DcKind::Screen, ScreenDevice());
    dc->deviceName = "DISPLAY";
    if (!info) dc->surface = ScreenSurface();
    return AddDc(dc);
  }
  if (!device || !*device) return nullptr;
  const int orientation = mode && (mode->dmFields & DM_ORIENTATION) ? mode->dmOrientation : 0;
  Device page;
  if (!PrinterDevice(device, orientation, &page)) return nullptr;
  auto dc = NewDc(info ? DcKind::Info : DcKind::Printer, page);
  dc->deviceName = device;
  return AddDc(dc);
}

void SelectBitmapState(Dc& dc, HGDIOBJ bitmap) {
  if (dc.kind != DcKind::Memory) return;
  if (auto old = FindObject(dc.state.bitmap)) old->selectedInto = nullptr;
  auto b = FindObject(bitmap);
  if (b && !b->stock) b->selectedInto = dc.handle;
  dc.surface = b ? b->surface : nullptr;
}

}  // namespace

Device ScreenDevice() { return Device{}; }

bool PrinterDevice(const char* name, int orientation, Device* out) {
  standin::PrinterEntry printer;
  if (!standin::FindPrinter(name, &printer)) return false;
  Device d;
  d.printer = true;
  d.dpi = printer.dpi;
  d.bitsPerPixel = 24;
  d.widthMm = printer.widthMm;
  d.heightMm = printer.heightMm;
  // The printable pixels of the page: millimetres at the resolution, rounded (A4 at 600 dpi is
  // 4961 by 7016).
  d.width = static_cast<int>((printer.widthMm * static_cast<long long>(printer.dpi) * 10 + 127) / 254);
  d.height = static_cast<int>((printer.heightMm * static_cast<long long>(printer.dpi) * 10 + 127) / 254);
  const bool wide = d.widthMm > d.heightMm;
  if ((orientation == DMORIENT_LANDSCAPE && !wide) || (orientation == DMORIENT_PORTRAIT && wide)) {
    std::swap(d.width, d.height);
    std::swap(d.widthMm, d.heightMm);
  }
  *out = d;
  return true;
}

std::shared_ptr<Dc> FindDc(HDC hdc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto& dcs = Dcs().dcs;
  auto it = dcs.find(reinterpret_cast<uintptr_t>(hdc));
  return it == dcs.end() ? nullptr : it->second;
}

Dc* DcAt(HDC hdc) {
  auto& dcs = Dcs().dcs;
  auto it = dcs.find(reinterpret_cast<uintptr_t>(hdc));
  return it == dcs.end() ? nullptr : it->second.get();
}

bool AnyDcHolds(HGDIOBJ object) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  for (auto& [h, dc] : Dcs().dcs)
    if (dc->state.pen == object || dc->state.brush == object || dc->state.font == object) return true;
  return false;
}

size_t LiveDeviceContextCount() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  return Dcs().dcs.size();
}

HDC CreateRecordingDC(std::shared_ptr<Surface> surface) {
  auto dc = NewDc(DcKind::Recording, ScreenDevice());
  dc->surface = std::move(surface);
  return AddDc(dc);
}

void ReleaseRecordingDC(HDC hdc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (dc && dc->kind == DcKind::Recording) RemoveDc(*dc);
}

POINT ToDevice(const Dc& dc, LONG x, LONG y) {
  const DcState& s = dc.state;
  double dx = static_cast<double>(x - s.windowOrg.x) * s.viewportExt.cx / s.windowExt.cx + s.viewportOrg.x;
  double dy = static_cast<double>(y - s.windowOrg.y) * s.viewportExt.cy / s.windowExt.cy + s.viewportOrg.y;
  return POINT{Round(dx) + dc.offset.x, Round(dy) + dc.offset.y};
}

POINT ToLogical(const Dc& dc, LONG x, LONG y) {
  const DcState& s = dc.state;
  double lx =
      static_cast<double>(x - dc.offset.x - s.viewportOrg.x) * s.windowExt.cx / s.viewportExt.cx + s.windowOrg.x;
  double ly =
      static_cast<double>(y - dc.offset.y - s.viewportOrg.y) * s.windowExt.cy / s.viewportExt.cy + s.windowOrg.y;
  return POINT{Round(lx), Round(ly)};
}

RECT ToDeviceRect(const Dc& dc, const RECT& r) {
  POINT a = ToDevice(dc, r.left, r.top), b = ToDevice(dc, r.right, r.bottom);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

LONG DeviceLengthX(const Dc& dc, LONG l) {
  return std::labs(Round(static_cast<double>(l) * dc.state.viewportExt.cx / dc.state.windowExt.cx));
}
LONG DeviceLengthY(const Dc& dc, LONG l) {
  return std::labs(Round(static_cast<double>(l) * dc.state.viewportExt.cy / dc.state.windowExt.cy));
}
LONG LogicalLengthX(const Dc& dc, LONG d) {
  return std::labs(Round(static_cast<double>(d) * dc.state.windowExt.cx / dc.state.viewportExt.cx));
}
LONG LogicalLengthY(const Dc& dc, LONG d) {
  return std::labs(Round(static_cast<double>(d) * dc.state.windowExt.cy / dc.state.viewportExt.cy));
}

bool Record(Dc& dc, DrawOp&& op) {
  if (dc.kind == DcKind::Info) return false;
  if (!dc.surface) return true;  // a page not started, the 1 x 1 start bitmap: dropped
  const DcState& s = dc.state;
  if (Object* pen = ObjectAt(s.pen)) {
    op.pen = pen->pen;
    if (s.pen == GetStockObject(DC_PEN)) op.pen.color = s.dcPenColor;
  }
  op.brush = BrushStateOf(s.brush);
  if (s.brush == GetStockObject(DC_BRUSH)) op.brush.color = s.dcBrushColor;
  op.textColor = s.textColor;
  op.bkColor = s.bkColor;
  op.bkMode = s.bkMode;
  op.rop2 = s.rop2;
  op.textAlign = s.textAlign;
  op.clipped = s.hasClip;
  op.clip = s.clip;
  Surface& surface = *dc.surface;
  if (surface.capped && surface.ops.size() >= kMaxKeptOps) {
    size_t half = surface.ops.size() / 2;
    surface.ops.erase(surface.ops.begin(), surface.ops.begin() + static_cast<ptrdiff_t>(half));
    surface.dropped += half;
  }
  surface.ops.push_back(std::move(op));
  return true;
}

void FillPixels(Dc& dc, const RECT& device, COLORREF color) {
  if (!dc.surface) return;
  Surface& s = *dc.surface;
  RECT r = device;
  if (dc.state.hasClip) IntersectRect(&r, &r, &dc.state.clip);
  if (r.left <= 0 && r.top <= 0 && r.right >= s.width && r.bottom >= s.height) {
    s.pixels.clear();
    s.background = color;
    return;
  }
  for (auto& [key, value] : s.pixels) {
    POINT p{static_cast<LONG>(static_cast<int32_t>(key >> 32)),
            static_cast<LONG>(static_cast<int32_t>(key & 0xFFFFFFFF))};
    if (PtInRect(&r, p)) value = color;
  }
}

}  // namespace standin::gdi

using namespace standin::gdi;

// ---- Getting and releasing device contexts ----

HDC GetDC(HWND hwnd) { return WindowDc(hwnd, false); }

HDC GetWindowDC(HWND hwnd) { return WindowDc(hwnd, true); }

int ReleaseDC(HWND, HDC hdc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc || !dc->fromGetDC) return 0;
  RemoveDc(*dc);
  return 1;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  if (!ps || !IsWindow(hwnd)) return nullptr;
  RECT update{};
  bool erase = false;
  bool had = standin::user::TakeUpdate(hwnd, &update, &erase);
  if (!had) update = RECT{0, 0, 0, 0};
  auto dc = NewDc(DcKind::Window, ScreenDevice());
  dc->hwnd = hwnd;
  dc->fromBeginPaint = true;
  dc->surface = NewWindowPainting(hwnd, update);
  HDC hdc = AddDc(dc);
  BOOL mustErase = FALSE;
  // The window erases its background before it paints; a procedure that answers 0 leaves the
  // erasing to the painting code (fErase).
  if (had && erase) mustErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
  *ps = PAINTSTRUCT{};
  ps->hdc = hdc;
  ps->fErase = mustErase;
  ps->rcPaint = update;
  return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(ps->hdc);
  if (dc && dc->fromBeginPaint) RemoveDc(*dc);
  return TRUE;
}

HWND WindowFromDC(HDC hdc) {
  auto dc = FindDc(hdc);
  return dc && dc->kind == DcKind::Window ? dc->hwnd : nullptr;
}

HDC CreateCompatibleDC(HDC hdc) {
  Device device = ScreenDevice();
  if (hdc) {
    auto source = FindDc(hdc);
    if (!source) return nullptr;
    device = source->device;
  }
  auto dc = NewDc(DcKind::Memory, device);
  dc->state.bitmap = DefaultBitmap();
  return AddDc(dc);
}

HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR, const DEVMODEA* mode) {
  return CreateDeviceDc(driver, device, mode, false);
}

HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR, const DEVMODEA* mode) {
  return CreateDeviceDc(driver, device, mode, true);
}

BOOL DeleteDC(HDC hdc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc || dc->fromGetDC || dc->fromBeginPaint) return FALSE;
  if (dc->job) AbortOpenJob(*dc);
  RemoveDc(*dc);
  return TRUE;
}

int SaveDC(HDC hdc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return FALSE;
  int depth = static_cast<int>(dc->saved.size());
  int level = saved < 0 ? depth + saved + 1 : saved;  // -1: the state saved last
  if (level < 1 || level > depth) return FALSE;
  DcState state = dc->saved[static_cast<size_t>(level - 1)];
  dc->saved.resize(static_cast<size_t>(level - 1));
  if (state.bitmap != dc->state.bitmap) {
    auto b = FindObject(state.bitmap);
    if (b && b->selectedInto && b->selectedInto != hdc) return FALSE;
    SelectBitmapState(*dc, state.bitmap);
  }
  dc->state = state;
  return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
  auto dc = FindDc(hdc);
  if (!dc) return 0;
  const Device& d = dc->device;
  switch (index) {
    case DRIVERVERSION:
      return 0x4000;
    case TECHNOLOGY:
      return d.printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZSIZE:
      return d.widthMm;
    case VERTSIZE:
      return d.heightMm;
    case HORZRES:
      return d.width;
    case VERTRES:
      return d.height;
    case BITSPIXEL:
      return d.bitsPerPixel;
    case PLANES:
      return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS:
      return -1;
    case NUMMARKERS:
    case NUMFONTS:
      return 0;
    case PDEVICESIZE:
      return 0;
    case CURVECAPS:
      return 0xFF;
    case LINECAPS:
      return 0xFE;
    case POLYGONALCAPS:
      return 0xFF;
    case TEXTCAPS:
      return 0x7807;
    case CLIPCAPS:
      return 1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
             (d.printer ? RC_BANDING : 0);
    case ASPECTX:
    case ASPECTY:
      return 36;
    case ASPECTXY:
      return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return d.dpi;
    case SIZEPALETTE:
    case NUMRESERVED:
      return 0;
    case COLORRES:
      return 24;
    case PHYSICALWIDTH:
      return d.printer ? d.width : 0;
    case PHYSICALHEIGHT:
      return d.printer ? d.height : 0;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
    case SCALINGFACTORX:
    case SCALINGFACTORY:
      return 0;
    case VREFRESH:
      return d.printer ? 0 : 60;
    case DESKTOPHORZRES:
      return d.printer ? 0 : d.width;
    case DESKTOPVERTRES:
      return d.printer ? 0 : d.height;
    case BLTALIGNMENT:
      return 0;
    default:
      return 0;
  }
}

// ---- Attributes ----

namespace {
template <typename T, typename F>
T Change(HDC hdc, T failure, F&& change) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return failure;
  return change(dc->state);
}
}  // namespace

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  return Change<COLORREF>(hdc, CLR_INVALID, [&](DcState& s) { return std::exchange(s.textColor, color); });
}
COLORREF GetTextColor(HDC hdc) {
  return Change<COLORREF>(hdc, CLR_INVALID, [](DcState& s) { return s.textColor; });
}
COLORREF SetBkColor(HDC hdc, COLORREF color) {
  return Change<COLORREF>(hdc, CLR_INVALID, [&](DcState& s) { return std::exchange(s.bkColor, color); });
}
COLORREF GetBkColor(HDC hdc) {
  return Change<COLORREF>(hdc, CLR_INVALID, [](DcState& s) { return s.bkColor; });
}
int SetBkMode(HDC hdc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Change<int>(hdc, 0, [&](DcState& s) { return std::exchange(s.bkMode, mode); });
}
int GetBkMode(HDC hdc) {
  return Change<int>(hdc, 0, [](DcState& s) { return s.bkMode; });
}
UINT SetTextAlign(HDC hdc, UINT align) {
  return Change<UINT>(hdc, GDI_ERROR, [&](DcState& s) { return std::exchange(s.textAlign, align & TA_MASK); });
}
UINT GetTextAlign(HDC hdc) {
  return Change<UINT>(hdc, GDI_ERROR, [](DcState& s) { return s.textAlign; });
}
int SetTextCharacterExtra(HDC hdc, int extra) {
  return Change<int>(hdc, static_cast<int>(0x80000000), [&](DcState& s) { return std::exchange(s.charExtra, extra); });
}
int SetROP2(HDC hdc, int rop2) {
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  return Change<int>(hdc, 0, [&](DcState& s) { return std::exchange(s.rop2, rop2); });
}
int GetROP2(HDC hdc) {
  return Change<int>(hdc, 0, [](DcState& s) { return s.rop2; });
}
int SetStretchBltMode(HDC hdc, int mode) {
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return Change<int>(hdc, 0, [&](DcState& s) { return std::exchange(s.stretchMode, mode); });
}
int GetStretchBltMode(HDC hdc) {
  return Change<int>(hdc, 0, [](DcState& s) { return s.stretchMode; });
}
int SetPolyFillMode(HDC hdc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return Change<int>(hdc, 0, [&](DcState& s) { return std::exchange(s.polyFillMode, mode); });
}
BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  return Change<BOOL>(hdc, FALSE, [&](DcState& s) {
    if (previous) *previous = s.brushOrg;
    s.brushOrg = POINT{x, y};
    return TRUE;
  });
}
COLORREF SetDCBrushColor(HDC hdc, COLORREF color) {
  return Change<COLORREF>(hdc, CLR_INVALID, [&](DcState& s) { return std::exchange(s.dcBrushColor, color); });
}
COLORREF SetDCPenColor(HDC hdc, COLORREF color) {
  return Change<COLORREF>(hdc, CLR_INVALID, [&](DcState& s) { return std::exchange(s.dcPenColor, color); });
}

// ---- Mapping modes ----

int SetMapMode(HDC hdc, int mode) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  DcState& s = dc->state;
  int previous = s.mapMode;
  s.mapMode = mode;
  if (mode == MM_TEXT) {
    s.windowExt = s.viewportExt = SIZE{1, 1};
  } else if (int units = UnitsPerInch(mode)) {
    // Fixed modes: y grows upwards, one unit is a fixed length on the device.
    s.windowExt = SIZE{units, units};
    s.viewportExt = SIZE{dc->device.dpi, -dc->device.dpi};
  } else if (mode == MM_ISOTROPIC) {
    AdjustIsotropic(s);
  }
  return previous;
}

int GetMapMode(HDC hdc) {
  return Change<int>(hdc, 0, [](DcState& s) { return s.mapMode; });
}

namespace {
BOOL SetOrigin(HDC hdc, POINT DcState::*field, int x, int y, bool offset, LPPOINT previous) {
  return Change<BOOL>(hdc, FALSE, [&](DcState& s) {
    POINT& p = s.*field;
    if (previous) *previous = p;
    p = offset ? POINT{p.x + x, p.y + y} : POINT{x, y};
    return TRUE;
  });
}

BOOL SetExtent(HDC hdc, SIZE DcState::*field, int x, int y, LPSIZE previous) {
  return Change<BOOL>(hdc, FALSE, [&](DcState& s) {
    if (previous) *previous = s.*field;
    if (s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) return TRUE;  // fixed modes ignore it
    if (x == 0 || y == 0) return FALSE;
    s.*field = SIZE{x, y};
    AdjustIsotropic(s);
    return TRUE;
  });
}
}  // namespace

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  return SetOrigin(hdc, &DcState::viewportOrg, x, y, false, previous);
}
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous) {
  return SetOrigin(hdc, &DcState::viewportOrg, dx, dy, true, previous);
}
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  return SetOrigin(hdc, &DcState::windowOrg, x, y, false, previous);
}
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT previous) {
  return SetOrigin(hdc, &DcState::windowOrg, dx, dy, true, previous);
}
BOOL GetViewportOrgEx(HDC hdc, LPPOINT point) {
  return point && Change<BOOL>(hdc, FALSE, [&](DcState& s) {
           *point = s.viewportOrg;
           return TRUE;
         });
}
BOOL GetWindowOrgEx(HDC hdc, LPPOINT point) {
  return point && Change<BOOL>(hdc, FALSE, [&](DcState& s) {
           *point = s.windowOrg;
           return TRUE;
         });
}
BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE previous) {
  return SetExtent(hdc, &DcState::viewportExt, x, y, previous);
}
BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE previous) {
  return SetExtent(hdc, &DcState::windowExt, x, y, previous);
}
BOOL GetViewportExtEx(HDC hdc, LPSIZE size) {
  return size && Change<BOOL>(hdc, FALSE, [&](DcState& s) {
           *size = s.viewportExt;
           return TRUE;
         });
}
BOOL GetWindowExtEx(HDC hdc, LPSIZE size) {
  return size && Change<BOOL>(hdc, FALSE, [&](DcState& s) {
           *size = s.windowExt;
           return TRUE;
         });
}

BOOL LPtoDP(HDC hdc, LPPOINT points, int count) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc || (!points && count)) return FALSE;
  for (int i = 0; i < count; ++i) {
    POINT d = ToDevice(*dc, points[i].x, points[i].y);
    points[i] = POINT{d.x - dc->offset.x, d.y - dc->offset.y};
  }
  return TRUE;
}

BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc || (!points && count)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = ToLogical(*dc, points[i].x + dc->offset.x, points[i].y + dc->offset.y);
  return TRUE;
}
