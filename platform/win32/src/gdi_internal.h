// The tables behind the painting sources: GDI objects, device contexts, drawing surfaces and
// print jobs. Menus and the image loaders use them too.
#pragma once

#include <windows.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "standin/display_list.h"
#include "standin/user_internal.h"

namespace standin::gdi {

// All GDI state lives behind this one lock. Window procedures and abort procedures are called
// with it released.
std::recursive_mutex& Mutex();

// A drawing surface: the display list of a window, a memory bitmap or a printed page, and the
// pixels SetPixel set (everything else reads as the background).
struct Surface {
  std::deque<DrawOp> ops;  // a deque: a long list grows without moving what it holds
  std::unordered_map<uint64_t, COLORREF> pixels;
  COLORREF background = RGB(255, 255, 255);
  int width = 0;
  int height = 0;
  bool painted = false;
  RECT paintRect{};
  size_t dropped = 0;
  bool capped = false;  // windows and the screen keep only their latest operations
};

DisplayList ListOf(const Surface& surface);
// The surface a window draws on (created on first use) and a fresh one for a new painting.
std::shared_ptr<Surface> WindowSurface(HWND hwnd);
std::shared_ptr<Surface> NewWindowPainting(HWND hwnd, const RECT& paintRect);
std::shared_ptr<Surface> ScreenSurface();

enum class ObjKind { Pen, Brush, Font, Bitmap, Region, Icon };

struct Object {
  ObjKind kind = ObjKind::Pen;
  bool stock = false;
  // Pens
  bool extPen = false;
  PenState pen;
  LOGBRUSH penBrush{};
  // Brushes
  LOGBRUSH brush{};
  int patternWidth = 0;  // size of a pattern brush's bitmap (the brush keeps its own copy)
  int patternHeight = 0;
  bool patternKnown = false;  // a monochrome bitmap's first 8 x 8 pixels, copied with the brush
  uint8_t pattern[8] = {0};
  // Fonts
  LOGFONTA font{};
  // Bitmaps
  int width = 0;
  int height = 0;
  int planes = 1;
  int bitsPerPixel = 1;
  std::vector<uint8_t> bits;  // the bitmap's memory (a DIB section's bits, rows padded to 4 bytes)
  // A monochrome device bitmap created with its bits: its rows as given (padded to 16 bits).
  std::vector<uint8_t> monoRows;
  bool dib = false;
  BITMAPINFOHEADER dibHeader{};
  std::shared_ptr<Surface> surface;
  HDC selectedInto = nullptr;
  // Regions: a rectangle; an empty one is the null region
  RECT region{};
  // Icons and cursors
  bool cursor = false;
  bool shared = false;  // loaded shared (LoadIcon, LoadCursor, LR_SHARED): DestroyIcon keeps it
  POINT hotspot{};
};

std::shared_ptr<Object> FindObject(HGDIOBJ handle);
// The same without a reference of its own, for callers that hold Mutex() while they use it.
Object* ObjectAt(HGDIOBJ handle);
HGDIOBJ AddObject(std::shared_ptr<Object> object);
// Takes an object out of the table (DestroyIcon); false for an unknown handle.
bool RemoveObject(HGDIOBJ handle);
// Bitmap of the given size and depth with a surface to draw on; bits zero-filled.
HBITMAP NewBitmap(int width, int height, int bitsPerPixel);
// An icon or cursor of the given size (with the colour and mask bitmaps GetIconInfo reports).
HICON NewIcon(int width, int height, bool cursor, bool shared);
bool IconSize(HICON icon, int* width, int* height);

// What a device context draws on.
enum class DcKind {
  Window,    // GetDC, GetWindowDC, BeginPaint
  Screen,    // GetDC(NULL), CreateDC("DISPLAY")
  Memory,    // CreateCompatibleDC
  Printer,   // CreateDC of a printer
  Info,      // CreateIC: no drawing
  Recording  // a stand-in's own surface (menus drawn for their owner)
};

// A device's page: the screen's by default (the stand-in screen at 96 dots per inch).
struct Device {
  bool printer = false;
  int width = standin::user::kScreenWidth;  // pixels
  int height = standin::user::kScreenHeight;
  int widthMm = (standin::user::kScreenWidth * 254 + 480) / 960;  // rounded millimetres
  int heightMm = (standin::user::kScreenHeight * 254 + 480) / 960;
  int dpi = 96;
  int bitsPerPixel = 32;
};
Device ScreenDevice();
// The page of the named printer of the table (standin/printers.h) in the orientation asked
// (DMORIENT_PORTRAIT or DMORIENT_LANDSCAPE; 0 the page as the table has it); false without a
// printer.
bool PrinterDevice(const char* name, int orientation, Device* out);

struct DcState {
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  HGDIOBJ bitmap = nullptr;  // memory DCs
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  int stretchMode = BLACKONWHITE;
  int polyFillMode = ALTERNATE;
  int charExtra = 0;
  COLORREF dcBrushColor = RGB(255, 255, 255);
  COLORREF dcPenColor = RGB(0, 0, 0);
  int mapMode = MM_TEXT;
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};
  POINT position{0, 0};  // current position (logical)
  POINT brushOrg{0, 0};
  bool hasClip = false;
  RECT clip{};  // device coordinates
};

// A print job: the document being printed on a printer DC and its open page.
struct PrintJob {
  PrintedDocument doc;
  std::shared_ptr<Surface> page;  // between StartPage and EndPage
};
std::vector<std::shared_ptr<PrintJob>>& PrintJobs();
struct Dc;
// Aborts the document open on a printer DC (the DC is being deleted).
void AbortOpenJob(Dc& dc);

struct Dc {
  HDC handle = nullptr;
  DcKind kind = DcKind::Memory;
  HWND hwnd = nullptr;
  bool fromBeginPaint = false;
  bool fromGetDC = false;
  POINT offset{0, 0};  // added to device coordinates before recording (GetWindowDC)
  Device device;
  std::string deviceName;
  std::shared_ptr<Surface> surface;  // null: drawing is dropped
  DcState state;
  std::vector<DcState> saved;
  std::shared_ptr<PrintJob> job;  // printers: the open document
  ABORTPROC abortProc = nullptr;
};

std::shared_ptr<Dc> FindDc(HDC hdc);
// The same for callers that hold Mutex() while they use it.
Dc* DcAt(HDC hdc);
// True when a live DC has the object selected.
bool AnyDcHolds(HGDIOBJ object);
// The 1 x 1 monochrome bitmap a memory DC starts with.
HBITMAP DefaultBitmap();
// A device context that records into a surface of the caller's (menus drawn for their owner).
HDC CreateRecordingDC(std::shared_ptr<Surface> surface);
void ReleaseRecordingDC(HDC hdc);

// Logical to device coordinates of a DC (offset included) and back.
POINT ToDevice(const Dc& dc, LONG x, LONG y);
POINT ToLogical(const Dc& dc, LONG x, LONG y);
RECT ToDeviceRect(const Dc& dc, const RECT& logical);
// Device size of a logical length along x or y (absolute value).
LONG DeviceLengthX(const Dc& dc, LONG logical);
LONG DeviceLengthY(const Dc& dc, LONG logical);
LONG LogicalLengthX(const Dc& dc, LONG device);
LONG LogicalLengthY(const Dc& dc, LONG device);

// Fills an operation with the DC's state and appends it to the DC's surface. False for a DC
// that cannot draw (an information context).
bool Record(Dc& dc, DrawOp&& op);
// A solid fill of a device rectangle: set pixels inside it take the colour, and a fill of the
// whole surface becomes its background.
void FillPixels(Dc& dc, const RECT& device, COLORREF color);
// The colour of a brush (system colour brushes given as COLOR_* + 1 included); false for a
// hollow brush.
bool BrushColor(HBRUSH brush, COLORREF* color);
BrushState BrushStateOf(HGDIOBJ brush);

// Text metric of the DC's font, in device pixels.
struct Metric {
  int height = 16;
  int ascent = 13;
  int descent = 3;
  int internalLeading = 3;
  int averageWidth = 6;
  int maxWidth = 12;
  int weight = FW_NORMAL;
};
Metric FontMetric(const LOGFONTA& font, LONG deviceHeight, LONG deviceWidth);
Metric DeviceMetric(const Dc& dc);
// Device width of count characters.
int DeviceTextWidth(const Dc& dc, int count);
FontState FontStateOf(const Dc& dc);

}  // namespace standin::gdi
