// GDI objects: pens, brushes, fonts, bitmaps, regions and the icons and cursors that share their
// handle table; stock objects and system colours; selecting objects into device contexts.

#include <algorithm>
#include <cstring>

#include "gdi_internal.h"

namespace standin::gdi {

// A static inside the function exists from the first call on, so code that runs during start-up
// can use the lock. It is recursive because the functions here call one another while holding it,
// as SelectObject does with FindDc and FindObject.
std::recursive_mutex& Mutex() {
  static std::recursive_mutex m;
  return m;
}

namespace {

// Maps handle values to objects. The table holds a shared reference, so code that got an object
// from FindObject can finish with it even if the handle is deleted meanwhile.
struct ObjectTable {
  std::unordered_map<uintptr_t, std::shared_ptr<Object>> objects;
  uintptr_t next = 0x30000000;  // apart from window, module and kernel handles
};

// Has no lock of its own; the caller must hold Mutex() for as long as it uses the table.
ObjectTable& Objects() {
  static ObjectTable t;
  return t;
}

// Windows' default colours of the classic scheme as shipped since Windows 7.
const COLORREF kSysColors[31] = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(0, 0, 0),        // COLOR_BACKGROUND
    RGB(153, 180, 209),  // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(0, 0, 0),        // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(51, 153, 255),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(67, 78, 84),     // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // (unused)
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(185, 209, 234),  // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(51, 153, 255),   // COLOR_MENUHILIGHT
    RGB(240, 240, 240),  // COLOR_MENUBAR
};

// The flag is set before the object gets its handle. It makes DeleteObject report success without
// removing anything and keeps the object out of LiveObjectCount.
HGDIOBJ AddStock(std::shared_ptr<Object> o) {
  o->stock = true;
  return AddObject(std::move(o));
}

// Builds the object without a handle. The caller passes it to AddObject or AddStock, after further
// changes if needed: ExtCreatePen adds its brush first.
std::shared_ptr<Object> MakePen(UINT style, int width, COLORREF color) {
  auto o = std::make_shared<Object>();
  o->kind = ObjKind::Pen;
  o->pen = PenState{style, width, color};
  return o;
}

// What hatch holds depends on the style: a hatch index for BS_HATCHED, a bitmap handle for
// BS_PATTERN, and 0 for solid and null brushes.
std::shared_ptr<Object> MakeBrush(UINT style, COLORREF color, ULONG_PTR hatch) {
  auto o = std::make_shared<Object>();
  o->kind = ObjKind::Brush;
  o->brush = LOGBRUSH{style, color, hatch};
  return o;
}

std::shared_ptr<Object> MakeFont(LONG height, LONG width, LONG weight, BYTE charSet, BYTE pitch, const char* face) {
  auto o = std::make_shared<Object>();
  o->kind = ObjKind::Font;
  o->font.lfHeight = height;
  o->font.lfWidth = width;
  o->font.lfWeight = weight;
  o->font.lfCharSet = charSet;
  o->font.lfPitchAndFamily = pitch;
  // At most LF_FACESIZE - 1 characters are copied into a zeroed LOGFONTA, so the name ends with a
  // zero even when it is cut.
  strncpy(o->font.lfFaceName, face, LF_FACESIZE - 1);
  return o;
}

// Creates the shared objects once, in the constructor. The first array is indexed by the stock
// constants; slots without an assignment, such as DEFAULT_PALETTE, stay null and GetStockObject
// returns them as failure.
struct StockObjects {
  HGDIOBJ objects[20] = {};
  HBRUSH sysBrushes[31] = {};
  HBITMAP defaultBitmap = nullptr;
  StockObjects() {
    objects[WHITE_BRUSH] = AddStock(MakeBrush(BS_SOLID, RGB(255, 255, 255), 0));
    objects[LTGRAY_BRUSH] = AddStock(MakeBrush(BS_SOLID, RGB(192, 192, 192), 0));
    objects[GRAY_BRUSH] = AddStock(MakeBrush(BS_SOLID, RGB(128, 128, 128), 0));
    objects[DKGRAY_BRUSH] = AddStock(MakeBrush(BS_SOLID, RGB(64, 64, 64), 0));
    objects[BLACK_BRUSH] = AddStock(MakeBrush(BS_SOLID, RGB(0, 0, 0), 0));
    objects[NULL_BRUSH] = AddStock(MakeBrush(BS_NULL, 0, 0));
    objects[WHITE_PEN] = AddStock(MakePen(PS_SOLID, 1, RGB(255, 255, 255)));
    objects[BLACK_PEN] = AddStock(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
    objects[NULL_PEN] = AddStock(MakePen(PS_NULL, 1, 0));
    objects[OEM_FIXED_FONT] = AddStock(MakeFont(12, 8, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal"));
    objects[ANSI_FIXED_FONT] = AddStock(MakeFont(12, 9, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier"));
    objects[ANSI_VAR_FONT] =
        AddStock(MakeFont(12, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
    objects[SYSTEM_FONT] = AddStock(MakeFont(16, 0, FW_BOLD, EASTEUROPE_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"));
    objects[DEVICE_DEFAULT_FONT] =
        AddStock(MakeFont(16, 0, FW_BOLD, EASTEUROPE_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"));
    objects[SYSTEM_FIXED_FONT] =
        AddStock(MakeFont(16, 0, FW_NORMAL, EASTEUROPE_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys"));
    // A negative height asks for the character height, without internal leading, where the
    // positive heights above give the height of the whole cell.
    objects[DEFAULT_GUI_FONT] =
        AddStock(MakeFont(-11, 0, FW_NORMAL, EASTEUROPE_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg"));
    objects[DC_BRUSH] = AddStock(MakeBrush(BS_SOLID, RGB(255, 255, 255), 0));
    objects[DC_PEN] = AddStock(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
    // Index 25 is the gap in the colour table. It gets no brush, so GetSysColorBrush returns null
    // for it.
    for (int i = 0; i < 31; ++i)
      if (i != 25) sysBrushes[i] = static_cast<HBRUSH>(AddStock(MakeBrush(BS_SOLID, kSysColors[i], 0)));
    // The 1 x 1 monochrome bitmap every memory DC starts with; drawing into it is dropped.
    auto bmp = std::make_shared<Object>();
    // No Surface is attached on purpose: SelectObject copies the null pointer to the DC, and a DC
    // without a surface drops its drawing.
    bmp->kind = ObjKind::Bitmap;
    bmp->width = bmp->height = 1;
    defaultBitmap = static_cast<HBITMAP>(AddStock(bmp));
  }
};

// Built on the first request. The constructor goes through AddObject, so the stock handles come
// from the same counter as the program's own.
StockObjects& Stock() {
  static StockObjects s;
  return s;
}

// Region arithmetic on rectangles; a result that is not a rectangle becomes its bounding box
// and is reported as COMPLEXREGION.
int RegionType(const RECT& r) { return IsRectEmpty(&r) ? NULLREGION : SIMPLEREGION; }

// Accepts corners in either order: (10, 5, 2, 9) becomes {2, 5, 10, 9}. IsRectEmpty would take the
// unsorted rectangle for an empty one.
RECT Normal(int left, int top, int right, int bottom) {
  return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Edges may coincide, so two equal rectangles contain each other.
bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Computes the result in r and tracks in exact whether r is the true result or just its bounding
// box. An unknown mode returns ERROR before out is written, so the caller's value survives.
int Combine(RECT& out, const RECT& a, const RECT& b, int mode) {
  RECT r{};
  bool exact = true;
  switch (mode) {
    case RGN_COPY:
      r = a;
      break;
    case RGN_AND:
      // Two rectangles overlap in a rectangle or not at all, so exact stays true.
      IntersectRect(&r, &a, &b);
      break;
    case RGN_OR: {
      // Empty operands are handled first: the other one is then the exact answer, and the side by
      // side tests below can assume two real areas.
      if (IsRectEmpty(&a)) {
        r = b;
        break;
      }
      if (IsRectEmpty(&b)) {
        r = a;
        break;
      }
      // {0, 0, 10, 10} and {10, 0, 20, 10} have the same rows and touch, so {0, 0, 20, 10} is
      // exact. Move the second to {20, 0, 30, 10} and the box {0, 0, 30, 10} also covers the gap,
      // which makes the result complex.
      UnionRect(&r, &a, &b);
      RECT i{};
      IntersectRect(&i, &a, &b);
      // Exact when one holds the other or the two make one rectangle side by side.
      bool sameRows = a.top == b.top && a.bottom == b.bottom && a.left <= b.right && b.left <= a.right;
      bool sameCols = a.left == b.left && a.right == b.right && a.top <= b.bottom && b.top <= a.bottom;
      exact = Contains(a, b) || Contains(b, a) || sameRows || sameCols;
      break;
    }
    case RGN_XOR: {
      if (IsRectEmpty(&a)) {
        r = b;
        break;
      }
      if (IsRectEmpty(&b)) {
        r = a;
        break;
      }
      RECT i{};
      // Two areas that are not empty are reported as complex with their bounding box, whether they
      // overlap or not; the one exception is equal areas, which cancel out.
      if (!IntersectRect(&i, &a, &b)) {
        UnionRect(&r, &a, &b);
        exact = false;
      } else if (EqualRect(&a, &b)) {
        r = RECT{};
      } else {
        UnionRect(&r, &a, &b);
        exact = false;
      }
      break;
    }
    case RGN_DIFF: {
      RECT i{};
      // Nothing is cut away when the two do not meet. This also covers an empty a or b, because
      // IntersectRect returns false for those.
      if (!IntersectRect(&i, &a, &b)) {
        r = a;
        break;
      }
      if (Contains(b, a)) {
        r = RECT{};
        break;
      }
      // With a {0, 0, 100, 50}, cutting {-5, -5, 30, 60} spans the full height and moves the left
      // edge to 30. Cutting {40, 0, 60, 50} leaves two pieces, so r stays a, their bounding box,
      // and the result is complex.
      r = a;
      // A cut that takes a whole strip off one side leaves a rectangle.
      if (b.top <= a.top && b.bottom >= a.bottom) {
        if (b.left <= a.left)
          r.left = b.right;
        else if (b.right >= a.right)
          r.right = b.left;
        else
          exact = false;
      } else if (b.left <= a.left && b.right >= a.right) {
        // The same for a cut across the full width: it moves the top or bottom edge, or splits the
        // area in two when it lies in the middle.
        if (b.top <= a.top)
          r.top = b.bottom;
        else if (b.bottom >= a.bottom)
          r.bottom = b.top;
        else
          exact = false;
      } else {
        // A corner, a notch or a hole is cut out. What remains still reaches all four sides of a,
        // so a is its bounding box.
        exact = false;
      }
      break;
    }
    default:
      return ERROR;
  }
  // Empty results are stored as all zeros, whatever coordinates they had, so the null region has a
  // single form.
  out = IsRectEmpty(&r) ? RECT{} : r;
  if (IsRectEmpty(&out)) return NULLREGION;
  return exact ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

// Returns a reference of the caller's own, so the object stays usable after the lock is released
// and even after its handle is deleted.
std::shared_ptr<Object> FindObject(HGDIOBJ handle) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  ObjectTable& t = Objects();
  auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
  return it == t.objects.end() ? nullptr : it->second;
}

// Takes no lock and returns a plain pointer. It is valid just while the caller holds Mutex(),
// since a deletion on another thread could otherwise free the object.
Object* ObjectAt(HGDIOBJ handle) {
  ObjectTable& t = Objects();
  auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
  return it == t.objects.end() ? nullptr : it->second.get();
}

// The first handle is 0x30000000, the next 0x30000004. The counter moves forward and does not fill
// gaps, so a deleted handle does not come back with the next object. The values also stay far
// above 1 to 31, which BrushColor and BrushStateOf read as system colours.
HGDIOBJ AddObject(std::shared_ptr<Object> object) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  ObjectTable& t = Objects();
  uintptr_t h = t.next;
  t.next += 4;
  t.objects[h] = std::move(object);
  return reinterpret_cast<HGDIOBJ>(h);
}

// Checks neither the kind, the stock flag nor whether a DC holds the object; DeleteObject makes
// such tests itself and does not go through here.
bool RemoveObject(HGDIOBJ handle) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  return Objects().objects.erase(reinterpret_cast<uintptr_t>(handle)) > 0;
}

// Does not check the size; the creating functions do that first. The surface is shared with a DC
// when the bitmap is selected, so the drawing stays with the bitmap after it is selected out. The
// bits vector is left empty and CreateDIBSection fills it for its own bitmaps.
HBITMAP NewBitmap(int width, int height, int bitsPerPixel) {
  auto o = std::make_shared<Object>();
  o->kind = ObjKind::Bitmap;
  o->width = width;
  o->height = height;
  o->bitsPerPixel = bitsPerPixel;
  o->surface = std::make_shared<Surface>();
  o->surface->width = width;
  o->surface->height = height;
  o->surface->background = RGB(0, 0, 0);  // a new bitmap's memory is zero
  return static_cast<HBITMAP>(AddObject(o));
}

HICON NewIcon(int width, int height, bool cursor, bool shared) {
  auto o = std::make_shared<Object>();
  o->kind = ObjKind::Icon;
  o->width = width;
  o->height = height;
  o->cursor = cursor;
  o->shared = shared;
  // An icon's hot spot is its centre, (16, 16) for 32 x 32. A cursor starts at the top left
  // corner.
  o->hotspot = cursor ? POINT{0, 0} : POINT{width / 2, height / 2};
  return static_cast<HICON>(AddObject(o));
}

// On failure the two outputs are left as they were, so the caller must test the result before
// reading them, as DrawIconEx does.
bool IconSize(HICON icon, int* width, int* height) {
  auto o = FindObject(icon);
  if (!o || o->kind != ObjKind::Icon) return false;
  *width = o->width;
  *height = o->height;
  return true;
}

bool BrushColor(HBRUSH brush, COLORREF* color) {
  uintptr_t v = reinterpret_cast<uintptr_t>(brush);
  if (v >= 1 && v <= 31) {  // COLOR_* + 1, as FillRect and class backgrounds accept it
    *color = GetSysColor(static_cast<int>(v - 1));
    return true;
  }
  auto o = FindObject(brush);
  // Hatched and pattern brushes pass this test and give their lbColor, which is 0 for one made by
  // CreatePatternBrush. A caller that wants a plain fill has to check the style too.
  if (!o || o->kind != ObjKind::Brush || o->brush.lbStyle == BS_NULL) return false;
  *color = o->brush.lbColor;
  return true;
}

// Has no failure result: an unknown handle or another kind of object gives the state of a null
// brush. The state is a copy, so a display list can keep it after the brush is deleted.
BrushState BrushStateOf(HGDIOBJ brush) {
  uintptr_t v = reinterpret_cast<uintptr_t>(brush);
  // System colour brushes given as COLOR_* + 1 are not in the table and must be recognised before
  // the lookup: the value 6 means COLOR_WINDOW, index 5.
  if (v >= 1 && v <= 31) return BrushState{BS_SOLID, GetSysColor(static_cast<int>(v - 1)), 0};
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  Object* o = ObjectAt(brush);
  if (!o || o->kind != ObjKind::Brush) return BrushState{BS_NULL, 0, 0};
  BrushState state{o->brush.lbStyle, o->brush.lbColor, o->brush.lbHatch};
  state.patternKnown = o->patternKnown;
  memcpy(state.pattern, o->pattern, sizeof state.pattern);
  return state;
}

// Counts what has been created and not yet deleted, icons included. Stock and shared objects are
// left out because they stay for good, so the number does not depend on whether the stock objects
// have been built yet.
size_t LiveObjectCount() {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  size_t n = 0;
  for (auto& [h, o] : Objects().objects)
    if (!o->stock && !o->shared) ++n;
  return n;
}

}  // namespace standin::gdi

using namespace standin::gdi;

// ---- Stock objects and system colours ----

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index >= 20) return nullptr;
  return Stock().objects[index];
}

DWORD GetSysColor(int index) {
  // COLOR_MENUBAR is 30, the last index of the 31 colours. Outside the range the result is 0,
  // which is also black, so a caller cannot tell the two apart.
  if (index < 0 || index > COLOR_MENUBAR) return 0;
  return kSysColors[index];
}

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index > COLOR_MENUBAR) return nullptr;
  return Stock().sysBrushes[index];
}

namespace standin::gdi {
HBITMAP DefaultBitmap() { return Stock().defaultBitmap; }
}  // namespace standin::gdi

// ---- Pens, brushes, fonts ----

HPEN CreatePen(int style, int width, COLORREF color) {
  // Accepts the simple styles 0 to 6. PS_USERSTYLE and the geometric types lie above that range
  // and go through ExtCreatePen.
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
  return static_cast<HPEN>(AddObject(MakePen(static_cast<UINT>(style), width, color)));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return nullptr;
  // A LOGPEN gives its width as a point, of which x alone counts.
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles) {
  if (!brush) return nullptr;
  // A user style needs its dash lengths to be present, although the pen does not keep them;
  // GetObjectA therefore reports no style entries.
  if ((style & PS_STYLE_MASK) == PS_USERSTYLE && (!styles || styleCount == 0)) return nullptr;
  if ((style & PS_TYPE_MASK) == PS_COSMETIC && width != 1) return nullptr;  // cosmetic pens are one pixel
  auto o = MakePen(style, static_cast<int>(width), brush->lbColor);
  // Makes GetObjectA answer with an EXTLOGPEN and GetObjectType with OBJ_EXTPEN.
  o->extPen = true;
  o->penBrush = *brush;
  return static_cast<HPEN>(AddObject(o));
}

HBRUSH CreateSolidBrush(COLORREF color) { return static_cast<HBRUSH>(AddObject(MakeBrush(BS_SOLID, color, 0))); }

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  return static_cast<HBRUSH>(AddObject(MakeBrush(BS_HATCHED, color, static_cast<ULONG_PTR>(hatch))));
}

// Copies the size and, when known, the pattern, so the brush does not depend on the bitmap
// afterwards. The bitmap's handle is stored just as a value in lbHatch.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  auto b = FindObject(bitmap);
  if (!b || b->kind != ObjKind::Bitmap) return nullptr;
  auto o = MakeBrush(BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap));
  o->patternWidth = b->width;
  o->patternHeight = b->height;
  // Rows are kept for monochrome bitmaps that CreateBitmap received with their bits. Both sides
  // must be at least 8, or the loop would have too few rows or pixels to read.
  if (!b->monoRows.empty() && b->width >= 8 && b->height >= 8) {
    // Rows are padded to 16 bits: a width of 8 gives a stride of 2, so row 3 starts at byte 6. The
    // loop takes the first byte of a row, its leftmost 8 pixels.
    const size_t stride = (static_cast<size_t>(b->width) + 15) / 16 * 2;
    for (size_t r = 0; r < 8; ++r) o->pattern[r] = b->monoRows[r * stride];
    o->patternKnown = true;
  }
  return static_cast<HBRUSH>(AddObject(o));
}

// Hands over to the creating functions where there is one, so their checks on hatch index and
// bitmap handle apply here as well.
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  switch (brush->lbStyle) {
    case BS_SOLID:
      return CreateSolidBrush(brush->lbColor);
    case BS_NULL:
      return static_cast<HBRUSH>(AddObject(MakeBrush(BS_NULL, 0, 0)));
    case BS_HATCHED:
      return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8:
      return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
    case BS_DIBPATTERN8X8:
      // For DIB patterns lbHatch refers to the packed DIB. It must not be 0, but it is stored
      // without being read.
      if (!brush->lbHatch) return nullptr;
      return static_cast<HBRUSH>(AddObject(MakeBrush(brush->lbStyle, brush->lbColor, brush->lbHatch)));
    default:
      return nullptr;
  }
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  auto o = std::make_shared<Object>();
  o->kind = ObjKind::Font;
  o->font = *font;
  // The caller's structure is copied whole, so its name may lack an ending zero; this line makes
  // sure of one.
  o->font.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(AddObject(o));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCSTR face) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // Without a face name the zeroed field stays an empty string. At most LF_FACESIZE - 1 characters
  // are copied, which leaves the final zero in place.
  if (face) strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// ---- Bitmaps ----

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0 || planes != 1 || bitsPerPixel > 32) return nullptr;
  // An empty bitmap becomes the shared 1 x 1 default one. It is a stock object, so deleting it
  // later does no harm.
  if (width == 0 || height == 0) return DefaultBitmap();
  HBITMAP bitmap = NewBitmap(width, height, static_cast<int>(bitsPerPixel ? bitsPerPixel : 1));
  // Just monochrome bits are kept, for CreatePatternBrush to read. At 4096 x 4096 a row takes 512
  // bytes and the copy 2 MiB at most. The caller's buffer must hold the rows padded to 16 bits.
  if (bits && bitsPerPixel <= 1 && width <= 4096 && height <= 4096) {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    if (Object* o = ObjectAt(bitmap)) {
      const size_t stride = (static_cast<size_t>(width) + 15) / 16 * 2;
      const uint8_t* rows = static_cast<const uint8_t*>(bits);
      o->monoRows.assign(rows, rows + stride * static_cast<size_t>(height));
    }
  }
  return bitmap;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap) {
  if (!bitmap) return nullptr;
  return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  auto dc = FindDc(hdc);
  if (!dc || width < 0 || height < 0) return nullptr;
  if (width == 0 || height == 0) return DefaultBitmap();
  // The device's depth applies to DCs that are not memory DCs, and as a fallback when a memory
  // DC's bitmap cannot be found.
  int bpp = dc->device.bitsPerPixel;
  if (dc->kind == DcKind::Memory) {
    // A memory DC is as deep as the bitmap it holds: its first, 1 x 1 monochrome one makes
    // monochrome bitmaps.
    auto b = FindObject(dc->state.bitmap);
    if (b) bpp = b->bitsPerPixel;
  }
  return NewBitmap(width, height, bpp);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
  // Cleared before the checks, so the caller sees a null pointer after a failure.
  if (bits) *bits = nullptr;
  if (!info || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  int bpp = h.biBitCount;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biPlanes != 1) return nullptr;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return nullptr;
  if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return nullptr;
  // Worked out in 64 bits so that large dimensions cannot wrap round before the size limit is
  // tested. Rows are padded to 32 bits: 3 pixels of 24 bits take 12 bytes.
  uint64_t stride = ((static_cast<uint64_t>(h.biWidth) * bpp + 31) / 32) * 4;
  // The height is widened before it is negated, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  uint64_t rows = static_cast<uint64_t>(h.biHeight < 0 ? -static_cast<int64_t>(h.biHeight) : h.biHeight);
  uint64_t size = stride * rows;
  if (size > (256u << 20)) return nullptr;  // more memory than a 32-bit process can spare for one bitmap
  // The cast is harmless after the limit: a row has at least 4 bytes, so 256 MiB hold no more than
  // 67108864 rows.
  HBITMAP handle = NewBitmap(h.biWidth, static_cast<int>(rows), bpp);
  auto o = FindObject(handle);
  o->dib = true;
  // Keeps the sign of biHeight, and with it the row order, while the object's own height is
  // positive.
  o->dibHeader = h;
  o->bits.assign(static_cast<size_t>(size), 0);
  // Points into the object's vector, so that vector must not be resized while the bitmap exists;
  // the caller writes pixels straight through this pointer.
  if (bits) *bits = o->bits.data();
  return handle;
}

// ---- Selecting, deleting, reading objects ----

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  // One lock for the whole exchange: reading the old handle and storing the new one must not be
  // split by another thread. The caller gets the previous object of the same kind, to select back
  // later.
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  auto o = FindObject(object);
  if (!dc || !o) return nullptr;
  DcState& s = dc->state;
  HGDIOBJ previous = nullptr;
  switch (o->kind) {
    case ObjKind::Pen:
      previous = s.pen;
      s.pen = object;
      break;
    case ObjKind::Brush:
      previous = s.brush;
      s.brush = object;
      break;
    case ObjKind::Font:
      previous = s.font;
      s.font = object;
      break;
    case ObjKind::Region:
      // A region replaces no handle, because the DC copies its rectangle. The region type from
      // SelectClipRgn is returned in the form of a handle instead.
      return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(SelectClipRgn(hdc, static_cast<HRGN>(object))));
    case ObjKind::Bitmap: {
      if (dc->kind != DcKind::Memory) return nullptr;
      if (o->selectedInto && o->selectedInto != hdc) return nullptr;  // one DC at a time
      previous = s.bitmap;
      // The old bitmap is released before the new one is marked. When the same bitmap is selected
      // again, the reverse order would leave it unmarked while the DC still holds it.
      if (auto old = FindObject(previous)) old->selectedInto = nullptr;
      // The default bitmap is left unmarked, since many memory DCs hold it at the same time.
      if (!o->stock) o->selectedInto = hdc;
      s.bitmap = object;
      // Drawing now goes to the bitmap's own surface. Selecting the default bitmap back sets this
      // to null and later drawing is dropped.
      dc->surface = o->surface;
      break;
    }
    case ObjKind::Icon:
      return nullptr;
  }
  return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto o = FindObject(object);
  if (!o || o->kind == ObjKind::Icon) return FALSE;
  if (o->stock) return TRUE;  // stock objects are never deleted
  // An object that a DC holds stays until it is selected out.
  if (o->kind == ObjKind::Bitmap ? o->selectedInto != nullptr : AnyDcHolds(object)) return FALSE;
  // Removes the table's reference; the object itself lives on until code that still has a shared
  // reference lets go of it.
  Objects().objects.erase(reinterpret_cast<uintptr_t>(object));
  return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
  auto o = FindObject(object);
  if (!o) return 0;
  // Follows the GetObject convention: without a buffer it returns the size needed, otherwise it
  // copies as much as fits and returns that number. A size of 4 for a LOGBRUSH copies its first 4
  // bytes.
  auto give = [&](const void* data, int needed) {
    if (!buffer) return needed;
    int n = std::min(size, needed);
    if (n <= 0) return 0;
    memcpy(buffer, data, n);
    return n;
  };
  switch (o->kind) {
    case ObjKind::Pen:
      if (o->extPen) {
        EXTLOGPEN e{};
        e.elpPenStyle = o->pen.style;
        e.elpWidth = static_cast<DWORD>(o->pen.width);
        e.elpBrushStyle = o->penBrush.lbStyle;
        e.elpColor = o->penBrush.lbColor;
        e.elpHatch = o->penBrush.lbHatch;
        // The size stops before the style entries, because the pen keeps none; elpNumEntries stays
        // 0 to match.
        return give(&e, static_cast<int>(offsetof(EXTLOGPEN, elpStyleEntry)));
      } else {
        LOGPEN p{o->pen.style, POINT{o->pen.width, 0}, o->pen.color};
        return give(&p, sizeof p);
      }
    case ObjKind::Brush:
      return give(&o->brush, sizeof o->brush);
    case ObjKind::Font:
      return give(&o->font, sizeof o->font);
    case ObjKind::Bitmap: {
      BITMAP b{};
      b.bmWidth = o->width;
      b.bmHeight = o->height;
      // A device bitmap's rows are padded to 16 bits and a DIB's to 32: 10 pixels of 1 bit take 2
      // bytes here and 4 in the branch below.
      b.bmWidthBytes = ((o->width * o->bitsPerPixel + 15) / 16) * 2;
      b.bmPlanes = static_cast<WORD>(o->planes);
      b.bmBitsPixel = static_cast<WORD>(o->bitsPerPixel);
      if (o->dib) {
        b.bmWidthBytes = ((o->width * o->bitsPerPixel + 31) / 32) * 4;
        b.bmBits = o->bits.data();
        // The longer structure is given when the buffer has room for it. A smaller size gets the
        // BITMAP alone, which still carries the pointer to the bits.
        if (size >= static_cast<int>(sizeof(DIBSECTION))) {
          DIBSECTION d{};
          d.dsBm = b;
          d.dsBmih = o->dibHeader;
          return give(&d, sizeof d);
        }
      }
      return give(&b, sizeof b);
    }
    case ObjKind::Region:
    case ObjKind::Icon:
      return 0;
  }
  return 0;
}

DWORD GetObjectType(HGDIOBJ object) {
  // DCs are looked up first because they are not in the object table. Printer, screen and
  // information contexts count as OBJ_DC like those of windows.
  if (auto dc = FindDc(static_cast<HDC>(object))) return dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
  auto o = FindObject(object);
  if (!o) return 0;
  switch (o->kind) {
    case ObjKind::Pen:
      return o->extPen ? OBJ_EXTPEN : OBJ_PEN;
    case ObjKind::Brush:
      return OBJ_BRUSH;
    case ObjKind::Font:
      return OBJ_FONT;
    case ObjKind::Bitmap:
      return OBJ_BITMAP;
    case ObjKind::Region:
      return OBJ_REGION;
    case ObjKind::Icon:
      // Icons share the table but are not GDI objects to the caller, so the answer is the same as
      // for an unknown handle.
      return 0;
  }
  return 0;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN:
    // Both kinds of pen occupy the same slot of the DC, so either type returns the pen selected,
    // whichever kind it is.
    case OBJ_EXTPEN:
      return dc->state.pen;
    case OBJ_BRUSH:
      return dc->state.brush;
    case OBJ_FONT:
      return dc->state.font;
    case OBJ_BITMAP:
      return dc->kind == DcKind::Memory ? dc->state.bitmap : nullptr;
    default:
      return nullptr;
  }
}

// ---- Regions and clipping ----

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto o = std::make_shared<Object>();
  o->kind = ObjKind::Region;
  o->region = Normal(left, top, right, bottom);
  // Keeps the rule that the null region is all zeros. A rectangle such as {5, 5, 5, 9} has no
  // width and would otherwise keep its coordinates.
  if (IsRectEmpty(&o->region)) o->region = RECT{};
  return static_cast<HRGN>(AddObject(o));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

namespace {
// Treats a handle of another kind like an unknown one, so the region functions need just one test
// for null.
std::shared_ptr<Object> Region(HRGN region) {
  auto o = FindObject(region);
  return o && o->kind == ObjKind::Region ? o : nullptr;
}
}  // namespace

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto o = Region(region);
  if (!o) return FALSE;
  // Changes the object in place: the handle stays the same, and a DC that selected the region
  // earlier keeps its old copy as its clip.
  o->region = Normal(left, top, right, bottom);
  if (IsRectEmpty(&o->region)) o->region = RECT{};
  return TRUE;
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto d = Region(dest), ra = Region(a), rb = Region(b);
  // RGN_COPY uses a alone, so b may be missing then. The destination must already exist, because
  // this function fills a region and does not create one.
  if (!d || !ra || (mode != RGN_COPY && !rb)) return ERROR;
  // Worked out in a separate rectangle so that dest may be the same region as a or b. On ERROR the
  // destination keeps its old area.
  RECT out{};
  int type = Combine(out, ra->region, rb ? rb->region : RECT{}, mode);
  if (type != ERROR) d->region = out;
  return type;
}

int GetRgnBox(HRGN region, LPRECT rect) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto o = Region(region);
  if (!o || !rect) return ERROR;
  *rect = o->region;
  // The table stores a rectangle and not how it came about, so the type is NULLREGION or
  // SIMPLEREGION even after CombineRgn reported COMPLEXREGION.
  return RegionType(o->region);
}

int OffsetRgn(HRGN region, int dx, int dy) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto o = Region(region);
  if (!o) return ERROR;
  // The null region is not moved, or its zeros would turn into other coordinates.
  if (!IsRectEmpty(&o->region)) OffsetRect(&o->region, dx, dy);
  return RegionType(o->region);
}

BOOL PtInRegion(HRGN region, int x, int y) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto o = Region(region);
  // The right and bottom edges are outside: in a region from 0 to 10, x of 9 is inside and 10 is
  // not. The null region contains no point.
  return o && PtInRect(&o->region, POINT{x, y});
}

int SelectClipRgn(HDC hdc, HRGN region) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return ERROR;
  // No region means no clipping. That differs from selecting a null region, which sets an empty
  // clip that shuts everything out.
  if (!region) {
    dc->state.hasClip = false;
    return SIMPLEREGION;
  }
  auto o = Region(region);
  if (!o) return ERROR;
  // The region is in device coordinates; the DC keeps its own copy.
  dc->state.hasClip = true;
  dc->state.clip = o->region;
  // The clip is kept in the same coordinates as recorded drawing, which include the DC's offset.
  // With an offset of (4, 30), {0, 0, 10, 10} becomes {4, 30, 14, 40}.
  OffsetRect(&dc->state.clip, dc->offset.x, dc->offset.y);
  return RegionType(o->region);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc) return ERROR;
  // The arguments are logical, unlike the region of SelectClipRgn. The conversion includes the
  // DC's offset, so the result can be compared with the stored clip directly.
  RECT r = ToDeviceRect(*dc, RECT{left, top, right, bottom});
  if (dc->state.hasClip) {
    RECT out{};
    // The clip can only shrink here. If the two do not meet, IntersectRect writes zeros and
    // hasClip stays set, which leaves an empty clip and not an absent one.
    IntersectRect(&out, &dc->state.clip, &r);
    dc->state.clip = out;
  } else {
    dc->state.clip = r;
    dc->state.hasClip = true;
  }
  return RegionType(dc->state.clip);
}

int GetClipBox(HDC hdc, LPRECT rect) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = FindDc(hdc);
  if (!dc || !rect) return ERROR;
  // Without a clip the box is the whole surface, or the device's page when there is none. The
  // offset is added because ToLogical takes it off again.
  RECT d = dc->state.hasClip
               ? dc->state.clip
               : RECT{dc->offset.x, dc->offset.y, dc->offset.x + (dc->surface ? dc->surface->width : dc->device.width),
                      dc->offset.y + (dc->surface ? dc->surface->height : dc->device.height)};
  // The corners are converted one by one, and a mapping whose y axis points up swaps top and
  // bottom; Normal sorts them again. The type is taken from the device rectangle, before any
  // rounding to logical units.
  POINT a = ToLogical(*dc, d.left, d.top), b = ToLogical(*dc, d.right, d.bottom);
  *rect = Normal(a.x, a.y, b.x, b.y);
  return RegionType(d);
}
